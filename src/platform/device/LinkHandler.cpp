/*
 * Keeps the installed handler in process state, beginning with a recording one. A nullptr is
 * replaced by a new recording handler, so Current can dereference the slot without a check.
 */
#include "platform/device/LinkHandler.h"

#include "platform/device/RecordingLinkHandler.h"
#include "platform/engine/ProcessState.h"

namespace {
struct InstalledLinkHandler {
  std::unique_ptr<LinkHandler> handler = std::make_unique<RecordingLinkHandler>();
};
std::unique_ptr<LinkHandler>& Slot() { return ProcessState::Get<InstalledLinkHandler>().handler; }
}  // namespace

LinkHandler& LinkHandler::Current() { return *Slot(); }

void LinkHandler::SetCurrent(std::unique_ptr<LinkHandler> handler) {
  Slot() = handler ? std::move(handler) : std::make_unique<RecordingLinkHandler>();
}
