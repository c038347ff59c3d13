#pragma once
// The one place that lets the game reach the real desktop: the opener for files and links,
// the browser, the session's timer for invitations and the notification service. A headless run (and every test) keeps the
// recording stand-ins the engine starts with, so it can never launch a program. The end of the
// run (ProcessState::Reset) puts the stand-ins back.
namespace DesktopConnection {
/// Installs the real desktop services for a windowed run; does nothing when headless.
void Connect(bool headless);
}  // namespace DesktopConnection
