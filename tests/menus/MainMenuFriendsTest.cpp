// The food friends of the menus' backdrop, at every window shape a family may have, resized in
// one sitting: on the main menu the burger mascot and the fries always show whole and off every
// button; the drink shows whole and off them too, or not at all.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "MenuGameFixture.h"
#include "album/AlbumPanel.h"
#include "platform/device/GallerySave.h"
#include "platform/engine/Input.h"
#include "platform/ui/FigureLayout.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIWidget.h"

namespace {
using S = GameState;

class MainMenuFriendsTest : public MenuGame {
 protected:
  void TearDown() override {
    Screen::SetSize(1280, 720);
    GallerySave::SetPicturesOverride("");
    MenuGame::TearDown();
  }

  std::vector<Rect> Buttons(GameState screen) {
    std::vector<Rect> out;
    scene->Walk([&](GameObject* o) {
      const auto* collider = o->GetComponent<BoxCollider>();
      if (o->ActiveInHierarchy() && o->GetComponent<UIButton>() && collider && collider->Enabled() &&
          o->IsDescendantOf(Live(screen)->gameObject()))
        out.push_back(TransformBounds(o->LocalToWorld(), collider->LocalBox()));
    });
    return out;
  }

  static bool Apart(const Rect& a, const Rect& b) {
    return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
  }

  /// Resizes the window and checks every friend drawn on `screen` is whole and off its buttons;
  /// returns which of them are drawn.
  std::vector<bool> CheckAt(GameState screen, int width, int height) {
    Screen::SetSize(width, height);
    Frames(1);
    const std::string at = std::to_string(width) + "x" + std::to_string(height);
    const float halfW = Screen::VirtualWidth() / 2, halfH = Screen::VirtualHeight() / 2;
    const std::vector<Rect> buttons = Buttons(screen);
    std::vector<bool> drawn;
    for (const char* name : {"MenuMascot", "MenuFries", "MenuDrink"}) {
      const UIWidget* figure = Find(screen, std::string("Friends/") + name)->GetComponent<UIWidget>();
      drawn.push_back(figure->Enabled());
      if (!figure->Enabled()) continue;
      const Rect r = figure->WorldBounds();
      EXPECT_TRUE(r.x >= -halfW && r.x + r.width <= halfW && r.y >= -halfH && r.y + r.height <= halfH)
          << name << " is cut by the screen's edge at " << at;
      for (const Rect& button : buttons)
        EXPECT_TRUE(Apart(FigureLayout::Body(r), button))
            << name << " covers the button at " << button.x << "," << button.y << " at " << at;
    }
    return drawn;
  }
};

struct Shape {
  int width, height;
  bool drink;  // room for the drink beside the fries on the main menu
};
constexpr Shape kShapes[] = {{1024, 768, false},  {800, 1280, true}, {720, 1280, true},  {2560, 1080, true},
                             {1280, 1024, false}, {1280, 800, true}, {1920, 1080, true}, {1280, 720, true}};

TEST_F(MainMenuFriendsTest, MascotAndFriesShowWholeAndOffTheButtonsAtEveryShape) {
  StartAtMainMenu();
  for (const Shape& shape : kShapes) {
    const std::vector<bool> drawn = CheckAt(S::MainMenu, shape.width, shape.height);
    const std::string at = std::to_string(shape.width) + "x" + std::to_string(shape.height);
    EXPECT_TRUE(drawn[0]) << "no mascot at " << at;
    EXPECT_TRUE(drawn[1]) << "no fries at " << at;
    EXPECT_EQ(drawn[2], shape.drink) << "the drink at " << at;
  }
}

// Play breathes all the while the menu shows; the friends stand where its resting size puts them.
TEST_F(MainMenuFriendsTest, PlaysPulseMovesNoFriend) {
  StartAtMainMenu();
  for (const Shape& shape : {kShapes[0], kShapes[1], kShapes[4]}) {
    Screen::SetSize(shape.width, shape.height);
    Frames(1);
    const std::string at = std::to_string(shape.width) + "x" + std::to_string(shape.height);
    std::vector<GameObject*> friends;
    std::vector<Vector3> rest;
    for (const char* name : {"MenuMascot", "MenuFries", "MenuDrink"}) {
      friends.push_back(Find(S::MainMenu, std::string("Friends/") + name));
      rest.push_back(friends.back()->WorldPosition());
    }
    for (int frame = 0; frame < 60; ++frame) {  // over a whole breath
      Frames(1);
      for (size_t i = 0; i < friends.size(); ++i)
        ASSERT_EQ(friends[i]->WorldPosition(), rest[i]) << friends[i]->name << " moved at " << at << ", frame " << frame;
    }
  }
}

// The empty album's picture is a big button in the middle of the screen: the friends stand
// clear of it, and a narrow screen leaves them no room at all.
TEST_F(MainMenuFriendsTest, TheAlbumsFriendsStandOffItsButtons) {
  GallerySave::SetPicturesOverride((folder / "no-photos-yet").string());
  StartAtMainMenu();
  Tap(S::MainMenu, "Album");
  Frames(2);
  ASSERT_EQ(Top(), S::PhotoAlbum);
  // The album lists its folder on a worker; the empty album's picture comes once it has.
  AlbumPanel* album = Live<AlbumPanel>(S::PhotoAlbum);
  ASSERT_NE(album, nullptr);
  for (int i = 0; i < 2000 && !album->Settled(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Frames(1);
  }
  Frames(2);
  for (const Shape& shape : kShapes) {
    const std::vector<bool> drawn = CheckAt(S::PhotoAlbum, shape.width, shape.height);
    // At 16:9 the fries would stand on the picture; the mascot and the drink have room.
    if (shape.width == 1280 && shape.height == 720) {
      EXPECT_EQ(drawn, (std::vector<bool>{true, false, true}));
    }
  }
}
}  // namespace
