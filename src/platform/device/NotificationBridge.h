#pragma once
// A platform class the game calls by name with boxed arguments, as a phone's native bridge is
// called: static methods by name, argument types checked by the callee.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

using BoxedValue = std::variant<int32_t, int64_t, std::string>;

class NotificationBridge {
 public:
  virtual ~NotificationBridge() = default;
  /// Calls the static method `method`; a call it does not know is logged and ignored.
  virtual void CallStatic(const std::string& method, const std::vector<BoxedValue>& args) = 0;

  /// The bridge class registered under `fullClassName`, or nullptr.
  static NotificationBridge* FindClass(const std::string& fullClassName);
  /// Registers `bridge` under `fullClassName` (nullptr removes it). Not owned.
  static void RegisterClass(const std::string& fullClassName, NotificationBridge* bridge);
};
