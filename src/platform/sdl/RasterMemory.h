#pragma once
// Large SVG rasters remembered run-length coded, so a screen shown again takes its backdrop
// from memory in a few milliseconds instead of rasterising it for tens. Flat cartoon art
// codes to a twentieth of its pixels or less; the pixels come back exactly as they were made.
// The newest pictures are kept within a byte budget. Any thread may use it.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/Texture.h"

class RasterMemory {
 public:
  /// What tells one raster from another: the SVG's text, the size it was made at and how
  /// many bands it was made in (band edges move a few anti-aliased pixels).
  struct Key {
    std::string svg;
    int width = 0, height = 0, bands = 0;
    bool operator==(const Key&) const = default;
  };
  /// Rows of a raster as they are made, coded on the thread that made them; Keep them once
  /// every row is in.
  class Recording : public PixelRows {
   public:
    Recording(PixelRows& out, int width) : out_(out), width_(width) {}
    void Put(int top, int count, const uint8_t* rgba, size_t pitch) override;

   private:
    friend class RasterMemory;
    // Runs of one RGBA pixel over the chunk's rows, up to 255 long: most are a pixel or two
    // (anti-aliased edges), so a byte for the length keeps them small.
    struct Chunk {
      int top = 0, count = 0;
      std::vector<uint8_t> lengths;
      std::vector<uint32_t> pixels;
    };
    PixelRows& out_;
    int width_;
    std::mutex lock_;
    std::vector<Chunk> chunks_;
  };

  /// The process's memory.
  static RasterMemory& Get();
  /// Puts the remembered raster's rows into `out` (its chunks on threads of their own);
  /// false when it is not remembered.
  bool Replay(const Key& key, PixelRows& out);
  /// Remembers what `made` recorded, forgetting the oldest past the budget.
  void Keep(Key key, Recording& made);
  /// Bytes the coded rasters hold.
  size_t Bytes() const;
  /// How many rasters were put back from memory.
  int Replays() const { return replays_; }
  /// Coded bytes kept at most: about three backdrops.
  static constexpr size_t kBudgetBytes = 1u << 20;
  /// Whether a raster of `width` × `height` could be kept once coded: flat art codes to about
  /// a twentieth of its pixels, so one of more than twenty budgets' pixels would be refused
  /// (a backdrop of a 3840 × 2160 window, 41 MB, codes to about 2 MB).
  static bool MayKeep(int width, int height) { return int64_t(width) * height * 4 <= 20 * int64_t(kBudgetBytes); }
  void Reset();

 private:
  // Two blocks for all its runs, the pixels' large enough to be mapped on its own, so it goes
  // back to the system whole when forgotten.
  struct Entry {
    Key key;
    struct Chunk {
      int top = 0, count = 0;
      size_t first = 0, size = 0;  // its runs in `lengths` and `pixels`
    };
    std::vector<Chunk> chunks;
    std::vector<uint8_t> lengths;
    std::vector<uint32_t> pixels;
    size_t Bytes() const { return key.svg.size() + lengths.size() + pixels.size() * sizeof(uint32_t); }
  };
  mutable std::mutex lock_;
  std::vector<std::shared_ptr<const Entry>> entries_;  // the newest last
  std::atomic<int> replays_{0};
};
