#pragma once
// The last screen of a play: the photographed burger scene on a paint surface over the same
// drink, fries, table and background, eaten bite by bite. A yummy sound repeats, an
// advertisement is requested, and the first eating screen of a run asks for a rating.
#include "core/BasePanel.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ScreenLayout.h"
#include "platform/paint/PaintSurface.h"
#include "platform/ui/UITexture.h"

class Scene;

class BurgurEatingPanel : public BasePanel, public ScreenLayout {
  DECLARE_COMPONENT(BurgurEatingPanel)
 public:
  Ref<PaintSurface> paintBurgur;
  Ref<UITexture> drink;
  Ref<UITexture> fries;
  Ref<UITexture> backGroundTex;
  Ref<UITexture> tableTex;
  /// What stands on the burger (the hand, the sparkles): it grows with the burger on a tall
  /// screen, and a bite and the aim's steps grow with it, so a burger takes as many bites on
  /// every shape.
  ObjectRef onBurger;

  void Awake() override;
  /// The canvas covers the new screen, keeping the picture's shape; the bite follows the burger.
  void OnScreenChanged() override {
    FitCanvasToScreen();
    FitBiteToBurger();
  }
  void FitCanvasToScreen();
  void FitBiteToBurger();
  void Start() override;

  void OnHomeButtonClicked();
  void OnReplayButtonClicked();
  void OnShareButtonClicked();
  void OnMoreGamesButtonClicked();
  void OnYummySoundPlay();
  void ShowAd();
  /// Bound to the paint surface's bite: the eating sound.
  void OnBite();

  /// Switches the paint camera and the surface's collider on, found as the rate popup finds them.
  static void OpenEating(Scene& scene);

 private:
  // The bite and the aim's steps as built, for a burger at the stage's size.
  bool bitesRecorded_ = false;
  float bite_ = 0, spotSpacing_ = 0, step_ = 0;
};
