// Every screen of the real game at every window shape a family may have: each enabled button
// on the screen in front lies wholly on the screen, is the first thing a finger meets at its
// centre, and is still a good finger-sized target. The child gets from consent to the last
// bite by tapping those buttons where they are drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "../../menus/MenuGameFixture.h"
#include "platform/device/GrownUpGate.h"
#include "platform/device/GrownUpTexts.h"
#include "services/AdvertisementManager.h"
#include "platform/ui/ScreenEdgeAnchor.h"
#include "platform/engine/FrameSystem.h"
#include "platform/engine/Input.h"
#include "platform/ui/ScreenCover.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIWidget.h"
#include "platform/ui/UIInputSystem.h"
#include "platform/ui/FocusAim.h"
#include "platform/ui/UIFocusSystem.h"
#include "platform/ui/UIPanel.h"

namespace {
struct WindowShape {
  int width, height;
};

constexpr WindowShape kShapes[] = {{1024, 768},  {1280, 1024}, {1280, 800}, {1440, 900},
                                   {1366, 768},  {1920, 1080}, {2560, 1080}, {3440, 1440},
                                   {800, 1280},  {720, 1280},  {2560, 1440}};

size_t ShapeIndex(WindowShape shape) {
  for (size_t i = 0; i < std::size(kShapes); ++i)
    if (kShapes[i].width == shape.width && kShapes[i].height == shape.height) return i;
  return 0;
}

std::string ShapeName(const ::testing::TestParamInfo<WindowShape>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// The eight category buttons with the shelf each opens.
constexpr const char* kShelves[][2] = {
    {"Sauce", "SauceGrid"},   {"Letuce", "LettuceGrid"}, {"Cheese", "CheeseGrid"}, {"Patty", "PattyGrid"},
    {"Veggies", "VeggiesGrid"}, {"Egg", "EggGrid"},       {"Bacon", "BaconGrid"},   {"Bun", "BunGrid"},
};

class Reachability : public MenuGame, public ::testing::WithParamInterface<WindowShape> {
 protected:
  void SetUp() override {
    MenuGame::SetUp();
    Screen::SetSize(GetParam().width, GetParam().height);
  }

  static std::string PathOf(const GameObject& object) {
    std::string path = object.name;
    for (const GameObject* o = object.ParentObject(); o; o = o->ParentObject()) path = o->name + "/" + path;
    return path;
  }

  // Paged-away tiles sit outside their shelf's clip window: out of sight, and out of reach.
  static bool InsideClipWindows(const GameObject& object, Vector2 point) {
    for (const GameObject* o = &object; o; o = o->ParentObject())
      if (const auto* panel = o->GetComponent<UIPanel>(); panel && panel->Clips() && !panel->WorldClipRect().Contains(point))
        return false;
    return true;
  }

  /// Checks every enabled button under `root`; returns how many it checked.
  int ExpectReachable(GameObject* root, const std::string& screen) {
    EXPECT_NE(root, nullptr) << screen;
    if (!root) return 0;
    const float halfW = Screen::VirtualWidth() * 0.5f, halfH = Screen::VirtualHeight() * 0.5f;
    auto* input = scene->GetSystem<UIInputSystem>();
    int checked = 0;
    scene->Walk([&](GameObject* o) {
      const auto* collider = o->GetComponent<BoxCollider>();
      if (!o->ActiveInHierarchy() || !o->GetComponent<UIButton>() || !collider || !collider->Enabled()) return;
      bool under = false;
      for (const GameObject* p = o; p && !under; p = p->ParentObject()) under = p == root;
      if (!under) return;
      const Rect box = TransformBounds(o->LocalToWorld(), collider->LocalBox());
      const Vector2 centre{box.x + box.width * 0.5f, box.y + box.height * 0.5f};
      if (!InsideClipWindows(*o, centre)) return;
      ++checked;
      const std::string what = screen + ": " + PathOf(*o);
      EXPECT_GE(box.x, -halfW - 0.5f) << what << " runs off the left edge";
      EXPECT_LE(box.x + box.width, halfW + 0.5f) << what << " runs off the right edge";
      EXPECT_GE(box.y, -halfH - 0.5f) << what << " runs off the bottom";
      EXPECT_LE(box.y + box.height, halfH + 0.5f) << what << " runs off the top";
      GameObject* hit = input->HitTest(centre);
      EXPECT_EQ(hit, o) << what << " is covered by " << (hit ? PathOf(*hit) : "nothing");
      // The stage is 720 units high on every landscape window, so units are the same share
      // of the screen's height as at 16:9; a portrait stage is letterboxed, never shrunk below
      // a fingertip.
      EXPECT_GE(std::min(box.width, box.height), 64.0f) << what << " is too small to hit";
    });
    EXPECT_GT(checked, 0) << screen << " shows no button at all";
    ExpectFocusStaysReachable(root, screen, checked);
    return checked;
  }
  /// Tab walks the keyboard focus through the screen: every control it lands on is one of
  /// this screen's (or card's), shown, enabled and the first thing a tap at its middle meets.
  void ExpectFocusStaysReachable(GameObject* root, const std::string& screen, int controls) {
    auto* focus = scene->GetSystem<UIFocusSystem>();
    if (!focus) {
      scene->AddSystem(std::make_unique<UIFocusSystem>());
      focus = scene->GetSystem<UIFocusSystem>();
    }
    auto* input = scene->GetSystem<UIInputSystem>();
    const float halfW = Screen::VirtualWidth() * 0.5f, halfH = Screen::VirtualHeight() * 0.5f;
    for (int i = 0; i < controls + 2; ++i) {
      scene->input.actions.next = true;
      Frames(1);
      scene->input.actions = {};
      GameObject* o = focus->Focused().Get();
      ASSERT_NE(o, nullptr) << screen << ": nothing has focus";
      const std::string what = screen + ": focus on " + PathOf(*o);
      bool under = false;
      for (const GameObject* p = o; p && !under; p = p->ParentObject()) under = p == root;
      EXPECT_TRUE(under) << what << ", not on the screen in front";
      EXPECT_TRUE(o->ActiveInHierarchy()) << what;
      const auto* button = o->GetComponent<UIButton>();
      EXPECT_TRUE((button && button->isEnabled) || o->GetComponent<FocusAim>()) << what << " is no enabled button";
      const auto* collider = o->GetComponent<BoxCollider>();
      ASSERT_TRUE(collider && collider->Enabled()) << what;
      const Rect box = TransformBounds(o->LocalToWorld(), collider->LocalBox());
      Vector2 centre{box.x + box.width * 0.5f, box.y + box.height * 0.5f};
      if (const auto* aim = o->GetComponent<FocusAim>()) centre = aim->Mark();  // taps land there
      EXPECT_LE(std::fabs(centre.x), halfW) << what << " is off screen";
      EXPECT_LE(std::fabs(centre.y), halfH) << what << " is off screen";
      EXPECT_EQ(input->HitTest(centre), o) << what << " is covered";
    }
  }
  /// A card over the game takes every tap on the screen, up to its very corners (portrait
  /// bands included), so nothing beneath it answers.
  void ExpectCoversTheScreen(GameObject* root, const std::string& popup) {
    const float x = Screen::VirtualWidth() * 0.5f - 2, y = Screen::VirtualHeight() * 0.5f - 2;
    auto* input = scene->GetSystem<UIInputSystem>();
    for (Vector2 corner : {Vector2{-x, -y}, Vector2{x, -y}, Vector2{-x, y}, Vector2{x, y}}) {
      GameObject* hit = input->HitTest(corner);
      bool under = false;
      for (const GameObject* p = hit; p && !under; p = p->ParentObject()) under = p == root;
      EXPECT_TRUE(under) << popup << " lets a tap at " << corner.x << ", " << corner.y << " through to "
                         << (hit ? PathOf(*hit) : "nothing");
    }
  }
  int ExpectScreenReachable(GameState state, const std::string& label = "") {
    EXPECT_EQ(Top(), state);
    BasePanel* panel = Navigation()->LivePanel(state);
    return ExpectReachable(panel ? panel->gameObject() : nullptr, GameStateName(state) + label);
  }
  GameObject* HouseCard() {
    GameObject* ads = scene->FindByName("HouseInterstitial");
    return ads ? ads->FindChild("HouseAdCard") : nullptr;
  }
};

TEST_P(Reachability, EveryScreenKeepsItsButtonsOnScreenAndUncovered) {
  // Landscape from 5:4 up: the stage is the whole screen and nothing is scaled down.
  if (GetParam().width * 4 >= GetParam().height * 5) {
    EXPECT_FLOAT_EQ(Screen::VirtualHeight(), 720);
  }
  StartGame();
  Wait(1);  // the card has scaled in
  ExpectScreenReachable(GameState::GDPRConsentPopup);
  ExpectCoversTheScreen(Navigation()->LivePanel(GameState::GDPRConsentPopup)->gameObject(), "consent");
  Tap(GameState::GDPRConsentPopup, "Agree");
  Wait(1.5);
  ExpectScreenReachable(GameState::MainMenu);

  Tap(GameState::MainMenu, "Privacy");
  Frames(2);
  ExpectScreenReachable(GameState::PrivacyPolicy);
  Tap(GameState::PrivacyPolicy, "Ok");
  Frames(2);
  Tap(GameState::MainMenu, "Album");
  Wait(0.5);
  ExpectScreenReachable(GameState::PhotoAlbum, " (empty)");
  Tap(GameState::PhotoAlbum, "Home");
  Frames(2);

  Tap(GameState::MainMenu, "Play");
  Wait(1);
  const GameState making = GameState::BurgurMakingPanel;
  ASSERT_EQ(Top(), making);
  for (const auto& [category, shelf] : kShelves) {
    Tap(making, std::string("CategoryBar/CategoryStrip/") + category);
    Wait(1);
    ASSERT_TRUE(Find(making, shelf)->ActiveInHierarchy()) << category;
    const int onFirstPage = ExpectScreenReachable(making, std::string(" with ") + shelf);
    EXPECT_GE(onFirstPage, 8 + 1 + 4 + 1) << shelf << ": categories, gear, tiles, Delete and a page arrow";
    Tap(making, std::string(shelf) + "/PageNext");
    Wait(1);
    ExpectScreenReachable(making, std::string(" with ") + shelf + " paged on");
  }
  // A top bun brings Next out; with the settings bar open its buttons join the screen's.
  Tap(making, "BunGrid/PagePrev");
  Wait(1);
  Tap(making, "BunGrid/0.0");
  Wait(1.5);
  ASSERT_TRUE(Find(making, "Next")->ActiveInHierarchy());
  Tap(making, "SettingButton");
  Wait(0.6);
  ExpectScreenReachable(making, " with the settings bar open");
  Tap(making, "Setting/Consent");
  Wait(1);
  ExpectScreenReachable(GameState::GDPRConsentWithdrawalPopup);
  ExpectCoversTheScreen(Navigation()->LivePanel(GameState::GDPRConsentWithdrawalPopup)->gameObject(), "withdrawal");
  Tap(GameState::GDPRConsentWithdrawalPopup, "Cross");
  Wait(1);
  ASSERT_EQ(Top(), making);
  Tap(making, "SettingButton");
  Wait(0.6);
  ExpectScreenReachable(making, " with the settings bar closed");

  Tap(making, "Next");
  Wait(0.5);
  ExpectScreenReachable(GameState::AddOnPanel);
  Tap(GameState::AddOnPanel, "Next");
  Wait(3.5);
  // The first game asks for a rating, and the house card never comes over a popup.
  GameObject* card = HouseCard();
  ASSERT_FALSE(card && card->ActiveInHierarchy());
  ExpectScreenReachable(GameState::RateUsPopUp);
  ExpectCoversTheScreen(Navigation()->LivePanel(GameState::RateUsPopUp)->gameObject(), "rate popup");
  Tap(GameState::RateUsPopUp, "NotNow");
  Wait(0.5);
  ExpectScreenReachable(GameState::BurgurEatingPanel);

  // The card as a later game's eating screen asks for it: Play and, once out, the cross.
  AdvertisementManager::Instance()->ShowAd(eAdsLoop::GAMEOVER);
  Wait(2);
  ASSERT_TRUE(card && card->ActiveInHierarchy()) << "the house card shows when no popup is up";
  ExpectReachable(card, "house card");
  ExpectCoversTheScreen(card, "house card");
  Tap(card->FindChild("Close"));
  Wait(0.5);
  ExpectScreenReachable(GameState::BurgurEatingPanel);

  // Share and links first ask a grown-up: the gate's keypad and cross are whole and on top too.
  ASSERT_TRUE(GrownUpGate::Ask(GrownUpTexts::kToOpenStore, [](GrownUpGate&) {}));
  Wait(0.5);
  GrownUpGate* gate = GrownUpGate::Instance();
  ASSERT_TRUE(gate && gate->overlay && gate->overlay->ActiveInHierarchy());
  ExpectReachable(gate->overlay.Get(), "grown-up gate");
  ExpectCoversTheScreen(gate->overlay.Get(), "grown-up gate");
}


// What a frame draws after the screen changed: every edge anchor already at its place for the
// screen as it is, and every backdrop already covering it. Checked at each draw.
class DrawnAtTheScreensLayout : public FrameSystem {
 public:
  int draws = 0, misplaced = 0;
  std::string first;
  void OnDraw(Scene& scene) override {
    ++draws;
    const Vector2 units{Screen::VirtualWidth(), Screen::VirtualHeight()};
    scene.Walk([&](GameObject* o) {
      if (!o->ActiveInHierarchy()) return;
      if (const auto* anchor = o->GetComponent<ScreenEdgeAnchor>(); anchor && anchor->Enabled()) {
        if (std::fabs(o->WorldPosition().x - anchor->XFor(units.x)) > 0.5f) Note(*o, "an anchor's old place");
      }
      if (const auto* cover = o->GetComponent<ScreenCover>(); cover && cover->Enabled()) {
        const auto* widget = o->GetComponent<UIWidget>();
        const Vector3 at = o->WorldPosition();
        const float scale = cover->ScaleFor(units, {at.x, at.y});
        if (widget && std::fabs(widget->width - cover->designSize.x * scale) > 0.5f) Note(*o, "a cover's old size");
      }
    });
  }
  void Note(const GameObject& o, const char* what) {
    if (misplaced++ == 0) first = o.name + " (" + what + ") at " + std::to_string(Screen::Width()) + "x" +
                                  std::to_string(Screen::Height());
  }
};

// A family drags the window to another shape, or into fullscreen and out, on each screen of a
// game: the frame right after the change is laid out for the new shape, buttons and all.
TEST_P(Reachability, EveryScreenFollowsALiveResizeFromTheFirstFrameAfterIt) {
  const WindowShape from = GetParam();
  const WindowShape other = kShapes[(ShapeIndex(from) + 5) % std::size(kShapes)];
  constexpr WindowShape kFullscreen{3840, 2160};
  auto* drawn = new DrawnAtTheScreensLayout;
  StartGame();
  scene->AddSystem(std::unique_ptr<FrameSystem>(drawn));
  // One frame after each change, then back: the check runs on exactly that first frame.
  auto resizeAround = [&](GameObject* root, const std::string& screen) {
    for (WindowShape to : {other, kFullscreen, from}) {
      const int passes = scene->ScreenLayoutPasses();
      Screen::SetSize(to.width, to.height);
      Frames(1);
      EXPECT_EQ(scene->ScreenLayoutPasses(), passes + 1) << screen;
      ExpectReachable(root, screen + " resized to " + std::to_string(to.width) + "x" + std::to_string(to.height));
    }
  };
  auto resizeScreen = [&](GameState state, const std::string& label = "") {
    ASSERT_EQ(Top(), state);
    BasePanel* panel = Navigation()->LivePanel(state);
    resizeAround(panel ? panel->gameObject() : nullptr, GameStateName(state) + label);
  };
  Wait(1);
  resizeScreen(GameState::GDPRConsentPopup);
  Tap(GameState::GDPRConsentPopup, "Agree");
  Wait(1.5);
  resizeScreen(GameState::MainMenu);
  Tap(GameState::MainMenu, "Privacy");
  Frames(2);
  resizeScreen(GameState::PrivacyPolicy);
  Tap(GameState::PrivacyPolicy, "Ok");
  Frames(2);
  Tap(GameState::MainMenu, "Album");
  Wait(0.5);
  resizeScreen(GameState::PhotoAlbum);
  Tap(GameState::PhotoAlbum, "Home");
  Frames(2);
  Tap(GameState::MainMenu, "Play");
  Wait(1);
  const GameState making = GameState::BurgurMakingPanel;
  resizeScreen(making, " with its first shelf");
  // A shelf made ahead while hidden, at the old size, opens right at the new one.
  Screen::SetSize(other.width, other.height);
  Frames(1);
  Tap(making, "CategoryBar/CategoryStrip/Cheese");
  Wait(1);
  ExpectScreenReachable(making, " with a shelf opened after a resize");
  Screen::SetSize(from.width, from.height);
  Frames(1);
  Tap(making, "CategoryBar/CategoryStrip/Bun");
  Wait(1);
  Tap(making, "BunGrid/0.0");
  Wait(1.5);
  resizeScreen(making, " with Next out");
  Tap(making, "Next");
  Wait(0.5);
  resizeScreen(GameState::AddOnPanel);
  Tap(GameState::AddOnPanel, "Next");
  Wait(3.5);
  resizeScreen(GameState::RateUsPopUp);
  Tap(GameState::RateUsPopUp, "NotNow");
  Wait(0.5);
  resizeScreen(GameState::BurgurEatingPanel);
  ASSERT_TRUE(GrownUpGate::Ask(GrownUpTexts::kToOpenStore, [](GrownUpGate&) {}));
  Wait(0.5);
  GrownUpGate* gate = GrownUpGate::Instance();
  ASSERT_TRUE(gate && gate->overlay && gate->overlay->ActiveInHierarchy());
  resizeAround(gate->overlay.Get(), "grown-up gate");
  ExpectCoversTheScreen(gate->overlay.Get(), "grown-up gate");
  EXPECT_GT(drawn->draws, 0);
  EXPECT_EQ(drawn->misplaced, 0) << "a frame was drawn at the old layout: " << drawn->first;
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, Reachability, ::testing::ValuesIn(kShapes), ShapeName);
}  // namespace
