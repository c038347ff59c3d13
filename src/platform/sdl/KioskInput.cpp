/*
 * Applies two independent window settings through SDL; a pointer that cannot be hidden is logged
 * and the grab still goes ahead.
 */
#include "platform/sdl/KioskInput.h"

#include <SDL.h>

#include <string>

#include "platform/engine/Log.h"

void KioskInput::Apply(SDL_Window *window, bool hidePointer, bool grab) {
  if (hidePointer) {
    if (SDL_ShowCursor(SDL_DISABLE) < 0)
      Log::Warning(std::string("Kiosk: the pointer cannot be hidden (") +
                   SDL_GetError() + ")");
    else
      Log::Info("Kiosk: the pointer is hidden");
  }
  // With a null window the grab is skipped and no line is logged.
  if (grab && window) {
    // SDL takes the grab again whenever the window gets the focus back.
    SDL_SetWindowKeyboardGrab(window, SDL_TRUE);
    SDL_SetWindowMouseGrab(window, SDL_TRUE);
    Log::Info("Kiosk: the keyboard and mouse are kept in the game's window");
  }
}
