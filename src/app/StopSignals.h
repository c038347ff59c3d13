#pragma once
// SIGTERM, SIGINT and SIGHUP ask the game to stop: the frame loop ends after the frame in
// progress and shutdown saves as usual. An automation script cut short this way has failed.
namespace StopSignals {
/// Installs the handlers (after the platform's, so they win).
void Install();
/// The signal that asked for the stop, or 0.
int Received();
/// Readable once a stop signal came (-1 before Install, or without a pipe).
int WakeFd();
}  // namespace StopSignals
