#include "platform/device/GrownUpCardKit.h"

#include "platform/ui/BoxCollider.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/WidgetKit.h"

// The card comes back at every share and link: its pictures keep their renderer copies.
namespace GrownUpCardKit {
UIButton* TileButton(GameObject* parent, const std::string& name, const std::string& caption, Vector2 position,
                     Vector2 size, float fontSize, Binding onClick) {
  UIButton* button = ui::KeepPictureCopy(ui::Button(parent, name, "ItemTile", position, {std::move(onClick)}, 2, size));
  // One line on every button: a caption too long for it is drawn smaller instead of wrapping.
  ui::Label(button->gameObject(), "Caption", caption, {}, fontSize, size.x - 24, ui::palette::kInk, 3, true)->maxHeight =
      fontSize * 1.4f;
  return button;
}

void Backdrop(GameObject* parent) {
  ui::Backdrop(parent, kDim);
  UISprite* card = ui::KeepPictureCopy(ui::Sprite(parent, "Card", "PopupPanel", {}, 1, kCardSize));
  card->gameObject()->AddComponent<BoxCollider>();  // a tap on the card beside a button is no tap on the game
}
}  // namespace GrownUpCardKit
