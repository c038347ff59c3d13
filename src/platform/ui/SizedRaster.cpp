#include "platform/ui/SizedRaster.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/ui/TweenScale.h"

namespace {
// Rasters beyond this many pixels a side are not made; the picture is drawn scaled instead.
constexpr int kLargestSide = 4096;

bool ScaleTweening(const GameObject* object) {
  for (const GameObject* o = object; o; o = o->ParentObject())
    for (const TweenScale* tween : o->GetComponents<TweenScale>())
      if (tween->Enabled()) return true;
  return false;
}

// What the drawn size is multiplied by at rest: each running scale tween's scale swapped for
// the one it rests at (a pulse's start, a pop's end). False where that is not known.
bool RestFactor(const GameObject* object, float& fx, float& fy) {
  fx = fy = 1;
  for (const GameObject* o = object; o; o = o->ParentObject())
    for (const TweenScale* tween : o->GetComponents<TweenScale>()) {
      if (!tween->Enabled()) continue;
      Vector3 rest = tween->Rest();
      if (o->localScale.x == 0 || o->localScale.y == 0) return false;
      fx *= rest.x / o->localScale.x;
      fy *= rest.y / o->localScale.y;
      break;  // the object's scale is the one tween's that runs
    }
  return fx > 0 && fy > 0;
}
}  // namespace

const Texture& SizedRaster::Pick(const std::shared_ptr<Texture>& picture, const Affine2D& m, Rect local, Rect uv,
                                 const Canvas& canvas, const GameObject* object) {
  if (madeFrom_ != picture->Id()) {
    raster_.reset();
    madeFrom_ = picture->Id();
    decided_ = false;
  }
  bool whole = uv.x == 0 && uv.y == 0 && uv.width == 1 && uv.height == 1;
  bool upright = std::fabs(m.b) < 1e-5f && std::fabs(m.c) < 1e-5f && m.a > 0 && m.d > 0;
  float perUnit = canvas.PixelHeight() / Screen::VirtualSizeFor(canvas.PixelWidth(), canvas.PixelHeight()).y;
  float w = local.width * m.a * perUnit, h = local.height * m.d * perUnit;
  if (followPaint_ && whole && upright && !picture->RastersAtAnySize()) {
    int width = static_cast<int>(std::lround(w)), height = static_cast<int>(std::lround(h));
    bool scaled = std::fabs(w - picture->Width()) >= 0.5f || std::fabs(h - picture->Height()) >= 0.5f;
    if (scaled && width >= 1 && height >= 1 && width <= kLargestSide && height <= kLargestSide)
      return painted_.Follow(*picture, width, height);
  }
  painted_.Reset();
  if (!picture->RastersAtAnySize() || !whole) {
    raster_.reset();
    return *picture;
  }
  // Turned copies are sampled anyway: whatever raster there is serves.
  if (!upright) return raster_ ? *raster_ : *picture;
  // Decided once a frame, so the frame's summing-up pass and its drawing pick the same.
  int64_t frame = Time::FrameCount();
  if (!decided_ || frame != lastFrame_) {
    int width = static_cast<int>(std::lround(w)), height = static_cast<int>(std::lround(h));
    // Held still, not only to the pixel: a bounce's tail creeps by fractions of a pixel.
    steady_ = decided_ && w == lastWidth_ && h == lastHeight_ && frame == lastFrame_ + 1 ? steady_ + 1 : 0;
    Decide(picture, width, height, w, h, object);
    lastWidth_ = w;
    lastHeight_ = h;
    lastFrame_ = frame;
    decided_ = true;
  }
  return raster_ ? *raster_ : *picture;
}

void SizedRaster::Decide(const std::shared_ptr<Texture>& picture, int width, int height, float w, float h,
                         const GameObject* object) {
  const Texture& current = raster_ ? *raster_ : *picture;
  if (current.Width() == width && current.Height() == height) return;
  // Held through the whole tween, so its rest size is still there when it ends.
  if (ScaleTweening(object)) {
    // First seen mid-tween: the size it rests at, as if first seen at rest.
    float fx, fy;
    if (decided_ || !RestFactor(object, fx, fy)) return;
    width = static_cast<int>(std::lround(w * fx));
    height = static_cast<int>(std::lround(h * fy));
    if (current.Width() == width && current.Height() == height) return;
  }
  if (picture->Width() == width && picture->Height() == height) {
    raster_.reset();
    return;
  }
  if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) return;
  // The first sight of a widget takes its size at once (nothing to rasterise twice).
  if (decided_ && steady_ < kSteadyFrames) {
    // The frames that show the size holding: a loop that sleeps on an unchanged frame would
    // otherwise leave the old raster drawn scaled until something else moved.
    if (object) object->OwnerScene().RequestFrame();
    return;
  }
  raster_ = picture->RasterAt(width, height);
  if (raster_ && keepBackendCopies_) raster_->KeepBackendCopy();
}

void SizedRaster::KeepBackendCopies() {
  keepBackendCopies_ = true;
  if (raster_) raster_->KeepBackendCopy();
}
