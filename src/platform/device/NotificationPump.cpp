/*
 * Drives the notification service from the frame loop: each update applies the timer's answers,
 * runs a check if one is due and asks to be woken for the next.
 */
#include "platform/device/NotificationPump.h"

#include "platform/device/LocalNotificationService.h"
#include "platform/engine/Time.h"

void NotificationPump::Start() { Check(); }

void NotificationPump::Update() {
  // The timer's answers wake the loop; cheap when none came.
  LocalNotificationService::Instance().TakeTimerAnswers();
  if (Time::UnscaledNow() >= nextCheck_) Check();
  WakeWithin(nextCheck_ - Time::UnscaledNow());
}

void NotificationPump::Check() {
  bool busy = LocalNotificationService::Instance().DeliverDue();
  // With the default intervals, a check at 100 s sets the next to 130 s, or to 100.5 s while a
  // delivery is in progress.
  nextCheck_ = Time::UnscaledNow() + (busy ? busyInterval : checkInterval);
}

void NotificationPump::VisitHandles(HandleVisitor&) {}
