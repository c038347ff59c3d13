#pragma once
// One game as automation scripts, for benchmarks that play the real scene: consent, a burger,
// the add-on screen, whatever card or popup comes up (the house card and the rate popup come
// and go with time and games), then the eating screen.
#include <sstream>
#include <string>

#include "app/AutomationDriver.h"
#include "app/AutomationScript.h"
#include "app/AutomationTargets.h"

namespace bench {
inline bool RunScript(AutomationDriver& driver, const std::string& text) {
  std::istringstream in(text);
  return driver.Run(AutomationScript::Parse(in)) == 0;
}

inline const std::string kAgree = "frames 5\ntap Agree\nwait 1.5\n";
inline const std::string kMakeABurger =
    "expect-top MainMenu\ntap Play\nwait 1\ntap PattyGrid/Patty1\nwait 0.5\ntap Cheese\nwait 1\n"
    "tap CheeseGrid/Cheese2\nwait 0.5\ntap Bun\nwait 1\ntap BunGrid/0.0\nwait 1.5\n";
inline const std::string kDressIt = "tap BurgurMakingPanel/Next\nwait 0.5\ntap DrinkButton\nwait 0.5\n";
inline const std::string kToTheTable = "tap AddOnPanel/Next\nwait 3.5\n";

/// Closes the house card and answers the rate popup where they are shown; true on the
/// eating screen.
inline bool ClearTheTable(AutomationDriver& driver, const Scene& scene) {
  const char* closers[][2] = {{"HouseAdCard/Close", "wait 1\n"}, {"RateUsPopUp/PanelContainer/NotNow", "wait 0.5\n"}};
  for (const auto& closer : closers)
    if (AutomationTargets::Find(scene, closer[0]) && !RunScript(driver, std::string("tap ") + closer[0] + "\n" + closer[1]))
      return false;
  return RunScript(driver, "expect-top BurgurEatingPanel\n");
}

/// From the main menu (or the consent popup of a first start) to the eating screen.
inline bool PlayToEating(AutomationDriver& driver, const Scene& scene, bool firstStart) {
  return (!firstStart || RunScript(driver, kAgree)) && RunScript(driver, kMakeABurger) &&
         RunScript(driver, kDressIt) && RunScript(driver, kToTheTable) && ClearTheTable(driver, scene);
}
}  // namespace bench
