#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <future>
#include <string>

#include "platform/device/Clipboard.h"
#include "platform/device/LinkHandler.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Log.h"
#include "platform/engine/LoopWake.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Threads.h"
#include "platform/sdl/AssetLocator.h"
#include "platform/sdl/KioskInput.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "platform/sdl/SdlCanvas.h"
#include "platform/sdl/SdlFrameSource.h"
#include "platform/sdl/SdlImageCodec.h"
#include "platform/sdl/ScriptedInput.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlTextRasterizer.h"

namespace {
// An event of our own: it only ends the loop's wait (PollInput passes it by).
Uint32 wakeEvent = 0;

void PushWake() {
  SDL_Event event{};
  event.type = wakeEvent;
  SDL_PushEvent(&event);
}
bool HasEnv(const char* name) {
  const char* value = SDL_getenv(name);
  return value && *value;
}

// A driver named in the environment is the user's choice, even one without a screen.
bool DisplayChosenByUser() { return HasEnv("SDL_VIDEODRIVER"); }
}  // namespace

SdlPlatform::SdlPlatform() : input_(std::make_unique<SdlInput>()), scripted_(std::make_unique<ScriptedInput>()) {}

// Game controllers are plugged in and out while the game runs; their subsystem failing to
// start leaves keyboard, mouse and touch as they are.
void SdlPlatform::StartControllers(bool headless) {
  // Headless no window ever has the focus, and without it SDL hands on no controller event.
  if (headless) SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Warning(std::string("Game controllers cannot be used: ") + SDL_GetError());
    return;
  }
  input_->OpenControllers();
}

SdlPlatform::~SdlPlatform() { Shutdown(); }

bool SdlPlatform::Init(const SdlPlatformOptions& options) {
  Shutdown();
  if (options.headless) {
    // Forced over the environment: headless runs must never look for a display or a speaker.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  }
  noDisplay_.clear();
#ifndef __EMSCRIPTEN__
  if (!options.headless) {
    // The class names the launcher entry, so docks show our icon and group our window.
    setenv("SDL_VIDEO_X11_WMCLASS", "org.zestora.Zestora", 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", "org.zestora.Zestora", 0);
    if (options.allowScreensaver) SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Asked first: SDL's own probing would print the libraries' complaints before failing.
    if (!DisplayChosenByUser() && !HasEnv("DISPLAY") && !HasEnv("WAYLAND_DISPLAY")) {
      noDisplay_ = "DISPLAY and WAYLAND_DISPLAY are both unset (SDL_VIDEODRIVER names another video driver)";
      return false;
    }
  }
#endif
  // Fontconfig's lookups take a while and need nothing of SDL: they run while SDL starts.
  auto fonts = std::async(kThreadsAvailable ? std::launch::async : std::launch::deferred,
                          SdlTextRasterizer::FindGameFonts);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    if (!options.headless)
      noDisplay_ = std::string("no video driver could start (") + SDL_GetError() + ")";
    else
      Log::Error(std::string("SDL cannot start: ") + SDL_GetError());
    return false;
  }
  if (!options.headless && !DisplayChosenByUser()) {
    // Without a screen SDL falls back to drawing offscreen: a game nobody can see or quit.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
      noDisplay_ = "SDL found no screen to open (DISPLAY or WAYLAND_DISPLAY names none it can reach)";
      SDL_Quit();
      return false;
    }
  }
  SdlWindowOptions windowOptions;
  windowOptions.display = options.display;
  // With an opening colour the icon waits for the first screen: nobody waits for it.
  bool opensInColour = options.openingColour && !options.headless;
  if (!opensInColour) windowOptions.iconFile = options.iconFile;
  windowOptions.width = std::max(1, options.width);
  windowOptions.height = std::max(1, options.height);
  windowOptions.fullscreen = options.fullscreen;
  windowOptions.headless = options.headless;
  if (!window_.Open(windowOptions)) {
    SDL_Quit();
    return false;
  }
  running_ = true;
  fullscreenLocked_ = options.fullscreenLocked;
  if (!options.headless) KioskInput::Apply(window_.Window(), options.hidePointer, options.grab);
  canvas_ = std::make_unique<SdlCanvas>(window_.Renderer(), window_.Software());
  frameSource_ = std::make_unique<SdlFrameSource>(window_.Renderer(), *canvas_);
  FrameSource::SetCurrent(frameSource_.get());
  PixelLender::SetCurrent(canvas_.get());
  SizeChanged();

  IMG_Init(IMG_INIT_PNG);
  // Pictures rasterise at the screen's own scale where SDL's software renderer draws (every
  // frame would otherwise pay for scaling them down), and at least 2x where a GPU scales.
  float perUnit = Screen::PixelsPerUnit();
  float svgScale = window_.Software() ? std::clamp(perUnit, 1.0f, 3.0f) : std::clamp(perUnit, 2.0f, 3.0f);
  ImageCodec::SetCurrent(std::make_unique<SdlImageCodec>(svgScale));
  // Started before the opening colour is sent, which takes a while in a large window.
  if (options.firstPictures) firstPictures_ = options.firstPictures();
  for (const auto& picture : firstPictures_)
    if (picture) picture->StartMaking();
  if (opensInColour) {
    ShowOpeningColour(options.openingColour());
    iconLater_ = options.iconFile;
  }

  ttf_ = TTF_Init() == 0;
  if (ttf_)
    TextRasterizer::SetCurrent(std::make_unique<SdlTextRasterizer>(fonts.get()));
  else
    Log::Warning(std::string("Text cannot be drawn: ") + TTF_GetError());

  if (options.sound) {
    AudioBackend::SetCurrent(SdlAudioBackend::Open());
  } else {
    Log::Info("Sound is off (--nosound, or sound = off in a settings file): the game runs silent");
    AudioBackend::SetCurrent(nullptr);
  }
  StartControllers(options.headless);
  if (!wakeEvent) wakeEvent = SDL_RegisterEvents(1);
  if (wakeEvent != Uint32(-1)) LoopWake::Install(PushWake);
  // Headless runs have no clipboard: they must never reach the desktop.
  if (!options.headless) Clipboard::SetWriter([](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
  return true;
}

std::string SdlPlatform::AssetFolder() { return AssetLocator::Find().folder; }

Canvas& SdlPlatform::FrameCanvas() { return *canvas_; }
SdlCanvas& SdlPlatform::BackendCanvas() { return *canvas_; }

void SdlPlatform::SizeChanged() {
  Screen::SetSize(window_.PixelWidth(), window_.PixelHeight());
  canvas_->RefreshSize();
  input_->SetSizes(window_.PixelWidth(), window_.PixelHeight(), window_.PointWidth(), window_.PointHeight());
}

void SdlPlatform::PollInput(InputState& state) {
  input_->BeginFrame(state);
  if (!running_) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (window_.HandleEvent(event)) {
      SizeChanged();
      redrawNeeded_ = true;
      continue;
    }
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat && fullscreenLocked_) {
      if (!lockedToldOnce_) Log::Info("F11 does nothing: the grown-ups' settings lock fullscreen");
      lockedToldOnce_ = true;
      continue;
    }
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
      window_.ToggleFullscreen();
      SizeChanged();
      redrawNeeded_ = true;
      continue;
    }
    input_->Handle(event, state);
  }
  if (window_.TakeExposed()) redrawNeeded_ = true;
  FollowVisibility();
}

// Hidden or minimised, the game goes quiet; losing the keyboard focus alone changes nothing.
void SdlPlatform::FollowVisibility() {
  bool hold = !window_.Visible();
  if (hold == soundHeldForHidden_) return;
  soundHeldForHidden_ = hold;
  AudioBackend::Current().SetPaused(hold);
  Log::Info(hold ? "Window hidden: drawing and sound pause" : "Window shown: drawing and sound resume");
}

bool SdlPlatform::TakeRedrawNeeded() {
  bool needed = redrawNeeded_;
  redrawNeeded_ = false;
  return needed;
}

bool SdlPlatform::EventPending() { return running_ && SDL_PollEvent(nullptr) == 1; }

bool SdlPlatform::WaitForEvent(double seconds) {
  if (!running_) return false;
  int ms = static_cast<int>(std::clamp(seconds * 1000.0, 0.0, 3600e3));
  // With no event to fill in, SDL leaves the event queued for PollInput.
  return SDL_WaitEventTimeout(nullptr, ms) == 1;
}

void SdlPlatform::Present() {
  if (!running_) return;
  if (screenFramesShown_ >= 1 && !iconLater_.empty()) {
    window_.SetIcon(iconLater_);
    iconLater_.clear();
  }
  ShowFrame();
  if (screenFramesShown_ == 0) {
    SdlImageCodec::FirstScreenShown();
    for (const auto& picture : firstPictures_)
      if (picture) picture->LetAheadGo();
    firstPictures_.clear();
  }
  ++screenFramesShown_;
}

void SdlPlatform::ShowFrame() {
  if (canvas_ && canvas_->TakeShownParts(shownParts_))
    window_.PresentParts(shownParts_);
  else
    window_.Present();
}

// Until the screen's pictures are made, the window holds the colour they will stand on
// rather than whatever the desktop left in it.
void SdlPlatform::ShowOpeningColour(Color colour) {
  colour.a = 1;
  canvas_->Clear(colour);
  ShowFrame();
  openedInColour_ = true;
  Log::Info("First frame shown: the opening colour");
}

void SdlPlatform::Shutdown() {
  if (!running_) return;
  running_ = false;
  soundHeldForHidden_ = false;
  redrawNeeded_ = false;
  screenFramesShown_ = 0;
  openedInColour_ = false;
  iconLater_.clear();
  for (const auto& picture : firstPictures_)
    if (picture) picture->LetAheadGo();
  firstPictures_.clear();
  // Cached clips and pictures hold mixer chunks and renderer copies: free them while both exist.
  Resources::ClearCache();
  LoopWake::Install(nullptr);
  AudioBackend::SetCurrent(nullptr);
  LinkHandler::SetCurrent(nullptr);
  Clipboard::SetWriter(nullptr);
  TextRasterizer::SetCurrent(nullptr);
  ImageCodec::SetCurrent(nullptr);
  if (FrameSource::Current() == frameSource_.get()) FrameSource::SetCurrent(nullptr);
  if (PixelLender::Current() == canvas_.get()) PixelLender::SetCurrent(nullptr);
  frameSource_.reset();
  canvas_.reset();
  window_.Close();
  if (ttf_) TTF_Quit();
  ttf_ = false;
  IMG_Quit();
  scripted_ = std::make_unique<ScriptedInput>();
  input_->CloseControllers();
  SDL_Quit();
}
