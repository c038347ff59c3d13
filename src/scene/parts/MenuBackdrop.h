#pragma once
// The sky and hills behind the menus (the main menu, consent, privacy, album), with the food
// friends standing on the hills: pictures of their own, kept whole and off the screen's
// buttons on every window shape.
class FigureLayout;
class GameObject;

namespace parts {
/// The backdrop and a "Friends" group under `root`; the friends keep clear of every button
/// under `root` (and of what the returned layout is told to keep clear of).
FigureLayout* AddMenuBackdrop(GameObject* root);
}  // namespace parts
