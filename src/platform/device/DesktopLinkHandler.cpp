/*
 * Forwards to the services held since construction, even after others are installed.
 */
#include "platform/device/DesktopLinkHandler.h"

#include "platform/device/DesktopServices.h"

bool DesktopLinkHandler::Open(const std::string& url) { return desktop_->Open(url); }
