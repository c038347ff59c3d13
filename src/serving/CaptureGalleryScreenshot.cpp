/*
 * Saves the screen to the gallery album under a name made from the local time, and logs when the
 * gallery reports a save. TakeScreenshot runs the saving routine on this component; the two
 * callbacks are subscribed in Start, so a save reported before it is not logged.
 */
#include "serving/CaptureGalleryScreenshot.h"

#include <ctime>

#include "platform/device/GallerySave.h"
#include "platform/engine/Binding.h"
#include "platform/engine/Log.h"

std::string CaptureGalleryScreenshot::BaseName() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // A four-digit year gives 19 characters and a terminator, which fits.
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d_%H-%M-%S", &local);
  return std::string("Zestora ") + text;
}

void CaptureGalleryScreenshot::Start() {
  GallerySave::SubscribeScreenshotSaved(Binding::Of(this, &CaptureGalleryScreenshot::ScreenshotSaved));
  GallerySave::SubscribeImageSaved(Binding::Of(this, &CaptureGalleryScreenshot::ImageSaved));
}

void CaptureGalleryScreenshot::TakeScreenshot() { StartRoutine(GallerySave::SaveScreenshot(BaseName(), ALBUM, true)); }

void CaptureGalleryScreenshot::ScreenshotSaved() { Log::Info("Screenshot finished saving"); }

void CaptureGalleryScreenshot::ImageSaved() { Log::Info("Finished saving Image"); }

void CaptureGalleryScreenshot::VisitHandles(HandleVisitor& visit) {
  Singleton<CaptureGalleryScreenshot>::VisitHandles(visit);
}
