/*
 * Builds the shared pieces of a popup: a card in a scaling container, the usable area inside its
 * frame, and a pulsing button. Callers put content under the returned container so that it scales
 * together with the card.
 */
#include "scene/parts/PopupCard.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/WidgetKit.h"

namespace parts {

namespace {
// "UI/PopupPanel" is drawn 900 × 560; its inner frame's inside edge, in picture units.
constexpr Vector2 kPicture{900, 560};
constexpr float kFrameSide = 29.5f, kFrameTop = 29.5f, kFrameBottom = 43.5f;
}  // namespace

// The frame stretches with the picture, so its margins scale separately on each axis. A 450 by 280
// card halves them: left is -225 + 14.75 = -210.25, bottom is -140 + 21.75 = -118.25, and the area
// is 420.5 by 243.5.
Rect CardInside(Vector2 size) {
  const float sx = size.x / kPicture.x, sy = size.y / kPicture.y;
  const float left = -size.x / 2 + kFrameSide * sx, bottom = -size.y / 2 + kFrameBottom * sy;
  return {left, bottom, size.x - 2 * kFrameSide * sx, size.y - (kFrameTop + kFrameBottom) * sy};
}

GameObject* AddPopupCard(GameObject* root, Vector2 size, bool playOnWake) {
  GameObject* container = ui::Node(root, "PanelContainer");
  auto* tween = container->AddComponent<TweenScale>();
  tween->from = {0.3f, 0.3f, 1};
  tween->to = {1, 1, 1};
  tween->duration = 0.45f;
  tween->easing = Easing::Spring;
  tween->SetEnabled(playOnWake);
  container->localScale = tween->from;  // small until it plays, so nothing pops at full size
  ui::Sprite(container, "Card", "PopupPanel", {}, kCardDepth, size);
  return container;
}

// The button is made without click bindings, so the caller has to add its own.
GameObject* AddPulsingButton(GameObject* parent, const char* name, const char* sprite, Vector2 position,
                             Vector2 size) {
  UIButton* button = ui::Button(parent, name, sprite, position, {}, kOnCardDepth, size);
  button->pressedScale = 1;
  auto* pulse = button->gameObject()->AddComponent<TweenScale>();
  pulse->from = {1, 1, 1};
  pulse->to = {1.08f, 1.08f, 1};
  pulse->duration = 0.7f;
  pulse->style = UITweener::Style::PingPong;
  pulse->easing = Easing::EaseInOut;
  return button->gameObject();
}

}  // namespace parts
