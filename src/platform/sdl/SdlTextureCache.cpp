#include "platform/sdl/SdlTextureCache.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"

struct CacheEntry;

struct SdlTextureCache::Owner {
  SDL_Renderer* renderer = nullptr;  // null once the cache is gone
  std::unordered_set<CacheEntry*> live;
  // Large streaming copies let go while a screen changes, for the coming screen's pictures of
  // their size (its backdrop is the leaving one's): their pages are not cleared and faulted
  // in again. Dropped once a frame is drawn.
  std::vector<SDL_Texture*> spares;
};

// What a texture's backend slot points at. It knows its cache, so a texture drawn by a later
// renderer (a new window, the next test) is uploaded afresh instead of using a dead copy.
struct CacheEntry {
  SDL_Texture* sdl = nullptr;
  std::shared_ptr<SdlTextureCache::Owner> owner;
  int width = 0, height = 0;
  bool opaque = false;
  uint64_t lastDrawn = 0;  // the whole frame it was last drawn in (or in a part drawn after it)
  uint64_t textureId = 0;
  bool kept = false;  // Texture::KeepsBackendCopy
  Texture::BackendData* slot = nullptr;  // the texture's, which owns this entry
  const Texture* lentTo = nullptr;  // the texture whose pixels these are (Lend), not a copy
};

namespace {
bool AllOpaque(const Texture& texture, int x0, int top, int x1, int bottom) {
  if (texture.Format() == TextureFormat::RGB24) return true;
  const uint8_t* p = texture.Data();
  for (int y = top; y < bottom; ++y)
    for (int x = x0; x < x1; ++x)
      if (p[(static_cast<size_t>(y) * texture.Width() + x) * 4 + 3] != 255) return false;
  return true;
}

bool AllOpaque(const Texture& texture) { return AllOpaque(texture, 0, 0, texture.Width(), texture.Height()); }
}  // namespace

namespace {
constexpr int64_t kSpareLeastPixels = 1 << 20;
constexpr size_t kMostSpares = 2;

// Only the copies rows go into (ARGB8888, streaming) are kept; a lent canvas (RGBA32) never.
void LetGo(SdlTextureCache::Owner& owner, SDL_Texture* sdl) {
  Uint32 format = 0;
  int access = 0, w = 0, h = 0;
  if (owner.spares.size() < kMostSpares && SDL_QueryTexture(sdl, &format, &access, &w, &h) == 0 &&
      format == SDL_PIXELFORMAT_ARGB8888 && access == SDL_TEXTUREACCESS_STREAMING && int64_t(w) * h >= kSpareLeastPixels) {
    owner.spares.push_back(sdl);
    return;
  }
  SDL_DestroyTexture(sdl);
}

void ReleaseEntry(void* handle) {
  auto* entry = static_cast<CacheEntry*>(handle);
  if (entry->owner->renderer && entry->sdl) {
    LetGo(*entry->owner, entry->sdl);
    entry->owner->live.erase(entry);
  }
  delete entry;
}
}  // namespace

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer) : owner_(std::make_shared<Owner>()) {
  owner_->renderer = renderer;
}

SdlTextureCache::~SdlTextureCache() {
  DropSpares();
  for (CacheEntry* entry : owner_->live) {
    // A picture still painted on keeps its pixels past the renderer.
    if (entry->lentTo) entry->lentTo->TakeBackPixels();
    SDL_DestroyTexture(entry->sdl);
    entry->sdl = nullptr;
  }
  owner_->live.clear();
  owner_->renderer = nullptr;
}

int SdlTextureCache::SpareCopies() const { return static_cast<int>(owner_->spares.size()); }

int SdlTextureCache::LiveCopies() const { return static_cast<int>(owner_->live.size()); }

size_t SdlTextureCache::LiveBytes() const {
  size_t bytes = 0;
  for (const CacheEntry* entry : owner_->live) bytes += size_t(entry->width) * entry->height * 4;
  return bytes;
}

size_t SdlTextureCache::KeptBytes() const {
  size_t bytes = 0;
  for (const CacheEntry* entry : owner_->live)
    if (entry->kept) bytes += size_t(entry->width) * entry->height * 4;
  return bytes;
}

void SdlTextureCache::BeginWholeFrame() { ++wholeFrame_; }

void SdlTextureCache::DropSpares() {
  for (SDL_Texture* spare : owner_->spares) SDL_DestroyTexture(spare);
  owner_->spares.clear();
}

SDL_Texture* SdlTextureCache::TakeSpare(int width, int height) {
  for (auto it = owner_->spares.begin(); it != owner_->spares.end(); ++it) {
    int w = 0, h = 0;
    if (SDL_QueryTexture(*it, nullptr, nullptr, &w, &h) != 0 || w != width || h != height) continue;
    SDL_Texture* spare = *it;
    owner_->spares.erase(it);
    SDL_SetTextureBlendMode(spare, SDL_BLENDMODE_BLEND);
    ++reused_;
    return spare;
  }
  return nullptr;
}

void SdlTextureCache::ReleaseUndrawn() {
  ReleaseWhere([&](const CacheEntry& entry) { return entry.lastDrawn != wholeFrame_; });
}

void SdlTextureCache::ReleaseAllBut(std::vector<uint64_t> pictureIds) {
  std::sort(pictureIds.begin(), pictureIds.end());
  ReleaseWhere([&](const CacheEntry& entry) {
    return !std::binary_search(pictureIds.begin(), pictureIds.end(), entry.textureId);
  });
}

void SdlTextureCache::ReleaseWhere(const std::function<bool(const CacheEntry&)>& unshown) {
  // Kept copies past their budget go too, those drawn longest ago first.
  size_t keptBytes = KeptBytes();
  std::vector<const CacheEntry*> overBudget;
  if (keptBytes > kKeptBudgetBytes) {
    for (const CacheEntry* entry : owner_->live)
      if (entry->kept && unshown(*entry)) overBudget.push_back(entry);
    std::sort(overBudget.begin(), overBudget.end(),
              [](const CacheEntry* a, const CacheEntry* b) { return a->lastDrawn < b->lastDrawn; });
    size_t going = 0;
    for (; going < overBudget.size() && keptBytes > kKeptBudgetBytes; ++going)
      keptBytes -= size_t(overBudget[going]->width) * overBudget[going]->height * 4;
    overBudget.resize(going);
  }
  auto keptOn = [&](const CacheEntry* entry) {
    return entry->kept && std::find(overBudget.begin(), overBudget.end(), entry) == overBudget.end();
  };
  bool freed = false;
  for (auto it = owner_->live.begin(); it != owner_->live.end();) {
    CacheEntry* entry = *it;
    // Lent pixels are the picture itself, not a copy of it.
    if (keptOn(entry) || entry->lentTo || !unshown(*entry)) {
      ++it;
      continue;
    }
    LetGo(*owner_, entry->sdl);
    entry->sdl = nullptr;  // the texture's slot still holds the entry; its next draw uploads afresh
    // No version is 0: a picture file shown again counts as undecoded, made before its frame.
    entry->slot->version = 0;
    it = owner_->live.erase(it);
    ++released_;
    freed = true;
  }
  // A screen went: the heap's free pages between what stays go back to the system too.
  if (freed) malloc_trim(0);
}

SDL_Texture* SdlTextureCache::Get(const Texture& texture, bool* opaque) {
  if (texture.Width() <= 0 || texture.Height() <= 0) return nullptr;
  Texture::BackendData& slot = texture.Backend();
  auto* entry = static_cast<CacheEntry*>(slot.handle);
  if (entry && entry->owner != owner_) {
    slot.release(slot.handle);
    slot.handle = nullptr;
    entry = nullptr;
  }
  if (entry && entry->sdl && entry->lentTo) {
    // Painted where it is drawn: nothing to send, only whether it is still opaque to learn.
    if (slot.version != texture.Version()) {
      Texture::ChangedRect changed = texture.TakeChanges();
      entry->opaque = changed.whole ? AllOpaque(texture)
                                    : entry->opaque && AllOpaque(texture, changed.x0, changed.top, changed.x1,
                                                                 changed.bottom);
      slot.version = texture.Version();
    }
    if (opaque) *opaque = entry->opaque;
    entry->lastDrawn = wholeFrame_;
    return entry->sdl;
  }
  if (entry && entry->sdl && entry->width == texture.Width() && entry->height == texture.Height()) {
    if (slot.version != texture.Version()) {
      Texture::ChangedRect changed = texture.TakeChanges();
      bool ok = changed.whole ? Upload(texture, entry->sdl, entry->opaque)
                              : UploadPart(texture, entry->sdl, changed, entry->opaque);
      if (!ok) return nullptr;
      slot.version = texture.Version();
    }
    if (opaque) *opaque = entry->opaque;
    entry->lastDrawn = wholeFrame_;
    return entry->sdl;
  }
  if (entry) {  // resized: the old copy cannot hold the new pixels
    slot.release(slot.handle);
    slot.handle = nullptr;
  }
  SDL_Texture* sdl = CreateCopy(texture, false);
  if (!sdl) return nullptr;
  texture.TakeChanges();  // a new copy takes every pixel
  bool allOpaque = false;
  if (!Upload(texture, sdl, allOpaque)) {
    SDL_DestroyTexture(sdl);
    return nullptr;
  }
  Adopt(texture, sdl, allOpaque);
  if (opaque) *opaque = allOpaque;
  return sdl;
}

SDL_Texture* SdlTextureCache::CreateCopy(const Texture& texture, bool streaming) {
  SDL_Texture* sdl = SDL_CreateTexture(owner_->renderer, SDL_PIXELFORMAT_ARGB8888,
                                       streaming ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                       texture.Width(), texture.Height());
  if (!sdl) {
    Log::Warning("Cannot upload picture \"" + texture.Name() + "\": " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
  return sdl;
}

CacheEntry* SdlTextureCache::Adopt(const Texture& texture, SDL_Texture* sdl, bool opaque) {
  Texture::BackendData& slot = texture.Backend();
  if (slot.handle) {
    slot.release(slot.handle);
    slot.handle = nullptr;
  }
  auto* entry = new CacheEntry{sdl,         owner_,       texture.Width(), texture.Height(), opaque,
                               wholeFrame_, texture.Id(), texture.KeepsBackendCopy(), &slot};
  owner_->live.insert(entry);
  slot.handle = entry;
  slot.release = ReleaseEntry;
  slot.version = texture.Version();
  return entry;
}

bool SdlTextureCache::Lend(Texture& texture) {
  const int width = texture.Width(), height = texture.Height();
  if (width <= 0 || height <= 0 || texture.Format() != TextureFormat::RGBA32) return false;
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(owner_->renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return false;
  // RGBA32 names the bytes in memory as the picture stores them, on any machine.
  SDL_Texture* sdl = SDL_CreateTexture(owner_->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width,
                                       height);
  if (!sdl) return false;
  // The software renderer keeps a streaming copy in a surface of its own and locks it in place:
  // the pointer is its pixels for as long as the copy lives, and what is written there is drawn.
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(sdl, nullptr, &pixels, &pitch) != 0 || pitch != width * 4) {
    if (pixels) SDL_UnlockTexture(sdl);
    SDL_DestroyTexture(sdl);
    return false;
  }
  SDL_UnlockTexture(sdl);
  std::memset(pixels, 0, size_t(pitch) * height);
  SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
  texture.UseLentPixels(static_cast<uint8_t*>(pixels));
  Adopt(texture, sdl, false)->lentTo = &texture;
  return true;
}

// Rows go into the locked copy on the threads that made them, converted as Upload converts
// them; nothing else touches the copy until Finish, on the thread that asked for it.
class SdlTextureCache::RowsCopy : public BackendRows {
 public:
  RowsCopy(SdlTextureCache& cache, const Texture& texture, SDL_Texture* sdl, uint8_t* pixels, int pitch)
      : cache_(cache), texture_(texture), sdl_(sdl), pixels_(pixels), pitch_(pitch) {}
  ~RowsCopy() override {
    if (sdl_) SDL_DestroyTexture(sdl_);
  }
  void Put(int top, int count, const uint8_t* rgba, size_t pitch) override {
    count = std::min(count, texture_.Height() - top);
    if (top < 0 || count <= 0) return;
    const int width = texture_.Width();
    for (int y = 0; y < count && opaque_.load(std::memory_order_relaxed); ++y)
      for (int x = 0; x < width; ++x)
        if (rgba[y * pitch + size_t(x) * 4 + 3] != 255) {
          opaque_ = false;
          break;
        }
    // One row at a time where rows repeat (pitch 0).
    for (int done = 0; done < count; done += pitch ? count : 1)
      SDL_ConvertPixels(width, pitch ? count : 1, SDL_PIXELFORMAT_RGBA32, rgba + done * pitch,
                        pitch ? int(pitch) : width * 4, SDL_PIXELFORMAT_ARGB8888, pixels_ + size_t(top + done) * pitch_,
                        pitch_);
  }
  void Finish(bool made) override {
    if (!made)  // drawn empty, as a picture that could not be decoded
      for (int y = 0; y < texture_.Height(); ++y)
        std::memset(pixels_ + size_t(y) * pitch_, 0, size_t(texture_.Width()) * 4);
    SDL_UnlockTexture(sdl_);
    texture_.TakeChanges();  // the new copy has every pixel
    cache_.Adopt(texture_, std::exchange(sdl_, nullptr), made && opaque_);
    ++cache_.uploads_;
  }

 private:
  SdlTextureCache& cache_;
  const Texture& texture_;
  SDL_Texture* sdl_;
  uint8_t* pixels_;
  int pitch_;
  std::atomic<bool> opaque_{true};
};

std::unique_ptr<BackendRows> SdlTextureCache::TakeRows(const Texture& texture) {
  if (texture.Width() <= 0 || texture.Height() <= 0) return nullptr;
  // Every row of a spare is written again (or cleared at Finish when making fails).
  SDL_Texture* sdl = TakeSpare(texture.Width(), texture.Height());
  if (!sdl) sdl = CreateCopy(texture, true);
  if (!sdl) return nullptr;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(sdl, nullptr, &pixels, &pitch) != 0) {
    SDL_DestroyTexture(sdl);
    return nullptr;
  }
  return std::make_unique<RowsCopy>(*this, texture, sdl, static_cast<uint8_t*>(pixels), pitch);
}

// Only the changed rectangle (a bite): converted and sent alone, the rest of the copy stays.
bool SdlTextureCache::UploadPart(const Texture& texture, SDL_Texture* target, const Texture::ChangedRect& changed,
                                 bool& opaque) {
  int w = changed.x1 - changed.x0, h = changed.bottom - changed.top;
  if (w <= 0 || h <= 0) return true;
  Uint32 from = texture.Format() == TextureFormat::RGBA32 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
  const uint8_t* first = texture.Data() + static_cast<size_t>(changed.top) * texture.Stride() +
                         static_cast<size_t>(changed.x0) * texture.BytesPerPixel();
  std::vector<Uint32> pixels(static_cast<size_t>(w) * h);
  SDL_Rect rect{changed.x0, changed.top, w, h};
  if (SDL_ConvertPixels(w, h, from, first, static_cast<int>(texture.Stride()), SDL_PIXELFORMAT_ARGB8888,
                        pixels.data(), w * 4) != 0 ||
      SDL_UpdateTexture(target, &rect, pixels.data(), w * 4) != 0) {
    Log::Warning("Cannot upload picture \"" + texture.Name() + "\": " + SDL_GetError());
    return false;
  }
  opaque = opaque && AllOpaque(texture, changed.x0, changed.top, changed.x1, changed.bottom);
  ++uploads_;
  ++partialUploads_;
  return true;
}

bool SdlTextureCache::Upload(const Texture& texture, SDL_Texture* target, bool& opaque) {
  opaque = AllOpaque(texture);
  // ARGB8888 is what SDL's blitters have fast paths for; convert once here, not per draw, a
  // band of rows at a time: a whole converted picture would be one more copy in memory.
  Uint32 from = texture.Format() == TextureFormat::RGBA32 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
  const int width = texture.Width(), height = texture.Height();
  const int band = std::max(1, std::min(height, (256 << 10) / (width * 4)));
  std::vector<Uint32> pixels(static_cast<size_t>(width) * band);
  for (int top = 0; top < height; top += band) {
    int rows = std::min(band, height - top);
    SDL_Rect rect{0, top, width, rows};
    if (SDL_ConvertPixels(width, rows, from, texture.Data() + static_cast<size_t>(top) * texture.Stride(),
                          static_cast<int>(texture.Stride()), SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) != 0 ||
        SDL_UpdateTexture(target, &rect, pixels.data(), width * 4) != 0) {
      Log::Warning("Cannot upload picture \"" + texture.Name() + "\": " + SDL_GetError());
      return false;
    }
  }
  ++uploads_;
  // The renderer holds the picture now; a picture file's pixels come back if ever needed.
  texture.ReleasePixels();
  return true;
}
