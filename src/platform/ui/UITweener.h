#pragma once
// Base of the tweens. A tween plays while its component is enabled, advancing in LateUpdate;
// PlayForward/PlayReverse enable it and pick the direction, disabling stops it where it is.
// A Once tween disables itself at its end and then calls onFinished. A tween left enabled in
// a template plays forward from its start when the copy wakes.
// A repeating tween (a pulse, a hint) comes to rest: `restAfter` seconds after it starts or
// after the last touch (a press, a held pointer, the back key) it finishes its swing, stops at
// its start and asks for no more frames; the next touch sets it going again.
#include <vector>

#include "platform/engine/Binding.h"
#include "platform/engine/Component.h"
#include "platform/ui/Easing.h"

class UITweener : public Component {
 public:
  enum class Style { Once, Loop, PingPong };

  /// Seconds from start to end; 0 jumps straight to the end.
  float duration = 1;
  /// Seconds to wait after each start before moving.
  float delay = 0;
  Style style = Style::Once;
  Easing easing = Easing::Linear;
  bool ignoreTimeScale = false;
  /// Seconds a repeating tween plays after it starts or after the last touch (0: for ever).
  float restAfter = kRestAfter;
  std::vector<Binding> onFinished;
  /// Free tag for callers that drive several tweens on one object as a group.
  int tweenGroup = 0;

  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  /// Enables the tween and sets its direction.
  void Play(bool forward);
  /// Back to the start of the current direction (0 forward, 1 reverse), applied at once.
  void ResetToBeginning();
  /// Jumps to `factor` (0..1) and applies the eased value.
  void Sample(float factor, bool isFinished);
  /// Normalised time, 0 at the start and 1 at the end.
  float Factor() const { return factor_; }
  /// A repeating tween that has come to rest at its start until the next touch.
  bool Resting() const { return resting_; }
  bool IsPlayingForward() const { return forward_; }

  void OnEnable() override;
  void Start() override;
  void LateUpdate() override;
  void VisitHandles(HandleVisitor& visit) override;
  /// Seconds between frames a repeating tween asks for.
  static constexpr double kRepeatingFrame = 1.0 / 30;
  /// A screen's invitations play this long after it comes or after a touch; with a swing's
  /// end to reach, the last frame is drawn well within 10 s.
  static constexpr float kRestAfter = 6;

 protected:
  /// Applies the tween at the eased value (0 = from, 1 = to; may overshoot).
  virtual void OnUpdate(float eased, bool isFinished) = 0;
  /// Starts afresh from `from` toward `to`: used by the Begin helpers.
  void Restart(float newDuration);

 private:
  void Advance(float dt);
  void KeepPlayingFromNow();
  bool RestDue() const;
  void ComeToRest();
  float factor_ = 0;
  float delayLeft_ = 0;
  bool forward_ = true;
  bool delayArmed_ = true;
  bool resting_ = false;
  double playsUntil_ = 0;  // unscaled clock: slept time counts, as it passes for the child
};
