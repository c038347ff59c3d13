#include "services/GDPRConsent.h"

#include "core/GameManager.h"
#include "core/GameNavigationController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/TweenScale.h"

namespace {
void PushMainMenu() {
  if (auto* nav = GameNavigationController::Instance()) nav->PushPanel(GameState::MainMenu);
}
}  // namespace

bool GDPRConsent::HandsOverAtOnce() { return GameManager::Ads_Enabled(); }

void GDPRConsent::Awake() {
  // Decided as the copy is switched on, so the frame that shows it draws the main menu
  // instead: with consent stored no frame of the popup is drawn.
  if (!HandsOverAtOnce()) return;
  handedOver_ = true;
  PushMainMenu();
}

void GDPRConsent::Start() {
  if (handedOver_) return;
  GameObject* container = panelContainer.Get();
  auto* tween = container ? container->GetComponent<TweenScale>() : nullptr;
  if (!tween) {
    Log::Warning("GDPRConsent: the popup's card or its scale tween is missing from the scene");
    return;
  }
  tween->PlayForward();
}

void GDPRConsent::OnAgree(GameObject* Obj) {
  if (agreed_) return;
  agreed_ = true;
  // Written before the wait: leaving the game during it keeps the answer.
  GameManager::SetAds_Enabled(true);
  if (auto* pulse = Obj ? Obj->GetComponent<TweenScale>() : nullptr)
    pulse->SetEnabled(false);
  else
    Log::Warning("GDPRConsent: the agree button passed no object with a scale tween");
  if (GameObject* mark = tick.Get()) mark->SetActive(true);
  agreedOnTop_ = TopScreenMark::Now();
  StartRoutine(OnResumeGame());
}

Routine GDPRConsent::OnResumeGame() {
  co_await WaitSeconds(1.0);
  if (agreedOnTop_.StillOnTopFor("GDPRConsent: the main menu")) PushMainMenu();
}

void GDPRConsent::VisitHandles(HandleVisitor& visit) {
  BasePanel::VisitHandles(visit);
  visit(tick, panelContainer);
}
