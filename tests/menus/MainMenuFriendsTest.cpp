// The food friends beside Play on the real main menu, at every window shape a family may have,
// resized in one sitting: the burger mascot and the fries always show whole and off every
// button; the drink shows whole and off them too, or not at all.
#include <string>
#include <vector>

#include "MenuGameFixture.h"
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
    MenuGame::TearDown();
  }

  std::vector<Rect> Buttons() {
    std::vector<Rect> out;
    scene->Walk([&](GameObject* o) {
      const auto* collider = o->GetComponent<BoxCollider>();
      if (o->ActiveInHierarchy() && o->GetComponent<UIButton>() && collider && collider->Enabled() &&
          o->IsDescendantOf(Live(S::MainMenu)->gameObject()))
        out.push_back(TransformBounds(o->LocalToWorld(), collider->LocalBox()));
    });
    return out;
  }

  static bool Apart(const Rect& a, const Rect& b) {
    return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
  }
};

TEST_F(MainMenuFriendsTest, MascotAndFriesShowWholeAndOffTheButtonsAtEveryShape) {
  StartAtMainMenu();
  const struct {
    int width, height;
    bool drink;  // room for the drink too
  } shapes[] = {
      {1024, 768, false}, {800, 1280, true},  {720, 1280, true},  {2560, 1080, true},
      {1280, 1024, false}, {1280, 800, true}, {1920, 1080, true}, {1280, 720, true},
  };
  for (const auto& shape : shapes) {
    Screen::SetSize(shape.width, shape.height);
    Frames(1);
    const std::string at = std::to_string(shape.width) + "x" + std::to_string(shape.height);
    const float halfW = Screen::VirtualWidth() / 2, halfH = Screen::VirtualHeight() / 2;
    const std::vector<Rect> buttons = Buttons();
    ASSERT_GE(buttons.size(), 6u) << at;
    for (const char* name : {"MenuMascot", "MenuFries", "MenuDrink"}) {
      const UIWidget* figure = Find(S::MainMenu, std::string("Friends/") + name)->GetComponent<UIWidget>();
      const bool wanted = std::string(name) != "MenuDrink" || shape.drink;
      EXPECT_EQ(figure->Enabled(), wanted) << name << " at " << at;
      if (!figure->Enabled()) continue;
      const Rect r = figure->WorldBounds();
      EXPECT_TRUE(r.x >= -halfW && r.x + r.width <= halfW && r.y >= -halfH && r.y + r.height <= halfH)
          << name << " is cut by the screen's edge at " << at;
      for (const Rect& button : buttons)
        EXPECT_TRUE(Apart(FigureLayout::Body(r), button))
            << name << " covers the button at " << button.x << "," << button.y << " at " << at;
    }
  }
}
}  // namespace
