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
  itemDraws_ = 0;
  itemVersions_ = 0;
  itemPicture_ = {};
}

void FrameSignature::EndItem() {
  inItem_ = false;
  Item item = itemDraws_ == 1 && itemPicture_.picture ? itemPicture_ : Item{};
  item.placement = hash_;
  // The pictures' versions are summed last, so the same placement is seen without them.
  Mix(itemVersions_);
  item.hash = hash_;
  item.box = itemBox_;
  item.wholeOnly = itemWholeOnly_;
  items_.push_back(item);
  hash_ = itemHash_;
  Mix(item.hash);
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

std::vector<PixelBox> FrameSignature::Difference(const std::vector<Item>& before, const std::vector<Item>& after) {
  std::vector<PixelBox> dirty;
  auto add = [&dirty](const PixelBox& box) {
    if (!box.Empty()) dirty.push_back(box);
  };
  if (before.size() == after.size()) {
    for (size_t i = 0; i < before.size(); ++i) {
      const Item &was = before[i], &is = after[i];
      if (was == is) continue;
      // Only some of a picture's pixels changed: only where they fall.
      bool samePlace = is.picture && is.pictureId == was.pictureId && is.placement == was.placement &&
                       is.pictureVersion != was.pictureVersion && is.box.x0 == was.box.x0 &&
                       is.box.y0 == was.box.y0 && is.box.x1 == was.box.x1 && is.box.y1 == was.box.y1;
      Texture::ChangedRect texels = samePlace ? is.picture->ChangedSince(was.pictureVersion) : Texture::ChangedRect{};
      if (samePlace && !texels.whole) {
        add(PixelsOfTexels(is, texels));
      } else {
        add(was.box);
        add(is.box);
      }
    }
    return dirty;
  }
  // Widgets came or went: what lies between the common start and the common end changed.
  size_t prefix = 0;
  while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) ++prefix;
  size_t suffix = 0;
  while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
         before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
    ++suffix;
  for (size_t i = prefix; i < before.size() - suffix; ++i) add(before[i].box);
  for (size_t i = prefix; i < after.size() - suffix; ++i) add(after[i].box);
  return dirty;
}

PixelBox FrameSignature::PixelsOfTexels(const Item& item, const Texture::ChangedRect& texels) {
  // Rounded outwards, and a texel wider each side for a copy that is filtered.
  int grow = item.wholeOnly ? 1 : 0;
  float x0 = item.left + float(texels.x0 - grow) * item.perTexelX, x1 = item.left + float(texels.x1 + grow) * item.perTexelX;
  float y0 = item.top + float(texels.top - grow) * item.perTexelY, y1 = item.top + float(texels.bottom + grow) * item.perTexelY;
  PixelBox box{int(std::floor(std::min(x0, x1))) - 1, int(std::floor(std::min(y0, y1))) - 1,
               int(std::ceil(std::max(x0, x1))) + 1, int(std::ceil(std::max(y0, y1))) + 1};
  return box.Intersect(item.box);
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
  // An item sums its pictures' versions at its end.
  if (inItem_) itemVersions_ = itemVersions_ * 1099511628211ull + texture.Version();
  else Mix(texture.Version());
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
  if (!inItem_) return;
  ++itemDraws_;
  if (!upright || uv.width <= 0 || uv.height <= 0) {
    itemPicture_.picture = nullptr;
    return;
  }
  // Texel column c lies at local x = local.x + (c / tw - uv.x) / uv.width * local.width; rows
  // count from the top while v runs up.
  const float tw = float(texture.Width()), th = float(texture.Height());
  const float unitsPerTexelX = localRect.width / (uv.width * tw), unitsPerTexelY = localRect.height / (uv.height * th);
  const float localLeft = localRect.x - uv.x * tw * unitsPerTexelX;
  const float localTop = localRect.y + (1.0f - uv.y) * th * unitsPerTexelY;
  itemPicture_.picture = &texture;
  itemPicture_.pictureId = texture.Id();
  itemPicture_.pictureVersion = texture.Version();
  itemPicture_.left = width_ * 0.5f + (m.a * localLeft + m.tx) * perUnit_;
  itemPicture_.top = height_ * 0.5f - (m.d * localTop + m.ty) * perUnit_;
  itemPicture_.perTexelX = m.a * unitsPerTexelX * perUnit_;
  itemPicture_.perTexelY = m.d * unitsPerTexelY * perUnit_;
}

void FrameSignature::FillRect(const Affine2D& worldFromLocal, Rect localRect, Color color) {
  Mix(uint64_t(kFill));
  if (inItem_) ++itemDraws_;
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
