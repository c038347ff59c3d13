/*
 * Finds pictures and sounds under the asset root, loads them through the current codec or audio
 * backend, and caches each result, failures included, under the path as it was asked for. Codec,
 * root and caches live in one Loaded part kept by ProcessState. Jobs on FileWriter encode with the
 * same codec, so both replacing it and resetting the part wait for that writer first. The write
 * functions build the whole content in memory and leave the replacing of the file to SafeFile.
 */
#include "platform/engine/Resources.h"

#include <filesystem>
#include <map>

#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SafeFile.h"
#include "platform/engine/WorkerThread.h"

namespace {
// ProcessState calls this type's own Reset in place of a plain assignment, which is what lets the
// wait come before the codec goes.
struct Loaded {
  std::shared_ptr<ImageCodec> codec;
  std::string assetRoot = "assets";
  std::map<std::string, std::shared_ptr<Texture>> textureCache;
  std::map<std::string, std::shared_ptr<AudioClip>> clipCache;
  // A share still being written encodes with the codec: let it finish first.
  void Reset() {
    FileWriter().WaitIdle();
    *this = Loaded{};
  }
};
Loaded& State() { return ProcessState::Get<Loaded>(); }

std::string BaseName(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Asset paths come from the game's own scene, but keep them inside the asset folder anyway.
bool SafePath(const std::string& path) {
  // Any ".." is refused, even inside a name such as "a..b". A refused path is then reported like a
  // missing file.
  return !path.empty() && path[0] != '/' && path.find("..") == std::string::npos;
}

// Tries the extensions in order, then the path as given: "Sounds/Tap.wav" is looked for as
// "Tap.wav.wav", "Tap.wav.ogg" and at last "Tap.wav". With the error code passed in, a folder that
// cannot be read counts as no file instead of throwing.
std::string FindFile(const std::string& path, std::initializer_list<const char*> extensions) {
  std::error_code ec;
  std::string base = State().assetRoot + "/" + path;
  for (const char* ext : extensions) {
    std::string candidate = base + ext;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  if (std::filesystem::is_regular_file(base, ec)) return base;
  return {};
}

std::string WriteFailure(const std::string& file, const std::string& error) {
  return "Writing " + file + " failed, any earlier file is kept: " + error;
}
}  // namespace

// This bare pointer is good only until SetCurrent or a reset; work that may last longer takes
// Shared.
ImageCodec* ImageCodec::Current() { return State().codec.get(); }
std::shared_ptr<ImageCodec> ImageCodec::Shared() { return State().codec; }
void ImageCodec::SetCurrent(std::unique_ptr<ImageCodec> c) {
  FileWriter().WaitIdle();  // its jobs encode with the codec: never replace it under them
  // The earlier codec is destroyed here unless someone still holds it through Shared.
  State().codec = std::move(c);
}

void Resources::SetAssetRoot(const std::string& folder) {
  State().assetRoot = folder;
  // Cached entries, the missing ones too, were looked up under the earlier folder and would hide
  // the files of the new one.
  ClearCache();
}
const std::string& Resources::AssetRoot() { return State().assetRoot; }

// Lets go of the cache's own hold only: pictures and clips in use elsewhere live on, and the next
// load of the same path makes a second object.
void Resources::ClearCache() {
  State().textureCache.clear();
  State().clipCache.clear();
}

// The key is the path as written, so "BunItems/Sauce3" and "BunItems/Sauce3.svg" are two entries
// with a texture each.
std::shared_ptr<Texture> Resources::LoadTexture(const std::string& path) {
  auto& textureCache = State().textureCache;
  auto cached = textureCache.find(path);
  if (cached != textureCache.end()) return cached->second;
  std::shared_ptr<Texture> texture;
  std::string file = SafePath(path) ? FindFile(path, {".svg", ".png"}) : std::string();
  if (file.empty()) {
    Log::Warning("Picture \"" + path + "\" not found under " + State().assetRoot);
  } else if (ImageCodec* codec = ImageCodec::Current(); !codec) {
    Log::Warning("Picture \"" + path + "\" not loaded: no image codec");
  } else {
    // The codec may put off the pixels, so a null here tells only of what it could find wrong at
    // once.
    texture = codec->DecodeLater(file);
    if (texture)
      texture->SetName(BaseName(path));
    else
      Log::Warning("Picture \"" + path + "\" could not be decoded from " + file);
  }
  textureCache[path] = texture;  // a missing picture warns once
  return texture;
}

std::shared_ptr<AudioClip> Resources::LoadClip(const std::string& path) {
  auto& clipCache = State().clipCache;
  auto cached = clipCache.find(path);
  if (cached != clipCache.end()) return cached->second;
  std::shared_ptr<AudioClip> clip;
  std::string file = SafePath(path) ? FindFile(path, {".wav", ".ogg"}) : std::string();
  if (file.empty()) {
    Log::Warning("Sound \"" + path + "\" not found under " + State().assetRoot);
  } else {
    clip = AudioBackend::Current().Load(file);
    if (!clip) {
      // Without a device the clip still exists, so the game's logic runs the same.
      clip = std::make_shared<AudioClip>();
    }
    clip->name = BaseName(path);
  }
  // A missing sound is kept as null and warns once. A clip made without a device is kept too, so
  // it stays the one in use until the cache is cleared.
  clipCache[path] = clip;
  return clip;
}

bool WriteFileBytes(const std::string& file, const std::vector<uint8_t>& bytes) {
  std::string error;
  if (SafeFile::WriteAtomically(file, bytes.data(), bytes.size(), &error)) return true;
  Log::Warning(WriteFailure(file, error));
  return false;
}

// The encoding is complete before the file is touched, so a picture that cannot be encoded leaves
// an earlier file as it was.
std::string WritePngFile(const Texture& texture, const std::string& file) {
  std::vector<uint8_t> bytes;
  ImageCodec* codec = ImageCodec::Current();
  if (!codec || !codec->EncodePng(texture, bytes)) return "Cannot encode a PNG for " + file;
  std::string error;
  if (SafeFile::WriteAtomically(file, bytes.data(), bytes.size(), &error)) return {};
  return WriteFailure(file, error);
}

bool WritePng(const Texture& texture, const std::string& file) {
  std::string failure = WritePngFile(texture, file);
  if (!failure.empty()) Log::Warning(failure);
  return failure.empty();
}
