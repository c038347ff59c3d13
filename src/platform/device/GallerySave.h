#pragma once
// Stores the screen as a photo in an album of the user's pictures and tells its listeners.
// The running photo number lives in the preference "screenShotNumber", so it survives
// restarts. On a phone the album lies in the shared camera folder; on the desktop it is a
// folder inside the user's pictures folder (a test or a headless run can point it elsewhere).
#include <string>
#include <vector>

#include "platform/engine/Binding.h"
#include "platform/engine/Routine.h"

class GallerySave {
 public:
  static constexpr int kMaxPhotoNumber = 2147483647;
  /// Taken names skipped at most before a photo gives up (one warning).
  static constexpr int kMaxNameTries = 10000;

  /// Saves the screen as drawn at the end of this frame as album/"base_N_dd-MM-yy.png" (N: the
  /// stored number + 1, or the next one whose name is free). The pixels are read in that
  /// frame and encoded and written on `FileWriter()`; the number, the "Gallery: saved" line
  /// and, with `raiseEvent`, the screenshot-finished listeners follow once the file is complete.
  static Routine SaveScreenshot(std::string baseName, std::string album, bool raiseEvent);

  /// The album's folder: inside the override when one is set, else the pictures folder.
  static std::string AlbumFolder(const std::string& album);
  /// "base_N_dd-MM-yy.png" for the given photo number and today's date.
  static std::string FileName(const std::string& baseName, int number);
  static void SetPicturesOverride(const std::string& folder);

  /// Listeners are bindings: one whose component is gone is skipped.
  static void SubscribeScreenshotSaved(Binding handler);
  static void SubscribeImageSaved(Binding handler);
  /// The path of the last photo written (empty before the first).
  static const std::string& LastSavedPath();
};
