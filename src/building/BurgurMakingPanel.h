#pragma once
// The burger-making screen: a strip of category buttons slides in one of the item grids,
// each item tap stacks a layer on the burger, delete takes the top layer off, a refused tap
// raises a two-second alarm, and a top bun shows Next, which hands the burger on.
#include <string>
#include <vector>

#include "catalogue/IngredientCategories.h"
#include "core/BasePanel.h"
#include "platform/engine/Handle.h"

class TweenAlpha;
class UITexture;

class BurgurMakingPanel : public BasePanel {
  DECLARE_COMPONENT(BurgurMakingPanel)
 public:
  // Placement, in the local units of itemsParent.
  static constexpr float kFirstLayerY = 27;
  static constexpr float kLayerStep = 17;
  static constexpr float kTopBunLift = 33;
  static constexpr int kOrdinaryLayerLimit = 16;
  static constexpr double kAlarmSeconds = 2;

  std::vector<ObjectRef> sideGrids;  // indexed by each category's sideGrid
  ObjectRef bunItems;                // template of every layer
  ObjectRef itemsParent;             // parent of the layers, bottom first
  Ref<UITexture> baseBun;
  ObjectRef delButton;               // carries a scale tween and a rotation tween
  Ref<TweenAlpha> red;
  std::vector<ObjectRef> categories;  // the category buttons, in the table's order
  /// The categories the scene was built from, and the item buttons of each side grid.
  CategoryTable ingredientCategories = IngredientCategories();
  std::vector<std::vector<ObjectRef>> gridItems;
  ObjectRef nextButton;
  int32_t prefabCounter = 0;
  std::string lastItemName;

  /// Whether `name` is one of the four top buns "0.0" to "3.0", which close the burger.
  static bool IsTopBun(const std::string& name);

  void Start() override;

  /// Shows side grid `sideGrid`; every category button is bound to it.
  void OnCategoryButtonClicked(int sideGrid);
  void OnBunButtonClicked();
  void OnEggButtonClicked();
  void OnVeggiesButtonClicked();
  void OnBaconButtonClicked();
  void OnPattyButtonClicked();
  void OnSauceButtonClicked();
  void OnLettuceButtonClicked();
  void OnCheeseButtonClicked();

  void OnBunItemClicked(const std::string& name);
  void OnBaseBunItemClicked(const std::string& name);
  void OnDeleteButtonClicked();
  void OnNextButtonClicked();
  void OnAlarm();
  void OnDeleteButtonStable();
  void OnBurgurTopRem();

  /// Switches off the first child of each item button paired with a catalogue entry.
  void InitializeItemsArray(const IngredientCategory& category);
  void InitializeSaucesArray();
  void InitializeLetucesArray();
  void InitializeCheeseArray();
  void InitializeBaconsArray();
  void InitializeEggsArray();
  void InitializePattiesArray();
  void InitializeVeggiesArray();

  /// The item buttons of the category `key` (the panel's own rows); empty for a key it lacks.
  std::vector<ObjectRef>& GridItems(const std::string& key);
  const std::vector<ObjectRef>& GridItems(const std::string& key) const;
  std::vector<ObjectRef>& bunGridItems() { return GridItems("Bun"); }
  std::vector<ObjectRef>& eggGridItems() { return GridItems("Egg"); }
  std::vector<ObjectRef>& veggiesGridItems() { return GridItems("Veggies"); }
  std::vector<ObjectRef>& baconGridItems() { return GridItems("Bacon"); }
  std::vector<ObjectRef>& pattyGridItems() { return GridItems("Patty"); }
  std::vector<ObjectRef>& sauceGridItems() { return GridItems("Sauce"); }
  std::vector<ObjectRef>& letuceGridItems() { return GridItems("Letuce"); }
  std::vector<ObjectRef>& CheeseGridItems() { return GridItems("Cheese"); }

  /// The layers on the stack, bottom first; a layer deleted this frame is no longer one.
  std::vector<GameObject*> Layers() const;

 private:
  void ShowCategory(const std::string& key);
  void InitializeArrayOf(const std::string& key);
  void SwitchOffFirstChildren(const class CatalogueDictionary& items, const std::vector<ObjectRef>& buttons,
                              const std::string& arrayName);
  /// The item buttons the alarm locks: every category's but the sauces'.
  std::vector<const std::vector<ObjectRef>*> LockableGrids() const;
  static void SetColliders(const std::vector<ObjectRef>& buttons, bool enabled);
  void SetNextVisible(bool visible);
  void WarnMissingReferences() const;

  std::vector<ObjectRef> unknownGridItems_;  // what GridItems hands out for a key it lacks
};
