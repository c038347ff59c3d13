/*
 * Finds a spot on the current screen for every figure and moves its object there, or switches its
 * widget off when no spot will do. Apply gathers the picture rects and the obstacles in its way,
 * and goes no further when these and the screen size match the last run. Place then works on plain
 * rects alone, taking figures in list order so that each one dodges those already placed. Scene
 * place changes and screen changes both lead back to Apply, from OnEnable until OnDisable stops
 * the former.
 */
#include "platform/ui/FigureLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIWidget.h"

namespace {
constexpr float kDesignWidth = 1280;

Rect Moved(Rect box, Vector2 centre) { return {box.x + centre.x, box.y + centre.y, box.width, box.height}; }

// Negative when the two are apart, the size then being the gap: spans 0..10 and 15..20 give 10 -
// 15 = -5.
float OverlapWidth(const Rect& a, const Rect& b) {
  return std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
}
float OverlapHeight(const Rect& a, const Rect& b) {
  return std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
}
// With a gap of 8, boxes 5 apart on both axes count as overlapping and boxes 8 apart on either
// axis do not. With a gap of 0, boxes that merely touch are clear of each other.
bool Overlap(const Rect& a, const Rect& b, float gap) {
  return OverlapWidth(a, b) > -gap && OverlapHeight(a, b) > -gap;
}

std::optional<Rect> Intersection(const Rect& a, const Rect& b) {
  const float w = OverlapWidth(a, b), h = OverlapHeight(a, b);
  if (w <= 0 || h <= 0) return std::nullopt;
  return Rect{std::max(a.x, b.x), std::max(a.y, b.y), w, h};
}

// Exact comparison is enough, since unchanged inputs give the same floats again. Lists of
// different length differ.
bool Same(const std::vector<Rect>& a, const std::vector<Rect>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Rect& p, const Rect& q) {
    return p.x == q.x && p.y == q.y && p.width == q.width && p.height == q.height;
  });
}

// The scale an object rests at: a running scale tween's start (a pulse) or end (a pop), a
// bouncing button's own.
Vector3 RestingScale(const GameObject* o) {
  // An enabled tween goes before the button's own scale; the first one found decides.
  for (const TweenScale* tween : o->GetComponents<TweenScale>())
    if (tween->Enabled()) return tween->Rest();
  const auto* button = o->GetComponent<UIButton>();
  return button ? button->RestScale() : o->localScale;
}

// Where an object lies at rest, so a pulsing or pressed button does not move the figures.
Affine2D RestingToWorld(const GameObject* object) {
  Affine2D m;
  // Each parent's matrix goes on the left, so a point passes through the object's own transform
  // first and the root's last.
  for (const GameObject* o = object; o; o = o->ParentObject())
    m = Affine2D::Make(o->localPosition, o->localRotation.EulerZ(), RestingScale(o)) * m;
  return m;
}

// A button counts only as far as the clip windows above it show it: the cells of a page slid
// out of sight take no room.
void CollectButtons(const GameObject* object, std::vector<Rect>& out, std::optional<Rect> clip = std::nullopt) {
  if (!object || !object->ActiveSelf()) return;
  if (const auto* panel = object->GetComponent<UIPanel>(); panel && panel->Clips()) {
    // The clip is passed by value, so narrowing it here reaches this object and its children but
    // not its siblings. Nested windows can only shrink it, and once nothing is left the whole
    // branch is skipped.
    clip = clip ? Intersection(*clip, panel->WorldClipRect()) : panel->WorldClipRect();
    if (!clip) return;
  }
  const auto* collider = object->GetComponent<BoxCollider>();
  if (collider && collider->Enabled() && object->GetComponent<UIButton>()) {
    const Rect box = TransformBounds(RestingToWorld(object), collider->LocalBox());
    if (!clip)
      out.push_back(box);
    else if (auto shown = Intersection(box, *clip))
      out.push_back(*shown);
  }
  for (const ObjectRef& child : object->Children()) CollectButtons(child.Get(), out, clip);
}
}  // namespace

Rect FigureLayout::Body(const Rect& rect) {
  // A picture 160 wide starting at x = 0 has a body from 20 to 140.
  const float dx = rect.width / 8, dy = rect.height / 8;
  return {rect.x + dx, rect.y + dy, rect.width - 2 * dx, rect.height - 2 * dy};
}

void FigureLayout::Figure::VisitHandles(HandleVisitor& visit) { visit(object); }

void FigureLayout::OnEnable() {
  // Forgetting the last placing first makes the Apply below do its work even if no input changed
  // while the component was off.
  placed_ = false;
  gameObject()->OwnerScene().FollowPlaces(this, this);
  Apply();
}

void FigureLayout::OnDisable() { gameObject()->OwnerScene().StopFollowingPlaces(this); }

std::vector<std::optional<Rect>> FigureLayout::Place(const std::vector<Rect>& boxes, Vector2 screen,
                                                     const std::vector<Rect>& buttons) const {
  const float halfW = screen.x * 0.5f, halfH = screen.y * 0.5f;
  const float stageHalf = Screen::kVirtualHeight * 0.5f;
  // The height left beneath the stage: on a screen 1000 high with a 720 stage it is 500 - 360 =
  // 140. It is 0 when the screen is no taller than the stage, and the band is then not tried.
  const float band = halfH - stageHalf;
  // A screen 1600 wide spreads design spots by 1.25. The floor of 1 means a narrower screen does
  // not squeeze them together; the clamp further down pulls them in instead.
  const float spread = std::max(1.0f, screen.x / kDesignWidth);
  std::vector<std::optional<Rect>> placed;

  auto whole = [&](const Rect& r) {
    return r.x >= -halfW + margin && r.x + r.width <= halfW - margin && r.y >= -halfH + margin &&
           r.y + r.height <= halfH - margin;
  };
  auto hitButton = [&](const Rect& r) -> const Rect* {
    const Rect body = Body(r);
    for (const Rect& b : buttons)
      if (Overlap(body, b, margin)) return &b;
    return nullptr;
  };
  // Only bodies are compared, so the empty corners of two pictures may overlap. Figures that were
  // left out take no room.
  auto crowds = [&](const Rect& r) {
    for (const auto& other : placed)
      if (other && Overlap(Body(r), Body(*other), 0)) return true;
    return false;
  };
  auto fits = [&](const Rect& r) { return whole(r) && !hitButton(r) && !crowds(r); };

  for (size_t i = 0; i < boxes.size() && i < figures.size(); ++i) {
    const Rect box = boxes[i];
    std::optional<Rect> spot;
    if (band > 0) {
      // With the 140-high band above, a bandSpot y of 0 puts the centre at -360 - 70 = -430.
      Rect r = Moved(box, {figures[i].bandSpot.x, -stageHalf - band * 0.5f + figures[i].bandSpot.y});
      if (fits(r)) spot = r;
    }
    if (!spot) {
      // The range of centres that keeps the whole picture on screen. For a box from -100 to 100 on
      // a screen 1000 wide with margin 8, it is -392 to 392. A picture wider than the screen gives
      // lo > hi, which std::clamp must not be handed; the design x stands in, and the fits test
      // then rejects it.
      const float lo = -halfW + margin - box.x, hi = halfW - margin - box.x - box.width;
      const float x = lo <= hi ? std::clamp(figures[i].designSpot.x * spread, lo, hi) : figures[i].designSpot.x;
      Rect r = Moved(box, {x, figures[i].designSpot.y});
      // Rise over a button in the way, by at most a third of the figure's height.
      if (const Rect* in = hitButton(r)) {
        // How far the body's bottom lies below the button's top plus margin. With the button's top
        // at -200, margin 8 and a figure 240 high whose rect starts at -250, the body starts at
        // -220, so the lift is 28, within the limit of 80.
        const float lift = in->y + in->height + margin - Body(r).y;
        if (lift > 0 && lift <= r.height / 3) r.y += lift;
      }
      // The lift answered only the first button hit, so the raised rect is tested afresh against
      // the edges, every button and the earlier figures.
      if (fits(r)) spot = r;
    }
    // An empty entry is stored too, so that the result's indices keep matching the figures'.
    placed.push_back(spot);
  }
  return placed;
}

void FigureLayout::Apply() {
  GameObject* self = gameObject();
  if (!self) return;
  std::vector<Rect> boxes;
  std::vector<UIWidget*> widgets;
  for (const Figure& figure : figures) {
    GameObject* object = figure.object.Get();
    UIWidget* widget = object ? object->GetComponent<UIWidget>() : nullptr;
    widgets.push_back(widget);
    // A figure without a widget still gets an entry, to keep the three lists in step. Its empty
    // rect crowds no other figure.
    boxes.push_back(widget ? widget->LocalRect() : Rect{});
  }
  std::vector<Rect> buttons;
  // Starting at the parent takes in buttons that are siblings of this object, not just those
  // beneath it.
  CollectButtons(self->ParentObject() ? self->ParentObject() : self, buttons);
  for (const ObjectRef& ref : keepClearOf) {
    const GameObject* object = ref.Get();
    const auto* widget = object && object->ActiveInHierarchy() ? object->GetComponent<UIWidget>() : nullptr;
    if (widget && widget->Enabled()) buttons.push_back(TransformBounds(RestingToWorld(object), widget->LocalRect()));
  }
  const Vector2 screen{Screen::VirtualWidth(), Screen::VirtualHeight()};
  // Place is skipped unless an input changed, so something else moving a figure is not corrected
  // until one does or the component is enabled again.
  if (placed_ && screen == placedScreen_ && Same(buttons, placedButtons_) && Same(boxes, placedBoxes_)) return;
  placed_ = true;
  placedScreen_ = screen;
  placedButtons_ = buttons;
  placedBoxes_ = boxes;
  const auto spots = Place(boxes, screen, buttons);
  for (size_t i = 0; i < widgets.size(); ++i) {
    UIWidget* widget = widgets[i];
    if (!widget) continue;
    // Hiding goes through the widget's enabled flag while the object stays active. The flag is not
    // read when the boxes are gathered, so a hidden figure is tried again at the next placing.
    if (widget->Enabled() != spots[i].has_value()) widget->SetEnabled(spots[i].has_value());
    if (!spots[i]) continue;
    GameObject* object = widget->gameObject();
    const Vector3 at = object->WorldPosition();
    // The box is relative to the object's origin, so the difference gives the origin's place: a
    // spot at x = 292 for a box starting at -100 puts the object at 392.
    const Vector2 wanted{spots[i]->x - boxes[i].x, spots[i]->y - boxes[i].y};
    // Unchanged most frames: leave the transform alone then.
    if (std::fabs(wanted.x - at.x) > 1e-3f || std::fabs(wanted.y - at.y) > 1e-3f)
      object->SetWorldPosition({wanted.x, wanted.y, at.z});
  }
}

void FigureLayout::VisitHandles(HandleVisitor& visit) { visit(figures, keepClearOf); }
