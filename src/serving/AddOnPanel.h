#pragma once
// The screen between building the burger and eating it: a copy of the finished burger on a
// table, four buttons that cycle the drink, fries, table and background, and Next, which
// photographs the dressed scene and opens the eating screen.
#include <memory>
#include <vector>

#include "core/BasePanel.h"
#include "core/TopScreenMark.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Texture.h"
#include "platform/ui/UITexture.h"

class AddOnPanel : public BasePanel {
  DECLARE_COMPONENT(AddOnPanel)
 public:
  Ref<UITexture> drink;
  Ref<UITexture> fries;
  Ref<UITexture> backGroundTex;
  Ref<UITexture> tableTex;
  ObjectRef burgurPanel;
  std::vector<ObjectRef> itemsToTurnOff;

  void Start() override;
  /// On its way out (the eating screen replaces it): the photo goes before that screen makes
  /// its own pictures in the same frame.
  void OnDisable() override;

  void OnCokeButtonClicked();
  void OnFriesButtonClicked();
  void OnTableButtonClicked();
  void OnBGButtonClicked();
  void OnNextButtonClicked();
  Routine captureScreen();
  void callEating();

  /// The picture taken on Next (null before it, and once it went on to the eating screen).
  const std::shared_ptr<Texture>& CapturedTexture() const { return tex; }

 private:
  int drinkCounter = 1;
  int bgCounter = 1;
  int friesCounter = 1;
  int tableCounter = 1;
  std::shared_ptr<Texture> tex;
  TopScreenMark nextTapped_;  // the eating screen opens only while this screen stayed on top
};
