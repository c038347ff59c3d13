#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Binding.h"
#include "platform/engine/DelayedCall.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace {
class Marker : public Component {
  DECLARE_COMPONENT(Marker)
 public:
  int calls = 0;
  void Call() { ++calls; }
};
void Marker::VisitHandles(HandleVisitor&) {}

// Two live scenes fill the same slots in the same order: each handle must still find its own.
TEST(HandleTest, HandlesResolveInTheSceneTheyWereMadeIn) {
  auto first = std::make_unique<Scene>();
  GameObject* a = first->CreateObject("a");
  Marker* aMarker = a->AddComponent<Marker>();
  ObjectRef aRef = a->Ref();
  Ref<Marker> aMarkerRef(aMarker);
  Binding aCall = Binding::Of(aMarker, &Marker::Call);

  Scene second;  // the newest scene, the one static accessors use
  GameObject* b = second.CreateObject("b");
  Marker* bMarker = b->AddComponent<Marker>();
  ASSERT_EQ(b->Ref().Index(), aRef.Index());
  ASSERT_EQ(b->Ref().Generation(), aRef.Generation());

  EXPECT_EQ(aRef.Get(), a);
  EXPECT_EQ(aMarkerRef.Get(), aMarker);
  EXPECT_EQ(ObjectRef(b).Get(), b);
  EXPECT_EQ(Ref<Marker>(bMarker).Get(), bMarker);
  EXPECT_FALSE(aRef == b->Ref());
  aCall.Invoke();
  EXPECT_EQ(aMarker->calls, 1);
  EXPECT_EQ(bMarker->calls, 0);

  // A copy of the first scene's object made in the second lives there, handles and all.
  a->AddComponent<Marker>();
  GameObject* copy = second.Instantiate(a);
  EXPECT_EQ(&copy->OwnerScene(), &second);
  EXPECT_EQ(copy->Ref().Get(), copy);

  // Once its scene is gone a handle finds nothing, not what the other scene keeps there.
  first.reset();
  EXPECT_EQ(aRef.Get(), nullptr);
  EXPECT_EQ(aMarkerRef.Get(), nullptr);
  aCall.Invoke();  // nothing to call
  EXPECT_EQ(bMarker->calls, 0);

  // Nor in a scene made later in the same place of the scene table.
  Scene third;
  third.CreateObject("c")->AddComponent<Marker>();
  EXPECT_EQ(aRef.Get(), nullptr);
  EXPECT_EQ(aMarkerRef.Get(), nullptr);
}

TEST(HandleTest, DelayedCallsWaitForTheirComponentsScene) {
  Scene first;
  Marker* marker = first.CreateObject("a")->AddComponent<Marker>();
  Scene second;  // newer: the current scene
  DelayedCall::Schedule(marker, &Marker::Call, 0.1);
  EXPECT_EQ(DelayedCall::Pending(marker), 1);
  second.RunFor(0.5);
  EXPECT_EQ(marker->calls, 0);
  first.RunFor(0.5);
  EXPECT_EQ(marker->calls, 1);
}
}  // namespace
