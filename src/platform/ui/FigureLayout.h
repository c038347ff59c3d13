#pragma once
// Places the pictures that dress a screen (the menu's food friends) whole on every window shape
// and clear of its buttons. A figure keeps its spot on the 16:9 design, spreads out with a
// wider screen and is pulled in from a narrower one's edge, rising a little over a button in
// its way; on a screen taller than the stage it stands in the band beneath the stage. The whole
// picture stays on screen; its body (the picture less an eighth on every side: the corners
// of rounded, tilted art and its soft shadow are empty) stays off the buttons and the other
// figures. A figure left with no such place is not drawn: a missing friend looks finished, a
// cut one does not.
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ScreenLayout.h"

class FigureLayout : public Component, public ScreenLayout {
  DECLARE_COMPONENT(FigureLayout)
 public:
  struct Figure {
    /// Carries the picture's widget.
    ObjectRef object;
    /// Its centre on the 1280-wide design.
    Vector2 designSpot;
    /// Its centre in the band beneath the stage, y from the band's middle.
    Vector2 bandSpot;
    void VisitHandles(HandleVisitor& visit);
  };
  /// Earlier figures are placed first; later ones keep clear of them.
  std::vector<Figure> figures;
  /// Room kept to the screen's edges and around every button.
  float margin = 8;
  /// Pictures that are no buttons but are kept clear of all the same while shown (a board
  /// the buttons lie on).
  std::vector<ObjectRef> keepClearOf;

  void OnEnable() override;
  void OnDisable() override;
  // The screen's changes come through the layout pass, after the anchors moved the buttons;
  // a button's resting place or a picture's size changes as the scene tells of places.
  void OnScreenChanged() override { Apply(); }
  void OnPlacesChanged() override { Apply(); }
  int LayoutOrder() const override { return kKeepsClear; }
  /// Places the figures for the current screen, clear of the enabled buttons under this
  /// object's parent where they rest (a pulse or a press moves nothing); only when the
  /// screen's size, a button's resting place or a figure's picture size changed.
  void Apply();
  /// The rect each figure (`boxes[i]`: its picture's rect around its centre) takes on a screen
  /// `screen` units big with `buttons` on it; nothing for one that is left out.
  std::vector<std::optional<Rect>> Place(const std::vector<Rect>& boxes, Vector2 screen,
                                         const std::vector<Rect>& buttons) const;
  /// The part of a figure's picture `rect` that keeps clear of buttons and other figures.
  static Rect Body(const Rect& rect);

 private:
  // What the figures were last placed for.
  bool placed_ = false;
  Vector2 placedScreen_;
  std::vector<Rect> placedButtons_, placedBoxes_;
};
