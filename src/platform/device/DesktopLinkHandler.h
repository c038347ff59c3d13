#pragma once
// Links on the desktop go to the desktop's opener, which says when nothing can open them.
#include <memory>

#include "platform/device/DesktopServices.h"
#include "platform/device/LinkHandler.h"

class DesktopLinkHandler : public LinkHandler {
 public:
  /// Over the desktop services installed now.
  DesktopLinkHandler() : desktop_(DesktopServices::Shared()) {}
  bool Open(const std::string& url) override;
  bool AnswersAtOnce() const override { return desktop_->AnswersAtOnce(); }

 private:
  std::shared_ptr<DesktopServices> desktop_;
};
