#pragma once
// The window and its renderer, or in headless mode an offscreen surface with SDL's software
// renderer, so tests and automation draw exactly what a player sees without a display.
#include <string>
#include <vector>

#include "platform/sdl/WindowFit.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

/// A rectangle of the renderer's (the window's) pixels, origin top-left, y down.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

struct SdlWindowOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool headless = false;
  std::string title = "Zestora";
  /// Monitor counted from 1; 0 lets the desktop choose.
  int display = 0;
  std::string iconFile;
};

class SdlWindow {
 public:
  /// The smallest window, in points: a 5:4 stage there still shows 64-unit buttons 43 px big.
  static constexpr int kMinimumWidth = 480;
  static constexpr int kMinimumHeight = 400;

  SdlWindow() = default;
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  /// Opens the window (SDL's video subsystem must be up); false with one error line.
  bool Open(const SdlWindowOptions& options);
  void Close();

  SDL_Renderer* Renderer() const { return renderer_; }
  /// The window (none headless); not the renderer's, which draws offscreen where the frame
  /// is shown through a texture.
  SDL_Window* Window() const { return window_; }
  /// SDL's software renderer draws (no GPU, or headless): no vsync, rotate sparingly.
  bool Software() const { return software_; }
  bool VSync() const { return vsync_; }
  /// Drawable size in pixels (larger than the window's size in points on high-DPI screens).
  int PixelWidth() const { return pixelWidth_; }
  int PixelHeight() const { return pixelHeight_; }
  /// Window size in points, the unit of mouse events.
  int PointWidth() const { return pointWidth_; }
  int PointHeight() const { return pointHeight_; }

  bool Fullscreen() const { return fullscreen_; }
  void SetFullscreen(bool fullscreen);
  void ToggleFullscreen() { SetFullscreen(!fullscreen_); }

  /// Brings the window to the front (another launch of the game asked for it).
  void Raise();

  /// The software frame reaches the window through a texture of a window renderer (SDL has no
  /// framebuffer for this window, as on Wayland without a render node).
  bool ThroughTexture() const { return presenter_ != nullptr; }

  /// Follows size changes; true when the drawable size changed.
  bool HandleEvent(const SDL_Event& event);
  /// Shown on the desktop: not hidden and not minimised (a window behind others still is).
  bool Visible() const { return visible_; }
  /// True once after the window's pixels were lost or it came back into view: draw afresh.
  bool TakeExposed();
  void Present();
  /// Shows only those rectangles of the frame (renderer pixels), where the window's pixels are
  /// the software renderer's own (the rest of the window keeps what it shows); elsewhere the
  /// whole frame.
  void PresentParts(const std::vector<PixelRect>& parts);
  void SetIcon(const std::string& file);

 private:
  bool RefreshSize();
  bool OpenTextureFrame();
  bool SizeTextureFrame(int w, int h);
  bool OpenCanvasFrame();
  void PresentToCanvas(const std::vector<PixelRect>* parts);
  void PresentThroughTexture(const std::vector<PixelRect>* parts);
  int DisplayIndex(const SdlWindowOptions& options) const;
  void KeepFrameOnScreen();
  SDL_Window* window_ = nullptr;
  // Where no window framebuffer exists: the window's own renderer, the streaming texture it
  // shows and the software renderer's target the game draws into.
  SDL_Renderer* presenter_ = nullptr;
  SDL_Texture* windowTexture_ = nullptr;
  SDL_Texture* frameTarget_ = nullptr;
  int frameW_ = 0, frameH_ = 0;
  // The browser without WebGL: the software renderer's target is put on the page's canvas.
  bool canvasFrame_ = false;
  std::vector<unsigned char> canvasPixels_;
  // The window's place and size outside fullscreen, put back on leaving it.
  WindowPlacement windowed_;
  // The frame's borders are known only once a window manager framed the window: until then
  // (for a few seconds) the window is moved back inside the usable area if its frame is not.
  bool framePending_ = false;
  FrameBorders borders_;
  unsigned openedAt_ = 0;
  int display_ = 0;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool headless_ = false;
  bool partFailed_ = false;  // said once
  bool software_ = false;
  bool vsync_ = false;
  bool fullscreen_ = false;
  bool visible_ = true;
  bool exposed_ = false;
  int pixelWidth_ = 0, pixelHeight_ = 0;
  int pointWidth_ = 0, pointHeight_ = 0;
};
