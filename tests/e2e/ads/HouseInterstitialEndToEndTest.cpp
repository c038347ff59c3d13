// Three games through the built program, headless. The first eating screen brings the rate
// popup and no card over it; the second brings the house card, whose Play button starts the
// new burger the card shows; the third is within the card's cap and has none.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/RunZestora.h"

namespace {
const char* kCard = "AdvertisementManager/HouseInterstitial/HouseAdCard";
const char* kClose = "AdvertisementManager/HouseInterstitial/HouseAdCard/Close";

// The paths of the active objects in each "dump" of the output, in order.
std::vector<std::set<std::string>> Dumps(const std::string& out) {
  std::vector<std::set<std::string>> dumps;
  std::istringstream in(out);
  for (nlohmann::json doc; in >> std::ws && !in.eof();) {
    try {
      in >> doc;
    } catch (const nlohmann::json::exception&) {
      break;
    }
    std::set<std::string> paths;
    for (const auto& o : doc["objects"]) paths.insert(o["path"].get<std::string>());
    dumps.push_back(std::move(paths));
  }
  return dumps;
}

const char* kPlay = "AdvertisementManager/HouseInterstitial/HouseAdCard/Play";

// From the making screen to the eating screen with a one-patty burger.
std::string OneBurger() {
  return "tap Patty1\n"
         "wait 0.5\n"
         "tap Bun\n"
         "wait 1\n"
         "tap Camera/BurgurMakingPanel/BunGrid/Scroll/Grid/0.0\n"
         "wait 1\n"
         "tap Camera/BurgurMakingPanel/Next\n"
         "wait 1.5\n"
         "tap Camera/AddOnPanel/Controls/Next\n"
         "wait 2\n"
         "dump\n";
}

TEST(HouseInterstitialEndToEndTest, NoCardOverTheRatePopupThenOneClosedWithPlayThenNoneWithinTheCap) {
  ZestoraFolder folder;
  const std::string script = "wait 2\ntap Agree\nwait 1.5\ntap Play\nwait 1.5\n" + OneBurger() +
                             "expect-top RateUsPopUp\n"
                             "tap Camera/RateUsPopUp/PanelContainer/NotNow\n"
                             "wait 0.5\n"
                             "expect-top BurgurEatingPanel\n"
                             "tap ReplayButton\n"
                             "wait 1.5\n" +
                             OneBurger() + "screenshot card.png\ntap " + kPlay +
                             "\n"
                             "wait 1.5\n"
                             "dump\n"
                             "expect-top BurgurMakingPanel\n" +
                             OneBurger();
  ZestoraRun run = folder.Run("--headless --data-dir data --script -", script);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<std::set<std::string>> dumps = Dumps(run.out);
  ASSERT_EQ(dumps.size(), 4u) << run.out;
  EXPECT_TRUE(dumps[0].count("Camera/RateUsPopUp"));
  EXPECT_FALSE(dumps[0].count(kCard)) << "never over the rate popup";
  EXPECT_TRUE(dumps[1].count(kCard));
  EXPECT_TRUE(dumps[1].count(kPlay));
  EXPECT_TRUE(dumps[1].count(kClose));
  EXPECT_FALSE(dumps[2].count(kCard)) << "Play closes the card";
  EXPECT_TRUE(dumps[2].count("Camera/BurgurMakingPanel")) << "the card showed a new burger to make";
  EXPECT_FALSE(dumps[2].count("Camera/BurgurEatingPanel"));
  EXPECT_TRUE(dumps[3].count("Camera/BurgurEatingPanel"));
  EXPECT_FALSE(dumps[3].count(kCard)) << "one game after a card";
  EXPECT_GT(folder.Read("card.png").size(), 1000u);
  // Every start leaves its invitation for the desktop service.
  nlohmann::json pending = nlohmann::json::parse(folder.Read("data/notifications.json"));
  EXPECT_EQ(pending["notifications"].size(), 1u);
}
}  // namespace
