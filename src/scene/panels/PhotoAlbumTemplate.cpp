/*
 * Builds the photo album screen: a paged grid of framed photos, a picture for an empty album, a
 * full-size photo view and a delete question. Four builders fill one AlbumPanel in turn, binding
 * buttons to its handlers and storing references to the parts it works with later. The grid view
 * is left active, while the other three views start inactive. The grid must be built before the
 * backdrop's figures are told what to keep clear of, because that step reads panel->board, which
 * BuildGrid sets.
 */
#include "album/AlbumLayout.h"
#include "album/AlbumPanel.h"
#include "album/AlbumSlots.h"
#include "platform/ui/MyScrollView.h"
#include "core/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Translation.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/FigureLayout.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColorRect.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UISwipeArea.h"
#include "platform/ui/UITexture.h"
#include "scene/PanelTemplates.h"
#include "platform/ui/WidgetKit.h"
#include "scene/kit/PanelRoot.h"
#include "scene/parts/MenuBackdrop.h"
#include "scene/parts/PopupCard.h"
#include "serving/CaptureGalleryScreenshot.h"

namespace {
// Built as at 16:9; the panel lays it out again for the window's shape before it is drawn.
using album::kArrow;
using album::kArrowX;
using album::kCorner;
using album::kCornerButton;
using album::kFrame;
using album::kGridY;
// Board, clip window, page width and the panel's own copy take their measures from this one shape,
// so they agree with one another.
const album::GridShape kShape;

// Gives an object a drawing layer of its own. The depths used here rise from 1 for the scrolled
// pages and 2 for the page arrows to 5 for the full photo and 8 for the delete question, so a
// later view covers the earlier ones.
UIPanel* AddPanel(GameObject* object, int depth) {
  auto* panel = object->AddComponent<UIPanel>();
  panel->depth = depth;
  return panel;
}

// Makes the pattern for a grid cell: a frame button with a texture widget one depth above it. It
// has neither a click binding nor a picture yet, and it stays inactive because it is handed to the
// panel as cellTemplate and is not itself a cell to show.
GameObject* BuildCellTemplate(GameObject* root) {
  UIButton* frame = ui::Button(root, "Cell", album::kFramePicture, {}, {}, 2, kFrame);
  GameObject* cell = frame->gameObject();
  auto* picture = ui::Node(cell, "Picture")->AddComponent<UITexture>();
  picture->depth = 3;
  cell->SetActive(false);
  return cell;
}

// Nests the grid in three levels: the view holds the fixed board and arrows, the scroll object
// clips, and the pages object inside it carries the layout and the pager.
void BuildGrid(GameObject* root, AlbumPanel* panel) {
  GameObject* view = ui::Node(root, "GridView");
  UISprite* board = ui::Sprite(view, "Board", kShape.boardPicture, {0, kGridY}, 1, kShape.board);
  panel->slots = Ref<AlbumSlots>(board->gameObject()->AddComponent<AlbumSlots>());

  // The scroll view's panel moves; its clip window stays over one page.
  GameObject* scroll = ui::Node(view, "Scroll", {0, kGridY});
  UIPanel* clip = AddPanel(scroll, 1);
  clip->clipping = UIPanel::Clipping::SoftClip;
  const float pageWidth = kShape.cell.x * float(kShape.columns);
  // Exactly one page wide, so neighbouring pages stay out of sight, but 20 units taller than the
  // rows to leave them some room at the soft edges.
  clip->clipSize = Vector2{pageWidth, kShape.cell.y * float(kShape.rows) + 20};
  scroll->AddComponent<UIScrollView>()->movement = UIScrollView::Movement::Horizontal;
  // Alpha 0 makes this rectangle invisible; it is there for its size, which starts at one page,
  // and the panel gets a reference to it.
  UIColorRect* extent =
      ui::Fill(scroll, "ContentExtent", Color{1, 1, 1, 0}, {pageWidth, kShape.cell.y * float(kShape.rows)});

  GameObject* pages = ui::Node(scroll, "Pages");
  auto* grid = pages->AddComponent<UIGrid>();
  // The grid's elements are whole pages, not single photos, so its cell is as wide as a page and
  // the pager below counts one element to a page.
  grid->cellWidth = pageWidth;
  grid->hideInactive = false;
  auto* pager = pages->AddComponent<MyScrollView>();
  pager->elementsPerPage = 1;
  pager->movement = MyScrollView::Movement::Horizontal;
  // Without a SoundManager in the scene the binding is left unset, and the pager still gets the
  // rest of its setup.
  if (auto* sound = pages->OwnerScene().FindObjectOfType<SoundManager>())
    pager->pageTurned = Binding::Of(sound, &SoundManager::PlayTapButtonSound);
  // Arrows hang from the view and not from the scroll object, so they stay put while pages move.
  // Their own panel at depth 2 keeps them above the scrolled content at depth 1. The page methods
  // belong to PagedScrollView, hence the explicit type in the binding.
  auto arrow = [&](const char* name, const char* sprite, float x, void (PagedScrollView::*page)()) {
    UIButton* b = ui::Button(view, name, sprite, {x, kGridY}, {Binding::Of<PagedScrollView>(pager, page)}, 2, kArrow);
    AddPanel(b->gameObject(), 2);
    return b->gameObject()->Ref();
  };
  pager->previousArrow = arrow("PagePrev", "Prev", -kArrowX, &PagedScrollView::PreviousPage);
  pager->nextArrow = arrow("PageNext", "Next", kArrowX, &PagedScrollView::NextPage);

  panel->gridView = view->Ref();
  panel->board = board->gameObject()->Ref();
  panel->pages.scroll = scroll->Ref();
  panel->pages.holder = pages->Ref();
  panel->pages.contentExtent = extent->gameObject()->Ref();
  panel->pages.pager = Ref<MyScrollView>(pager);
  panel->pages.cellTemplate = BuildCellTemplate(root)->Ref();
  panel->pages.shape = kShape;
  // Twenty units less than the frame in both directions, which leaves a border of 10 on each side
  // of a centred thumbnail.
  panel->thumbnailBox = {kFrame.x - 20, kFrame.y - 20};
}

void BuildEmpty(GameObject* root, AlbumPanel* panel) {
  GameObject* view = ui::Node(root, "EmptyAlbum");
  ui::Button(view, "EmptyPicture", "AlbumEmpty", {0, kGridY}, {Binding::Of(panel, &AlbumPanel::OnEmptyTapped)}, 2,
              {560, 400});
  view->SetActive(false);
  panel->emptyView = view->Ref();
}

// Stacks the single-photo view inside its own panel: backdrop at 0, white mat at 1, photo at 2 and
// buttons at 3. Keep that order, or the mat would cover the photo.
void BuildFullView(GameObject* root, AlbumPanel* panel) {
  GameObject* view = ui::Node(root, "FullView");
  AddPanel(view, 5);
  // The dark backdrop takes taps and sweeps anywhere around and on the photo.
  UIColorRect* backdrop = ui::Backdrop(view, Color{0.13f, 0.10f, 0.22f, 0.94f}, 0);
  auto* swipe = backdrop->gameObject()->AddComponent<UISwipeArea>();
  // A sweep to the left goes forward and one to the right goes back, through the same handlers as
  // the two arrow buttons.
  swipe->onSwipeLeft = {Binding::Of(panel, &AlbumPanel::ShowNext)};
  swipe->onSwipeRight = {Binding::Of(panel, &AlbumPanel::ShowPrevious)};
  swipe->onTap = {Binding::Of(panel, &AlbumPanel::OnPhotoTapped)};
  panel->fullMat = Ref<UIColorRect>(ui::Fill(view, "PhotoMat", ui::palette::kWhite, {784, 524}, {0, kGridY}, 1));
  auto* photo = ui::Node(view, "Photo", {0, kGridY})->AddComponent<UITexture>();
  photo->depth = 2;
  panel->fullPicture = Ref<UITexture>(photo);

  panel->gridButton = ui::Button(view, "GridButton", "AlbumGrid", {-kCorner.x, kCorner.y},
                                  {Binding::Of(panel, &AlbumPanel::ShowGrid)}, 3, kCornerButton)->gameObject()->Ref();
  panel->deleteButton = ui::Button(view, "DeleteButton", "Delete", {kCorner.x, kCorner.y},
                                    {Binding::Of(panel, &AlbumPanel::OnClickDelete)}, 3, {84, 84})->gameObject()->Ref();
  panel->fullPrevious =
      ui::Button(view, "PhotoPrev", "Prev", {-kArrowX, kGridY}, {Binding::Of(panel, &AlbumPanel::ShowPrevious)}, 3,
                  kArrow)->gameObject()->Ref();
  panel->fullNext = ui::Button(view, "PhotoNext", "Next", {kArrowX, kGridY},
                                {Binding::Of(panel, &AlbumPanel::ShowNext)}, 3, kArrow)->gameObject()->Ref();
  view->SetActive(false);
  panel->fullView = view->Ref();
}

// A page has no trash to take a photo back from: there the photo is erased for good.
#ifdef __EMSCRIPTEN__
constexpr const char* kDeleteQuestion = TrNoop("Delete this photo from this browser for good?");
#else
constexpr const char* kDeleteQuestion = TrNoop("Move this photo to the trash?");
#endif

// Only a grown-up who passed the check sees this; the words are for them.
void BuildConfirm(GameObject* root, AlbumPanel* panel) {
  GameObject* view = ui::Node(root, "ConfirmDelete");
  AddPanel(view, 8);
  ui::Backdrop(view, ui::palette::kDim, 0);
  ui::Sprite(view, "Card", "PopupPanel", {0, 0}, parts::kCardDepth, {600, 480});
  auto* picture = ui::Node(view, "Picture", {0, 60})->AddComponent<UITexture>();
  picture->depth = parts::kOnCardDepth;
  panel->confirmPicture = Ref<UITexture>(picture);
  // The picture is centred at y 60, so a box 180 high reaches down to -30, above the middle of the
  // question at -70.
  panel->confirmBox = {300, 180};
  // Room for two lines between the picture and the buttons; a longer translation shrinks.
  ui::Label(view, "Question", Tr(kDeleteQuestion), {0, -70}, 32, 520, ui::palette::kInk,
             parts::kOnCardDepth, true)->maxHeight = 84;
  ui::Button(view, "ConfirmNo", "Close", {-110, -165}, {Binding::Of(panel, &AlbumPanel::OnCancelDelete)},
              parts::kOnCardDepth, {100, 100});
  ui::Button(view, "ConfirmYes", "Tick", {110, -165}, {Binding::Of(panel, &AlbumPanel::OnConfirmDelete)},
              parts::kOnCardDepth, {100, 100});
  view->SetActive(false);
  panel->confirmView = view->Ref();
}
}  // namespace

GameObject* BuildPhotoAlbumTemplate(Scene& scene, GameObject* templates) {
  auto* panel = kit::Panel<AlbumPanel>(scene, templates, GameState::PhotoAlbum, false);
  // The album's name comes from the capture class, so it is defined in one place for both.
  panel->album = CaptureGalleryScreenshot::ALBUM;
  GameObject* root = panel->gameObject();
  FigureLayout* friends = parts::AddMenuBackdrop(root);
  panel->home = ui::Button(root, "Home", "Home", {-kCorner.x, kCorner.y}, {Binding::Of(panel, &AlbumPanel::OnClickHome)},
                            2, kCornerButton)->gameObject()->Ref();
  ui::Sprite(root, "Title", "Album", {0, kCorner.y}, 2, {110, 110});
  BuildGrid(root, panel);
  friends->keepClearOf.push_back(panel->board);  // they stand around the board, never behind it
  BuildEmpty(root, panel);
  BuildFullView(root, panel);
  BuildConfirm(root, panel);
  return root;
}
