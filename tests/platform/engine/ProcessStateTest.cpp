/*
 * Checks that ProcessState hands out one lasting object per type, and that Reset puts it back in
 * place, either to its default members or through the type's own Reset.
 */
#include "platform/engine/ProcessState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {
struct Settings {
  std::string name = "default";
  std::unique_ptr<int> installed;
};

// A part that must take its own steps to go back (a lock, say) says how.
struct Counted {
  int value = 0;
  int resets = 0;
  void Reset() {
    value = 0;
    ++resets;
  }
};

TEST(ProcessState, APartKeepsItsValueUntilTheResetRefillsItInPlace) {
  Settings& settings = ProcessState::Get<Settings>();
  EXPECT_EQ(settings.name, "default");
  settings.name = "changed";
  settings.installed = std::make_unique<int>(7);
  EXPECT_EQ(ProcessState::Get<Settings>().name, "changed");

  ProcessState::Reset();
  EXPECT_EQ(&ProcessState::Get<Settings>(), &settings) << "a kept reference stays good";
  EXPECT_EQ(settings.name, "default");
  EXPECT_EQ(settings.installed, nullptr);
}

TEST(ProcessState, APartWithAResetOfItsOwnIsResetByIt) {
  Counted& counted = ProcessState::Get<Counted>();
  // Compared as a difference, because the object outlives a single test and earlier resets in the
  // same process may already have been counted.
  const int before = counted.resets;
  counted.value = 5;
  ProcessState::Reset();
  EXPECT_EQ(counted.value, 0);
  EXPECT_EQ(counted.resets, before + 1);
}
}  // namespace
