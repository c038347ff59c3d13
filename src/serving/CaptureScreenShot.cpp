#include "serving/CaptureScreenShot.h"

#include "platform/engine/DelayedCall.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UITweener.h"
#include "serving/CaptureGalleryScreenshot.h"

namespace {
void SetAll(const std::vector<ObjectRef>& objects, bool active) {
  for (const ObjectRef& ref : objects)
    if (GameObject* o = ref.Get()) o->SetActive(active);
}
}  // namespace

void CaptureScreenShot::CameraBtnClick() {
  if (GameObject* flash = cameraFlashObject.Get()) {
    flash->SetActive(true);
    // A flash that fades plays its fade afresh on every shot.
    for (UITweener* fade : flash->GetComponents<UITweener>()) {
      fade->ResetToBeginning();
      fade->PlayForward();
    }
  }
  SetAll(buttons, false);
  clickedOnTop_ = TopScreenMark::Now();
  DelayedCall::Schedule(this, &CaptureScreenShot::SetCameraFlashOff, 0.2);
  DelayedCall::Schedule(this, &CaptureScreenShot::EnableButtons, 0.35);
}

void CaptureScreenShot::SetCameraFlashOff() {
  if (GameObject* flash = cameraFlashObject.Get()) flash->SetActive(false);
  // A photo of the screen the child went to instead would be a photo nobody took.
  if (!clickedOnTop_.StillOnTopFor("CaptureScreenShot: the gallery photo")) return;
  if (CaptureGalleryScreenshot* gallery = CaptureGalleryScreenshot::Instance()) gallery->TakeScreenshot();
}

void CaptureScreenShot::EnableButtons() { SetAll(buttons, true); }

void CaptureScreenShot::VisitHandles(HandleVisitor& visit) { visit(cameraFlashObject, buttons); }
