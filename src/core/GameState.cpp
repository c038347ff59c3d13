/*
 * Turns a navigation state into text by scanning a fixed table of value and name pairs.
 */
#include "core/GameState.h"

#include <utility>

namespace {
constexpr std::pair<GameState, const char*> kNames[] = {
    {GameState::MainMenu, "MainMenu"},
    {GameState::SelectionScene, "SelectionScene"},
    {GameState::BurgurMakingPanel, "BurgurMakingPanel"},
    {GameState::BurgurEatingPanel, "BurgurEatingPanel"},
    {GameState::AddOnPanel, "AddOnPanel"},
    {GameState::PrivacyPolicy, "PrivacyPolicy"},
    {GameState::RateUsPopUp, "RateUsPopUp"},
    {GameState::GDPRConsentPopup, "GDPRConsentPopup"},
    {GameState::GDPRConsentWithdrawalPopup, "GDPRConsentWithdrawalPopup"},
    {GameState::PhotoAlbum, "PhotoAlbum"},
};
}  // namespace

std::string GameStateName(GameState state) {
  for (const auto& [value, name] : kNames)
    if (value == state) return name;
  // A value without a row comes out as its number: 7 gives "7", while 13 has a row and gives
  // "GDPRConsentPopup".
  return std::to_string(static_cast<int32_t>(state));
}

