#pragma once
// Stands in for the desktop in tests and headless runs: remembers what it was asked to open
// and names a pictures folder inside the game's data folder. Launches nothing.
#include <string>
#include <vector>

#include "platform/device/DesktopServices.h"

class RecordingDesktopServices : public DesktopServices {
 public:
  std::vector<std::string> opened;

  bool Open(const std::string& fileOrLink) override;
  /// "Pictures" inside the data folder.
  std::string PicturesFolder() override;
};
