/*
 * Keeps a banner list and an interstitial/video list per platform, and works on the pair that
 * Start selects, sorts by priority and initialises. Requests walk the sorted list and show the
 * first entry that serves the placement and is ready. Adapters call back into the manager,
 * sometimes from inside InitNetwork, to raise their ready flag or to report a failed banner. That
 * is why state is written before an adapter is called and why the interstitial list is copied
 * before it is walked.
 */
#include "platform/engine/PreferenceKeys.h"
#include "services/AdvertisementManager.h"

#include "core/GameManager.h"
#include "platform/engine/RunScoped.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Scene.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace {
RecordedInstance<AdvertisementManager> registered;

// Returns the first match, so two adapters in one list must not share a network identity: the
// second could not be reached by ShowBannerAd or HideBannerAd.
BasicAdNetwork* FindByNetwork(const AdvertisementManager::AdList& list, eAdsNetwork network) {
  for (const Ref<BasicAdNetwork>& entry : list)
    if (BasicAdNetwork* ad = entry.Get(); ad && ad->GetAdNetworkInfo() == network) return ad;
  return nullptr;
}
}  // namespace

AdvertisementManager* AdvertisementManager::Instance() { return registered.Get(); }

void AdvertisementManager::SetInstance(AdvertisementManager* manager) { registered.Set(manager); }

// Reads false while nothing is stored. The manager stores true when it is destroyed or the
// application quits, so the value holds false through the first session.
bool AdvertisementManager::firstSessionPlayed() {
  return PreferenceStore::Instance().GetInt(PreferenceKeys::FIRST_SESSION_PLAYED, 0) != 0;
}

void AdvertisementManager::SetfirstSessionPlayed(bool played) {
  PreferenceStore::Instance().SetInt(PreferenceKeys::FIRST_SESSION_PLAYED, played ? 1 : 0);
}

void AdvertisementManager::Awake() { SetInstance(this); }

void AdvertisementManager::Start() {
  // The desktop build takes the windows pair: it is the one configured for a computer.
#if defined(__ANDROID__)
  bannerAds = &AdvertisementManager::androidBannerAds;
  interstitialAndVideoAds = &AdvertisementManager::androidInterstitialAndVideoAds;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
  bannerAds = &AdvertisementManager::iOSBannerAds;
  interstitialAndVideoAds = &AdvertisementManager::iOSInterstitialAndVideoAds;
#else
  bannerAds = &AdvertisementManager::windowsBannerAds;
  interstitialAndVideoAds = &AdvertisementManager::windowsInterstitialAndVideoAds;
#endif
  // Sorting comes first because InitAdNetworks takes the front banner as the active one.
  SortAdPriorities();
  InitAdNetworks();
}

void AdvertisementManager::OnDestroy() { SetfirstSessionPlayed(true); }

void AdvertisementManager::OnApplicationQuit() { SetfirstSessionPlayed(true); }

// The member pointer is resolved against this object. Before Start it is null and the empty noAds_
// is returned, so callers can loop without a check of their own.
AdvertisementManager::AdList& AdvertisementManager::BannerAds() {
  if (!bannerAds) return noAds_;
  return this->*bannerAds;
}

AdvertisementManager::AdList& AdvertisementManager::InterstitialAndVideoAds() {
  if (!interstitialAndVideoAds) return noAds_;
  return this->*interstitialAndVideoAds;
}

namespace {
// n passes of neighbour swaps on strictly greater priority: ascending, equal ones keep their
// configured order. A missing adapter sorts as priority 0 rather than stopping the sort.
void SortByPriority(AdvertisementManager::AdList& list) {
  const size_t n = list.size();
  if (n < 2) return;
  auto priority = [](const Ref<BasicAdNetwork>& entry) {
    BasicAdNetwork* ad = entry.Get();
    return ad ? ad->configuration.adPriority : 0;
  };
  // Priorities 2, 1a, 1b become 1a, 2, 1b and then 1a, 1b, 2 within the first pass. The two equal
  // entries never swap, because the comparison is strict.
  for (size_t pass = 0; pass < n; ++pass)
    for (size_t j = 0; j + 1 < n; ++j)
      if (priority(list[j]) > priority(list[j + 1])) std::swap(list[j], list[j + 1]);
}
}  // namespace

void AdvertisementManager::SortAdPriorities() {
  SortByPriority(BannerAds());
  SortByPriority(InterstitialAndVideoAds());
}

// Only the first banner is initialised here; later ones get their turn when the one before them
// fails. Interstitial and video adapters are all initialised at once, so several can be ready for
// the same placement.
void AdvertisementManager::InitAdNetworks() {
  AdList& banners = BannerAds();
  if (!banners.empty()) {
    if (BasicAdNetwork* first = banners.front().Get()) {
      // Set before InitNetwork, since a banner that fails inside that call moves activeBannerAd on
      // to the next one, and a later assignment would overwrite that.
      activeBannerAd = first->GetAdNetworkInfo();
      first->InitNetwork();
    }
  }
  // A snapshot: an adapter may report ready (and so touch the list's flags) from InitNetwork.
  AdList ads = InterstitialAndVideoAds();
  for (const Ref<BasicAdNetwork>& entry : ads)
    if (BasicAdNetwork* ad = entry.Get()) ad->InitNetwork();
}

void AdvertisementManager::ShowAd(eAdsLoop loop) {
  adsLoop = loop;
  ShowInterstitialAd();
}

// Shows at most one ad. If priority 1 is not ready and priority 2 is, priority 2 is shown. If none
// is ready the request is dropped, not queued.
void AdvertisementManager::ShowInterstitialAd() {
  AdList ads = InterstitialAndVideoAds();
  for (const Ref<BasicAdNetwork>& entry : ads) {
    BasicAdNetwork* ad = entry.Get();
    if (!ad || ad->configuration.showAdAt != adsLoop) continue;
    if (ad->configuration.adCategory == eAdsCategory::VIDEO) {
      // VIDEO entries are asked directly; their adReady flag plays no part in the choice.
      if (!ad->isAdReady()) continue;
      ad->ShowAd();
      return;
    }
    if (!ad->configuration.AdReady()) continue;
    // Cleared before showing, so an adapter that loads its next ad at once can report it.
    ad->configuration.SetAdReady(false);
    ad->ShowAd();
    return;
  }
}

// The first entry matching both placement and network takes the flag, so that pair should be
// unique within the list.
void AdvertisementManager::SetInterstitialAdReady(eAdsLoop loop, eAdsNetwork network) {
  for (const Ref<BasicAdNetwork>& entry : InterstitialAndVideoAds()) {
    BasicAdNetwork* ad = entry.Get();
    if (ad && ad->configuration.showAdAt == loop && ad->GetAdNetworkInfo() == network) {
      ad->configuration.SetAdReady(true);
      return;
    }
  }
}

// Without consent this returns before hiding, so a banner already up is left as it is.
void AdvertisementManager::ShowBannerAd() {
  if (!GameManager::Ads_Enabled()) return;
  HideBannerAd();
  if (BasicAdNetwork* ad = FindByNetwork(BannerAds(), activeBannerAd)) ad->ShowAd();
}

void AdvertisementManager::HideBannerAd() {
  if (BasicAdNetwork* ad = FindByNetwork(BannerAds(), activeBannerAd)) ad->HideAd();
}

// Failover goes by position in the sorted list, and the next entry's own placement is not
// compared. If the next banner fails inside its InitNetwork, this method is entered again for it
// and moves one further; the outer call then returns without touching activeBannerAd. When the
// last one fails, it stays the active banner.
void AdvertisementManager::SetBannerAdFailed(eAdsLoop loop, eAdsNetwork network) {
  AdList& banners = BannerAds();
  for (size_t i = 0; i < banners.size(); ++i) {
    BasicAdNetwork* ad = banners[i].Get();
    if (!ad || ad->configuration.showAdAt != loop || ad->GetAdNetworkInfo() != network) continue;
    ad->configuration.SetAdFailedToLoad(true);
    if (i + 1 < banners.size()) {
      if (BasicAdNetwork* next = banners[i + 1].Get()) {
        // Active before initialising: a next adapter that fails at once reports as the active one.
        activeBannerAd = next->GetAdNetworkInfo();
        next->InitNetwork();
      }
    }
    return;
  }
}

// The two house networks have no case of their own and come out as "Default".
std::string AdvertisementManager::GetAdNetworkName(eAdsNetwork network) {
  switch (network) {
    case eAdsNetwork::ADMOB: return "AdMob";
    case eAdsNetwork::CHARTBOOST: return "Chartboost";
    case eAdsNetwork::VIDORA: return "Vidora";
    case eAdsNetwork::VUNGLE: return "Vungle";
    default: return "Default";
  }
}

std::string AdvertisementManager::GetAdTypeName(eAdsType type) {
  switch (type) {
    case eAdsType::BANNER: return "Banner";
    case eAdsType::INTERSTITIAL: return "Interstitial";
    case eAdsType::VIDEO: return "Video";
    case eAdsType::REWARDEDVIDEO: return "RewardedVideo";
    default: return "Default";
  }
}

std::string AdvertisementManager::GetAdsLoopName(eAdsLoop loop) {
  switch (loop) {
    case eAdsLoop::MAINMENU: return "Main Menu";
    case eAdsLoop::GAMEPLAY: return "Game Play";
    case eAdsLoop::GAMEOVER: return "Game Over";
    case eAdsLoop::INCENTIVIZED: return "Incentive";
    default: return "Default";
  }
}

// The working lists are member pointers to two of these six, so they need no visit of their own.
void AdvertisementManager::VisitHandles(HandleVisitor& visit) {
  visit(androidBannerAds, androidInterstitialAndVideoAds, iOSBannerAds, iOSInterstitialAndVideoAds,
        windowsBannerAds, windowsInterstitialAndVideoAds);
}
