#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/Log.h"

namespace {
// Mesa's software OpenGL costs about three times the start-up and seven times the memory of
// SDL's own software renderer, so a GPU renderer is only worth it where a GPU exists.
bool GpuPresent() {
#ifdef __EMSCRIPTEN__
  // A page draws through WebGL where the browser has it (SDL falls back to software if not);
  // only there does the canvas get the screen's own pixels on a high-DPI screen.
  return true;
#endif
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
}
}  // namespace

SdlWindow::~SdlWindow() { Close(); }

bool SdlWindow::Open(const SdlWindowOptions& options) {
  Close();
  headless_ = options.headless;
  fullscreen_ = options.fullscreen && !options.headless;
  if (headless_) {
    // RGB888 like a real framebuffer: the frame is opaque and blits take SDL's fast path.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_RGB888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
      Log::Error(std::string("Cannot make the offscreen frame: ") + SDL_GetError());
      Close();
      return false;
    }
    software_ = true;
    RefreshSize();
    return true;
  }

  bool userChoseDriver = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  software_ = !userChoseDriver && !GpuPresent();
  if (software_) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  int position = SDL_WINDOWPOS_CENTERED;
  if (options.display > 0) {
    int monitors = SDL_GetNumVideoDisplays();
    if (options.display <= monitors)
      position = SDL_WINDOWPOS_CENTERED_DISPLAY(options.display - 1);
    else
      Log::Warning("There is no monitor " + std::to_string(options.display) + " (there are " +
                   std::to_string(monitors) + "): the game opens on the desktop's choice");
  }
  window_ = SDL_CreateWindow(options.title.c_str(), position, position, options.width, options.height, flags);
  if (!window_) {
    Log::Error(std::string("Cannot open the window: ") + SDL_GetError());
    return false;
  }
  if (!options.iconFile.empty()) SetIcon(options.iconFile);
  // Below this the stage's buttons would be smaller than a child's fingertip.
  SDL_SetWindowMinimumSize(window_, kMinimumWidth, kMinimumHeight);
  if (software_) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  } else {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  }
  if (!renderer_) {
    Log::Error(std::string("Cannot make a renderer for the window: ") + SDL_GetError());
    Close();
    return false;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // The software renderer may report vsync without waiting for it: pace it by the clock.
    vsync_ = !software_ && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    Log::Info(std::string("Renderer: ") + info.name + (vsync_ ? " (vsync)" : ""));
  }
  RefreshSize();
  return true;
}

void SdlWindow::Close() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  renderer_ = nullptr;
  surface_ = nullptr;
  window_ = nullptr;
  pixelWidth_ = pixelHeight_ = pointWidth_ = pointHeight_ = 0;
}

void SdlWindow::SetFullscreen(bool fullscreen) {
  if (!window_ || fullscreen == fullscreen_) return;
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warning(std::string("Cannot switch fullscreen: ") + SDL_GetError());
    return;
  }
  fullscreen_ = fullscreen;
  RefreshSize();
}

bool SdlWindow::TakeExposed() {
  bool exposed = exposed_;
  exposed_ = false;
  return exposed;
}

bool SdlWindow::HandleEvent(const SDL_Event& event) {
  if (event.type != SDL_WINDOWEVENT) return false;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: visible_ = false; break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
      visible_ = true;
      exposed_ = true;
      break;
    default: break;
  }
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
      visible_ = true;
      exposed_ = true;
      return RefreshSize();
    default: return false;
  }
}

bool SdlWindow::RefreshSize() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
  if (window_) {
    SDL_GetWindowSize(window_, &pointWidth_, &pointHeight_);
  } else {
    pointWidth_ = w;
    pointHeight_ = h;
  }
  bool changed = w != pixelWidth_ || h != pixelHeight_;
  pixelWidth_ = w;
  pixelHeight_ = h;
  return changed;
}

void SdlWindow::SetIcon(const std::string& file) {
  SDL_Surface* icon = IMG_Load(file.c_str());
  if (!icon) {
    Log::Warning("The window icon " + file + " cannot be read: " + IMG_GetError());
    return;
  }
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

void SdlWindow::Raise() {
  if (!window_) return;
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window_);
  SDL_RaiseWindow(window_);
}

void SdlWindow::Present() {
  if (renderer_) SDL_RenderPresent(renderer_);
}

void SdlWindow::PresentParts(const std::vector<PixelRect>& parts) {
  if (!renderer_) return;
  if (headless_ || !software_ || !window_) {
    SDL_RenderPresent(renderer_);
    return;
  }
  // The software renderer draws into the window's own surface: copying only the changed
  // rectangle to the display spares sending the whole frame (3.7 MB at 1280x720) each time.
  SDL_RenderFlush(renderer_);
  std::vector<SDL_Rect> rects;
  for (const PixelRect& p : parts) rects.push_back({p.x, p.y, p.w, p.h});
  if (SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size())) != 0) {
    if (!partFailed_) Log::Warning(std::string("Cannot show part of the frame, showing it whole: ") + SDL_GetError());
    partFailed_ = true;
    SDL_RenderPresent(renderer_);
  }
}
