#pragma once
// Cooperative routines as C++20 coroutines, resumed by the frame loop:
//   Routine Blink() { co_await WaitSeconds(1); ...; co_await WaitEndOfFrame(); ... }
// Start one with Component::StartRoutine; it ends with its component.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

enum class RoutineWait : uint8_t { None, NextFrame, Seconds, EndOfFrame };

class Routine {
 public:
  struct promise_type {
    RoutineWait wait = RoutineWait::None;
    double wakeTime = 0;       // scaled time, for Seconds
    uint64_t readyStamp = 0;   // phase stamp after which the wait may end
    bool failed = false;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, nullptr)) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, nullptr);
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  Handle Release() { return std::exchange(handle_, nullptr); }

 private:
  Handle handle_;
};

// Stamps that order waits against the frame's phases; kept by the scene.
uint64_t RoutinePhaseStamp();
double RoutineClockNow();

/// Waits the given number of scaled seconds (resumed on the first frame at or past it).
struct WaitSeconds {
  double seconds;
  explicit WaitSeconds(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = RoutineWait::Seconds;
    h.promise().wakeTime = RoutineClockNow() + seconds;
    h.promise().readyStamp = RoutinePhaseStamp();
  }
  void await_resume() const noexcept {}
};

/// Waits until the end of the current frame, after it has been drawn.
struct WaitEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = RoutineWait::EndOfFrame;
    h.promise().readyStamp = RoutinePhaseStamp();
  }
  void await_resume() const noexcept {}
};

/// Waits for the next frame.
struct WaitNextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = RoutineWait::NextFrame;
    h.promise().readyStamp = RoutinePhaseStamp();
  }
  void await_resume() const noexcept {}
};
