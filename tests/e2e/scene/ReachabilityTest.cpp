// Every screen of the real game at every window shape a family may have: each enabled button
// on the screen in front lies wholly on the screen, is the first thing a finger meets at its
// centre, and is still a good finger-sized target. The child gets from consent to the last
// bite by tapping those buttons where they are drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <tuple>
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
#include "platform/ui/SlideToScreenBottom.h"
#include "platform/ui/TallStageZoom.h"
#include "scene/panels/making/MakingLayout.h"
#include "scene/panels/serving/ServingLayout.h"

namespace {
struct WindowShape {
  int width, height;
};

constexpr WindowShape kShapes[] = {{1024, 768},  {1280, 1024}, {1280, 800}, {1440, 900},
                                   {1366, 768},  {1920, 1080}, {2560, 1080}, {3440, 1440},
                                   {800, 1280},  {720, 1280},  {2560, 1440}, {1080, 2400}};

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
  static Rect BoundsOf(GameObject* o) {
    const auto* widget = o ? o->GetComponent<UIWidget>() : nullptr;
    return widget ? widget->WorldBounds() : Rect{};
  }
  static bool IsTall() { return Screen::VirtualHeight() > Screen::kVirtualHeight + 0.5f; }
  // On a screen taller than the stage the burger and the dressed scene grow into the room the
  // bands leave. The shares are of the window's width, the short side there: at 16:9 the base
  // bun is 36 % of the short side (the height), so a portrait burger with half the width, and a
  // meal (drink to fries) with nine tenths of it, are at least as large to a child's eye;
  // sitting small at the stage's size they were 29 % and 71 %. On a landscape screen every piece
  // stands exactly where the stage puts it.
  void ExpectTheBurgerUsesTheScreen(const std::string& screen) {
    const GameState making = GameState::BurgurMakingPanel;
    GameObject* plate = Find(making, "Plate");
    GameObject* bun = Find(making, "ItemsParent");
    ASSERT_TRUE(plate && bun) << screen;
    const float width = Screen::VirtualWidth();
    if (!IsTall()) {
      EXPECT_NEAR(plate->WorldPosition().y, making::kPlate.y, 0.01f) << screen;
      EXPECT_NEAR(bun->WorldPosition().y, making::kBurger.y, 0.01f) << screen;
      EXPECT_FLOAT_EQ(bun->localScale.x, 1) << screen;
      return;
    }
    EXPECT_GE(BoundsOf(bun).width / width, 0.5f) << screen << ": the burger sits small";
    EXPECT_LE(BoundsOf(plate).width, width) << screen << ": the plate runs off the screen";
    // It grows into the room above the shelf, standing on it, and reaches past the stage.
    GameObject* open = nullptr;
    for (const auto& [category, grid] : kShelves)
      if (GameObject* g = Find(making, grid); g && g->ActiveInHierarchy()) open = g->FindChild("Shelf");
    ASSERT_NE(open, nullptr) << screen << ": no shelf open";
    const Rect shelf = BoundsOf(open);
    const Rect onPlate = BoundsOf(plate);
    EXPECT_GE(onPlate.y, shelf.y + shelf.height - 1) << screen << ": the plate sinks into the shelf";
    EXPECT_LE(onPlate.y, shelf.y + shelf.height + 60) << screen << ": the plate floats over the shelf";
    EXPECT_LE(shelf.y, -Screen::VirtualHeight() * 0.5f + 20) << screen << ": the shelf is not at the bottom";
  }
  /// The dressed scene's pieces on `state`'s screen: drink, fries and the burger on the table.
  struct Meal {
    Rect drink, fries, bun;  // the bun only on the add-on screen, where the burger is a copy
    float scale = 1;         // the group's, from the burger's holder there
    float shape = 1;         // the screen's width over its height, as photographed
  };
  Meal MealOn(GameState state) {
    Meal meal{BoundsOf(Find(state, "Drink")), BoundsOf(Find(state, "Fries")), {}, 1,
              float(Screen::Width()) / float(Screen::Height())};
    if (state == GameState::AddOnPanel) {
      meal.bun = BoundsOf(Find(state, "BurgurPanel/ItemsParent"));
      meal.scale = Find(state, "BurgurPanel")->localScale.x;
    }
    return meal;
  }
  void ExpectTheMealUsesTheScreen(GameState state, const std::string& screen) {
    const Meal meal = MealOn(state);
    const float width = Screen::VirtualWidth();
    if (!IsTall()) {
      EXPECT_NEAR(meal.drink.y + meal.drink.height * 0.5f, serving::kDrink.y, 0.01f) << screen;
      EXPECT_NEAR(meal.drink.height, Find(state, "Drink")->GetComponent<UIWidget>()->height, 0.01f) << screen;
      if (state == GameState::AddOnPanel) {
        EXPECT_NEAR(Find(state, "BurgurPanel")->WorldPosition().y, serving::kBurger.y, 0.01f) << screen;
      }
      return;
    }
    const float span = meal.fries.x + meal.fries.width - meal.drink.x;
    EXPECT_GE(span / width, 0.9f) << screen << ": the meal sits small";
    EXPECT_GE(meal.drink.x, -width * 0.5f) << screen << ": the drink runs off the screen";
    EXPECT_LE(meal.fries.x + meal.fries.width, width * 0.5f) << screen << ": the fries run off the screen";
    if (state == GameState::AddOnPanel) {
      EXPECT_GE(meal.bun.width / width, 0.38f) << screen << ": the burger sits small";
    }
  }
  // The eating screen's own drink and fries lie exactly under the photographed ones, the hand
  // keeps its place over the photographed burger as it grew, and the picture keeps its shape
  // while covering the screen.
  void ExpectTheEatingScreenMatchesThePhoto(const Meal& photographed, const std::string& screen) {
    const GameState eating = GameState::BurgurEatingPanel;
    const Meal own = MealOn(eating);
    for (auto [mine, photo, what] : {std::tuple{own.drink, photographed.drink, "drink"}, std::tuple{own.fries, photographed.fries, "fries"}}) {
      EXPECT_NEAR(mine.x, photo.x, 0.5f) << screen << ": the " << what;
      EXPECT_NEAR(mine.y, photo.y, 0.5f) << screen << ": the " << what;
      EXPECT_NEAR(mine.width, photo.width, 0.5f) << screen << ": the " << what;
    }
    if (GameObject* sparkle = Find(eating, "GestureSparkle"); sparkle && sparkle->ActiveInHierarchy()) {
      const Vector3 at = sparkle->WorldPosition();
      const Vector2 bun{photographed.bun.x + photographed.bun.width * 0.5f, photographed.bun.y + photographed.bun.height * 0.5f};
      EXPECT_NEAR(at.x - bun.x, sparkle->localPosition.x * photographed.scale, 0.5f) << screen << ": the hand points beside the burger";
      EXPECT_NEAR(at.y - bun.y, (sparkle->localPosition.y - serving::kBurger.y) * photographed.scale, 0.5f)
          << screen << ": the hand points beside the burger";
    }
    GameObject* canvas = Find(eating, "PaintSurface");
    ASSERT_NE(canvas, nullptr) << screen;
    // The photo is the screen it was taken on (a headless test may read none: then that shape).
    const Texture* picture = Manager()->burgurImage.get();
    const float shape = picture ? float(picture->Width()) / float(picture->Height()) : photographed.shape;
    EXPECT_NEAR(shape, photographed.shape, 0.01f) << screen;
    EXPECT_NEAR(canvas->localScale.x / canvas->localScale.y, shape, 0.01f) << screen << ": the picture lost its shape";
    EXPECT_GE(canvas->localScale.x, Screen::VirtualWidth() - 0.5f) << screen;
    EXPECT_GE(canvas->localScale.y, Screen::VirtualHeight() - 0.5f) << screen;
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
    ExpectTheBurgerUsesTheScreen(std::string("making with ") + shelf);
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
  ExpectTheMealUsesTheScreen(GameState::AddOnPanel, "add-on");
  const Meal photographed = MealOn(GameState::AddOnPanel);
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
  ExpectTheMealUsesTheScreen(GameState::BurgurEatingPanel, "eating");
  ExpectTheEatingScreenMatchesThePhoto(photographed, "eating");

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
      const Vector3 now = o->WorldPosition();
      if (const auto* anchor = o->GetComponent<ScreenEdgeAnchor>(); anchor && anchor->Enabled()) {
        const Vector2 place = anchor->PlaceFor(units, {now.x, now.y});
        if (std::fabs(now.x - place.x) > 0.5f || std::fabs(now.y - place.y) > 0.5f) Note(*o, "an anchor's old place");
      }
      if (const auto* zoom = o->GetComponent<TallStageZoom>(); zoom && zoom->Enabled()) {
        // The group places it first; an anchor then holds it in from an edge.
        Vector2 place = zoom->PlaceFor(units);
        if (const auto* anchor = o->GetComponent<ScreenEdgeAnchor>(); anchor && anchor->Enabled())
          place = anchor->PlaceFor(units, place);
        if (std::fabs(now.x - place.x) > 0.5f || std::fabs(now.y - place.y) > 0.5f ||
            (zoom->grows && std::fabs(o->localScale.x - zoom->BuiltScale().x * zoom->ScaleFor(units)) > 1e-3f))
          Note(*o, "a group's old place or size");
      }
      if (const auto* slide = o->GetComponent<SlideToScreenBottom>(); slide && slide->Enabled()) {
        if (std::fabs(slide->Drop() - SlideToScreenBottom::DropFor(units.y)) > 0.5f) Note(*o, "a shelf's old band");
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
  std::function<void(const std::string&)> alsoCheck;
  auto resizeAround = [&](GameObject* root, const std::string& screen) {
    for (WindowShape to : {other, kFullscreen, from}) {
      const int passes = scene->ScreenLayoutPasses();
      Screen::SetSize(to.width, to.height);
      Frames(1);
      EXPECT_EQ(scene->ScreenLayoutPasses(), passes + 1) << screen;
      const std::string resized = screen + " resized to " + std::to_string(to.width) + "x" + std::to_string(to.height);
      ExpectReachable(root, resized);
      if (alsoCheck) alsoCheck(resized);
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
  alsoCheck = [&](const std::string& screen) { ExpectTheBurgerUsesTheScreen(screen); };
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
  alsoCheck = [&](const std::string& screen) { ExpectTheMealUsesTheScreen(GameState::AddOnPanel, screen); };
  resizeScreen(GameState::AddOnPanel);
  alsoCheck = nullptr;
  Tap(GameState::AddOnPanel, "Next");
  Wait(3.5);
  resizeScreen(GameState::RateUsPopUp);
  Tap(GameState::RateUsPopUp, "NotNow");
  Wait(0.5);
  // The photo is of the add-on screen at this shape: the eating screen's own table goes on
  // following the screen while the photo keeps its shape.
  alsoCheck = [&](const std::string& screen) { ExpectTheMealUsesTheScreen(GameState::BurgurEatingPanel, screen); };
  resizeScreen(GameState::BurgurEatingPanel);
  alsoCheck = nullptr;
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
