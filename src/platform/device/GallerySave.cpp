#include "platform/device/GallerySave.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <memory>

#include "platform/device/DesktopServices.h"
#include "platform/device/GrownUpGate.h"
#include "platform/device/GrownUpSwitches.h"
#include "platform/device/GrownUpTexts.h"
#include "platform/engine/PreferenceKeys.h"
#include "platform/engine/RunScoped.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SafeFile.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Texture.h"
#include "platform/engine/WorkerThread.h"

namespace {
struct Gallery {
  std::string picturesOverride;
  std::string lastSaved;
  // Held by the photo being written: the next one takes its number only after it.
  std::weak_ptr<void> writing;
};
Gallery& State() { return ProcessState::Get<Gallery>(); }
// Listeners are handles into one scene's run; a new run (or the next test) starts without them.
RunScoped<std::vector<Binding>> screenshotSaved;
RunScoped<std::vector<Binding>> imageSaved;

// What the worker hands back: the name it took (its index from the first number), or why not.
struct PhotoWrite {
  bool encoded = false;
  int taken = -1;
  std::string name;  // the file name it took, dated when it was written
  std::string error;
};

void Raise(const std::vector<Binding>& handlers) {
  for (const Binding& handler : std::vector<Binding>(handlers)) handler.Invoke();
}
}  // namespace

void GallerySave::SetPicturesOverride(const std::string& folder) { State().picturesOverride = folder; }
void GallerySave::SubscribeScreenshotSaved(Binding handler) {
  screenshotSaved.Value().push_back(std::move(handler));
}
void GallerySave::SubscribeImageSaved(Binding handler) {
  imageSaved.Value().push_back(std::move(handler));
}
const std::string& GallerySave::LastSavedPath() { return State().lastSaved; }

std::string GallerySave::AlbumFolder(const std::string& album) {
  // A phone puts the album under the data folder plus "/../../../../DCIM/"; on the desktop
  // that climbs out of the home folder, so the album goes into the pictures folder instead.
  const std::string& chosen = State().picturesOverride;
  std::string root = chosen.empty() ? DesktopServices::Current().PicturesFolder() : chosen;
  if (root.empty()) return "";
  return (std::filesystem::path(root) / album).string();
}

std::string GallerySave::FileName(const std::string& baseName, int number) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char date[16];
  std::strftime(date, sizeof date, "%d-%m-%y", &local);
  return baseName + "_" + std::to_string(number) + "_" + date + ".png";
}

Routine GallerySave::SaveScreenshot(std::string baseName, std::string album, bool raiseEvent) {
  co_await WaitEndOfFrame();
  if (!GrownUpSwitches::Get().photos) {
    Log::Info("Photos are switched off by the grown-ups' settings: none saved");
    co_return;
  }
  std::string folder = AlbumFolder(album);
  if (folder.empty()) {
    Log::Warning("Gallery: no pictures folder to save the photo in");
    GrownUpGate::Tell(Tr(GrownUpTexts::kNoPicturesFolder));
    co_return;
  }
  std::error_code folderError;
  std::filesystem::create_directories(folder, folderError);
  if (folderError) {
    Log::Warning("Gallery: cannot create the album folder " + folder + ": " + folderError.message());
    GrownUpGate::Tell(TrFormat(GrownUpTexts::kPhotoNotSaved, folder));
    co_return;
  }
  auto shot = Texture::Create(Screen::Width(), Screen::Height(), TextureFormat::RGB24);
  if (!shot->ReadPixels({0, 0, float(shot->Width()), float(shot->Height())}, 0, 0)) co_return;

  // The number is read only once the photo before is counted, so two photos in quick
  // succession never share one.
  auto busy = std::make_shared<int>();
  while (!State().writing.expired()) co_await WaitNextFrame();
  State().writing = busy;

  // The stored number is only a hint (it may be lost, or another data folder may share the
  // album): the photo takes the first free name from there and never replaces a file.
  int64_t first = int64_t(PreferenceStore::Instance().GetInt(PreferenceKeys::SCREENSHOT_NUMBER, 0, 0, kMaxPhotoNumber - 1)) + 1;
  int tries = int(std::min<int64_t>(kMaxNameTries, int64_t(kMaxPhotoNumber) - first + 1));
  // Encoding and writing take longer than a frame: the worker does them, owning the pixels,
  // and the photo counts once its file is complete.
  auto result = std::make_shared<PhotoWrite>();
  auto written = FileWriter().Post([shot = std::move(shot), baseName, folder, first, tries, result] {
    std::vector<uint8_t> png;
    ImageCodec* codec = ImageCodec::Current();
    if (!codec || !codec->EncodePng(*shot, png)) return;
    result->encoded = true;
    auto nameFor = [&](int i) { return result->name = FileName(baseName, int(first + i)); };
    result->taken = SafeFile::WriteAsNewFile(folder, nameFor, tries, png.data(), png.size(), result->error);
  });
  while (!written->Done()) co_await WaitNextFrame();
  if (!result->encoded) {
    Log::Warning("Gallery: the photo could not be encoded");
    co_return;
  }
  int taken = result->taken;
  if (taken < 0) {
    Log::Warning("Gallery: the photo could not be saved in " + folder + ": " + result->error);
    GrownUpGate::Tell(TrFormat(GrownUpTexts::kPhotoNotSaved, folder));
    co_return;
  }
  int number = int(first + taken);
  std::string path = (std::filesystem::path(folder) / result->name).string();
  PreferenceStore& prefs = PreferenceStore::Instance();
  prefs.SetInt(PreferenceKeys::SCREENSHOT_NUMBER, number);  // the number of a photo that really exists
  prefs.Save();
  State().lastSaved = path;
  Log::Info("Gallery: saved " + path);
  // No media scanner to wait for on the desktop: the photo is in the album once written.
  if (raiseEvent) Raise(screenshotSaved.Value());
}
