// The album with keys: focus starts on the newest photo, and moving past the edge of a page
// turns the album's page, forward to the first photo it brings, back to the last of the page
// before.
#include <gtest/gtest.h>

#include "AlbumFixture.h"
#include "platform/ui/UIFocusSystem.h"

namespace {
class AlbumFocus : public AlbumGame {
 protected:
  void Press(InputActions actions) {
    scene->input.actions = actions;
    Frames(1);
    scene->input.actions = {};
    Frames(1);
  }
  std::string FocusedName() {
    GameObject* o = scene->GetSystem<UIFocusSystem>()->Focused().Get();
    return o ? o->name : "nothing";
  }
  static InputActions Right() { InputActions a; a.right = true; return a; }
  static InputActions Left() { InputActions a; a.left = true; return a; }
};

TEST_F(AlbumFocus, MovingPastAPagesEdgeTurnsTheAlbumsPage) {
  for (int n = 1; n <= 9; ++n) AddPhoto(n);
  StartGame();
  scene->AddSystem(std::make_unique<UIFocusSystem>());
  AlbumPanel* panel = OpenAlbum();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->Grid().columns, 3) << "16:9: three photos a row, two rows a page";
  Press(Right());  // the first key shows the ring
  EXPECT_EQ(FocusedName(), "Photo0") << "the newest photo is the album's main action";
  Press(Right());
  Press(Right());
  EXPECT_EQ(FocusedName(), "Photo2");
  Press(Right());
  Settle(panel);
  Wait(1);
  EXPECT_EQ(FocusedName(), "Photo6") << "the first photo of the next page";
  Press(Left());
  Settle(panel);
  Wait(1);
  EXPECT_EQ(FocusedName(), "Photo5") << "back to the last photo of the first page";
}
}  // namespace
