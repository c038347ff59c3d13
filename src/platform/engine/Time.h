#pragma once
// One clock per frame with a time scale. Scaled time stops at time scale 0.
#include <cstdint>

struct FrameClock {
  double time = 0;           // scaled seconds since the scene started
  double unscaledTime = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  int64_t frameCount = 0;

  void Advance(double unscaledSeconds) {
    unscaledDeltaTime = static_cast<float>(unscaledSeconds);
    deltaTime = static_cast<float>(unscaledSeconds * timeScale);
    time += unscaledSeconds * timeScale;
    unscaledTime += unscaledSeconds;
    ++frameCount;
  }
  /// Time passes without a frame (deltas and the frame count stay as they are).
  void Skip(double unscaledSeconds) {
    if (unscaledSeconds <= 0) return;
    time += unscaledSeconds * timeScale;
    unscaledTime += unscaledSeconds;
  }
};

// Static access to the current scene's clock.
class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static double Now();
  static double UnscaledNow();
  static void SetTimeScale(float scale);
  static float TimeScale();
  static int64_t FrameCount();
};
