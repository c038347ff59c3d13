#include <gtest/gtest.h>

#include "platform/engine/Log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  Log::SetEcho(false);  // tests read the log through its sink
  return RUN_ALL_TESTS();
}
