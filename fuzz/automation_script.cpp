// Any bytes as an automation script: parsing never crashes, a parsed script holds only
// numbers within the driver's limits, and messages carry no control bytes.
#include <cmath>
#include <sstream>

#include "app/AutomationScript.h"

namespace {
// Accepts 0x20 to 0x7e only. Reading each char as unsigned keeps bytes from 0x80 up from turning
// negative. An empty text passes, as for a script without an error.
bool Printable(const std::string& text) {
  for (unsigned char c : text)
    if (c < 0x20 || c >= 0x7f) return false;
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  AutomationScript script = AutomationScript::Parse(in);
  if (!Printable(script.error)) __builtin_trap();
  using V = AutomationCommand::Verb;
  for (const AutomationCommand& c : script.commands) {
    if (!Printable(c.text)) __builtin_trap();
    // Finiteness comes first: a NaN compares false with both bounds, so it would slip through the
    // range checks below.
    for (float n : c.numbers)
      if (!std::isfinite(n)) __builtin_trap();
    if (c.verb == V::Frames && (c.numbers[0] < 1 || c.numbers[0] > AutomationScript::kMaxFrames)) __builtin_trap();
    if (c.verb == V::Wait && (c.numbers[0] < 0 || c.numbers[0] > AutomationScript::kMaxWaitSeconds)) __builtin_trap();
    if ((c.verb == V::TapAt || c.verb == V::Press || c.verb == V::Release) &&
        (std::fabs(c.numbers[0]) > AutomationScript::kMaxCoordinate || std::fabs(c.numbers[1]) > AutomationScript::kMaxCoordinate))
      __builtin_trap();
    // The fifth number of a drag is its frame count and may be left out; with fewer numbers there
    // is no count to check.
    if (c.verb == V::Drag && c.numbers.size() == 5 && (c.numbers[4] < 1 || c.numbers[4] > AutomationScript::kMaxDragFrames))
      __builtin_trap();
  }
  return 0;
}
