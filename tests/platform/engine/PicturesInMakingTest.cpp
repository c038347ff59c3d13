// A changed screen's pictures made in rows are made on workers while the frame thread goes
// on: their copies made a few a call, each handed to the backend on the thread that polls,
// only once made, within the byte budget, and a picture its owner let go meanwhile is still
// made and handed over.
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

#include "platform/engine/Log.h"
#include "platform/engine/PicturesInMaking.h"
#include "platform/engine/Texture.h"

namespace {
// Rows wait until the test lets them through; red is the row's number.
class Gate {
 public:
  void Open() {
    std::lock_guard<std::mutex> held(lock_);
    open_ = true;
    changed_.notify_all();
  }
  void Pass() {
    std::unique_lock<std::mutex> held(lock_);
    changed_.wait(held, [&] { return open_; });
  }

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  bool open_ = false;
};

struct Copy {
  std::vector<uint8_t> red;  // per row
  std::thread::id finishedOn;
  int finished = -1;  // -1: never, else whether made
};

// Once handed over, the picture no longer counts against the budget.
class CopyRows : public BackendRows {
 public:
  CopyRows(Copy& copy, size_t bytes, std::mutex& lock, size_t& held)
      : copy_(copy), bytes_(bytes), lock_(lock), held_(held) {}
  void Put(int top, int count, const uint8_t* rgba, size_t pitch) override {
    for (int y = 0; y < count; ++y) copy_.red[size_t(top + y)] = rgba[y * pitch];
  }
  void Finish(bool made) override {
    copy_.finishedOn = std::this_thread::get_id();
    copy_.finished = made ? 1 : 0;
    std::lock_guard<std::mutex> guard(lock_);
    held_ -= bytes_;
  }

 private:
  Copy& copy_;
  size_t bytes_;
  std::mutex& lock_;
  size_t& held_;
};

std::shared_ptr<Texture> GatedPicture(Gate& gate, int w, int h, const char* name, std::mutex& lock, size_t& held,
                                      size_t& mostHeld) {
  auto picture = Texture::CreateDeferred(w, h, [&gate, &lock, &held, &mostHeld](PixelRows& out, int width, int height) {
    {
      std::lock_guard<std::mutex> guard(lock);
      held += size_t(width) * height * 4;
      mostHeld = std::max(mostHeld, held);
    }
    gate.Pass();
    std::vector<uint8_t> rows(size_t(width) * height * 4, 255);
    for (int y = 0; y < height; ++y) rows[size_t(y) * width * 4] = uint8_t(y);
    out.Put(0, height, rows.data(), size_t(width) * 4);
    return width != 7;  // the 7-wide picture cannot be made
  });
  picture->SetName(name);
  return picture;
}
}  // namespace

TEST(PicturesInMaking, HandsEachPictureOverOnlyWhenMadeOnThePollingThreadWithinTheBudget) {
  Gate gate;
  std::mutex lock;
  size_t held = 0, mostHeld = 0;
  std::map<const Texture*, Copy> copies;
  const auto caller = std::this_thread::get_id();
  constexpr size_t kBudget = 2 * 40 * 30 * 4;
  PicturesInMaking making(
      [&](const Texture& t) -> std::unique_ptr<BackendRows> {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        Copy& copy = copies[&t];
        copy.red.assign(size_t(t.Height()), 0);
        return std::make_unique<CopyRows>(copy, size_t(t.Width()) * t.Height() * 4, lock, held);
      },
      kBudget);

  std::vector<std::shared_ptr<Texture>> pictures;
  for (int i = 0; i < 4; ++i) pictures.push_back(GatedPicture(gate, 40, 30, "tile", lock, held, mostHeld));
  pictures.push_back(GatedPicture(gate, 7, 3, "broken", lock, held, mostHeld));
  auto plain = Texture::Create(5, 5);  // its pixels are there: nothing to make
  std::vector<const Texture*> asked{plain.get()};
  for (const auto& p : pictures) asked.push_back(p.get());
  Log::Clear();
  making.Add(asked, 1);  // copies spread over calls: one at least
  EXPECT_EQ(copies.size(), 1u);
  EXPECT_EQ(making.Ids().size(), 5u) << "every picture is taken at once";
  making.Add(asked);  // asked again while in making: nothing new, the rest of the copies made
  const Texture* letGo = pictures[1].get();
  pictures[1].reset();  // its widget went while it was in making

  EXPECT_EQ(making.Ids().size(), 5u);
  EXPECT_FALSE(making.Poll());
  for (auto& [texture, copy] : copies) EXPECT_EQ(copy.finished, -1) << "handed over before it was made";

  gate.Open();
  making.Finish();
  EXPECT_TRUE(making.Poll());
  EXPECT_TRUE(making.Ids().empty());
  ASSERT_EQ(copies.size(), 5u);
  for (auto& [texture, copy] : copies) {
    EXPECT_EQ(copy.finishedOn, caller);
    const bool broken = copy.red.size() == 3;
    EXPECT_EQ(copy.finished, broken ? 0 : 1);
    if (!broken) {
      for (size_t y = 0; y < copy.red.size(); ++y) ASSERT_EQ(copy.red[y], y);
    }
  }
  EXPECT_EQ(copies.at(letGo).finished, 1);
  EXPECT_LE(mostHeld, kBudget) << "more started at once than the budget allows";
  int warnings = 0;
  for (const LogLine& line : Log::Lines()) warnings += line.text == "Picture \"broken\" could not be decoded: drawn empty";
  EXPECT_EQ(warnings, 1);
}
