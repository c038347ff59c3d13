#pragma once
// The advertising enumerations. Their values are fixed: scenes and adapters store them.
#include <cstdint>

/// Where in the game an ad may appear (the placement an entry serves or a request names).
enum class eAdsLoop : int32_t { DEFAULT = 0, MAINMENU = 1, GAMEPLAY = 2, GAMEOVER = 3, INCENTIVIZED = 4 };

/// The identity of a network adapter. HOUSE and HOUSE_BACKUP are our own offline
/// cross-promotion adapters; two identities so a house banner can fail over to the other.
enum class eAdsNetwork : int32_t {
  DEFAULT = 0,
  ADMOB = 1,
  CHARTBOOST = 2,
  VIDORA = 3,
  VUNGLE = 4,
  HOUSE = 5,
  HOUSE_BACKUP = 6,
};

/// How the manager decides an entry is ready: VIDEO entries are asked, the others keep a flag.
enum class eAdsCategory : int32_t { MONETIZATION = 0, CROSSPROMO = 1, VIDEO = 2 };

/// The ad format of an entry; the manager does not read it, adapters may.
enum class eAdsType : int32_t { BANNER = 0, INTERSTITIAL = 1, VIDEO = 2, REWARDEDVIDEO = 3 };

enum class eBannerAdPosition : int32_t { TOP = 0, BOTTOM = 1 };
