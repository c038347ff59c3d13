#pragma once
// Lets the local-notification service show what has come due while the game runs: once on the
// first frame, then every checkInterval seconds of real time (more often while a delivery is
// under way). Real time, so a paused game still delivers. It also applies the desktop timer's
// answers as they come.
#include "platform/engine/Component.h"

class NotificationPump : public Component {
  DECLARE_COMPONENT(NotificationPump)
 public:
  float checkInterval = 30;
  float busyInterval = 0.5f;

  void Start() override;
  void Update() override;

 private:
  void Check();
  double nextCheck_ = 0;
};
