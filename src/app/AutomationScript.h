#pragma once
// The automation language: one command a line, blank lines and # comments skipped.
#include <istream>
#include <string>
#include <vector>

struct AutomationCommand {
  enum class Verb { Tap, TapAt, Press, Release, Drag, KeyBack, Wait, Frames, Screenshot, Dump, ExpectTop, ExpectDepth };
  Verb verb = Verb::Frames;
  int line = 0;          // 1-based line in the script
  std::string text;      // the line as written, trimmed
  std::string target;    // tap: object name or path; screenshot: file; expect-top: state
  std::vector<float> numbers;
};

struct AutomationScript {
  std::vector<AutomationCommand> commands;
  /// Empty when every line parsed; otherwise the first bad line's message.
  std::string error;

  static AutomationScript Parse(std::istream& in);
};
