#include "platform/sdl/FrameLoop.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/ui/BackdropsAhead.h"
#include "platform/ui/UIDrawSystem.h"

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
  UIDrawSystem* draw = scene.GetSystem<UIDrawSystem>();
  if (draw) draw->skipUnchangedFrames = true;
  FramePacer pacer(platform.Window().VSync());
  bool presented = true;
  bool firstShown = false;
  Moment moment;
  moment.frameRequested = true;
  while (true) {
    double sleep = SleepBefore(moment, longestSleep);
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
      step = pacer.NextFrame(presented);
    }
    if (beforeFrame && !beforeFrame()) break;
    platform.PollInput(scene.input);
    if (scene.input.quitRequested) break;
    if (draw) {
      draw->SetSuspended(!platform.Visible());
      if (platform.TakeRedrawNeeded()) draw->Invalidate();
    }
    scene.Tick(step);
    SdlInput::EndFrame(scene.input);
    presented = !draw || draw->DrewLastFrame();
    if (presented) {
      platform.Present();
      if (!firstShown) {
        Log::Info(platform.OpenedInColour() ? "First screen drawn" : "First frame shown");
        // The first screen did not wait for them; the next screens will not either.
        MakeBackdropsAhead(scene, platform.FrameCanvas());
      }
      firstShown = true;
    }
    if (scene.QuitRequested()) break;
    moment.visible = platform.Visible();
    moment.frameRequested = scene.FrameRequested() || scene.input.pointerHeld;
    moment.drewLastFrame = draw ? draw->DrewLastFrame() : true;
    moment.secondsUntilDue = scene.SecondsUntilDue();
    moment.frameWithin = scene.FrameWantedWithin();
  }
}
