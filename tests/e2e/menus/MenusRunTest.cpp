// The built game, headless, from a fresh data folder: consent, main menu, privacy and back,
// the rate popup and Not now; then a second start that goes straight to the menu and rates.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <nlohmann/json.hpp>

#include "app/RunZestora.h"

namespace {
std::array<int, 3> PixelAt(const std::filesystem::path& png, int x, int yFromTop) {
  SDL_Surface* shot = IMG_Load(png.c_str());
  EXPECT_TRUE(shot) << png << ": " << IMG_GetError();
  if (!shot) return {-1, -1, -1};
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGB24, 0);
  const uint8_t* p = static_cast<const uint8_t*>(rgb->pixels) + yFromTop * rgb->pitch + x * 3;
  std::array<int, 3> out{p[0], p[1], p[2]};
  SDL_FreeSurface(rgb);
  SDL_FreeSurface(shot);
  return out;
}

TEST(MenusRun, FromAFreshFolderThroughConsentMenuPrivacyAndTheRatePopup) {
  ZestoraFolder folder;
  folder.Write("first.txt",
               "frames 40\n"
               "expect-top GDPRConsentPopup\n"
               "screenshot consent.png\n"
               "tap Agree\n"
               "frames 30\n"
               "expect-top GDPRConsentPopup\n"
               "wait 1\n"
               "expect-top MainMenu\n"
               "screenshot menu.png\n"
               "tap Privacy\n"
               "expect-top PrivacyPolicy\n"
               "tap Ok\n"
               "expect-top MainMenu\n"
               "tap Feedback\n"
               "frames 40\n"
               "expect-top RateUsPopUp\n"
               "tap 4\n"
               "tap NotNow\n"
               "expect-top MainMenu\n");
  ZestoraRun first = folder.Run("--headless --data-dir data --script first.txt");
  ASSERT_EQ(first.exitCode, 0) << first.err;
  auto prefs = nlohmann::json::parse(folder.Read("data/prefs.json"), nullptr, false);
  ASSERT_FALSE(prefs.is_discarded()) << folder.Read("data/prefs.json");
  EXPECT_NE(prefs.dump().find("\"ADS_ENABLED\":1"), std::string::npos) << prefs.dump();
  EXPECT_EQ(prefs.dump().find("isRateDone"), std::string::npos) << "Not now stored a rating";

  // The cream card over the dimmed menu, then the green Play button in the middle.
  auto card = PixelAt(folder.path / "consent.png", 640, 190);
  EXPECT_GT(card[0], 230);
  EXPECT_GT(card[1], 220);
  auto play = PixelAt(folder.path / "menu.png", 600, 380);
  EXPECT_GT(play[1], play[0] + 40);
  EXPECT_GT(play[1], play[2] + 40);

  // The second start remembers the consent; Rate asks the grown-ups first, and a closed gate
  // opens nothing and records nothing.
  folder.Write("second.txt",
               "frames 2\n"
               "expect-top MainMenu\n"
               "tap Feedback\n"
               "frames 40\n"
               "tap Rate\n"
               "frames 2\n"
               "tap Digit5\n"
               "tap GrownUpGate/Close\n"
               "expect-top MainMenu\n"
               "tap Feedback\n"
               "expect-top RateUsPopUp\n");
  ZestoraRun second = folder.Run("--headless --data-dir data --script second.txt");
  ASSERT_EQ(second.exitCode, 0) << second.err;
  EXPECT_EQ(second.err.find("Link (not opened"), std::string::npos) << second.err;
  EXPECT_EQ(folder.Read("data/prefs.json").find("\"isRateDone\""), std::string::npos);
}
}  // namespace
