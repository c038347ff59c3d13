#include "app/StopSignals.h"

#include <csignal>
#include <initializer_list>

namespace {
volatile std::sig_atomic_t received = 0;

void OnSignal(int signal) { received = signal; }
}  // namespace

namespace StopSignals {
void Install() {
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

int Received() { return received; }
}  // namespace StopSignals
