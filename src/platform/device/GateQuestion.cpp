/*
 * Draws two factors again and again until their product has two digits, and writes them out as the
 * question.
 */
#include "platform/device/GateQuestion.h"

std::string GateQuestion::Text() const {
  return std::to_string(left) + " \xC3\x97 " + std::to_string(right) + " = ?";
}

GateQuestion GateQuestion::Random(std::mt19937& random) {
  std::uniform_int_distribution<int> factor(2, 9);
  GateQuestion q;
  do {
    q.left = factor(random);
    q.right = factor(random);
  } while (q.Answer() < 10);
  return q;
}
