/*
 * Drags a panel's content under its clip window and settles it on release. OnPress(true) resets
 * the drag and notes which cells are in view; OnDrag moves the content once the pointer has left
 * the tap tolerance; OnPress(false) after a real drag snaps to a page if there is a usable grid,
 * or else corrects the bounds when restrictWithinPanel is set. Both ways of settling work out a
 * shift in this object's frame and hand the target position to SpringPanel.
 */
#include "platform/ui/UIScrollView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/SpringPanel.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIWidget.h"

UIPanel* UIScrollView::panel() const {
  GameObject* o = gameObject();
  return o ? o->GetComponent<UIPanel>() : nullptr;
}

void UIScrollView::OnPress(bool isPressed) {
  GameObject* o = gameObject();
  if (!o) return;
  if (isPressed) {
    dragged_ = false;
    pending_ = {};
    if (auto* spring = o->GetComponent<SpringPanel>()) spring->SetEnabled(false);
    pressOnGrid_ = CellsShown(pressCells_);
  } else if (dragged_) {
    dragged_ = false;
    if (!SnapToPage() && restrictWithinPanel) RestrictWithinBounds();
  }
}

namespace {
// `any` tells whether `out` holds a real rect yet; without it the empty starting rect would be
// merged in and stretch the bounds to the origin. An inactive child drops its whole branch, a
// disabled widget only itself.
void AddBounds(const GameObject* o, const Affine2D& toLocal, bool& any, Rect& out) {
  for (const ObjectRef& ref : o->Children()) {
    GameObject* c = ref.Get();
    if (!c || !c->ActiveSelf()) continue;
    for (const UIWidget* w : c->GetComponents<UIWidget>()) {
      if (!w->Enabled()) continue;
      Rect r = TransformBounds(toLocal * c->LocalToWorld(), w->LocalRect());
      out = any ? Rect::Union(out, r) : r;
      any = true;
    }
    AddBounds(c, toLocal, any, out);
  }
}

// How far content [cMin, cMax] must move to sit well in window [wMin, wMax]; content
// smaller than the window rests against `startAtMin` (left) or the far end (top).
float Correction(float cMin, float cMax, float wMin, float wMax, bool startAtMin) {
  // With a window from -100 to 100, content from -60 to 300 moves by -40 to close the gap at the
  // start, and content from -300 to 60 moves by 40 to close the one at the end.
  if (cMax - cMin <= wMax - wMin) return startAtMin ? wMin - cMin : wMax - cMax;
  if (cMin > wMin) return wMin - cMin;
  if (cMax < wMax) return wMax - cMax;
  return 0;
}
}  // namespace

Rect UIScrollView::ContentBounds() const {
  GameObject* o = gameObject();
  Rect out;
  bool any = false;
  if (o) AddBounds(o, o->LocalToWorld().Inverse(), any, out);
  return out;
}

void UIScrollView::RestrictWithinBounds() {
  GameObject* o = gameObject();
  UIPanel* p = panel();
  if (!o || !p || !p->Clips()) return;
  Rect content = ContentBounds();
  if (content.width <= 0 && content.height <= 0) return;
  Rect window{p->clipCenter.x - p->clipSize.x * 0.5f, p->clipCenter.y - p->clipSize.y * 0.5f, p->clipSize.x,
              p->clipSize.y};
  bool alongX = movement != Movement::Vertical && !(movement == Movement::Custom && customMovement.x == 0);
  bool alongY = movement != Movement::Horizontal && !(movement == Movement::Custom && customMovement.y == 0);
  Vector3 shift;
  if (alongX) shift.x = Correction(content.x, content.x + content.width, window.x, window.x + window.width, true);
  if (alongY)
    shift.y = Correction(content.y, content.y + content.height, window.y, window.y + window.height, false);
  if (shift.x == 0 && shift.y == 0) return;
  // The shift is in this object's frame; its position lives in the parent's.
  Affine2D own = o->LocalMatrix();
  own.tx = own.ty = own.tz = 0;
  SpringPanel::Begin(o, o->localPosition + own.Apply(shift), springStrength);
}

Vector2 UIScrollView::Allowed(Vector2 d) const {
  switch (movement) {
    case Movement::Horizontal: d.y = 0; break;
    case Movement::Vertical: d.x = 0; break;
    case Movement::Unrestricted: break;
    case Movement::Custom: d = {d.x * customMovement.x, d.y * customMovement.y}; break;
  }
  return d;
}

UIGrid* UIScrollView::ContentGrid() const {
  GameObject* o = gameObject();
  if (!o) return nullptr;
  std::vector<GameObject*> todo{o};
  // Checks all children of one object before going deeper, then takes the last pushed branch
  // first; the first enabled grid found ends the search.
  while (!todo.empty()) {
    GameObject* g = todo.back();
    todo.pop_back();
    for (const ObjectRef& ref : g->Children()) {
      GameObject* c = ref.Get();
      if (!c || !c->ActiveSelf()) continue;
      if (auto* grid = c->GetComponent<UIGrid>(); grid && grid->Enabled()) return grid;
      todo.push_back(c);
    }
  }
  return nullptr;
}

namespace {
// Cells the grid lays out along x (columns) and along y (rows).
void GridExtent(const UIGrid& grid, int count, int& columns, int& rows) {
  // Seven cells with three per line make three along and three lines, the last one part full.
  int along = grid.maxPerLine > 0 ? std::min(count, grid.maxPerLine) : count;
  int lines = grid.maxPerLine > 0 ? (count + grid.maxPerLine - 1) / grid.maxPerLine : (count > 0 ? 1 : 0);
  bool horizontal = grid.arrangement == UIGrid::Arrangement::Horizontal;
  columns = horizontal ? along : lines;
  rows = horizontal ? lines : along;
}

// Page starts along one axis: every window's worth of cells, and the one that ends with the
// last cell; the one nearest to `at`, moved on past `from` when the drag went that way.
float PageFor(float at, float from, int cells, int perPage, float moved) {
  // Ten cells with four per page start pages at 0, 4 and 6, so the last page ends with the last
  // cell instead of showing blanks.
  int last = std::max(0, cells - perPage);
  std::vector<float> starts;
  for (int s = 0; s < last; s += perPage) starts.push_back(float(s));
  starts.push_back(float(last));
  float best = starts.front();
  for (float s : starts)
    if (std::fabs(s - at) < std::fabs(best - at)) best = s;
  constexpr float kSame = 0.01f;
  // Even a short drag turns a page: going from 0 to 0.3 the nearest start is still 0, so 4 is
  // returned. With no start further on, the nearest one stands.
  if (moved > 0 && best <= from + kSame)
    for (float s : starts)
      if (s > from + kSame) return s;
  if (moved < 0 && best >= from - kSame)
    for (auto it = starts.rbegin(); it != starts.rend(); ++it)
      if (*it < from - kSame) return *it;
  return best;
}
}  // namespace

bool UIScrollView::CellsShown(Vector2& first) const {
  GameObject* o = gameObject();
  UIPanel* p = panel();
  UIGrid* grid = ContentGrid();
  if (!o || !p || !p->Clips() || !grid || grid->cellWidth <= 0 || grid->cellHeight <= 0) return false;
  Affine2D toLocal = o->LocalToWorld().Inverse() * grid->gameObject()->LocalToWorld();
  Vector3 origin = toLocal.Apply(Vector3{});
  // Cells are centred on the grid's positions: the first cell's left and top edges.
  float left = origin.x - grid->cellWidth * 0.5f, top = origin.y + grid->cellHeight * 0.5f;
  float windowLeft = p->clipCenter.x - p->clipSize.x * 0.5f, windowTop = p->clipCenter.y + p->clipSize.y * 0.5f;
  // Counted in cells from the grid's first edge, rightwards and downwards; it may be fractional or
  // negative. A window edge at 100, a first cell edge at -300 and 200-wide cells give 2.
  first = {(windowLeft - left) / grid->cellWidth, (top - windowTop) / grid->cellHeight};
  return true;
}

bool UIScrollView::SnapToPage() {
  GameObject* o = gameObject();
  UIGrid* grid = ContentGrid();
  Vector2 now;
  if (!o || !grid || !CellsShown(now)) return false;
  UIPanel* p = panel();
  int columns = 0, rows = 0;
  GridExtent(*grid, int(grid->GetChildList().size()), columns, rows);
  // The 0.01 forgives a window a hair short of whole cells: 599 over 200 is 2.995 and still counts
  // as 3. The least is 1, or PageFor's loop would never advance.
  auto perPage = [](float window, float cell) { return std::max(1, int(std::floor(window / cell + 0.01f))); };
  Vector2 from = pressOnGrid_ ? pressCells_ : now;
  Vector2 allowed = Allowed({1, 1});
  Vector3 shift;
  if (allowed.x != 0) {
    float page = PageFor(now.x, from.x, columns, perPage(p->clipSize.x, grid->cellWidth), now.x - from.x);
    // A later column needs the content moved left and a later row needs it moved up, hence the
    // opposite signs: from 0.3 to page 4 with 200-wide cells is -740.
    shift.x = (now.x - page) * grid->cellWidth;
  }
  if (allowed.y != 0) {
    float page = PageFor(now.y, from.y, rows, perPage(p->clipSize.y, grid->cellHeight), now.y - from.y);
    shift.y = (page - now.y) * grid->cellHeight;
  }
  // Resting exactly on a page still returns true, or OnPress would go on to RestrictWithinBounds.
  if (shift.x == 0 && shift.y == 0) return true;
  Affine2D own = o->LocalMatrix();
  own.tx = own.ty = own.tz = 0;
  SpringPanel::Begin(o, o->localPosition + own.Apply(shift), springStrength);
  return true;
}

void UIScrollView::OnDrag(Vector2 d) {
  GameObject* o = gameObject();
  if (!o || !IsActiveAndEnabled()) return;
  // Locked axes are cleared before the distance is summed, so sideways wobble on a vertical view
  // doesn't count toward a scroll.
  d = Allowed(d);
  if (!dragged_) {
    // Held back until the pointer leaves the tap tolerance, then caught up at once.
    pending_ = pending_ + d;
    if (std::sqrt(pending_.x * pending_.x + pending_.y * pending_.y) <= tapTolerance) return;
    // With a tolerance of 10, two drags of 6 the same way move the content by nothing and then by
    // 12.
    d = pending_;
    dragged_ = true;
  }
  // The drag is in world units; the panel moves in its parent's space.
  Vector3 local{d.x, d.y, 0};
  if (GameObject* parent = o->ParentObject()) {
    Affine2D m = parent->LocalToWorld();
    m.tx = m.ty = m.tz = 0;
    local = m.Inverse().Apply(local);
  }
  Vector3 next = o->localPosition + Vector3{local.x, local.y, 0};
  if (UIPanel* p = panel())
    p->MoveContentTo(next);
  else
    o->localPosition = next;
  o->OwnerScene().PlacesChanged();
}

void UIScrollView::VisitHandles(HandleVisitor&) {}
