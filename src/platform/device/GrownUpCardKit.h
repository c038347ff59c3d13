#pragma once
// The parts only the grown-ups' card (gate, notice, share sheet) has, in the game's look: tile
// buttons with a digit or a short word, and the card on its dimmed backdrop. Everything else on
// the card is built with the one widget kit (platform/ui/WidgetKit).
#include <string>

#include "platform/engine/Binding.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

class UIButton;

namespace GrownUpCardKit {
inline constexpr Color kDim{0.10f, 0.05f, 0.12f, 0.7f};
inline constexpr Vector2 kCardSize{820, 600};

/// A tile button ("UI/ItemTile") with a caption on it.
UIButton* TileButton(GameObject* parent, const std::string& name, const std::string& caption, Vector2 position,
                     Vector2 size, float fontSize, Binding onClick);
/// The dimmed full-screen layer that takes every tap meant for the game beneath, and the card.
void Backdrop(GameObject* parent);
}  // namespace GrownUpCardKit
