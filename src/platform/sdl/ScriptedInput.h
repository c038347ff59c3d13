#pragma once
// Keys and controller buttons an automation script presses, sent through SDL itself: keys as
// key events in SDL's queue, buttons on a virtual game controller SDL attaches (it arrives
// as a hot-plugged controller), so the game hears them exactly as it hears real ones.
#include <string>

struct _SDL_Joystick;

class ScriptedInput {
 public:
  ScriptedInput() = default;
  ~ScriptedInput();
  ScriptedInput(const ScriptedInput&) = delete;
  ScriptedInput& operator=(const ScriptedInput&) = delete;

  /// Queues the key `name` (SDL's key name: Left, Tab, Return, Space, Escape...; "Shift+"
  /// before it holds Shift) going down or up. False, with why, for a name SDL does not know.
  static bool Key(const std::string& name, bool down, std::string& why);
  /// Sets the virtual controller's button `name` (a, b, x, y, start, back, dpup, dpdown,
  /// dpleft, dpright), attaching the controller on first use. False, with why, when the name
  /// is unknown or SDL cannot attach one.
  bool PadButton(const std::string& name, bool down, std::string& why);
  /// Whether the virtual controller has been attached and is open.
  bool PadAttached() const { return joystick_ != nullptr; }

 private:
  bool Attach(std::string& why);
  _SDL_Joystick* joystick_ = nullptr;
  int deviceIndex_ = -1;
};
