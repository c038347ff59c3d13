// What handles cost: copying them in bulk, and copying a template whose buttons, tweens and
// lists point inside it (every one of those handles is re-pointed at the copy).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UITexture.h"

namespace {
// The shape of a shelf of the making screen: a root and 24 buttons, each with a picture, a
// pulse and a click bound to the root's own tween.
GameObject* ShelfTemplate(Scene& scene) {
  GameObject* root = scene.CreateObject("Shelf");
  root->SetActive(false);
  auto* rootTween = root->AddComponent<TweenScale>();
  for (int i = 0; i < 24; ++i) {
    GameObject* item = scene.CreateObject("Item" + std::to_string(i), root);
    item->AddComponent<UITexture>();
    auto* pulse = item->AddComponent<TweenScale>();
    pulse->onFinished.push_back(Binding::Of<UITweener>(rootTween, &UITweener::PlayForward));
    auto* button = item->AddComponent<UIButton>();
    button->onClick.push_back(Binding::Of<UITweener>(rootTween, &UITweener::PlayForward));
    button->onClick.push_back(Binding::Of<UITweener>(pulse, &UITweener::PlayReverse));
  }
  return root;
}

void BM_CopyThousandHandles(benchmark::State& state) {
  Scene scene;
  GameObject* target = scene.CreateObject("Target");
  std::vector<ObjectRef> handles(1000, target->Ref());
  for (auto _ : state) {
    std::vector<ObjectRef> copy = handles;
    benchmark::DoNotOptimize(copy.data());
  }
}

void BM_ResolveThousandHandles(benchmark::State& state) {
  Scene scene;
  GameObject* target = scene.CreateObject("Target");
  std::vector<ObjectRef> handles(1000, target->Ref());
  for (auto _ : state) {
    int found = 0;
    for (const ObjectRef& h : handles) found += h.Get() != nullptr;
    benchmark::DoNotOptimize(found);
  }
}

void BM_InstantiateShelf(benchmark::State& state) {
  Scene scene;
  GameObject* shelf = ShelfTemplate(scene);
  for (auto _ : state) {
    GameObject* copy = scene.Instantiate(shelf);
    benchmark::DoNotOptimize(copy);
    scene.Destroy(copy);
    scene.Tick(0);  // the copy goes at the end of the frame
  }
}
}  // namespace

BENCHMARK(BM_CopyThousandHandles);
BENCHMARK(BM_ResolveThousandHandles);
BENCHMARK(BM_InstantiateShelf)->Unit(benchmark::kMicrosecond);
