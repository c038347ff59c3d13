#include "platform/sdl/FrameLoop.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Scene.h"
#include "platform/sdl/FrameBody.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/SdlPlatform.h"

double FrameLoop::SleepBefore(const Moment& now, double longest) {
  // Hidden, what animates waits too: only what is due (and events) wakes the loop.
  // A frame that changed with no request at all came from something that moves on its own
  // (a glide in an every-frame step): keep the full rate; beside a gentle request, that one
  // explains the change.
  bool unexplainedChange = now.drewLastFrame && std::isinf(now.frameWithin);
  if (now.visible && (now.frameRequested || unexplainedChange)) return 0;
  double due = now.visible ? std::min(now.secondsUntilDue, now.frameWithin) : now.secondsUntilDue;
  return std::clamp(due, 0.0, longest);
}

void FrameLoop::Run(Scene& scene, SdlPlatform& platform, const std::function<bool()>& beforeFrame,
                    double longestSleep) {
  FrameBody body(scene, platform, beforeFrame);
  FramePacer pacer(platform.Window().VSync());
  while (true) {
    double sleep = body.SleepWanted(longestSleep);
    double step;
    if (sleep > 0) {
      platform.WaitForEvent(sleep);
      // The slept time passes on the clock without a frame; the frame itself steps as usual,
      // so a tween a delayed call starts now begins smoothly.
      double slept = pacer.Resume();
      // A short sleep (a pulse at a lower rate) is an ordinary, longer frame.
      step = slept <= FramePacer::kMaxStep ? slept : pacer.Period();
      scene.SkipTime(slept - step);
    } else {
      step = pacer.NextFrame(body.Presented());
    }
    if (!body.Run(step)) break;
  }
}
