/*
 * Gives static access to the frame clock. Each call looks up the current scene's clock anew, or a
 * fallback one, so a time scale lands on whichever clock is current then.
 */
#include "platform/engine/Time.h"

#include "platform/engine/ProcessState.h"
#include "platform/engine/Scene.h"

namespace {
// The clock read while no scene runs.
struct Sceneless {
  FrameClock clock;
};
FrameClock& Clock() {
  Scene* s = Scene::Current();
  return s ? s->clock : ProcessState::Get<Sceneless>().clock;
}
}  // namespace

float Time::DeltaTime() { return Clock().deltaTime; }
float Time::UnscaledDeltaTime() { return Clock().unscaledDeltaTime; }
double Time::Now() { return Clock().time; }
double Time::UnscaledNow() { return Clock().unscaledTime; }
// A negative scale becomes 0, so scaled time stops and never runs backwards.
void Time::SetTimeScale(float scale) { Clock().timeScale = scale < 0 ? 0 : scale; }
float Time::TimeScale() { return Clock().timeScale; }
int64_t Time::FrameCount() { return Clock().frameCount; }
