#pragma once
// The screens' backdrops made ahead: a screen's first frame waits for its backdrop, the
// largest picture it has, so while the game waits for the child the backdrops of every screen
// (those of templates not shown yet too) are made in the background at the size this window
// draws them (ScreenCover's) and remembered by the codec (Texture::MakeAhead).
class Canvas;
class Scene;

/// Asks for each screen-covering picture in `scene` at its size on `canvas`, once each.
void MakeBackdropsAhead(const Scene& scene, const Canvas& canvas);
