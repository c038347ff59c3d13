#include "platform/device/RecordingDesktopServices.h"

#include "platform/engine/DataFolder.h"
#include "platform/engine/Log.h"

bool RecordingDesktopServices::Open(const std::string& fileOrLink) {
  opened.push_back(fileOrLink);
  Log::Info("Desktop (recorded, not launched): open " + fileOrLink);
  return true;
}

std::string RecordingDesktopServices::PicturesFolder() { return DataFolder::File("Pictures"); }
