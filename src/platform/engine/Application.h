#pragma once
// Application-level requests: quitting, and the orderly shutdown that saves preferences.
class Scene;

class Application {
 public:
  /// Asks the frame loop to stop after this frame.
  static void Quit();
  /// OnApplicationQuit on every component, everything destroyed, preferences saved.
  static void Shutdown(Scene& scene);
};
