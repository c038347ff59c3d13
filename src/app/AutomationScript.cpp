#include "app/AutomationScript.h"

#include <cmath>
#include <map>
#include <sstream>

namespace {
std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

bool Number(const std::string& word, float& out) {
  std::istringstream in(word);
  in >> out;
  return in && in.peek() == std::char_traits<char>::eof() && std::isfinite(out);
}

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
      {"key", {V::KeyBack, 0, 0, true, "key back"}},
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

AutomationScript AutomationScript::Parse(std::istream& in) {
  AutomationScript script;
  std::string raw;
  int lineNumber = 0;
  while (std::getline(in, raw)) {
    ++lineNumber;
    std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string verb;
    words >> verb;
    std::string rest = Trim(line.substr(verb.size()));
    auto fail = [&](const std::string& why) {
      script.error = "script line " + std::to_string(lineNumber) + ": " + line + " failed: " + why;
      return script;
    };
    auto shape = Shapes().find(verb);
    if (shape == Shapes().end()) return fail("unknown command \"" + verb + "\"");
    AutomationCommand command;
    command.verb = shape->second.verb;
    command.line = lineNumber;
    command.text = line;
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
    if (command.verb == V::KeyBack && command.target != "back") return fail("only the back key exists");
    if (command.verb == V::Wait && command.numbers[0] < 0) return fail("seconds cannot be negative");
    if (command.verb == V::Frames && (command.numbers[0] < 1 || command.numbers[0] != std::floor(command.numbers[0])))
      return fail("needs a whole number of frames, at least 1");
    if (command.verb == V::Drag && command.numbers.size() == 5 &&
        (command.numbers[4] < 1 || command.numbers[4] != std::floor(command.numbers[4])))
      return fail("needs a whole number of frames, at least 1");
    script.commands.push_back(std::move(command));
  }
  return script;
}
