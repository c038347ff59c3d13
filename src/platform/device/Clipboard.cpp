/*
 * Forwards text to a writer kept in process state and returns that writer's own answer.
 */
#include "platform/device/Clipboard.h"

#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"

namespace {
struct InstalledClipboard {
  Clipboard::Writer writer;
};
Clipboard::Writer& Installed() { return ProcessState::Get<InstalledClipboard>().writer; }
}  // namespace

namespace Clipboard {
void SetWriter(Writer writer) { Installed() = std::move(writer); }

bool Copy(const std::string& text) {
  // Tested first because calling an empty std::function throws.
  if (!Installed()) {
    Log::Warning("Clipboard: there is no clipboard in this run");
    return false;
  }
  return Installed()(text);
}
}  // namespace Clipboard
