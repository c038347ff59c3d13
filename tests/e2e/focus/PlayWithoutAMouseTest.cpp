// One whole game played without a pointer: consent, menu, a burger from several shelves (one
// tile from a second page), a delete, the top bun, Next, every dressing button, the rate
// popup, eating to the last bite, a share through the grown-ups' question, a photo, the
// album and back to the menu. Once with the keyboard, once with a (virtual) game controller
// through SDL's own controller path, once with one switch in automatic scanning. No line
// of these scripts touches the pointer.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../../platform/sdl/HeadlessPlatform.h"
#include "app/AutomationDriver.h"
#include "app/AutomationTargets.h"
#include "platform/device/DesktopServices.h"
#include "platform/device/RecordingDesktopServices.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/ui/UIFocusSystem.h"
#include "platform/ui/UIInputSystem.h"
#include "platform/ui/UILabel.h"
#include "scene/GameScene.h"
#include "serving/LastBiteCelebration.h"

namespace {
enum class Way { Keys, Pad, Scan };

// The game as a plan of moves, checks and presses, written once for all three ways:
//   move UDLRT  the arrows (T: Tab) for keys and pad; scanning moves by itself
//   at NAME     keys and pad: the focus is there now; scanning: wait until it comes there
//   press       Return / the pad's A / the switch (Space)
//   show        the first key or button, which only shows the ring (scanning shows it anyway)
//   K: P: S: KP:  lines for keys, pad, scanning, keys and pad only
// Everything else is a script line as it stands.
constexpr const char* kToTheGate = R"(frames 5
show
at Agree
press
wait 1.5
expect-top MainMenu
at Play
press
wait 1
expect-top BurgurMakingPanel
at PattyGrid/Patty1
press
wait 0.5
KP: move RRRR
S: at PattyGrid/PageNext
S: press
wait 1
at PattyGrid/Patty5
press
wait 0.5
move UU
at CategoryStrip/Sauce
move RR
at CategoryStrip/Cheese
press
wait 1
at CheeseGrid/Cheese1
move R
at CheeseGrid/Cheese2
press
wait 0.5
move LU
at BurgurMakingPanel/Delete
press
wait 0.5
move URRRRRRR
at CategoryStrip/Bun
press
wait 1
at BunGrid/0.0
press
wait 1.5
at BurgurMakingPanel/Next
press
wait 0.5
expect-top AddOnPanel
move L
at BGButton
press
move U
at TableButton
press
move U
at FriesButton
press
move U
at DrinkButton
press
move DDDR
at AddOnPanel/Next
press
wait 3.5
expect-top RateUsPopUp
at NotNow
press
wait 0.3
expect-top BurgurEatingPanel
at PaintSurface
KP: move LLLLUUURD
KP: press
KP: move RR
KP: press
KP: move RR
KP: press
KP: move RR
KP: press
KP: move DD
KP: press
KP: move LL
KP: press
KP: move LL
KP: press
KP: move LL
KP: press
KP: move DD
KP: press
KP: move RR
KP: press
KP: move RR
KP: press
KP: move RR
KP: press
S: press
S: wait 0.5
S: press
S: wait 0.5
S: press
S: wait 0.5
S: press
S: wait 0.5
S: press
S: wait 0.5
S: press
S: wait 0.5
S: press
S: wait 0.5
S: press
S: wait 0.5
S: press
wait 0.5
screenshot eaten.png
KP: move R
at CameraButton
KP: move U
at ShareButton
press
frames 3
at GrownUpGate/Close
)";

constexpr const char* kAfterTheGate = R"(wait 0.5
at GrownUpGate/Mail
press
frames 3
K: key Escape
P: pad b
S: at GrownUpGate/Close
S: press
wait 0.5
at ShareButton
move D
at CameraButton
press
wait 1
move UUU
at Controls/HomeButton
press
wait 1
expect-top MainMenu
at Play
move R
at MainMenu/Album
press
wait 2
expect-top PhotoAlbum
)";

constexpr const char* kBackToTheMenu = R"(at PhotoAlbum/Photo0
press
wait 1
K: key Escape
K: key Escape
P: pad b
P: pad b
S: at FullView/GridButton
S: press
S: wait 0.5
S: at PhotoAlbum/Home
S: press
wait 0.5
expect-top MainMenu
)";

std::string Line(Way way, const std::string& line) {
  auto only = [&](const std::string& prefix, bool mine) -> std::optional<std::string> {
    if (line.rfind(prefix, 0) != 0) return std::nullopt;
    return mine ? line.substr(prefix.size()) : std::string();
  };
  if (auto l = only("KP: ", way != Way::Scan)) return l->empty() ? "" : Line(way, *l);
  if (auto l = only("K: ", way == Way::Keys)) return l->empty() ? "" : Line(way, *l);
  if (auto l = only("P: ", way == Way::Pad)) return l->empty() ? "" : Line(way, *l);
  if (auto l = only("S: ", way == Way::Scan)) return l->empty() ? "" : Line(way, *l);
  if (line == "show") return way == Way::Keys ? "key Return\n" : way == Way::Pad ? "pad a\n" : "";
  if (line == "press") return way == Way::Keys ? "key Return\n" : way == Way::Pad ? "pad a\n" : "key Space\n";
  if (line.rfind("at ", 0) == 0) return (way == Way::Scan ? "wait-focus " : "expect-focus ") + line.substr(3) + "\n";
  if (line.rfind("move ", 0) == 0) {
    if (way == Way::Scan) return "";
    std::string out;
    for (char c : line.substr(5)) {
      const char* key = c == 'U' ? "Up" : c == 'D' ? "Down" : c == 'L' ? "Left" : c == 'R' ? "Right" : "Tab";
      const char* pad = c == 'U' ? "dpup" : c == 'D' ? "dpdown" : c == 'L' ? "dpleft" : "dpright";
      out += way == Way::Keys ? std::string("key ") + key + "\n" : std::string("pad ") + pad + "\n";
    }
    return out;
  }
  return line + "\n";
}

std::string ScriptFor(Way way, const std::string& plan) {
  std::istringstream in(plan);
  std::string out, line;
  while (std::getline(in, line)) out += Line(way, line);
  return out;
}

// The moves from one key of the grown-ups' keypad to another: 1 to 5 above 6 to 9 and 0
// (down from the close button lands on 5).
std::string KeypadMoves(int from, int to) {
  auto slot = [](int digit) { return digit == 0 ? 9 : digit - 1; };
  int dx = slot(to) % 5 - slot(from) % 5, dy = slot(to) / 5 - slot(from) / 5;
  std::string moves;
  for (; dy > 0; --dy) moves += 'D';
  for (; dy < 0; ++dy) moves += 'U';
  for (; dx > 0; --dx) moves += 'R';
  for (; dx < 0; ++dx) moves += 'L';
  return moves;
}

struct Game {
  Way way;
  int width = 1280, height = 720;
  const char* name;
};

class PlayWithoutAMouse : public ::testing::TestWithParam<Game> {
 protected:
  Way GetWay() const { return GetParam().way; }
  void SetUp() override {
    ASSERT_TRUE(platform.ok);
    Resources::SetAssetRoot(SdlPlatform::AssetFolder());
    FocusOptions options;
    if (GetWay() == Way::Scan) {
      options.scan = FocusOptions::Scan::Auto;
      options.scanSeconds = 0.5;
      options.onScanStep = [this] { ++ticks; };
    }
    scene.AddSystem(std::make_unique<UIFocusSystem>(options));
    scene.AddSystem(std::make_unique<UIInputSystem>());
    AddDrawSystem(scene, platform, false);
    BuildGameScene(scene);
    driver = std::make_unique<AutomationDriver>(scene, platform.platform, true);
  }
  void TearDown() override { Application::Shutdown(scene); }

  void Play(const std::string& plan) {
    const std::string script = ScriptFor(GetWay(), plan);
    std::istringstream lines(script);
    for (std::string verb, rest; lines >> verb && std::getline(lines, rest);)
      for (const char* pointer : {"tap", "tap-at", "press", "release", "drag"})
        ASSERT_NE(verb, pointer) << "a pointer line: " << verb << rest;
    std::istringstream in(script);
    testing::internal::CaptureStderr();
    int result = driver->Run(AutomationScript::Parse(in));
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(result, 0) << err;
  }

  HeadlessPlatform platform{GetParam().width, GetParam().height};
  Scene scene;
  std::unique_ptr<AutomationDriver> driver;
  int ticks = 0;
};

TEST_P(PlayWithoutAMouse, OneWholeGame) {
  auto* desktop = dynamic_cast<RecordingDesktopServices*>(&DesktopServices::Current());
  ASSERT_NE(desktop, nullptr);
  ASSERT_NO_FATAL_FAILURE(Play(kToTheGate));

  // Every bite went where the aim was: the burger is gone and the cheer came.
  auto* cheer = scene.FindObjectOfType<LastBiteCelebration>();
  ASSERT_NE(cheer, nullptr);
  EXPECT_TRUE(cheer->Celebrated()) << "left over: " << cheer->LeftOver();

  // The grown-up answers the question on the keypad, key by key, as the child cannot.
  GameObject* question = AutomationTargets::Find(scene, "GrownUpGate/Question");
  ASSERT_NE(question, nullptr);
  int left = 0, right = 0;
  ASSERT_EQ(std::sscanf(question->GetComponent<UILabel>()->text.c_str(), "%d × %d", &left, &right), 2);
  const std::string answer = std::to_string(left * right);
  // Each digit is walked to from the close button, where focus starts again after each.
  std::string typing;
  for (char c : answer) typing += "at GrownUpGate/Close\nmove D" + KeypadMoves(5, c - '0') + "\nat Digit" + c + "\npress\n";
  ASSERT_NO_FATAL_FAILURE(Play(typing));
  ASSERT_NO_FATAL_FAILURE(Play(kAfterTheGate));
  ASSERT_EQ(desktop->mails.size(), 1u) << "the share went out past the question";

  // The album shows the photo: the focus reaches it and opens it whole, then back home.
  ASSERT_NO_FATAL_FAILURE(Play(kBackToTheMenu));
  if (GetWay() == Way::Scan) {
    EXPECT_GT(ticks, 20) << "every scanning step ticks";
  }
}

// Scanning needs no layout of its own: it plays the same on a portrait tablet.
INSTANTIATE_TEST_SUITE_P(Ways, PlayWithoutAMouse,
                         ::testing::Values(Game{Way::Keys, 1280, 720, "Keys"}, Game{Way::Pad, 1280, 720, "Pad"},
                                           Game{Way::Scan, 1280, 720, "Scanning"},
                                           Game{Way::Scan, 800, 1280, "ScanningPortrait"}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
