/*
 * Turns pages by item index: the first item shown is read back from the panel's position, moved by
 * a page, clamped to the list and turned into a spring target through PageTarget. The same
 * PageTarget, asked for one item, is the unit for reading the position back, so an override must
 * grow evenly with the index and give zero for item 0.
 */
#include "platform/ui/PagedScrollView.h"

#include <cmath>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Camera.h"
#include "platform/ui/SpringPanel.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIScrollView.h"

void PagedScrollView::Start() {
  SceneCamera = Ref<Camera>(gameObject()->OwnerScene().FindObjectOfType<Camera>());
  // A scroll view set in the scene means the scene set the rest too.
  if (scrollView) return;
  UIScrollView* found = gameObject()->GetComponentInParent<UIScrollView>();
  if (!found) {
    Log::Warning(std::string(TypeName()) + " requires " + UIScrollView::StaticTypeName() +
                 " object in order to work");
    SetEnabled(false);
    return;
  }
  scrollView = Ref<UIScrollView>(found);
  grid = Ref<UIGrid>(gameObject()->GetComponent<UIGrid>());
  if (!grid) Log::Warning(std::string(TypeName()) + " on " + gameObject()->name + " has no grid to page");
  currentScrolledElements = 0;
  startingScrollPosition = found->gameObject()->localPosition;
  FinishStart();
}

Vector3 PagedScrollView::Mapped(Vector3 world) const {
  Camera* camera = SceneCamera.Get();
  GameObject* cameraObject = camera ? camera->gameObject() : nullptr;
  return cameraObject ? cameraObject->LocalToWorld().Apply(world) : world;
}

bool PagedScrollView::CanMove() const {
  UIScrollView* view = scrollView.Get();
  return view && view->panel();
}

int PagedScrollView::ShownElements() const {
  GameObject* panelObject = scrollView->panel()->gameObject();
  auto* spring = panelObject->GetComponent<SpringPanel>();
  // A running spring counts as already arrived, so a second quick press pages on from where the
  // first is heading.
  Vector3 at = spring && spring->Enabled() ? spring->target : panelObject->localPosition;
  Vector3 offset = startingScrollPosition - at;
  Vector3 unit = PageTarget(1);
  float length = unit.x * unit.x + unit.y * unit.y;
  // Without a grid or with a zero cell size the unit is zero; the stored index avoids dividing by
  // it.
  if (length <= 0) return currentScrolledElements;
  // Projects the offset onto one item's step and rounds to the nearest: a panel 390 left of its
  // start with 200-unit cells gives 78000 / 40000 = 1.95, so item 2.
  return int(std::lround((offset.x * unit.x + offset.y * unit.y) / length));
}

void PagedScrollView::Page(int delta) {
  if (CanMove()) {
    int children = gameObject() ? gameObject()->ChildCount() : 0;
    // A drag may have left another page on screen than the last arrow did: page from there.
    int scrolled = ShownElements() + delta;
    // With 8 items, 3 a page, going on from item 3 gives 6, cut to 5 so the last page is full.
    if (scrolled > children - elementsPerPage) scrolled = children - elementsPerPage;
    // A list shorter than a page would end up before its first item: it stays at its start.
    if (scrolled < 0) scrolled = 0;
    currentScrolledElements = scrolled;
    MoveBy(PageTarget(currentScrolledElements));
  }
  pageTurned.Invoke();
}

ObjectRef PagedScrollView::PageForFocus(int direction) {
  if (!CanMove() || elementsPerPage <= 0) return {};
  const int children = gameObject()->ChildCount();
  const int shown = ShownElements();
  const int item = direction > 0 ? shown + elementsPerPage : shown - 1;
  // Leaves before Page, so at either end nothing moves and pageTurned stays silent. With 3 a page
  // and item 3 first, forward focuses item 6 and back item 2.
  if (item < 0 || item >= children) return {};
  Page(direction > 0 ? elementsPerPage : -elementsPerPage);
  return gameObject()->Children()[size_t(item)];
}

void PagedScrollView::NextPage() { Page(elementsPerPage); }
void PagedScrollView::PreviousPage() { Page(-elementsPerPage); }

void PagedScrollView::MoveBy(Vector3 target) {
  if (!CanMove()) return;
  SpringPanel::Begin(scrollView->panel()->gameObject(), startingScrollPosition - target, springStrength);
}

void PagedScrollView::VisitHandles(HandleVisitor& visit) { visit(scrollView, grid, SceneCamera, pageTurned); }
