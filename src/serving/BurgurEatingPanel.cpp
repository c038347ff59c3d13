/*
 * Turns the picture taken on the serving screen into something to eat. GameManager carries that
 * picture, the burger's bounds and the four picture counters, so they must be filled before this
 * panel wakes. Awake dresses, sizes and enables the paint surface; Start then either opens eating
 * or puts the rate popup in front, loads the surrounding pictures and sets off the sounds and the
 * ad. The two Fit methods run again on each screen change, so neither builds on its own earlier
 * result.
 */
#include "platform/ui/FocusAim.h"
#include "platform/engine/PreferenceKeys.h"
#include "serving/BurgurEatingPanel.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/GameNavigationController.h"
#include "core/Settings.h"
#include "core/SoundManager.h"
#include "platform/device/GrownUpSwitches.h"
#include "platform/engine/DelayedCall.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Scene.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/Camera.h"
#include "platform/ui/UIPanel.h"
#include "serving/NativeShareTest.h"
#include "serving/ServingPictures.h"
#include "services/AdvertisementManager.h"

namespace {
void PlayButton() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonSound();
}

void Load(UITexture* widget, const std::string& path, bool pixelPerfect) {
  if (!widget) return;
  widget->SetPicture(path);
  if (pixelPerfect) widget->MakePixelPerfect();
}
}  // namespace

void BurgurEatingPanel::Awake() {
  PaintSurface* surface = paintBurgur.Get();
  if (!surface) {
    Log::Warning("BurgurEatingPanel: no paint surface to show the burger on");
    return;
  }
  GameManager* manager = GameManager::Instance();
  surface->SetMainTexture(manager ? manager->burgurImage : nullptr);
  FitCanvasToScreen();
  FitBiteToBurger();
  // Keys and switches aim their bites over the burger, not the whole picture.
  if (auto* aim = surface->gameObject()->GetComponent<FocusAim>(); aim && manager) aim->area = manager->burgurBounds;
  // Enabled last: its start takes the picture set above as its canvas.
  surface->SetEnabled(true);
}

void BurgurEatingPanel::FitCanvasToScreen() {
  PaintSurface* surface = paintBurgur.Get();
  if (!surface) return;
  Vector2 view{float(Screen::Width()), float(Screen::Height())};
  if (auto* panel = gameObject()->GetComponent<UIPanel>()) view = panel->GetViewSize();
  // A view without a size keeps the earlier scale and stays out of the divisions below.
  if (view.x <= 0 || view.y <= 0) return;
  const Vector2 units = Screen::VirtualSizeFor(int(view.x), int(view.y));
  // The picture is the screen it was taken on: it covers this one with its own shape (on the
  // screen it was taken on, exactly), so a later resize neither squashes nor uncovers it.
  GameManager* manager = GameManager::Instance();
  const Texture* picture = manager ? manager->burgurImage.get() : nullptr;
  const float shape = picture && picture->Height() > 0 ? float(picture->Width()) / picture->Height() : units.x / units.y;
  // Takes the larger of the height needed to fill the screen's height and the one needed to fill
  // its width. A 1200 by 800 picture has shape 1.5: on 1500 by 800 units the height becomes 1000
  // and the width 1500, so the overflow is vertical; on 1000 by 800 it is 800 by 1200 wide.
  const float high = std::max(units.y, units.x / shape);
  surface->gameObject()->localScale = {high * shape, high, 1.0f};
}

void BurgurEatingPanel::FitBiteToBurger() {
  PaintSurface* surface = paintBurgur.Get();
  if (!surface) return;
  auto* aim = surface->gameObject()->GetComponent<FocusAim>();
  // The sizes as built are read once, because the lines below overwrite them. With a bite of 40, a
  // holder scale of 1.25 gives 50 and a later 1.5 gives 60; reading the brush again would give 75.
  if (!bitesRecorded_) {
    bitesRecorded_ = true;
    bite_ = surface->brush.size;
    if (aim) {
      spotSpacing_ = aim->spotSpacing;
      step_ = aim->stepUnits;
    }
  }
  const GameObject* holder = onBurger.Get();
  // A missing holder, or one scaled to zero or less, counts as not grown, so the bite cannot
  // vanish.
  const float grown = holder && holder->localScale.x > 0 ? holder->localScale.x : 1.0f;
  surface->brush.size = bite_ * grown;
  if (aim) {
    aim->spotSpacing = spotSpacing_ * grown;
    aim->stepUnits = step_ * grown;
  }
}

void BurgurEatingPanel::Start() {
  // The burger's holder has grown for the screen by now, whatever woke first.
  FitBiteToBurger();
  GameManager* manager = GameManager::Instance();
  // With links switched off by the grown-ups the popup could neither rate nor write: not asked.
  const bool rated = manager && (manager->isRateDone || PreferenceStore::Instance().GetInt(PreferenceKeys::IS_RATE_DONE, 0) != 0);
  if (rated || !GrownUpSwitches::Get().links) {
    OpenEating(gameObject()->OwnerScene());
  } else {
    // Set as the popup is requested, whatever the answer will be, so the next eating screen opens
    // straight away. The stored preference is not written here.
    if (manager) manager->isRateDone = true;
    // Eating stays closed under the popup; its buttons open it.
    if (GameNavigationController* navigation = GameNavigationController::Instance())
      navigation->PushPanel(GameState::RateUsPopUp);
  }

  // Drink and fries take the size of their own picture; table and background keep the size the
  // layout gave them. Without a manager the layout's pictures stay.
  if (manager) {
    Load(drink.Get(), ServingPictures::Path(ServingPictures::DRINKS, manager->drinkCounter), true);
    Load(fries.Get(), ServingPictures::Path(ServingPictures::FRIES, manager->friesCounter), true);
    Load(tableTex.Get(), ServingPictures::Path(ServingPictures::TABLE, manager->tableCounter), false);
    Load(backGroundTex.Get(), ServingPictures::Path(ServingPictures::BG, manager->bgCounter), false);
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayFinalSound();
  DelayedCall::Schedule(this, &BurgurEatingPanel::OnYummySoundPlay, 4.0);
  ShowAd();
  AdvertisementManager::SetfirstSessionPlayed(true);
}

// Static and given the scene, so it needs no panel. Camera and collider are looked up separately,
// and a missing one does not stop the other from being switched on.
void BurgurEatingPanel::OpenEating(Scene& scene) {
  if (GameObject* cameraObject = scene.FindWithTag(Settings::PAINT_CAMERA_TAG))
    if (auto* camera = cameraObject->GetComponent<Camera>()) camera->SetEnabled(true);
  if (GameObject* surface = scene.FindByName(Settings::PAINT_SURFACE_NAME))
    if (auto* collider = surface->GetComponent<BoxCollider>()) collider->SetEnabled(true);
}

void BurgurEatingPanel::OnHomeButtonClicked() {
  PlayButton();
  if (GameNavigationController* navigation = GameNavigationController::Instance())
    navigation->PopMenuToState(GameState::MainMenu);
}

void BurgurEatingPanel::OnReplayButtonClicked() {
  PlayButton();
  if (GameNavigationController* navigation = GameNavigationController::Instance())
    navigation->PopMenuToState(GameState::BurgurMakingPanel);
}

void BurgurEatingPanel::OnShareButtonClicked() {
  PlayButton();
  // Started on the share object, so the routine belongs to that object and not to this panel.
  if (NativeShareTest* share = NativeShareTest::Instance()) share->StartRoutine(share->TakeSSAndShare());
}

void BurgurEatingPanel::OnMoreGamesButtonClicked() {
  PlayButton();
  if (GameManager* manager = GameManager::Instance()) manager->ShowMoreApps();
}

// Schedules itself again on each call: with the first call 4 seconds after Start, the sound comes
// at about 4, 11 and 18 seconds.
void BurgurEatingPanel::OnYummySoundPlay() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayYummySound();
  DelayedCall::Schedule(this, &BurgurEatingPanel::OnYummySoundPlay, 7.0);
}

void BurgurEatingPanel::ShowAd() {
  AdvertisementManager* ads = AdvertisementManager::Instance();
  if (!ads) {
    Log::Warning("BurgurEatingPanel: no advertisement manager in the scene; no ad requested");
    return;
  }
  // Set before the request, since ShowInterstitialAd takes no argument saying which loop it is
  // for.
  ads->adsLoop = eAdsLoop::GAMEOVER;
  ads->ShowInterstitialAd();
}

void BurgurEatingPanel::OnBite() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayToastEatingSound();
}

void BurgurEatingPanel::VisitHandles(HandleVisitor& visit) {
  BasePanel::VisitHandles(visit);
  visit(paintBurgur, drink, fries, backGroundTex, tableTex, onBurger);
}
