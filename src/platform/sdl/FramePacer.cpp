/*
 * Measures the time between frames with SDL's performance counter and sleeps out the rest of a
 * frame period unless a vsynced present has already waited.
 */
#include "platform/sdl/FramePacer.h"

#include <SDL.h>

#include <algorithm>

// The first frame is due at once: nothing drawn yet has to be waited for.
FramePacer::FramePacer(bool vsync, double framesPerSecond)
    : vsync_(vsync), period_(1.0 / std::max(1.0, framesPerSecond)), last_(Now() - period_) {}

double FramePacer::Now() const {
  return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

double FramePacer::NextFrame(bool presented) {
  double now = Now();
  if (!vsync_ || !presented) {
    double wait = last_ + period_ - now;
    if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
    // Read again so the step includes the sleep: 5 ms of work plus 11 ms asleep give 16 ms.
    now = Now();
  }
  double step = std::clamp(now - last_, 0.0, kMaxStep);
  last_ = now;
  return step;
}

double FramePacer::Resume() {
  double now = Now();
  double slept = std::max(0.0, now - last_);
  last_ = now;
  return slept;
}
