// The grown-ups' question stays a question with keys or a controller: a child pressing keys
// at random gets past it no more often than one tapping the card at random.
#include <gtest/gtest.h>

#include <random>

#include "GateTestSupport.h"
#include "platform/device/GrownUpCardKit.h"
#include "platform/device/GrownUpTexts.h"
#include "platform/engine/Scene.h"
#include "platform/ui/UIFocusSystem.h"
#include "platform/ui/UIInputSystem.h"

namespace {
class GateByKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.AddSystem(std::make_unique<UIFocusSystem>());
    scene.AddSystem(std::make_unique<UIInputSystem>());
  }
  void Frame() {
    scene.Tick(1.0 / 60);
    scene.input.actions = {};
    scene.input.pointerDown = scene.input.pointerUp = scene.input.backKeyDown = false;
  }
  // One of the keys the game hears, pressed at random: the arrows, Tab and Shift+Tab, Enter
  // and Space, Escape and Backspace.
  void RandomKey(std::mt19937& random) {
    InputActions& a = scene.input.actions;
    switch (std::uniform_int_distribution<int>(0, 9)(random)) {
      case 0: a.up = true; break;
      case 1: a.down = true; break;
      case 2: a.left = true; break;
      case 3: a.right = true; break;
      case 4: a.next = true; break;
      case 5: a.previous = true; break;
      case 6: a.activate = a.selectSwitch = true; break;
      case 7: a.activate = a.moveSwitch = true; break;
      default: scene.input.backKeyDown = true; break;
    }
    Frame();
    Frame();
  }
  void RandomTap(std::mt19937& random) {
    const Vector2 card = GrownUpCardKit::kCardSize;
    std::uniform_real_distribution<float> x(-card.x * 0.5f, card.x * 0.5f), y(-card.y * 0.5f, card.y * 0.5f);
    InputState& in = scene.input;
    in.pointerPosition = {x(random), y(random)};
    in.pointerDown = in.pointerHeld = true;
    Frame();
    in.pointerHeld = false;
    in.pointerUp = true;
    Frame();
  }
  /// How many of `sessions` random tries got past the question.
  int Passes(bool keys, int sessions, std::mt19937& random) {
    int passed = 0;
    for (int s = 0; s < sessions; ++s) {
      bool solved = false;
      GrownUpGate::Ask(GrownUpTexts::kToOpenStore, [&](GrownUpGate&) { solved = true; });
      Frame();
      for (int press = 0; press < 40 && gate::Asking() && !solved; ++press) keys ? RandomKey(random) : RandomTap(random);
      passed += solved;
      if (gate::Showing()) {
        scene.input.backKeyDown = true;
        Frame();
      }
      EXPECT_FALSE(gate::Showing()) << "the back key closes the card";
    }
    return passed;
  }
  Scene scene;
};

TEST_F(GateByKeys, RandomPressingPassesNoMoreOftenThanRandomTapping) {
  std::mt19937 random(28);
  const int sessions = 1500;
  const int byTaps = Passes(false, sessions, random);
  const int byKeys = Passes(true, sessions, random);
  // Tapping at random gets a whole answer right about once in a hundred tries or less.
  EXPECT_GT(byTaps, 0) << "the measure can tell";
  EXPECT_LE(byKeys, byTaps) << "keys passed " << byKeys << " times, taps " << byTaps << " times in " << sessions;
}
}  // namespace
