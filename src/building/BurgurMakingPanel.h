#pragma once
// The burger-making screen: a strip of category buttons slides in one of eight item grids,
// each item tap stacks a layer on the burger, delete takes the top layer off, a refused tap
// raises a two-second alarm, and a top bun shows Next, which hands the burger on.
#include <string>
#include <vector>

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

  std::vector<ObjectRef> sideGrids;  // 8, indexed as the category handlers show them
  ObjectRef bunItems;                // template of every layer
  ObjectRef itemsParent;             // parent of the layers, bottom first
  Ref<UITexture> baseBun;
  ObjectRef delButton;               // carries a scale tween and a rotation tween
  Ref<TweenAlpha> red;
  std::vector<ObjectRef> categories;  // 8 category buttons
  std::vector<ObjectRef> bunGridItems;
  std::vector<ObjectRef> eggGridItems;
  std::vector<ObjectRef> veggiesGridItems;
  std::vector<ObjectRef> baconGridItems;
  std::vector<ObjectRef> pattyGridItems;
  std::vector<ObjectRef> sauceGridItems;
  std::vector<ObjectRef> letuceGridItems;
  std::vector<ObjectRef> CheeseGridItems;
  ObjectRef nextButton;
  int32_t prefabCounter = 0;
  std::string lastItemName;

  /// Whether `name` is one of the four top buns "0.0" to "3.0", which close the burger.
  static bool IsTopBun(const std::string& name);

  void Start() override;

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

  void InitializeSaucesArray();
  void InitializeLetucesArray();
  void InitializeCheeseArray();
  void InitializeBaconsArray();
  void InitializeEggsArray();
  void InitializePattiesArray();
  void InitializeVeggiesArray();

  /// The layers on the stack, bottom first; a layer deleted this frame is no longer one.
  std::vector<GameObject*> Layers() const;

 private:
  void ShowSideGrid(int index);
  void SwitchOffFirstChildren(const class CatalogueDictionary& items, const std::vector<ObjectRef>& buttons,
                              const char* arrayName);
  /// The item buttons the alarm locks: every grid but the sauces.
  std::vector<const std::vector<ObjectRef>*> LockableGrids() const;
  static void SetColliders(const std::vector<ObjectRef>& buttons, bool enabled);
  void SetNextVisible(bool visible);
  void WarnMissingReferences() const;
};
