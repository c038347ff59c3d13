/*
 * Checks the order in which the draw system visits widgets and what it sends to the canvas for
 * them. Small helpers build widgets, panels and materials in the fixture's scene; a test then
 * reads the order directly or runs a frame and inspects the recorded calls. The recording canvas
 * empties its list on Clear, so the calls read belong to the latest cleared frame.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "platform/ui/ParticleEmitter2D.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/UIColorRect.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UITexture.h"

namespace {
using uitest::UIFixture;

class UIDrawSystemTest : public UIFixture {
 protected:
  UIColorRect* Rect(const std::string& name, GameObject* parent, int depth = 0) {
    auto* w = scene.CreateObject(name, parent)->AddComponent<UIColorRect>();
    w->depth = depth;
    return w;
  }
  UIPanel* Panel(const std::string& name, GameObject* parent, int depth) {
    auto* p = scene.CreateObject(name, parent)->AddComponent<UIPanel>();
    p->depth = depth;
    return p;
  }
  // Makes a new material on each call, so the queue set here affects this widget alone.
  void Queue(UIWidget* w, int queue) {
    auto* r = w->gameObject()->AddComponent<Renderer>();
    r->sharedMaterial = std::make_shared<Material>();
    r->sharedMaterial->renderQueue = queue;
  }
  std::vector<std::string> Order() {
    std::vector<std::string> names;
    for (const UIWidget* w : drawSystem->DrawOrder(scene)) names.push_back(w->gameObject()->name);
    return names;
  }
};

TEST_F(UIDrawSystemTest, OrdersByQueueThenPanelThenDepthThenTree) {
  GameObject* root = scene.CreateObject("root");
  Rect("a", root, 1);
  Rect("b", root, 0);
  Rect("g", root, 0);  // same depth as b: tree order
  GameObject* high = Panel("high", root, 5)->gameObject();
  GameObject* c = Rect("c", high, -3)->gameObject();
  Rect("c2", c, 0);  // no panel of its own: belongs to "high"
  Rect("d", Panel("low", root, 2)->gameObject(), 10);
  Queue(Rect("e", root), 3100);
  Queue(Rect("f", high), 2000);
  Rect("off", root)->SetEnabled(false);
  Rect("hidden", root)->gameObject()->SetActive(false);

  // Queue decides first: f at 2000 leads and e at 3100 ends. Between them come the widgets outside
  // a panel (b, g, a), then panel "low" at 2, then "high" at 5, so d's own depth of 10 does not
  // lift it above c at -3. The disabled and inactive ones are left out.
  EXPECT_EQ(Order(), (std::vector<std::string>{"f", "b", "g", "a", "d", "c", "c2", "e"}));

  // The material's private copy wins over the shared one.
  auto* r = scene.FindByName("e")->GetComponent<Renderer>();
  // The copy must be in place before the queue changes, or the shared material would not keep its
  // 3100.
  r->SetMaterial(r->sharedMaterial->Copy());
  r->material->renderQueue = 1000;
  EXPECT_EQ(Order().front(), "e");
  EXPECT_EQ(r->sharedMaterial->renderQueue, 3100);
}

TEST_F(UIDrawSystemTest, DrawsInOrderWithPanelAlphaAndClip) {
  drawSystem->background = {0.2f, 0.3f, 0.4f, 1};
  auto* panel = Panel("list", nullptr, 1);
  panel->alpha = 0.5f;
  panel->clipping = UIPanel::Clipping::SoftClip;
  panel->clipSize = {200, 100};
  panel->gameObject()->localPosition = {50, 0, 0};
  auto* inside = scene.CreateObject("pic", panel->gameObject())->AddComponent<UITexture>();
  inside->SetTexture(uitest::NamedTexture("Pic"));
  inside->color = {1, 0, 0, 0.8f};
  Rect("backdrop", nullptr);
  Rect("clear", nullptr)->SetAlpha(0);  // nothing to see: not drawn

  scene.Tick(kStep);

  EXPECT_EQ(canvas.clears, 1);
  EXPECT_EQ(canvas.clearColor, drawSystem->background);
  ASSERT_EQ(canvas.calls.size(), 2u);
  EXPECT_EQ(canvas.calls[0].kind, uitest::DrawCall::Kind::Fill);
  EXPECT_EQ(canvas.calls[0].clipDepth, 0);
  const auto& pic = canvas.calls[1];
  EXPECT_EQ(pic.texture, "Pic");
  // The widget's 0.8 times the panel's 0.5.
  EXPECT_FLOAT_EQ(pic.tint.a, 0.4f);
  EXPECT_FLOAT_EQ(pic.tint.r, 1);
  EXPECT_FLOAT_EQ(inside->FinalAlpha(), 0.4f);
  ASSERT_EQ(pic.clipDepth, 1);
  // The window is centred on the panel: 50 - 200 / 2 = -50, and 0 - 100 / 2 = -50 for y.
  EXPECT_FLOAT_EQ(pic.clip.x, -50);
  EXPECT_FLOAT_EQ(pic.clip.y, -50);
  EXPECT_FLOAT_EQ(pic.clip.width, 200);
  EXPECT_TRUE(canvas.clipStack.empty()) << "every clip pushed is popped";
}

TEST_F(UIDrawSystemTest, NestedClipsArePushedOuterFirst) {
  auto* outer = Panel("outer", nullptr, 0);
  outer->clipping = UIPanel::Clipping::SoftClip;
  outer->clipSize = {400, 400};
  auto* inner = Panel("inner", outer->gameObject(), 0);
  inner->clipping = UIPanel::Clipping::SoftClip;
  inner->clipSize = {100, 100};
  Rect("in", inner->gameObject());
  Rect("out", outer->gameObject());
  scene.Tick(kStep);
  ASSERT_EQ(canvas.calls.size(), 2u);
  // This is "out": with both panels at depth 0, the outer panel's widget draws first although it
  // was created later.
  EXPECT_EQ(canvas.calls[0].clipDepth, 1);
  EXPECT_FLOAT_EQ(canvas.calls[0].clip.width, 400);
  EXPECT_EQ(canvas.calls[1].clipDepth, 2);
  // The canvas reports the window pushed last, so 100 here shows that the inner clip went on top
  // of the outer one.
  EXPECT_FLOAT_EQ(canvas.calls[1].clip.width, 100);
  EXPECT_TRUE(canvas.clipStack.empty());
}

TEST_F(UIDrawSystemTest, NoCanvasDrawsNothingAndKeepsRunning) {
  Rect("a", nullptr);
  drawSystem->SetCanvas(nullptr);
  scene.RunFrames(2);
  EXPECT_EQ(canvas.clears, 0);
  drawSystem->SetCanvas(&canvas);
  scene.Tick(kStep);
  EXPECT_EQ(canvas.calls.size(), 1u);
}

TEST_F(UIDrawSystemTest, ParticlesDrawInTheirRenderersQueue) {
  auto* emitter = scene.CreateObject("sparks")->AddComponent<ParticleEmitter2D>();
  Queue(emitter, 3500);
  // Depth 100 would put this widget above the emitter if depth counted before the queue.
  Rect("over", nullptr, 100);
  emitter->Emit(3);
  scene.Tick(kStep);
  // One fill for the widget and one call for each of the three particles.
  ASSERT_EQ(canvas.calls.size(), 4u);
  EXPECT_EQ(canvas.calls[0].kind, uitest::DrawCall::Kind::Fill);
  EXPECT_FLOAT_EQ(canvas.calls[0].rect.width, 100) << "the widget of queue 3000 goes first";
  EXPECT_LT(canvas.calls[3].rect.width, 25) << "the particles draw on top";
}

}  // namespace
