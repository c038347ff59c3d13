/*
 * Checks the engine's own component cast, ComponentAs, against dynamic_cast, and then the
 * GetComponent lookups over the same class family. The family holds a base, a derived class, a
 * class that also inherits a non-component interface, and an unrelated component, so upcasts,
 * failed downcasts and casts across to the interface all occur.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/ComponentKind.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace {
// Not a Component, so a component pointer reaches it only by a cast across the object, which has
// to adjust the address.
class Tappable {
 public:
  virtual ~Tappable() = default;
  virtual int Taps() const { return 1; }
};
class Shape : public Component {
  DECLARE_COMPONENT(Shape)
 public:
  int corners = 0;
};
void Shape::VisitHandles(HandleVisitor&) {}
class Square : public Shape {
  DECLARE_COMPONENT(Square)
};
// A derived class passes the visitor on to its base, so handles added to Shape later would still
// be visited.
void Square::VisitHandles(HandleVisitor& visit) { Shape::VisitHandles(visit); }
// Its Component part is not at its start, so a wrong cast would land off the object.
class TappableSquare : public Tappable, public Square {
  DECLARE_COMPONENT(TappableSquare)
 public:
  int Taps() const override { return 2; }
};
void TappableSquare::VisitHandles(HandleVisitor& visit) { Square::VisitHandles(visit); }
class Sound : public Component {
  DECLARE_COMPONENT(Sound)
};
void Sound::VisitHandles(HandleVisitor&) {}

// Compares pointer values, not just success, so an answer with the right class but the wrong
// address fails too.
template <class T>
void ExpectSameAsDynamicCast(const std::vector<Component*>& all) {
  for (int ask = 0; ask < 2; ++ask)  // the second ask comes from what the first remembered
    for (Component* c : all) {
      EXPECT_EQ(ComponentAs<T>(c), dynamic_cast<T*>(c)) << c->TypeName() << " ask " << ask;
      EXPECT_EQ(ComponentAs<const T>(static_cast<const Component*>(c)), dynamic_cast<const T*>(c));
    }
}
}  // namespace

TEST(ComponentKind, EveryAnswerIsTheDynamicCastsForBasesDerivedClassesAndInterfaces) {
  Scene scene;
  GameObject* o = scene.CreateObject("o");
  std::vector<Component*> all = {o->AddComponent<Shape>(), o->AddComponent<Sound>(), o->AddComponent<Square>(),
                                 o->AddComponent<TappableSquare>()};
  ExpectSameAsDynamicCast<Shape>(all);
  ExpectSameAsDynamicCast<Square>(all);
  ExpectSameAsDynamicCast<TappableSquare>(all);
  ExpectSameAsDynamicCast<Sound>(all);
  ExpectSameAsDynamicCast<Tappable>(all);
  ExpectSameAsDynamicCast<Component>(all);
  // The result 2 comes from the override; calling through the cast pointer shows that it lands on
  // a usable Tappable part.
  EXPECT_EQ(ComponentAs<Tappable>(all[3])->Taps(), 2);
  EXPECT_EQ(ComponentAs<Shape>(static_cast<Component*>(nullptr)), nullptr);
}

// The order of the AddComponent calls matters: Square comes before the plain Shape, so asking for
// Shape yields the square, and the list runs square, tappable, shape.
TEST(ComponentKind, GetComponentFindsTheFirstOfAClassOrItsDerivedOnesInOrder) {
  Scene scene;
  GameObject* o = scene.CreateObject("o");
  auto* sound = o->AddComponent<Sound>();
  auto* square = o->AddComponent<Square>();
  auto* tappable = o->AddComponent<TappableSquare>();
  auto* shape = o->AddComponent<Shape>();
  EXPECT_EQ(o->GetComponent<Shape>(), square);
  EXPECT_EQ(o->GetComponent<Square>(), square);
  EXPECT_EQ(o->GetComponent<TappableSquare>(), tappable);
  EXPECT_EQ(o->GetComponent<Tappable>(), static_cast<Tappable*>(tappable));
  EXPECT_EQ(o->GetComponent<Sound>(), sound);
  EXPECT_EQ(o->GetComponents<Shape>(), (std::vector<Shape*>{square, tappable, shape}));
  EXPECT_EQ(o->GetComponents<Component>().size(), 4u);

  GameObject* bare = scene.CreateObject("bare");
  bare->AddComponent<Shape>();
  EXPECT_EQ(bare->GetComponent<Square>(), nullptr);  // a base is never taken for its derived class
  EXPECT_EQ(bare->GetComponent<Tappable>(), nullptr);

  // A value other than the default 0 shows that Instantiate copies fields rather than just
  // creating a new component of the same class.
  tappable->corners = 4;
  GameObject* copy = scene.Instantiate(o);
  auto* copied = copy->GetComponent<TappableSquare>();
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, tappable);
  EXPECT_EQ(copied->corners, 4);
  EXPECT_EQ(copy->GetComponentInChildren<Tappable>()->Taps(), 2);
}
