#pragma once
// A desktop call that may wait on a helper program (open a link, a folder, a mail) run on a
// thread of its own, so frames go on while it waits; the frame thread looks at its state once
// a frame, and the loop is woken when it ends. A stand-in that answers at once runs on the
// caller's thread, so tests and headless scripts see the same frames every time. The end of a
// run waits for the jobs still running (each ends within its helper's time limit).
#include <atomic>
#include <functional>
#include <memory>
#include <string>

class HelperJob {
 public:
  enum class State { Running, Done, Failed };
  struct Outcome {
    bool done = false;
    std::string why;  // when not done, for the log
  };
  using Work = std::function<Outcome()>;

  /// Runs `work` on a thread of its own, or at once on this thread when `atOnce`.
  static std::shared_ptr<HelperJob> Start(Work work, bool atOnce);

  State Current() const { return state_.load(std::memory_order_acquire); }
  /// Why it failed, once Current() is Failed.
  const std::string& Why() const { return why_; }

 private:
  void Finish(Outcome outcome);
  std::atomic<State> state_{State::Running};
  std::string why_;
};
