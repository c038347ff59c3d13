#pragma once
// Hands checked links to the desktop's own opener through SDL (no shell involved).
#include "platform/device/LinkHandler.h"

class SdlLinkHandler : public LinkHandler {
 public:
  bool Open(const std::string& url) override;
};
