#pragma once
// For the window benchmarks: with ZESTORA_FRAME_LOG=FILE the loop writes one line per frame
// it runs, "WALL_MS CPU_US DRAWN": the wall clock (CLOCK_REALTIME, milliseconds) at the
// frame's end, the frame thread's CPU time from input to present, and 1 when it was drawn
// and presented. The game never reads it back.
#include <cstdint>
#include <cstdio>
#include <memory>

class FrameCostLog {
 public:
  /// The log the environment asks for, or nullptr.
  static std::unique_ptr<FrameCostLog> FromEnvironment();
  ~FrameCostLog();
  void FrameBegins();
  void FrameEnded(bool drawn);

 private:
  explicit FrameCostLog(std::FILE* file) : file_(file) {}
  std::FILE* file_;
  int64_t began_ = 0;
};
