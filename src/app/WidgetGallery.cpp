/*
 * Builds a fixed scene showing the widget kinds side by side, each with a caption. The small
 * helpers create an object under a parent and put one widget on it; BuildWidgetGallery calls them
 * with hand-set positions on a stage 1280x720 units in size. Everything visible hangs below the
 * Gallery object, so GalleryFit can shrink it all through a single scale. Two parts respond to
 * input: the button, whose taps GalleryTapCounter writes to a label, and the scroll view.
 */
#include "app/WidgetGallery.h"

#include <algorithm>
#include <string>

#include "platform/engine/Binding.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenRotation.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColorRect.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"

namespace {
// Counts the gallery button's clicks on its label, so a script can see that a tap landed.
class GalleryTapCounter : public Component {
  DECLARE_COMPONENT(GalleryTapCounter)
 public:
  Ref<UILabel> label;
  int taps = 0;
  void OnTap() {
    ++taps;
    // The label is held through a Ref and may be gone; the tap is counted all the same.
    if (UILabel* l = label.Get()) l->text = "Taps: " + std::to_string(taps);
  }
};
// Passes the one object reference this component holds to the visitor; a further Ref member would
// have to be added here too.
void GalleryTapCounter::VisitHandles(HandleVisitor& visit) { visit(label); }

// Shrinks the gallery on screens narrower than 16:9 so every widget stays in view.
class GalleryFit : public Component {
  DECLARE_COMPONENT(GalleryFit)
 public:
  void Update() override {
    // Worked out again on each update, so a resized window is followed. A virtual width of 960
    // gives 0.75, and anything from 1280 up stays at 1.
    float s = std::min(1.0f, Screen::VirtualWidth() / 1280.0f);
    gameObject()->localScale = {s, s, 1};
  }
};
void GalleryFit::VisitHandles(HandleVisitor&) {}

// The position is relative to the parent, so children move and shrink with it.
GameObject* Place(Scene& scene, GameObject* parent, const std::string& name, Vector3 position) {
  GameObject* o = scene.CreateObject(name, parent);
  o->localPosition = position;
  return o;
}

// The height allows for one line of text: size 30 gives 48. A caller whose text wraps must raise
// it on the returned label.
UILabel* AddLabel(GameObject* o, const std::string& text, float fontSize, Color color, float width = 300) {
  auto* label = o->AddComponent<UILabel>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = color;
  label->width = width;
  label->height = fontSize * 1.6f;
  return label;
}

UISprite* AddSprite(GameObject* o, const std::string& name, float w, float h) {
  auto* sprite = o->AddComponent<UISprite>();
  sprite->SetSpriteName(name);
  sprite->width = w;
  sprite->height = h;
  return sprite;
}

// The suffix keeps the caption's name apart from the widget it describes: "Image" gets
// "ImageCaption". DumpScene writes these names out, so scripts can tell the two apart.
void Caption(Scene& scene, GameObject* parent, const std::string& text, Vector3 position) {
  AddLabel(Place(scene, parent, text + "Caption", position), text, 26, {0.25f, 0.2f, 0.35f, 1}, 260)->bold = true;
}
}  // namespace

void BuildWidgetGallery(Scene& scene) {
  constexpr Color kInk{0.25f, 0.2f, 0.35f, 1};
  GameObject* camera = scene.CreateObject("Camera");
  camera->tag = "Camera";
  GameObject* root = scene.CreateObject("Gallery");
  root->AddComponent<UIPanel>();
  // Sits on the root, so its scale reaches every widget but not the camera, which has no part in
  // the gallery's tree.
  root->AddComponent<GalleryFit>();

  auto* backdrop = Place(scene, root, "Backdrop", {0, 0, 0})->AddComponent<UIColorRect>();
  backdrop->width = 1280 * 3;  // beyond any screen: the gallery works at every aspect
  backdrop->height = 720 * 3;
  backdrop->color = {1.0f, 0.96f, 0.86f, 1};
  // Placed behind the widgets, whose depths are left at their default or set to 1.
  backdrop->depth = -10;
  AddLabel(Place(scene, root, "Title", {0, 315, 0}), "Widget gallery", 44, kInk, 600)->bold = true;

  // Row one: image, sprite, label, button.
  auto* image = Place(scene, root, "Image", {-450, 140, 0})->AddComponent<UITexture>();
  image->SetPicture("BG/1");
  image->width = 320;
  image->height = 144;
  Caption(scene, root, "Image", {-450, 30, 0});

  AddSprite(Place(scene, root, "Sprite", {-150, 140, 0}), "Play", 160, 160);
  Caption(scene, root, "Sprite", {-150, 30, 0});

  // At 260 units wide this sentence needs several lines, so the one-line height of 48 from
  // AddLabel is replaced by 160.
  AddLabel(Place(scene, root, "Label", {150, 140, 0}), "Labels wrap inside the width of their widget.", 30, kInk, 260)
      ->height = 160;
  Caption(scene, root, "Label", {150, 30, 0});

  GameObject* button = Place(scene, root, "Button", {450, 150, 0});
  AddSprite(button, "Home", 140, 140);
  button->AddComponent<BoxCollider>();
  auto* counter = button->AddComponent<GalleryTapCounter>();
  auto* clicks = button->AddComponent<UIButton>();
  // The binding ties the click to this counter, which therefore has to be added before the button
  // is wired.
  clicks->onClick.push_back(Binding::Of(counter, &GalleryTapCounter::OnTap));
  // The label is a separate object, so the counter can only reach it once this reference is set;
  // its text matches the counter's starting value of 0.
  counter->label = AddLabel(Place(scene, root, "TapCount", {450, 55, 0}), "Taps: 0", 26, kInk, 200);
  Caption(scene, root, "Button", {450, 20, 0});

  // Row two: tweens, grid, scroll view.
  GameObject* spinner = Place(scene, root, "Tween", {-450, -170, 0});
  AddSprite(spinner, "Settings", 130, 130);
  auto* turn = spinner->AddComponent<TweenRotation>();
  turn->to = {0, 0, -360};
  turn->duration = 4;
  turn->style = UITweener::Style::Loop;
  // Rotation and alpha run side by side on one object because each tween changes a different
  // property. Their lengths differ, 4 seconds a turn against 1.5 seconds a fade.
  auto* fade = spinner->AddComponent<TweenAlpha>();
  fade->from = 1;
  fade->to = 0.35f;
  fade->duration = 1.5f;
  fade->style = UITweener::Style::PingPong;
  GameObject* bouncer = Place(scene, root, "TweenBounce", {-450, -300, 0});
  AddSprite(bouncer, "StarFull", 60, 60);
  auto* bounce = bouncer->AddComponent<TweenScale>();
  bounce->from = {0.8f, 0.8f, 1};
  bounce->to = {1.2f, 1.2f, 1};
  bounce->duration = 0.6f;
  bounce->style = UITweener::Style::PingPong;
  auto* slide = bouncer->AddComponent<TweenPosition>();
  // Both ends are whole positions, so y is repeated to keep the path level. The path runs 70 units
  // to either side of x -450, where the object was placed.
  slide->from = {-520, -300, 0};
  slide->to = {-380, -300, 0};
  slide->duration = 2;
  slide->style = UITweener::Style::PingPong;
  slide->easing = Easing::EaseInOut;
  Caption(scene, root, "Tween", {-450, -60, 0});

  GameObject* grid = Place(scene, root, "Grid", {-250, -165, 0});
  auto* layout = grid->AddComponent<UIGrid>();
  layout->cellWidth = 100;
  layout->cellHeight = 100;
  // Six categories at three to a line make two lines.
  layout->maxPerLine = 3;
  const char* categories[] = {"Bun", "Sauce", "Cheese", "Patty", "Letuce", "Egg"};
  for (const char* category : categories) {
    // Cells are all created at the origin; the grid, not this position, lays them out.
    GameObject* cell = Place(scene, grid, std::string("Cell") + category, {0, 0, 0});
    AddSprite(cell, "ItemTile", 92, 92);
    // The icon is a child of its cell and one depth higher, so it is drawn over the tile.
    AddSprite(Place(scene, cell, "Icon", {0, 0, 0}), std::string("Category/") + category, 70, 70)->depth = 1;
  }
  Caption(scene, root, "Grid", {-150, -60, 0});

  // The scroll view: a clipped panel whose content (a row of tiles) follows drags.
  GameObject* frame = Place(scene, root, "ScrollFrame", {330, -190, 0});
  auto* frameFill = frame->AddComponent<UIColorRect>();
  frameFill->width = 440;
  frameFill->height = 180;
  frameFill->color = {0.85f, 0.93f, 0.98f, 1};
  // The panel is a child of the coloured frame, and its clip of 420x160 leaves 10 units of the
  // 440x180 frame showing on each side.
  GameObject* scroll = Place(scene, frame, "ScrollView", {0, 0, 0});
  auto* clip = scroll->AddComponent<UIPanel>();
  clip->clipping = UIPanel::Clipping::SoftClip;
  clip->clipSize = {420, 160};
  clip->depth = 1;
  scroll->AddComponent<UIScrollView>();
  // A tile 120 wide centred on the row's origin reaches from -210 to -90, so its left edge meets
  // the clip's edge at -210.
  GameObject* row = Place(scene, scroll, "Row", {-150, 0, 0});
  auto* rowLayout = row->AddComponent<UIGrid>();
  rowLayout->cellWidth = 130;
  // Ten tiles 130 apart span 9 * 130 + 120 = 1290 units, about three times the clip's width, so
  // there is something to scroll.
  for (int i = 1; i <= 10; ++i) {
    GameObject* tile = Place(scene, row, "Tile" + std::to_string(i), {0, 0, 0});
    AddSprite(tile, "ItemTile", 120, 120);
    // The tiles have colliders but no UIButton, so LayoutReport does not list them.
    tile->AddComponent<BoxCollider>();
    AddLabel(Place(scene, tile, "Number", {0, 0, 0}), std::to_string(i), 48, kInk, 100)->depth = 1;
  }
  Caption(scene, root, "Scroll view", {330, -60, 0});
}
