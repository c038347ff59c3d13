// One game through the built program, headless: consent, a burger, the add-on screen, and the
// eating screen's request for an ad brings up the house card, which closes with its cross.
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

TEST(HouseInterstitialEndToEndTest, TheEatingScreensRequestShowsTheCardWhichSwallowsTapsAndClosesWithItsCross) {
  ZestoraFolder folder;
  const std::string script =
      "wait 2\n"
      "tap Agree\n"
      "wait 1.5\n"
      "tap Play\n"
      "wait 1.5\n"
      "tap Patty1\n"
      "wait 0.5\n"
      "tap Bun\n"
      "wait 1\n"
      "tap Camera/BurgurMakingPanel/BunGrid/Scroll/Grid/0.0\n"
      "wait 1\n"
      "tap Camera/BurgurMakingPanel/Next\n"
      "wait 1.5\n"
      "tap Camera/AddOnPanel/Controls/Next\n"
      "wait 0.5\n"
      "dump\n"  // the card is up, the cross not yet
      "tap Camera/RateUsPopUp/PanelContainer/NotNow\n"  // lands on the card, not the popup
      "expect-top RateUsPopUp\n"
      "wait 1.5\n"
      "dump\n"
      "screenshot card.png\n"
      "tap " + std::string(kClose) + "\n"
      "wait 0.2\n"
      "dump\n"
      "screenshot closed.png\n"
      "tap Camera/RateUsPopUp/PanelContainer/NotNow\n"
      "wait 0.5\n"
      "expect-top BurgurEatingPanel\n";
  ZestoraRun run = folder.Run("--headless --data-dir data --script -", script);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<std::set<std::string>> dumps = Dumps(run.out);
  ASSERT_EQ(dumps.size(), 3u) << run.out;
  EXPECT_TRUE(dumps[0].count("Camera/BurgurEatingPanel"));
  EXPECT_TRUE(dumps[0].count(kCard));
  EXPECT_FALSE(dumps[0].count(kClose));
  EXPECT_TRUE(dumps[1].count(kClose));
  EXPECT_FALSE(dumps[2].count(kCard));
  EXPECT_TRUE(dumps[2].count("Camera/BurgurEatingPanel"));
  EXPECT_GT(folder.Read("card.png").size(), 1000u);
  // Every start leaves its invitation for the desktop service.
  nlohmann::json pending = nlohmann::json::parse(folder.Read("data/notifications.json"));
  EXPECT_EQ(pending["notifications"].size(), 1u);
}
}  // namespace
