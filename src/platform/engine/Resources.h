#pragma once
// Pictures and clips loaded by their path under assets/ ("BunItems/Sauce3", "Sounds/Tap").
// A missing or broken file gives nothing and one warning line; loads are cached.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Audio.h"
#include "platform/engine/Texture.h"

// Decodes and encodes picture files; provided by the drawing backend.
class ImageCodec {
 public:
  virtual ~ImageCodec() = default;
  /// Decodes a PNG or SVG file (an SVG at its own width and height); nullptr when it cannot.
  virtual std::shared_ptr<Texture> Decode(const std::string& file) = 0;
  /// The same picture with its size known now and its pixels decoded when first needed
  /// (drawn or read); a codec that cannot tell the size early decodes at once.
  virtual std::shared_ptr<Texture> DecodeLater(const std::string& file) { return Decode(file); }
  /// Decodes PNG bytes already read (a file opened once, checked and read whole, is never
  /// opened again by its name); nullptr when it cannot, or when the codec reads only files.
  virtual std::shared_ptr<Texture> DecodePng(const void* /*bytes*/, size_t /*size*/) { return nullptr; }
  /// Whether a picture made ahead at `width` × `height` (Texture::MakeAhead) is kept for the
  /// frame that draws it; one it would not keep is not made ahead at all.
  virtual bool KeepsMadeAhead(int /*width*/, int /*height*/) const { return true; }
  /// PNG bytes of the texture (RGB or RGBA as the texture is); false when it cannot.
  virtual bool EncodePng(const Texture& texture, std::vector<uint8_t>& out) = 0;
  static ImageCodec* Current();
  /// The current codec, kept alive for as long as the caller holds it: a thread that may
  /// outlive the run (the album's) works with its own hold on it.
  static std::shared_ptr<ImageCodec> Shared();
  static void SetCurrent(std::unique_ptr<ImageCodec> codec);
};

class Resources {
 public:
  /// The picture at `path` (extension optional: .svg, then .png); nullptr if absent.
  static std::shared_ptr<Texture> LoadTexture(const std::string& path);
  /// The clip at `path` (extension optional: .wav, then .ogg); nullptr if absent.
  static std::shared_ptr<AudioClip> LoadClip(const std::string& path);
  static void SetAssetRoot(const std::string& folder);
  static const std::string& AssetRoot();
  static void ClearCache();
};

/// Encodes as PNG and writes the file (replacing it whole); false, with a warning, on failure.
bool WritePng(const Texture& texture, const std::string& file);
/// The same without the log, for a job on `FileWriter()`: "" when written, else the warning
/// to log (the frame thread logs it).
std::string WritePngFile(const Texture& texture, const std::string& file);
/// Replaces the file whole (SafeFile::WriteAtomically): on failure the earlier file stays and
/// one warning gives the system's reason. Touches no shared state, so a worker may call it.
bool WriteFileBytes(const std::string& file, const std::vector<uint8_t>& bytes);
