/*
 * Makes a picture's rows into a memory buffer on one thread, then passes them to the backend in
 * bands on several. The constructor starts the making, Give joins it before reading rows_ and
 * made_, and the destructor joins it if Give was not called; that join is why neither field needs
 * a lock. Where threads are not available, the constructor makes the rows itself before it
 * returns.
 */
#include "platform/engine/RowsAhead.h"

#include <algorithm>
#include <cstring>

#include "platform/engine/Threads.h"
#include "platform/engine/UsableCores.h"

namespace {
class RowsInto : public PixelRows {
 public:
  RowsInto(std::vector<uint8_t>& rows, int width, int height) : rows_(rows), width_(width), height_(height) {}
  // Rows outside the picture are skipped: top -2 with count 4 writes rows 0 and 1 from the
  // source's rows 2 and 3. The pitch may be larger than a row's own bytes.
  void Put(int top, int count, const uint8_t* rgba, size_t pitch) override {
    const size_t rowBytes = size_t(width_) * 4;
    for (int y = std::max(top, 0); y < std::min(top + count, height_); ++y)
      std::memcpy(rows_.data() + size_t(y) * rowBytes, rgba + size_t(y - top) * pitch, rowBytes);
  }

 private:
  std::vector<uint8_t>& rows_;
  int width_, height_;
};
}  // namespace

RowsAhead::RowsAhead(Texture::RowSource source, int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {
  // The thread works through `this`, so the object must stay at its address until the join.
  auto make = [this, source = std::move(source)] {
    // The pages are touched by the bands that fill them, on their threads.
    rows_.resize(size_t(width_) * height_ * 4);
    RowsInto into(rows_, width_, height_);
    made_ = source(into, width_, height_);
  };
  if constexpr (kThreadsAvailable)
    thread_ = std::thread(make);
  else
    make();
}

RowsAhead::~RowsAhead() {
  if (thread_.joinable()) thread_.join();
}

bool RowsAhead::Give(PixelRows& out) {
  if (thread_.joinable()) thread_.join();
  if (!made_) return false;
  // The backend converts what it is given: in bands, that is spread over the cores too.
  const int bands = std::clamp(std::min(UsableCores(), 8), 1, std::max(1, height_ / 32));
  const size_t rowBytes = size_t(width_) * 4;
  auto band = [&](int b) {
    // Each band ends where the next begins, so no row is lost or put twice: 100 rows in 3 bands
    // give 0 to 33, 33 to 66 and 66 to 100.
    const int top = height_ * b / bands, bottom = height_ * (b + 1) / bands;
    // Put is called from several threads at once, on rows that do not overlap; `out` must allow
    // that.
    out.Put(top, bottom - top, rows_.data() + size_t(top) * rowBytes, rowBytes);
  };
  std::vector<std::thread> threads;
  for (int b = 1; b < bands; ++b)
    if constexpr (kThreadsAvailable)
      threads.emplace_back(band, b);
    else
      band(b);
  band(0);
  for (auto& t : threads) t.join();
  // The swap gives the memory back at once, where clear() would keep it. The rows are gone
  // afterwards, so Give is for a single call.
  std::vector<uint8_t>().swap(rows_);
  return true;
}
