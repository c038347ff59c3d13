#pragma once
// The game's loop in a window, the desktop's host of the frame body (FrameBody). A frame runs when something moves (a tween, a spring, input)
// or is due (a delayed call, a routine); a frame that would show the same pixels is neither
// drawn nor presented; with nothing moving the loop sleeps until the next event or due time.
// A hidden or minimised window draws nothing and its animations wait.
#include <functional>
#include <limits>

class Scene;
class SdlPlatform;

class FrameLoop {
 public:
  /// The longest sleep when what the caller looks at on waking (another start's raise request,
  /// a stop signal) cannot wake the loop itself. Components that watch the clock say when they
  /// are due (Component::WakeWithin); workers wake the loop when done (LoopWake).
  static constexpr double kLongestSleep = 0.25;
  /// Sleeps until an event or what is due.
  static constexpr double kNoLongestSleep = std::numeric_limits<double>::infinity();

  struct Moment {
    bool visible = true;
    bool frameRequested = false;  // something animates, or the scene changed its objects
    bool drewLastFrame = false;   // the last frame differed from the one before
    double secondsUntilDue = 0;   // Scene::SecondsUntilDue
    double frameWithin = std::numeric_limits<double>::infinity();  // Scene::FrameWantedWithin
  };
  /// Seconds to sleep before the next frame (0: run it at the frame rate), at most `longest`.
  static double SleepBefore(const Moment& now, double longest = kNoLongestSleep);

  /// Runs until the window closes or the game quits; `beforeFrame` runs at every wake-up and
  /// ends the loop by returning false.
  static void Run(Scene& scene, SdlPlatform& platform, const std::function<bool()>& beforeFrame = {},
                  double longestSleep = kNoLongestSleep);
};
