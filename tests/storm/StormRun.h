#pragma once
// A seeded random walk over the real game scene, headless: taps on named objects and on
// random points, drags, presses and back keys, with the game's invariants checked after
// every frame. Each event is also an automation line, so a failing walk can be written out
// as a script and replayed with `zestora --headless --script`.
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

class HeadlessPlatform;
class Scene;

struct StormEvent {
  enum class Kind { TapObject, TapAt, Drag, PressRelease, BackKey, Wait };
  Kind kind = Kind::Wait;
  std::string objectPath;  // TapObject: what was aimed at (for the reader of a replay)
  Vector2 from{}, to{};
  int frames = 1;          // Drag: steps; PressRelease: frames held; Wait: frames
  /// The event as automation script lines.
  std::string ScriptLines() const;
};

class StormRun {
 public:
  /// A small screen: the game reads its drawn frames back, and fewer pixels keep the walk quick.
  static constexpr int kWidth = 480, kHeight = 270;

  /// A run of its own: the process state fresh, a headless platform of kWidth × kHeight, the
  /// game on a fresh data folder, with an album that holds two photos and hostile files (a
  /// decompression bomb, a cut picture, a FIFO, a folder and a link to /dev/zero named like
  /// photos, and a FIFO, a bomb and a wrong size where the photos' thumbnails are cached); the
  /// consent popup is up after two frames.
  StormRun();
  ~StormRun();
  StormRun(const StormRun&) = delete;
  StormRun& operator=(const StormRun&) = delete;

  /// A random event for the scene as it is now.
  StormEvent Pick(std::mt19937_64& random);
  /// Plays the event frame by frame; false, with `failure` set, at the first broken invariant.
  bool Play(const StormEvent& event);
  /// Leaves the storm the way a child would: closes what is open and goes home; false when
  /// the main menu cannot be reached.
  bool ReturnToMainMenu();
  const std::string& Failure() const { return failure_; }
  /// The screens that were on top at some frame, by name.
  const std::set<std::string>& Visited() const { return visited_; }

  /// Plays `events` on a fresh game; the index of the event that broke an invariant, or -1.
  static int Replay(const std::vector<StormEvent>& events, std::string& failure);
  /// A shorter list that still fails, found by dropping pieces of `events`.
  static std::vector<StormEvent> Minimise(std::vector<StormEvent> events, int maxReplays);
  /// A script that starts the game the way StormRun does and plays `events`.
  static std::string ReplayScript(const std::vector<StormEvent>& events);

  /// One more rule checked after every frame of every run until cleared, for the walk's own
  /// tests: it returns what broke, or "" when the scene is fine.
  using ExtraRule = std::function<std::string(const Scene&)>;
  static void SetExtraRule(ExtraRule rule) { extraRule_ = std::move(rule); }

 private:
  static inline ExtraRule extraRule_;
  void Frame();
  void MakeHostileAlbum();
  bool Expected(const std::string& warning) const;
  void PointerFrame(Vector2 at, bool down, bool held, bool up);
  bool Check();
  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<Scene> scene_;
  std::string folder_;
  std::string albumFolder_;
  std::string failure_;
  int frames_ = 0;
  std::set<std::string> visited_;
  ObjectRef camera_;     // found once: looking it up walks the whole scene
  ObjectRef lastAddOn_;  // the screens seen at the last check
  ObjectRef lastMaking_;
};
