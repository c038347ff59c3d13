#pragma once
// The two builders every screen and card starts from: a positioned child object and a label.
// The scene's kit and the grown-ups' card both build on these.
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

class UILabel;

namespace ui {
/// A new child of `parent` (in the parent's scene; a root in the current scene without one).
GameObject* Child(GameObject* parent, const std::string& name, Vector2 position = {});
/// A label one line high (1.4 times the font size) on a new child of `parent`.
UILabel* AddLabel(GameObject* parent, const std::string& name, const std::string& text, Vector2 position,
                  float fontSize, float width, Color color, int depth, bool bold);
}  // namespace ui
