/*
 * Walks the scene for pictures that cover the whole screen, works out the pixel size each will be
 * drawn at, and asks its texture to prepare that size. The size must match the one used when
 * drawing, or the prepared picture would not be the one needed.
 */
#include "platform/ui/BackdropsAhead.h"

#include <cmath>
#include <set>
#include <tuple>

#include "platform/engine/Canvas.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/ui/ScreenCover.h"
#include "platform/ui/UITexture.h"

void MakeBackdropsAhead(const Scene& scene, const Canvas& canvas) {
  const Vector2 screen = Screen::VirtualSizeFor(canvas.PixelWidth(), canvas.PixelHeight());
  // Window pixels per virtual unit: 1080 pixels over a 720-unit height give 1.5.
  const float perUnit = canvas.PixelHeight() / screen.y;
  // Keyed by size as well as texture, since objects sharing a texture may cover the screen at
  // different sizes.
  std::set<std::tuple<const Texture*, int, int>> asked;
  scene.Walk([&](GameObject* object) {
    const auto* cover = object->GetComponent<ScreenCover>();
    const auto* picture = object->GetComponent<UITexture>();
    if (!cover || cover->fit != ScreenCover::Fit::Screen || !picture || !picture->mainTexture) return;
    // The size ScreenCover gives it and SizedRaster rasterises it at, with the same arithmetic.
    const Vector3 at = object->WorldPosition();
    const float scale = cover->ScaleFor(screen, {at.x, at.y});
    const Affine2D m = picture->WorldMatrix();
    const int width = static_cast<int>(std::lround(cover->designSize.x * scale * m.a * perUnit));
    const int height = static_cast<int>(std::lround(cover->designSize.y * scale * m.d * perUnit));
    if (asked.insert({picture->mainTexture.get(), width, height}).second)
      picture->mainTexture->MakeAhead(width, height);
  });
}
