#include "platform/device/GrownUpCardKit.h"

#include "platform/ui/BoxCollider.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColorRect.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/WidgetKit.h"

namespace {
// The card comes back at every share and link: its pictures keep their renderer copies, or
// each time it opens they would be made again, a frame too long.
void KeepShown(UISprite& picture) {
  if (std::shared_ptr<Texture> texture = picture.SpriteTexture()) texture->KeepBackendCopy();
}
}  // namespace

namespace GrownUpCardKit {
GameObject* Node(GameObject* parent, const std::string& name, Vector2 position) {
  return ui::Node(parent, name, position);
}

UILabel* Label(GameObject* parent, const std::string& name, const std::string& text, Vector2 position,
               float fontSize, float width, int depth, bool bold) {
  return ui::Label(parent, name, text, position, fontSize, width, kInk, depth, bold);
}

UIButton* SpriteButton(GameObject* parent, const std::string& name, const std::string& sprite, Vector2 position,
                       Vector2 size, Binding onClick) {
  GameObject* object = Node(parent, name, position);
  auto* picture = object->AddComponent<UISprite>();
  picture->SetSpriteName(sprite);
  KeepShown(*picture);
  picture->width = size.x;
  picture->height = size.y;
  picture->depth = 2;
  object->AddComponent<BoxCollider>();
  auto* button = object->AddComponent<UIButton>();
  button->onClick = {std::move(onClick)};
  return button;
}

UIButton* TileButton(GameObject* parent, const std::string& name, const std::string& caption, Vector2 position,
                     Vector2 size, float fontSize, Binding onClick) {
  UIButton* button = SpriteButton(parent, name, "ItemTile", position, size, std::move(onClick));
  // One line on every button: a caption too long for it is drawn smaller instead of wrapping.
  Label(button->gameObject(), "Caption", caption, {}, fontSize, size.x - 24, 3, true)->maxHeight = fontSize * 1.4f;
  return button;
}

void Backdrop(GameObject* parent) {
  // Larger than any screen the game draws on, wide or portrait, so no edge shows through.
  GameObject* dim = Node(parent, "Backdrop");
  auto* fill = dim->AddComponent<UIColorRect>();
  fill->color = kDim;
  fill->width = 6000;
  fill->height = 6000;
  dim->AddComponent<BoxCollider>();
  GameObject* card = Node(parent, "Card");
  auto* picture = card->AddComponent<UISprite>();
  picture->SetSpriteName("PopupPanel");
  KeepShown(*picture);
  picture->width = kCardSize.x;
  picture->height = kCardSize.y;
  picture->depth = 1;
  card->AddComponent<BoxCollider>();  // a tap on the card beside a button is no tap on the game
}
}  // namespace GrownUpCardKit
