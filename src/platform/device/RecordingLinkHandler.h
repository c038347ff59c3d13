#pragma once
// Opens nothing: logs each link and keeps it, for tests and headless runs.
#include <string>
#include <vector>

#include "platform/device/LinkHandler.h"

class RecordingLinkHandler : public LinkHandler {
 public:
  bool Open(const std::string& url) override;
  const std::vector<std::string>& Opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};
