#include "platform/ui/FrameSignature.h"

#include <bit>

namespace {
enum Op : uint64_t { kClear = 1, kTexture, kFill, kPush, kPop };
}

void FrameSignature::Begin(int pixelWidth, int pixelHeight) {
  hash_ = 1469598103934665603ull;
  undecoded_.clear();
  width_ = pixelWidth;
  height_ = pixelHeight;
  Mix(uint64_t(uint32_t(pixelWidth)) << 32 | uint32_t(pixelHeight));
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
  Mix(texture.Id());
  Mix(texture.Version());
  Mix(worldFromLocal);
  Mix(localRect);
  Mix(uv);
  Mix(tint);
}

void FrameSignature::FillRect(const Affine2D& worldFromLocal, Rect localRect, Color color) {
  Mix(uint64_t(kFill));
  Mix(worldFromLocal);
  Mix(localRect);
  Mix(color);
}

void FrameSignature::PushClip(Rect worldRect) {
  Mix(uint64_t(kPush));
  Mix(worldRect);
}

void FrameSignature::PopClip() { Mix(uint64_t(kPop)); }
