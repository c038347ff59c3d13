#pragma once
// Wakes the game's sleeping frame loop from any thread: a worker's finished job, a watched
// file. The backend installs how (an event in its queue); without one it does nothing.
namespace LoopWake {
using Waker = void (*)();
/// nullptr uninstalls.
void Install(Waker waker);
/// Any thread; not from a signal handler.
void Notify();
}  // namespace LoopWake
