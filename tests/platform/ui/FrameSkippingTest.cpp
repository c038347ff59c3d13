// The draw system in the game's own loop: a frame that would show the same pixels is not
// drawn, and every kind of change that alters pixels is drawn.
#include <gtest/gtest.h>

#include <functional>

#include "UITestSupport.h"
#include "platform/engine/Routine.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/UIColorRect.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UITexture.h"

namespace {
using uitest::UIFixture;

// Reads the frame back at the end of the frame, as a screen capture does.
struct Reader : Component {
  DECLARE_COMPONENT(Reader)
 public:
  Routine Read() { co_await WaitEndOfFrame(); }
};
void Reader::VisitHandles(HandleVisitor&) {}

class FrameSkippingTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    drawSystem->skipUnchangedFrames = true;
    panel = scene.CreateObject("panel")->AddComponent<UIPanel>();
    rect = scene.CreateObject("rect", panel->gameObject())->AddComponent<UIColorRect>();
    picture = scene.CreateObject("picture", panel->gameObject())->AddComponent<UITexture>();
    picture->mainTexture = uitest::NamedTexture("card");
    label = scene.CreateObject("label", panel->gameObject())->AddComponent<UILabel>();
    label->text = "3";
    scene.RunFrames(2, kStep);
  }
  // Frames drawn by one more frame.
  int64_t DrawnByNextFrame() {
    int64_t before = drawSystem->FramesDrawn();
    scene.Tick(kStep);
    return drawSystem->FramesDrawn() - before;
  }
  UIPanel* panel = nullptr;
  UIColorRect* rect = nullptr;
  UITexture* picture = nullptr;
  UILabel* label = nullptr;
};

TEST_F(FrameSkippingTest, StillSceneDrawsNothingAndEveryVisibleChangeDraws) {
  EXPECT_EQ(DrawnByNextFrame(), 0);
  EXPECT_FALSE(drawSystem->DrewLastFrame());
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"position", [&] { rect->gameObject()->localPosition.x += 1; }},
      {"scale", [&] { picture->gameObject()->localScale.y = 2; }},
      {"colour", [&] { rect->color.g = 0.5f; }},
      {"panel alpha", [&] { panel->alpha = 0.5f; }},
      {"switched off", [&] { picture->gameObject()->SetActive(false); }},
      {"switched on", [&] { picture->gameObject()->SetActive(true); }},
      {"size", [&] { rect->width += 10; }},
      {"pixels changed in place", [&] { picture->mainTexture->Apply(); }},
      {"another picture", [&] { picture->mainTexture = uitest::NamedTexture("card"); }},
      {"text", [&] { label->text = "4"; }},
      {"order", [&] { rect->depth = 5; }},
      {"clip window", [&] {
         panel->clipping = UIPanel::Clipping::SoftClip;
         panel->clipSize = {300, 300};
       }},
  };
  for (const Change& c : changes) {
    c.apply();
    EXPECT_EQ(DrawnByNextFrame(), 1) << c.what;
    EXPECT_EQ(DrawnByNextFrame(), 0) << "after " << c.what;
  }
}

TEST_F(FrameSkippingTest, InvalidateAndEndOfFrameReadersDrawAnUnchangedFrameSuspendedDrawsNone) {
  drawSystem->Invalidate();
  EXPECT_EQ(DrawnByNextFrame(), 1);

  // A routine reading the frame back at the end of this frame must find it drawn.
  auto* reader = rect->gameObject()->AddComponent<Reader>();
  scene.Tick(kStep);  // the added component itself asks for a frame
  reader->StartRoutine(reader->Read());
  EXPECT_EQ(DrawnByNextFrame(), 1);
  EXPECT_EQ(DrawnByNextFrame(), 0);

  drawSystem->SetSuspended(true);
  rect->gameObject()->localPosition.x += 5;
  EXPECT_EQ(DrawnByNextFrame(), 0);
  drawSystem->SetSuspended(false);
  EXPECT_EQ(DrawnByNextFrame(), 1);
}

TEST_F(FrameSkippingTest, OffByDefaultEveryFrameIsDrawn) {
  drawSystem->skipUnchangedFrames = false;
  EXPECT_EQ(DrawnByNextFrame(), 1);
  EXPECT_EQ(DrawnByNextFrame(), 1);
}
}  // namespace
