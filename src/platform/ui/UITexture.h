#pragma once
// The image widget: draws one picture (or a part of it, uvRect) over its rect.
#include <memory>
#include <string>

#include "platform/engine/Texture.h"
#include "platform/ui/SizedRaster.h"
#include "platform/ui/UIWidget.h"

class UITexture : public UIWidget {
  DECLARE_COMPONENT(UITexture)
 public:
  std::shared_ptr<Texture> mainTexture;
  /// Part of the picture to show, 0..1 with v up.
  Rect uvRect{0, 0, 1, 1};

  void SetTexture(std::shared_ptr<Texture> texture) { mainTexture = std::move(texture); }
  /// Loads the picture at `path` under assets/; a missing one leaves no picture (one warning).
  void SetPicture(const std::string& path);
  /// Takes the picture's native size; nothing without a picture.
  void MakePixelPerfect();
  void Draw(Canvas& canvas, float inheritedAlpha) override;
  const SizedRaster& Raster() const { return raster_; }
  SizedRaster& Raster() { return raster_; }

 private:
  SizedRaster raster_;
};
