/*
 * Turns the scene into one line of text and prints it once it has stopped changing. Describe
 * builds the line from scratch and keeps no state; AfterFrame compares it with the previous
 * frame's line and counts how long it has held. Wanted only reads the environment, so the caller
 * decides whether to make a report at all.
 */
#include "app/LayoutReport.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/AutomationTargets.h"
#include "building/BurgurMakingPanel.h"
#include "core/GameNavigationController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIInputSystem.h"
#include "scene/GameScene.h"

namespace {
constexpr int kSteadyFrames = 6;  // a tenth of a second: slides and pop-ins have ended
}

bool LayoutReport::Wanted() { return std::getenv("ZESTORA_REPORT_LAYOUT") != nullptr; }

std::string LayoutReport::Describe(const Scene& scene, int pointWidth, int pointHeight) {
  const auto* input = scene.GetSystem<UIInputSystem>();
  std::string top = CurrentTopStateName();
  std::string line = "layout " + (top.empty() ? std::string("none") : top) + " " + std::to_string(pointWidth) + "x" +
                     std::to_string(pointHeight);
  // The burger's layers change no button, yet a test must see each one land.
  if (auto* navigation = GameNavigationController::Instance())
    if (auto* making = dynamic_cast<BurgurMakingPanel*>(navigation->LivePanel(GameState::BurgurMakingPanel)))
      line += " layers=" + std::to_string(making->prefabCounter);
  // Without an input system nothing can be hit-tested, so the line ends here with no buttons.
  if (!input || pointWidth <= 0 || pointHeight <= 0) return line;
  // Pixels per unit times points per pixel: at 2 pixels per unit, a window 1000 points and 2000
  // pixels wide has 1 point per unit.
  const float pointsPerUnit = Screen::PixelsPerUnit() * float(pointWidth) / float(Screen::Width());
  scene.Walk([&](GameObject* o) {
    const auto* collider = o->GetComponent<BoxCollider>();
    if (!o->ActiveInHierarchy() || !o->GetComponent<UIButton>() || !collider || !collider->Enabled()) return;
    const auto bounds = AutomationTargets::WorldBounds(*o);
    if (!bounds) return;
    const Vector2 centre{bounds->x + bounds->width * 0.5f, bounds->y + bounds->height * 0.5f};
    if (input->HitTest(centre) != o) return;  // covered, clipped away or off the screen
    std::string path = AutomationTargets::PathOf(*o);
    // Drops the seven characters of "Camera/", and only at the start of the path.
    if (path.rfind("Camera/", 0) == 0) path.erase(0, 7);
    // World coordinates start in the middle of the window with y upwards, window points at the top
    // left with y downwards, hence the minus below. In a 1024x768 window the world's origin
    // becomes 512,384.
    const long x = std::lround(pointWidth * 0.5f + centre.x * pointsPerUnit);
    const long y = std::lround(pointHeight * 0.5f - centre.y * pointsPerUnit);
    if (x < 0 || y < 0 || x >= pointWidth || y >= pointHeight) return;
    line += " " + path + "@" + std::to_string(x) + "," + std::to_string(y);
  });
  return line;
}

void LayoutReport::AfterFrame(const Scene& scene, int pointWidth, int pointHeight) {
  std::string now = Describe(scene, pointWidth, pointHeight);
  // A changed line starts again at 0, so the count reaches kSteadyFrames on the seventh equal
  // frame in a row.
  steadyFrames_ = now == seen_ ? steadyFrames_ + 1 : 0;
  seen_ = std::move(now);
  // Testing for exactly kSteadyFrames gives each steady spell one chance to print. A layout that
  // moved and came back to the line printed last stays silent.
  if (steadyFrames_ != kSteadyFrames || seen_ == printed_) return;
  printed_ = seen_;
  std::printf("%s\n", printed_.c_str());
  std::fflush(stdout);
}
