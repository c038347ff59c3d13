// Any bytes as a link: only plain https and mailto links, and store links turned into the
// store's https page, come out of the opener's check.
#include <cctype>
#include <string>

#include "platform/device/LinkOpener.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"

namespace {
// Schemes are case-insensitive: "HTTPS://" is a web link too.
bool Starts(std::string text, const char* prefix) {
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text.rfind(prefix, 0) == 0;
}
}  // namespace

// What Resolve gives is what the grown-up gate hands to the platform once it is answered.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (Log::SetEcho(false), true);
  (void)quiet;
  ProcessState::Reset();  // every input is a run of its own
  LinkOpener::SetStoreWebPage("https://zestora.org/store/apps/details");
  std::string url(reinterpret_cast<const char*>(data), size);
  std::string resolved = LinkOpener::Resolve(url);
  if (resolved.empty()) return 0;
  if (!Starts(resolved, "https://") && !Starts(resolved, "mailto:")) __builtin_trap();
  for (unsigned char c : resolved)
    if (c <= 0x20 || c >= 0x7f) __builtin_trap();
  return 0;
}
