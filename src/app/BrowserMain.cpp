// The game in a web page. The page's script (web/pre.js) has mounted the browser's storage
// at /persist and read it back before this runs; the assets, translations and fonts come in
// the page's data file. The browser calls one frame body per animation frame; a frame with
// nothing to move or due is passed by, as the desktop loop would sleep through it.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/LayoutReport.h"
#include "app/OpeningColour.h"
#include "app/SceneDump.h"
#include "platform/device/GallerySave.h"
#include "platform/device/GrownUpSwitches.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/LanguageChoice.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Translation.h"
#include "platform/sdl/FrameBody.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/ui/UIDrawSystem.h"
#include "platform/ui/UIInputSystem.h"
#include "platform/web/BrowserConnection.h"
#include "platform/web/BrowserServices.h"
#include "scene/GameScene.h"

namespace {
struct Page {
  SdlPlatform platform;
  Scene scene;
  std::unique_ptr<FrameBody> body;
  std::optional<LayoutReport> report;
  double lastFrame = 0;
  double pixelRatio = 0;
};
Page* page = nullptr;

double Now() { return emscripten_get_now() / 1000.0; }

// SDL takes the screen's pixel ratio anew only on a resize of the page, and a page moved to a
// screen of another ratio (or zoomed by some browsers) gets none: one is passed on, so the
// canvas keeps one pixel for each of the screen's and the layout follows.
void FollowPixelRatio() {
  double ratio = emscripten_get_device_pixel_ratio();
  if (ratio == page->pixelRatio) return;
  if (page->pixelRatio != 0) {
    char said[32];
    std::snprintf(said, sizeof said, "%g", ratio);
    Log::Info(std::string("The screen's pixel ratio is now ") + said + ": the canvas follows");
    EM_ASM({ window.dispatchEvent(new Event("resize")); });
  }
  page->pixelRatio = ratio;
}

void OneFrame() {
  FollowPixelRatio();
  double now = Now();
  double elapsed = now - page->lastFrame;
  // Nothing moves or is due yet and no event waits: the desktop loop would still be asleep.
  // The layout report looks over a few wake-ups for a layout that holds, so with it the page
  // still wakes now and then.
  double longest = page->report ? FrameLoop::kLongestSleep : FrameLoop::kNoLongestSleep;
  if (elapsed < page->body->SleepWanted(longest) && !page->platform.EventPending()) return;
  // A long pause (a hidden tab) passes on the clock without a frame, as after a sleep.
  double step = std::min(elapsed, FramePacer::kMaxStep);
  page->scene.SkipTime(elapsed - step);
  page->lastFrame = now;
  if (!page->body->Run(step)) {
    // The page has no window to close; a quit from the game only stops its frames.
    PreferenceStore::Instance().Save();
    emscripten_cancel_main_loop();
  }
}

// A hidden page may be closed without another word: what the game holds is saved now.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  if (event->hidden) PreferenceStore::Instance().Save();
  return EM_FALSE;
}

}  // namespace

// The scene as the desktop's `dump` tells it, for the page's tests (Module.zestoraDump with
// ?report-layout): they read a label's text as the desktop tests do.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zestora_dump() {
  static std::string text;
  text = page ? DumpScene(page->scene).dump() : "{}";
  return text.c_str();
}

int main() {
  DataFolder::SetOverride(BrowserFolders::kData);
  GallerySave::SetPicturesOverride(BrowserFolders::kPictures);
  // Thumbnails can always be made again: they stay in memory, out of the browser's storage.
  setenv("XDG_CACHE_HOME", "/cache", 1);
  GrownUpSwitches::Set({.links = true, .share = true, .invitations = false});
  Resources::SetAssetRoot("/assets");
  Translation::SetLocaleFolder("/locale");
  Translation::Choose(LanguageSources::FromEnvironment());

  page = new Page;  // lives as long as the page
  SdlPlatformOptions options;
  // Opened at a size other than the canvas's size on the page (the page's stylesheet makes it
  // fill the page), SDL takes the page's size for the window's and follows it from then on.
  options.width = 1;
  options.height = 1;
  options.iconFile = "/assets/UI/app_icon.svg";
  options.openingColour = OpeningColour::ForGame;
  if (!page->platform.Init(options)) {
    Log::Error("The game cannot start in this browser: " + page->platform.NoDisplayReason());
    return 1;
  }
  BrowserConnection::Connect();
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
  Log::Info("Zestora starting in the browser");
  page->scene.AddSystem(std::make_unique<UIInputSystem>());
  page->scene.AddSystem(std::make_unique<UIDrawSystem>(&page->platform.FrameCanvas()));
  BuildGameScene(page->scene);
  // The page's tests find the buttons by the layout lines, as the desktop's window tests do;
  // they ask for them in the page's address.
  if (EM_ASM_INT({ return location.search.indexOf("report-layout") >= 0 ? 1 : 0; })) {
    page->report.emplace();
    EM_ASM({ Module.zestoraDump = function() { return JSON.parse(UTF8ToString(_zestora_dump())); }; });
  }
  page->body = std::make_unique<FrameBody>(page->scene, page->platform, [] {
    if (page->report)
      page->report->AfterFrame(page->scene, page->platform.Window().PointWidth(), page->platform.Window().PointHeight());
    return true;
  });
  page->lastFrame = Now();
  EM_ASM({ if (Module.zestoraStarted) Module.zestoraStarted(); });
  emscripten_set_main_loop(OneFrame, 0, 0);
  return 0;
}
