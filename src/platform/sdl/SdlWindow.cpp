#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#ifdef __EMSCRIPTEN__
#include "platform/sdl/CanvasFrame.h"
#endif

namespace {
// Mesa's software OpenGL costs about three times the start-up and seven times the memory of
// SDL's own software renderer, so a GPU renderer is only worth it where a GPU exists.
bool GpuPresent() {
#ifdef __EMSCRIPTEN__
  // A page draws through WebGL where the browser has it; without, the game's own software
  // frame is put on the canvas (OpenCanvasFrame).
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
  display_ = DisplayIndex(options);
  SDL_Rect usable{0, 0, options.width, options.height};
  if (SDL_GetDisplayUsableBounds(display_, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
    SDL_GetDisplayBounds(display_, &usable);
  DesktopArea area{usable.x, usable.y, usable.w, usable.h};
  windowed_ = FitWindow(options.width, options.height, area, {}, kMinimumWidth, kMinimumHeight);
  if (windowed_.shrunk)
    Log::Info("A window of " + std::to_string(options.width) + "x" + std::to_string(options.height) +
              " does not fit the screen's usable " + std::to_string(usable.w) + "x" + std::to_string(usable.h) +
              (fullscreen_ ? ": out of fullscreen it is " : ": it opens at ") + std::to_string(windowed_.w) + "x" +
              std::to_string(windowed_.h));
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  SDL_Rect at{windowed_.x, windowed_.y, windowed_.w, windowed_.h};
  if (fullscreen_) {
    // Opened at the whole screen's size and place: with no window manager to honour the
    // fullscreen request (a kiosk), the window itself must cover the screen.
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_GetDisplayBounds(display_, &at);
  }
  window_ = SDL_CreateWindow(options.title.c_str(), at.x, at.y, at.w, at.h, flags);
  if (!window_) {
    Log::Error(std::string("Cannot open the window: ") + SDL_GetError());
    return false;
  }
  if (!options.iconFile.empty()) SetIcon(options.iconFile);
  // Below this the stage's buttons would be smaller than a child's fingertip.
  SDL_SetWindowMinimumSize(window_, kMinimumWidth, kMinimumHeight);
#ifdef __EMSCRIPTEN__
  canvasFrame_ = !userChoseDriver && !CanvasFrame::WebGLAvailable();
#endif
  if (canvasFrame_) {
    if (!OpenCanvasFrame()) {
      Close();
      return false;
    }
  } else if (software_) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      Log::Info(std::string("The window has no framebuffer (") + SDL_GetError() +
                "): software drawing is shown through a window texture");
      if (!OpenTextureFrame()) {
        Close();
        return false;
      }
    }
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
  if (!presenter_ && !canvasFrame_ && SDL_GetRendererInfo(renderer_, &info) == 0) {
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // The software renderer may report vsync without waiting for it: pace it by the clock.
    vsync_ = !software_ && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    Log::Info(std::string("Renderer: ") + info.name + (vsync_ ? " (vsync)" : ""));
  }
  framePending_ = !fullscreen_;
  openedAt_ = SDL_GetTicks();
  RefreshSize();
  return true;
}

int SdlWindow::DisplayIndex(const SdlWindowOptions& options) const {
  if (options.display <= 0) return 0;
  int monitors = SDL_GetNumVideoDisplays();
  if (options.display <= monitors) return options.display - 1;
  Log::Warning("There is no monitor " + std::to_string(options.display) + " (there are " + std::to_string(monitors) +
               "): the game opens on the first");
  return 0;
}

bool SdlWindow::OpenTextureFrame() {
  presenter_ = SDL_CreateRenderer(window_, -1, 0);
  if (!presenter_) {
    Log::Error(std::string("Cannot make a renderer for the window: ") + SDL_GetError());
    return false;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(presenter_, &info) == 0)
    Log::Info(std::string("Renderer: software, shown through ") + info.name);
  // The software renderer draws into a target texture sized to the window; its own surface
  // is only a placeholder, so a new window size needs a new target and keeps every picture.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGB888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    Log::Error(std::string("Cannot make the software frame: ") + SDL_GetError());
    return false;
  }
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(presenter_, &w, &h);
  return SizeTextureFrame(w, h);
}

// The browser without WebGL: SDL's own software path would draw at CSS pixels into a corner
// of a high-DPI canvas, so the frame is drawn at the canvas's pixels and put on it by the page.
bool SdlWindow::OpenCanvasFrame() {
#ifdef __EMSCRIPTEN__
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGB888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    Log::Error(std::string("Cannot make the software frame: ") + SDL_GetError());
    return false;
  }
  software_ = true;
  int w = 0, h = 0;
  CanvasFrame::BackingSize(w, h);
  if (!SizeTextureFrame(w, h)) return false;
  Log::Info("Renderer: software, put on the canvas at its " + std::to_string(w) + "x" + std::to_string(h) +
            " pixels (the browser gives no WebGL)");
  return true;
#else
  return false;
#endif
}

void SdlWindow::PresentToCanvas(const std::vector<PixelRect>* parts) {
#ifdef __EMSCRIPTEN__
  std::vector<PixelRect> whole{{0, 0, frameW_, frameH_}};
  if (!parts || parts->empty()) parts = &whole;
  canvasPixels_.resize(size_t(frameW_) * frameH_ * 4);
  SDL_RenderFlush(renderer_);
  for (const PixelRect& p : *parts) {
    SDL_Rect r{p.x, p.y, p.w, p.h}, clipped, all{0, 0, frameW_, frameH_};
    if (!SDL_IntersectRect(&r, &all, &clipped)) continue;
    // ABGR8888 is R, G, B, A in memory: the canvas's own byte order.
    SDL_RenderReadPixels(renderer_, &clipped, SDL_PIXELFORMAT_ABGR8888,
                         canvasPixels_.data() + (size_t(clipped.y) * frameW_ + clipped.x) * 4, frameW_ * 4);
  }
  CanvasFrame::Put(canvasPixels_.data(), frameW_, frameH_, *parts);
#else
  (void)parts;
#endif
}

bool SdlWindow::SizeTextureFrame(int w, int h) {
  if (w <= 0 || h <= 0) return false;
  if (w == frameW_ && h == frameH_ && frameTarget_) return true;
  SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, w, h);
  SDL_Texture* shown =
      presenter_ ? SDL_CreateTexture(presenter_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, w, h) : nullptr;
  if (!target || (presenter_ && !shown) || SDL_SetRenderTarget(renderer_, target) != 0) {
    Log::Error("Cannot make a " + std::to_string(w) + "x" + std::to_string(h) + " frame for the window: " + SDL_GetError());
    if (target) SDL_DestroyTexture(target);
    if (shown) SDL_DestroyTexture(shown);
    if (frameTarget_) SDL_SetRenderTarget(renderer_, frameTarget_);
    return false;
  }
  if (shown) SDL_SetTextureBlendMode(shown, SDL_BLENDMODE_NONE);
  if (frameTarget_) SDL_DestroyTexture(frameTarget_);
  if (windowTexture_) SDL_DestroyTexture(windowTexture_);
  frameTarget_ = target;
  windowTexture_ = shown;
  frameW_ = w;
  frameH_ = h;
  return true;
}

void SdlWindow::PresentThroughTexture(const std::vector<PixelRect>* parts) {
  std::vector<SDL_Rect> rects;
  if (parts)
    for (const PixelRect& p : *parts) rects.push_back({p.x, p.y, p.w, p.h});
  if (rects.empty()) rects.push_back({0, 0, frameW_, frameH_});
  SDL_RenderFlush(renderer_);
  for (const SDL_Rect& r : rects) {
    SDL_Rect clipped;
    SDL_Rect whole{0, 0, frameW_, frameH_};
    if (!SDL_IntersectRect(&r, &whole, &clipped)) continue;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(windowTexture_, &clipped, &pixels, &pitch) != 0) continue;
    SDL_RenderReadPixels(renderer_, &clipped, SDL_PIXELFORMAT_RGB888, pixels, pitch);
    SDL_UnlockTexture(windowTexture_);
  }
  SDL_RenderCopy(presenter_, windowTexture_, nullptr, nullptr);
  SDL_RenderPresent(presenter_);
}

// A window manager frames the window after it opens; if the frame then sticks out of the
// usable area (a title bar above the top edge cannot be dragged), the window is fitted again.
void SdlWindow::KeepFrameOnScreen() {
  if (!framePending_ || !window_) return;
  if (SDL_GetTicks() - openedAt_ > 3000 || fullscreen_) {
    framePending_ = false;
    return;
  }
  FrameBorders borders;
  if (SDL_GetWindowBordersSize(window_, &borders.top, &borders.left, &borders.bottom, &borders.right) != 0) return;
  if (borders.top == 0 && borders.left == 0 && borders.bottom == 0 && borders.right == 0) return;
  framePending_ = false;
  borders_ = borders;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(display_, &usable) != 0) return;
  DesktopArea area{usable.x, usable.y, usable.w, usable.h};
  WindowPlacement now;
  SDL_GetWindowPosition(window_, &now.x, &now.y);
  SDL_GetWindowSize(window_, &now.w, &now.h);
  if (LiesInside(now, borders, area)) return;
  windowed_ = FitWindow(now.w, now.h, area, borders, kMinimumWidth, kMinimumHeight);
  SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
  SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
  Log::Info("The window's frame reached past the screen: the window is now " + std::to_string(windowed_.w) + "x" +
            std::to_string(windowed_.h) + " at " + std::to_string(windowed_.x) + "," + std::to_string(windowed_.y));
}

void SdlWindow::Close() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (presenter_) SDL_DestroyRenderer(presenter_);
  presenter_ = nullptr;
  canvasFrame_ = false;
  windowTexture_ = frameTarget_ = nullptr;  // gone with their renderers
  frameW_ = frameH_ = 0;
  framePending_ = false;
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  renderer_ = nullptr;
  surface_ = nullptr;
  window_ = nullptr;
  pixelWidth_ = pixelHeight_ = pointWidth_ = pointHeight_ = 0;
}

void SdlWindow::SetFullscreen(bool fullscreen) {
  if (!window_ || fullscreen == fullscreen_) return;
  if (fullscreen) {
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    SDL_GetWindowBordersSize(window_, &borders_.top, &borders_.left, &borders_.bottom, &borders_.right);
    // Covers the screen by itself first: without a window manager nobody acts on the request.
    int display = SDL_GetWindowDisplayIndex(window_);
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(display < 0 ? display_ : display, &bounds) == 0) {
      SDL_SetWindowPosition(window_, bounds.x, bounds.y);
      SDL_SetWindowSize(window_, bounds.w, bounds.h);
    }
  }
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warning(std::string("Cannot switch fullscreen: ") + SDL_GetError());
    return;
  }
  fullscreen_ = fullscreen;
  if (!fullscreen) {
    // Centred again in the usable area, so toggling never walks the window off the screen.
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display_, &usable) == 0)
      windowed_ = FitWindow(windowed_.w, windowed_.h, {usable.x, usable.y, usable.w, usable.h}, borders_,
                            kMinimumWidth, kMinimumHeight);
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    framePending_ = true;
    openedAt_ = SDL_GetTicks();
  }
  RefreshSize();
}

bool SdlWindow::TakeExposed() {
  // Reading clears the flag, so several exposures between two calls ask for a single redraw.
  bool exposed = exposed_;
  exposed_ = false;
  return exposed;
}

bool SdlWindow::HandleEvent(const SDL_Event& event) {
  if (event.type != SDL_WINDOWEVENT) return false;
  KeepFrameOnScreen();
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
  // The size the window really has, never the one asked for.
  if (canvasFrame_) {
#ifdef __EMSCRIPTEN__
    CanvasFrame::BackingSize(w, h);
#endif
    if (w <= 0 || h <= 0 || !SizeTextureFrame(w, h)) return false;
  } else if (SDL_GetRendererOutputSize(presenter_ ? presenter_ : renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
    return false;
  }
  if (presenter_ && !SizeTextureFrame(w, h)) return false;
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
  // SDL keeps its own copy of the icon, so ours can be freed at once.
  SDL_FreeSurface(icon);
}

void SdlWindow::Raise() {
  if (!window_) return;
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window_);
  SDL_RaiseWindow(window_);
}

void SdlWindow::Present() {
  if (canvasFrame_)
    PresentToCanvas(nullptr);
  else if (presenter_)
    PresentThroughTexture(nullptr);
  else if (renderer_)
    SDL_RenderPresent(renderer_);
}

void SdlWindow::PresentParts(const std::vector<PixelRect>& parts) {
  if (!renderer_) return;
  if (canvasFrame_) {
    PresentToCanvas(&parts);
    return;
  }
  if (presenter_) {
    PresentThroughTexture(&parts);
    return;
  }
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
