/*
 * Loads one local picture and shows it centred along the top or bottom edge. InitNetwork must
 * succeed before ShowAd has any effect.
 */
#include "services/HouseBannerAd.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/UITexture.h"
#include "services/AdvertisementManager.h"

namespace {
constexpr float kHalfScreenHeight = 360;
}

void HouseBannerAd::InitNetwork() {
  loaded_ = picture.empty() ? nullptr : Resources::LoadTexture(picture);
  if (loaded_) return;
  // The manager may initialise the next banner before this call returns, so nothing should follow
  // it here.
  if (AdvertisementManager* manager = AdvertisementManager::Instance())
    manager->SetBannerAdFailed(configuration.showAdAt, GetAdNetworkInfo());
}

void HouseBannerAd::ShowAd() {
  GameObject* object = banner.Get();
  UITexture* image = bannerImage.Get();
  if (!loaded_ || !object || !image) return;
  image->SetTexture(loaded_);
  AdvertisementManager* manager = AdvertisementManager::Instance();
  bool top = manager && manager->bannerAdPosition == eBannerAdPosition::TOP;
  // Positions are measured from the screen's centre to the picture's centre. A picture 100 high
  // gives 360 - 50 = 310, so it sits at 310 for the top or -310 for the bottom, flush with the
  // edge.
  float y = kHalfScreenHeight - image->height * 0.5f;
  object->localPosition = Vector3{0, top ? y : -y, 0};
  object->SetActive(true);
}

void HouseBannerAd::HideAd() {
  if (GameObject* object = banner.Get()) object->SetActive(false);
}

bool HouseBannerAd::IsShowing() const {
  GameObject* object = banner.Get();
  return object && object->ActiveInHierarchy();
}

void HouseBannerAd::VisitHandles(HandleVisitor& visit) {
  BasicAdNetwork::VisitHandles(visit);
  visit(banner, bannerImage);
}
