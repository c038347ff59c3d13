#pragma once
// The real game scene as the benchmarks measure it: a fresh data folder, then the game's
// systems (a frame timer first) over the platform's canvas, drawing as the game's loop does.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/DataFolder.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Scene.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/ui/UIDrawSystem.h"
#include "platform/ui/UIInputSystem.h"
#include "scene/GameScene.h"
#include "support/FrameTimer.h"

namespace bench {
/// An empty data folder under the temporary folder, in use: a first start.
inline std::filesystem::path FreshDataFolder(const std::string& name) {
  auto folder = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  DataFolder::SetOverride(folder.string());
  PreferenceStore::Reload();
  return folder;
}

/// Builds the game into `scene` with a frame timer, input and a draw system that skips
/// unchanged frames; the timer stays owned by the scene.
inline FrameTimer* BuildTimedGame(Scene& scene, SdlPlatform& platform) {
  auto* timer = new FrameTimer;
  scene.AddSystem(std::unique_ptr<FrameSystem>(timer));
  scene.AddSystem(std::make_unique<UIInputSystem>());
  auto draw = std::make_unique<UIDrawSystem>(&platform.FrameCanvas());
  draw->skipUnchangedFrames = true;
  scene.AddSystem(std::move(draw));
  BuildGameScene(scene);
  return timer;
}
}  // namespace bench
