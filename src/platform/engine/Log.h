#pragma once
// The engine's log: info, warning and error lines to stderr and to a sink tests can read.
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  /// Every line since the last Clear, oldest first.
  static std::vector<LogLine> Lines();
  static void Clear();
  /// Number of lines of the given level whose text contains `part`.
  static int Count(std::string_view part, LogLevel level);
  static int Count(std::string_view part);
  /// Whether lines are echoed to stderr (on by default).
  static void SetEcho(bool echo);
};
