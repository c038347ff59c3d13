#pragma once
// What the drawing backend offers the UI's draw pass. Coordinates are virtual units of the
// world: origin at the screen centre, y up, the screen 720 units high or more (see Screen).
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Texture.h"

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void Clear(Color color) = 0;
  /// Draws `texture`'s `uv` part (0..1, v up) over `localRect`, placed by `worldFromLocal`,
  /// tinted by `tint` (alpha included), blended over what is drawn.
  virtual void DrawTexture(const Texture& texture, const Affine2D& worldFromLocal, Rect localRect,
                           Rect uv, Color tint) = 0;
  /// A solid rectangle, for flashes and panels without pictures.
  virtual void FillRect(const Affine2D& worldFromLocal, Rect localRect, Color color) = 0;
  /// Restricts drawing to a world rectangle (intersected with the current one) until PopClip.
  virtual void PushClip(Rect worldRect) = 0;
  virtual void PopClip() = 0;
  /// Pixel size of the frame being drawn.
  virtual int PixelWidth() const = 0;
  virtual int PixelHeight() const = 0;
  /// Whether the drawn frame stays on the canvas after it is shown, so the next frame may
  /// redraw only part of it (SDL's software renderer keeps it; a GPU's back buffer does not).
  virtual bool KeepsFrame() const { return false; }
  /// Everything on screen was just drawn, from a Clear on: the backend may let go of what it
  /// keeps for pictures that were not drawn (nothing shows them now).
  virtual void WholeFrameDrawn() {}
  /// Since the frame was last shown, only this world rectangle was drawn (cleared and drawn
  /// over, clipped to it): the backend may show just that part.
  virtual void PartDrawn(Rect /*worldRect*/) {}
  /// The frame about to be drawn shows only these pictures (texture Ids): the backend may let
  /// go of what it keeps for any other before drawing.
  virtual void ShowsOnly(std::vector<uint64_t> /*pictureIds*/) {}
  /// `texture` is about to be drawn: the backend may take its copy now (and a picture file
  /// let go of its pixels), before the frame's next picture is made.
  virtual void Prepare(const Texture& /*texture*/) {}
  /// The backend's copy of `texture`, made to take its rows as they are made (a picture made
  /// in rows, see Texture::DecodeTogether); nullptr when the backend takes pixels only.
  virtual std::unique_ptr<BackendRows> TakeRows(const Texture& /*texture*/) { return nullptr; }
  /// Keeps the frame's pixels x0..x1 × y0..y1 (frame pixels, origin top-left, y down) as they
  /// are now, in place of any kept before; false where the backend cannot.
  virtual bool KeepPixels(int /*x0*/, int /*y0*/, int /*x1*/, int /*y1*/) { return false; }
  /// Puts the kept pixels back where they were taken, inside the current clip, as they were;
  /// false when none are kept.
  virtual bool RestoreKeptPixels() { return false; }
  virtual void DropKeptPixels() {}
};

// Turns text into a picture; provided by the backend (a font found through fontconfig).
class TextRasterizer {
 public:
  virtual ~TextRasterizer() = default;
  /// White-on-transparent text at `pixelHeight`, wrapped at `wrapWidthPixels` (0: no wrap);
  /// nullptr when no font is available.
  virtual std::shared_ptr<Texture> Render(const std::string& utf8, int pixelHeight, int wrapWidthPixels,
                                          bool bold) = 0;
  /// The width and height in pixels Render would give, without drawing it; nullopt where the
  /// rasterizer can only tell by rendering.
  virtual std::optional<std::pair<int, int>> Measure(const std::string& /*utf8*/, int /*pixelHeight*/,
                                                     int /*wrapWidthPixels*/, bool /*bold*/) {
    return std::nullopt;
  }
  /// Characters no installed font could draw (each once per text), over every Render so far.
  virtual int MissingCharacters() const { return 0; }
  static TextRasterizer* Current();
  static void SetCurrent(std::unique_ptr<TextRasterizer> rasterizer);
};
