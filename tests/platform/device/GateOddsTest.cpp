// How often a child gets past the grown-up gate without knowing the answer, measured through
// the card's own keypad over many seeded openings: by always typing one remembered number,
// and by pressing keys at random. Neither may pass more often than once in 50 openings.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "platform/device/GrownUpGate.h"
#include "platform/device/GrownUpTexts.h"
#include "platform/engine/Scene.h"

namespace {
constexpr int kOpenings = 12000;
constexpr double kAtMost = 1.0 / 50;

// Opens the gate kOpenings times; `press` types on it until it closes or passes.
template <class Press>
double PassRate(uint32_t seed, Press press) {
  Scene scene;
  GrownUpGate* gate = GrownUpGate::Instance();
  gate->Seed(seed);
  int passed = 0;
  for (int i = 0; i < kOpenings; ++i) {
    bool solved = false;
    EXPECT_TRUE(GrownUpGate::Ask(GrownUpTexts::kToOpenStore, [&](GrownUpGate& g) {
      solved = true;
      g.Close();
    }));
    for (int key = 0; key < 3 && gate->Showing() == GrownUpGate::Page::Question; ++key) press(*gate, key);
    EXPECT_EQ(gate->Showing(), GrownUpGate::Page::Hidden) << "three digits always decide";
    passed += solved;
    // Lets the keypad's clicks end, as they would between two openings.
    if (i % 100 == 99) scene.Tick(2.0);
  }
  return double(passed) / kOpenings;
}
}  // namespace

TEST(GateOdds, NoRememberedNumberPassesMoreThanOnceInFifty) {
  // Typing one number passes exactly when it is the asked answer: over many openings the
  // answers asked show every number's rate at once, and the keypad confirms the worst one.
  std::map<int, int> asked;
  const int openings = 5 * kOpenings;
  {
    Scene scene;
    GrownUpGate* gate = GrownUpGate::Instance();
    gate->Seed(5);
    for (int i = 0; i < openings; ++i) {
      ASSERT_TRUE(GrownUpGate::Ask(GrownUpTexts::kToOpenStore, [](GrownUpGate&) {}));
      ++asked[gate->Question().Answer()];
      gate->Close();
    }
  }
  auto worst = std::max_element(asked.begin(), asked.end(), [](auto& a, auto& b) { return a.second < b.second; });
  EXPECT_LE(double(worst->second) / openings, kAtMost) << "typing " << worst->first << " always";
  const std::string digits = std::to_string(worst->first);
  double rate = PassRate(5, [&](GrownUpGate& gate, int key) {
    gate.PressDigit(key < int(digits.size()) ? digits[key] - '0' : 0);
  });
  EXPECT_LE(rate, kAtMost) << "typing " << digits << " on the keypad";
  EXPECT_GT(rate, 0.0) << "a remembered number is sometimes right";
}

TEST(GateOdds, RandomPressesPassLessThanOnceInFifty) {
  std::mt19937 child(7);
  std::uniform_int_distribution<int> digit(0, 9);
  double rate = PassRate(11, [&](GrownUpGate& gate, int) { gate.PressDigit(digit(child)); });
  EXPECT_LE(rate, kAtMost);
  EXPECT_GT(rate, 0.0);
}

// Every answer of the set is drawn about equally often, so none stands out.
TEST(GateOdds, TheSetsAnswersAreDrawnEvenly) {
  std::mt19937 random(3);
  std::map<int, int> drawn;
  const int draws = 61 * 2000;
  for (int i = 0; i < draws; ++i) ++drawn[GateQuestion::Random(random).Answer()];
  EXPECT_EQ(drawn.size(), GateQuestion::Answers().size());
  EXPECT_EQ(GateQuestion::Answers().size(), 61u);
  for (const auto& [answer, count] : drawn) EXPECT_NEAR(count, 2000, 250) << answer;
}
