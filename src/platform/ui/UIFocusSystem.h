#pragma once
// Keyboard, controller and switch play: one focus over every screen. The arrows go to the
// nearest control that way, Tab and Shift+Tab walk the reading order, activating sends the
// focused control exactly what a tap sends (a press at its middle, the release a frame
// later), and moving past the edge of a paged list turns its page. A screen or popup that
// comes up on top gives focus to its main action (FocusStart); when it goes, focus goes back
// where it was. A picture played by position (FocusAim) moves its aim mark instead.
//
// The ring shows from the first key and hides when a mouse moves or a finger touches.
// Switch access: in Auto the focus walks the reading order by itself every scanSeconds and
// any switch activates; in Step one switch walks and the other activates.
//
// Runs first in the input phase: the taps it makes reach the pointer's input system in the
// same frame, and a controller's B becomes the back key before anything reads it.
#include <functional>
#include <vector>

#include "platform/engine/FrameSystem.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Input.h"
#include "platform/ui/FocusRing.h"
#include "platform/ui/FocusTargets.h"

class GameObject;

struct FocusOptions {
  enum class Scan { Off, Auto, Step };
  Scan scan = Scan::Off;
  /// Auto scanning's time on each control.
  double scanSeconds = 1.5;
  /// Heard at every step of scanning (a soft tick; the game leaves it silent with sound off).
  std::function<void()> onScanStep;
};

class UIFocusSystem : public FrameSystem {
 public:
  explicit UIFocusSystem(FocusOptions options = {});
  void OnInput(Scene& scene) override;
  void OnLateUpdate(Scene& scene) override;

  /// The focused control (empty before the first key, or with nothing to focus).
  ObjectRef Focused() const { return focused_; }
  bool RingShown() const { return shown_; }
  /// Where the aim mark stands (world units) while a picture played by position is focused.
  bool AimMark(Vector2& world) const;
  const FocusOptions& Options() const { return options_; }

 private:
  struct Tap {
    bool pending = false;
    Vector2 at;
  };
  void Refresh(Scene& scene, double now);
  void FocusOn(GameObject* object, Scene& scene);
  void SetHover(GameObject* object, bool on);
  void Move(Vector2 direction, Scene& scene, double now);
  bool PagePast(Vector2 direction, Scene& scene);
  void Walk(int step, Scene& scene);
  void ScanStep(Scene& scene);
  void Activate(Scene& scene);
  void StartTap(Scene& scene, Vector2 at);
  void FinishTap(Scene& scene);
  void Hide();
  const FocusTarget* Current() const;

  FocusOptions options_;
  FocusTargets targets_;
  FocusRing ring_;
  ObjectRef focused_;
  std::vector<ObjectRef> history_;  // where focus was before each layer above took it
  std::vector<ObjectRef> usedStarts_;
  std::vector<ObjectRef> startsBefore_;  // the main actions in reach at the last look
  ObjectRef pendingPage_;           // a page turned for focus: its first or last item wanted
  int pendingPageDirection_ = 0;
  double pendingUntil_ = 0;
  ObjectRef comeback_;              // hidden, not gone: focus returns to it when it shows
  double comebackUntil_ = 0;        // the focused control is out of reach since then
  bool shown_ = false;
  Tap tap_;
  int aimSpot_ = -1;                // scanning: the bite spot the aim mark stands on
  double nextScan_ = 0;
};
