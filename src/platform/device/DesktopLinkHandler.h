#pragma once
// Links on the desktop go to the desktop's opener, which says when nothing can open them.
#include "platform/device/LinkHandler.h"

class DesktopLinkHandler : public LinkHandler {
 public:
  bool Open(const std::string& url) override;
};
