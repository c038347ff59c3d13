#include "serving/AddOnPanel.h"

#include <cmath>
#include <utility>
#include <vector>

#include "core/GameManager.h"
#include "core/GameNavigationController.h"
#include "core/SoundManager.h"
#include "core/TopScreenMark.h"
#include "platform/engine/DelayedCall.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/PackedPicture.h"
#include "platform/engine/Scene.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIWidget.h"
#include "serving/ServingPictures.h"

namespace {
// Wraps at `count`, then steps: a fresh counter of 1 shows picture 2 on the first tap.
void Advance(int& counter, int count) {
  // Keeps the counter within 1 to `count`: with a count of 3, a counter of 3 drops to 0 and steps
  // to 1.
  if (counter >= count) counter = 0;
  ++counter;
}

void PlayTap() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayTapButtonSound();
}

void ShowSized(UITexture* widget, const std::string& path) {
  if (!widget) return;
  // Switched on here, so the object may stay inactive until its first tap. The sizing must follow
  // SetPicture, as it goes by the picture's own size.
  widget->gameObject()->SetActive(true);
  widget->SetPicture(path);
  widget->MakePixelPerfect();
}
// The union of the widgets' world rectangles in `root`'s subtree (empty with none).
Rect WidgetBounds(GameObject* root) {
  Rect out;
  bool any = false;
  std::vector<GameObject*> todo{root};
  while (!todo.empty()) {
    GameObject* o = todo.back();
    todo.pop_back();
    // An inactive object hides its whole subtree, so its children are not queued. A disabled
    // widget is only left out itself.
    if (!o->ActiveSelf()) continue;
    for (UIWidget* w : o->GetComponents<UIWidget>()) {
      if (!w->Enabled()) continue;
      Rect r = w->WorldBounds();
      // The first rectangle is taken as it is, so the empty starting one never stretches the
      // union.
      out = any ? Rect::Union(out, r) : r;
      any = true;
    }
    for (const ObjectRef& ref : o->Children())
      if (GameObject* c = ref.Get()) todo.push_back(c);
  }
  return out;
}
}  // namespace

void AddOnPanel::Start() {
  GameManager* manager = GameManager::Instance();
  GameObject* holder = burgurPanel.Get();
  GameObject* burger = manager ? manager->burgurObject.Get() : nullptr;
  if (!holder || !burger) {
    Log::Warning("AddOnPanel: no burger handed over to place on the table");
    return;
  }
  GameObject* copy = gameObject()->OwnerScene().Instantiate(burger, holder);
  copy->localPosition = {0, 0, 0};
  copy->localRotation = Quaternion::Identity();
  copy->localScale = Vector3::One();
  copy->layer = holder->layer;
  // Measured once the copy has its final place and scale, since the bounds are in world units.
  // LastBiteCelebration uses them as the area to watch.
  manager->burgurBounds = WidgetBounds(copy);
}

void AddOnPanel::OnCokeButtonClicked() {
  PlayTap();
  Advance(drinkCounter, ServingPictures::DRINK_COUNT);
  ShowSized(drink.Get(), ServingPictures::Path(ServingPictures::DRINKS, drinkCounter));
}

void AddOnPanel::OnFriesButtonClicked() {
  PlayTap();
  Advance(friesCounter, ServingPictures::FRIES_COUNT);
  ShowSized(fries.Get(), ServingPictures::Path(ServingPictures::FRIES, friesCounter));
}

void AddOnPanel::OnTableButtonClicked() {
  PlayTap();
  Advance(tableCounter, ServingPictures::TABLE_COUNT);
  if (UITexture* widget = tableTex.Get()) widget->SetPicture(ServingPictures::Path(ServingPictures::TABLE, tableCounter));
}

void AddOnPanel::OnBGButtonClicked() {
  PlayTap();
  Advance(bgCounter, ServingPictures::BG_COUNT);
  if (UITexture* widget = backGroundTex.Get()) widget->SetPicture(ServingPictures::Path(ServingPictures::BG, bgCounter));
}

void AddOnPanel::OnNextButtonClicked() {
  for (const ObjectRef& item : itemsToTurnOff)
    if (GameObject* o = item.Get()) o->SetActive(false);
  StartRoutine(captureScreen());
  if (GameManager* manager = GameManager::Instance()) {
    manager->bgCounter = bgCounter;
    manager->tableCounter = tableCounter;
    manager->drinkCounter = drinkCounter;
    manager->friesCounter = friesCounter;
  }
  nextTapped_ = TopScreenMark::Now();
  DelayedCall::Schedule(this, &AddOnPanel::callEating, 0.1);
}

Routine AddOnPanel::captureScreen() {
  co_await WaitEndOfFrame();
  Vector2 view{float(Screen::Width()), float(Screen::Height())};
  if (auto* panel = gameObject()->GetComponent<UIPanel>()) view = panel->GetViewSize();
  int width = int(std::ceil(view.x)), height = int(std::ceil(view.y));
  // A new picture replaces the one an earlier Next took; the shared pointer releases it. The
  // read frame is opaque and mostly flat colours: read straight into runs, it is never held
  // whole beside the screen's own pixels, and made again only as the eating screen's canvas.
  tex = PackedFrame(width, height);
  if (tex) tex->SetName("BurgurCapture");
}

void AddOnPanel::OnDisable() {
  // A panel merely switched off keeps its photo; only one being destroyed lets it go.
  if (gameObject()->IsPendingDestroy()) tex.reset();
}

void AddOnPanel::callEating() {
  if (!nextTapped_.StillOnTopFor("AddOnPanel: the eating screen")) {
    // Still shown (a popup came and went): Next is there again for another try.
    if (gameObject()->ActiveInHierarchy() && !gameObject()->IsPendingDestroy())
      for (const ObjectRef& item : itemsToTurnOff)
        if (GameObject* o = item.Get()) o->SetActive(true);
    return;
  }
  GameManager* manager = GameManager::Instance();
  if (manager) {
    // The one picture goes on to the eating screen: the panel keeps no copy.
    manager->burgurImage = std::move(tex);
    if (!manager->burgurImage) Log::Warning("AddOnPanel: no picture was taken; the eating screen starts without one");
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonSound();
  if (GameNavigationController* navigation = GameNavigationController::Instance())
    navigation->PushPanel(GameState::BurgurEatingPanel);
}

void AddOnPanel::VisitHandles(HandleVisitor& visit) {
  BasePanel::VisitHandles(visit);
  visit(drink, fries, backGroundTex, tableTex, burgurPanel, itemsToTurnOff);
}
