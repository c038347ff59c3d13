/*
 * Drives one UIButton through taps, hovering, disabling, switching off and copying, and checks its
 * sprite, shade, scale and the calls it makes. The fixture puts the button at the origin at 1.5
 * times its size and ticks once before each test. A test then moves the finger or writes
 * scene.input, lets frames pass, and reads the sprite, the object's localScale and the handler's
 * list. Two bindings sit on onClick, so one click adds two entries to that list.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "platform/engine/Binding.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UISprite.h"

namespace {
using uitest::UIFixture;

// Target of the button's bindings: it lists the calls in the order they came, both the plain one
// and the one with a bound argument.
class Handler : public Component {
  DECLARE_COMPONENT(Handler)
 public:
  std::vector<std::string> calls;
  void First() { calls.push_back("first"); }
  void Named(const std::string& name) { calls.push_back(name); }
};
void Handler::VisitHandles(HandleVisitor&) {}

class UIButtonTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    for (const char* name : {"button_sound", "button_mute", "button_down", "button_off"}) WritePicture(std::string("UI/") + name, 96, 96);
    object = scene.CreateObject("SoundButton");
    // A size other than 1, so a bounce that came back to scale 1 instead of the button's own size
    // would fail the tests.
    object->localScale = {1.5f, 1.5f, 1};
    sprite = object->AddComponent<UISprite>();
    sprite->SetSpriteName("button_sound");
    object->AddComponent<BoxCollider>();
    button = object->AddComponent<UIButton>();
    // Each state has its own picture here, so the sprite's name alone tells which state is
    // showing.
    button->normalSprite = "button_sound";
    button->pressedSprite = "button_down";
    button->disabledSprite = "button_off";
    button->hoverSprite = "button_mute";
    handler = scene.CreateObject("handler")->AddComponent<Handler>();
    button->onClick.push_back(Binding::Of(handler, &Handler::First));
    button->onClick.push_back(Binding::Of(handler, &Handler::Named, std::string("second")));
    scene.Tick(kStep);
  }
  GameObject* object;
  UISprite* sprite;
  UIButton* button;
  Handler* handler;
};

TEST_F(UIButtonTest, ClickCallsEveryBindingInOrderOncePerTap) {
  finger.TapAt({0, 0});
  EXPECT_EQ(handler->calls, (std::vector<std::string>{"first", "second"}));
  // No finger touches the button in these frames, so a count still at 2 shows the click is not
  // sent again.
  scene.RunFrames(5);
  EXPECT_EQ(handler->calls.size(), 2u);

  button->isEnabled = false;
  finger.TapAt({0, 0});
  EXPECT_EQ(handler->calls.size(), 2u) << "a disabled button does nothing";
}

TEST_F(UIButtonTest, SpriteFollowsTheState) {
  finger.PressAt({0, 0});
  EXPECT_EQ(sprite->spriteName, "button_down");
  EXPECT_LT(sprite->color.r, 1) << "darkened while held";
  finger.ReleaseAt({0, 0});
  EXPECT_EQ(sprite->spriteName, "button_sound");
  EXPECT_EQ(sprite->color, (Color{1, 1, 1, 1}));

  button->isEnabled = false;
  // The flag is a plain field, so a frame passes before the sprite is compared.
  scene.Tick(kStep);
  EXPECT_EQ(sprite->spriteName, "button_off");
  button->isEnabled = true;
  scene.Tick(kStep);
  EXPECT_EQ(sprite->spriteName, "button_sound");

  // The game swaps every name at once, as a mute toggle does.
  button->normalSprite = button->hoverSprite = button->pressedSprite = button->disabledSprite = "button_mute";
  // The button stays in its normal state through this frame, so the sprite must follow a changed
  // name as well as a changed state.
  scene.Tick(kStep);
  EXPECT_EQ(sprite->spriteName, "button_mute");
  finger.PressAt({0, 0});
  EXPECT_EQ(sprite->spriteName, "button_mute");
  finger.ReleaseAt({0, 0});
  ASSERT_FALSE(canvas.calls.empty());
  EXPECT_EQ(canvas.calls.back().texture, "button_mute");
}

TEST_F(UIButtonTest, AMouseRestingOverItShowsTheHoverSpriteUntilItLeavesOrPresses) {
  // Replaces the whole input for one frame, so nothing from an earlier press is left beside the
  // hover.
  auto hoverAt = [&](Vector2 p) {
    scene.input = {};
    scene.input.pointerPosition = p;
    scene.input.pointerHovers = true;
    scene.Tick(kStep);
  };
  hoverAt({0, 0});
  EXPECT_EQ(sprite->spriteName, "button_mute");
  finger.PressAt({0, 0});
  EXPECT_EQ(sprite->spriteName, "button_down") << "pressing wins over hovering";
  finger.ReleaseAt({0, 0});
  hoverAt({0, 0});
  EXPECT_EQ(sprite->spriteName, "button_mute");
  hoverAt({500, 300});  // moved off the button
  EXPECT_EQ(sprite->spriteName, "button_sound");
  hoverAt({0, 0});
  // The pointer is not moved off the button first: clearing the input alone has to end the hover.
  scene.input = {};  // a finger, or the mouse left the window
  scene.Tick(kStep);
  EXPECT_EQ(sprite->spriteName, "button_sound");
  EXPECT_EQ(handler->calls.size(), 2u) << "only the one press and release clicked, never a hover";
}

// Every button, with a hover sprite or not, grows a little under a resting mouse and comes
// back to its own size when the mouse leaves, whatever presses happen meanwhile.
TEST_F(UIButtonTest, AMouseRestingOverItGrowsItAndLeavingBringsItBack) {
  // Without a hover sprite the growing is the only sign of hovering, and the sprite must stay on
  // the normal one.
  button->hoverSprite.clear();
  auto hoverAt = [&](Vector2 p, int frames) {
    for (int i = 0; i < frames; ++i) {
      scene.input = {};
      scene.input.pointerPosition = p;
      scene.input.pointerHovers = true;
      scene.Tick(kStep);
    }
  };
  hoverAt({0, 0}, 30);
  EXPECT_NEAR(object->localScale.x, 1.5f * button->hoverScale, 1e-3);
  EXPECT_EQ(sprite->spriteName, "button_sound");
  EXPECT_FALSE(scene.FrameRequested()) << "grown under a resting mouse, it asks for no more frames";
  finger.PressAt({0, 0});
  scene.RunFrames(20);
  // 1.5 × 0.9 = 1.35: the press is measured from the resting size, not from the grown one, which
  // would end at 1.35 × hoverScale.
  EXPECT_NEAR(object->localScale.x, 1.35f, 1e-3) << "the press still shrinks it";
  EXPECT_FALSE(scene.FrameRequested()) << "held still at its pressed size";
  finger.ReleaseAt({0, 0});
  hoverAt({0, 0}, 30);
  EXPECT_NEAR(object->localScale.x, 1.5f * button->hoverScale, 1e-3);
  hoverAt({500, 300}, 30);
  // Compared exactly, unlike the grown size: after leaving, the button must be back on its own
  // scale with no small remainder.
  EXPECT_EQ(object->localScale, (Vector3{1.5f, 1.5f, 1}));
}

TEST_F(UIButtonTest, PressBounceNeverDrifts) {
  finger.PressAt({0, 0});
  scene.RunFrames(20);
  EXPECT_NEAR(object->localScale.x, 1.35f, 1e-3) << "shrinks to 0.9 of its size while held";
  finger.ReleaseAt({0, 0});
  scene.RunFrames(30);
  EXPECT_EQ(object->localScale, (Vector3{1.5f, 1.5f, 1}));

  // Each new press begins while the scale is still on its way. If the button took the scale it
  // finds at a press for its resting size, ten taps would shrink it further and further.
  for (int i = 0; i < 10; ++i) {  // quick taps, each released mid-bounce
    finger.PressAt({0, 0});
    scene.Tick(kStep);
    finger.ReleaseAt({0, 0});
  }
  scene.RunFrames(30);
  EXPECT_EQ(object->localScale, (Vector3{1.5f, 1.5f, 1}));
}

TEST_F(UIButtonTest, SwitchedOffMidPressComesBackAtRest) {
  finger.PressAt({0, 0});
  scene.RunFrames(5);
  object->SetActive(false);
  // No frame runs between switching off and the checks, so the scale, the held flag and the shade
  // must be put right by the switching itself.
  object->SetActive(true);
  EXPECT_EQ(object->localScale, (Vector3{1.5f, 1.5f, 1}));
  EXPECT_FALSE(button->IsHeld());
  EXPECT_EQ(sprite->color, (Color{1, 1, 1, 1}));
}

TEST_F(UIButtonTest, CopiedButtonCallsTheCopiedHandler) {
  GameObject* panel = scene.CreateObject("panel");
  object->SetParent(panel);
  // The handler goes under the same panel so the copy holds both ends of the binding. The copy's
  // button must then call the copied handler, and the original's list stays empty.
  handler->gameObject()->SetParent(panel);
  GameObject* copy = scene.Instantiate(panel);
  copy->localPosition = {400, 0, 0};
  scene.Tick(kStep);
  finger.TapAt({400, 0});
  EXPECT_TRUE(handler->calls.empty());
  EXPECT_EQ(copy->FindChild("handler")->GetComponent<Handler>()->calls.size(), 2u);
}

// A screen copied while one of its buttons is held: the copy starts unpressed, unshaded and
// at the original's resting size, with every setting of the original.
TEST_F(UIButtonTest, ACopyOfAHeldButtonStartsUnpressed) {
  button->pressedScale = 0.8f;
  finger.PressAt({0, 0});
  scene.RunFrames(3);
  ASSERT_TRUE(button->IsHeld());
  // Three frames into the press the original is held and shaded, so copying its present look as it
  // stands would give a copy that rests dark and too small.
  GameObject* copy = scene.Instantiate(object);
  copy->localPosition = {400, 0, 0};
  auto* copied = copy->GetComponent<UIButton>();
  EXPECT_FALSE(copied->IsHeld());
  EXPECT_EQ(copied->pressedSprite, "button_down");
  EXPECT_EQ(copied->pressedScale, 0.8f);
  scene.RunFrames(30);
  EXPECT_EQ(copied->GetState(), UIButton::State::Normal);
  EXPECT_EQ(copy->GetComponent<UISprite>()->spriteName, "button_sound");
  EXPECT_EQ(copy->GetComponent<UISprite>()->color, (Color{1, 1, 1, 1}));
  EXPECT_EQ(copy->localScale, (Vector3{1.5f, 1.5f, 1}));
  EXPECT_TRUE(button->IsHeld()) << "the original is still under the finger";
  finger.Release();
  // Two entries are one click's worth: letting go clicks the original once and the copy adds
  // nothing.
  EXPECT_EQ(handler->calls.size(), 2u);
}

}  // namespace
