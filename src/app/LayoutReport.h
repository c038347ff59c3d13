#pragma once
// For tests that play the real window with the desktop's own mouse: whenever what a finger can
// reach has changed and then stayed put for a few frames, one line on standard output names the
// top screen, the window's size and every reachable button's centre, in window points:
//   layout BurgurMakingPanel 1024x768 layers=2 BurgurMakingPanel/Delete@143,506 ...
// Switched on by the environment variable ZESTORA_REPORT_LAYOUT; the game never reads it back.
#include <string>

class Scene;

class LayoutReport {
 public:
  /// Whether ZESTORA_REPORT_LAYOUT is set.
  static bool Wanted();
  /// The line for the scene as it stands, for a window of `pointWidth` × `pointHeight` points.
  static std::string Describe(const Scene& scene, int pointWidth, int pointHeight);
  /// Call once a frame, after drawing; prints a line when the layout settled on something new.
  void AfterFrame(const Scene& scene, int pointWidth, int pointHeight);

 private:
  std::string printed_, seen_;
  int steadyFrames_ = 0;
};
