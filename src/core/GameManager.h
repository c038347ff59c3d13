#pragma once
// What one screen hands to the next, kept for the whole run: the catalogue, where the next
// burger layer goes, the burger object and its captured picture, the four add-on choices,
// the run flags, and the stored consent flag.
#include <memory>

#include "catalogue/Catalogue.h"
#include "core/Singleton.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/engine/PreferenceKeys.h"
#include "platform/engine/Texture.h"

class GameManager : public Singleton<GameManager> {
  DECLARE_COMPONENT(GameManager)
 public:
  static constexpr const char* ADS_ENABLED = PreferenceKeys::ADS_ENABLED;

  Catalogue catalogue;  // built from IngredientCategories() when it wakes
  const CatalogueDictionary& categoriesDictionary() const { return catalogue.Categories(); }
  const CatalogueDictionary& saucesDictionary() const { return catalogue.Items("Sauce"); }
  const CatalogueDictionary& letuceDictionary() const { return catalogue.Items("Letuce"); }
  const CatalogueDictionary& cheeseDictionary() const { return catalogue.Items("Cheese"); }
  const CatalogueDictionary& pattiesDictionary() const { return catalogue.Items("Patty"); }
  const CatalogueDictionary& eggsDictionary() const { return catalogue.Items("Egg"); }
  const CatalogueDictionary& veggiesDictionary() const { return catalogue.Items("Veggies"); }
  const CatalogueDictionary& baconsDictionary() const { return catalogue.Items("Bacon"); }
  Vector2 newPos;
  std::shared_ptr<Texture> burgurImage;  // owned: replacing it releases the old picture
  ObjectRef burgurObject;                // a reference into the making panel, not a copy
  Rect burgurBounds;                     // where the photographed burger stood, world units
  int32_t bgCounter = 0;
  int32_t tableCounter = 0;
  int32_t drinkCounter = 0;
  int32_t friesCounter = 0;
  bool isPaused = false;
  bool isRateDone = false;
  bool isSoundPaused = false;

  /// Consent, stored under "ADS_ENABLED" (not 0: given). Setting it does not save the store.
  static bool Ads_Enabled();
  static void SetAds_Enabled(bool enabled);

  void Awake() override;
  void OnDestroy() override;

  void PauseGame();
  void UnPauseGame();
  /// The more-games buttons call it; there is no catalogue of other games to show.
  void ShowMoreApps();
  /// The invitation to come back, 8 hours ahead.
  void ScheduleLocalNotification();
};
