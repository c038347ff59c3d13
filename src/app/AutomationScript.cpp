/*
 * Turns script text into checked commands. ParseLine looks up a line's first word in a table of
 * shapes, takes the rest as one text or as numbers, and then checks names and ranges. Both the
 * whole-script route through Load and Parse and the line-by-line route rely on it, so whoever runs
 * a command can index its numbers without testing. Parse stops at the first bad line and leaves
 * the message in the script, which Load does not treat as a failure of its own.
 */
#include "app/AutomationScript.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <iostream>
#include <map>
#include <sstream>

#include "platform/engine/SafeFile.h"

namespace {
// Dropping \r as well lets files with Windows line ends parse; a line of blanks becomes empty.
std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// The whole word must be used up, so "12px" is refused because "p" is still waiting after the 12.
bool Number(const std::string& word, float& out) {
  std::istringstream in(word);
  in >> out;
  return in && in.peek() == std::char_traits<char>::eof() && std::isfinite(out);
}

// Compares as float, which is exact for the limits passed here since they are all below 2^24.
bool WholeIn(float value, long min, long max) {
  return value >= float(min) && value <= float(max) && value == std::floor(value);
}

// Prints 3600 as "3600", where std::to_string on a double would give "3600.000000".
std::string Limit(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// Matching is exact, case included. ParseLine's error message repeats this list, so the two must
// change together; the same goes for KnownButton.
bool KnownKey(const std::string& name) {
  for (const char* key : {"Left", "Right", "Up", "Down", "Tab", "Shift+Tab", "Return", "Space", "Escape", "Backspace"})
    if (name == key) return true;
  return false;
}

bool KnownButton(const std::string& name) {
  for (const char* button : {"a", "b", "x", "y", "start", "back", "dpup", "dpdown", "dpleft", "dpright"})
    if (name == button) return true;
  return false;
}

// What may follow a verb. With wantsText the rest of the line is one text and the number limits
// are not read.
struct Shape {
  AutomationCommand::Verb verb;
  int minNumbers, maxNumbers;
  bool wantsText;
  const char* usage;
};

const std::map<std::string, Shape>& Shapes() {
  using V = AutomationCommand::Verb;
  static const std::map<std::string, Shape> shapes = {
      {"tap", {V::Tap, 0, 0, true, "tap NAME"}},
      {"tap-at", {V::TapAt, 2, 2, false, "tap-at X Y"}},
      {"press", {V::Press, 2, 2, false, "press X Y"}},
      {"release", {V::Release, 2, 2, false, "release X Y"}},
      {"drag", {V::Drag, 4, 5, false, "drag X1 Y1 X2 Y2 [FRAMES]"}},
      {"key", {V::Key, 0, 0, true, "key NAME"}},
      {"pad", {V::Pad, 0, 0, true, "pad BUTTON"}},
      {"expect-focus", {V::ExpectFocus, 0, 0, true, "expect-focus NAME"}},
      {"wait-focus", {V::WaitFocus, 0, 0, true, "wait-focus NAME"}},
      {"wait", {V::Wait, 1, 1, false, "wait SECONDS"}},
      {"frames", {V::Frames, 1, 1, false, "frames N"}},
      {"screenshot", {V::Screenshot, 0, 0, true, "screenshot FILE.png"}},
      {"dump", {V::Dump, 0, 0, false, "dump"}},
      {"expect-top", {V::ExpectTop, 0, 0, true, "expect-top STATE"}},
      {"expect-depth", {V::ExpectDepth, 1, 1, false, "expect-depth N"}},
  };
  return shapes;
}
}  // namespace

bool AutomationScript::ParseLine(const std::string& raw, int lineNumber, AutomationCommand& command,
                                 std::string& error) {
  // Cleared first, because an empty error is how callers tell a skipped line from a bad one.
  error.clear();
  std::string line = Trim(raw);
  if (line.empty() || line[0] == '#') return false;
  std::istringstream words(line);
  std::string verb;
  words >> verb;
  // The line is trimmed, so the verb starts at 0 and its length marks where the rest begins. Inner
  // spaces survive: "tap Play Button" targets "Play Button".
  std::string rest = Trim(line.substr(verb.size()));
  // Always returns false, so a check can report and leave in one statement. Control bytes are
  // escaped because the message ends up on a terminal or in a log.
  auto fail = [&](const std::string& why) {
    error = "script line " + std::to_string(lineNumber) + ": " + EscapeControlBytes(line) + " failed: " +
            EscapeControlBytes(why);
    return false;
  };
  auto shape = Shapes().find(verb);
  if (shape == Shapes().end()) return fail("unknown command \"" + verb + "\"");
  // Starts from a blank command so that numbers from a reused object cannot mix with this line's.
  command = AutomationCommand{};
  command.verb = shape->second.verb;
  command.line = lineNumber;
  command.text = EscapeControlBytes(line);
  if (shape->second.wantsText) {
    if (rest.empty()) return fail(std::string("usage: ") + shape->second.usage);
    command.target = rest;
  } else {
    std::string word;
    while (words >> word) {
      float value;
      if (!Number(word, value)) return fail("\"" + word + "\" is not a number");
      command.numbers.push_back(value);
    }
    int n = static_cast<int>(command.numbers.size());
    if (n < shape->second.minNumbers || n > shape->second.maxNumbers)
      return fail(std::string("usage: ") + shape->second.usage);
  }
  using V = AutomationCommand::Verb;
  const std::vector<float>& n = command.numbers;
  // Must come before the KnownKey check, which does not list "back" and would refuse it.
  if (command.verb == V::Key && command.target == "back") command.verb = V::KeyBack;
  if (command.verb == V::Key && !KnownKey(command.target))
    return fail("no key \"" + command.target + "\" (back, Left, Right, Up, Down, Tab, Shift+Tab, Return, Space, Escape, Backspace)");
  if (command.verb == V::Pad && !KnownButton(command.target))
    return fail("no button \"" + command.target + "\" (a, b, x, y, start, back, dpup, dpdown, dpleft, dpright)");
  if (command.verb == V::Wait && !(n[0] >= 0 && n[0] <= kMaxWaitSeconds))
    return fail("needs seconds from 0 to " + Limit(kMaxWaitSeconds));
  if (command.verb == V::Frames && !WholeIn(n[0], 1, kMaxFrames))
    return fail("needs a whole number of frames from 1 to " + std::to_string(kMaxFrames));
  if (command.verb == V::ExpectDepth && !WholeIn(n[0], 0, kMaxDepth))
    return fail("needs a whole number of states from 0 to " + std::to_string(kMaxDepth));
  // Counts the leading numbers that are coordinates. A drag's fifth number is a frame count, and
  // "frames 200000" is valid although it is above kMaxCoordinate.
  size_t points = command.verb == V::Drag ? 4 : (command.verb == V::Wait || command.verb == V::Frames ||
                                                 command.verb == V::ExpectDepth) ? 0 : n.size();
  for (size_t i = 0; i < points; ++i)
    if (std::fabs(n[i]) > kMaxCoordinate)
      return fail("coordinates lie from -" + Limit(kMaxCoordinate) + " to " + Limit(kMaxCoordinate));
  if (command.verb == V::Drag && n.size() == 5 && !WholeIn(n[4], 1, kMaxDragFrames))
    return fail("needs a whole number of frames from 1 to " + std::to_string(kMaxDragFrames));
  return true;
}

// Commands before a bad line stay in the list, so a caller must look at error before running them.
AutomationScript AutomationScript::Parse(std::istream& in) {
  AutomationScript script;
  std::string raw;
  int lineNumber = 0;
  while (std::getline(in, raw)) {
    AutomationCommand command;
    if (ParseLine(raw, ++lineNumber, command, script.error)) script.commands.push_back(std::move(command));
    if (!script.error.empty()) return script;
  }
  return script;
}

bool AutomationScript::ReadsAsItComes(const std::string& file) {
  struct stat info {};
  // fstat looks at the open descriptor, so input redirected from a regular file gives false and is
  // read whole.
  return file == "-" && fstat(STDIN_FILENO, &info) == 0 && !S_ISREG(info.st_mode);
}

// An empty why stands for success all through, so it must be empty on entry. The script is
// replaced only when the text could be read, and true may still come with script.error set.
bool AutomationScript::Load(const std::string& file, AutomationScript& script, std::string& why) {
  std::string text;
  if (file == "-") {
    // Standard input may be endless (a device, a stream): read one byte past the limit at most.
    text.resize(kMaxScriptBytes + 1);
    std::cin.read(text.data(), std::streamsize(text.size()));
    // A short read is the normal case, and gcount says how much came. Only an input over the limit
    // fills the extra byte.
    text.resize(size_t(std::cin.gcount()));
    if (text.size() > kMaxScriptBytes) why = "standard input holds more than " + std::to_string(kMaxScriptBytes) + " bytes";
  } else {
    SafeFile::ReadOutcome outcome = SafeFile::ReadStored(file, kMaxScriptBytes, text, why);
    if (outcome == SafeFile::ReadOutcome::Missing) why = "no such file";
  }
  if (why.empty() && text.find('\0') != std::string::npos) why = "it holds a NUL byte, it is not a text file";
  if (!why.empty()) return false;
  std::istringstream in(text);
  script = Parse(in);
  return true;
}

