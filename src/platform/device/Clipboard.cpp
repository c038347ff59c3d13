#include "platform/device/Clipboard.h"

#include "platform/engine/Log.h"

namespace {
Clipboard::Writer& Installed() {
  static Clipboard::Writer writer;
  return writer;
}
}  // namespace

namespace Clipboard {
void SetWriter(Writer writer) { Installed() = std::move(writer); }

bool Copy(const std::string& text) {
  if (!Installed()) {
    Log::Warning("Clipboard: there is no clipboard in this run");
    return false;
  }
  return Installed()(text);
}
}  // namespace Clipboard
