/*
 * Builds screens from objects that carry one widget each. Node makes the placed object; the other
 * builders add a widget to such an object, fill in its fields and return the widget for further
 * changes. The button builders start from a finished sprite or image and put the collider and
 * UIButton on that same object. Nothing is remembered here between calls.
 */
#include "platform/ui/WidgetKit.h"

#include "platform/engine/Scene.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/ScreenCover.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColorRect.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"

namespace ui {
namespace {
// A template because MakePixelPerfect is declared by the picture widgets themselves, not by
// UIWidget.
template <class W>
void Size(W* widget, Vector2 size) {
  // Both sides must be positive to count: {300, 0} is treated like no size at all, not as a width
  // to scale by.
  if (size.x > 0 && size.y > 0) {
    widget->width = size.x;
    widget->height = size.y;
  } else {
    // Without a picture this changes nothing, so the widget keeps the 100 by 100 it starts with.
    widget->MakePixelPerfect();
  }
}

UIButton* MakeButton(GameObject* object, std::vector<Binding> onClick) {
  object->AddComponent<BoxCollider>();
  auto* button = object->AddComponent<UIButton>();
  button->onClick = std::move(onClick);
  return button;
}
}  // namespace

GameObject* Node(GameObject* parent, const std::string& name, Vector2 position) {
  // A null parent makes a root object, which needs a current scene to exist at the time of the
  // call.
  Scene& scene = parent ? parent->OwnerScene() : *Scene::Current();
  GameObject* object = scene.CreateObject(name, parent);
  object->localPosition = Vector3{position.x, position.y, 0};
  return object;
}

UITexture* Image(GameObject* parent, const std::string& name, const std::string& picture, Vector2 position,
                 int depth, Vector2 size) {
  auto* image = Node(parent, name, position)->AddComponent<UITexture>();
  image->depth = depth;
  image->SetPicture(picture);
  // Must follow SetPicture: when no size is given, it is read from the picture just set.
  Size(image, size);
  return image;
}

UISprite* Sprite(GameObject* parent, const std::string& name, const std::string& spriteName, Vector2 position,
                 int depth, Vector2 size) {
  auto* sprite = Node(parent, name, position)->AddComponent<UISprite>();
  sprite->depth = depth;
  sprite->SetSpriteName(spriteName);
  Size(sprite, size);
  return sprite;
}

UILabel* Label(GameObject* parent, const std::string& name, const std::string& text, Vector2 position,
               float fontSize, float width, Color color, int depth, bool bold) {
  auto* label = Node(parent, name, position)->AddComponent<UILabel>();
  label->text = text;
  label->fontSize = fontSize;
  label->width = width;
  // The height stays at one line however far the text wraps: font size 30 gives 42.
  label->height = fontSize * 1.4f;  // one line
  label->color = color;
  label->depth = depth;
  label->bold = bold;
  return label;
}

UIColorRect* Fill(GameObject* parent, const std::string& name, Color color, Vector2 size, Vector2 position,
                  int depth) {
  auto* fill = Node(parent, name, position)->AddComponent<UIColorRect>();
  fill->color = color;
  fill->width = size.x;
  fill->height = size.y;
  fill->depth = depth;
  return fill;
}

UIButton* Button(GameObject* parent, const std::string& name, const std::string& spriteName, Vector2 position,
                 std::vector<Binding> onClick, int depth, Vector2 size) {
  UISprite* sprite = Sprite(parent, name, spriteName, position, depth, size);
  return MakeButton(sprite->gameObject(), std::move(onClick));
}

UISprite* KeepPictureCopy(UISprite* sprite) {
  // A null sprite or a name without a picture is passed through unchanged, so the call can wrap a
  // lookup or a builder directly.
  if (sprite)
    if (std::shared_ptr<Texture> texture = sprite->SpriteTexture()) texture->KeepBackendCopy();
  return sprite;
}

UIButton* KeepPictureCopy(UIButton* button) {
  // A button made by PictureButton carries a UITexture, not a UISprite; the null check in the
  // sprite overload covers that.
  if (button) KeepPictureCopy(button->gameObject()->GetComponent<UISprite>());
  return button;
}

UIButton* PictureButton(GameObject* parent, const std::string& name, const std::string& picture, Vector2 position,
                        std::vector<Binding> onClick, int depth, Vector2 size) {
  UITexture* image = Image(parent, name, picture, position, depth, size);
  return MakeButton(image->gameObject(), std::move(onClick));
}

UITexture* ScreenBackground(GameObject* parent, const std::string& name, const std::string& picture, int depth,
                            Vector2 size, Vector2 position) {
  UITexture* image = Image(parent, name, picture, position, depth, size);
  // ScreenCover gets the size asked for, not the one the image ended up with, so pass a real size:
  // {} would leave designSize at zero.
  image->gameObject()->AddComponent<ScreenCover>()->designSize = size;
  return image;
}

UIColorRect* Backdrop(GameObject* parent, Color color, int depth) {
  // Centred on the parent, the fill reaches 3000 units to each side of it.
  UIColorRect* fill = Fill(parent, "Backdrop", color, kCoverAll, {}, depth);
  fill->gameObject()->AddComponent<BoxCollider>();
  return fill;
}

}  // namespace ui
