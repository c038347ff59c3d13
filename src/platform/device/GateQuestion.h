#pragma once
// The grown-up gate's task: a times table question whose answer has two digits, typed on a
// keypad. A child who cannot read numbers hits it by chance once in a hundred tries, and a
// wrong answer closes the gate.
#include <random>
#include <string>

struct GateQuestion {
  int left = 0;
  int right = 0;

  int Answer() const { return left * right; }
  /// "7 × 8 = ?"
  std::string Text() const;
  /// A fresh question: factors 2..9 with a product of 10 or more.
  static GateQuestion Random(std::mt19937& random);
};
