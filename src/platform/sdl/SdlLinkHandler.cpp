/*
 * Passes a URL to SDL_OpenURL; a nonzero result is logged with SDL's error text and returned as
 * false.
 */
#include "platform/sdl/SdlLinkHandler.h"

#include <SDL.h>

#include "platform/engine/Log.h"

bool SdlLinkHandler::Open(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning(std::string("SDL could not open the link: ") + SDL_GetError());
    return false;
  }
  return true;
}
