/*
 * Keeps a picture's pixels and the record of what changed in them. Pixels live in the picture's
 * own vector, in memory lent by the backend, or nowhere until a source makes them; reading goes
 * through EnsurePixels, and writing through Own, which also drops the source. Painters call Apply
 * after writing, and the backend then asks TakeChanges or ChangedSince what to upload.
 * DecodeTogether makes many deferred pictures on several threads within a memory budget. Much of
 * the state is mutable and has no lock, so one picture must not be touched by two threads at once.
 */
#include "platform/engine/Texture.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Resources.h"
#include "platform/engine/RowsAhead.h"
#include "platform/engine/UsableCores.h"
#include "platform/engine/WorkerThread.h"

namespace {
// ProcessState::Get is asked by type, so each installed pointer has a struct of its own. Neither
// pointer is owned here: whoever installs one clears it before the object goes.
struct InstalledFrameSource {
  FrameSource* source = nullptr;
};
struct InstalledPixelLender {
  PixelLender* lender = nullptr;
};
// Process-wide on purpose: a new picture must never pass for an old one, in any run.
std::atomic<uint64_t> nextTextureId{1};

// Pixels come and go in blocks of megabytes (pictures, renderer copies, captures). Mapped
// from the system one by one, each goes back when freed; left to malloc's moving threshold
// they end up in the heap, whose holes are never given back, and the game grows game by game.
[[maybe_unused]] const bool pixelBlocksMapped = [] { return mallopt(M_MMAP_THRESHOLD, 256 * 1024) == 1; }();
}  // namespace

FrameSource* FrameSource::Current() { return ProcessState::Get<InstalledFrameSource>().source; }
void FrameSource::SetCurrent(FrameSource* source) { ProcessState::Get<InstalledFrameSource>().source = source; }
PixelLender* PixelLender::Current() { return ProcessState::Get<InstalledPixelLender>().lender; }
void PixelLender::SetCurrent(PixelLender* lender) { ProcessState::Get<InstalledPixelLender>().lender = lender; }

// Negative sizes become 0. With `allocate` false the picture starts not resident, which is what
// sends the first reader to the source.
Texture::Texture(int width, int height, TextureFormat format, bool allocate)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), format_(format), resident_(allocate),
      id_(nextTextureId++) {
  if (allocate) pixels_.assign(static_cast<size_t>(width_) * height_ * BytesPerPixel(), 0);
}

// A null source gives an ordinary zeroed picture instead of a deferred one. That test has to come
// before `source` is moved from.
std::shared_ptr<Texture> Texture::CreateDeferred(int width, int height, TextureFormat format, PixelSource source,
                                                 bool anySize) {
  std::shared_ptr<Texture> t(new Texture(width, height, format, source == nullptr));
  t->source_ = std::move(source);
  t->anySize_ = anySize;
  return t;
}

std::shared_ptr<Texture> Texture::CreateDeferred(int width, int height, RowSource source) {
  std::shared_ptr<Texture> t(new Texture(width, height, TextureFormat::RGBA32, source == nullptr));
  t->rowSource_ = std::move(source);
  t->anySize_ = true;
  return t;
}

std::shared_ptr<Texture> Texture::RasterAt(int width, int height) const {
  if (!RastersAtAnySize() || width <= 0 || height <= 0) return nullptr;
  // Only weak references are kept, so a raster goes with its last holder; dead entries are dropped
  // here before the search.
  std::erase_if(rasters_, [](const std::weak_ptr<Texture>& r) { return r.expired(); });
  for (const auto& weak : rasters_) {
    auto raster = weak.lock();
    if (raster->width_ == width && raster->height_ == height) return raster;
  }
  auto raster = rowSource_ ? CreateDeferred(width, height, rowSource_)
                           : CreateDeferred(width, height, format_, source_, true);
  raster->name_ = name_;
  // The raster takes over the drawn size, not its own pixel size: a 100-wide picture with no
  // native size set, made at 300, still reports a native width of 100.
  raster->nativeWidth_ = NativeWidth();
  raster->nativeHeight_ = NativeHeight();
  raster->keepBackendCopy_ = keepBackendCopy_;
  rasters_.push_back(raster);
  return raster;
}

// Covers the rasters alive now; RasterAt passes the flag on to those made later.
void Texture::KeepBackendCopy() {
  keepBackendCopy_ = true;
  for (const auto& weak : rasters_)
    if (auto raster = weak.lock()) raster->keepBackendCopy_ = true;
}

namespace {
// Rows into the picture's own pixels.
class RowsInMemory : public PixelRows {
 public:
  RowsInMemory(uint8_t* pixels, int width, int height)
      : pixels_(pixels), rowBytes_(size_t(width) * 4), height_(height) {}
  void Put(int top, int count, const uint8_t* rgba, size_t pitch) override {
    // Rows outside the picture are skipped while the source offset stays right: top -2 with count
    // 5 writes rows 0 to 2 from incoming rows 2 to 4. Threads putting different rows write to
    // separate memory, so no lock is needed.
    for (int y = std::max(top, 0); y < std::min(top + count, height_); ++y)
      std::memcpy(pixels_ + size_t(y) * rowBytes_, rgba + size_t(y - top) * pitch, rowBytes_);
  }

 private:
  uint8_t* pixels_;
  size_t rowBytes_;
  int height_;
};

// Rows for the backend's copy, which the first row waits for.
class RowsForCopy : public PixelRows {
 public:
  explicit RowsForCopy(std::function<BackendRows*()> copy) : copy_(std::move(copy)) {}
  void Put(int top, int count, const uint8_t* rgba, size_t pitch) override {
    // Whichever thread brings the first row fetches the copy, and the others block until it is
    // known. With no copy, rows are dropped.
    std::call_once(found_, [&] { into_ = copy_(); });
    if (into_) into_->Put(top, count, rgba, pitch);
  }

 private:
  std::function<BackendRows*()> copy_;
  std::once_flag found_;
  BackendRows* into_ = nullptr;
};
}  // namespace

bool Texture::FillFromSource() const {
  pixels_.assign(static_cast<size_t>(width_) * height_ * BytesPerPixel(), 0);
  // Set even when the source then fails, so a picture that cannot be decoded is not tried again at
  // every read, only after ReleasePixels.
  resident_ = true;
  if (rowSource_) {
    RowsInMemory rows(pixels_.data(), width_, height_);
    return MakeRows(rows);
  }
  return !source_ || source_(pixels_.data(), width_, height_, format_);
}

bool Texture::PixelsInto(uint8_t* out, TextureFormat format) const {
  // The source writes straight into `out` in the asked format, and the picture stays without
  // pixels of its own.
  if (!resident_ && source_) return source_(out, width_, height_, format);
  // Rows come as RGBA only, so a request for RGB24 goes on to EnsurePixels and is narrowed below.
  // The source is called directly, which leaves rows begun by StartMaking for the frame that will
  // draw them.
  if (!resident_ && rowSource_ && format == TextureFormat::RGBA32) {
    RowsInMemory rows(out, width_, height_);
    return rowSource_(rows, width_, height_);
  }
  EnsurePixels();
  const uint8_t* src = Bytes();
  const size_t count = static_cast<size_t>(width_) * height_;
  if (format == format_) {
    std::memcpy(out, src, ByteCount());
  } else if (format == TextureFormat::RGBA32) {
    for (size_t i = 0; i < count; ++i) {
      std::memcpy(out + i * 4, src + i * 3, 3);
      out[i * 4 + 3] = 255;
    }
  } else {
    for (size_t i = 0; i < count; ++i) std::memcpy(out + i * 3, src + i * 4, 3);
  }
  return true;
}

void Texture::EnsurePixels() const {
  if (resident_) return;
  if (!FillFromSource()) Log::Warning("Picture \"" + name_ + "\" could not be decoded: drawn empty");
}

void Texture::MakeAhead(int width, int height) const {
  if (!rowSource_ || width <= 0 || height <= 0) return;
  // Made for nothing where the codec would not keep it: its CPU is the game's all the same.
  if (ImageCodec* codec = ImageCodec::Current(); codec && !codec->KeepsMadeAhead(width, height)) return;
  // Only what the source keeps stays: the rows themselves are dropped as they come.
  struct Dropped : PixelRows {
    void Put(int, int, const uint8_t*, size_t) override {}
  };
  // The job holds a copy of the source rather than the picture, which may be gone by the time it
  // runs.
  FileWriter().Post([source = rowSource_, width, height] {
    Dropped rows;
    source(rows, width, height);
  });
}

void Texture::StartMaking() const {
  if (!rowSource_ || resident_ || ahead_) return;
  ahead_ = std::make_shared<RowsAhead>(rowSource_, width_, height_);
}

bool Texture::MakeRows(PixelRows& out) const {
  // Moving `ahead_` out empties it, so rows made ahead are given once; a later call runs the
  // source again.
  if (std::shared_ptr<RowsAhead> ahead = std::move(ahead_)) return ahead->Give(out);
  return rowSource_(out, width_, height_);
}

void Texture::LetAheadGo() const {
  // Its thread is waited for where nothing waits on it.
  if (std::shared_ptr<RowsAhead> ahead = std::move(ahead_)) FileWriter().Post([ahead = std::move(ahead)] {});
}

// The caller's thread and up to three workers run the same `work` loop. Workers only make
// pictures; the caller also hands them over, and returns once every one has been handed over.
void Texture::DecodeTogether(const std::vector<const Texture*>& textures,
                             const std::function<void(const Texture&)>& ready, size_t budgetBytes,
                             const StraightCopy& straight) {
  std::vector<const Texture*> waiting;
  // A picture listed twice is taken once; otherwise two threads could fill the same pixels.
  for (const Texture* t : textures)
    if (t && !t->resident_ && std::find(waiting.begin(), waiting.end(), t) == waiting.end()) waiting.push_back(t);
  if (waiting.empty()) return;
  // The frame waits for its slowest picture: the largest starts first.
  std::stable_sort(waiting.begin(), waiting.end(), [](const Texture* a, const Texture* b) {
    // Widened before multiplying, since a product of two int sizes can overflow.
    return int64_t(a->width_) * a->height_ > int64_t(b->width_) * b->height_;
  });
  // Each picture is touched by one thread only until it is made; the log and `ready` run here,
  // on the caller's.
  std::mutex lock;
  std::condition_variable changed;
  std::vector<size_t> made;  // made, not yet handed over
  // Chars rather than bools: vector<bool> packs its flags, and threads setting neighbouring ones
  // without the lock would race.
  std::vector<char> failed(waiting.size(), 0);
  // The backend's copies are made on the caller's thread, in order, while workers already
  // make the pictures: a row waits for its copy only if it comes first.
  std::vector<std::unique_ptr<BackendRows>> into(waiting.size());
  // These are guarded by `lock` once workers run. Without `straight` there are no copies to wait
  // for, so `prepared` starts at the end.
  size_t next = 0, handed = 0, heldBytes = 0, prepared = straight ? 0 : waiting.size();
  auto intoWhenMade = [&](size_t i) -> BackendRows* {
    std::unique_lock<std::mutex> held(lock);
    changed.wait(held, [&] { return prepared > i; });
    return into[i].get();
  };
  auto bytesOf = [&](size_t i) {
    return size_t(waiting[i]->width_) * waiting[i]->height_ * waiting[i]->BytesPerPixel();
  };
  // The largest comes first; past the budget on its own, it does not hold back the rest.
  const size_t alone = bytesOf(0) > budgetBytes ? bytesOf(0) : 0;
  bool aloneHeld = false;
  auto heldBeside = [&] { return heldBytes - (aloneHeld ? alone : 0); };
  // With a budget of 100 and sizes 150, 60 and 50, the 150 starts because nothing is held, and the
  // 60 starts beside it because the 150 is left out of the sum. The 50 waits, as 60 + 50 is over
  // 100, until the 60 is handed over.
  auto mayStart = [&] {
    return next < waiting.size() && (heldBytes == 0 || heldBeside() + bytesOf(next) <= budgetBytes);
  };
  auto work = [&](bool caller) {
    std::unique_lock<std::mutex> held(lock);
    // Workers leave when nothing is left to start; the caller stays until the last picture is
    // handed over.
    while (caller ? handed < waiting.size() : next < waiting.size()) {
      // Handing over comes before making another, because it is what gives budget back to waiting
      // threads.
      if (caller && !made.empty()) {
        size_t i = made.back();
        made.pop_back();
        held.unlock();
        if (failed[i]) Log::Warning("Picture \"" + waiting[i]->name_ + "\" could not be decoded: drawn empty");
        if (into[i]) into[i]->Finish(!failed[i]);
        else if (ready) ready(*waiting[i]);
        into[i].reset();
        held.lock();
        heldBytes -= bytesOf(i);
        if (i == 0) aloneHeld = false;
        ++handed;
        changed.notify_all();
      } else if (mayStart()) {
        size_t i = next++;
        // Counted before the lock is let go, so no other thread starts a picture against the same
        // free budget.
        heldBytes += bytesOf(i);
        if (i == 0 && alone) aloneHeld = true;
        held.unlock();
        const Texture& t = *waiting[i];
        if (straight && t.rowSource_) {
          RowsForCopy rows([&] { return intoWhenMade(i); });
          bool madeRows = t.MakeRows(rows);
          // Without a copy from the backend the picture is made in its own pixels after all.
          failed[i] = intoWhenMade(i) ? !madeRows : !t.FillFromSource();
        } else {
          failed[i] = !t.FillFromSource();
        }
        held.lock();
        made.push_back(i);
        changed.notify_all();
      } else {
        changed.wait(held);
      }
    }
  };
  // The caller counts as one of the threads: four usable cores and two pictures start a single
  // worker.
  unsigned threads = static_cast<unsigned>(std::clamp(UsableCores(), 1, 4));
  std::vector<std::thread> pool;
  for (unsigned i = 1; i < threads && i < waiting.size(); ++i) pool.emplace_back(work, false);
  for (size_t i = prepared; i < waiting.size(); ++i) {
    // Made outside the lock so workers go on meanwhile. `prepared` moves on even for a null copy,
    // or a row waiting for that picture would never wake.
    std::unique_ptr<BackendRows> copy = waiting[i]->rowSource_ ? straight(*waiting[i]) : nullptr;
    std::lock_guard<std::mutex> held(lock);
    into[i] = std::move(copy);
    prepared = i + 1;
    changed.notify_all();
  }
  work(true);
  for (auto& t : pool) t.join();
}

void Texture::Own() {
  // Pixels must be made before the sources go, or the picture would be left blank. Without a
  // source, ReleasePixels and RasterAt do nothing for it from then on.
  EnsurePixels();
  source_ = nullptr;
  rowSource_ = nullptr;
}

void Texture::ReleasePixels() const {
  if (!(source_ || rowSource_) || !resident_) return;
  // Swapping with an empty vector frees the memory; clear() would keep the capacity.
  std::vector<uint8_t>().swap(pixels_);
  resident_ = false;
}

std::shared_ptr<Texture> Texture::CreatePaintable(int width, int height) {
  // Made without pixels, so a lent copy never costs a second picture, not even for a moment.
  std::shared_ptr<Texture> t(new Texture(width, height, TextureFormat::RGBA32, false));
  PixelLender* lender = PixelLender::Current();
  if (!(lender && t->width_ > 0 && t->height_ > 0 && lender->Lend(*t))) t->pixels_.assign(t->ByteCount(), 0);
  // There is no source here, so the picture must count as resident or the first read would fill
  // fresh blank pixels.
  t->resident_ = true;
  return t;
}

void Texture::UseLentPixels(uint8_t* pixels) {
  std::vector<uint8_t>().swap(pixels_);
  lent_ = pixels;
  resident_ = true;
  source_ = nullptr;
  rowSource_ = nullptr;
}

// Must run while the lent memory is still valid, since it is read here.
void Texture::TakeBackPixels() const {
  if (!lent_) return;
  pixels_.assign(lent_, lent_ + ByteCount());
  lent_ = nullptr;
}

Texture::~Texture() {
  if (backend_.handle && backend_.release) backend_.release(backend_.handle);
}

std::shared_ptr<Texture> Texture::Create(int width, int height, TextureFormat format) {
  return std::shared_ptr<Texture>(new Texture(width, height, format, true));
}

Color32 Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  EnsurePixels();
  // Turns y over, since the top row is stored first: in a picture 4 high, y 0 is stored row 3.
  const uint8_t* p = Bytes() + (static_cast<size_t>(height_ - 1 - y) * width_ + x) * BytesPerPixel();
  return {p[0], p[1], p[2], format_ == TextureFormat::RGBA32 ? p[3] : uint8_t(255)};
}

// Does not mark a change; the caller calls Apply once its painting is done.
void Texture::SetPixel(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Own();
  uint8_t* p = Bytes() + (static_cast<size_t>(height_ - 1 - y) * width_ + x) * BytesPerPixel();
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  if (format_ == TextureFormat::RGBA32) p[3] = c.a;
}

void Texture::Apply(int x0, int y0, int x1, int y1) {
  ++version_;
  x0 = std::clamp(x0, 0, width_), x1 = std::clamp(x1, 0, width_);
  // Bottom-left y becomes top-first rows: at height 100, y 10 to 30 is rows 70 to 90.
  int top = height_ - std::clamp(y1, 0, height_), bottom = height_ - std::clamp(y0, 0, height_);
  constexpr size_t kRemembered = 16;
  if (recent_.size() == kRemembered) recent_.erase(recent_.begin());
  // Empty rectangles are recorded too, so that `recent_` has no gap in its versions; ChangedSince
  // relies on that.
  recent_.push_back({version_, x0, top, x1, bottom});
  if (x0 >= x1 || top >= bottom || changedWhole_) return;  // nothing, or already all of it
  bool none = changedX0_ >= changedX1_;
  changedX0_ = none ? x0 : std::min(changedX0_, x0);
  changedX1_ = none ? x1 : std::max(changedX1_, x1);
  changedTop_ = none ? top : std::min(changedTop_, top);
  changedBottom_ = none ? bottom : std::max(changedBottom_, bottom);
}

// Serves one drawer, since taking resets the record; `recent_` is left alone, so ChangedSince
// still answers others.
Texture::ChangedRect Texture::TakeChanges() const {
  ChangedRect r{changedWhole_, changedX0_, changedTop_, changedX1_, changedBottom_};
  changedWhole_ = false;
  changedX0_ = changedX1_ = changedTop_ = changedBottom_ = 0;
  return r;
}

Texture::ChangedRect Texture::ChangedSince(uint64_t version) const {
  ChangedRect r{false, 0, 0, 0, 0};
  if (version >= version_) return r;
  // The steps must reach back to the one right after `version`. With versions 5 to 20 remembered,
  // a drawer at 4 gets a rectangle, while one at 3 has missed step 4 and gets the whole picture.
  r.whole = version < wholeAt_ || recent_.empty() || recent_.front().version > version + 1;
  if (r.whole) return r;
  for (const Change& c : recent_) {
    if (c.version <= version || c.x0 >= c.x1 || c.top >= c.bottom) continue;
    bool none = r.x0 >= r.x1;
    r.x0 = none ? c.x0 : std::min(r.x0, c.x0);
    r.x1 = none ? c.x1 : std::max(r.x1, c.x1);
    r.top = none ? c.top : std::min(r.top, c.top);
    r.bottom = none ? c.bottom : std::max(r.bottom, c.bottom);
  }
  return r;
}

bool Texture::ReadPixels(Rect source, int destX, int destY) {
  FrameSource* frames = FrameSource::Current();
  if (!frames) {
    Log::Warning("ReadPixels: no drawn frame to read from");
    return false;
  }
  return frames->ReadFrame(source, *this, destX, destY);
}

// The copy has pixels of its own and no source, even when this picture is deferred or lent, so
// ReleasePixels leaves it alone.
std::shared_ptr<Texture> Texture::Copy() const {
  auto copy = Create(width_, height_, format_);
  EnsurePixels();
  std::memcpy(copy->pixels_.data(), Bytes(), ByteCount());
  copy->name_ = name_;
  copy->nativeWidth_ = nativeWidth_;
  copy->nativeHeight_ = nativeHeight_;
  return copy;
}

std::shared_ptr<Texture> Texture::OpaqueCopy() const {
  if (format_ == TextureFormat::RGB24) return Copy();
  auto copy = Create(width_, height_, TextureFormat::RGB24);
  EnsurePixels();
  const uint8_t* src = Bytes();
  uint8_t* dst = copy->pixels_.data();
  for (size_t i = 0, n = static_cast<size_t>(width_) * height_; i < n; ++i)
    std::memcpy(dst + i * 3, src + i * 4, 3);
  copy->name_ = name_;
  copy->nativeWidth_ = nativeWidth_;
  copy->nativeHeight_ = nativeHeight_;
  return copy;
}
