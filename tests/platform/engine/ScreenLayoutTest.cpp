// The layout pass: once per change of the screen, at the start of the next frame (before its
// input and its drawing), to every switched-on layout component in its order; none while the
// screen stays as it is, none for what is switched off (it lays out when switched on).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/FrameSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScreenLayout.h"

namespace {
std::vector<std::string> heard;

class Follower : public Component, public ScreenLayout {
  DECLARE_COMPONENT(Follower)
 public:
  std::string id = "f";
  int order = kPlaces;
  void OnScreenChanged() override {
    heard.push_back(id + "@" + std::to_string(Screen::Width()) + "x" + std::to_string(Screen::Height()));
  }
  int LayoutOrder() const override { return order; }
  void Update() override { heard.push_back(id + ".Update"); }
};
void Follower::VisitHandles(HandleVisitor&) {}

class InputAndDraw : public FrameSystem {
 public:
  void OnInput(Scene&) override { heard.push_back("input"); }
  void OnDraw(Scene&) override { heard.push_back("draw"); }
};

TEST(ScreenLayout, OneNotificationPerChangeBeforeInputAndDrawingInLayoutOrder) {
  Screen::SetSize(1280, 720);
  Scene scene;
  scene.AddSystem(std::make_unique<InputAndDraw>());
  auto* clears = scene.CreateObject("figures")->AddComponent<Follower>();
  clears->id = "clears";
  clears->order = ScreenLayout::kKeepsClear;
  scene.CreateObject("anchor")->AddComponent<Follower>()->id = "anchor";
  GameObject* hidden = scene.CreateObject("hidden");
  hidden->AddComponent<Follower>()->id = "hidden";
  hidden->SetActive(false);
  scene.Tick(1.0 / 60);
  heard.clear();

  scene.Tick(1.0 / 60);  // nothing changed: nobody hears anything
  EXPECT_EQ(heard, (std::vector<std::string>{"input", "clears.Update", "anchor.Update", "draw"}));
  EXPECT_EQ(scene.ScreenLayoutPasses(), 0);

  heard.clear();
  Screen::SetSize(800, 1280);
  Screen::SetSize(720, 1280);  // two changes between frames: one pass, at the latest size
  scene.Tick(1.0 / 60);
  EXPECT_EQ(heard, (std::vector<std::string>{"anchor@720x1280", "clears@720x1280", "input", "clears.Update",
                                             "anchor.Update", "draw"}));
  EXPECT_EQ(scene.ScreenLayoutPasses(), 1);

  heard.clear();
  Screen::SetSize(720, 1280);  // the same size again is no change
  scene.Tick(1.0 / 60);
  EXPECT_EQ(scene.ScreenLayoutPasses(), 1);
  Screen::SetSize(1280, 720);
}
}  // namespace
