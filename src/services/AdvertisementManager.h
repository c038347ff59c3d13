#pragma once
// Stands between the game and the ad networks: the game names a placement, the manager picks
// the first adapter by priority that serves it and has an ad ready. The banner has one active
// network that fails over to the next one by priority.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "services/AdsEnums.h"
#include "services/BasicAdNetwork.h"

class AdvertisementManager : public Component {
  DECLARE_COMPONENT(AdvertisementManager)
 public:
  using AdList = std::vector<Ref<BasicAdNetwork>>;

  /// The registered manager; when none is registered (or it is gone), the first active one in
  /// the scene is registered and returned. Null without one.
  static AdvertisementManager* Instance();
  static void SetInstance(AdvertisementManager* manager);

  eBannerAdPosition bannerAdPosition = eBannerAdPosition::BOTTOM;  // for the banner adapters
  AdList androidBannerAds;
  AdList androidInterstitialAndVideoAds;
  AdList iOSBannerAds;
  AdList iOSInterstitialAndVideoAds;
  AdList windowsBannerAds;
  AdList windowsInterstitialAndVideoAds;
  // The working lists name one of the pairs above (the same arrays, so sorting reorders the
  // configured ones). Members, not pointers, so a copied manager refers to its own lists.
  AdList AdvertisementManager::*bannerAds = nullptr;
  AdList AdvertisementManager::*interstitialAndVideoAds = nullptr;
  eAdsLoop adsLoop = eAdsLoop::DEFAULT;
  eAdsNetwork activeBannerAd = eAdsNetwork::DEFAULT;

  /// Stored under "FirstSessionPlayed"; any non-zero value reads as true. No explicit save.
  static bool firstSessionPlayed();
  static void SetfirstSessionPlayed(bool played);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  /// Requests an interstitial or video for `loop`: the same as setting adsLoop and calling
  /// ShowInterstitialAd.
  void ShowAd(eAdsLoop loop);
  void ShowInterstitialAd();
  /// Only with consent given; hides the active banner first.
  void ShowBannerAd();
  void HideBannerAd();
  /// Adapter callback: an ad for that placement has loaded.
  void SetInterstitialAdReady(eAdsLoop loop, eAdsNetwork network);
  /// Adapter callback: that banner failed; the next one by priority takes over (no wrap-around).
  void SetBannerAdFailed(eAdsLoop loop, eAdsNetwork network);

  static std::string GetAdNetworkName(eAdsNetwork network);
  static std::string GetAdTypeName(eAdsType type);
  static std::string GetAdsLoopName(eAdsLoop loop);

  /// The working lists; empty until Start picked the platform's pair.
  AdList& BannerAds();
  AdList& InterstitialAndVideoAds();

  void SortAdPriorities();
  void InitAdNetworks();

 private:
  AdList noAds_;
};
