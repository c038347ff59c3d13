#pragma once
// Uploads engine textures to the renderer lazily and keeps the copy in the texture's backend
// slot; a texture whose pixels changed (Version) is uploaded again before it is drawn. Copies
// nothing shows are let go, but for pictures that ask to keep theirs (with the software
// renderer the copies are the larger part of the game's memory).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct CacheEntry;

class SdlTextureCache {
 public:
  explicit SdlTextureCache(SDL_Renderer* renderer);
  /// Frees every copy it made; textures that outlive it only drop their stale slot later.
  ~SdlTextureCache();
  SdlTextureCache(const SdlTextureCache&) = delete;
  SdlTextureCache& operator=(const SdlTextureCache&) = delete;

  /// The renderer's copy of `texture`, up to date; nullptr when it cannot be made.
  /// `opaque` (if given) tells whether every pixel is fully opaque, so a plain copy at full
  /// alpha may skip per-pixel blending.
  SDL_Texture* Get(const Texture& texture, bool* opaque = nullptr);
  /// A new copy of `texture` that takes its rows as they are made (converted where they
  /// arrive, on the thread that made them); it becomes the texture's copy at Finish. nullptr
  /// when it cannot be made (the picture is then made in its own pixels and uploaded).
  std::unique_ptr<BackendRows> TakeRows(const Texture& texture);
  /// Makes a new copy of `texture`'s size whose pixels become the texture's own (a picture
  /// painted on, drawn from where it is painted; Texture::UseLentPixels); false where the
  /// renderer keeps no pixels the game can write (only SDL's software renderer does).
  bool Lend(Texture& texture);
  /// How many uploads ran (new copies and refreshed pixels).
  int Uploads() const { return uploads_; }
  /// How many of them sent only a changed rectangle.
  int PartialUploads() const { return partialUploads_; }
  int LiveCopies() const;
  /// Bytes the live copies hold, and those of them kept while unshown (KeepBackendCopy).
  size_t LiveBytes() const;
  size_t KeptBytes() const;
  /// A whole frame begins (the canvas was cleared).
  void BeginWholeFrame();
  /// Frees the large copies let go while a screen changed that no picture of their size took
  /// again (a frame is being drawn: the change is over).
  void DropSpares();
  /// How many copies were taken again from those let go instead of made.
  int ReusedCopies() const { return reused_; }
  /// Large copies let go and not freed yet.
  int SpareCopies() const;
  /// The whole frame is drawn: copies it did not draw are freed, as nothing shows them, but
  /// for pictures that keep theirs (Texture::KeepBackendCopy). A picture shown again is
  /// uploaded afresh, a picture file made again from its source.
  void ReleaseUndrawn();
  /// The frame about to be drawn shows only these pictures: copies of any other are freed
  /// (as above).
  void ReleaseAllBut(std::vector<uint64_t> pictureIds);
  /// How many copies were freed that way.
  int ReleasedCopies() const { return released_; }
  /// Copies kept while unshown hold at most this many bytes: past it, those drawn longest ago
  /// go as any other copy would. Up to 1920×1080 the grown-ups' card and the making screen's
  /// shelves fit (3.3 MB at 1280×720, 7.4 MB at 1920×1080); larger windows keep only the most
  /// recently drawn of them, and a large one comes back from the remembered rasters.
  static constexpr size_t kKeptBudgetBytes = 8u << 20;

  struct Owner;

 private:
  bool Upload(const Texture& texture, SDL_Texture* target, bool& opaque);
  /// A new renderer copy of `texture`'s size (`streaming`: it can be locked), or nullptr.
  SDL_Texture* CreateCopy(const Texture& texture, bool streaming);
  /// `sdl` becomes `texture`'s copy, in place of any it had (`lent`: its pixels are the texture's).
  CacheEntry* Adopt(const Texture& texture, SDL_Texture* sdl, bool opaque);
  /// A large copy let go of exactly this size, or nullptr.
  SDL_Texture* TakeSpare(int width, int height);
  class RowsCopy;
  void ReleaseWhere(const std::function<bool(const CacheEntry&)>& unshown);
  bool UploadPart(const Texture& texture, SDL_Texture* target, const Texture::ChangedRect& changed, bool& opaque);
  std::shared_ptr<Owner> owner_;
  int uploads_ = 0;
  int partialUploads_ = 0;
  int released_ = 0;
  int reused_ = 0;
  uint64_t wholeFrame_ = 0;
};
