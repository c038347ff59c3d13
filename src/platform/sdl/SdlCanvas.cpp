/*
 * Draws textures and rectangles through an SDL renderer, mapping world coordinates to pixels and
 * picking the cheapest SDL call that fits each transform. The drawing methods share a clip stack
 * whose top is already cut to the clips around it, and software-scaled copies pass through the
 * scratch texture. Alongside, the canvas records how much of the frame was drawn: Clear marks all
 * of it, PartDrawn adds rectangles, and TakeShownParts hands them over and starts again. One
 * rectangle of the frame can also be saved and put back. The mapping uses a stored output size, so
 * RefreshSize has to run after a resize and before drawing.
 */
#include "platform/sdl/SdlCanvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Input.h"

namespace {
// Clamps before scaling, so a value outside 0 to 1 cannot wrap round in the byte: 1.7 gives 255,
// and 0.5 gives 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

bool Near(float a, float b, float eps) { return std::fabs(a - b) <= eps; }
}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, bool software)
    : renderer_(renderer), textures_(renderer), scratch_(renderer), software_(software) {
  RefreshSize();
}

// SDL frees a renderer's textures along with the renderer, so the canvas has to be destroyed
// first.
SdlCanvas::~SdlCanvas() { DropKeptPixels(); }

void SdlCanvas::RefreshSize() {
  SDL_GetRendererOutputSize(renderer_, &width_, &height_);
  // A frame 1080 pixels high showing 720 units has 1.5 pixels per unit. A height of 0 falls back
  // to 1 instead of dividing.
  pixelsPerUnit_ = height_ > 0 ? height_ / Screen::VirtualSizeFor(width_, height_).y : 1.0f;
}

int SdlCanvas::PixelWidth() const { return width_; }
int SdlCanvas::PixelHeight() const { return height_; }

// At 1280 × 720 pixels and one pixel per unit, world (100, 50) lands at (640 + 100, 360 - 50) =
// (740, 310).
Vector2 SdlCanvas::ToPixels(Vector2 world) const {
  return {width_ * 0.5f + world.x * pixelsPerUnit_, height_ * 0.5f - world.y * pixelsPerUnit_};
}

void SdlCanvas::Clear(Color color) {
  SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), 255);
  SDL_RenderClear(renderer_);
  hasFrame_ = true;
  // SDL_RenderClear ignores the clip, so the whole frame has changed whatever is on the clip
  // stack.
  drawn_ = Drawn::Whole;
  textures_.BeginWholeFrame();
  textures_.DropSpares();
}

void SdlCanvas::WholeFrameDrawn() { textures_.ReleaseUndrawn(); }

void SdlCanvas::PartDrawn(Rect world) {
  textures_.DropSpares();
  PixelRect r = ToPixelRect(world);
  int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
  int x1 = std::min(r.x + r.w, width_), y1 = std::min(r.y + r.h, height_);
  // A part wholly off the frame adds nothing, and once the whole frame counts as drawn, parts are
  // ignored until TakeShownParts resets the state.
  if (x1 <= x0 || y1 <= y0 || drawn_ == Drawn::Whole) return;
  // The list taken for the previous frame is still here, so the first part of a new one empties
  // it.
  if (drawn_ == Drawn::Nothing) parts_.clear();
  drawn_ = Drawn::Part;
  if (parts_.size() < kMostParts) {
    parts_.push_back({x0, y0, x1 - x0, y1 - y0});
    return;
  }
  // The list is full: the new part grows to surround all the kept ones and replaces them, after
  // which further parts are again kept apart.
  for (const PixelRect& p : parts_) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x + p.w), y1 = std::max(y1, p.y + p.h);
  }
  parts_.assign(1, {x0, y0, x1 - x0, y1 - y0});
}

bool SdlCanvas::TakeShownParts(std::vector<PixelRect>& parts) {
  bool part = drawn_ == Drawn::Part;
  // The caller's list is left untouched when the answer is false.
  if (part) parts = parts_;
  // Until told otherwise, whatever comes next is shown whole, as before the part was known.
  drawn_ = Drawn::Nothing;
  return part;
}

void SdlCanvas::ShowsOnly(std::vector<uint64_t> pictureIds) {
  textures_.ReleaseAllBut(std::move(pictureIds));
  // The scratch judges its size by what was stretched since the previous call, so this belongs
  // before a frame's drawing, not in the middle of it.
  scratch_.FrameBegins();
}
void SdlCanvas::Prepare(const Texture& texture) { textures_.Get(texture); }

std::unique_ptr<BackendRows> SdlCanvas::TakeRows(const Texture& texture) { return textures_.TakeRows(texture); }

bool SdlCanvas::KeepPixels(int x0, int y0, int x1, int y1) {
  x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, width_), y1 = std::min(y1, height_);
  // Cleared before anything can fail, so after a false return RestoreKeptPixels refuses instead of
  // putting back older pixels.
  keptW_ = keptH_ = 0;
  // A GPU's frame does not stay between frames, so nothing would be restored onto it.
  if (!software_ || x1 <= x0 || y1 <= y0) return false;
  const int w = x1 - x0, h = y1 - y0;
  // The texture is reused while the new area fits in both directions. The old one is dropped
  // first, which also zeroes the capacity, so a failed creation leaves no size claimed for a
  // missing texture.
  if (!kept_ || keptCapacityW_ < w || keptCapacityH_ < h) {
    DropKeptPixels();
    kept_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!kept_) return false;
    keptCapacityW_ = w;
    keptCapacityH_ = h;
  }
  void* pixels = nullptr;
  int pitch = 0;
  SDL_Rect area{0, 0, w, h}, from{x0, y0, w, h};
  if (SDL_LockTexture(kept_, &area, &pixels, &pitch) != 0) return false;
  bool read = SDL_RenderReadPixels(renderer_, &from, SDL_PIXELFORMAT_RGB888, pixels, pitch) == 0;
  SDL_UnlockTexture(kept_);
  if (!read) return false;
  keptX_ = x0, keptY_ = y0, keptW_ = w, keptH_ = h;
  return true;
}

bool SdlCanvas::RestoreKeptPixels() {
  // An empty clip has to be refused here, because ApplyClip turns SDL's clipping off for it and
  // the copy would land in full.
  if (!kept_ || keptW_ <= 0 || (!clips_.empty() && clips_.back().w <= 0)) return false;
  SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(kept_, 255, 255, 255);
  SDL_SetTextureAlphaMod(kept_, 255);
  SDL_Rect from{0, 0, keptW_, keptH_}, to{keptX_, keptY_, keptW_, keptH_};
  hasFrame_ = true;
  return SDL_RenderCopy(renderer_, kept_, &from, &to) == 0;
}

void SdlCanvas::DropKeptPixels() {
  if (kept_) SDL_DestroyTexture(kept_);
  kept_ = nullptr;
  keptCapacityW_ = keptCapacityH_ = keptW_ = keptH_ = 0;
}

void SdlCanvas::DrawTexture(const Texture& texture, const Affine2D& m, Rect local, Rect uv, Color tint) {
  // Nothing visible can result. The clip test is also needed for correctness, since SDL itself
  // does not clip while the top clip is empty.
  if (tint.a <= 0 || (!clips_.empty() && clips_.back().w <= 0)) return;
  bool opaque = false;
  SDL_Texture* sdl = textures_.Get(texture, &opaque);
  if (!sdl) return;
  hasFrame_ = true;
  Uint8 r = Channel(tint.r), g = Channel(tint.g), b = Channel(tint.b), a = Channel(tint.a);
  // The vertical flip by example: the bottom quarter of a texture 64 texels high has uv y 0 and
  // height 0.25, so sy = (1 - 0 - 0.25) * 64 = 48 and sh = 16, the last 16 rows.
  const float tw = static_cast<float>(texture.Width()), th = static_cast<float>(texture.Height());

  // Source texels; texture v runs up, SDL rows run down.
  float sx = uv.x * tw, sy = (1.0f - uv.y - uv.height) * th, sw = uv.width * tw, sh = uv.height * th;
  bool axisAligned = Near(m.b, 0, 1e-5f) && Near(m.c, 0, 1e-5f) && m.a > 0 && m.d > 0;
  bool wholeTexels = Near(sx, std::round(sx), 1e-3f) && Near(sy, std::round(sy), 1e-3f) &&
                     Near(sw, std::round(sw), 1e-3f) && Near(sh, std::round(sh), 1e-3f) && sw > 0 && sh > 0;
  if (axisAligned && wholeTexels) {
    // The common case: a plain copy, which SDL's blitters do far faster than triangles.
    Vector3 lo = m.Apply({local.x, local.y + local.height, 0});
    // The first corner is the upper left and this one the lower right, so after the flip to pixels
    // p0 holds the smaller coordinates.
    Vector3 hi = m.Apply({local.x + local.width, local.y, 0});
    Vector2 p0 = ToPixels({lo.x, lo.y}), p1 = ToPixels({hi.x, hi.y});
    SDL_Rect src{static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy)),
                 static_cast<int>(std::lround(sw)), static_cast<int>(std::lround(sh))};
    // Each edge is rounded by itself, rather than a position and a size, so pictures sharing an
    // edge meet without a gap.
    int x0 = static_cast<int>(std::lround(p0.x)), y0 = static_cast<int>(std::lround(p0.y));
    int x1 = static_cast<int>(std::lround(p1.x)), y1 = static_cast<int>(std::lround(p1.y));
    // Text and pixel-perfect pictures at half-pixel positions: keep them unscaled and crisp.
    if (std::fabs((p1.x - p0.x) - src.w) < 0.5f) x1 = x0 + src.w;
    // With edges at 10.4 and 20.6, rounding gives 10 to 21, 11 pixels for 10 source texels; the
    // width of 10.2 is within half a pixel of 10, so the far edge becomes 20 and no scaling is
    // needed.
    if (std::fabs((p1.y - p0.y) - src.h) < 0.5f) y1 = y0 + src.h;
    if (x1 <= x0 || y1 <= y0) return;
    SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
    bool scaled = dst.w != src.w || dst.h != src.h;
    // An opaque picture at full alpha is a plain copy: blending it per pixel costs twice.
    SDL_BlendMode blend = opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    // The scratch holds the stretched picture untinted, so tint, alpha and blending are applied in
    // this second copy. It may be larger than the picture, hence the explicit source part. When it
    // returns null, the direct scaled copy below takes over.
    if (scaled && software_) {
      if (SDL_Texture* stretched = scratch_.Stretched(sdl, texture.Id(), texture.Version(), src, dst.w, dst.h)) {
        SDL_SetTextureColorMod(stretched, r, g, b);
        SDL_SetTextureAlphaMod(stretched, a);
        SDL_SetTextureBlendMode(stretched, blend);
        SDL_Rect stretchedPart{0, 0, dst.w, dst.h};
        SDL_RenderCopy(renderer_, stretched, &stretchedPart, &dst);
        return;
      }
    }
    // Unscaled copies sample nearest to stay sharp. The mode is changed only when it differs, as
    // each change costs a flush of the queued draws.
    SDL_ScaleMode wanted = scaled ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    SDL_ScaleMode current;
    if (SDL_GetTextureScaleMode(sdl, &current) == 0 && current != wanted) {
      SDL_RenderFlush(renderer_);  // the mode is read when queued draws run, not when queued
      SDL_SetTextureScaleMode(sdl, wanted);
    }
    SDL_SetTextureColorMod(sdl, r, g, b);
    SDL_SetTextureAlphaMod(sdl, a);
    SDL_SetTextureBlendMode(sdl, blend);
    SDL_RenderCopy(renderer_, sdl, &src, &dst);
    return;
  }

  // Turned or mirrored: nearest sampling on the software renderer, where filtering a rotated
  // copy costs four times as much.
  SDL_ScaleMode wanted = software_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
  SDL_ScaleMode current;
  if (SDL_GetTextureScaleMode(sdl, &current) == 0 && current != wanted) {
    SDL_RenderFlush(renderer_);
    SDL_SetTextureScaleMode(sdl, wanted);
  }
  float sxScale = std::sqrt(m.a * m.a + m.b * m.b), syLength = std::sqrt(m.c * m.c + m.d * m.d);
  // The images of the two local axes, (a, b) and (c, d), must stand at right angles: their dot
  // product is compared with the product of their lengths, so the tolerance does not depend on
  // scale.
  bool noShear = sxScale > 0 && syLength > 0 && std::fabs(m.a * m.c + m.b * m.d) <= 1e-4f * sxScale * syLength;
  if (wholeTexels && noShear) {
    // A rotated copy: about four times cheaper than triangles in SDL's software renderer, and
    // exact for quarter turns, which its triangle path maps with the texture's axes swapped.
    float syScale = (m.a * m.d - m.b * m.c) / sxScale;
    Vector3 centre = m.Apply({local.x + local.width * 0.5f, local.y + local.height * 0.5f, 0});
    Vector2 c = ToPixels({centre.x, centre.y});
    // The rectangle is the picture before turning, centred on the mapped centre, because SDL turns
    // it about its middle when given no pivot.
    float w = local.width * sxScale * pixelsPerUnit_, hgt = local.height * std::fabs(syScale) * pixelsPerUnit_;
    SDL_Rect src{static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy)),
                 static_cast<int>(std::lround(sw)), static_cast<int>(std::lround(sh))};
    SDL_FRect dst{c.x - w * 0.5f, c.y - hgt * 0.5f, w, hgt};
    // SDL's angles run clockwise and world angles anticlockwise, hence the minus. A horizontal
    // mirror, a = -1 and d = 1, gives syScale -1 and angle -180; the half turn plus the vertical
    // flip below make the mirror.
    double angle = -std::atan2(m.b, m.a) * 180.0 / 3.14159265358979;
    SDL_SetTextureColorMod(sdl, r, g, b);
    SDL_SetTextureAlphaMod(sdl, a);
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_RenderCopyExF(renderer_, sdl, &src, &dst, angle, nullptr, syScale < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    return;
  }

  // Sheared, or a fractional part of the picture: two textured triangles.
  SDL_SetTextureColorMod(sdl, 255, 255, 255);
  // The tint travels in the vertex colours that DrawQuad sets, so the texture's own colour and
  // alpha stay neutral.
  SDL_SetTextureAlphaMod(sdl, 255);
  SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
  DrawQuad(sdl, m, local, uv, SDL_Color{r, g, b, a});
}

// Corners run lower left, lower right, upper right, upper left, and both triangles share the
// diagonal from corner 0 to corner 2. Texture coordinates stay fractions of the picture, with only
// v flipped for SDL's downward rows.
void SdlCanvas::DrawQuad(SDL_Texture* texture, const Affine2D& m, Rect local, Rect uv, const SDL_Color& color) {
  const float cx[4] = {local.x, local.x + local.width, local.x + local.width, local.x};
  const float cy[4] = {local.y, local.y, local.y + local.height, local.y + local.height};
  const float u[4] = {uv.x, uv.x + uv.width, uv.x + uv.width, uv.x};
  const float v[4] = {uv.y, uv.y, uv.y + uv.height, uv.y + uv.height};
  SDL_Vertex verts[4];
  for (int i = 0; i < 4; ++i) {
    Vector3 w = m.Apply({cx[i], cy[i], 0});
    Vector2 p = ToPixels({w.x, w.y});
    verts[i].position = {p.x, p.y};
    verts[i].color = color;
    verts[i].tex_coord = {u[i], 1.0f - v[i]};
  }
  static const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, verts, 4, indices, 6);
}

void SdlCanvas::FillRect(const Affine2D& m, Rect local, Color color) {
  if (color.a <= 0 || (!clips_.empty() && clips_.back().w <= 0)) return;
  hasFrame_ = true;
  Uint8 r = Channel(color.r), g = Channel(color.g), b = Channel(color.b), a = Channel(color.a);
  // Set before choosing a path because it also governs DrawQuad below: without a texture,
  // SDL_RenderGeometry blends by the renderer's draw mode.
  SDL_SetRenderDrawBlendMode(renderer_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (Near(m.b, 0, 1e-5f) && Near(m.c, 0, 1e-5f)) {
    Vector3 c0 = m.Apply({local.x, local.y, 0}), c1 = m.Apply({local.x + local.width, local.y + local.height, 0});
    Vector2 p0 = ToPixels({c0.x, c0.y}), p1 = ToPixels({c1.x, c1.y});
    // Sorting the edges lets mirrored transforms use the plain fill too, as a flat colour looks
    // the same either way round.
    int x0 = static_cast<int>(std::lround(std::min(p0.x, p1.x))), x1 = static_cast<int>(std::lround(std::max(p0.x, p1.x)));
    int y0 = static_cast<int>(std::lround(std::min(p0.y, p1.y))), y1 = static_cast<int>(std::lround(std::max(p0.y, p1.y)));
    if (x1 <= x0 || y1 <= y0) return;
    SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    SDL_RenderFillRect(renderer_, &rect);
    return;
  }
  DrawQuad(nullptr, m, local, {0, 0, 0, 0}, SDL_Color{r, g, b, a});
}

// Width and height come from the rounded edges: x from 10.4 to 13.6 pixels becomes x 10 and width
// 14 - 10 = 4.
PixelRect SdlCanvas::ToPixelRect(Rect world) const {
  Vector2 p0 = ToPixels({world.x, world.y + world.height});
  Vector2 p1 = ToPixels({world.x + world.width, world.y});
  PixelRect rect{static_cast<int>(std::lround(p0.x)), static_cast<int>(std::lround(p0.y)), 0, 0};
  rect.w = static_cast<int>(std::lround(p1.x)) - rect.x;
  rect.h = static_cast<int>(std::lround(p1.y)) - rect.y;
  return rect;
}

void SdlCanvas::PushClip(Rect world) {
  PixelRect rect = ToPixelRect(world);
  if (!clips_.empty()) {
    const PixelRect& outer = clips_.back();
    int x0 = std::max(rect.x, outer.x), y0 = std::max(rect.y, outer.y);
    int x1 = std::min(rect.x + rect.w, outer.x + outer.w), y1 = std::min(rect.y + rect.h, outer.y + outer.h);
    // An outer clip over x 0 to 100 and a new one over 80 to 150 leave x 80, width 20. Clips that
    // do not meet give a negative size, which is set to zero next.
    rect = {x0, y0, x1 - x0, y1 - y0};
  }
  // An empty clip is kept as such: drawing skips it rather than SDL treating it as "no clip".
  if (rect.w <= 0 || rect.h <= 0) rect.w = rect.h = 0;
  // Empty clips are pushed as well, so each PopClip removes the clip of its own PushClip.
  clips_.push_back(rect);
  ApplyClip();
}

void SdlCanvas::PopClip() {
  if (clips_.empty()) return;
  clips_.pop_back();
  ApplyClip();
}

void SdlCanvas::ApplyClip() {
  // For an empty top clip SDL's clipping is switched off, so any new drawing method must test the
  // top clip's width itself, as DrawTexture and FillRect do.
  if (clips_.empty() || clips_.back().w <= 0) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const PixelRect& c = clips_.back();
  SDL_Rect rect{c.x, c.y, c.w, c.h};
  SDL_RenderSetClipRect(renderer_, &rect);
}
