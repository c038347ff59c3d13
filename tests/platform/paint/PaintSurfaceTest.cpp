#include <gtest/gtest.h>

#include "../ui/UITestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/paint/PaintSurface.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/Camera.h"
#include "platform/ui/UITexture.h"

namespace {
constexpr Color32 kOrange{255, 128, 0, 255};

std::shared_ptr<Texture> Solid(int w, int h, Color32 c, TextureFormat f = TextureFormat::RGBA32) {
  auto t = Texture::Create(w, h, f);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) t->SetPixel(x, y, c);
  return t;
}

struct Counter : Component {
  DECLARE_COMPONENT(Counter)
 public:
  int* calls = nullptr;
  void Hit() { ++*calls; }
};
void Counter::VisitHandles(HandleVisitor&) {}
}  // namespace

// A 400 × 200 unit surface in the middle of a 1280 × 720 screen, its picture 200 × 100 pixels
// (half a pixel per unit), a round brush 40 units across.
class PaintSurfaceTest : public uitest::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    GameObject* cameraObject = scene.CreateObject("PaintCamera");
    camera = cameraObject->AddComponent<Camera>();
    GameObject* o = scene.CreateObject("Surface");
    o->localScale = {400, 200, 1};
    auto* quad = o->AddComponent<UITexture>();
    quad->width = quad->height = 1;
    collider = o->AddComponent<BoxCollider>();
    surface = o->AddComponent<PaintSurface>();
    surface->brush.size = 40;
    surface->SetMainTexture(Solid(200, 100, kOrange, TextureFormat::RGB24));
    scene.Tick(kStep);
  }
  uint8_t AlphaAtWorld(Vector2 p) {
    // World (-200..200, -100..100) onto pixels (0..200, 0..100).
    return surface->CanvasTexture()->GetPixel(int((p.x + 200) / 2), int((p.y + 100) / 2)).a;
  }
  Camera* camera = nullptr;
  BoxCollider* collider = nullptr;
  PaintSurface* surface = nullptr;
};

TEST_F(PaintSurfaceTest, StartWidensTheProvidedPictureIntoItsOwnCanvas) {
  auto canvas = surface->CanvasTexture();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->Format(), TextureFormat::RGBA32);
  EXPECT_EQ(canvas->GetPixel(5, 5), kOrange);
  EXPECT_EQ(surface->MainTexture(), canvas);
}

// Switched off on its way out, the surface lets its canvas and undo steps go in that frame;
// switched off and kept (a screen under a popup), it keeps its bites.
TEST_F(PaintSurfaceTest, OnlyASurfaceOnItsWayOutLetsItsCanvasGo) {
  finger.PressAt({-150, 0});  // a bite
  finger.Release();
  ASSERT_EQ(AlphaAtWorld({-150, 0}), 0);
  ASSERT_GT(surface->UndoBytes(), 0u);
  surface->gameObject()->SetActive(false);
  scene.Tick(kStep);
  surface->gameObject()->SetActive(true);
  ASSERT_NE(surface->CanvasTexture(), nullptr);
  EXPECT_EQ(AlphaAtWorld({-150, 0}), 0) << "the bite went with a plain switch-off";
  EXPECT_EQ(surface->UndoCount(), 1);

  std::weak_ptr<Texture> canvas = surface->CanvasTexture();
  scene.Destroy(surface->gameObject());
  surface->gameObject()->SetActive(false);
  EXPECT_TRUE(canvas.expired());
  EXPECT_EQ(surface->MainTexture(), nullptr);
  EXPECT_EQ(surface->UndoBytes(), 0u);
  scene.Tick(kStep);
}

// The ray maps window pixels through the camera onto the picture, and misses outside it,
// with the collider or camera off, or on a layer the surface does not paint.
TEST_F(PaintSurfaceTest, RaycastFindsThePixelOnlyWhenEverythingIsOn) {
  Vector2 pixel;
  ASSERT_TRUE(surface->Raycast({640 - 100, 360 + 50}, pixel));
  EXPECT_FLOAT_EQ(pixel.x, 50);
  EXPECT_FLOAT_EQ(pixel.y, 75);
  EXPECT_FALSE(surface->Raycast({640 + 250, 360}, pixel)) << "outside the picture";
  collider->SetEnabled(false);
  EXPECT_FALSE(surface->Raycast({640, 360}, pixel));
  collider->SetEnabled(true);
  camera->SetEnabled(false);
  EXPECT_FALSE(surface->Raycast({640, 360}, pixel));
  camera->SetEnabled(true);
  surface->gameObject()->layer = 5;
  surface->paintLayers = 1u << 3;
  EXPECT_FALSE(surface->Raycast({640, 360}, pixel));
  surface->paintLayers = 1u << 5;
  EXPECT_TRUE(surface->Raycast({640, 360}, pixel));
}

// A press that starts outside keeps the gate open: sliding in paints a connected line, fast
// moves included, and the undo copy taken at the press puts the picture back.
TEST_F(PaintSurfaceTest, StrokesConnectTheirPointsAndUndoAsOne) {
  int biteCalls = 0;
  auto* counter = scene.CreateObject("Counter")->AddComponent<Counter>();
  counter->calls = &biteCalls;
  surface->onBite = Binding::Of(counter, &Counter::Hit);

  finger.PressAt({-300, 0});  // off the picture
  finger.MoveTo({-150, 0});
  finger.MoveTo({150, 0});  // 300 units in one frame
  finger.Release();
  EXPECT_EQ(biteCalls, 0);
  for (float x : {-150.f, -75.f, 0.f, 75.f, 150.f}) EXPECT_EQ(AlphaAtWorld({x, 0}), 0) << x;
  EXPECT_EQ(AlphaAtWorld({0, 60}), 255);
  EXPECT_EQ(surface->UndoCount(), 1);
  uint64_t version = surface->CanvasTexture()->Version();

  EXPECT_TRUE(surface->Undo());
  EXPECT_EQ(AlphaAtWorld({0, 0}), 255);
  EXPECT_GT(surface->CanvasTexture()->Version(), version) << "the restored picture is not uploaded";
  EXPECT_FALSE(surface->Undo());
}

// Undo keeps only what each stroke touched, yet puts back every byte: a stroke that wanders
// left, right and up grows its patch each way over pixels still as they were.
TEST_F(PaintSurfaceTest, UndoPatchesRestoreEachStrokeExactlyAndHoldOnlyTheirRectangles) {
  auto bytes = [&] {
    const Texture& canvas = *surface->CanvasTexture();
    return std::vector<uint8_t>(canvas.Data(), canvas.Data() + canvas.Stride() * size_t(canvas.Height()));
  };
  auto before = bytes();
  finger.TapAt({-120, -40});
  auto afterBite = bytes();
  ASSERT_NE(afterBite, before);
  finger.PressAt({40, 0});
  finger.MoveTo({0, 0});
  finger.MoveTo({90, 10});
  finger.MoveTo({90, 70});
  finger.Release();
  ASSERT_NE(bytes(), afterBite);
  EXPECT_EQ(surface->UndoCount(), 2);
  EXPECT_LT(surface->UndoBytes(), surface->CanvasTexture()->Stride() * 100 / 2);

  EXPECT_TRUE(surface->Undo());
  EXPECT_EQ(bytes(), afterBite);
  EXPECT_TRUE(surface->Undo());
  EXPECT_EQ(bytes(), before);
  EXPECT_EQ(surface->UndoBytes(), 0u);
}

TEST_F(PaintSurfaceTest, APressOnThePictureIsOneMarkThenTheGateHoldsUntilRelease) {
  GameObject* hand = scene.CreateObject("Hand");
  GameObject* ring = scene.CreateObject("Ring");
  GameObject* third = scene.CreateObject("Third");
  surface->gesture = {ObjectRef(hand), ObjectRef(ring), ObjectRef(third)};
  finger.PressAt({0, 0});
  EXPECT_FALSE(surface->isPaintEnabled);
  finger.MoveTo({100, 0});
  EXPECT_EQ(surface->MarksPainted(), 1);
  EXPECT_EQ(AlphaAtWorld({100, 0}), 255);
  EXPECT_FALSE(hand->ActiveSelf());
  EXPECT_FALSE(ring->ActiveSelf());
  EXPECT_TRUE(third->ActiveSelf()) << "only the first two gestures go";
  finger.ReleaseAt({100, 0});
  EXPECT_TRUE(surface->isPaintEnabled);
}

TEST(PaintBrush, EraseClearsAlphaUnderTheShapeAndPaintBlendsTheColour) {
  auto canvas = Solid(40, 40, kOrange);
  PaintBrush brush;
  brush.mode = PaintMode::Erase;
  auto shape = Texture::Create(4, 4);  // the left half covers
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 2; ++x) shape->SetPixel(x, y, {255, 255, 255, 255});
  for (int y = 0; y < 4; ++y)
    for (int x = 2; x < 4; ++x) shape->SetPixel(x, y, {255, 255, 255, 0});
  brush.shape = shape;
  EXPECT_TRUE(brush.Stamp(*canvas, {20, 20}, 20));
  EXPECT_EQ(canvas->GetPixel(12, 20).a, 0);
  EXPECT_EQ(canvas->GetPixel(28, 20).a, 255);
  EXPECT_EQ(canvas->GetPixel(12, 20).r, kOrange.r) << "erasing keeps the colour";
  EXPECT_EQ(canvas->GetPixel(12, 35), kOrange) << "outside the brush square";

  brush.mode = PaintMode::Paint;
  brush.color = {0, 0, 255, 255};
  brush.shape = nullptr;  // the round bite of its own
  EXPECT_TRUE(brush.Stamp(*canvas, {20, 20}, 20));
  EXPECT_EQ(canvas->GetPixel(20, 20), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(canvas->GetPixel(28, 11), kOrange) << "the corner lies outside the round mark";
  EXPECT_FALSE(brush.Stamp(*canvas, {-50, -50}, 20)) << "entirely off the canvas";
}
