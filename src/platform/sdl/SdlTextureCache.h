#pragma once
// Uploads engine textures to the renderer lazily and keeps the copy in the texture's backend
// slot; a texture whose pixels changed (Version) is uploaded again before it is drawn.
#include <memory>

#include "platform/engine/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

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
  /// How many uploads ran (new copies and refreshed pixels).
  int Uploads() const { return uploads_; }
  /// How many of them sent only a changed rectangle.
  int PartialUploads() const { return partialUploads_; }
  int LiveCopies() const;

  struct Owner;

 private:
  bool Upload(const Texture& texture, SDL_Texture* target, bool& opaque);
  bool UploadPart(const Texture& texture, SDL_Texture* target, const Texture::ChangedRect& changed, bool& opaque);
  std::shared_ptr<Owner> owner_;
  int uploads_ = 0;
  int partialUploads_ = 0;
};
