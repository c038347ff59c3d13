#pragma once
// The widget kit every screen, popup and the grown-ups' card is built with: an object with one
// widget each, placed in virtual units (origin at the screen centre, y up, 720 high).
// Pictures load by path.
#include <string>
#include <vector>

#include "platform/engine/Binding.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

class UIButton;
class UIColorRect;
class UILabel;
class UISprite;
class UITexture;

namespace ui {

/// Larger than any screen the game draws on, wide or tall, for fills that must leave no edge.
inline constexpr Vector2 kCoverAll{6000, 6000};

/// The look every screen shares.
namespace palette {
inline constexpr Color kInk{0.27f, 0.16f, 0.10f, 1};      // text on light cards
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kDim{0.10f, 0.05f, 0.12f, 0.55f};  // behind popups
}  // namespace palette

/// An empty object under `parent` at `position`.
GameObject* Node(GameObject* parent, const std::string& name, Vector2 position = {});

/// An image widget showing `picture` ("Drinks/2"), sized to the picture unless `size` is given.
UITexture* Image(GameObject* parent, const std::string& name, const std::string& picture, Vector2 position,
                 int depth = 0, Vector2 size = {});

/// A sprite widget showing "UI/" + `spriteName`, sized to the picture unless `size` is given.
UISprite* Sprite(GameObject* parent, const std::string& name, const std::string& spriteName, Vector2 position,
                 int depth = 0, Vector2 size = {});

/// A text label, `width` wide (wrapping), centred on `position`.
UILabel* Label(GameObject* parent, const std::string& name, const std::string& text, Vector2 position,
               float fontSize, float width, Color color = palette::kInk, int depth = 0, bool bold = false);

/// A solid rectangle.
UIColorRect* Fill(GameObject* parent, const std::string& name, Color color, Vector2 size, Vector2 position = {},
                  int depth = 0);

/// A sprite button ("UI/" + `spriteName`) with a collider and its click bindings.
UIButton* Button(GameObject* parent, const std::string& name, const std::string& spriteName, Vector2 position,
                 std::vector<Binding> onClick, int depth = 0, Vector2 size = {});

/// `button`'s picture keeps its renderer copy while out of sight: for a card that comes back
/// often (the grown-ups' card), whose pictures would otherwise be made again, a frame too long.
UIButton* KeepPictureCopy(UIButton* button);
/// The same for a sprite.
UISprite* KeepPictureCopy(UISprite* sprite);

/// An image button showing any picture path ("BunItems/Sauce3"), with a collider and bindings.
UIButton* PictureButton(GameObject* parent, const std::string& name, const std::string& picture, Vector2 position,
                        std::vector<Binding> onClick, int depth = 0, Vector2 size = {});

/// A backdrop picture drawn `size` big at `position`, grown to cover the whole screen
/// whatever its shape (portrait bands, 21:9 sides).
UITexture* ScreenBackground(GameObject* parent, const std::string& name, const std::string& picture, int depth = 0,
                            Vector2 size = {1600, 720}, Vector2 position = {});

/// A full-screen dimmed layer that also takes the taps meant for the screen beneath a popup.
UIColorRect* Backdrop(GameObject* parent, Color color = palette::kDim, int depth = 0);

}  // namespace ui
