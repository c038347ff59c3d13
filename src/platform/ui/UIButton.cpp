#include "platform/ui/UIButton.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/SpringPosition.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIWidget.h"

// Order is priority: disabled beats held, and held beats hovered.
UIButton::State UIButton::DesiredState() const {
  if (!isEnabled) return State::Disabled;
  if (touch_.held) return State::Pressed;
  return touch_.hovered ? State::Hover : State::Normal;
}

void UIButton::ApplySprite(State state) {
  GameObject* o = gameObject();
  UISprite* sprite = o ? o->GetComponent<UISprite>() : nullptr;
  if (!sprite) return;
  const std::string* name = &normalSprite;
  switch (state) {
    case State::Normal: break;
    case State::Hover: name = &hoverSprite; break;
    case State::Pressed: name = &pressedSprite; break;
    case State::Disabled: name = &disabledSprite; break;
  }
  // A state without a picture of its own shows the normal one; if that is empty too, the sprite is
  // left alone.
  if (name->empty()) name = &normalSprite;
  if (!name->empty() && sprite->spriteName != *name) sprite->SetSpriteName(*name);
}

void UIButton::ApplyTint(bool tinted) {
  GameObject* o = gameObject();
  UIWidget* w = o ? o->GetComponent<UIWidget>() : nullptr;
  // Tinting twice would store the already tinted colour as the untinted one, so only a change gets
  // through.
  if (!w || tinted == tinted_) return;
  if (tinted) {
    untinted_ = w->color;
    w->color = {untinted_.r * pressedTint.r, untinted_.g * pressedTint.g, untinted_.b * pressedTint.b, w->color.a};
  } else {
    // Alpha may have been tweened meanwhile: restore only the colour.
    w->color = {untinted_.r, untinted_.g, untinted_.b, w->color.a};
  }
  tinted_ = tinted;
}

void UIButton::SetState(State state) {
  state_ = state;
  ApplySprite(state);
  ApplyTint(state == State::Pressed);
}

void UIButton::OnPress(bool isPressed) {
  GameObject* o = gameObject();
  if (!o) return;
  // Only presses are refused while disabled; a release still passes, so held cannot stick.
  if (isPressed && !isEnabled) return;
  if (isPressed && !touch_.held) StartBounce();
  touch_.held = isPressed;
  SetState(DesiredState());
}

void UIButton::OnClick() {
  if (!isEnabled || !IsActiveAndEnabled()) return;
  // A handler may destroy this button or rebind it: call from a copy of the list.
  for (const Binding& b : std::vector<Binding>(onClick)) b.Invoke();
}

void UIButton::Start() { SetState(DesiredState()); }

void UIButton::Update() {
  State desired = DesiredState();
  // Catches changes that came without a pointer event, such as isEnabled being switched.
  if (desired != state_) SetState(desired);
  ApplySprite(state_);  // names may have been changed by the game since
  // Unscaled time keeps the bounce moving while the game's time scale is zero.
  StepBounce(Time::UnscaledDeltaTime());
}

void UIButton::StepBounce(float dt) {
  GameObject* o = gameObject();
  if (!bouncing_ || !o) return;
  Vector3 goal = touch_.held                    ? restScale_ * pressedScale
                 : touch_.hovered && isEnabled ? restScale_ * hoverScale
                                               : restScale_;
  Vector3 now = o->localScale;
  // Held at its goal under a resting mouse or finger, nothing moves until the goal does (the
  // pointer leaves, presses or lets go, and the frame that tells it runs anyway).
  if (now == goal && (touch_.held || touch_.hovered)) return;
  RequestNextFrame();
  Vector3 next = now + (goal - now) * SpringFactor(bounceStrength, dt);
  if ((goal - next).Length() < 0.002f) next = goal;
  o->localScale = next;
  if (!touch_.held && !touch_.hovered && next == restScale_) bouncing_ = false;
}

// During a bounce localScale is a passing value, so the captured one is returned instead.
Vector3 UIButton::RestScale() const {
  const GameObject* o = gameObject();
  return bouncing_ || !o ? restScale_ : o->localScale;
}

void UIButton::StartBounce() {
  GameObject* o = gameObject();
  // Capturing again mid-bounce would take a shrunken or enlarged scale for the rest scale. A
  // pressedScale of 1 turns off the hover bounce as well.
  if (!o || bouncing_ || pressedScale == 1) return;
  restScale_ = o->localScale;
  bouncing_ = true;
}

void UIButton::OnHover(bool isOver) {
  touch_.hovered = isOver;
  if (isOver) StartBounce();
}

void UIButton::OnDisable() {
  // Switched off mid-press (its screen hidden): come back unpressed and at rest.
  touch_.held = false;
  touch_.hovered = false;
  // restScale_ is current only while bouncing_ is set, so it is written back before the flag is
  // cleared.
  if (GameObject* o = gameObject(); o && bouncing_) o->localScale = restScale_;
  bouncing_ = false;
  SetState(DesiredState());
}

void UIButton::VisitHandles(HandleVisitor& visit) { visit(onClick); }
