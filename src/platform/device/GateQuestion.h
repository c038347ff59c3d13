#pragma once
// The grown-up gate's task: "a × b = ?" with a from 2 to 9 and b from 11 to 19, typed on a
// keypad. Its 61 different answers (22 to 171) are drawn evenly, then one of the questions
// with that answer, so a child who always types one remembered number passes at most once in
// 61 openings (once in 60 after a miss, as two openings in a row never ask the same), and
// random presses pass once in 100 (two-digit answers) or 1000 (three digits). A wrong answer
// closes the gate.
#include <random>
#include <string>
#include <vector>

struct GateQuestion {
  int left = 0;
  int right = 0;

  int Answer() const { return left * right; }
  /// How many digits the answer has (2 or 3).
  int Digits() const { return Answer() >= 100 ? 3 : 2; }
  /// "7 × 14 = ?"
  std::string Text() const;
  /// Every answer the set has, smallest first.
  static const std::vector<int>& Answers();
  /// A fresh question: an answer drawn evenly, then a question with it.
  static GateQuestion Random(std::mt19937& random);
};
