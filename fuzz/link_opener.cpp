// Any bytes as a link: only plain https and mailto links (and store links turned into the
// store's https page) ever reach the platform's handler, exactly as Resolve gave them.
#include <cctype>
#include <memory>
#include <string>

#include "platform/device/LinkHandler.h"
#include "platform/device/LinkOpener.h"
#include "platform/engine/Log.h"

namespace {
class Watching : public LinkHandler {
 public:
  std::string last;
  int opened = 0;
  bool Open(const std::string& url) override {
    last = url;
    ++opened;
    return true;
  }
};

// Schemes are case-insensitive: "HTTPS://" is a web link too.
bool Starts(std::string text, const char* prefix) {
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text.rfind(prefix, 0) == 0;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Watching* handler = [] {
    Log::SetEcho(false);
    LinkOpener::SetStoreWebPage("https://zestora.org/store/apps/details");
    auto owned = std::make_unique<Watching>();
    Watching* raw = owned.get();
    LinkHandler::SetCurrent(std::move(owned));
    return raw;
  }();
  Log::Clear();
  std::string url(reinterpret_cast<const char*>(data), size);
  std::string resolved = LinkOpener::Resolve(url);
  int before = handler->opened;
  bool opened = LinkOpener::OpenURL(url);
  if (resolved.empty()) {
    if (opened || handler->opened != before) __builtin_trap();
    return 0;
  }
  if (!opened || handler->opened != before + 1 || handler->last != resolved) __builtin_trap();
  if (!Starts(resolved, "https://") && !Starts(resolved, "mailto:")) __builtin_trap();
  for (unsigned char c : resolved)
    if (c <= 0x20 || c >= 0x7f) __builtin_trap();
  return 0;
}
