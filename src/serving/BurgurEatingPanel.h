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

  void Awake() override;
  /// The canvas covers the new screen, keeping the picture's shape.
  void OnScreenChanged() override { FitCanvasToScreen(); }
  void FitCanvasToScreen();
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
};
