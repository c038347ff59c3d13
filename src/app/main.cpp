#include <cstdio>
#include <cstring>

#include "platform/engine/Log.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--version")) {
      std::printf("zestora %s\n", ZESTORA_VERSION);
      return 0;
    }
  }
  Log::Info("Zestora starting");
  return 0;
}
