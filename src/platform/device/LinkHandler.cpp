#include "platform/device/LinkHandler.h"

#include "platform/device/RecordingLinkHandler.h"

namespace {
std::unique_ptr<LinkHandler>& Slot() {
  static std::unique_ptr<LinkHandler> handler = std::make_unique<RecordingLinkHandler>();
  return handler;
}
}  // namespace

LinkHandler& LinkHandler::Current() { return *Slot(); }

void LinkHandler::SetCurrent(std::unique_ptr<LinkHandler> handler) {
  Slot() = handler ? std::move(handler) : std::make_unique<RecordingLinkHandler>();
}
