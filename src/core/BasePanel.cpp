/*
 * Passes a back press to the navigation controller as PopMenu; without a controller the press does
 * nothing.
 */
#include "core/BasePanel.h"

#include "core/GameNavigationController.h"

void BasePanel::BackBtnPressed() {
  if (GameNavigationController* controller = GameNavigationController::Instance()) controller->PopMenu();
}

void BasePanel::VisitHandles(HandleVisitor&) {}
