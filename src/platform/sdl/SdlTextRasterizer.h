#pragma once
// Text to pictures with SDL_ttf: white on transparent, wrapped, one open font per pixel size.
// A chain of fonts covers every language shipped: Comfortaa, the game's rounded font, where it
// has the characters; Noto Sans Arabic for Arabic; DejaVu Sans for anything else. Each run of
// text is shaped by HarfBuzz (through SDL_ttf) in its own direction and script.
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/Canvas.h"

typedef struct _TTF_Font TTF_Font;

class SdlTextRasterizer : public TextRasterizer {
 public:
  struct FontFiles {
    std::string regular, bold;
  };
  /// Looks the font files up (SDL_ttf must be initialised while this lives).
  SdlTextRasterizer();
  /// The game's families, from fontconfig: the fallback chain the default constructor uses.
  /// Needs no SDL, so it may run on another thread while SDL starts.
  static std::vector<FontFiles> FindGameFonts();
  /// Uses the given files instead of asking fontconfig (tests, bundled fonts).
  SdlTextRasterizer(std::string regularFile, std::string boldFile);
  explicit SdlTextRasterizer(std::vector<FontFiles> chain);
  ~SdlTextRasterizer() override;

  std::shared_ptr<Texture> Render(const std::string& utf8, int pixelHeight, int wrapWidthPixels, bool bold) override;
  std::optional<std::pair<int, int>> Measure(const std::string& utf8, int pixelHeight, int wrapWidthPixels,
                                             bool bold) override;
  const std::string& RegularFile() const { return chain_.front().regular; }
  /// Characters that no font of the chain could draw (each once per text), over every Render.
  int MissingCharacters() const override { return missingCount_; }

 private:
  struct Laid;
  TTF_Font* Font(int index, int pixelHeight, bool bold);
  std::optional<Laid> LayOut(const std::string& utf8, int pixelHeight, int wrapWidthPixels, bool bold);
  std::vector<FontFiles> chain_;
  std::map<std::tuple<int, int, bool>, TTF_Font*> fonts_;
  std::vector<uint32_t> reported_;
  int missingCount_ = 0;
  bool warned_ = false;
};
