#pragma once
// Cards laid out for the reader: in a right-to-left language what sits on the left of a card
// (the tick box, the icon beside a title, the first star, the first key) moves to the right.
class GameObject;

namespace ui {
/// Mirrors every object under `root` left to right when the language reads right to left.
void MirrorForReadingDirection(GameObject* root);
}  // namespace ui
