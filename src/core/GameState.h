#pragma once
// Navigation states, one per screen or popup. The numbers are fixed.
#include <cstdint>
#include <string>

enum class GameState : int32_t {
  MainMenu = 0,
  SelectionScene = 1,
  BurgurMakingPanel = 2,
  BurgurEatingPanel = 3,
  AddOnPanel = 4,
  PrivacyPolicy = 5,
  RateUsPopUp = 6,
  GDPRConsentPopup = 13,
  GDPRConsentWithdrawalPopup = 14,
  PhotoAlbum = 20,
};

/// The enumerator's name ("MainMenu"); the number as text for a value with no name.
std::string GameStateName(GameState state);
