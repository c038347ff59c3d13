#pragma once
// The sky and hills behind the menus (the main menu, consent, privacy, album), with the food
// friends standing on the hills: pictures of their own, kept whole and off the screen's
// buttons on every window shape.
#include <memory>

class FigureLayout;
class GameObject;
class Texture;

namespace parts {
/// The backdrop and a "Friends" group under `root`; the friends keep clear of every button
/// under `root` (and of what the returned layout is told to keep clear of).
FigureLayout* AddMenuBackdrop(GameObject* root);
/// The backdrop's raster at the size a screen with it draws it on a frame of `pixelWidth` ×
/// `pixelHeight` (to be made before any screen is built); nullptr without the picture.
std::shared_ptr<Texture> MenuBackdropRaster(int pixelWidth, int pixelHeight);
}  // namespace parts
