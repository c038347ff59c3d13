#pragma once
// Our own cross-promotion interstitial, offline: it "loads" one of its local pictures, reports
// it ready, and when shown puts a full-screen card over the game. The child closes it with a
// big cross that appears after a short delay. The card leads nowhere: it only closes.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Texture.h"
#include "platform/ui/BackKeyReceiver.h"
#include "services/BasicAdNetwork.h"

class UITexture;

class HouseInterstitialAd : public BasicAdNetwork, public BackKeyReceiver {
  DECLARE_COMPONENT(HouseInterstitialAd)
 public:
  /// Picture paths ("Ads/HouseAd1"), shown in turn.
  std::vector<std::string> pictures;
  /// The card (inactive until shown): above every panel, swallowing taps meant for the game.
  ObjectRef card;
  Ref<UITexture> cardImage;
  ObjectRef closeButton;
  /// Real seconds before the cross appears (real time, so a paused game still gets it).
  float closeDelay = 1.5f;

  /// Loads the next picture and reports it ready to the manager.
  void InitNetwork() override;
  void ShowAd() override;
  void HideAd() override;
  bool isAdReady() override { return loaded_ != nullptr; }
  eAdsNetwork GetAdNetworkInfo() override { return eAdsNetwork::HOUSE; }

  /// Bound to the cross: closes the card and loads the next picture.
  void OnCloseClicked();
  bool IsShowing() const;
  /// While the card shows, the back key is the card's: it closes it once its cross is out.
  bool OnBackKey() override;

  void Update() override;

 private:
  void LoadNext();
  void RevealClose();
  std::shared_ptr<Texture> loaded_;
  size_t nextPicture_ = 0;
  double revealAt_ = -1;  // unscaled time; negative: nothing waiting
};
