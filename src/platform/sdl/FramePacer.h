#pragma once
// Paces the frame loop: with vsync a present already waits for the display; otherwise (or when
// nothing was presented) the loop sleeps to about 60 frames a second.
class FramePacer {
 public:
  explicit FramePacer(bool vsync, double framesPerSecond = 60);
  /// Waits for the next frame if due, then returns the seconds since the previous frame,
  /// clamped to `kMaxStep` (a stall or a debugger pause must not jump the game ahead).
  /// `presented`: the last frame went to the screen (with vsync that wait is done).
  double NextFrame(bool presented = true);
  /// After the loop slept on purpose: the seconds since the previous frame, unclamped; the
  /// next frame counts from now.
  double Resume();
  double Period() const { return period_; }
  static constexpr double kMaxStep = 0.1;

 private:
  double Now() const;
  bool vsync_;
  double period_;
  double last_;
};
