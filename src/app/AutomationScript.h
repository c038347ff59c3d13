#pragma once
// The automation language: one command a line, blank lines and # comments skipped.
#include <istream>
#include <string>
#include <vector>

#include "platform/engine/EscapedText.h"

struct AutomationCommand {
  enum class Verb {
    Tap, TapAt, Press, Release, Drag, KeyBack, Key, Pad, Wait, Frames, Screenshot, Dump, ExpectTop, ExpectDepth,
    ExpectFocus, WaitFocus
  };
  Verb verb = Verb::Frames;
  int line = 0;          // 1-based line in the script
  std::string text;      // the line as written, trimmed
  // tap, expect-focus, wait-focus: object name or path; screenshot: file; expect-top: state;
  // key: the key's name; pad: the button's
  std::string target;
  std::vector<float> numbers;
};

struct AutomationScript {
  std::vector<AutomationCommand> commands;
  /// Empty when every line parsed; otherwise the first bad line's message.
  std::string error;

  // Beyond these a number is a mistake, not a plan: it is refused before the first frame.
  static constexpr long kMaxFrames = 1000000;        // frames N, about 4.6 hours of game time
  static constexpr double kMaxWaitSeconds = 3600;    // wait SECONDS
  static constexpr long kMaxDragFrames = 10000;      // drag ... FRAMES
  static constexpr double kMaxCoordinate = 100000;   // |x| and |y| of a point
  static constexpr long kMaxDepth = 1000;            // expect-depth N
  static constexpr size_t kMaxScriptBytes = 1 << 20;
  static constexpr double kFocusWaitSeconds = 60;    // wait-focus gives up after this

  static AutomationScript Parse(std::istream& in);
  /// One line of a script: true with `command` for a command; false for a blank or comment
  /// line (`error` empty) or a bad one (`error` says why, as "script line N: ... failed: ...").
  static bool ParseLine(const std::string& raw, int lineNumber, AutomationCommand& command, std::string& error);
  /// True for standard input that is a pipe or a terminal: its lines run as they arrive, so a
  /// program can read each `dump` before it writes the next line. A file is read whole first.
  static bool ReadsAsItComes(const std::string& file);
  /// Reads and parses `file` ("-": standard input). False, with `why`, when it cannot be read:
  /// not a regular file, unreadable, larger than kMaxScriptBytes or holding a NUL byte.
  static bool Load(const std::string& file, AutomationScript& script, std::string& why);
};
