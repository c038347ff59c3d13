/*
 * Creates positioned child objects and puts labels on them; AddLabel takes its object from Child,
 * so the same choice of scene applies to both.
 */
#include "platform/ui/WidgetBuilders.h"

#include "platform/engine/Scene.h"
#include "platform/ui/UILabel.h"

namespace ui {
GameObject* Child(GameObject* parent, const std::string& name, Vector2 position) {
  // Without a parent there must be a current scene, as the pointer is dereferenced unchecked.
  Scene& scene = parent ? parent->OwnerScene() : *Scene::Current();
  GameObject* object = scene.CreateObject(name, parent);
  object->localPosition = Vector3{position.x, position.y, 0};
  return object;
}

UILabel* AddLabel(GameObject* parent, const std::string& name, const std::string& text, Vector2 position,
                  float fontSize, float width, Color color, int depth, bool bold) {
  auto* label = Child(parent, name, position)->AddComponent<UILabel>();
  label->text = text;
  label->fontSize = fontSize;
  label->width = width;
  // A font size of 20 gives a height of 28.
  label->height = fontSize * 1.4f;
  label->color = color;
  label->depth = depth;
  label->bold = bold;
  return label;
}
}  // namespace ui
