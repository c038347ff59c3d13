/*
 * Draws the multiplication tasks for the gate from one table that groups all 72 factor pairs by
 * their product. The table and the sorted list of products are each built once, on first use, and
 * Random picks from both.
 */
#include "platform/device/GateQuestion.h"

#include <algorithm>
#include <map>

namespace {
constexpr int kLeftMin = 2, kLeftMax = 9, kRightMin = 11, kRightMax = 19;

const std::map<int, std::vector<GateQuestion>>& ByAnswer() {
  static const std::map<int, std::vector<GateQuestion>> byAnswer = [] {
    std::map<int, std::vector<GateQuestion>> made;
    for (int left = kLeftMin; left <= kLeftMax; ++left)
      for (int right = kRightMin; right <= kRightMax; ++right) made[left * right].push_back({left, right});
    return made;
  }();
  return byAnswer;
}
}  // namespace

std::string GateQuestion::Text() const {
  return std::to_string(left) + " \xC3\x97 " + std::to_string(right) + " = ?";
}

const std::vector<int>& GateQuestion::Answers() {
  static const std::vector<int> answers = [] {
    std::vector<int> all;
    for (const auto& [answer, questions] : ByAnswer()) all.push_back(answer);
    return all;
  }();
  return answers;
}

GateQuestion GateQuestion::Random(std::mt19937& random) {
  const std::vector<int>& answers = Answers();
  // Picking the product first keeps shared products from coming up twice as often: 36 stands for
  // both 2 × 18 and 3 × 12, yet has the same chance as 22.
  int answer = answers[std::uniform_int_distribution<size_t>(0, answers.size() - 1)(random)];
  const std::vector<GateQuestion>& questions = ByAnswer().at(answer);
  return questions[std::uniform_int_distribution<size_t>(0, questions.size() - 1)(random)];
}
