#include "platform/engine/PackedPicture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "platform/engine/Texture.h"

namespace {
// A read frame: flat areas of a few colours (a backdrop, a table, a burger), or noise.
std::shared_ptr<Texture> Frame(int width, int height, bool noise) {
  auto frame = Texture::Create(width, height, TextureFormat::RGBA32);
  std::mt19937 random(7);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t r = noise ? uint8_t(random()) : uint8_t(x < width / 3 ? 200 : 40);
      uint8_t g = noise ? uint8_t(random()) : uint8_t(y < height / 2 ? 180 : 90);
      frame->SetPixel(x, y, {r, g, uint8_t((x / 50 + y / 50) % 3 * 60), 255});
    }
  return frame;
}

bool SameColours(const Texture& a, const Texture& b) {
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) {
      Color32 p = a.GetPixel(x, y), q = b.GetPixel(x, y);
      if (p.r != q.r || p.g != q.g || p.b != q.b) return false;
    }
  return true;
}
}  // namespace

// A frame of flat colours is kept in runs and read back the same, as often as it is read, its
// pixels let go between reads; noise, which runs would not halve, stays a plain 24-bit copy.
TEST(PackedPicture, FlatFramesAreKeptInRunsAndReadBackTheSameNoiseStaysPlain) {
  struct Case {
    const char* what;
    bool noise;
    bool packed;
  } cases[] = {{"flat colours", false, true}, {"noise", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto frame = Frame(333, 211, c.noise);
    frame->SetName("BurgurCapture");
    auto kept = PackedOpaqueCopy(*frame);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Format(), TextureFormat::RGB24);
    EXPECT_EQ(kept->Width(), 333);
    EXPECT_EQ(kept->Height(), 211);
    EXPECT_EQ(kept->Name(), "BurgurCapture");
    EXPECT_EQ(kept->PixelsResident(), !c.packed);
    EXPECT_TRUE(SameColours(*frame, *kept));
    kept->ReleasePixels();
    EXPECT_EQ(kept->PixelsResident(), !c.packed);
    EXPECT_TRUE(SameColours(*frame, *kept));
  }
}

namespace {
// The drawn frame, as the backend reads it: window pixels from the bottom-left corner.
class PictureFrame : public FrameSource {
 public:
  explicit PictureFrame(const Texture& frame) : frame_(frame) {}
  bool ReadFrame(Rect source, Texture& into, int destX, int destY) override {
    for (int y = 0; y < int(source.height); ++y)
      for (int x = 0; x < int(source.width); ++x)
        into.SetPixel(destX + x, destY + y, frame_.GetPixel(int(source.x) + x, int(source.y) + y));
    return true;
  }

 private:
  const Texture& frame_;
};
}  // namespace

// Read band by band (a short band last), the frame comes out as a whole read packs it: in runs
// for flat colours, plain for noise, in either case the same colours at the same places.
TEST(PackedPicture, AFrameReadInBandsIsTheFrame) {
  for (bool noise : {false, true}) {
    SCOPED_TRACE(noise ? "noise" : "flat colours");
    auto frame = Frame(333, 1001, noise);
    PictureFrame source(*frame);
    FrameSource* before = FrameSource::Current();
    FrameSource::SetCurrent(&source);
    auto packed = PackedFrame(333, 1001);
    FrameSource::SetCurrent(before);
    ASSERT_TRUE(packed);
    EXPECT_EQ(packed->Format(), TextureFormat::RGB24);
    EXPECT_EQ(packed->PixelsResident(), noise);
    EXPECT_TRUE(SameColours(*frame, *packed));
  }
  FrameSource* before = FrameSource::Current();
  FrameSource::SetCurrent(nullptr);
  EXPECT_EQ(PackedFrame(10, 10), nullptr) << "no frame to read";
  FrameSource::SetCurrent(before);
}
