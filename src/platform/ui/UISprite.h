#pragma once
// A widget showing a UI picture by name: "button_sound" draws "UI/button_sound".
#include <memory>
#include <string>

#include "platform/engine/Texture.h"
#include "platform/ui/SizedRaster.h"
#include "platform/ui/UIWidget.h"

class UISprite : public UIWidget {
  DECLARE_COMPONENT(UISprite)
 public:
  /// Folder the sprite pictures live in, under assets/.
  static constexpr const char* kFolder = "UI/";

  std::string spriteName;

  void SetSpriteName(const std::string& name) {
    spriteName = name;
    Resolve();
  }
  /// Takes the sprite picture's native size; nothing for an unknown name.
  void MakePixelPerfect();
  /// The picture for the current name (loaded once per name), or nullptr.
  std::shared_ptr<Texture> SpriteTexture();
  void Draw(Canvas& canvas, float inheritedAlpha) override;
  const SizedRaster& Raster() const { return raster_; }
  SizedRaster& Raster() { return raster_; }

 private:
  void Resolve();
  bool resolved_ = false;
  std::string loadedName_;
  std::shared_ptr<Texture> texture_;
  SizedRaster raster_;
};
