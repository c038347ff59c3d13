#pragma once
// Popups laid out for the reader: in a right-to-left language what sits on the left of a card
// (the tick box, the icon beside a title, the first star) moves to the right.
class GameObject;

namespace parts {
/// Mirrors every object under `root` left to right when the language reads right to left.
void MirrorForReadingDirection(GameObject* root);
}  // namespace parts
