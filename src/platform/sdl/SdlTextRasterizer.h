#pragma once
// Text to pictures with SDL_ttf: white on transparent, wrapped, one open font per pixel size.
// The game's font is Comfortaa; DejaVu Sans stands in where it is not installed.
#include <map>
#include <string>
#include <utility>

#include "platform/engine/Canvas.h"

typedef struct _TTF_Font TTF_Font;

class SdlTextRasterizer : public TextRasterizer {
 public:
  /// Looks the font files up (SDL_ttf must be initialised while this lives).
  SdlTextRasterizer();
  /// Uses the given files instead of asking fontconfig (tests, bundled fonts).
  SdlTextRasterizer(std::string regularFile, std::string boldFile);
  ~SdlTextRasterizer() override;

  std::shared_ptr<Texture> Render(const std::string& utf8, int pixelHeight, int wrapWidthPixels, bool bold) override;
  const std::string& RegularFile() const { return regularFile_; }

 private:
  TTF_Font* Font(int pixelHeight, bool bold);
  std::string regularFile_, boldFile_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  bool warned_ = false;
};
