#pragma once
// Builders for the grown-ups' card (gate, notice, share sheet), in the game's look: the
// popup panel picture, tile buttons with a digit or a short word, the cross.
#include <string>
#include <vector>

#include "platform/engine/Binding.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

class UIButton;
class UILabel;

namespace GrownUpCardKit {
inline constexpr Color kInk{0.27f, 0.16f, 0.10f, 1};
inline constexpr Color kDim{0.10f, 0.05f, 0.12f, 0.7f};
inline constexpr Vector2 kCardSize{820, 600};

GameObject* Node(GameObject* parent, const std::string& name, Vector2 position = {});
UILabel* Label(GameObject* parent, const std::string& name, const std::string& text, Vector2 position,
               float fontSize, float width, int depth, bool bold = false);
/// A tile button ("UI/ItemTile") with a caption on it.
UIButton* TileButton(GameObject* parent, const std::string& name, const std::string& caption, Vector2 position,
                     Vector2 size, float fontSize, Binding onClick);
/// A sprite button ("UI/" + sprite).
UIButton* SpriteButton(GameObject* parent, const std::string& name, const std::string& sprite, Vector2 position,
                       Vector2 size, Binding onClick);
/// The dimmed full-screen layer that takes every tap meant for the game beneath, and the card.
void Backdrop(GameObject* parent);
}  // namespace GrownUpCardKit
