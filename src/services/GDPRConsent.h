#pragma once
// The consent popup, the bottom of the screen stack on every start. With consent stored it
// hands over to the main menu as it is shown, so it is never drawn; otherwise its card scales
// in and waits for the parent to agree.
#include "core/BasePanel.h"
#include "core/TopScreenMark.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

class GDPRConsent : public BasePanel {
  DECLARE_COMPONENT(GDPRConsent)
 public:
  /// Tick mark, off in the layout, shown once the parent agrees.
  ObjectRef tick;
  /// The popup's card; its scale tween brings it in.
  ObjectRef panelContainer;

  /// Whether consent is stored, so the popup hands over to the main menu as it is shown,
  /// before its first frame is drawn (the window's opening colour asks too).
  static bool HandsOverAtOnce();
  void Awake() override;
  void Start() override;
  /// Agree button; `Obj` is the object whose scale tween stops on the tap.
  void OnAgree(GameObject* Obj);
  /// One second after agreeing: on to the main menu.
  Routine OnResumeGame();

  bool HasAgreed() const { return agreed_; }

 private:
  // A second tap during the wait would push the main menu twice.
  bool agreed_ = false;
  TopScreenMark agreedOnTop_;  // the wait's step runs only while this popup stayed on top
  bool handedOver_ = false;
};
