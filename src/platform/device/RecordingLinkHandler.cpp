/*
 * Logs and keeps each link in call order, always reporting success.
 */
#include "platform/device/RecordingLinkHandler.h"

#include "platform/engine/Log.h"

bool RecordingLinkHandler::Open(const std::string& url) {
  Log::Info("Link (not opened, no desktop here): " + url);
  opened_.push_back(url);
  return true;
}
