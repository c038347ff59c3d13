/*
 * Checks how the advertisement manager orders its ad networks, picks one to show, fails over
 * between banners and finds its own instance. Recording networks stand in for real ones and write
 * each call they get, such as "A:init", into one shared journal. A test fills the lists through
 * Start, whose first frame sorts and initialises them, then reports ads as ready or failed,
 * requests them and compares the journal. Comparing whole journals also proves that nothing else
 * was called and in which order the calls came.
 */
#include "services/AdvertisementManager.h"

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "services/ads/RecordingAdNetwork.h"

namespace {
constexpr double kStep = 1.0 / 60.0;
using L = eAdsLoop;
using N = eAdsNetwork;

class AdvertisementManagerTest : public ::testing::Test {
 protected:
  // Only creates the manager. No frame runs yet, so the lists can still be filled before its first
  // one sorts them.
  void SetUp() override {
    managerObject = scene.CreateObject("AdvertisementManager");
    manager = managerObject->AddComponent<AdvertisementManager>();
  }

  // Configures the desktop pair and runs the first frame (sort, then initialise).
  void Start(const std::vector<AdEntry>& banners, const std::vector<AdEntry>& interstitials) {
    // Entries go in exactly as configured, since the order among equal priorities is part of what
    // is tested.
    for (const AdEntry& e : banners) manager->windowsBannerAds.push_back(Ref<BasicAdNetwork>(MakeAd(scene, e, journal)));
    for (const AdEntry& e : interstitials)
      manager->windowsInterstitialAndVideoAds.push_back(Ref<BasicAdNetwork>(MakeAd(scene, e, journal)));
    scene.Tick(kStep);
  }

  // The cast is valid only for lists filled through Start, where MakeAd supplies the networks.
  static std::vector<std::string> Labels(const AdvertisementManager::AdList& list) {
    std::vector<std::string> out;
    for (const auto& ref : list) out.push_back(static_cast<RecordingAdNetwork*>(ref.Get())->label);
    return out;
  }
  // Empties the journal in place, so the networks go on writing to the same object and each check
  // sees only the calls since the last Take.
  Journal Take() { return std::exchange(*journal, {}); }

  Scene scene;
  GameObject* managerObject = nullptr;
  // Belongs to the scene: once managerObject is destroyed and a frame has run, this pointer must
  // not be dereferenced.
  AdvertisementManager* manager = nullptr;
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

struct SortCase {
  const char* name;
  // For example {0, -3} makes a = 0 and b = -3, so the expected order is b, a.
  std::vector<int32_t> priorities;  // entries are labelled a, b, c ... in configured order
  std::vector<std::string> sorted;
};
// Test listings name the case rather than its bytes.
void PrintTo(const SortCase& c, std::ostream* os) { *os << c.name; }

class PrioritySortTest : public AdvertisementManagerTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(PrioritySortTest, SortsBothListsInPlaceByAscendingPriorityKeepingConfiguredOrderOnTies) {
  std::vector<AdEntry> entries;
  for (size_t i = 0; i < GetParam().priorities.size(); ++i)
    entries.push_back({std::string(1, char('a' + i)), N::DEFAULT, L::GAMEOVER, GetParam().priorities[i]});
  std::vector<AdEntry> banners = entries;
  // Same priorities but different labels, so a mix-up between the two lists would show.
  for (AdEntry& e : banners) e.label = "banner-" + e.label;
  Start(banners, entries);

  EXPECT_EQ(Labels(manager->windowsInterstitialAndVideoAds), GetParam().sorted);
  // The working lists are the configured arrays themselves, not sorted copies.
  EXPECT_EQ(&manager->InterstitialAndVideoAds(), &manager->windowsInterstitialAndVideoAds);
  EXPECT_EQ(&manager->BannerAds(), &manager->windowsBannerAds);
  std::vector<std::string> sortedBanners;
  for (const std::string& s : GetParam().sorted) sortedBanners.push_back("banner-" + s);
  EXPECT_EQ(Labels(manager->windowsBannerAds), sortedBanners);
}

// In StableAmongMany the priorities are a3 b1 c2 d1 e-1 f3: e comes first, b stays ahead of d at
// 1, then c, and a stays ahead of f at 3. The names become part of the test names, so they must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrioritySortTest,
    ::testing::Values(SortCase{"FiveThenOne", {5, 1}, {"b", "a"}}, SortCase{"Equal", {2, 2}, {"a", "b"}},
                      SortCase{"NegativeBeforeZero", {0, -3}, {"b", "a"}},
                      SortCase{"StableAmongMany", {3, 1, 2, 1, -1, 3}, {"e", "b", "d", "c", "a", "f"}},
                      SortCase{"ReversedNeedsEveryPass", {4, 3, 2, 1, 0}, {"e", "d", "c", "b", "a"}},
                      SortCase{"SingleEntryLeftAlone", {7}, {"a"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdvertisementManagerTest, StartInitialisesTheFirstBannerOnlyAndEveryInterstitialInSortedOrder) {
  Start({{"A", N::VUNGLE, L::DEFAULT, 2}, {"B", N::ADMOB, L::DEFAULT, 1}},
        {{"x", N::CHARTBOOST, L::GAMEOVER, 9}, {"y", N::ADMOB, L::MAINMENU, 3}});
  // B goes first with priority 1 against 2, and A is left alone until a failure calls for it.
  // Interstitials are all prepared at once, y (3) before x (9).
  EXPECT_EQ(Take(), (Journal{"B:init", "y:init", "x:init"}));
  EXPECT_EQ(manager->activeBannerAd, N::ADMOB);
  // Only the desktop pair is read.
  EXPECT_EQ(&manager->BannerAds(), &manager->windowsBannerAds);
}

TEST_F(AdvertisementManagerTest, EmptyListsAreNeitherSortedNorInitialisedAndBannerRequestsDoNothing) {
  // Consent is on, so the empty list is the only reason left for the banner calls to do nothing.
  GameManager::SetAds_Enabled(true);
  Start({}, {});
  manager->ShowBannerAd();
  manager->HideBannerAd();
  manager->ShowAd(L::GAMEOVER);
  EXPECT_EQ(manager->activeBannerAd, N::DEFAULT);
  EXPECT_TRUE(journal->empty());
}

TEST_F(AdvertisementManagerTest, AReadyFlagIsShownOnceAndThenCleared) {
  Start({}, {{"admob", N::ADMOB, L::GAMEOVER, 0}});
  Take();
  manager->SetInterstitialAdReady(L::GAMEOVER, N::ADMOB);
  manager->ShowAd(L::GAMEOVER);
  // ShowAd also records the placement it was asked for, which ShowInterstitialAd reads.
  EXPECT_EQ(manager->adsLoop, L::GAMEOVER);
  // Nothing is ready any more: the first show used up the flag, and a new ready report would be
  // needed.
  manager->ShowAd(L::GAMEOVER);
  EXPECT_EQ(Take(), (Journal{"admob:show"}));
  EXPECT_FALSE(manager->windowsInterstitialAndVideoAds[0]->configuration.AdReady());
}

TEST_F(AdvertisementManagerTest, LowerPriorityNumberIsOfferedFirstAndTiesGoToTheFirstConfigured) {
  Start({}, {{"five", N::ADMOB, L::GAMEOVER, 5},
             {"one", N::VUNGLE, L::GAMEOVER, 1},
             {"tieA", N::CHARTBOOST, L::MAINMENU, 2},
             {"tieB", N::VIDORA, L::MAINMENU, 2}});
  Take();
  for (N n : {N::ADMOB, N::VUNGLE}) manager->SetInterstitialAdReady(L::GAMEOVER, n);
  for (N n : {N::CHARTBOOST, N::VIDORA}) manager->SetInterstitialAdReady(L::MAINMENU, n);
  // Each call shows one ad and clears its flag, so the first takes "one" and the second falls
  // through to "five". On the main menu tieA wins over tieB at equal priority because it was
  // configured first.
  manager->ShowAd(L::GAMEOVER);
  manager->ShowAd(L::GAMEOVER);
  manager->ShowAd(L::MAINMENU);
  EXPECT_EQ(Take(), (Journal{"one:show", "five:show", "tieA:show"}));
}

TEST_F(AdvertisementManagerTest, ANotReadyVideoDoesNotBlockALaterReadyEntryAndAReadyVideoIsShownWithoutAFlag) {
  Start({}, {{"video", N::VUNGLE, L::GAMEOVER, 0, eAdsCategory::VIDEO},
             {"promo", N::CHARTBOOST, L::GAMEOVER, 1, eAdsCategory::CROSSPROMO}});
  Take();
  manager->SetInterstitialAdReady(L::GAMEOVER, N::CHARTBOOST);
  // The video has the lower number, so it is asked first; it answers no, and the search goes on to
  // the flagged promo.
  manager->ShowAd(L::GAMEOVER);
  EXPECT_EQ(Take(), (Journal{"video:ready?", "promo:show"}));

  // A video's own flag means nothing: only its answer counts.
  manager->SetInterstitialAdReady(L::GAMEOVER, N::VUNGLE);
  // The promo's flag was used up by the previous show, so only the question to the video is left
  // in the journal.
  manager->ShowAd(L::GAMEOVER);
  EXPECT_EQ(Take(), (Journal{"video:ready?"}));
  static_cast<RecordingAdNetwork*>(manager->windowsInterstitialAndVideoAds[0].Get())->videoReady = true;
  manager->ShowAd(L::GAMEOVER);
  EXPECT_EQ(Take(), (Journal{"video:ready?", "video:show"}));
}

TEST_F(AdvertisementManagerTest, PlacementsNeverCross) {
  Start({}, {{"menu", N::ADMOB, L::MAINMENU, 0}, {"over", N::ADMOB, L::GAMEOVER, 1}});
  Take();
  manager->SetInterstitialAdReady(L::MAINMENU, N::ADMOB);
  // The menu entry is ready and sorted first, yet it must not be used for another placement.
  manager->ShowAd(L::GAMEOVER);
  EXPECT_TRUE(Take().empty());
  // The same network's ready report for GAMEOVER marks the GAMEOVER entry, not the first ADMOB one.
  manager->SetInterstitialAdReady(L::GAMEOVER, N::ADMOB);
  manager->adsLoop = L::GAMEOVER;
  // Shows for whatever placement adsLoop holds, without taking one as an argument.
  manager->ShowInterstitialAd();
  // The menu flag set at the start is still there, so the game over requests neither used nor
  // cleared it.
  manager->ShowAd(L::MAINMENU);
  EXPECT_EQ(Take(), (Journal{"over:show", "menu:show"}));
}

TEST_F(AdvertisementManagerTest, UnknownCallbacksAreIgnored) {
  Start({{"A", N::ADMOB, L::DEFAULT, 0}, {"B", N::VUNGLE, L::DEFAULT, 1}}, {{"x", N::ADMOB, L::GAMEOVER, 0}});
  Take();
  // A report counts only if one entry matches both placement and network. VUNGLE exists here as a
  // banner only, and ADMOB has no GAMEPLAY entry.
  manager->SetInterstitialAdReady(L::GAMEOVER, N::VUNGLE);
  manager->SetInterstitialAdReady(L::GAMEPLAY, N::ADMOB);
  manager->SetBannerAdFailed(L::GAMEOVER, N::ADMOB);  // right network, wrong placement
  manager->SetBannerAdFailed(L::DEFAULT, N::CHARTBOOST);
  manager->ShowAd(L::GAMEOVER);
  EXPECT_TRUE(Take().empty());
  // No failover took place: A is still active and neither banner is marked as failed.
  EXPECT_EQ(manager->activeBannerAd, N::ADMOB);
  for (const auto& ref : manager->windowsBannerAds) EXPECT_FALSE(ref->configuration.AdFailedToLoad());
}

TEST_F(AdvertisementManagerTest, BannerShowWithoutConsentDoesNothingAtAllAndWithConsentHidesThenShows) {
  Start({{"A", N::ADMOB, L::DEFAULT, 0}, {"B", N::VUNGLE, L::DEFAULT, 1}}, {});
  Take();
  GameManager::SetAds_Enabled(false);
  // Without consent even the hide that normally comes before a show is left out.
  manager->ShowBannerAd();
  EXPECT_TRUE(Take().empty());
  // Hiding does not look at consent.
  manager->HideBannerAd();
  // Only the active banner is hidden; B gets no call.
  EXPECT_EQ(Take(), (Journal{"A:hide"}));
  GameManager::SetAds_Enabled(true);
  manager->ShowBannerAd();
  EXPECT_EQ(Take(), (Journal{"A:hide", "A:show"}));
}

TEST_F(AdvertisementManagerTest, BannerFailoverMovesToTheNextByPriorityWithoutWrapping) {
  Start({{"C", N::VUNGLE, L::DEFAULT, 3}, {"A", N::ADMOB, L::DEFAULT, 1}, {"B", N::CHARTBOOST, L::DEFAULT, 2}}, {});
  ASSERT_EQ(Labels(manager->windowsBannerAds), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(Take(), (Journal{"A:init"}));
  // Indexes the sorted list: 0 is A, 1 is B and 2 is C, whatever the configured order was.
  auto failed = [&](size_t i) { return manager->windowsBannerAds[i]->configuration.AdFailedToLoad(); };

  // The active banner fails, so the next in the list is initialised and becomes active.
  manager->SetBannerAdFailed(L::DEFAULT, N::ADMOB);
  EXPECT_EQ(Take(), (Journal{"B:init"}));
  EXPECT_EQ(manager->activeBannerAd, N::CHARTBOOST);

  manager->SetBannerAdFailed(L::DEFAULT, N::VUNGLE);  // C was never initialised: only marked
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(failed(2));
  EXPECT_EQ(manager->activeBannerAd, N::CHARTBOOST);

  // C takes over although it was marked as failed just before: failover looks at position only,
  // not at the mark.
  manager->SetBannerAdFailed(L::DEFAULT, N::CHARTBOOST);
  EXPECT_EQ(Take(), (Journal{"C:init"}));
  EXPECT_EQ(manager->activeBannerAd, N::VUNGLE);

  manager->SetBannerAdFailed(L::DEFAULT, N::VUNGLE);  // the last one: no wrap-around, no retry
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(manager->activeBannerAd, N::VUNGLE);

  // The step starts from the banner that reported, not from the active one: C is active, but the
  // entry after A is B.
  manager->SetBannerAdFailed(L::DEFAULT, N::ADMOB);  // A again: B initialised again and active
  EXPECT_EQ(Take(), (Journal{"B:init"}));
  EXPECT_EQ(manager->activeBannerAd, N::CHARTBOOST);
  // Initialising B again does not clear its earlier mark.
  EXPECT_TRUE(failed(0) && failed(1) && failed(2));

  // The manager does not show the new banner itself; the next request shows it.
  GameManager::SetAds_Enabled(true);
  manager->ShowBannerAd();
  EXPECT_EQ(Take(), (Journal{"B:hide", "B:show"}));
}

TEST(AdNamesTest, DisplayNamesAndDefaultForEveryOtherValue) {
  struct Case {
    std::string got, want;
  };
  // Covers values without a name of their own too: HOUSE is a declared network and the casts lie
  // outside the named values, yet all of them give "Default".
  const Case cases[] = {
      {AdvertisementManager::GetAdNetworkName(N::DEFAULT), "Default"},
      {AdvertisementManager::GetAdNetworkName(N::ADMOB), "AdMob"},
      {AdvertisementManager::GetAdNetworkName(N::CHARTBOOST), "Chartboost"},
      {AdvertisementManager::GetAdNetworkName(N::VIDORA), "Vidora"},
      {AdvertisementManager::GetAdNetworkName(N::VUNGLE), "Vungle"},
      {AdvertisementManager::GetAdNetworkName(N::HOUSE), "Default"},
      {AdvertisementManager::GetAdNetworkName(static_cast<N>(-1)), "Default"},
      {AdvertisementManager::GetAdsLoopName(L::DEFAULT), "Default"},
      {AdvertisementManager::GetAdsLoopName(L::MAINMENU), "Main Menu"},
      {AdvertisementManager::GetAdsLoopName(L::GAMEPLAY), "Game Play"},
      {AdvertisementManager::GetAdsLoopName(L::GAMEOVER), "Game Over"},
      {AdvertisementManager::GetAdsLoopName(L::INCENTIVIZED), "Incentive"},
      {AdvertisementManager::GetAdsLoopName(static_cast<L>(5)), "Default"},
      {AdvertisementManager::GetAdTypeName(eAdsType::BANNER), "Banner"},
      {AdvertisementManager::GetAdTypeName(eAdsType::INTERSTITIAL), "Interstitial"},
      {AdvertisementManager::GetAdTypeName(eAdsType::VIDEO), "Video"},
      {AdvertisementManager::GetAdTypeName(eAdsType::REWARDEDVIDEO), "RewardedVideo"},
      {AdvertisementManager::GetAdTypeName(static_cast<eAdsType>(-1)), "Default"},
      {AdvertisementManager::GetAdTypeName(static_cast<eAdsType>(4)), "Default"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST_F(AdvertisementManagerTest, FirstSessionPlayedIsSetOnDestructionWithoutAnExplicitSave) {
  Start({}, {});
  EXPECT_FALSE(AdvertisementManager::firstSessionPlayed());
  PreferenceStore::Instance().SetInt("FirstSessionPlayed", 7);  // any non-zero value reads as true
  EXPECT_TRUE(AdvertisementManager::firstSessionPlayed());
  AdvertisementManager::SetfirstSessionPlayed(false);
  // The default of -1 tells a stored 0 from a missing key, so setting false must write the value
  // and not delete it.
  EXPECT_EQ(PreferenceStore::Instance().GetInt("FirstSessionPlayed", -1), 0);

  // Taken just before the destruction, so the comparison at the end covers that step alone.
  int saves = PreferenceStore::Instance().SaveCount();
  scene.Destroy(managerObject);
  // The destruction is carried out during this frame, and only then is the flag expected.
  scene.Tick(kStep);
  EXPECT_EQ(PreferenceStore::Instance().GetInt("FirstSessionPlayed", 0), 1);
  EXPECT_EQ(PreferenceStore::Instance().SaveCount(), saves);
}

TEST_F(AdvertisementManagerTest, FirstSessionPlayedIsSetWhenTheApplicationQuits) {
  Start({}, {});
  // Calls the handler directly, so the manager is still alive and the flag cannot come from its
  // destruction.
  manager->OnApplicationQuit();
  EXPECT_TRUE(AdvertisementManager::firstSessionPlayed());
}

TEST_F(AdvertisementManagerTest, InstanceIsTheRegisteredManagerAndFallsBackToTheSceneOnceItIsGone) {
  EXPECT_EQ(AdvertisementManager::Instance(), manager);
  GameObject* other = scene.CreateObject("Other");
  auto* second = other->AddComponent<AdvertisementManager>();  // registers itself on creation
  EXPECT_EQ(AdvertisementManager::Instance(), second);
  scene.Destroy(other);
  scene.Tick(kStep);
  // The newest registration is gone, so the lookup has to find the first manager, which is still
  // in the scene.
  EXPECT_EQ(AdvertisementManager::Instance(), manager);
  scene.Destroy(managerObject);
  scene.Tick(kStep);
  // With no manager left the result is null; none is created on demand, so callers must allow for
  // that.
  EXPECT_EQ(AdvertisementManager::Instance(), nullptr);
}
}  // namespace
