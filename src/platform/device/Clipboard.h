#pragma once
// The desktop clipboard. The windowed backend installs the writer; without one (headless,
// tests) copying fails and says so.
#include <functional>
#include <string>

namespace Clipboard {
using Writer = std::function<bool(const std::string&)>;
/// Installs the writer (empty: none).
void SetWriter(Writer writer);
/// Puts `text` on the clipboard; false when there is no clipboard or it refused.
bool Copy(const std::string& text);
}  // namespace Clipboard
