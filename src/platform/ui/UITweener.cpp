#include "platform/ui/UITweener.h"

#include <cmath>

#include "platform/engine/Input.h"
#include "platform/engine/Time.h"

namespace {
// Sixty float steps of 1/60 add up to just under 1: count that as the end.
constexpr float kEndEpsilon = 1e-5f;
}  // namespace

void UITweener::Play(bool forward) {
  forward_ = forward;
  delayArmed_ = true;
  KeepPlayingFromNow();
  SetEnabled(true);
}

void UITweener::OnEnable() { KeepPlayingFromNow(); }

void UITweener::KeepPlayingFromNow() {
  resting_ = false;
  playsUntil_ = Time::UnscaledNow() + restAfter;
}

bool UITweener::RestDue() const {
  return style != Style::Once && restAfter > 0 && Time::UnscaledNow() >= playsUntil_;
}

void UITweener::ResetToBeginning() {
  delayArmed_ = true;
  Sample(forward_ ? 0.0f : 1.0f, false);
}

void UITweener::Sample(float factor, bool isFinished) {
  factor_ = factor < 0 ? 0 : (factor > 1 ? 1 : factor);
  OnUpdate(Ease(easing, factor_), isFinished);
}

void UITweener::Restart(float newDuration) {
  duration = newDuration;
  forward_ = true;
  delayArmed_ = true;
  Sample(0, false);
  KeepPlayingFromNow();
  SetEnabled(true);
}

void UITweener::Start() { Sample(factor_, false); }

void UITweener::LateUpdate() {
  const InputState& input = Input::State();
  if (input.pointerDown || input.pointerHeld || input.backKeyDown || input.actions.Any()) KeepPlayingFromNow();
  if (resting_) return;
  // A tween that repeats (a pulsing button) runs at half the frame rate: it looks the same and
  // costs half.
  RequestNextFrame(style == Style::Once ? 0.0 : kRepeatingFrame);
  Advance(ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void UITweener::Advance(float dt) {
  if (delayArmed_) {
    delayArmed_ = false;
    delayLeft_ = delay;
  }
  if (delayLeft_ > 0) {
    delayLeft_ -= dt;
    if (delayLeft_ > 0) return;
    dt = -delayLeft_;  // the rest of this frame already counts
    delayLeft_ = 0;
  }
  float step = duration > 0 ? dt / duration : 1.0f;
  float f = factor_ + (forward_ ? step : -step);
  switch (style) {
    case Style::Once:
      if (forward_ ? f >= 1 - kEndEpsilon : f <= kEndEpsilon) {
        Sample(forward_ ? 1.0f : 0.0f, true);
        SetEnabled(false);
        // A handler may edit the list (or replay the tween): call from a copy.
        for (const Binding& b : std::vector<Binding>(onFinished)) b.Invoke();
        return;
      }
      break;
    case Style::Loop:
      if (f >= 1 && RestDue()) return ComeToRest();
      f -= std::floor(f);
      break;
    case Style::PingPong:
      if (!forward_ && f <= kEndEpsilon && RestDue()) return ComeToRest();
      if (f > 1) {
        f = 2 - f;
        forward_ = false;
      } else if (f < 0) {
        f = -f;
        forward_ = true;
      }
      break;
  }
  Sample(f, false);
}

void UITweener::ComeToRest() {
  Sample(0, false);
  forward_ = true;
  resting_ = true;
}

void UITweener::VisitHandles(HandleVisitor& visit) { visit(onFinished); }
