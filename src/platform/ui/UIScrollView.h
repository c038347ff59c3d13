#pragma once
// Drags the content of a clipped panel. Sits on the object carrying the UIPanel that moves
// (the content lives beneath it); drags on the children's colliders reach it through the
// input system. Moving the panel shifts its clip window back, so the window stays put.
// The content stays still until the pointer has left the tap tolerance, so a wobbly tap is a
// tap; a drag over a grid ends on one of its pages (a window's worth of whole cells).
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/PointerReceiver.h"

class UIGrid;
class UIPanel;

class UIScrollView : public Component, public PointerReceiver {
  DECLARE_COMPONENT(UIScrollView)
 public:
  enum class Movement { Horizontal, Vertical, Unrestricted, Custom };

  Movement movement = Movement::Horizontal;
  /// Per-axis factor of a drag under Movement::Custom.
  Vector2 customMovement{1, 0};
  /// After a drag, springs the content back so the window never shows empty space the
  /// content could fill (a short list rests against its start: left, or top).
  bool restrictWithinPanel = true;
  float springStrength = 13;
  /// How far (world units, along the allowed axes) the pointer may wander from where it was
  /// pressed before the content follows it: small fingers wobble by 20 units or more.
  float tapTolerance = 32;

  /// The UIPanel on the same object, or nullptr.
  UIPanel* panel() const;

  /// Moves the content by a world-space drag, along the allowed axes.
  void OnDrag(Vector2 deltaWorld) override;
  /// A new press stops a spring that is still carrying the content; the release after a
  /// drag brings content back within the window.
  void OnPress(bool isPressed) override;
  /// Bounds of the widgets beneath this object, in this object's local space.
  Rect ContentBounds() const;
  /// Starts the spring that puts the content back within the clip window, if it is out.
  void RestrictWithinBounds();
  /// Starts the spring to the grid page nearest to where the content stands, at least one
  /// page from where the press found it in the direction of the drag. False without a grid.
  bool SnapToPage();
  /// True once the current press has moved the content (it is a scroll, not a tap).
  bool Scrolling() const { return dragged_; }

 private:
  Vector2 Allowed(Vector2 d) const;
  UIGrid* ContentGrid() const;
  /// Where the window stands over the grid, in cells from its first cell (x: right, y: down).
  bool CellsShown(Vector2& first) const;

  bool dragged_ = false;
  Vector2 pending_;      // movement held back while the pointer is within the tap tolerance
  Vector2 pressCells_;   // CellsShown() at the press
  bool pressOnGrid_ = false;
};
