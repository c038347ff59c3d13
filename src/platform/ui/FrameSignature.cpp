#include "platform/ui/FrameSignature.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/engine/Input.h"

namespace {
enum Op : uint64_t { kClear = 1, kTexture, kFill, kPush, kPop };
}

PixelBox PixelBox::Union(const PixelBox& o) const {
  if (Empty()) return o;
  if (o.Empty()) return *this;
  return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

PixelBox PixelBox::Intersect(const PixelBox& o) const {
  PixelBox r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  return r.Empty() ? PixelBox{} : r;
}

void FrameSignature::Begin(int pixelWidth, int pixelHeight) {
  hash_ = 1469598103934665603ull;
  undecoded_.clear();
  pictures_.clear();
  items_.clear();
  clips_.clear();
  inItem_ = false;
  width_ = pixelWidth;
  height_ = pixelHeight;
  // As the canvas maps units: a portrait frame is taller than 720 units.
  perUnit_ = pixelHeight > 0 ? pixelHeight / Screen::VirtualSizeFor(pixelWidth, pixelHeight).y : 1.0f;
  Mix(uint64_t(uint32_t(pixelWidth)) << 32 | uint32_t(pixelHeight));
}

// An item is summed up from a fixed start, so it does not depend on the widgets before it;
// the frame's running sum then takes the item's in.
void FrameSignature::BeginItem() {
  inItem_ = true;
  itemHash_ = hash_;
  hash_ = 1469598103934665603ull;
  itemBox_ = {};
  itemWholeOnly_ = false;
}

void FrameSignature::EndItem() {
  inItem_ = false;
  uint64_t item = hash_;
  items_.push_back({item, itemBox_, itemWholeOnly_});
  hash_ = itemHash_;
  Mix(item);
}

// Marks the pixels a draw may touch: its bounds, rounded out and widened by a pixel for
// filtering, inside the clip windows pushed around it.
void FrameSignature::Touch(const Affine2D& m, Rect local, bool exact) {
  if (!inItem_) return;
  if (!exact) itemWholeOnly_ = true;
  float xs[4], ys[4];
  const float lx[4] = {local.x, local.x + local.width, local.x, local.x + local.width};
  const float ly[4] = {local.y, local.y, local.y + local.height, local.y + local.height};
  for (int i = 0; i < 4; ++i) {
    Vector3 w = m.Apply({lx[i], ly[i], 0});
    xs[i] = width_ * 0.5f + w.x * perUnit_;
    ys[i] = height_ * 0.5f - w.y * perUnit_;
  }
  PixelBox box{int(std::floor(*std::min_element(xs, xs + 4))) - 2, int(std::floor(*std::min_element(ys, ys + 4))) - 2,
               int(std::ceil(*std::max_element(xs, xs + 4))) + 2, int(std::ceil(*std::max_element(ys, ys + 4))) + 2};
  box = box.Intersect({0, 0, width_, height_});
  if (!clips_.empty()) box = box.Intersect(clips_.back());
  itemBox_ = itemBox_.Union(box);
}

PixelBox FrameSignature::Difference(const std::vector<Item>& before, const std::vector<Item>& after) {
  PixelBox dirty;
  if (before.size() == after.size()) {
    for (size_t i = 0; i < before.size(); ++i)
      if (!(before[i] == after[i])) dirty = dirty.Union(before[i].box).Union(after[i].box);
    return dirty;
  }
  // Widgets came or went: what lies between the common start and the common end changed.
  size_t prefix = 0;
  while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) ++prefix;
  size_t suffix = 0;
  while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
         before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
    ++suffix;
  for (size_t i = prefix; i < before.size() - suffix; ++i) dirty = dirty.Union(before[i].box);
  for (size_t i = prefix; i < after.size() - suffix; ++i) dirty = dirty.Union(after[i].box);
  return dirty;
}

Rect FrameSignature::WorldRectOf(const PixelBox& box) const {
  float left = (box.x0 - width_ * 0.5f) / perUnit_, right = (box.x1 - width_ * 0.5f) / perUnit_;
  float top = (height_ * 0.5f - box.y0) / perUnit_, bottom = (height_ * 0.5f - box.y1) / perUnit_;
  return {left, bottom, right - left, top - bottom};
}

void FrameSignature::Mix(uint64_t value) {
  // splitmix64 step over the running value: order matters, as it does for drawing.
  uint64_t z = hash_ ^ (value + 0x9e3779b97f4a7c15ull + (hash_ << 6) + (hash_ >> 2));
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  hash_ = z ^ (z >> 31);
}

void FrameSignature::Mix(float value) { Mix(uint64_t(std::bit_cast<uint32_t>(value))); }

void FrameSignature::Mix(const Affine2D& m) {
  for (float v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) Mix(v);
}

void FrameSignature::Mix(Rect r) {
  for (float v : {r.x, r.y, r.width, r.height}) Mix(v);
}

void FrameSignature::Mix(Color c) {
  for (float v : {c.r, c.g, c.b, c.a}) Mix(v);
}

void FrameSignature::Clear(Color color) {
  Mix(uint64_t(kClear));
  Mix(color);
}

void FrameSignature::DrawTexture(const Texture& texture, const Affine2D& worldFromLocal, Rect localRect, Rect uv,
                                 Color tint) {
  Mix(uint64_t(kTexture));
  if (!texture.PixelsResident() && texture.Backend().version != texture.Version()) undecoded_.push_back(&texture);
  pictures_.push_back(texture.Id());
  Mix(texture.Id());
  Mix(texture.Version());
  Mix(worldFromLocal);
  Mix(localRect);
  Mix(uv);
  Mix(tint);
  // A copy at one texel per pixel, upright, is the same pixels however a clip cuts it.
  const Affine2D& m = worldFromLocal;
  bool upright = std::fabs(m.b) < 1e-5f && std::fabs(m.c) < 1e-5f && m.a > 0 && m.d > 0;
  bool oneToOne = upright && std::fabs(localRect.width * m.a * perUnit_ - uv.width * texture.Width()) < 0.5f &&
                  std::fabs(localRect.height * m.d * perUnit_ - uv.height * texture.Height()) < 0.5f;
  Touch(worldFromLocal, localRect, oneToOne);
}

void FrameSignature::FillRect(const Affine2D& worldFromLocal, Rect localRect, Color color) {
  Mix(uint64_t(kFill));
  Mix(worldFromLocal);
  Mix(localRect);
  Mix(color);
  Touch(worldFromLocal, localRect, std::fabs(worldFromLocal.b) < 1e-5f && std::fabs(worldFromLocal.c) < 1e-5f);
}

void FrameSignature::PushClip(Rect worldRect) {
  Mix(uint64_t(kPush));
  Mix(worldRect);
  PixelBox box{int(std::floor(width_ * 0.5f + worldRect.x * perUnit_)),
               int(std::floor(height_ * 0.5f - (worldRect.y + worldRect.height) * perUnit_)),
               int(std::ceil(width_ * 0.5f + (worldRect.x + worldRect.width) * perUnit_)),
               int(std::ceil(height_ * 0.5f - worldRect.y * perUnit_))};
  clips_.push_back(clips_.empty() ? box : box.Intersect(clips_.back()));
}

void FrameSignature::PopClip() {
  Mix(uint64_t(kPop));
  if (!clips_.empty()) clips_.pop_back();
}
