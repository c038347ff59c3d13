#include "platform/engine/UsableCores.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <thread>
#include <vector>

namespace {
std::vector<int> AllowedCpus() {
  cpu_set_t set;
  CPU_ZERO(&set);
  std::vector<int> cpus;
  if (sched_getaffinity(0, sizeof set, &set) != 0) return cpus;
  for (int c = 0; c < CPU_SETSIZE; ++c)
    if (CPU_ISSET(c, &set)) cpus.push_back(c);
  return cpus;
}
}  // namespace

// A thread pinned to fewer CPUs than the machine has counts only those, as a game started
// under taskset or in a container limited to some cores would.
TEST(UsableCores, CountsTheCpusTheThreadMayRunOn) {
  const std::vector<int> allowed = AllowedCpus();
  ASSERT_FALSE(allowed.empty());
  EXPECT_EQ(UsableCores(), int(allowed.size()));
  for (size_t keep : {size_t(1), size_t(2)}) {
    if (keep > allowed.size()) continue;
    int seen = 0;
    std::thread pinned([&] {
      cpu_set_t set;
      CPU_ZERO(&set);
      for (size_t i = 0; i < keep; ++i) CPU_SET(allowed[i], &set);
      ASSERT_EQ(sched_setaffinity(0, sizeof set, &set), 0);
      seen = UsableCores();
    });
    pinned.join();
    EXPECT_EQ(seen, int(keep)) << "pinned to " << keep;
  }
}
