#pragma once
// What the two paged lists share: a Next and a Previous button move a grid inside a scroll
// view by whole pages, springing the scroll view's panel from where it stood at start. A page
// turn starts from what the list shows, wherever a drag left it.
#include "platform/engine/Binding.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/ui/FocusPager.h"

class Camera;
class UIGrid;
class UIScrollView;

class PagedScrollView : public Component, public FocusPager {
 public:
  float springStrength = 8;
  Ref<UIScrollView> scrollView;  // found at start (on this object or above) when not set
  int32_t elementsPerPage = 0;
  int32_t currentScrolledElements = 0;  // index of the first item of the current page
  Vector3 startingScrollPosition;
  Ref<UIGrid> grid;
  Ref<Camera> SceneCamera;
  /// Called on every page turn by the arrows (the shelves' tap sound); unbound: silent.
  Binding pageTurned;

  void Start() override;
  void VisitHandles(HandleVisitor& visit) override;

  /// Forward by one page; the last page ends with the last item.
  void NextPage();
  /// Back by one page, not before the first item.
  void PreviousPage();
  /// Springs the panel toward its start position minus `target`.
  void MoveBy(Vector3 target);

  bool PagesVertically() const override { return PageTarget(1).y != 0; }
  /// Pages as the arrow that way does; focus goes to the first item the turn brought in.
  ObjectRef PageForFocus(int direction) override;

 protected:
  /// The offset that shows the page starting at item `scrolled`.
  virtual Vector3 PageTarget(int scrolled) const = 0;
  /// Start-up's last step, when it found the scroll view itself.
  virtual void FinishStart() {}
  /// A point mapped through the scene camera's transform, so items and arrows compare alike.
  Vector3 Mapped(Vector3 world) const;

 private:
  bool CanMove() const;
  /// The first item the scroll view shows now (or springs to), from its panel's position.
  int ShownElements() const;
  void Page(int delta);
};
