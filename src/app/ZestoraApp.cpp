#include "app/ZestoraApp.h"

#include <iostream>
#include <memory>
#include <optional>

#include "app/AutomationDriver.h"
#include "app/AutomationScript.h"
#include "app/DesktopConnection.h"
#include "app/LayoutReport.h"
#include "app/OpeningColour.h"
#include "app/RememberedWindowSize.h"
#include "app/SettingsLocks.h"
#include "app/StopSignals.h"
#include "app/WakeWatcher.h"
#include "app/WidgetGallery.h"
#include "core/SoundManager.h"
#include "platform/device/GallerySave.h"
#include "platform/device/GrownUpSwitches.h"
#include "platform/engine/Application.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/InstanceLock.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Translation.h"
#include "platform/sdl/AssetLocator.h"
#include "platform/sdl/FrameLoop.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/ui/UIDrawSystem.h"
#include "platform/ui/UIFocusSystem.h"
#include "platform/ui/UIInputSystem.h"
#include "scene/GameScene.h"
#include "scene/parts/MenuBackdrop.h"

namespace {
// Made first, so it goes last, after the platform: nothing of this run is left in the process
// for a later one, whichever way the run ends.
struct EndOfRun {
  ~EndOfRun() { ProcessState::Reset(); }
};
}  // namespace

namespace {
FocusOptions FocusOptionsFor(const AppOptions& options) {
  FocusOptions focus;
  focus.scan = options.scan == "auto"   ? FocusOptions::Scan::Auto
               : options.scan == "step" ? FocusOptions::Scan::Step
                                        : FocusOptions::Scan::Off;
  focus.scanSeconds = options.scanSeconds;
  focus.onScanStep = [] {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayScanTickSound();
  };
  return focus;
}
}  // namespace

int ZestoraApp::Run(const AppOptions& options) {
  EndOfRun endOfRun;
  AutomationScript script;
  std::string why;
  const bool scriptAsItComes = AutomationScript::ReadsAsItComes(options.script);
  if (!options.script.empty() && !scriptAsItComes && !AutomationScript::Load(options.script, script, why)) {
    std::cerr << "zestora: cannot read the script " << EscapeControlBytes(options.script) << ": " << why << "\n";
    return 2;
  }
  if (!options.dataDir.empty()) DataFolder::SetOverride(options.dataDir);
  if (!options.picturesDir.empty()) GallerySave::SetPicturesOverride(options.picturesDir);
  GrownUpSwitches::Set(
      {.links = options.links, .share = options.share, .invitations = options.invitations, .photos = options.photos});

  AssetSearch assets = AssetLocator::Find();
  if (assets.folder.empty()) {
    std::string tried;
    for (const std::string& folder : assets.tried) tried += (tried.empty() ? "" : "; ") + folder;
    std::cerr << "zestora: the game's pictures and sounds are missing or incomplete; looked in: " << tried << "\n";
    return 1;
  }
  Resources::SetAssetRoot(assets.folder);

  std::string dataFolder = DataFolder::Path();
  InstanceLock lock(dataFolder);
  if (lock.Current() == InstanceLock::State::TakenByOther) {
    bool asked = lock.RequestRaise();
    std::cerr << "zestora: the game is already running on the data folder " << dataFolder
              << (asked ? "; its window was asked to come forward" : "") << "\n";
    // A second player window is no failure; a script that did not run is.
    return options.script.empty() ? 0 : 1;
  }

  LanguageSources language = LanguageSources::FromEnvironment();
  language.flag = options.lang;  // --lang wins over the settings file's lang key
  language.settings = options.settingsLang;
  language.settingsWhere = options.settingsLangSource;
  Translation::Choose(language);

  SdlPlatformOptions platformOptions;
  const AppOptions sized = RememberedWindowSize::Apply(options, PreferenceStore::Instance());
  platformOptions.width = sized.width;
  platformOptions.height = sized.height;
  platformOptions.fullscreen = options.fullscreen;
  platformOptions.display = options.display;
  platformOptions.allowScreensaver = options.allowScreensaver;
  platformOptions.fullscreenLocked = SettingsLocks::IsLocked(options, "fullscreen");
  platformOptions.hidePointer = options.hidePointer;
  platformOptions.grab = options.grab;
  platformOptions.headless = options.headless;
  platformOptions.sound = options.sound;
  platformOptions.iconFile = assets.folder + "/UI/app_icon.svg";
  if (!options.gallery) {
    platformOptions.openingColour = OpeningColour::ForGame;
    // The consent card and the menu both stand on it, and it is what their first frame waits for.
    platformOptions.firstPictures = [] {
      return std::vector<std::shared_ptr<Texture>>{parts::MenuBackdropRaster(Screen::Width(), Screen::Height())};
    };
  }
  SdlPlatform platform;
  if (!platform.Init(platformOptions)) {
    if (platform.NoDisplayReason().empty()) return 1;
    std::cerr << "zestora: no display found: " << platform.NoDisplayReason()
              << " (zestora --headless --script FILE runs without one)\n";
    return 2;
  }
  const int openedWidth = platform.Window().PointWidth(), openedHeight = platform.Window().PointHeight();
  StopSignals::Install();
  DesktopConnection::Connect(options.headless);
  Log::Info("Zestora starting");

  int result = 0;
  {
    Scene scene;
    // Before the pointer's system: the taps focus makes reach it in the same frame.
    scene.AddSystem(std::make_unique<UIFocusSystem>(FocusOptionsFor(options)));
    scene.AddSystem(std::make_unique<UIInputSystem>());
    scene.AddSystem(std::make_unique<UIDrawSystem>(&platform.FrameCanvas()));
    if (options.gallery)
      BuildWidgetGallery(scene);
    else
      BuildGameScene(scene);
    if (options.script.empty()) {
      std::optional<LayoutReport> report;
      if (LayoutReport::Wanted()) report.emplace();
      // At every wake-up: a second start asks this one to come to the front; the layout report
      // looks at the frame drawn last; a stop signal ends the game. The watcher wakes the loop
      // for the first and the last, so it need not wake on its own to look. The layout report
      // waits for a layout to hold over a few wake-ups, so with it the loop still wakes.
      WakeWatcher watcher(dataFolder, StopSignals::WakeFd());
      FrameLoop::Run(
          scene, platform,
          [&] {
            bool seen = watcher.TakeRaiseSeen();
            if ((seen || !watcher.Watching()) && lock.TakeRaiseRequest(seen)) platform.Window().Raise();
            if (report) report->AfterFrame(scene, platform.Window().PointWidth(), platform.Window().PointHeight());
            return !StopSignals::Received();
          },
          watcher.Watching() && !report ? FrameLoop::kNoLongestSleep : FrameLoop::kLongestSleep);
    } else {
      AutomationDriver driver(scene, platform, options.headless);
      result = scriptAsItComes ? driver.RunLines(std::cin) : driver.Run(script);
    }
    const SdlWindow& window = platform.Window();
    if (!options.headless)
      RememberedWindowSize::Keep(PreferenceStore::Instance(), window.PointWidth(), window.PointHeight(),
                                 window.Fullscreen(), openedWidth, openedHeight);
    Application::Shutdown(scene);
  }
  platform.Shutdown();
  return result;
}
