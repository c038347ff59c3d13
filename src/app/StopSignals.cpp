#include "app/StopSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <initializer_list>

namespace {
volatile std::sig_atomic_t received = 0;
int wakePipe[2] = {-1, -1};

// write() is safe in a signal handler: the byte wakes whoever polls the pipe.
void OnSignal(int signal) {
  received = signal;
  if (wakePipe[1] >= 0) {
    char byte = 1;
    (void)!write(wakePipe[1], &byte, 1);
  }
}
}  // namespace

namespace StopSignals {
void Install() {
  if (wakePipe[0] < 0 && pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) wakePipe[0] = wakePipe[1] = -1;
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

int Received() { return received; }

int WakeFd() { return wakePipe[0]; }
}  // namespace StopSignals
