#pragma once
// Paces the frame loop: with vsync the present already waits for the display; without it the
// loop sleeps to about 60 frames a second so an idle game leaves the processor alone.
class FramePacer {
 public:
  explicit FramePacer(bool vsync, double framesPerSecond = 60);
  /// Waits for the next frame if due, then returns the seconds since the previous call,
  /// clamped to `kMaxStep` (a stall or a debugger pause must not jump the game ahead).
  double NextFrame();
  static constexpr double kMaxStep = 0.1;

 private:
  double Now() const;
  bool vsync_;
  double period_;
  double last_;
};
