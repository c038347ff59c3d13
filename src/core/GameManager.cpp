#include "core/GameManager.h"

#include <random>

#include "core/InvitationNotification.h"
#include "platform/device/LocalNotificationService.h"
#include "platform/device/NotificationClock.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Time.h"

namespace {
constexpr const char* kTag = "GameManager";
}

bool GameManager::Ads_Enabled() { return PreferenceStore::Instance().GetInt(ADS_ENABLED, 0) != 0; }

void GameManager::SetAds_Enabled(bool enabled) { PreferenceStore::Instance().SetInt(ADS_ENABLED, enabled ? 1 : 0); }

void GameManager::Awake() {
  Scene* scene = &gameObject()->OwnerScene();
  if (scene->CountWithTag(kTag) >= 2)
    scene->Destroy(gameObject());
  else
    scene->DontDestroyOnLoad(gameObject());
  // The remaining steps run for a duplicate too; it is gone at the end of the frame.
  if (GameManager* instance = Instance()) instance->isSoundPaused = false;
  catalogue = Catalogue(IngredientCategories());
  ScheduleLocalNotification();
}

void GameManager::OnDestroy() {
  // Only the last game manager going stops the accessor; a duplicate removing itself does not.
  for (GameObject* o : gameObject()->OwnerScene().FindAllWithTag(kTag))
    if (o != gameObject() && !o->IsPendingDestroy()) return;
  MarkQuitting();
}

void GameManager::PauseGame() {
  isPaused = true;
  Time::SetTimeScale(0);
}

void GameManager::UnPauseGame() {
  isPaused = false;
  Time::SetTimeScale(1);
}

void GameManager::ShowMoreApps() {}

void GameManager::ScheduleLocalNotification() {
  std::vector<std::string> messages = InvitationNotification::Messages();
  std::uniform_int_distribution<size_t> pick(0, messages.size() - 1);
  const std::string& message = messages[pick(InvitationNotification::Random())];
  // The service picks the id; it is not kept and earlier invitations stay scheduled.
  LocalNotificationService& service = LocalNotificationService::Instance();
  service.ScheduleWithNewId(InvitationNotification::Make(message, NotificationClock::NowMs()));
}

void GameManager::VisitHandles(HandleVisitor& visit) {
  Singleton<GameManager>::VisitHandles(visit);
  visit(burgurObject);
}
