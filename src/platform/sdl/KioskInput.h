#pragma once
// A school's kiosk set-up for the window: no pointer drawn (touch screens) and the keyboard and
// mouse kept in the game, so desktop shortcuts and clicks beside it do not reach the desktop.
struct SDL_Window;

namespace KioskInput {
/// One info line for each one switched on.
void Apply(SDL_Window* window, bool hidePointer, bool grab);
}  // namespace KioskInput
