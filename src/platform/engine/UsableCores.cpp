#include "platform/engine/UsableCores.h"

#include <sched.h>

#include <algorithm>
#include <cerrno>
#include <thread>
#include <vector>

#include "platform/engine/Threads.h"

int UsableCores() {
  // A web page has no threads: every loop runs on the frame thread.
  if constexpr (!kThreadsAvailable) return 1;
#ifdef CPU_ALLOC_SIZE
  // The mask may be larger than cpu_set_t on machines with over 1,024 CPUs: grow until it fits.
  for (int cpus = CPU_SETSIZE; cpus <= 1 << 16; cpus *= 2) {
    const size_t bytes = CPU_ALLOC_SIZE(cpus);
    std::vector<unsigned long> mask((bytes + sizeof(unsigned long) - 1) / sizeof(unsigned long));
    auto* set = reinterpret_cast<cpu_set_t*>(mask.data());
    if (sched_getaffinity(0, bytes, set) == 0) return std::max(1, CPU_COUNT_S(bytes, set));
    if (errno != EINVAL) break;
  }
#endif
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}
