#pragma once
// Our own offline banner: a local picture along the top or bottom edge. A picture that cannot
// be loaded reports the banner failed, so the manager moves on to the next banner network.
// It has no collider: taps go through it, and it leads nowhere.
#include <memory>
#include <string>

#include "platform/engine/Handle.h"
#include "platform/engine/Texture.h"
#include "services/BasicAdNetwork.h"

class UITexture;

class HouseBannerAd : public BasicAdNetwork {
  DECLARE_COMPONENT(HouseBannerAd)
 public:
  /// Distinct per banner of one list (HOUSE, HOUSE_BACKUP): the manager tells them apart by it.
  eAdsNetwork network = eAdsNetwork::HOUSE;
  std::string picture;
  /// The banner object (inactive until shown) and its image.
  ObjectRef banner;
  Ref<UITexture> bannerImage;

  void InitNetwork() override;
  void ShowAd() override;
  void HideAd() override;
  bool isAdReady() override { return loaded_ != nullptr; }
  eAdsNetwork GetAdNetworkInfo() override { return network; }

  bool IsShowing() const;

 private:
  std::shared_ptr<Texture> loaded_;
};
