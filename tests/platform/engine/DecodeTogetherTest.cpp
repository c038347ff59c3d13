// A frame's new pictures are made on several threads, each handed over on the caller's thread
// as soon as it is made, and no more of them held at once than the byte budget allows (beside
// one larger than it, which does not hold the others back); those
// made in rows go straight into the backend's copy where it takes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

#include "platform/engine/Log.h"
#include "platform/engine/Texture.h"
#include "platform/engine/UsableCores.h"

TEST(DecodeTogether, HandsEachPictureOverOnTheCallersThreadWithinTheBudget) {
  constexpr size_t kSmall = 100 * 100 * 4, kLarge = 300 * 300 * 4, kBudget = 2 * kSmall;
  std::mutex lock;
  std::condition_variable smallStarted;
  size_t held = 0, mostHeld = 0;
  bool overBudget = false, largeHeld = false, largeHandedOver = false, madeBesideLarge = false;
  auto source = [&](uint8_t*, int w, int h, TextureFormat) {
    size_t bytes = size_t(w) * h * 4;
    {
      std::lock_guard<std::mutex> guard(lock);
      held += bytes;
      largeHeld = largeHeld || bytes == kLarge;
      madeBesideLarge = madeBesideLarge || (bytes != kLarge && !largeHandedOver);
      mostHeld = std::max(mostHeld, held);
      // Over it only by the one larger than it.
      overBudget = overBudget || held - (largeHeld ? kLarge : 0) > kBudget;
    }
    if (bytes == kLarge && UsableCores() > 1) {
      // The large one is still in making when a small one starts, however busy the machine:
      // it waits for one (for at most 2 s, so a maker that holds the small ones back fails).
      std::unique_lock<std::mutex> guard(lock);
      smallStarted.wait_for(guard, std::chrono::seconds(2), [&] { return madeBesideLarge; });
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      smallStarted.notify_all();
    }
    return w != 7;  // the 7-wide picture cannot be made
  };
  std::vector<std::shared_ptr<Texture>> pictures;
  for (int i = 0; i < 8; ++i) pictures.push_back(Texture::CreateDeferred(100, 100, TextureFormat::RGBA32, source));
  pictures.push_back(Texture::CreateDeferred(300, 300, TextureFormat::RGBA32, source));
  pictures.push_back(Texture::CreateDeferred(7, 1, TextureFormat::RGBA32, source));
  pictures.back()->SetName("broken");
  auto plain = Texture::Create(10, 10);  // its pixels are there: nothing to make
  std::vector<const Texture*> asked{plain.get()};
  for (const auto& p : pictures) asked.push_back(p.get());
  asked.push_back(pictures[0].get());  // asked twice, made once

  Log::Clear();
  const auto caller = std::this_thread::get_id();
  std::vector<const Texture*> handed;
  Texture::DecodeTogether(
      asked,
      [&](const Texture& made) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        EXPECT_TRUE(made.PixelsResident());
        handed.push_back(&made);
        made.ReleasePixels();  // as the backend does once it has its copy
        std::lock_guard<std::mutex> guard(lock);
        held -= size_t(made.Width()) * made.Height() * 4;
        if (made.Width() == 300) largeHeld = false, largeHandedOver = true;
      },
      kBudget);

  EXPECT_EQ(handed.size(), pictures.size());
  for (const auto& p : pictures) EXPECT_EQ(std::count(handed.begin(), handed.end(), p.get()), 1);
  EXPECT_FALSE(overBudget) << "most held at once: " << mostHeld << " bytes";
  EXPECT_GE(mostHeld, kLarge) << "the picture over the budget was not made";
  // One thread makes them one after another.
  if (UsableCores() > 1) EXPECT_TRUE(madeBesideLarge) << "the small pictures waited for the large one";
  int warnings = 0;
  for (const LogLine& line : Log::Lines())
    warnings += line.text == "Picture \"broken\" could not be decoded: drawn empty";
  EXPECT_EQ(warnings, 1);
}

namespace {
// What the backend's copy was given, kept after the copy is gone.
struct CopyRecord {
  CopyRecord(int width, int height) : width(width), pixels(size_t(width) * height * 4), given(height) {}
  uint8_t Red(int x, int y) const { return pixels[(size_t(y) * width + x) * 4]; }
  int width;
  std::vector<uint8_t> pixels;
  std::vector<int> given;  // per row, how many times
  std::thread::id finishedOn;
  int finished = -1;  // -1: never, else whether made
  bool everyRowOnce = false;
};

class RecordedCopy : public BackendRows {
 public:
  explicit RecordedCopy(CopyRecord& record) : record_(record) {}
  void Put(int top, int count, const uint8_t* rgba, size_t pitch) override {
    std::lock_guard<std::mutex> guard(lock_);
    for (int y = 0; y < count; ++y) {
      const size_t rowBytes = size_t(record_.width) * 4;
      std::memcpy(record_.pixels.data() + size_t(top + y) * rowBytes, rgba + y * pitch, rowBytes);
      ++record_.given[size_t(top + y)];
    }
  }
  void Finish(bool made) override {
    record_.finishedOn = std::this_thread::get_id();
    record_.finished = made ? 1 : 0;
    record_.everyRowOnce = std::all_of(record_.given.begin(), record_.given.end(), [](int n) { return n == 1; });
  }

 private:
  std::mutex lock_;
  CopyRecord& record_;
};
}  // namespace

TEST(DecodeTogether, PicturesMadeInRowsGoStraightIntoTheBackendsCopy) {
  // Two bands on threads of their own, as a large SVG is made; red is the row's number.
  auto rows = [](PixelRows& out, int w, int h) {
    auto band = [&](int top, int bottom) {
      std::vector<uint8_t> pixels(size_t(w) * (bottom - top) * 4);
      for (int y = top; y < bottom; ++y)
        for (int x = 0; x < w; ++x) {
          uint8_t* p = pixels.data() + (size_t(y - top) * w + x) * 4;
          p[0] = uint8_t(y), p[3] = 255;
        }
      out.Put(top, bottom - top, pixels.data(), size_t(w) * 4);
    };
    std::thread lower(band, h / 2, h);
    band(0, h / 2);
    lower.join();
    return w != 7;  // the 7-wide picture cannot be made
  };
  auto straight = Texture::CreateDeferred(60, 40, rows), refused = Texture::CreateDeferred(30, 20, rows),
       broken = Texture::CreateDeferred(7, 4, rows);
  straight->SetName("straight"), refused->SetName("refused"), broken->SetName("broken");
  std::map<const Texture*, CopyRecord> made;
  const auto caller = std::this_thread::get_id();
  std::vector<const Texture*> readied;

  Log::Clear();
  Texture::DecodeTogether(
      {straight.get(), refused.get(), broken.get()}, [&](const Texture& t) { readied.push_back(&t); }, SIZE_MAX,
      [&](const Texture& t) -> std::unique_ptr<BackendRows> {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        if (&t == refused.get()) return nullptr;  // a backend that cannot take this one
        return std::make_unique<RecordedCopy>(made.try_emplace(&t, t.Width(), t.Height()).first->second);
      });

  // Taken straight: every row once, finished on the caller's thread, the picture's own pixels never made.
  const CopyRecord& copy = made.at(straight.get());
  EXPECT_EQ(copy.finished, 1);
  EXPECT_EQ(copy.finishedOn, caller);
  EXPECT_TRUE(copy.everyRowOnce);
  EXPECT_EQ(copy.Red(5, 0), 0);
  EXPECT_EQ(copy.Red(59, 39), 39);
  EXPECT_FALSE(straight->PixelsResident());
  // Refused by the backend: made in the picture's own pixels and handed over as before.
  ASSERT_EQ(readied, std::vector<const Texture*>{refused.get()});
  EXPECT_TRUE(refused->PixelsResident());
  EXPECT_EQ(refused->GetPixel(3, 19).r, 0) << "the top row";
  EXPECT_EQ(refused->GetPixel(3, 0).r, 19);
  // Failed: the copy is finished empty, with the one warning.
  EXPECT_EQ(made.at(broken.get()).finished, 0);
  EXPECT_EQ(Log::Count("Picture \"broken\" could not be decoded: drawn empty"), 1);
}
