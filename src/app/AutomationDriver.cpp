/*
 * Plays script commands against the live scene by editing a simulated pointer state and then
 * running whole frames, so a tap reaches the scene through its ordinary input and Tick. Run and
 * RunLines hand each command to Step, which calls Execute and turns its outcome into the exit
 * result. Execute relies on Frame to merge the script's pointer with real events, tick, draw and
 * present. Press state such as pointerHeld lives in scripted_ and lasts across commands, while
 * pacer_ is set only during a run and picks real or fixed time. Once quit_ is raised it stays so,
 * and the waiting loops end on it.
 */
#include "app/AutomationDriver.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/AutomationTargets.h"
#include "app/SceneDump.h"
#include "app/StopSignals.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/WorkerThread.h"
#include "platform/sdl/FrameLoop.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/ScriptedInput.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/ui/UIDrawSystem.h"
#include "platform/ui/UIFocusSystem.h"
#include "scene/GameScene.h"

// Only references are kept, so the scene and the platform must outlive the driver.
AutomationDriver::AutomationDriver(Scene& scene, SdlPlatform& platform, bool fixedStep)
    : scene_(scene), platform_(platform), fixedStep_(fixedStep) {}

// The script was parsed as a whole beforehand, so a bad line anywhere ends the run here, before
// any frame.
int AutomationDriver::Run(const AutomationScript& script) {
  if (!script.error.empty()) {
    std::fprintf(stderr, "%s\n", script.error.c_str());
    return 1;
  }
  // The pacer lives on this stack frame and pacer_ only borrows it. A null pacer_ tells Frame to
  // use its step argument instead of the clock.
  FramePacer realTime(platform_.Window().VSync());
  pacer_ = fixedStep_ ? nullptr : &realTime;
  int result = 0;
  for (const AutomationCommand& command : script.commands)
    if (!Step(command, result)) break;
  // Must be cleared before realTime goes out of scope, or the member would point at a dead object.
  pacer_ = nullptr;
  return result;
}

int AutomationDriver::RunLines(std::istream& in) {
  FramePacer realTime(platform_.Window().VSync());
  pacer_ = fixedStep_ ? nullptr : &realTime;
  int result = 0;
  size_t bytes = 0;
  std::string raw;
  for (int lineNumber = 1; std::getline(in, raw); ++lineNumber) {
    // getline drops the newline, so one byte is added back: "dump" counts as 5. The total runs
    // over the whole input, so commands from earlier lines have already been carried out when the
    // limit is hit.
    bytes += raw.size() + 1;
    std::string refused;
    if (bytes > AutomationScript::kMaxScriptBytes)
      refused = "standard input holds more than " + std::to_string(AutomationScript::kMaxScriptBytes) + " bytes";
    else if (raw.find('\0') != std::string::npos)
      refused = "line " + std::to_string(lineNumber) + " holds a NUL byte, it is not a text";
    if (!refused.empty()) {
      std::fprintf(stderr, "zestora: cannot read the script -: %s\n", refused.c_str());
      result = 2;
      break;
    }
    AutomationCommand command;
    std::string error;
    if (!AutomationScript::ParseLine(raw, lineNumber, command, error)) {
      // An empty error marks a blank or comment line. It is skipped but still counted, so later
      // messages name the right line.
      if (error.empty()) continue;
      std::fprintf(stderr, "%s\n", error.c_str());
      result = 1;
      break;
    }
    if (!Step(command, result)) break;
  }
  pacer_ = nullptr;
  return result;
}

bool AutomationDriver::Step(const AutomationCommand& command, int& result) {
  std::string why;
  bool passed = Execute(command, why);
  // A signal raises quit_, which makes the loops in Execute end early and report success. It is
  // therefore checked before quit_, or a script cut short would pass. SIGTERM, 15 on Linux, gives
  // 143.
  if (passed && StopSignals::Received()) {
    why = std::string("stopped by signal ") + strsignal(StopSignals::Received()) + ", the rest did not run";
    passed = false;
    result = 128 + StopSignals::Received();
  }
  if (!passed) {
    std::fprintf(stderr, "script line %d: %s failed: %s\n", command.line, command.text.c_str(),
                 EscapeControlBytes(why).c_str());
    // Keeps the signal's result when there is one; an ordinary failure becomes 1.
    if (result == 0) result = 1;
    return false;
  }
  // A quit ends the script but leaves result as it was, so it does not count as a failure.
  if (quit_) {
    Log::Info("The game quit during line " + std::to_string(command.line) + " of the script");
    return false;
  }
  return true;
}

void AutomationDriver::Frame(const std::function<void()>& afterDraw, double step) {
  // Real events still count for quitting, window changes and keys (the script's own keys and
  // buttons come through SDL too); the pointer is the script's.
  platform_.PollInput(polled_);
  // The scripted state is copied whole first, then the real actions and directions replace its
  // own. The polled pointer is never copied.
  scene_.input = scripted_;
  scene_.input.actions = polled_.actions;
  scene_.input.directionHeld = polled_.directionHeld;
  scene_.input.backKeyDown = scripted_.backKeyDown || polled_.backKeyDown;
  // Fixed steps take no time on the clock: a picture being written finishes within its
  // frame, so a script sees the same frames however fast the machine writes.
  if (!pacer_) FileWriter().WaitIdle();
  scene_.Tick(pacer_ ? pacer_->NextFrame() : step);
  if (afterDraw) afterDraw();
  platform_.Present();
  // Comes after Tick has read the input. The driver sets pointerDown, pointerUp and backKeyDown
  // but never resets them itself, so it depends on this call to end them.
  SdlInput::EndFrame(scripted_);
  if (polled_.quitRequested || scene_.QuitRequested() || StopSignals::Received()) quit_ = true;
}

void AutomationDriver::WaitLikeTheLoop(double seconds) {
  double until = scene_.clock.unscaledTime + seconds;
  // The small tolerance keeps rounding in summed steps from costing one extra frame at the end.
  while (scene_.clock.unscaledTime + 1e-9 < until && !quit_) {
    FrameLoop::Moment now;
    now.frameRequested = scene_.FrameRequested() || scripted_.pointerHeld;
    auto* draw = scene_.GetSystem<UIDrawSystem>();
    now.drewLastFrame = !draw || draw->DrewLastFrame();
    now.secondsUntilDue = scene_.SecondsUntilDue();
    now.frameWithin = scene_.FrameWantedWithin();
    // Capped at the time left, so a long sleep cannot carry the clock past the end of the wait.
    double sleep = std::min(FrameLoop::SleepBefore(now), until - scene_.clock.unscaledTime);
    double step = kStep;
    if (sleep > 0) {
      // As the loop wakes: a short sleep is one longer frame, a long one passes unseen.
      step = sleep <= FramePacer::kMaxStep ? sleep : kStep;
      // Skipped time and the frame's step add up to the sleep. A sleep of 0.5 s, if above
      // kMaxStep, skips about 0.483 s and then runs a 1/60 s frame; a short one skips nothing.
      scene_.SkipTime(sleep - step);
    }
    Frame({}, step);
  }
}

// Sets the scene position and its pixel together so they cannot disagree. The scene sees neither
// until the next Frame.
void AutomationDriver::PointerTo(Vector2 position) {
  scripted_.pointerPosition = position;
  scripted_.pointerPixel = AutomationTargets::PixelOf(position);
}

// Press and release need a frame each, since both set in one frame would not show the scene a held
// pointer.
void AutomationDriver::Tap(Vector2 position) {
  PointerTo(position);
  scripted_.pointerDown = scripted_.pointerHeld = true;
  Frame();
  scripted_.pointerHeld = false;
  scripted_.pointerUp = true;
  Frame();
}

// The lambda runs inside Frame, before it returns, so capturing the locals by reference is sound.
// Each failing path sets why and leaves written false.
bool AutomationDriver::Screenshot(const std::string& file, std::string& why) {
  bool written = false;
  Frame([&] {
    auto frame = Texture::Create(Screen::Width(), Screen::Height(), TextureFormat::RGB24);
    if (!frame->ReadPixels({0, 0, float(frame->Width()), float(frame->Height())}, 0, 0)) {
      why = "the frame could not be read";
      return;
    }
    std::vector<uint8_t> png;
    if (!ImageCodec::Current() || !ImageCodec::Current()->EncodePng(*frame, png)) {
      why = "the frame could not be encoded";
      return;
    }
    written = WriteFileBytes(file, png);
    if (!written) why = "cannot write " + file;
  });
  return written;
}

// The key goes down for one frame and up for the next, so the scene ticks once with each state.
bool AutomationDriver::PressKey(const std::string& name, std::string& why) {
  if (!ScriptedInput::Key(name, true, why)) return false;
  Frame();
  if (!ScriptedInput::Key(name, false, why)) return false;
  Frame();
  return true;
}

bool AutomationDriver::PressPad(const std::string& button, std::string& why) {
  ScriptedInput& pad = platform_.Scripted();
  // Asked before the first PadButton call, after which the pad may count as attached. A fresh
  // controller takes three frames here, an attached one two.
  const bool plugging = !pad.PadAttached();
  if (!pad.PadButton(button, true, why)) return false;
  // A controller just plugged in is opened in the next frame's events; its first press must
  // wait for that, as a child's would.
  if (plugging) {
    pad.PadButton(button, false, why);
    Frame();
    if (!pad.PadButton(button, true, why)) return false;
  }
  Frame();
  if (!pad.PadButton(button, false, why)) return false;
  Frame();
  return true;
}

// Empty when the ring is hidden, nothing is focused or the focused object is inactive. FocusIs
// applies the same conditions, so the test and its failure message agree.
std::string AutomationDriver::FocusedPath() const {
  auto* focus = scene_.GetSystem<UIFocusSystem>();
  GameObject* o = focus && focus->RingShown() ? focus->Focused().Get() : nullptr;
  return o && o->ActiveInHierarchy() ? AutomationTargets::PathOf(*o) : std::string();
}

bool AutomationDriver::FocusIs(const std::string& nameOrPath) const {
  auto* focus = scene_.GetSystem<UIFocusSystem>();
  GameObject* o = focus && focus->RingShown() ? focus->Focused().Get() : nullptr;
  return o && o->ActiveInHierarchy() && AutomationTargets::Names(*o, nameOrPath);
}

bool AutomationDriver::Execute(const AutomationCommand& c, std::string& why) {
  using V = AutomationCommand::Verb;
  // ParseLine has already checked counts and ranges, so the cases index without testing. A command
  // built any other way must keep to the same limits.
  const auto& n = c.numbers;
  switch (c.verb) {
    case V::Tap: {
      // Looked up in the scene as the last frame left it; when nothing is found, no frame runs.
      auto at = AutomationTargets::TapPoint(scene_, c.target, why);
      if (at) Tap(*at);
      return at.has_value();
    }
    case V::TapAt: Tap({n[0], n[1]}); return true;
    case V::Press:
      PointerTo({n[0], n[1]});
      // The hold outlasts this command, so press, wait, release makes a long press.
      scripted_.pointerDown = scripted_.pointerHeld = true;
      Frame();
      return true;
    case V::Release:
      PointerTo({n[0], n[1]});
      // Read before pointerHeld is cleared. A release without a press only moves the pointer and
      // gives no pointerUp.
      scripted_.pointerUp = scripted_.pointerHeld;
      scripted_.pointerHeld = false;
      Frame();
      return true;
    case V::Drag: {
      int frames = n.size() > 4 ? static_cast<int>(n[4]) : 10;
      PointerTo({n[0], n[1]});
      scripted_.pointerDown = scripted_.pointerHeld = true;
      Frame();
      // Starts at 1 because the press frame already stood at the start. Dragging from x 0 to 100
      // in 10 frames visits 10, 20 and so on to 100, 12 frames in all with press and release.
      for (int i = 1; i <= frames && !quit_; ++i) {
        float t = float(i) / frames;
        PointerTo({n[0] + (n[2] - n[0]) * t, n[1] + (n[3] - n[1]) * t});
        Frame();
      }
      scripted_.pointerHeld = false;
      scripted_.pointerUp = true;
      Frame();
      return true;
    }
    case V::KeyBack:
      scripted_.backKeyDown = true;
      Frame();
      return true;
    case V::Key: return PressKey(c.target, why);
    case V::Pad: return PressPad(c.target, why);
    case V::ExpectFocus: {
      Frame();
      if (FocusIs(c.target)) return true;
      std::string focused = FocusedPath();
      why = focused.empty() ? "nothing shows focus" : "the focus is on " + focused;
      return false;
    }
    case V::WaitFocus: {
      const double until = scene_.clock.unscaledTime + AutomationScript::kFocusWaitSeconds;
      // Tested before any frame, so a focus already in place passes at once. A quit leaves the
      // loop as a success, and Step then ends the script.
      while (!FocusIs(c.target) && !quit_) {
        if (scene_.clock.unscaledTime > until) {
          std::string focused = FocusedPath();
          why = "the focus did not come within " + std::to_string(int(AutomationScript::kFocusWaitSeconds)) +
                " s (it is on " + (focused.empty() ? std::string("nothing") : focused) + ")";
          return false;
        }
        Frame();
      }
      return true;
    }
    case V::Wait: {
      if (pacer_) {
        double until = scene_.clock.unscaledTime + n[0];
        // Runs at least once, so a wait of 0 still gives one frame.
        do Frame();
        while (scene_.clock.unscaledTime + 1e-9 < until && !quit_);
      } else if (sleepLikeTheLoop) {
        // Here a wait of 0 runs no frame, unlike the other two ways.
        WaitLikeTheLoop(n[0]);
      } else {
        // A wait of 0.5 becomes 30 frames; 0 rounds to none and is raised to 1.
        long frames = std::max(1L, std::lround(n[0] / kStep));
        for (long i = 0; i < frames && !quit_; ++i) Frame();
      }
      return true;
    }
    case V::Frames:
      for (int i = 0; i < static_cast<int>(n[0]) && !quit_; ++i) Frame();
      return true;
    case V::Screenshot: return Screenshot(c.target, why);
    case V::Dump:
      Frame();
      // Written and flushed whole at once: a program driving the game through a pipe reads
      // this answer before it sends its next line.
      std::cout << DumpScene(scene_).dump(2) << std::endl;
      return true;
    case V::ExpectTop: {
      Frame();
      std::string top = CurrentTopStateName();
      if (top == c.target) return true;
      why = top.empty() ? "no navigation state is shown (expected " + c.target + ")"
                        : "the top state is " + top + ", not " + c.target;
      return false;
    }
    case V::ExpectDepth: {
      Frame();
      int depth = CurrentStackDepth();
      if (depth == static_cast<int>(n[0])) return true;
      why = "the navigation stack holds " + std::to_string(depth) + " states, not " +
            std::to_string(static_cast<int>(n[0]));
      return false;
    }
  }
  // Every verb's case returns by itself, so a new verb without a case would end up here.
  why = "unknown command";
  return false;
}
