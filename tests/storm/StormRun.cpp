#include "StormRun.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <set>
#include <sstream>
#include <stdexcept>

#include "../platform/sdl/HeadlessPlatform.h"
#include "album/AlbumPanel.h"
#include "album/AlbumPhotos.h"
#include "album/Thumbnails.h"
#include "app/AutomationTargets.h"
#include "building/BurgurLayer.h"
#include "building/BurgurMakingPanel.h"
#include "core/GameManager.h"
#include "core/GameNavigationController.h"
#include "platform/device/GallerySave.h"
#include "platform/device/GrownUpGate.h"
#include "platform/engine/Application.h"
#include "platform/engine/CacheFolder.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/WorkerThread.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/UIDrawSystem.h"
#include "platform/ui/UIInputSystem.h"
#include "scene/GameScene.h"
#include "serving/AddOnPanel.h"
#include "serving/CaptureGalleryScreenshot.h"
#include "support/PngBomb.h"

namespace {
constexpr double kStep = 1.0 / 60.0;
constexpr int kMostLayers = BurgurMakingPanel::kOrdinaryLayerLimit + 1;
// The game's visible area is 720 high; points a little outside it are fair game too.
constexpr float kHalfWidth = 700, kHalfHeight = 380;

// Rounds half away from zero: 12.4 gives 12 and -30.6 gives -31. Pick rounds its points already,
// so the script's points are the ones played.
std::string Number(float v) {
  std::ostringstream out;
  out << std::lround(v);
  return out.str();
}

// The objects on show, parents before children; switched-off subtrees (the screens' hidden
// templates, most of the scene) are not entered, which keeps the per-frame checks cheap.
template <class Visit>
void WalkShown(GameObject* object, Visit& visit) {
  if (!object->ActiveSelf()) return;
  if (!object->IsPendingDestroy() && object->ActiveInHierarchy()) visit(object);
  for (const ObjectRef& child : object->Children())
    if (GameObject* o = child.Get()) WalkShown(o, visit);
}

template <class Visit>
void WalkShown(const Scene& scene, Visit visit) {
  for (const ObjectRef& root : scene.Roots())
    if (GameObject* o = root.Get()) WalkShown(o, visit);
}

std::vector<GameObject*> Tappable(const Scene& scene) {
  std::vector<GameObject*> found;
  WalkShown(scene, [&](GameObject* o) {
    auto* collider = o->GetComponent<BoxCollider>();
    if (collider && collider->Enabled()) found.push_back(o);
  });
  return found;
}

bool IsTopBun(const std::string& name) { return name == "0.0" || name == "1.0" || name == "2.0" || name == "3.0"; }
}  // namespace

// TapObject writes its path only as a script comment and taps the recorded point, so a replay
// doesn't depend on finding the object again.
std::string StormEvent::ScriptLines() const {
  switch (kind) {
    case Kind::TapObject: return "# " + objectPath + "\ntap-at " + Number(from.x) + " " + Number(from.y) + "\n";
    case Kind::TapAt: return "tap-at " + Number(from.x) + " " + Number(from.y) + "\n";
    case Kind::Drag:
      return "drag " + Number(from.x) + " " + Number(from.y) + " " + Number(to.x) + " " + Number(to.y) + " " +
             std::to_string(frames) + "\n";
    case Kind::PressRelease:
      // frames counts the press itself, so 3 gives press, frames 2, release, and 1 leaves the
      // middle line out.
      return "press " + Number(from.x) + " " + Number(from.y) + "\n" +
             (frames > 1 ? "frames " + std::to_string(frames - 1) + "\n" : "") + "release " + Number(from.x) + " " +
             Number(from.y) + "\n";
    case Kind::BackKey: return "key back\n";
    case Kind::Wait: return "frames " + std::to_string(frames) + "\n";
  }
  return "";
}

StormRun::StormRun() {
  ProcessState::Reset();
  platform_ = std::make_unique<HeadlessPlatform>(kWidth, kHeight);
  if (!platform_->ok) throw std::runtime_error("the storm has no headless platform to draw on");
  static int counter = 0;
  folder_ = (std::filesystem::temp_directory_path() /
             ("zestora-storm-" + std::to_string(::getpid()) + "-" + std::to_string(++counter)))
                .string();
  std::filesystem::create_directories(folder_);
  DataFolder::SetOverride(folder_);
  CacheFolder::SetOverride(folder_ + "/cache");
  GallerySave::SetPicturesOverride(folder_ + "/Pictures");
  Resources::SetAssetRoot(SdlPlatform::AssetFolder());
  MakeHostileAlbum();
  Log::Clear();  // the walk judges the game's lines, not the silent platform's note at its start
  scene_ = std::make_unique<Scene>();
  scene_->AddSystem(std::make_unique<UIInputSystem>());
  auto draw = std::make_unique<UIDrawSystem>(&platform_->platform.FrameCanvas());
  draw->skipUnchangedFrames = true;  // as the game's own frame loop draws
  scene_->AddSystem(std::move(draw));
  BuildGameScene(*scene_);
  // The gate's questions come from the walk too, so a tap on its keypad does the same in a replay.
  if (GrownUpGate* gate = GrownUpGate::Instance()) gate->Seed(20261224);
  Frame();
  Frame();
}

// UIDrawSystem was given a pointer to the platform's canvas, so the scene goes before the
// platform. The folder goes last, and an error in removing it is dropped rather than thrown out of
// a destructor.
StormRun::~StormRun() {
  Application::Shutdown(*scene_);
  scene_.reset();
  platform_.reset();
  ProcessState::Reset();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void StormRun::MakeHostileAlbum() {
  albumFolder_ = GallerySave::AlbumFolder(CaptureGalleryScreenshot::ALBUM);
  namespace fs = std::filesystem;
  fs::create_directories(albumFolder_);
  const fs::path album(albumFolder_);
  auto write = [](const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; };
  const std::string bomb = png_bomb::Make(12000, 12000);
  const std::string small = png_bomb::Make(160, 90);
  write(album / "Zestora 2026-12-24_10-00-00_1_24-12-26.png", small);
  write(album / "Zestora 2026-12-24_10-00-01_2_24-12-26.png", png_bomb::Make(90, 160));
  write(album / "Zestora 2026-12-24_10-00-02_3_24-12-26.png", bomb);
  write(album / "Zestora 2026-12-24_10-00-03_4_24-12-26.png", small.substr(0, small.size() / 2));
  ::mkfifo((album / "Zestora 2026-12-24_10-00-04_5_24-12-26.png").c_str(), 0600);
  fs::create_directories(album / "Zestora 2026-12-24_10-00-05_6_24-12-26.png");
  std::error_code ignored;
  fs::create_symlink("/dev/zero", album / "Zestora 2026-12-24_10-00-06_7_24-12-26.png", ignored);
  // Where the two photos' thumbnails are kept: a FIFO and a bomb; the bomb's photo gets a
  // picture of the wrong size there.
  std::vector<AlbumPhoto> photos = ListAlbum(albumFolder_);
  const std::string cache = CacheFolder::Path();
  fs::create_directories(Thumbnails::CacheFolderOf(cache));
  for (size_t i = 0; i < photos.size(); ++i) {
    const std::string entry = Thumbnails::CacheFile(photos[i], cache);
    if (i == 0) ::mkfifo(entry.c_str(), 0600);
    if (i == 1) write(entry, bomb);
    if (i == 2) write(entry, small);
  }
}

// The hostile photos are told of once each, as the album does for any file not of ours.
bool StormRun::Expected(const std::string& warning) const {
  return warning.rfind("Album: skipped " + albumFolder_ + "/", 0) == 0;
}

void StormRun::Frame() {
  // As the script driver does: what the file worker was given finishes within its frame, so a
  // walk and its replay see the same frames however busy the machine is.
  FileWriter().WaitIdle();
  scene_->Tick(kStep);
  scene_->input = {};
  ++frames_;
  // The album's worker runs beside the frames: the walk lets it finish what it was asked
  // before the next frame, so a seed plays the same way every time.
  if (auto* nav = GameNavigationController::Instance())
    if (auto* album = dynamic_cast<AlbumPanel*>(nav->LivePanel(GameState::PhotoAlbum)))
      for (int i = 0; i < 5000 && !album->WorkerFinished(); ++i) std::this_thread::sleep_for(std::chrono::microseconds(200));
}

void StormRun::PointerFrame(Vector2 at, bool down, bool held, bool up) {
  scene_->input = {};
  scene_->input.pointerPosition = at;
  scene_->input.pointerPixel = AutomationTargets::PixelOf(at);
  scene_->input.pointerDown = down;
  scene_->input.pointerHeld = held;
  scene_->input.pointerUp = up;
  Frame();
}

StormEvent StormRun::Pick(std::mt19937_64& random) {
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
  auto point = [&] { return Vector2{std::round(uniform(-kHalfWidth, kHalfWidth)), std::round(uniform(-kHalfHeight, kHalfHeight))}; };
  StormEvent e;
  int roll = std::uniform_int_distribution<int>(0, 99)(random);
  std::vector<GameObject*> targets = roll < 55 ? Tappable(*scene_) : std::vector<GameObject*>{};
  // A quarter of the named taps go for the buttons that lead on, so the walk reaches the
  // later screens instead of circling the menus.
  static const std::set<std::string> forward = {"Agree", "Play", "Bun", "0.0", "1.0", "2.0", "3.0",
                                                "Next", "Close", "NotNow", "ReplayButton", "Album"};
  std::vector<GameObject*> leadOn;
  for (GameObject* o : targets)
    if (forward.count(o->name)) leadOn.push_back(o);
  if (!leadOn.empty() && std::uniform_int_distribution<int>(0, 3)(random) == 0) targets = leadOn;
  if (!targets.empty()) {
    GameObject* target = targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(random)];
    auto at = AutomationTargets::TapPoint(*target);
    e.kind = StormEvent::Kind::TapObject;
    e.objectPath = AutomationTargets::PathOf(*target);
    e.from = at ? Vector2{std::round(at->x), std::round(at->y)} : point();
  } else if (roll < 70) {
    e.kind = StormEvent::Kind::TapAt;
    e.from = point();
  } else if (roll < 82) {
    e.kind = StormEvent::Kind::Drag;
    e.from = point();
    e.to = point();
    e.frames = std::uniform_int_distribution<int>(1, 12)(random);
  } else if (roll < 88) {
    e.kind = StormEvent::Kind::PressRelease;
    e.from = point();
    e.frames = std::uniform_int_distribution<int>(1, 40)(random);
  } else if (roll < 93 && GameNavigationController::Instance() &&
             GameNavigationController::Instance()->navigationStack.size() > 1) {
    // Not on the first screen, where the back key quits the game and the walk would end.
    e.kind = StormEvent::Kind::BackKey;
  } else {
    e.kind = StormEvent::Kind::Wait;
    e.frames = std::uniform_int_distribution<int>(1, 90)(random);
  }
  return e;
}

// Checks after each frame rather than at the end of the event, so that failure_ names the frame
// where the state first went wrong. A tap is two frames, one down and one up.
bool StormRun::Play(const StormEvent& e) {
  auto checked = [&] { return Check(); };
  switch (e.kind) {
    case StormEvent::Kind::TapObject:
    case StormEvent::Kind::TapAt:
      PointerFrame(e.from, true, true, false);
      if (!checked()) return false;
      PointerFrame(e.from, false, false, true);
      return checked();
    case StormEvent::Kind::Drag:
      PointerFrame(e.from, true, true, false);
      if (!checked()) return false;
      for (int i = 1; i <= e.frames; ++i) {
        // t runs from 1/frames to 1, so the last held frame is already at the end point: 6 frames
        // from 0,0 to 100,-50 pass 50,-25 at the third. With the press and the lift that makes 8
        // frames.
        float t = float(i) / float(e.frames);
        PointerFrame({e.from.x + (e.to.x - e.from.x) * t, e.from.y + (e.to.y - e.from.y) * t}, false, true, false);
        if (!checked()) return false;
      }
      PointerFrame(e.to, false, false, true);
      return checked();
    case StormEvent::Kind::PressRelease:
      PointerFrame(e.from, true, true, false);
      if (!checked()) return false;
      for (int i = 1; i < e.frames; ++i) {
        PointerFrame(e.from, false, true, false);
        if (!checked()) return false;
      }
      PointerFrame(e.from, false, false, true);
      return checked();
    case StormEvent::Kind::BackKey:
      scene_->input = {};
      scene_->input.backKeyDown = true;
      Frame();
      return checked();
    case StormEvent::Kind::Wait:
      for (int i = 0; i < e.frames; ++i) {
        Frame();
        if (!checked()) return false;
      }
      return true;
  }
  return true;
}

bool StormRun::Check() {
  auto fail = [&](const std::string& why) {
    failure_ = "frame " + std::to_string(frames_) + ": " + why;
    return false;
  };
  // Each line is judged once: the log is emptied after every look, so a long walk does not
  // copy thousands of old lines each frame.
  std::vector<LogLine> lines = Log::Lines();
  Log::Clear();
  for (const LogLine& line : lines)
    if (line.level != LogLevel::Info && !(line.level == LogLevel::Warning && Expected(line.text)))
      return fail("the game logged \"" + line.text + "\"");
  if (scene_->QuitRequested()) return true;  // the back key on the first screen quits; nothing more to see

  GameNavigationController* nav = GameNavigationController::Instance();
  if (!nav) return fail("no navigation");
  const std::vector<GameState>& stack = nav->navigationStack;
  if (stack.empty()) return fail("the navigation stack is empty");
  std::set<GameState> onStack(stack.begin(), stack.end());
  if (onStack.size() != stack.size()) return fail("a state is on the navigation stack twice");
  // Every screen shown belongs to a state on the stack, and the top one is shown.
  int shown = 0;
  if (!camera_.Get()) camera_ = ObjectRef(scene_->FindWithTag("Camera"));
  GameObject* camera = camera_.Get();
  for (const ObjectRef& child : camera ? camera->Children() : std::vector<ObjectRef>{}) {
    GameObject* o = child.Get();
    if (!o || !o->ActiveInHierarchy() || !o->GetComponent<BasePanel>()) continue;
    ++shown;
    if (!onStack.count(o->GetComponent<BasePanel>()->state))
      return fail("the screen " + o->name + " is shown but not on the navigation stack");
  }
  visited_.insert(GameStateName(stack.back()));
  BasePanel* top = nav->LivePanel(stack.back());
  if (!top || !top->gameObject()->ActiveInHierarchy()) return fail("the top state " + GameStateName(stack.back()) + " is not shown");
  if (shown > int(stack.size())) return fail(std::to_string(shown) + " screens shown for a stack of " + std::to_string(stack.size()));

  // The burger on the making screen: counter, children and placement agree once the screen
  // has run its Start (a screen shown during a frame starts in the next one).
  auto* making = dynamic_cast<BurgurMakingPanel*>(nav->LivePanel(GameState::BurgurMakingPanel));
  bool makingSettled = making && ObjectRef(making->gameObject()) == lastMaking_;
  lastMaking_ = making ? ObjectRef(making->gameObject()) : ObjectRef();
  if (makingSettled) {
    GameObject* parent = making->itemsParent.Get();
    GameManager* manager = GameManager::Instance();
    if (parent && parent->IsDescendantOf(making->gameObject()) && manager) {
      std::vector<GameObject*> layers;
      for (const ObjectRef& child : parent->Children())
        if (GameObject* o = child.Get(); o && !o->IsPendingDestroy() && o->ActiveSelf()) layers.push_back(o);
      if (making->prefabCounter != int(layers.size()))
        return fail("the layer counter is " + std::to_string(making->prefabCounter) + " with " +
                    std::to_string(layers.size()) + " layers");
      if (int(layers.size()) > kMostLayers) return fail(std::to_string(layers.size()) + " layers on one burger");
      float y = BurgurMakingPanel::kFirstLayerY;
      for (GameObject* layer : layers) {
        auto* record = layer->GetComponent<BurgurLayer>();
        bool bun = record && IsTopBun(record->itemName);
        if (bun) y += BurgurMakingPanel::kTopBunLift;
        if (std::fabs(layer->localPosition.y - y) > 0.01f)
          return fail("layer " + layer->name + " sits at " + std::to_string(layer->localPosition.y) + ", not " + std::to_string(y));
        if (!bun) y += BurgurMakingPanel::kLayerStep;
      }
      if (std::fabs(manager->newPos.y - y) > 0.01f)
        return fail("the next layer would go to " + std::to_string(manager->newPos.y) + ", not " + std::to_string(y));
    }
  }
  // One burger on show at most: every layer drawn belongs to the same parent.
  std::set<GameObject*> burgers;
  WalkShown(*scene_, [&](GameObject* o) {
    if (o->GetComponent<BurgurLayer>() && o->Parent().Get()) burgers.insert(o->Parent().Get());
  });
  if (burgers.size() > 1) return fail(std::to_string(burgers.size()) + " burgers on show");
  if (auto* addOn = dynamic_cast<AddOnPanel*>(nav->LivePanel(GameState::AddOnPanel))) {
    GameObject* holder = addOn->burgurPanel.Get();
    // The copy is made in the screen's Start, which may come a frame after it is shown.
    bool settled = ObjectRef(addOn->gameObject()) == lastAddOn_;
    lastAddOn_ = ObjectRef(addOn->gameObject());
    int burgersHeld = holder ? holder->ChildCount() : 0;
    if (holder && holder->ActiveInHierarchy() && (burgersHeld > 1 || (settled && burgersHeld == 0)))
      return fail("the add-on screen holds " + std::to_string(burgersHeld) + " burgers");
  }
  if (extraRule_)
    if (std::string why = extraRule_(*scene_); !why.empty()) return fail(why);
  return true;
}

// Each attempt makes one move and waits 60 frames, one second at kStep, for the screens to change.
// The back key is used only with something below the top, since on the first screen it would quit
// the game.
bool StormRun::ReturnToMainMenu() {
  GameNavigationController* nav = GameNavigationController::Instance();
  for (int attempt = 0; attempt < 40 && nav; ++attempt) {
    const auto& stack = nav->navigationStack;
    if (stack.back() == GameState::MainMenu) return Check();
    if (stack.size() == 1) {
      // The consent popup is the first screen on a fresh install: agree.
      GameObject* agree = AutomationTargets::Find(*scene_, "Agree");
      auto bounds = agree ? AutomationTargets::WorldBounds(*agree) : std::nullopt;
      if (!bounds) break;
      Play({StormEvent::Kind::TapAt, "", {bounds->x + bounds->width / 2, bounds->y + bounds->height / 2}, {}, 1});
    } else {
      Play({StormEvent::Kind::BackKey, "", {}, {}, 1});
    }
    Play({StormEvent::Kind::Wait, "", {}, {}, 60});
    if (!failure_.empty()) return false;
  }
  failure_ = "the main menu cannot be reached; the top state is " +
             (nav && !nav->navigationStack.empty() ? GameStateName(nav->navigationStack.back()) : std::string("none"));
  return false;
}

// Plays the recorded points with no random choices. A quit ends it with -1, and failure is written
// only when an event fails.
int StormRun::Replay(const std::vector<StormEvent>& events, std::string& failure) {
  StormRun run;
  for (size_t i = 0; i < events.size(); ++i) {
    if (run.scene_->QuitRequested()) return -1;
    if (!run.Play(events[i])) {
      failure = run.Failure();
      return int(i);
    }
  }
  return -1;
}

// Drops pieces of half the list, then a quarter, down to single events, keeping each cut that
// still fails. Any broken invariant counts, so the shorter list may fail with another message;
// RunStorm replays it to learn which. The first replay counts towards maxReplays.
std::vector<StormEvent> StormRun::Minimise(std::vector<StormEvent> events, int maxReplays) {
  std::string failure;
  int failedAt = Replay(events, failure);
  if (failedAt < 0) return events;  // it failed only on the way home; keep the whole walk
  events.resize(size_t(failedAt) + 1);
  int replays = 1;
  for (size_t chunk = std::max<size_t>(1, events.size() / 2); chunk >= 1 && replays < maxReplays; chunk /= 2) {
    for (size_t start = 0; start < events.size() && replays < maxReplays;) {
      std::vector<StormEvent> fewer(events.begin(), events.begin() + long(start));
      fewer.insert(fewer.end(), events.begin() + long(std::min(events.size(), start + chunk)), events.end());
      ++replays;
      failedAt = fewer.empty() ? -1 : Replay(fewer, failure);
      // After a cut, start stays, because the next piece has moved into its place. With 8 events
      // and chunk 4, dropping 0 to 3 leaves the old 4 to 7 at start 0; if that list fails at index
      // 2, three events remain.
      if (failedAt >= 0)
        events.assign(fewer.begin(), fewer.begin() + failedAt + 1);
      else
        start += chunk;
    }
    if (chunk == 1) break;
  }
  return events;
}

std::string StormRun::ReplayScript(const std::vector<StormEvent>& events) {
  std::string script = "# Replays a storm failure: zestora --headless --data-dir EMPTY_FOLDER --script THIS_FILE\nframes 2\n";
  for (const StormEvent& e : events) script += e.ScriptLines();
  return script + "dump\n";
}
