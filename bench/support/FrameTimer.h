#pragma once
// Times every frame from one frame's start to the next (input, steps, draw, present).
#include <vector>

#include "platform/engine/FrameSystem.h"
#include "support/FrameFloor.h"

namespace bench {
class FrameTimer : public FrameSystem {
 public:
  void OnInput(Scene&) override {
    auto now = Clock::now();
    if (running_) samples.push_back(Ms(now - last_));
    last_ = now;
    running_ = true;
  }
  void Restart() {
    samples.clear();
    running_ = false;
  }
  std::vector<double> samples;

 private:
  Clock::time_point last_;
  bool running_ = false;
};
}  // namespace bench
