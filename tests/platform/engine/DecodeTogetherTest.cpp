// A frame's new pictures are made on several threads, each handed over on the caller's thread
// as soon as it is made, and no more of them held at once than the byte budget allows.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

#include "platform/engine/Log.h"
#include "platform/engine/Texture.h"

TEST(DecodeTogether, HandsEachPictureOverOnTheCallersThreadWithinTheBudget) {
  constexpr size_t kSmall = 100 * 100 * 4, kLarge = 300 * 300 * 4, kBudget = 2 * kSmall;
  std::mutex lock;
  size_t held = 0, mostHeld = 0;
  bool overBudget = false;
  auto source = [&](uint8_t*, int w, int h, TextureFormat) {
    size_t bytes = size_t(w) * h * 4;
    {
      std::lock_guard<std::mutex> guard(lock);
      held += bytes;
      mostHeld = std::max(mostHeld, held);
      overBudget = overBudget || (held > kBudget && held != bytes);  // over it only alone
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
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
      },
      kBudget);

  EXPECT_EQ(handed.size(), pictures.size());
  for (const auto& p : pictures) EXPECT_EQ(std::count(handed.begin(), handed.end(), p.get()), 1);
  EXPECT_FALSE(overBudget) << "most held at once: " << mostHeld << " bytes";
  EXPECT_GE(mostHeld, kLarge) << "the picture over the budget was not made";
  int warnings = 0;
  for (const LogLine& line : Log::Lines())
    warnings += line.text == "Picture \"broken\" could not be decoded: drawn empty";
  EXPECT_EQ(warnings, 1);
}
