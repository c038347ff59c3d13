/*
 * Lays the photos out as pages of cells in a paged scroll view and keeps cells only near the page
 * on screen. SetShape takes the geometry, and Rebuild and Arrange make one page object per page of
 * photos; KeepNear then fills pages through Build and empties them through Release. built_ and
 * cells_ describe the photo list last given to Rebuild, so a changed list must go through Rebuild
 * before KeepNear sees it. The page on screen is not stored here: CurrentPage works it out from
 * the scroll view's position.
 */
#include "album/AlbumPages.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

#include "platform/engine/GameObject.h"
#include "platform/engine/HandleVisitor.h"
#include "platform/engine/Scene.h"
#include "platform/ui/MyScrollView.h"
#include "platform/ui/SpringPanel.h"
#include "platform/ui/UIColorRect.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIScrollView.h"

namespace {
// Gone at the end of the frame, but out of sight and out of its parent's count at once.
void Discard(GameObject* object) {
  if (!object) return;
  object->SetActive(false);
  object->SetParent(nullptr);
  object->OwnerScene().Destroy(object);
}

// Keeps the object's own z, and writes nothing when it already stands there.
void MoveTo(GameObject* object, Vector2 world) {
  if (!object) return;
  const Vector3 at = object->WorldPosition();
  if (at.x != world.x || at.y != world.y) object->SetWorldPosition({world.x, world.y, at.z});
}
}  // namespace

// Rounds up: 13 photos at 6 a page give (13 + 5) / 6 = 3 pages, and no photos give none.
int AlbumPages::PageCount(size_t photos) const {
  const int perPage = PerPage();
  return perPage > 0 ? (int(photos) + perPage - 1) / perPage : 0;
}

int AlbumPages::CurrentPage(size_t photos) const {
  PagedScrollView* paged = pager.Get();
  UIScrollView* view = paged ? paged->scrollView.Get() : nullptr;
  const float pageWidth = PageWidth();
  if (!view || pageWidth <= 0) return 0;
  // The view moves left as the pages go on, so the offset grows with the page. With pages 810
  // wide, a view 1300 left of its start gives 1.6, which rounds to page 2.
  const float offset = paged->startingScrollPosition.x - view->gameObject()->localPosition.x;
  const int page = int(std::lround(offset / pageWidth));
  // An empty album gives page 0, and a drag past either end stays on the end page.
  return std::clamp(page, 0, std::max(0, PageCount(photos) - 1));
}

GameObject* AlbumPages::CellOf(const std::string& path) const {
  auto it = cells_.find(path);
  return it == cells_.end() ? nullptr : it->second.Get();
}

void AlbumPages::SetShape(const album::GridShape& newShape, const std::vector<AlbumPhoto>& photos, bool listed) {
  shape = newShape;
  MyScrollView* paged = pager.Get();
  GameObject* view = scroll.Get();
  if (!paged || !view) return;
  // The arrows show while pages lie beyond the place they were seen at.
  for (auto [arrow, x, seen] : {std::tuple{paged->previousArrow.Get(), -shape.arrowX, &paged->previousArrowPosition},
                                std::tuple{paged->nextArrow.Get(), shape.arrowX, &paged->nextArrowPosition}}) {
    MoveTo(arrow, {x, shape.y});
    *seen = Vector3{x, shape.y, 0};
  }
  // A slide still running would carry the view off the place set below.
  if (auto* spring = view->GetComponent<SpringPanel>()) spring->SetEnabled(false);
  if (auto* clip = view->GetComponent<UIPanel>()) {
    clip->clipCenter = {};
    clip->clipSize = {PageWidth(), shape.cell.y * float(shape.rows) + 20};
  }
  view->localPosition = {0, shape.y, view->localPosition.z};
  // CurrentPage measures from this point, so it is taken after the move: the offset is then 0, the
  // first page.
  paged->startingScrollPosition = view->localPosition;
  paged->currentScrolledElements = 0;
  // The shape decides where cells stand and which photos share a page, so once the photos are
  // known every cell is made anew.
  if (listed)
    Rebuild(photos);
  else
    Arrange(photos.size());
}

// Makes no cells itself: built_ is all false afterwards, and the next KeepNear fills the pages. No
// released callback runs, so the owner keeps its thumbnails for dressing the new cells.
void AlbumPages::Rebuild(const std::vector<AlbumPhoto>& photos) {
  for (auto& [path, cell] : cells_) Discard(cell.Get());
  cells_.clear();
  built_.assign(size_t(PageCount(photos.size())), false);
  Arrange(photos.size());
  if (PagedScrollView* paged = pager.Get()) {
    const int last = std::max(0, PageCount(photos.size()) - 1);
    if (paged->currentScrolledElements > last || CurrentPage(photos.size()) > last) {
      paged->currentScrolledElements = last;
      paged->MoveBy(Vector3{PageWidth() * float(last), 0, 0});
    }
  }
}

void AlbumPages::Arrange(size_t photos) {
  GameObject* pages = holder.Get();
  if (!pages) return;
  const int wanted = PageCount(photos);
  // A copy of the children, since Discard takes pages out of the holder while the loop below runs.
  std::vector<GameObject*> existing;
  for (const ObjectRef& child : pages->Children())
    if (GameObject* c = child.Get()) existing.push_back(c);
  for (int k = int(existing.size()); k < wanted; ++k)
    pages->OwnerScene().CreateObject("Page" + std::to_string(k), pages);
  for (int k = wanted; k < int(existing.size()); ++k) Discard(existing[size_t(k)]);
  const float pageWidth = PageWidth();
  if (auto* grid = pages->GetComponent<UIGrid>()) {
    grid->cellWidth = pageWidth;
    grid->Reposition();
  }
  // One clear rect over all pages: the scroll view keeps a drag within what it covers.
  if (GameObject* extent = contentExtent.Get())
    if (auto* rect = extent->GetComponent<UIColorRect>()) {
      // At least one page wide, even without photos. Three pages of 810 give a rect 2430 wide,
      // centred 810 to the right of the first page's middle, so it spans from that page's left
      // edge to the last one's right edge.
      const int count = std::max(1, wanted);
      rect->width = pageWidth * count;
      rect->height = shape.cell.y * float(shape.rows);
      extent->localPosition.x = pages->localPosition.x + pageWidth * (count - 1) * 0.5f;
    }
}

void AlbumPages::KeepNear(int page, const std::vector<AlbumPhoto>& photos, const Dress& dress,
                          const Released& released) {
  for (int k = 0; k < int(built_.size()); ++k) {
    // With page 5 on screen, 4 to 6 are built, 3 and 7 stay if they already have cells, and the
    // others are released.
    const bool near = std::abs(k - page) <= 1;
    const bool kept = std::abs(k - page) <= 2;  // a little slack, so a drag back and forth rebuilds nothing
    if (near && !built_[size_t(k)]) Build(k, photos, dress);
    if (!kept && built_[size_t(k)]) Release(k, photos, released);
  }
}

void AlbumPages::Build(int page, const std::vector<AlbumPhoto>& photos, const Dress& dress) {
  GameObject* pages = holder.Get();
  GameObject* original = cellTemplate.Get();
  // Leaving before built_ is set lets KeepNear try this page again on its next call.
  if (!pages || !original || page >= pages->ChildCount()) return;
  GameObject* pageObject = pages->Children()[size_t(page)].Get();
  if (!pageObject) return;
  built_[size_t(page)] = true;
  const int first = page * PerPage();
  const int last = std::min(int(photos.size()), first + PerPage());
  for (int i = first; i < last; ++i) {
    const int slot = i - first;
    const int columns = shape.columns, rows = shape.rows;
    const int column = slot % columns, row = slot / columns;
    GameObject* cell = pageObject->OwnerScene().Instantiate(original, pageObject);
    cell->name = "Photo" + std::to_string(i);
    // Cells are centred on the page's middle, with row 0 on top. In 3 by 2 cells of 270 by 190,
    // slot 4 is column 1, row 1 and stands at (0, -95).
    cell->localPosition = Vector3{(column - (columns - 1) * 0.5f) * shape.cell.x,
                                  ((rows - 1) * 0.5f - row) * shape.cell.y, 0};
    dress(cell, i);
    cell->SetActive(true);
    cells_[photos[size_t(i)].path] = cell->Ref();
  }
}

void AlbumPages::Release(int page, const std::vector<AlbumPhoto>& photos, const Released& released) {
  built_[size_t(page)] = false;
  const int first = page * PerPage();
  const int last = std::min(int(photos.size()), first + PerPage());
  for (int i = first; i < last; ++i) {
    const std::string& path = photos[size_t(i)].path;
    if (auto it = cells_.find(path); it != cells_.end()) {
      Discard(it->second.Get());
      cells_.erase(it);
    }
    // Called for every photo of the page, even one whose cell was not found, so the owner can let
    // go of its thumbnail.
    released(path);
  }
}

void AlbumPages::ShowPage(int page, size_t photos) {
  MyScrollView* paged = pager.Get();
  GameObject* view = scroll.Get();
  auto* clip = view ? view->GetComponent<UIPanel>() : nullptr;
  if (!paged || !clip) return;
  page = std::clamp(page, 0, std::max(0, PageCount(photos) - 1));
  paged->currentScrolledElements = page;
  // Page 2 of 810-wide pages puts the content 1620 left of its start, the offset that CurrentPage
  // turns back into 2.
  clip->MoveContentTo(paged->startingScrollPosition - Vector3{PageWidth() * float(page), 0, 0});
}

void AlbumPages::VisitHandles(HandleVisitor& visit) { visit(pager, scroll, holder, contentExtent, cellTemplate, cells_); }
