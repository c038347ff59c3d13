#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "scene/GameScene.h"

namespace {
// Every component the game's scene holds shows every handle it copies: a copy of each root,
// under a switched-off holder so nothing in it wakes, names no class in the log.
TEST(CopyEveryObjectTest, EveryComponentOfTheGameShowsAllItsHandles) {
  Scene scene;
  BuildGameScene(scene);
  scene.Tick(1.0 / 60);
  GameObject* holder = scene.CreateObject("CopyHolder");
  holder->SetActive(false);
  std::vector<GameObject*> roots;
  for (const ObjectRef& root : scene.Roots())
    if (GameObject* o = root.Get(); o && o != holder) roots.push_back(o);
  Log::Clear();
  int components = 0;
  for (GameObject* root : roots) {
    GameObject* copy = scene.Instantiate(root, holder);
    scene.Walk([&](GameObject* o) {
      if (o->IsDescendantOf(copy)) components += int(o->Components().size());
    });
  }
  EXPECT_GT(components, 100);
  for (const LogLine& line : Log::Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}
}  // namespace
