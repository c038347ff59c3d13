// The album at every window shape a family may have: the grid's cells on its board and on the
// screen, the buttons whole and apart, the menu friends off the board, and the whole photo as
// large as the room the buttons leave it; a resize lays it all out again.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "album/AlbumFixture.h"
#include "platform/engine/Input.h"
#include "platform/ui/FigureLayout.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColorRect.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIWidget.h"

namespace {
using S = GameState;

struct WindowShape {
  int width, height;
};

// Boxes overlap when they share more than the allowed amount along both axes, so touching edges
// and rounding do not count. Spans 0 to 10 and 9.6 to 20 share 0.4, under 0.5, and are apart;
// spans 0 to 10 and 9 to 20 share 1 and overlap if the other axis does too.
bool Overlap(const Rect& a, const Rect& b, float allowed = 0.5f) {
  return std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x) > allowed &&
         std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y) > allowed;
}
bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }
bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
         inner.x + inner.width <= outer.x + outer.width + 0.5f && inner.y + inner.height <= outer.y + outer.height + 0.5f;
}
// The origin is the centre of the screen, and the margin comes off both sides. At a virtual 1280
// by 720 with margin 10 the result starts at -630, -350 and measures 1260 by 700.
Rect ScreenRect(float margin = 0) {
  const float w = Screen::VirtualWidth(), h = Screen::VirtualHeight();
  return {-w / 2 + margin, -h / 2 + margin, w - 2 * margin, h - 2 * margin};
}
Rect WidgetRect(const GameObject* o) {
  const auto* widget = o->GetComponent<UIWidget>();
  return TransformBounds(o->LocalToWorld(), widget->LocalRect());
}
Rect ButtonRect(const GameObject* o) {
  return TransformBounds(o->LocalToWorld(), o->GetComponent<BoxCollider>()->LocalBox());
}
// Tests the centre of the touch box against the clipping panels from the object itself up through
// its parents. A cell cut by the edge still counts as visible while its centre is inside. The
// object must carry a BoxCollider.
bool ClippedAway(const GameObject* o) {
  const Rect box = ButtonRect(o);
  const Vector2 centre{box.x + box.width / 2, box.y + box.height / 2};
  for (const GameObject* p = o; p; p = p->ParentObject())
    if (const auto* panel = p->GetComponent<UIPanel>(); panel && panel->Clips() && !panel->WorldClipRect().Contains(centre))
      return true;
  return false;
}

class AlbumShape : public AlbumGame {
 protected:
  /// The buttons a finger can reach under `root`, by path.
  std::vector<std::pair<std::string, Rect>> Buttons(GameObject* root) {
    std::vector<std::pair<std::string, Rect>> out;
    scene->Walk([&](GameObject* o) {
      const auto* collider = o->GetComponent<BoxCollider>();
      if (!o->ActiveInHierarchy() || !o->GetComponent<UIButton>() || !collider || !collider->Enabled()) return;
      bool under = false;
      // Climbs the parents until root turns up. The object itself is compared first, so root
      // counts as being under itself.
      for (const GameObject* p = o; p && !under; p = p->ParentObject()) under = p == root;
      if (under && !ClippedAway(o)) out.push_back({o->name, ButtonRect(o)});
    });
    return out;
  }
  /// Every reachable button whole on screen and none over another, but for the page arrows'
  /// round pictures, drawn over the corners of the outer cells' touch boxes as on 16:9.
  void ExpectButtonsApart(GameObject* root, const std::string& what) {
    const auto buttons = Buttons(root);
    // Without this, an empty list would let the loops below pass with nothing checked.
    EXPECT_FALSE(buttons.empty()) << what;
    for (size_t i = 0; i < buttons.size(); ++i) {
      const auto& [name, box] = buttons[i];
      EXPECT_TRUE(Inside(box, ScreenRect())) << what << ": " << name << " leaves the screen";
      for (size_t j = i + 1; j < buttons.size(); ++j) {
        const auto& [other, otherBox] = buttons[j];
        // The allowance of 10 units applies when one name begins with Page and the other with
        // Photo, in either order, as with PageNext and Photo2. Two cells, or PhotoPrev and
        // PhotoNext in the full view, keep the strict half unit.
        const bool arrowOnCell = (StartsWith(name, "Page") && StartsWith(other, "Photo")) ||
                                 (StartsWith(name, "Photo") && StartsWith(other, "Page"));
        EXPECT_FALSE(Overlap(box, otherBox, arrowOnCell ? 10 : 0.5f)) << what << ": " << name << " overlaps " << other;
      }
    }
  }

  void ExpectGridFits(const std::string& what) {
    AlbumPanel* album = Live<AlbumPanel>(S::PhotoAlbum);
    GameObject* board = Album("GridView/Board");
    const Rect boardRect = WidgetRect(board);
    EXPECT_TRUE(Inside(boardRect, ScreenRect())) << what << ": the board leaves the screen";
    const int page = album->CurrentPage(), perPage = album->Grid().PerPage();
    const int cells = std::min(int(album->Photos().size()) - page * perPage, perPage);
    for (int i = page * perPage; i < page * perPage + cells; ++i) {
      GameObject* cell = Album("GridView/Scroll/Pages/Page" + std::to_string(page) + "/Photo" + std::to_string(i));
      ASSERT_NE(cell, nullptr) << what << ": photo " << i;
      EXPECT_TRUE(Inside(WidgetRect(cell), boardRect)) << what << ": photo " << i << " off the board";
      EXPECT_FALSE(ClippedAway(cell)) << what << ": photo " << i << " outside the page's window";
      // A photo taller than wide stands in an upright frame and fills it: no sliver.
      const auto picture = CellPicture(page, i);
      if (!picture || picture->Height() <= picture->Width()) continue;
      EXPECT_EQ(cell->GetComponent<UISprite>()->spriteName, album::kUprightFramePicture) << what << ": photo " << i;
      const Rect frame = WidgetRect(cell), shown = WidgetRect(cell->FindChild("Picture"));
      EXPECT_GE(shown.width, frame.width * 0.8f) << what << ": photo " << i << " is a sliver";
      EXPECT_GE(shown.height, frame.height * 0.8f) << what << ": photo " << i;
    }
    // Room for more: a mark on the board under every place of a page, whole on the board.
    int marks = 0;
    for (const ObjectRef& child : board->Children())
      if (GameObject* mark = child.Get(); mark && !mark->IsPendingDestroy() && StartsWith(mark->name, "Slot")) {
        ++marks;
        EXPECT_TRUE(Inside(WidgetRect(mark), boardRect)) << what << ": " << mark->name << " off the board";
      }
    EXPECT_EQ(marks, perPage) << what;
    ExpectButtonsApart(album->gameObject(), what);
    for (const FigureLayout::Figure& figure : Album("Friends")->GetComponent<FigureLayout>()->figures) {
      GameObject* friendObject = figure.object.Get();
      if (!friendObject->GetComponent<UIWidget>()->Enabled()) continue;
      EXPECT_FALSE(Overlap(FigureLayout::Body(WidgetRect(friendObject)), boardRect))
          << what << ": " << friendObject->name << " stands on the board";
    }
  }

  /// The whole photo, on its mat, whole on screen, off the buttons, and grown until a button or
  /// the screen's edge stops it along one axis.
  void ExpectPhotoFills(const std::string& what) {
    const Rect mat = WidgetRect(Album("FullView/PhotoMat"));
    const Rect photo = WidgetRect(Album("FullView/Photo"));
    EXPECT_TRUE(Inside(photo, mat)) << what;
    const Rect screen = ScreenRect(album::kPhotoMargin);
    EXPECT_TRUE(Inside(mat, screen)) << what << ": the photo leaves the screen";
    std::vector<Rect> buttons;
    for (const auto& [name, box] : Buttons(Album("FullView"))) {
      buttons.push_back(box);
      EXPECT_FALSE(Overlap(mat, box)) << what << ": the photo covers " << name;
    }
    // Tells whether the mat, extended by the given amounts on its four sides, would leave the
    // allowed area or run into a button. The half-unit tolerances still apply, so growth by 2 at
    // an edge counts as blocked when less than 1.5 units are free.
    auto blocked = [&](float dx0, float dy0, float dx1, float dy1) {
      const Rect grown{mat.x - dx0, mat.y - dy0, mat.width + dx0 + dx1, mat.height + dy0 + dy1};
      if (!Inside(grown, screen)) return true;
      for (const Rect& b : buttons)
        if (Overlap(grown, b)) return true;
      return false;
    };
    // Centred across, placed as near the centre line as it can be down the screen.
    const bool tall = blocked(0, 2, 0, 2), wide = blocked(2, 0, 2, 0);
    // One blocked axis is enough, because a photo that keeps its shape cannot grow along the other
    // axis alone.
    EXPECT_TRUE(tall || wide) << what << ": the photo could be larger";
    // Being blocked does not rule out a small photo wedged between buttons, so its larger share of
    // the window, across or down, must also reach 55 percent.
    EXPECT_GE(std::max(photo.width / Screen::VirtualWidth(), photo.height / Screen::VirtualHeight()), 0.55f)
        << what << ": the photo fills little of the window";
    ExpectButtonsApart(Album("FullView"), what);
  }
};

class AlbumAtShape : public AlbumShape, public ::testing::WithParamInterface<WindowShape> {};

TEST_P(AlbumAtShape, GridAndWholePhotosFitTheWindow) {
  Screen::SetSize(GetParam().width, GetParam().height);
  // Newest first: a portrait photo, then a landscape one, and so on.
  for (int n = 1; n <= 7; ++n) AddPhoto(n, n % 2 ? 180 : 320, n % 2 ? 288 : 180);
  StartGame();
  AlbumPanel* album = OpenAlbum();
  ASSERT_NE(album, nullptr);
  const std::string shape = std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
  ExpectGridFits(shape + " grid");
  EXPECT_EQ(album->PageCount(), (7 + album->Grid().PerPage() - 1) / album->Grid().PerPage());
  if (album->PageCount() > 1) {
    Tap(S::PhotoAlbum, "GridView/PageNext");
    Wait(1);
    EXPECT_EQ(album->CurrentPage(), 1);
    ExpectGridFits(shape + " grid, second page");
    Tap(S::PhotoAlbum, "GridView/PagePrev");
    Wait(1);
    EXPECT_EQ(album->CurrentPage(), 0);
  }

  Tap(S::PhotoAlbum, "GridView/Scroll/Pages/Page0/Photo0");
  Settle(album);
  ASSERT_GE(album->ShownPhoto(), 0);
  for (int k = 0; k < 2; ++k) {
    const auto& picture = FullPicture()->mainTexture;
    ASSERT_NE(picture, nullptr);
    ASSERT_GE(picture->Width(), 180) << "the whole photo, not its thumbnail";
    ExpectPhotoFills(shape + " photo " + std::to_string(album->ShownPhoto()) + " (" +
                     std::to_string(picture->Width()) + "x" + std::to_string(picture->Height()) + ")");
    Tap(S::PhotoAlbum, "FullView/PhotoNext");
    Settle(album);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, AlbumAtShape,
                         ::testing::Values(WindowShape{800, 1280}, WindowShape{1280, 1024}, WindowShape{1024, 768},
                                           WindowShape{1280, 720}, WindowShape{2560, 1080}),
                         [](const ::testing::TestParamInfo<WindowShape>& info) {
                           // Names the case after its size, such as 800x1280. GoogleTest wants
                           // these names unique and made of letters, digits and underscores.
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_F(AlbumShape, AResizeLaysTheAlbumOutAgainWhereverItStands) {
  for (int n = 1; n <= 20; ++n) AddPhoto(n, n % 2 ? 180 : 320, n % 2 ? 288 : 180);
  StartGame();
  AlbumPanel* album = OpenAlbum();
  Tap(S::PhotoAlbum, "GridView/PageNext");
  Wait(1);
  ASSERT_EQ(album->CurrentPage(), 1);  // photos 6 to 11

  // Six to a page on portrait too: the second; eight on 21:9: the first holds photo 6; and
  // back on 16:9 the second again, not the first that 21:9 began with.
  for (auto [w, h, columns, page] : {std::tuple{800, 1280, 2, 1}, std::tuple{2560, 1080, 4, 0},
                                     std::tuple{1280, 720, 3, 1}, std::tuple{2560, 1080, 4, 0}}) {
    Screen::SetSize(w, h);
    Frames(1);
    Settle(album);
    const std::string what = std::to_string(w) + "x" + std::to_string(h);
    EXPECT_EQ(album->Grid().columns, columns) << what;
    EXPECT_EQ(album->CurrentPage(), page) << what;
    EXPECT_NE(CellPicture(page, 6), nullptr) << what << ": photo 6 is on screen with its thumbnail";
    ExpectGridFits(what);
  }
  Tap(S::PhotoAlbum, "GridView/PageNext");
  Wait(1);
  EXPECT_EQ(album->CurrentPage(), 1);
  Settle(album);
  EXPECT_NE(CellPicture(1, 15), nullptr);

  // The whole photo follows the window too, and its buttons still answer.
  Tap(S::PhotoAlbum, "GridView/Scroll/Pages/Page1/Photo12");
  Settle(album);
  ASSERT_EQ(album->ShownPhoto(), 12);
  ExpectPhotoFills("21:9");
  const float wideWidth = WidgetRect(Album("FullView/Photo")).width;
  Screen::SetSize(800, 1280);
  Frames(1);
  ExpectPhotoFills("portrait");
  EXPECT_LT(WidgetRect(Album("FullView/Photo")).width, wideWidth * 0.8f) << "a landscape photo on a narrow window";
  Tap(S::PhotoAlbum, "FullView/PhotoNext");
  EXPECT_EQ(album->ShownPhoto(), 13);
  Tap(S::PhotoAlbum, "FullView/PhotoPrev");
  EXPECT_EQ(album->ShownPhoto(), 12);
  Tap(S::PhotoAlbum, "FullView/GridButton");
  EXPECT_EQ(album->ShownPhoto(), -1);
  ExpectGridFits("back to the grid");
  Tap(S::PhotoAlbum, "Home");
  Frames(1);
  EXPECT_EQ(Top(), S::MainMenu);
}
}  // namespace
