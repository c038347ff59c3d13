/*
 * Runs a loop of loading, offering, showing and closing. LoadNext fills loaded_ with the next
 * usable picture, ShowAd moves it onto the card and restarts both caps, and Close hides the card
 * and loads again. Readiness hangs on the clock, the games played and the screen on top, so loads,
 * screen changes and updates go through Report, which compares CanShow with the ready flag. HideAd
 * by itself loads nothing.
 */
#include "services/HouseInterstitialAd.h"

#include "core/BasePanel.h"
#include "core/GameNavigationController.h"
#include "core/GameStateListener.h"
#include "core/SoundManager.h"
#include "platform/device/GrownUpSwitches.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UITexture.h"
#include "services/AdvertisementManager.h"

void HouseInterstitialAd::InitNetwork() { LoadNext(); }

// Tries each card at most once per call, and none while a picture is still held. The index moves
// on before the album check, so a skipped card does not block the turn: with three cards and
// nextPicture_ at 2, the order is 2, 0, 1.
void HouseInterstitialAd::LoadNext() {
  // A missing picture is skipped (Resources warns once); with none left nothing is reported.
  for (size_t tried = 0; tried < cards.size() && !loaded_; ++tried) {
    const Card& next = cards[nextPicture_ % cards.size()];
    nextPicture_ = (nextPicture_ + 1) % cards.size();
    if (next.opens == GameState::PhotoAlbum && !GrownUpSwitches::Get().photos) continue;
    loaded_ = Resources::LoadTexture(next.picture);
    loadedOpens_ = next.opens;
  }
  if (!loaded_) {
    Log::Warning("House interstitial: no picture to show");
    return;
  }
  Report();
}

bool HouseInterstitialAd::PopupUp() const {
  GameNavigationController* navigation = GameNavigationController::Instance();
  if (!navigation || navigation->navigationStack.empty()) return false;
  BasePanel* top = navigation->GetMenuForState(navigation->navigationStack.back());
  return top && top->isPopup;
}

// Both caps must have run out. A card shown at 100 s with the default caps can be followed at 280
// s at the earliest, and after two new games. The starting values of the counter and the time let
// the first card through.
bool HouseInterstitialAd::CanShow() const {
  return loaded_ && card.Get() && !IsShowing() && !PopupUp() && gamesSinceCard_ >= capGames &&
         Time::UnscaledNow() - shownAt_ >= capSeconds;
}

void HouseInterstitialAd::Report() {
  bool ready = CanShow();
  if (ready == configuration.AdReady()) return;
  if (!ready) {
    configuration.SetAdReady(false);
    return;
  }
  if (AdvertisementManager* manager = AdvertisementManager::Instance())
    manager->SetInterstitialAdReady(configuration.showAdAt, GetAdNetworkInfo());
}

void HouseInterstitialAd::Start() { subscription_ = game_states::Listen(this); }

void HouseInterstitialAd::OnDestroy() { game_states::StopListening(subscription_); }

void HouseInterstitialAd::OnGameStateChanged(GameState state) {
  bool game = state == GameState::BurgurEatingPanel;
  if (game && !lastWasGame_) ++gamesSinceCard_;
  GameNavigationController* navigation = GameNavigationController::Instance();
  // Eating, rate popup, eating again counts one game, because the popup keeps lastWasGame_ set; a
  // panel that is no popup clears it, so the next eating screen counts anew.
  BasePanel* panel = navigation ? navigation->GetMenuForState(state) : nullptr;
  // A popup over the eating screen (the rate popup) keeps the same game going.
  lastWasGame_ = game || (lastWasGame_ && panel && panel->isPopup);
  Report();
}

void HouseInterstitialAd::ShowAd() {
  GameObject* cardObject = card.Get();
  // The manager asks only when ready; this keeps a stale flag from covering a popup.
  if (!CanShow()) {
    Report();
    return;
  }
  if (UITexture* image = cardImage.Get()) image->SetTexture(loaded_);
  // Emptied so that LoadNext takes a new card after closing.
  loaded_.reset();
  // Kept apart because Close loads the next card, overwriting loadedOpens_, before OnPlayClicked
  // reads where to go.
  shownOpens_ = loadedOpens_;
  if (GameObject* close = closeButton.Get()) close->SetActive(false);
  cardObject->SetActive(true);
  if (UITexture* image = cardImage.Get()) {
    // A small pop so the card arrives rather than blinks in.
    GameObject* picture = image->gameObject();
    picture->localScale = Vector3{0.85f, 0.85f, 1};
    TweenScale::Begin(picture, 0.2f, Vector3::One());
  }
  revealAt_ = Time::UnscaledNow() + closeDelay;
  shownAt_ = Time::UnscaledNow();
  gamesSinceCard_ = 0;
}

void HouseInterstitialAd::HideAd() {
  revealAt_ = -1;
  if (GameObject* cardObject = card.Get()) cardObject->SetActive(false);
}

bool HouseInterstitialAd::IsShowing() const {
  GameObject* cardObject = card.Get();
  return cardObject && cardObject->ActiveInHierarchy();
}

void HouseInterstitialAd::Update() {
  double now = Time::UnscaledNow();
  // The tiny tolerance lets an update that lands a rounding error early still bring the cross.
  if (revealAt_ >= 0 && now + 1e-9 >= revealAt_) RevealClose();
  if (revealAt_ >= 0) WakeWithin(revealAt_ - now);
  if (loaded_ && !configuration.AdReady() && !IsShowing()) {
    Report();  // the cap runs out
    // At 130 s, with a card shown at 100 s and a cap of 180, this asks for an update within 150 s.
    // Once the time is up, what still holds the card back is left to screen changes.
    if (now - shownAt_ < capSeconds) WakeWithin(shownAt_ + capSeconds - now);
  }
}

void HouseInterstitialAd::RevealClose() {
  revealAt_ = -1;
  GameObject* close = closeButton.Get();
  if (!close || !IsShowing()) return;
  close->localScale = Vector3{0.2f, 0.2f, 1};
  close->SetActive(true);
  TweenScale::Begin(close, 0.25f, Vector3::One())->easing = Easing::Spring;
}

bool HouseInterstitialAd::OnBackKey() {
  if (!IsShowing()) return false;
  GameObject* close = closeButton.Get();
  if (close && close->ActiveInHierarchy()) OnCloseClicked();
  // Before the cross is out the key is still taken, so it does nothing to the screen below.
  return true;
}

void HouseInterstitialAd::OnCloseClicked() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonSound();
  Close();
}

void HouseInterstitialAd::OnPlayClicked() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonSound();
  Close();
  GameNavigationController* navigation = GameNavigationController::Instance();
  if (!navigation) return;
  if (shownOpens_ == GameState::PhotoAlbum) {
    navigation->PopMenuToState(GameState::MainMenu);
    navigation->PushPanel(GameState::PhotoAlbum);
  } else {
    navigation->PopMenuToState(GameState::BurgurMakingPanel);
  }
}

void HouseInterstitialAd::Close() {
  // Hidden first: the Report inside LoadNext refuses readiness while the card is showing.
  HideAd();
  LoadNext();
}

void HouseInterstitialAd::VisitHandles(HandleVisitor& visit) {
  BasicAdNetwork::VisitHandles(visit);
  visit(card, cardImage, closeButton, playButton);
}
