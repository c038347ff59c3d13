#include "services/HouseInterstitialAd.h"

#include "menus/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UITexture.h"
#include "services/AdvertisementManager.h"

void HouseInterstitialAd::InitNetwork() { LoadNext(); }

void HouseInterstitialAd::LoadNext() {
  // A missing picture is skipped (Resources warns once); with none left nothing is reported.
  for (size_t tried = 0; tried < pictures.size() && !loaded_; ++tried) {
    const std::string& path = pictures[nextPicture_ % pictures.size()];
    nextPicture_ = (nextPicture_ + 1) % pictures.size();
    loaded_ = Resources::LoadTexture(path);
  }
  if (!loaded_) {
    Log::Warning("House interstitial: no picture to show");
    return;
  }
  if (AdvertisementManager* manager = AdvertisementManager::Instance())
    manager->SetInterstitialAdReady(configuration.showAdAt, GetAdNetworkInfo());
}

void HouseInterstitialAd::ShowAd() {
  GameObject* cardObject = card.Get();
  if (!loaded_ || !cardObject) return;
  if (UITexture* image = cardImage.Get()) image->SetTexture(loaded_);
  loaded_.reset();
  if (GameObject* close = closeButton.Get()) close->SetActive(false);
  cardObject->SetActive(true);
  if (UITexture* image = cardImage.Get()) {
    // A small pop so the card arrives rather than blinks in.
    GameObject* picture = image->gameObject();
    picture->localScale = Vector3{0.85f, 0.85f, 1};
    TweenScale::Begin(picture, 0.2f, Vector3::One());
  }
  revealAt_ = Time::UnscaledNow() + closeDelay;
}

void HouseInterstitialAd::HideAd() {
  revealAt_ = -1;
  if (GameObject* cardObject = card.Get()) cardObject->SetActive(false);
}

bool HouseInterstitialAd::IsShowing() const {
  GameObject* cardObject = card.Get();
  return cardObject && cardObject->ActiveInHierarchy();
}

void HouseInterstitialAd::Update() {
  if (revealAt_ >= 0 && Time::UnscaledNow() + 1e-9 >= revealAt_) RevealClose();
}

void HouseInterstitialAd::RevealClose() {
  revealAt_ = -1;
  GameObject* close = closeButton.Get();
  if (!close || !IsShowing()) return;
  close->localScale = Vector3{0.2f, 0.2f, 1};
  close->SetActive(true);
  TweenScale::Begin(close, 0.25f, Vector3::One())->easing = Easing::Spring;
}

bool HouseInterstitialAd::OnBackKey() {
  if (!IsShowing()) return false;
  GameObject* close = closeButton.Get();
  if (close && close->ActiveInHierarchy()) OnCloseClicked();
  return true;
}

void HouseInterstitialAd::OnCloseClicked() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonSound();
  HideAd();
  LoadNext();
}
