#pragma once
// The camera button: a flash, the buttons hidden, a gallery photo while they are away, and
// the buttons back a moment later.
#include <vector>

#include "core/TopScreenMark.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class CaptureScreenShot : public Component {
  DECLARE_COMPONENT(CaptureScreenShot)
 public:
  ObjectRef cameraFlashObject;
  std::vector<ObjectRef> buttons;

  void CameraBtnClick();
  void SetCameraFlashOff();
  void EnableButtons();

 private:
  TopScreenMark clickedOnTop_;  // the photo is taken only while the screen stayed on top
};
