#pragma once
// The friendly card every popup of the menus sits on: a rounded cream panel in a container
// that scales in with a little overshoot.
#include "platform/engine/Math.h"

class GameObject;

namespace parts {
/// Depths inside a popup's panel: background, dimmer, card, then what lies on the card.
inline constexpr int kCardDepth = 2;
inline constexpr int kOnCardDepth = 3;

/// The area inside the painted inner frame of a card `size` big, in the card's own space
/// (centred on it): what lies on the card stays in here. The frame is nearer the picture's
/// edge at the top and sides than at the bottom, where the card's shadow lies.
Rect CardInside(Vector2 size);

/// A "PanelContainer" under `root` holding a card `size` big. Its scale tween is left off
/// when `playOnWake` is false (a panel plays it), otherwise it plays when the copy wakes.
GameObject* AddPopupCard(GameObject* root, Vector2 size, bool playOnWake);

/// A pill button that breathes gently to invite a tap; the pulse is its scale tween, so the
/// button's own press bounce is off.
GameObject* AddPulsingButton(GameObject* parent, const char* name, const char* sprite, Vector2 position,
                             Vector2 size);
}  // namespace parts
