#pragma once
// Our own interstitial, offline: it "loads" one of its local pictures, reports it ready, and
// when shown puts a full-screen card over the game. Each card shows something the game has (a
// new burger to make, the child's photo album) and its Play button goes there; the big cross,
// which appears after a short delay, only closes it. It is ready only now and then (a few
// minutes and two games after the last card) and never while a popup is up.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Texture.h"
#include "core/GameState.h"
#include "platform/ui/BackKeyReceiver.h"
#include "services/BasicAdNetwork.h"

class UITexture;

class HouseInterstitialAd : public BasicAdNetwork, public BackKeyReceiver {
  DECLARE_COMPONENT(HouseInterstitialAd)
 public:
  /// What a card shows and where its Play button goes.
  struct Card {
    std::string picture;  // "Ads/HouseAd1"
    GameState opens = GameState::BurgurMakingPanel;  // a fresh making screen, or PhotoAlbum
  };
  /// Shown in turn; an album card only while photos are allowed.
  std::vector<Card> cards;
  /// The card (inactive until shown): above every panel, swallowing taps meant for the game.
  ObjectRef card;
  Ref<UITexture> cardImage;
  ObjectRef closeButton;
  ObjectRef playButton;
  /// Real seconds before the cross appears (real time, so a paused game still gets it).
  float closeDelay = 1.5f;
  /// After a card, the next waits this many real seconds and this many new games.
  double capSeconds = 180;
  int32_t capGames = 2;

  /// Loads the next picture and reports it ready to the manager.
  void InitNetwork() override;
  void ShowAd() override;
  void HideAd() override;
  bool isAdReady() override { return CanShow(); }
  eAdsNetwork GetAdNetworkInfo() override { return eAdsNetwork::HOUSE; }

  /// Bound to the cross: closes the card and loads the next picture.
  void OnCloseClicked();
  /// Bound to the card's Play button: closes the card and goes where it shows (back to a fresh
  /// making screen, or to the album from the main menu).
  void OnPlayClicked();
  /// Told of every screen change: counts games (an eating screen reached from outside it)
  /// and withdraws or reports readiness as popups come and go.
  void OnGameStateChanged(GameState state);
  bool IsShowing() const;
  /// While the card shows, the back key is the card's: it closes it once its cross is out.
  bool OnBackKey() override;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void LoadNext();
  void RevealClose();
  void Close();
  bool CanShow() const;
  bool PopupUp() const;
  /// Puts the manager's ready flag in line with CanShow().
  void Report();
  int subscription_ = 0;
  bool lastWasGame_ = false;  // the last state was the eating screen or a popup over it
  int32_t gamesSinceCard_ = 1 << 20;
  double shownAt_ = -1e18;
  std::shared_ptr<Texture> loaded_;
  GameState loadedOpens_ = GameState::BurgurMakingPanel;
  GameState shownOpens_ = GameState::BurgurMakingPanel;
  size_t nextPicture_ = 0;
  double revealAt_ = -1;  // unscaled time; negative: nothing waiting
};
