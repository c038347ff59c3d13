/*
 * Turns named key and button presses into SDL input and reports failures as text. Key builds a
 * keyboard event and queues it without touching any object state. PadButton looks its name up in a
 * table, has Attach create and open a virtual joystick if none is open, then sets the button on
 * it. The open handle doubles as the sign that the controller exists, and the destructor uses it
 * with the kept device index to undo the attachment.
 */
#include "platform/sdl/ScriptedInput.h"

#include <SDL.h>

#include <array>
#include <utility>

namespace {
// The enum values serve directly as button indices on the virtual joystick, since Attach declares
// SDL_CONTROLLER_BUTTON_MAX buttons. PadButton's error text repeats these names, so change both
// together.
constexpr std::array<std::pair<const char*, SDL_GameControllerButton>, 10> kButtons{{
    {"a", SDL_CONTROLLER_BUTTON_A},
    {"b", SDL_CONTROLLER_BUTTON_B},
    {"x", SDL_CONTROLLER_BUTTON_X},
    {"y", SDL_CONTROLLER_BUTTON_Y},
    {"start", SDL_CONTROLLER_BUTTON_START},
    {"back", SDL_CONTROLLER_BUTTON_BACK},
    {"dpup", SDL_CONTROLLER_BUTTON_DPAD_UP},
    {"dpdown", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {"dpleft", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {"dpright", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
}};
}  // namespace

ScriptedInput::~ScriptedInput() {
  if (!joystick_) return;
  SDL_JoystickClose(joystick_);
  // The joystick subsystem may have been shut down before this object goes; the device is detached
  // only while it still runs.
  if (SDL_WasInit(SDL_INIT_JOYSTICK)) SDL_JoystickDetachVirtual(deviceIndex_);
}

bool ScriptedInput::Key(const std::string& name, bool down, std::string& why) {
  std::string keyName = name;
  Uint16 mod = KMOD_NONE;
  // Matches at the very start only: "Shift+Tab" leaves "Tab" as the key. Shift travels as this
  // event's modifier; no event for the Shift key itself is queued.
  if (keyName.rfind("Shift+", 0) == 0) {
    mod = KMOD_LSHIFT;
    keyName = keyName.substr(6);
  }
  SDL_Keycode key = SDL_GetKeyFromName(keyName.c_str());
  if (key == SDLK_UNKNOWN) {
    why = "SDL knows no key named \"" + keyName + "\"";
    return false;
  }
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = key;
  event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  event.key.keysym.mod = mod;
  // Only a negative result counts as failure; SDL returns 0 when an event filter drops the event,
  // and that still reports success.
  if (SDL_PushEvent(&event) < 0) {
    why = std::string("SDL refused the key event: ") + SDL_GetError();
    return false;
  }
  return true;
}

bool ScriptedInput::Attach(std::string& why) {
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
    why = "game controllers are not available (SDL's controller subsystem did not start)";
    return false;
  }
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "Zestora script controller";
  // Every button and axis is a controller one, so SDL maps it as a standard controller.
  desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
  // One bit for each axis: six axes give 0x3F.
  desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
  deviceIndex_ = SDL_JoystickAttachVirtualEx(&desc);
  if (deviceIndex_ < 0) {
    why = std::string("SDL cannot attach a virtual controller: ") + SDL_GetError();
    return false;
  }
  joystick_ = SDL_JoystickOpen(deviceIndex_);
  if (!joystick_) {
    why = std::string("SDL cannot open its virtual controller: ") + SDL_GetError();
    // Without this a failed open would leave a device behind, and the next PadButton, finding no
    // handle, would attach another.
    SDL_JoystickDetachVirtual(deviceIndex_);
    return false;
  }
  return true;
}

bool ScriptedInput::PadButton(const std::string& name, bool down, std::string& why) {
  const SDL_GameControllerButton* button = nullptr;
  for (const auto& [buttonName, value] : kButtons)
    if (name == buttonName) button = &value;
  if (!button) {
    why = "no controller button \"" + name + "\" (a, b, x, y, start, back, dpup, dpdown, dpleft, dpright)";
    return false;
  }
  // The name is checked first, so an unknown one never attaches a controller.
  if (!joystick_ && !Attach(why)) return false;
  if (SDL_JoystickSetVirtualButton(joystick_, *button, down ? 1 : 0) != 0) {
    why = std::string("SDL refused the button: ") + SDL_GetError();
    return false;
  }
  return true;
}
