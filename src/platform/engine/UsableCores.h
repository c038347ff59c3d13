#pragma once
// The CPUs this thread may run on (its affinity mask, as taskset, a cgroup's cpuset or a
// container sets it), at least 1. Worker and band counts follow this, not the machine's
// cores: a game pinned to two CPUs gains nothing from eight threads but their memory.
int UsableCores();
