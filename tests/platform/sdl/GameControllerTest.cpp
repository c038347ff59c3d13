// A game controller through SDL's own controller path, headless: a virtual controller is
// plugged in, its buttons and stick become the game's actions, a held direction repeats,
// and pulling it out closes it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <thread>

#include "HeadlessPlatform.h"
#include "platform/sdl/ScriptedInput.h"
#include "platform/sdl/SdlInput.h"

namespace {
// Feeds input through SDL into the platform's PollInput and checks the InputState that comes out.
// Plugged owns a virtual pad for the length of a test: it is attached and opened on construction,
// and the test sets raw button and axis values on the open joystick. Those reach the game's state
// only at a later Poll, so a change is polled before its result is checked. The second test goes
// through ScriptedInput instead, by key and button names.
struct Plugged {
  SDL_Joystick* joystick = nullptr;
  int index = -1;
  Plugged() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // One bit for each button, from bit 0 up; the axis mask works the same way, so 6 axes give
    // 0x3f.
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.name = "test pad";
    // A negative index means the attach failed: joystick then stays null, which the test asserts
    // on.
    index = SDL_JoystickAttachVirtualEx(&desc);
    if (index >= 0) joystick = SDL_JoystickOpen(index);
  }
  // Resets both fields, so the destructor does nothing more after a test has already unplugged the
  // pad by hand.
  void Unplug() {
    if (joystick) SDL_JoystickClose(joystick);
    joystick = nullptr;
    if (index >= 0) SDL_JoystickDetachVirtual(index);
    index = -1;
  }
  ~Plugged() { Unplug(); }
};

class GameController : public ::testing::Test {
 protected:
  // Returns a copy, while the member keeps the same result, so a test can check further fields
  // without polling again.
  InputState Poll() {
    h.platform.PollInput(state);
    return state;
  }
  HeadlessPlatform h;
  InputState state;
};

TEST_F(GameController, ButtonsAndTheStickPlayAndAHeldDirectionRepeats) {
  ASSERT_TRUE(h.ok);
  ASSERT_TRUE(SDL_WasInit(SDL_INIT_GAMECONTROLLER)) << "the controller subsystem starts with the platform";
  Plugged pad;
  ASSERT_NE(pad.joystick, nullptr) << SDL_GetError();
  Poll();  // the controller arrives: plugged in while the game runs
  struct Case {
    SDL_GameControllerButton button;
    bool InputActions::*action;
  } cases[] = {{SDL_CONTROLLER_BUTTON_A, &InputActions::activate},
               {SDL_CONTROLLER_BUTTON_START, &InputActions::start},
               {SDL_CONTROLLER_BUTTON_B, &InputActions::padBack},
               {SDL_CONTROLLER_BUTTON_X, &InputActions::moveSwitch},
               {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, &InputActions::previous},
               {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, &InputActions::next},
               {SDL_CONTROLLER_BUTTON_DPAD_LEFT, &InputActions::left}};
  for (const Case& c : cases) {
    SDL_JoystickSetVirtualButton(pad.joystick, c.button, 1);
    EXPECT_TRUE(Poll().actions.*c.action) << SDL_GameControllerGetStringForButton(c.button);
    SDL_JoystickSetVirtualButton(pad.joystick, c.button, 0);
    EXPECT_FALSE(Poll().actions.Any()) << SDL_GameControllerGetStringForButton(c.button) << " came up";
  }

  // The stick within its dead zone does nothing; past it, it moves once, then repeats.
  SDL_JoystickSetVirtualAxis(pad.joystick, SDL_CONTROLLER_AXIS_LEFTY, 9000);
  // 9000 is about 27% of the axis's 32767, and 30000 below about 92%; positive Y is down.
  EXPECT_FALSE(Poll().actions.down);
  SDL_JoystickSetVirtualAxis(pad.joystick, SDL_CONTROLLER_AXIS_LEFTY, 30000);
  EXPECT_TRUE(Poll().actions.down);
  EXPECT_TRUE(state.directionHeld) << "the loop keeps running frames for the repeat";
  EXPECT_FALSE(Poll().actions.down) << "no repeat before its delay";
  // The delay is in seconds, so it is turned into milliseconds, with 30 more as a margin.
  std::this_thread::sleep_for(std::chrono::milliseconds(int(SdlInput::kRepeatDelay * 1000) + 30));
  EXPECT_TRUE(Poll().actions.down) << "held, it repeats";
  SDL_JoystickSetVirtualAxis(pad.joystick, SDL_CONTROLLER_AXIS_LEFTY, 0);
  Poll();
  // Repeating had already begun, so the shorter interval is enough for a stuck direction to show.
  std::this_thread::sleep_for(std::chrono::milliseconds(int(SdlInput::kRepeatEvery * 1000) + 30));
  EXPECT_FALSE(Poll().actions.down) << "let go, it stops";
  EXPECT_FALSE(state.directionHeld);

  // Pulled out with the D-pad held: nothing stays held.
  SDL_JoystickSetVirtualButton(pad.joystick, SDL_CONTROLLER_BUTTON_DPAD_UP, 1);
  EXPECT_TRUE(Poll().actions.up);
  // The button is never released first, so only the removal can end the hold.
  pad.Unplug();
  Poll();
  std::this_thread::sleep_for(std::chrono::milliseconds(int(SdlInput::kRepeatDelay * 1000) + 30));
  EXPECT_FALSE(Poll().actions.up);
  EXPECT_FALSE(state.directionHeld);
}

TEST_F(GameController, ScriptedKeysAndButtonsGoThroughSdl) {
  ASSERT_TRUE(h.ok);
  std::string why;
  ASSERT_TRUE(ScriptedInput::Key("Shift+Tab", true, why)) << why;
  EXPECT_TRUE(Poll().actions.previous);
  EXPECT_FALSE(ScriptedInput::Key("NoSuchKey", true, why));
  EXPECT_NE(why.find("NoSuchKey"), std::string::npos);
  ScriptedInput& pad = h.platform.Scripted();
  // Sending a release first brings the pad in without pressing anything, so the press comes after
  // a poll has seen it.
  ASSERT_TRUE(pad.PadButton("start", false, why)) << why;
  Poll();  // plugged in
  ASSERT_TRUE(pad.PadButton("start", true, why)) << why;
  EXPECT_TRUE(Poll().actions.start);
  EXPECT_FALSE(pad.PadButton("turbo", true, why));
}
}  // namespace
