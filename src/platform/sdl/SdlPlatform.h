#pragma once
// The SDL backend as main() sees it: opens the window (or the headless frame), installs the
// picture codec, text rasteriser, sound and frame reader into the engine, and runs the
// per-frame input, drawing surface and present.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Canvas.h"
#include "platform/engine/Input.h"
#include "platform/sdl/SdlWindow.h"

class SdlCanvas;
class SdlFrameSource;
class SdlInput;
class ScriptedInput;

struct SdlPlatformOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  /// Offscreen frame with SDL's dummy video and audio drivers: no display needed.
  bool headless = false;
  bool sound = true;
  /// Monitor for the window, counted from 1; 0 lets the desktop choose.
  int display = 0;
  bool allowScreensaver = false;
  /// F11 leaves the window as it is (the grown-ups' settings lock fullscreen).
  bool fullscreenLocked = false;
  bool hidePointer = false;
  /// Keep the keyboard and mouse in the window.
  bool grab = false;
  /// The window's icon picture (empty: none).
  std::string iconFile;
  /// The colour the window shows the moment it opens, before the game's first frame is ready
  /// (asked once the picture codec is in; unset: none). Headless frames never show it.
  std::function<Color()> openingColour;
  /// The first screen's largest pictures, asked for once the picture codec is in and made on
  /// threads of their own while the window opens (Texture::StartMaking); held until the first
  /// screen is shown.
  std::function<std::vector<std::shared_ptr<Texture>>()> firstPictures;
};

class SdlPlatform {
 public:
  SdlPlatform();
  ~SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  /// False, with one error line, when SDL or the window cannot start.
  bool Init(const SdlPlatformOptions& options);
  /// After a failed Init: why there is no screen to open a window on, else empty.
  const std::string& NoDisplayReason() const { return noDisplay_; }
  Canvas& FrameCanvas();
  /// This frame's events into `state` (call before the Tick; SdlInput::EndFrame after it).
  void PollInput(InputState& state);
  void Present();
  /// Whether the window opened in its opening colour, before the game's first frame.
  bool OpenedInColour() const { return openedInColour_; }
  /// Sleeps until an event arrives or `seconds` pass; true when an event is waiting.
  bool WaitForEvent(double seconds);
  /// An event waits for the next PollInput (a host that cannot sleep in WaitForEvent asks).
  bool EventPending();
  /// The window is on the desktop (not hidden, not minimised); always true headless.
  bool Visible() const { return window_.Visible(); }
  /// True once after the window's pixels were lost, its size changed or it came back.
  bool TakeRedrawNeeded();
  /// Releases everything in reverse order; safe to call twice.
  void Shutdown();

  /// The game's pictures and sounds (AssetLocator::Find), or empty when none is complete.
  static std::string AssetFolder();
  SdlWindow& Window() { return window_; }
  /// The keys and controller buttons an automation script sends through SDL.
  ScriptedInput& Scripted() { return *scripted_; }
  SdlCanvas& BackendCanvas();

 private:
  void SizeChanged();
  void ShowOpeningColour(Color colour);
  /// Shows the drawn frame: only the part drawn since the last, where that is known.
  void ShowFrame();
  std::vector<PixelRect> shownParts_;
  SdlWindow window_;
  std::unique_ptr<SdlCanvas> canvas_;
  std::unique_ptr<SdlFrameSource> frameSource_;
  std::unique_ptr<SdlInput> input_;
  std::unique_ptr<ScriptedInput> scripted_;
  void StartControllers(bool headless);
  void FollowVisibility();
  bool running_ = false;
  bool ttf_ = false;
  std::string noDisplay_;
  bool redrawNeeded_ = false;
  bool soundHeldForHidden_ = false;
  bool fullscreenLocked_ = false;
  bool lockedToldOnce_ = false;
  int screenFramesShown_ = 0;  // the game's own frames; the opening colour is not one
  bool openedInColour_ = false;
  std::string iconLater_;  // set with the frame after the first screen
  std::vector<std::shared_ptr<Texture>> firstPictures_;  // made ahead, until the first screen
};
