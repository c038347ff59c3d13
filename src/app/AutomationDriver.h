#pragma once
// Runs an automation script against the live scene: scripted pointer and back key, frames of
// a fixed 1/60 s in headless mode (waits are exact) or of real time in a window.
#include <functional>
#include <istream>
#include <string>

#include "app/AutomationScript.h"
#include "platform/engine/Input.h"
#include "platform/engine/Math.h"

class FramePacer;
class Scene;
class SdlPlatform;

class AutomationDriver {
 public:
  AutomationDriver(Scene& scene, SdlPlatform& platform, bool fixedStep);
  /// 0 when every command passed (or the game quit); 1 at the first failure, reported on
  /// stderr as "script line N: <command> failed: <why>"; 128 + the signal when a stop signal
  /// cut the script short.
  int Run(const AutomationScript& script);
  /// The same for lines read one at a time as they arrive (a pipe): each runs before the next
  /// is read. 2 when the input holds a NUL byte or more than kMaxScriptBytes.
  int RunLines(std::istream& in);
  static constexpr double kStep = 1.0 / 60.0;
  /// With fixed steps, a `wait` passes time as the window's loop does: where it would sleep
  /// (nothing moves, a pulse asks for a frame only within 1/30 s), the clock jumps and no
  /// frame runs. For measuring what a second of play costs.
  bool sleepLikeTheLoop = false;

 private:
  bool Execute(const AutomationCommand& command, std::string& why);
  /// Runs one command and reports its failure; false when the script ends here.
  bool Step(const AutomationCommand& command, int& result);
  /// One frame with the scripted input; `afterDraw` sees the drawn frame before it is shown.
  void Frame(const std::function<void()>& afterDraw = {}, double step = kStep);
  void WaitLikeTheLoop(double seconds);
  void PointerTo(Vector2 position);
  void Tap(Vector2 position);
  bool Screenshot(const std::string& file, std::string& why);
  bool PressKey(const std::string& name, std::string& why);
  bool PressPad(const std::string& button, std::string& why);
  /// The focused object's path, or why there is none to name.
  std::string FocusedPath() const;
  bool FocusIs(const std::string& nameOrPath) const;

  Scene& scene_;
  SdlPlatform& platform_;
  bool fixedStep_;
  InputState scripted_;
  InputState polled_;
  bool quit_ = false;
  FramePacer* pacer_ = nullptr;  // real-time frames while a window is shown
};
