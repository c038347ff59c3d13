/*
 * Checks how the shared instances of GameManager and SoundManager are found, created, refused and
 * torn down, and what the game manager does when it wakes, pauses or stores the consent flag.
 * Instance() uses a component already in the scene and creates an object if there is none.
 * Destroying the instance in use raises a quitting flag that makes later calls return null until a
 * new Scene begins. Log messages are counted to show that repeated calls report once.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

namespace {
class SingletonTest : public ::testing::Test {
 protected:
  Scene scene;
};

TEST_F(SingletonTest, MissingInstanceIsCreatedOnceAndKept) {
  GameManager* first = GameManager::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject()->name, "(singleton) GameManager");
  EXPECT_EQ(GameManager::Instance(), first);
  EXPECT_EQ(scene.FindObjectsOfType<GameManager>().size(), 1u);
  EXPECT_EQ(Log::Count("[Singleton] An instance of GameManager is needed in the scene, so '(singleton) "
                       "GameManager' was created",
                       LogLevel::Info),
            1);
}

TEST_F(SingletonTest, PlacedInstanceIsUsedAndLoggedOnce) {
  GameObject* placed = scene.CreateObject("Sound");
  auto* sound = placed->AddComponent<SoundManager>();
  EXPECT_EQ(SoundManager::Instance(), sound);
  EXPECT_EQ(SoundManager::Instance(), sound);
  EXPECT_EQ(Log::Count("[Singleton] Using instance already created: Sound", LogLevel::Info), 1);
}

TEST_F(SingletonTest, TwoInstancesLogTheErrorOnceAndTheFirstIsUsed) {
  auto* a = scene.CreateObject("A")->AddComponent<SoundManager>();
  scene.CreateObject("B")->AddComponent<SoundManager>();
  // The instance created first wins, and the repeated call shows that the error is not logged
  // again once the choice is made.
  EXPECT_EQ(SoundManager::Instance(), a);
  EXPECT_EQ(SoundManager::Instance(), a);
  EXPECT_EQ(Log::Count("[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                       "Reopenning the scene might fix it.",
                       LogLevel::Error),
            1);
}

TEST_F(SingletonTest, DestroyedSoundManagerIsNeverRecreated) {
  GameObject* o = scene.CreateObject("Sound");
  o->AddComponent<SoundManager>();
  scene.Destroy(o);
  // Destruction takes effect at the end of the frame, so the tick has to come before the checks.
  scene.Tick(1.0 / 60);
  EXPECT_EQ(SoundManager::Instance(), nullptr);
  EXPECT_EQ(scene.FindObjectsOfType<SoundManager>().size(), 0u);
  EXPECT_EQ(Log::Count("[Singleton] Instance 'SoundManager' already destroyed on application quit. Won't create "
                       "again - returning null.",
                       LogLevel::Warning),
            1);
}

TEST_F(SingletonTest, ANewRunStartsWithoutTheQuittingFlag) {
  {
    Scene run;
    GameObject* o = run.CreateObject("Sound");
    o->AddComponent<SoundManager>();
    run.Destroy(o);
    run.Tick(1.0 / 60);
    EXPECT_EQ(SoundManager::Instance(), nullptr);
  }
  Scene next;
  EXPECT_NE(SoundManager::Instance(), nullptr);
}

class GameManagerTest : public ::testing::Test {
 protected:
  GameManager* Place(const std::string& name) {
    GameObject* o = scene.CreateObject(name);
    // The tag is set before the component, because GameManager does its duplicate check inside
    // AddComponent.
    o->tag = "GameManager";
    return o->AddComponent<GameManager>();
  }
  Scene scene;
};

TEST_F(GameManagerTest, CreationFillsTheCatalogueAndAResetsSoundPaused) {
  GameManager* gm = Place("GameManager");
  // No frame has run yet: the dictionaries are filled while the component is being added.
  EXPECT_EQ(gm->categoriesDictionary().Count(), 8u);
  EXPECT_EQ(gm->veggiesDictionary().Count(), 10u);
  EXPECT_EQ(gm->baconsDictionary().Keys().back(), "Bacon8");
  EXPECT_FALSE(gm->isSoundPaused);
  EXPECT_FALSE(gm->gameObject()->IsPendingDestroy());
}

TEST_F(GameManagerTest, NewcomerRemovesItselfAndTheKeptOneStaysReachable) {
  GameManager* kept = Place("GameManager");
  EXPECT_EQ(GameManager::Instance(), kept);
  GameManager* newcomer = Place("GameManager (2)");
  EXPECT_TRUE(newcomer->gameObject()->IsPendingDestroy());
  scene.Tick(1.0 / 60);
  EXPECT_EQ(GameManager::Instance(), kept);
  // A newcomer leaving must not raise the flag, or the kept manager would become unreachable; the
  // flag goes up when the kept one is destroyed.
  EXPECT_FALSE(GameManager::ApplicationIsQuitting());

  scene.Destroy(kept->gameObject());
  scene.Tick(1.0 / 60);
  EXPECT_TRUE(GameManager::ApplicationIsQuitting());
  EXPECT_EQ(GameManager::Instance(), nullptr);
}

TEST_F(GameManagerTest, ConsentFlagLivesInPreferencesWithoutASave) {
  // Compared at the end to show that writing the flag does not trigger a save.
  int saves = PreferenceStore::Instance().SaveCount();
  EXPECT_FALSE(GameManager::Ads_Enabled());
  GameManager::SetAds_Enabled(true);
  EXPECT_TRUE(GameManager::Ads_Enabled());
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(PreferenceStore::Instance().GetInt("ADS_ENABLED", -1), 1);
  GameManager::SetAds_Enabled(false);
  EXPECT_EQ(PreferenceStore::Instance().GetInt("ADS_ENABLED", -1), 0);
  EXPECT_EQ(PreferenceStore::Instance().SaveCount(), saves);
}

TEST_F(GameManagerTest, PauseStopsScaledTime) {
  GameManager* gm = Place("GameManager");
  gm->PauseGame();
  double before = Time::Now();
  scene.RunFrames(10);
  EXPECT_TRUE(gm->isPaused);
  // Exact equality works for doubles here: while paused nothing is added to the clock, so ten
  // frames leave the same value.
  EXPECT_EQ(Time::Now(), before);
  gm->UnPauseGame();
  scene.RunFrames(10);
  EXPECT_FALSE(gm->isPaused);
  EXPECT_GT(Time::Now(), before);
}
}  // namespace
