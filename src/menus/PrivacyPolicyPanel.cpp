/*
 * Closes the policy page: OK plays the click, then pops the top of the shared navigation stack.
 */
#include "menus/PrivacyPolicyPanel.h"

#include "core/GameNavigationController.h"
#include "core/SoundManager.h"

void PrivacyPolicyPanel::OnOkButtonClicked() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonSound();
  if (auto* nav = GameNavigationController::Instance()) nav->PopMenu();
}

void PrivacyPolicyPanel::VisitHandles(HandleVisitor& visit) { BasePanel::VisitHandles(visit); }
