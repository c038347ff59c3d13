/*
 * Handles the two ways out of the popup, both of which lift the pause. Confirming clears the
 * stored consent, shows the tick and, a second later, unwinds the stack to the consent popup; the
 * cross pops this popup at once and leaves the consent alone.
 */
#include "services/GDPRConsentWithdrawal.h"

#include "core/GameManager.h"
#include "core/GameNavigationController.h"
#include "core/SoundManager.h"
#include "platform/engine/GameObject.h"

namespace {
void PlayClick() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonSound();
}

void Unpause() {
  if (GameManager* manager = GameManager::Instance()) manager->isPaused = false;
}
}  // namespace

void GDPRConsentWithdrawal::OnAgree() {
  if (agreed_) return;
  agreed_ = true;
  PlayClick();
  Unpause();
  // Written before the wait: leaving the game during it still asks again on the next start.
  GameManager::SetAds_Enabled(false);
  if (GameObject* mark = tick.Get()) mark->SetActive(true);
  agreedOnTop_ = TopScreenMark::Now();
  StartRoutine(OnResumeGame());
}

void GDPRConsentWithdrawal::OnCross() {
  if (agreed_) return;
  PlayClick();
  Unpause();
  if (auto* nav = GameNavigationController::Instance()) nav->PopMenu();
}

Routine GDPRConsentWithdrawal::OnResumeGame() {
  co_await WaitSeconds(1.0);
  // If this popup did not stay on top through the second, nothing is popped, but the consent stays
  // cleared.
  if (!agreedOnTop_.StillOnTopFor("GDPRConsentWithdrawal: the return to the consent popup")) co_return;
  if (auto* nav = GameNavigationController::Instance()) nav->PopMenuToState(GameState::GDPRConsentPopup);
}

void GDPRConsentWithdrawal::VisitHandles(HandleVisitor& visit) {
  BasePanel::VisitHandles(visit);
  visit(tick);
}
