/*
 * Draws the focus ring and the aim mark out of plain coloured bars. Build makes the object tree
 * once: two groups of three frames, each frame holding four bars. Show then only switches the
 * groups and has PlaceFrame set the bars' places and sizes, while Hide switches the root off and
 * keeps the tree for next time. Show finds frames and bars by child index, so the order in which
 * they are created must match the order in which they are placed.
 */
#include "platform/ui/FocusRing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/ui/UIColorRect.h"
#include "platform/ui/UIPanel.h"

namespace {
// Above every screen, popup, ad card and the grown-ups' card.
constexpr int kRingDepth = 1000;
constexpr Color kBright{1.0f, 0.84f, 0.1f, 1};
constexpr Color kDark{0.23f, 0.11f, 0.32f, 1};

// A frame of four bars around `inner` (local units), `thickness` wide.
void AddFrame(GameObject* parent, const char* name, Color colour, int depth) {
  GameObject* frame = parent->OwnerScene().CreateObject(name, parent);
  for (int side = 0; side < 4; ++side) {
    GameObject* bar = frame->OwnerScene().CreateObject("Bar" + std::to_string(side), frame);
    auto* rect = bar->AddComponent<UIColorRect>();
    rect->color = colour;
    rect->depth = depth;
  }
}

void PlaceFrame(GameObject* frame, Rect inner, float thickness) {
  const float x0 = inner.x - thickness, y0 = inner.y - thickness;
  const float w = inner.width + 2 * thickness, h = inner.height + 2 * thickness;
  // Top, bottom, left, right. The first two run the full width, corners included, and the side
  // bars cover only the inner height, so no corner is painted twice.
  const Rect bars[4] = {{x0, y0 + h - thickness, w, thickness},
                        {x0, y0, w, thickness},
                        {x0, inner.y, thickness, inner.height},
                        {inner.x + inner.width, inner.y, thickness, inner.height}};
  int i = 0;
  for (const ObjectRef& child : frame->Children()) {
    GameObject* bar = child.Get();
    if (i >= 4 || !bar) break;
    const Rect& r = bars[i++];
    bar->localPosition = {r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0};
    auto* rect = bar->GetComponent<UIColorRect>();
    rect->width = r.width;
    rect->height = r.height;
  }
}
}  // namespace

void FocusRing::Build(Scene& scene) {
  GameObject* root = scene.CreateObject("FocusRing");
  root->AddComponent<UIPanel>()->depth = kRingDepth;
  root_ = root;
  GameObject* ring = scene.CreateObject("Ring", root);
  AddFrame(ring, "Outline", kDark, 0);
  AddFrame(ring, "Band", kBright, 1);
  AddFrame(ring, "Inline", kDark, 0);
  ring_ = ring;
  GameObject* aim = scene.CreateObject("AimMark", root);
  AddFrame(aim, "Outline", kDark, 2);
  AddFrame(aim, "Band", kBright, 3);
  AddFrame(aim, "Cross", kDark, 4);
  aim_ = aim;
}

void FocusRing::Show(Scene& scene, Rect world, const Vector2* aim, double now) {
  // An empty handle means the tree was not made yet or is gone, and it is built in the given
  // scene.
  if (!root_.Get()) Build(scene);
  GameObject* root = root_.Get();
  if (!root->ActiveSelf()) root->SetActive(true);
  float shake = 0;
  // A sideways sine whose swing shrinks with the time left: up to 8 units at 0.3 seconds to go, 4
  // at 0.15, and nothing at the end.
  if (now < shakeUntil_) shake = float(std::sin((shakeUntil_ - now) * 60.0) * 8.0 * (shakeUntil_ - now) / kShakeSeconds);
  Rect inner{world.x - kGap + shake, world.y - kGap, world.width + 2 * kGap, world.height + 2 * kGap};
  // A control at the screen's edge keeps its whole ring on screen.
  const float margin = kThickness + kEdge;
  // The band reaches 10 units outside the inner rect and the dark outline 3 more, hence 13. On a
  // screen 1280 wide the inner rect therefore stops at x = -627 and 627.
  const float halfW = Screen::VirtualWidth() * 0.5f - margin, halfH = Screen::VirtualHeight() * 0.5f - margin;
  const float x0 = std::max(inner.x, -halfW), y0 = std::max(inner.y, -halfH);
  const float x1 = std::min(inner.x + inner.width, halfW), y1 = std::min(inner.y + inner.height, halfH);
  // For a control wholly past an edge the cut would turn the rect inside out; the uncut one is
  // kept then.
  if (x1 > x0 && y1 > y0) inner = {x0, y0, x1 - x0, y1 - y0};
  GameObject* ring = ring_.Get();
  // A picture played by position shows the aim mark alone: a ring round it would frame the screen.
  if (ring->ActiveSelf() != (aim == nullptr)) ring->SetActive(aim == nullptr);
  // Children in Build's order: outline, band, inline.
  const auto& frames = ring->Children();
  // The outline starts where the band ends, 10 units out, and the inline fills the 3 units just
  // inside the band, so the three frames meet without overlapping.
  PlaceFrame(frames[0].Get(), {inner.x - kThickness, inner.y - kThickness, inner.width + 2 * kThickness, inner.height + 2 * kThickness}, kEdge);
  PlaceFrame(frames[1].Get(), inner, kThickness);
  PlaceFrame(frames[2].Get(), {inner.x + kEdge, inner.y + kEdge, inner.width - 2 * kEdge, inner.height - 2 * kEdge}, kEdge);

  GameObject* mark = aim_.Get();
  if (mark->ActiveSelf() != (aim != nullptr)) mark->SetActive(aim != nullptr);
  if (!aim) return;
  // A ringed square with a dot in its middle, about a fingertip across, centred on the aim.
  constexpr float kHalf = 30;
  const auto& marks = mark->Children();
  // The square shares the ring's shake, and with its band and outline the mark is 60 + 20 + 6 = 86
  // units across.
  Rect box{aim->x - kHalf + shake, aim->y - kHalf, 2 * kHalf, 2 * kHalf};
  PlaceFrame(marks[0].Get(), {box.x - kThickness, box.y - kThickness, box.width + 2 * kThickness, box.height + 2 * kThickness}, kEdge);
  PlaceFrame(marks[1].Get(), box, kThickness);
  PlaceFrame(marks[2].Get(), {aim->x - 4 + shake, aim->y - 4, 8, 8}, 4);
}

void FocusRing::Hide() {
  if (GameObject* root = root_.Get(); root && root->ActiveSelf()) root->SetActive(false);
}
