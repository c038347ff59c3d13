/*
 * Runs the burger screen: a category tap swaps the visible grid, an item tap clones a layer under
 * itemsParent, and Next hands that parent to the add-on screen. The stack's state is spread over
 * prefabCounter, lastItemName, the children of itemsParent and GameManager's newPos, so adding and
 * deleting must change them together. Refused taps go through OnAlarm, which locks the lockable
 * grids and schedules OnDeleteButtonStable to open them again.
 */
#include "building/BurgurMakingPanel.h"

#include <array>

#include "building/BurgurHandOver.h"
#include "building/BurgurLayer.h"
#include "core/GameManager.h"
#include "core/GameNavigationController.h"
#include "core/SoundManager.h"
#include "platform/engine/DelayedCall.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenRotation.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UITexture.h"

namespace {
constexpr const char* kPicturePrefix = "BunItems/";

void PlaySound(void (SoundManager::*play)()) {
  if (SoundManager* sound = SoundManager::Instance()) (sound->*play)();
}

// The item a layer was made from: its picture's name, or the name it recorded when the
// picture could not be loaded.
std::string LayerName(const GameObject* layer) {
  if (auto* image = layer->GetComponentInChildren<UITexture>(); image && image->mainTexture)
    return image->mainTexture->Name();
  if (auto* record = layer->GetComponent<BurgurLayer>()) return record->itemName;
  // An empty name is not a top bun, so a layer with neither source counts as an ordinary one.
  return "";
}
}  // namespace

bool BurgurMakingPanel::IsTopBun(const std::string& name) {
  // The match is on the exact text: "0.1" is an ordinary layer.
  return name == "0.0" || name == "1.0" || name == "2.0" || name == "3.0";
}

// ---------------------------------------------------------------- start-up

void BurgurMakingPanel::Start() {
  WarnMissingReferences();
  prefabCounter = 0;
  // newPos lives in GameManager, not in this panel, so each start has to reset it; the first
  // ordinary layer then lands at y 27.
  if (GameManager* manager = GameManager::Instance()) manager->newPos = Vector2{0, kFirstLayerY};

  for (const IngredientCategory& category : ingredientCategories)
    if (category.HasItems()) InitializeItemsArray(category);

  // The steps run in rising index, so when the buttons share one parent the last button present
  // decides: with five categories the strip ends at x -22, with seven at -160.
  constexpr std::array<std::pair<int, float>, 3> kStripSteps{{{4, -22}, {5, -75}, {6, -160}}};
  for (auto [index, x] : kStripSteps) {
    GameObject* button = index < int(categories.size()) ? categories[index].Get() : nullptr;
    if (!button) continue;
    button->SetActive(true);
    if (GameObject* strip = button->ParentObject()) strip->localPosition = Vector3{x, strip->localPosition.y, 0};
  }
  GameObject* six = categories.size() > 6 ? categories[6].Get() : nullptr;
  if (GameObject* strip = six ? six->ParentObject() : nullptr)
    if (auto* grid = strip->GetComponent<UIGrid>()) grid->Reposition();
}

void BurgurMakingPanel::WarnMissingReferences() const {
  std::string missing;
  // Gathers the names of all the gaps, so that one warning lists them together.
  auto need = [&](bool present, const std::string& what) {
    if (!present) missing += (missing.empty() ? "" : ", ") + what;
  };
  const std::string count = " (" + std::to_string(ingredientCategories.size()) + ")";
  need(sideGrids.size() >= ingredientCategories.size(), "sideGrids" + count);
  need(categories.size() >= ingredientCategories.size(), "categories" + count);
  need(bool(bunItems), "bunItems");
  need(bool(itemsParent), "itemsParent");
  need(bool(baseBun), "baseBun");
  need(bool(delButton), "delButton");
  need(bool(red), "red");
  need(bool(nextButton), "nextButton");
  if (!missing.empty()) Log::Warning("BurgurMakingPanel: the scene does not set " + missing);
}

void BurgurMakingPanel::SwitchOffFirstChildren(const CatalogueDictionary& items, const std::vector<ObjectRef>& buttons,
                                               const std::string& arrayName) {
  if (buttons.size() < items.Count())
    Log::Warning("BurgurMakingPanel: " + arrayName + " holds " + std::to_string(buttons.size()) + " buttons for " +
                 std::to_string(items.Count()) + " items");
  size_t i = 0;
  // Only the number of entries matters: entry n pairs with button n. With 5 items and 3 buttons
  // the loop stops after three; with 3 items and 5 buttons the last two keep their first child as
  // it is.
  for (const auto& entry : items) {
    (void)entry;
    if (i >= buttons.size()) break;
    if (GameObject* button = buttons[i].Get())
      if (GameObject* first = button->Child(0)) first->SetActive(false);
    ++i;
  }
}

void BurgurMakingPanel::InitializeItemsArray(const IngredientCategory& category) {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  if (const CatalogueDictionary* items = manager->catalogue.Find(category.key))
    SwitchOffFirstChildren(*items, GridItems(category.key), category.buttonList);
  else
    Log::Warning("BurgurMakingPanel: the catalogue has no items for the category \"" + category.key + "\"");
}

// A key the table lacks is passed over without a warning, so the named wrappers below do nothing
// for a category this panel does not have.
void BurgurMakingPanel::InitializeArrayOf(const std::string& key) {
  if (const IngredientCategory* category = FindCategory(ingredientCategories, key)) InitializeItemsArray(*category);
}

void BurgurMakingPanel::InitializeSaucesArray() { InitializeArrayOf("Sauce"); }
void BurgurMakingPanel::InitializeLetucesArray() { InitializeArrayOf("Letuce"); }
void BurgurMakingPanel::InitializeCheeseArray() { InitializeArrayOf("Cheese"); }
void BurgurMakingPanel::InitializeBaconsArray() { InitializeArrayOf("Bacon"); }
void BurgurMakingPanel::InitializeEggsArray() { InitializeArrayOf("Egg"); }
void BurgurMakingPanel::InitializePattiesArray() { InitializeArrayOf("Patty"); }
void BurgurMakingPanel::InitializeVeggiesArray() { InitializeArrayOf("Veggies"); }

std::vector<ObjectRef>& BurgurMakingPanel::GridItems(const std::string& key) {
  const IngredientCategory* category = FindCategory(ingredientCategories, key);
  if (!category || category->sideGrid < 0) {
    unknownGridItems_.clear();
    return unknownGridItems_;
  }
  // Rows are made on demand: sideGrid 5 grows the list to six rows. Growing may move the rows, so
  // a reference obtained earlier must not be used after a call that asks for a higher sideGrid.
  if (int(gridItems.size()) <= category->sideGrid) gridItems.resize(category->sideGrid + 1);
  return gridItems[category->sideGrid];
}

const std::vector<ObjectRef>& BurgurMakingPanel::GridItems(const std::string& key) const {
  static const std::vector<ObjectRef> kNone;
  const IngredientCategory* category = FindCategory(ingredientCategories, key);
  if (!category || category->sideGrid < 0 || category->sideGrid >= int(gridItems.size())) return kNone;
  return gridItems[category->sideGrid];
}

// ---------------------------------------------------------------- categories

void BurgurMakingPanel::OnCategoryButtonClicked(int sideGrid) {
  for (const ObjectRef& ref : sideGrids)
    if (GameObject* grid = ref.Get()) grid->SetActive(false);
  // An index outside the list, such as the -1 ShowCategory passes for an unknown key, leaves every
  // grid hidden; the sound still plays.
  if (GameObject* grid = sideGrid >= 0 && sideGrid < int(sideGrids.size()) ? sideGrids[sideGrid].Get() : nullptr) {
    grid->SetActive(true);
    if (auto* slide = grid->GetComponent<TweenPosition>()) {
      slide->ResetToBeginning();
      slide->PlayForward();
    }
  }
  PlaySound(&SoundManager::PlayButtonSound);
}

void BurgurMakingPanel::ShowCategory(const std::string& key) {
  const IngredientCategory* category = FindCategory(ingredientCategories, key);
  OnCategoryButtonClicked(category ? category->sideGrid : -1);
}

void BurgurMakingPanel::OnBunButtonClicked() { ShowCategory("Bun"); }
void BurgurMakingPanel::OnEggButtonClicked() { ShowCategory("Egg"); }
void BurgurMakingPanel::OnVeggiesButtonClicked() { ShowCategory("Veggies"); }
void BurgurMakingPanel::OnBaconButtonClicked() { ShowCategory("Bacon"); }
void BurgurMakingPanel::OnPattyButtonClicked() { ShowCategory("Patty"); }
void BurgurMakingPanel::OnSauceButtonClicked() { ShowCategory("Sauce"); }
void BurgurMakingPanel::OnLettuceButtonClicked() { ShowCategory("Letuce"); }
void BurgurMakingPanel::OnCheeseButtonClicked() { ShowCategory("Cheese"); }

// ---------------------------------------------------------------- the stack

std::vector<GameObject*> BurgurMakingPanel::Layers() const {
  std::vector<GameObject*> layers;
  if (GameObject* parent = itemsParent.Get())
    for (const ObjectRef& ref : parent->Children())
      if (GameObject* layer = ref.Get(); layer && !layer->IsPendingDestroy()) layers.push_back(layer);
  return layers;
}

void BurgurMakingPanel::SetNextVisible(bool visible) {
  if (GameObject* next = nextButton.Get()) next->SetActive(visible);
}

// With 16 layers on the stack a top bun still fits as the seventeenth, while an ordinary item
// raises the alarm. From 17 on, or once a top bun lies on top, every item is refused, and that
// check comes before the tap sound.
void BurgurMakingPanel::OnBunItemClicked(const std::string& name) {
  // A closed burger refuses silently but for the alarm.
  if (prefabCounter > kOrdinaryLayerLimit || IsTopBun(lastItemName)) {
    OnAlarm();
    return;
  }
  PlaySound(&SoundManager::PlayTapButtonSound);
  if (prefabCounter == kOrdinaryLayerLimit && !IsTopBun(name)) {
    OnAlarm();
    return;
  }
  GameObject* parent = itemsParent.Get();
  GameObject* layerTemplate = bunItems.Get();
  GameManager* manager = GameManager::Instance();
  // Checked before anything changes, so a failed add leaves the counter, the last name and newPos
  // as they were.
  if (!parent || !layerTemplate || !manager) {
    Log::Warning("BurgurMakingPanel: cannot add \"" + name + "\": the layer template or its parent is missing");
    return;
  }
  GameObject* layer = parent->OwnerScene().Instantiate(layerTemplate, parent);
  layer->localPosition = Vector3{0, 0, 0};
  layer->localRotation = Quaternion::Identity();
  layer->localScale = Vector3::One();
  layer->layer = parent->layer;
  // The template stays switched off so it never draws itself.
  layer->SetActive(true);
  if (auto* image = layer->GetComponentInChildren<UITexture>()) {
    image->SetPicture(kPicturePrefix + name);
    image->MakePixelPerfect();
  }
  auto* record = layer->GetComponent<BurgurLayer>();
  if (!record) record = layer->AddComponent<BurgurLayer>();
  record->itemName = name;

  lastItemName = name;
  ++prefabCounter;
  // The name is the layer's place in the stack, counted from 1; after a delete the next layer
  // takes the freed number.
  layer->name = std::to_string(prefabCounter);

  Vector2& pos = manager->newPos;
  // A top bun raises newPos first and lies at the new height; an ordinary layer is placed first
  // and raises it afterwards. From 27, an ordinary layer lies at 27 and leaves newPos at 44, and a
  // top bun on it lies at 44 + 33 = 77.
  if (IsTopBun(name)) {
    pos = Vector2{0, pos.y + kTopBunLift};
    layer->localPosition = Vector3{0, pos.y, 0};
  } else {
    layer->localPosition = Vector3{0, pos.y, 0};
    pos = Vector2{0, pos.y + kLayerStep};
  }
  if (IsTopBun(name)) SetNextVisible(true);
}

void BurgurMakingPanel::OnDeleteButtonClicked() {
  // Layers() leaves out a layer already deleted in this frame, so two deletes in one frame
  // take two layers and the counters stay with the stack.
  std::vector<GameObject*> layers = Layers();
  if (layers.empty()) return;
  PlaySound(&SoundManager::PlayDeleteSound);
  layers.back()->OwnerScene().Destroy(layers.back());
  if (GameManager* manager = GameManager::Instance()) {
    Vector2& pos = manager->newPos;
    // Takes back the step the removed layer added: 77 returns to 44 for a top bun, 44 to 27 for an
    // ordinary layer. lastItemName still names the removed layer here, so it must not be updated
    // before this.
    pos = Vector2{pos.x, pos.y - (IsTopBun(lastItemName) ? kTopBunLift : kLayerStep)};
  }
  --prefabCounter;
  // The list was taken before the delete, so its last but one entry is the new top. Its name
  // decides whether more items fit and how far the next delete lowers newPos.
  lastItemName = layers.size() > 1 ? LayerName(layers[layers.size() - 2]) : std::string();
  // Nothing can be stacked on a top bun, so after any delete the burger is open and Next has to
  // go.
  SetNextVisible(false);
}

// ---------------------------------------------------------------- alarm

std::vector<const std::vector<ObjectRef>*> BurgurMakingPanel::LockableGrids() const {
  // In this const method GridItems never grows gridItems, so the collected pointers stay valid
  // while the caller loops over them.
  std::vector<const std::vector<ObjectRef>*> grids;
  for (const IngredientCategory& category : ingredientCategories)
    if (category.lockedByAlarm) grids.push_back(&GridItems(category.key));
  return grids;
}

void BurgurMakingPanel::SetColliders(const std::vector<ObjectRef>& buttons, bool enabled) {
  for (const ObjectRef& ref : buttons)
    if (GameObject* button = ref.Get())
      if (auto* collider = button->GetComponent<BoxCollider>()) collider->SetEnabled(enabled);
}

void BurgurMakingPanel::OnAlarm() {
  // Sauces stay tappable: a sauce tap during the alarm raises it again.
  for (const auto* grid : LockableGrids()) SetColliders(*grid, false);
  if (GameObject* del = delButton.Get()) {
    if (auto* scale = del->GetComponent<TweenScale>()) scale->PlayForward();
    if (auto* turn = del->GetComponent<TweenRotation>()) turn->PlayForward();
  }
  if (TweenAlpha* flash = red.Get()) {
    flash->ResetToBeginning();
    flash->PlayForward();
  }
  // Unlocking hangs on this call: without it the locked grids would stay closed after the alarm.
  DelayedCall::Schedule(this, &BurgurMakingPanel::OnDeleteButtonStable, kAlarmSeconds);
  PlaySound(&SoundManager::PlayAlarmSound);
}

void BurgurMakingPanel::OnDeleteButtonStable() {
  if (GameObject* del = delButton.Get()) {
    if (auto* scale = del->GetComponent<TweenScale>()) scale->SetEnabled(false);
    if (auto* turn = del->GetComponent<TweenRotation>()) turn->SetEnabled(false);
  }
  if (TweenAlpha* flash = red.Get()) {
    flash->SetEnabled(false);
    // Stopping the tween alone would leave the flash on screen at whatever alpha it had reached.
    if (auto* image = flash->gameObject()->GetComponent<UIWidget>()) image->SetAlpha(0);
  }
  for (const auto* grid : LockableGrids()) SetColliders(*grid, true);
}

// Leaves the buns at 0, 3, 6 and 9 tappable, besides the categories the alarm does not lock. All
// buns are locked first and those four reopened; the other order would close them too.
void BurgurMakingPanel::OnBurgurTopRem() {
  const std::vector<ObjectRef>& buns = GridItems("Bun");
  SetColliders(buns, false);
  if (buns.size() < 10)
    Log::Warning("BurgurMakingPanel: bunGridItems holds " + std::to_string(buns.size()) +
                 " buttons; the top buns sit at 0, 3, 6 and 9");
  for (size_t index : {0u, 3u, 6u, 9u})
    if (index < buns.size())
      if (GameObject* button = buns[index].Get())
        if (auto* collider = button->GetComponent<BoxCollider>()) collider->SetEnabled(true);
  // Buns are left out because locking them again would undo the four just opened. GridItems may
  // grow gridItems here and move its rows, so the buns reference must not be used from this point
  // on.
  for (const IngredientCategory& category : ingredientCategories)
    if (category.lockedByAlarm && category.key != "Bun") SetColliders(GridItems(category.key), false);
  Log::Info(std::to_string(prefabCounter));
}

// ---------------------------------------------------------------- base bun and Next

void BurgurMakingPanel::OnBaseBunItemClicked(const std::string& name) {
  // The base bun is not a layer: it changes neither the counter nor newPos and does not count
  // toward the limit.
  if (UITexture* image = baseBun.Get()) image->SetPicture(kPicturePrefix + name);
}

void BurgurMakingPanel::OnNextButtonClicked() {
  PlaySound(&SoundManager::PlayButtonSound);
  GameNavigationController* navigation = GameNavigationController::Instance();
  // Checked before the burger is moved, so without an add-on screen it stays on this panel and can
  // still be edited.
  if (!navigation || !navigation->GetMenuForState(GameState::AddOnPanel)) {
    Log::Error("BurgurMakingPanel: no add-on screen to hand the burger to; staying here");
    return;
  }
  // The burger leaves this panel before the push hides (and so destroys) the panel, and is
  // named in GameManager before the add-on panel is made, whichever step it reads it in.
  if (GameObject* burger = itemsParent.Get()) BurgurHandOver::Keep(burger);
  // Keep changed only the object's parent, so itemsParent still refers to the burger.
  if (GameManager* manager = GameManager::Instance()) manager->burgurObject = itemsParent;
  navigation->PushPanel(GameState::AddOnPanel);
}

void BurgurMakingPanel::VisitHandles(HandleVisitor& visit) {
  BasePanel::VisitHandles(visit);
  visit(sideGrids, bunItems, itemsParent, baseBun, delButton, red, categories, gridItems, nextButton);
}
