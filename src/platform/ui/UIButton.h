#pragma once
// A tappable button: calls its bindings on a click, shows a sprite per state on the UISprite
// of its object, darkens while held and gives a small press bounce.
#include <string>
#include <vector>

#include "platform/engine/Binding.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/PointerReceiver.h"

class UIButton : public Component, public PointerReceiver {
  DECLARE_COMPONENT(UIButton)
 public:
  enum class State { Normal, Hover, Pressed, Disabled };

  std::vector<Binding> onClick;
  /// A disabled button shows disabledSprite and ignores presses and clicks.
  bool isEnabled = true;
  /// Sprite names per state; an empty one leaves the sprite as it is.
  std::string normalSprite, hoverSprite, pressedSprite, disabledSprite;
  /// Multiplies the widget's colour while held.
  Color pressedTint{0.78f, 0.78f, 0.78f, 1};
  /// The scale the button rests at: while it bounces (held, hovered), the one it returns to.
  Vector3 RestScale() const;
  /// Scale factor while held; 1 turns the bounce off (for buttons a scale tween animates).
  float pressedScale = 0.9f;
  /// Scale factor while a mouse rests over it: every button shows it can be pressed, with or
  /// without a hover sprite (off, like the press bounce, when pressedScale is 1).
  float hoverScale = 1.07f;
  /// How fast the bounce follows the press and springs back.
  float bounceStrength = 25;

  /// Shows the state at once: its sprite and tint (the bounce follows in the next frames).
  void SetState(State state);
  State GetState() const { return state_; }
  bool IsHeld() const { return touch_.held; }

  void OnPress(bool isPressed) override;
  void OnClick() override;
  void OnHover(bool isOver) override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  State DesiredState() const;
  void ApplySprite(State state);
  void ApplyTint(bool tinted);
  void StepBounce(float dt);
  /// Remembers the resting scale and lets the bounce follow press and hover.
  void StartBounce();

  // What the pointer does to the button now. A copy starts untouched: the release or the
  // pointer leaving would never reach it.
  struct Touch {
    bool held = false;
    bool hovered = false;
    Touch() = default;
    Touch(const Touch&) {}
    Touch& operator=(const Touch&) {
      held = hovered = false;
      return *this;
    }
  };

  State state_ = State::Normal;
  Touch touch_;
  bool tinted_ = false;
  Color untinted_;
  bool bouncing_ = false;
  Vector3 restScale_;  // the scale before the press: the bounce always returns to it
};
