/*
 * Holds the installed link handler in a slot that is never empty: it starts with a recording
 * handler, and SetCurrent replaces null with a fresh one. Shared copies the pointer, so a running
 * job keeps its handler.
 */
#include "platform/device/LinkHandler.h"

#include "platform/device/RecordingLinkHandler.h"
#include "platform/engine/ProcessState.h"

namespace {
struct InstalledLinkHandler {
  std::shared_ptr<LinkHandler> handler = std::make_shared<RecordingLinkHandler>();
};
std::shared_ptr<LinkHandler>& Slot() { return ProcessState::Get<InstalledLinkHandler>().handler; }
}  // namespace

LinkHandler& LinkHandler::Current() { return *Slot(); }

std::shared_ptr<LinkHandler> LinkHandler::Shared() { return Slot(); }

void LinkHandler::SetCurrent(std::unique_ptr<LinkHandler> handler) {
  Slot() = handler ? std::shared_ptr<LinkHandler>(std::move(handler)) : std::make_shared<RecordingLinkHandler>();
}
