#include "scene/AdObjects.h"

#include "platform/device/NotificationPump.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UITexture.h"
#include "platform/ui/WidgetKit.h"
#include "services/AdvertisementManager.h"
#include "services/HouseBannerAd.h"
#include "services/HouseInterstitialAd.h"

namespace {
// Above every screen and popup (popups are 10).
constexpr int kInterstitialDepth = 100;
constexpr int kBannerDepth = 90;
// The card picture is 1000 x 620; this keeps it inside a 5:4 screen with room for the cross,
// and low enough that the cross stays below the settings gear in the corner.
constexpr Vector2 kCardSize{780, 484};
constexpr Vector2 kCardCentre{0, -30};
// Where the card pictures keep room for the Play button: picture point (850, 470) of 1000 x 620.
constexpr float kCardScale = kCardSize.x / 1000;
constexpr Vector2 kPlayAt{kCardCentre.x + (850 - 500) * kCardScale, kCardCentre.y - (470 - 310) * kCardScale};
constexpr float kPlaySize = 170 * kCardScale;

HouseInterstitialAd* BuildHouseInterstitial(GameObject* parent) {
  GameObject* object = ui::Node(parent, "HouseInterstitial");
  auto* ad = object->AddComponent<HouseInterstitialAd>();
  ad->configuration.showAdAt = eAdsLoop::GAMEOVER;
  ad->configuration.adCategory = eAdsCategory::CROSSPROMO;
  ad->configuration.adType = eAdsType::INTERSTITIAL;
  ad->configuration.adPriority = 0;
  // A new burger to make and the child's own album: what the game really has.
  ad->cards = {{"Ads/HouseAd1", GameState::BurgurMakingPanel}, {"Ads/HouseAd2", GameState::PhotoAlbum}};

  GameObject* card = ui::Node(object, "HouseAdCard");
  card->SetActive(false);
  card->AddComponent<UIPanel>()->depth = kInterstitialDepth;
  ui::Backdrop(card, ui::palette::kDim, 0);
  UITexture* image = ui::Image(card, "Picture", "Ads/HouseAd1", kCardCentre, 1, kCardSize);
  const Vector2 corner{kCardCentre.x + kCardSize.x * 0.5f - 14, kCardCentre.y + kCardSize.y * 0.5f - 22};
  UIButton* close = ui::Button(card, "Close", "Close", corner,
                                {Binding::Of(ad, &HouseInterstitialAd::OnCloseClicked)}, 2, {112, 112});
  close->gameObject()->SetActive(false);
  // The cards leave a space for the game's own Play button, low on the right.
  UIButton* play = ui::Button(card, "Play", "Play", kPlayAt, {Binding::Of(ad, &HouseInterstitialAd::OnPlayClicked)},
                               2, {kPlaySize, kPlaySize});
  ad->playButton = play->gameObject();
  ad->card = card;
  ad->cardImage = image;
  ad->closeButton = close->gameObject();
  return ad;
}

HouseBannerAd* BuildHouseBanner(GameObject* parent, const char* name, eAdsNetwork network, const char* picture,
                                int priority) {
  GameObject* object = ui::Node(parent, name);
  auto* ad = object->AddComponent<HouseBannerAd>();
  ad->network = network;
  ad->picture = picture;
  ad->configuration.showAdAt = eAdsLoop::DEFAULT;
  ad->configuration.adCategory = eAdsCategory::CROSSPROMO;
  ad->configuration.adType = eAdsType::BANNER;
  ad->configuration.adPriority = priority;

  GameObject* banner = ui::Node(object, "Banner");
  banner->SetActive(false);
  banner->AddComponent<UIPanel>()->depth = kBannerDepth;
  UITexture* image = ui::Image(banner, "Picture", picture, {}, 0, {640, 100});
  ad->banner = banner;
  ad->bannerImage = image;
  return ad;
}
}  // namespace

GameObject* BuildAdObjects(Scene& scene) {
  GameObject* root = scene.CreateObject("AdvertisementManager");
  auto* manager = root->AddComponent<AdvertisementManager>();
  manager->bannerAdPosition = eBannerAdPosition::BOTTOM;

  HouseInterstitialAd* interstitial = BuildHouseInterstitial(root);
  HouseBannerAd* banner = BuildHouseBanner(root, "HouseBanner", eAdsNetwork::HOUSE, "Ads/Banner1", 0);
  HouseBannerAd* backup = BuildHouseBanner(root, "HouseBannerBackup", eAdsNetwork::HOUSE_BACKUP, "Ads/Banner2", 1);

  // The house adapters work on every platform, so every pair gets them.
  AdvertisementManager::AdList banners = {Ref<BasicAdNetwork>(banner), Ref<BasicAdNetwork>(backup)};
  AdvertisementManager::AdList interstitials = {Ref<BasicAdNetwork>(interstitial)};
  manager->androidBannerAds = manager->iOSBannerAds = manager->windowsBannerAds = banners;
  manager->androidInterstitialAndVideoAds = manager->iOSInterstitialAndVideoAds =
      manager->windowsInterstitialAndVideoAds = interstitials;

  scene.CreateObject("LocalNotifications")->AddComponent<NotificationPump>();
  return root;
}
