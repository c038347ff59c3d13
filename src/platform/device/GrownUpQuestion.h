#pragma once
// Asks a grown-up before the game does something a child must not do alone (deleting a
// photo). The answer may come later (a question on screen); it is delivered exactly once.
#include <functional>
#include <memory>

class GrownUpQuestion {
 public:
  virtual ~GrownUpQuestion() = default;
  /// Asks; `answer` gets true only when a grown-up said yes.
  virtual void Ask(std::function<void(bool)> answer) = 0;

  /// The installed question; without one, a question nobody can answer, which says no.
  static GrownUpQuestion& Current();
  /// Installs a question (nullptr: back to the one that says no).
  static void SetCurrent(std::unique_ptr<GrownUpQuestion> question);
};
