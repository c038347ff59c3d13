/*
 * Run-length codes raster rows as they pass through and puts them out again on request. A
 * Recording forwards its rows and stores a coded chunk for each Put; Keep packs the chunks into
 * one Entry, which Replay decodes into another PixelRows. `entries_` runs from least to most
 * recently used under `lock_`. Entries are constant and shared, so Replay decodes without the lock
 * even while Keep or Reset drops the same one.
 */
#include "platform/sdl/RasterMemory.h"

#include <algorithm>
#include <cstring>
#include <thread>

#include "platform/engine/ProcessState.h"
#include "platform/engine/Threads.h"
#include "platform/engine/WorkerThread.h"

namespace {
struct Remembered {
  RasterMemory memory;
  // A backdrop made ahead keeps its raster when done: the next run must not find it.
  void Reset() {
    FileWriter().WaitIdle();
    memory.Reset();
  }
};

uint32_t PixelAt(const uint8_t* p) {
  uint32_t v;
  // memcpy reads four bytes at any alignment and keeps their order, so Replay can hand the values
  // back as bytes.
  std::memcpy(&v, p, 4);
  return v;
}
}  // namespace

RasterMemory& RasterMemory::Get() { return ProcessState::Get<Remembered>().memory; }

void RasterMemory::Recording::Put(int top, int count, const uint8_t* rgba, size_t pitch) {
  out_.Put(top, count, rgba, pitch);
  Chunk chunk{top, count, {}, {}};
  uint32_t pixel = 0;
  uint8_t run = 0;
  for (int y = 0; y < count; ++y)
    for (int x = 0; x < width_; ++x) {
      uint32_t p = PixelAt(rgba + y * pitch + size_t(x) * 4);
      // Runs carry on across row ends and stop at 255, the most a byte holds: 600 equal pixels
      // become runs of 255, 255 and 90.
      if (run > 0 && p == pixel && run < UINT8_MAX) {
        ++run;
        continue;
      }
      if (run > 0) chunk.lengths.push_back(run), chunk.pixels.push_back(pixel);
      run = 1, pixel = p;
    }
  if (run > 0) chunk.lengths.push_back(run), chunk.pixels.push_back(pixel);
  // Coding is finished before the lock is taken, so threads putting different rows wait for each
  // other only at the push.
  std::lock_guard<std::mutex> held(lock_);
  chunks_.push_back(std::move(chunk));
}

bool RasterMemory::Replay(const Key& key, PixelRows& out) {
  std::shared_ptr<const Entry> entry;
  {
    std::lock_guard<std::mutex> held(lock_);
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e->key == key; });
    if (it == entries_.end()) return false;
    entry = *it;
    entries_.erase(it);
    entries_.push_back(entry);  // the newest again
  }
  ++replays_;
  const size_t rowPixels = size_t(key.width);
  // A few rows at a time: the rows made again never all wait in memory at once.
  auto replay = [&](const Entry::Chunk& chunk) {
    constexpr int kRowsAtATime = 8;
    std::vector<uint32_t> pixels(rowPixels * std::min(chunk.count, kRowsAtATime));
    size_t run = chunk.first;
    const size_t end = chunk.first + chunk.size;
    // `left` outlives each batch because a run can span two: with 10 pixels still wanted and 255
    // left, 245 carry over.
    uint32_t left = run < end ? entry->lengths[run] : 0;
    for (int top = 0; top < chunk.count; top += kRowsAtATime) {
      const int rows = std::min(kRowsAtATime, chunk.count - top);
      uint32_t* at = pixels.data();
      for (size_t want = rowPixels * rows; want > 0 && run < end;) {
        uint32_t n = uint32_t(std::min<size_t>(left, want));
        at = std::fill_n(at, n, entry->pixels[run]);
        want -= n;
        if ((left -= n) == 0 && ++run < end) left = entry->lengths[run];
      }
      out.Put(chunk.top + top, rows, reinterpret_cast<const uint8_t*>(pixels.data()), rowPixels * 4);
    }
  };
  std::vector<std::thread> threads;
  // Chunk 0 stays with the calling thread, so three chunks start two threads. `out` then gets Put
  // calls from several threads at once, in no fixed order.
  for (size_t c = 1; c < entry->chunks.size(); ++c)
    if constexpr (kThreadsAvailable)
      threads.emplace_back(replay, std::cref(entry->chunks[c]));
    else
      replay(entry->chunks[c]);
  if (!entry->chunks.empty()) replay(entry->chunks[0]);
  // The threads use locals of this call by reference, `entry` among them, so they must end before
  // it returns.
  for (auto& t : threads) t.join();
  return true;
}

void RasterMemory::Keep(Key key, Recording& made) {
  auto entry = std::make_shared<Entry>();
  entry->key = std::move(key);
  {
    std::lock_guard<std::mutex> held(made.lock_);
    size_t runs = 0;
    for (const auto& chunk : made.chunks_) runs += chunk.lengths.size();
    entry->lengths.reserve(runs);
    entry->pixels.reserve(runs);
    for (const auto& chunk : made.chunks_) {
      // Taken before this chunk's runs are appended, so the size so far is its first index: chunks
      // of 40 and 25 runs start at 0 and 40.
      entry->chunks.push_back({chunk.top, chunk.count, entry->pixels.size(), chunk.pixels.size()});
      entry->lengths.insert(entry->lengths.end(), chunk.lengths.begin(), chunk.lengths.end());
      entry->pixels.insert(entry->pixels.end(), chunk.pixels.begin(), chunk.pixels.end());
    }
    made.chunks_.clear();
  }
  // An entry over the budget by itself would make the loop below forget everything, itself
  // included. Past this check the newest entry fits, so that loop stops before the list is empty.
  if (entry->Bytes() > kBudgetBytes) return;
  std::lock_guard<std::mutex> held(lock_);
  std::erase_if(entries_, [&](const auto& e) { return e->key == entry->key; });
  entries_.push_back(entry);
  size_t total = 0;
  for (const auto& e : entries_) total += e->Bytes();
  while (total > kBudgetBytes) {
    total -= entries_.front()->Bytes();
    entries_.erase(entries_.begin());
  }
}

size_t RasterMemory::Bytes() const {
  std::lock_guard<std::mutex> held(lock_);
  size_t total = 0;
  for (const auto& e : entries_) total += e->Bytes();
  return total;
}

void RasterMemory::Reset() {
  std::lock_guard<std::mutex> held(lock_);
  entries_.clear();
  replays_ = 0;
}
