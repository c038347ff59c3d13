#pragma once
// Saves the current screen as a photo in the game's gallery album.
#include <string>

#include "core/Singleton.h"

class CaptureGalleryScreenshot : public Singleton<CaptureGalleryScreenshot> {
  DECLARE_COMPONENT(CaptureGalleryScreenshot)
 public:
  static constexpr const char* ALBUM = "Zestora";

  /// "Zestora " plus the local time as "yyyy-MM-dd_HH-mm-ss".
  static std::string BaseName();

  void Start() override;
  void TakeScreenshot();
  void ScreenshotSaved();
  void ImageSaved();
};
