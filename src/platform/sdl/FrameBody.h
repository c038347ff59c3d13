#pragma once
// One frame of the game, called by a host that owns the waiting between frames: the desktop
// window loop (FrameLoop::Run) sleeps in SDL's event wait, the browser's main loop returns
// to the page. The body polls input, ticks the scene, presents a frame that changed and
// remembers what the next frame waits for.
#include <functional>
#include <memory>

#include "platform/sdl/FrameCostLog.h"
#include "platform/sdl/FrameLoop.h"

class Scene;
class SdlPlatform;
class UIDrawSystem;

class FrameBody {
 public:
  /// `beforeFrame` runs at the start of every frame and ends the game by returning false.
  FrameBody(Scene& scene, SdlPlatform& platform, std::function<bool()> beforeFrame = {});
  /// Pictures still in making go to the canvas while it is there.
  ~FrameBody();
  FrameBody(const FrameBody&) = delete;
  FrameBody& operator=(const FrameBody&) = delete;
  /// Seconds the host may wait before the next frame (0: run it at the frame rate).
  double SleepWanted(double longest = FrameLoop::kNoLongestSleep) const;
  /// Runs one frame of `step` seconds; false once the game ends (window closed, quit, stop).
  bool Run(double step);
  /// The last frame went to the screen.
  bool Presented() const { return presented_; }

 private:
  Scene& scene_;
  SdlPlatform& platform_;
  std::function<bool()> beforeFrame_;
  UIDrawSystem* draw_;
  bool presented_ = true;
  bool firstShown_ = false;
  FrameLoop::Moment moment_;
  std::unique_ptr<FrameCostLog> costs_ = FrameCostLog::FromEnvironment();
};
