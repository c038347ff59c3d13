#include "platform/sdl/FrameLoop.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/ui/UIDrawSystem.h"

double FrameLoop::SleepBefore(const Moment& now) {
  // Hidden, what animates waits too: only what is due (and events) wakes the loop.
  if (now.visible && (now.frameRequested || now.drewLastFrame)) return 0;
  return std::clamp(now.secondsUntilDue, 0.0, kLongestSleep);
}

void FrameLoop::Run(Scene& scene, SdlPlatform& platform, const std::function<bool()>& beforeFrame) {
  UIDrawSystem* draw = scene.GetSystem<UIDrawSystem>();
  if (draw) draw->skipUnchangedFrames = true;
  FramePacer pacer(platform.Window().VSync());
  bool presented = true;
  bool firstShown = false;
  Moment moment;
  moment.frameRequested = true;
  while (true) {
    double sleep = SleepBefore(moment);
    double step;
    if (sleep > 0) {
      platform.WaitForEvent(sleep);
      // The slept time passes on the clock without a frame; the frame itself steps as usual,
      // so a tween a delayed call starts now begins smoothly.
      double slept = pacer.Resume();
      step = std::min(slept, pacer.Period());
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
      if (!firstShown) Log::Info("First frame shown");
      firstShown = true;
    }
    if (scene.QuitRequested()) break;
    moment.visible = platform.Visible();
    moment.frameRequested = scene.FrameRequested() || scene.input.pointerHeld;
    moment.drewLastFrame = draw ? draw->DrewLastFrame() : true;
    moment.secondsUntilDue = scene.SecondsUntilDue();
  }
}
