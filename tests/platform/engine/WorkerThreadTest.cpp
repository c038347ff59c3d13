#include "platform/engine/WorkerThread.h"

#include <gtest/gtest.h>

#include <future>
#include <vector>

// Jobs run in the order posted, each ticket turns done after its own job, and a worker going
// away still runs what was posted (a share in flight keeps its file).
TEST(WorkerThread, RunsJobsInOrderAndFinishesThemBeforeStopping) {
  std::vector<int> ran;
  std::promise<void> release;
  std::shared_ptr<const WorkTicket> first, last;
  {
    WorkerThread worker;
    first = worker.Post([held = release.get_future().share(), &ran] {
      held.wait();
      ran.push_back(0);
    });
    for (int i = 1; i <= 3; ++i) last = worker.Post([i, &ran] { ran.push_back(i); });
    EXPECT_FALSE(first->Done());
    EXPECT_FALSE(last->Done());
    release.set_value();
  }
  EXPECT_TRUE(first->Done());
  EXPECT_TRUE(last->Done());
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3}));
}
