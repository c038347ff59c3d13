#pragma once
// One adapter entry's settings, edited in the scene.
#include <cstdint>

#include "services/AdsEnums.h"

struct AdNetworkConfiguration {
  eAdsLoop showAdAt = eAdsLoop::DEFAULT;
  eAdsCategory adCategory = eAdsCategory::MONETIZATION;
  eAdsType adType = eAdsType::BANNER;
  int32_t adPriority = 0;  // lower is tried first
  bool adReady = false;    // loaded and not shown yet (non-VIDEO entries)
  bool adFailedToLoad = false;

  bool AdReady() const { return adReady; }
  void SetAdReady(bool ready) { adReady = ready; }
  bool AdFailedToLoad() const { return adFailedToLoad; }
  void SetAdFailedToLoad(bool failed) { adFailedToLoad = failed; }
};
