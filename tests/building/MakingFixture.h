#pragma once
// A small burger-making panel built by hand, with fake pictures for every item and bun, a
// sound manager whose clips are named after what they mean, and the UI systems running.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "building/BurgurMakingPanel.h"
#include "catalogue/DataProvider.h"
#include "core/GameManager.h"
#include "menus/SoundManager.h"
#include "platform/engine/Audio.h"
#include "platform/engine/DelayedCall.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenRotation.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UIColorRect.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UITexture.h"
#include "platform/ui/UITestSupport.h"

namespace making_test {

inline std::shared_ptr<AudioClip> NamedClip(const std::string& name) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->length = 0.2;
  return clip;
}

inline const std::vector<std::string>& BunNames() {
  static const std::vector<std::string> names = {"0.0", "BaseBun1", "Bun1", "1.0", "BaseBun2", "Bun2",
                                                 "2.0", "BaseBun3", "Bun3", "3.0", "BaseBun4", "Bun4"};
  return names;
}

class MakingFixture : public uitest::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    AudioBackend::SetCurrent(nullptr);
    for (const auto& items : {DataProvider::GetSaucesDictionary(), DataProvider::GetLetuceDictionary(),
                              DataProvider::GetCheeseDictionary(), DataProvider::GetPattiesDictionary(),
                              DataProvider::GetEggsDictionary(), DataProvider::GetVeggiesDictionary(),
                              DataProvider::GetBaconsDictionary()})
      for (const std::string& key : items.Keys()) WritePicture("BunItems/" + key, 260, 55);
    for (const std::string& bun : BunNames())
      WritePicture("BunItems/" + bun, 260, BurgurMakingPanel::IsTopBun(bun) ? 113 : 78);

    GameObject* soundObject = scene.CreateObject("SoundManager");
    soundObject->AddComponent<AudioSource>();
    auto* sound = soundObject->AddComponent<SoundManager>();
    sound->tapButtonSound = NamedClip("Tap");
    sound->buttonClickSound = NamedClip("Button");
    sound->deleteSound = NamedClip("Delete");
    sound->alarmSound = NamedClip("Alarm");
    manager = scene.CreateObject("GameManager")->AddComponent<GameManager>();
  }

  /// The panel with every reference set, under `parent` (a root when null).
  BurgurMakingPanel* BuildPanel(GameObject* parent = nullptr) {
    GameObject* root = scene.CreateObject("Making", parent);
    auto* p = root->AddComponent<BurgurMakingPanel>();
    p->state = GameState::BurgurMakingPanel;

    auto* base = scene.CreateObject("ItemsParent", root)->AddComponent<UITexture>();
    base->SetPicture("BunItems/BaseBun1");
    p->itemsParent = base->gameObject()->Ref();
    p->baseBun = Ref<UITexture>(base);
    GameObject* layer = scene.CreateObject("BunItem", root);
    layer->AddComponent<UITexture>();
    layer->SetActive(false);
    p->bunItems = layer->Ref();

    GameObject* del = scene.CreateObject("Delete", root);
    del->AddComponent<TweenScale>()->SetEnabled(false);
    del->AddComponent<TweenRotation>()->SetEnabled(false);
    p->delButton = del->Ref();
    GameObject* red = scene.CreateObject("Red", root);
    red->AddComponent<UIColorRect>()->SetAlpha(0);
    auto* flash = red->AddComponent<TweenAlpha>();
    flash->to = 0.8f;
    flash->style = UITweener::Style::PingPong;
    flash->duration = 0.25f;
    flash->SetEnabled(false);
    p->red = Ref<TweenAlpha>(flash);
    GameObject* next = scene.CreateObject("Next", root);
    next->AddComponent<BoxCollider>();
    next->SetActive(false);
    p->nextButton = next->Ref();

    GameObject* strip = scene.CreateObject("Strip", root);
    strip->localPosition = {300, 250, 7};
    strip->AddComponent<UIGrid>()->cellWidth = 100;
    for (int i = 0; i < 8; ++i) {
      GameObject* button = scene.CreateObject("Category" + std::to_string(i), strip);
      if (i >= 4 && i <= 6) button->SetActive(false);
      p->categories.push_back(button->Ref());
    }
    for (int i = 0; i < 8; ++i) {
      GameObject* grid = scene.CreateObject("SideGrid" + std::to_string(i), root);
      auto* slide = grid->AddComponent<TweenPosition>();
      slide->from = {0, -500, 0};
      slide->to = {0, -280, 0};
      slide->duration = 0.5f;
      slide->SetEnabled(false);
      grid->SetActive(i == 4);
      p->sideGrids.push_back(grid->Ref());
    }
    p->bunGridItems = Buttons(p->sideGrids[0].Get(), BunNames());
    p->eggGridItems = Buttons(p->sideGrids[1].Get(), DataProvider::GetEggsDictionary().Keys());
    p->veggiesGridItems = Buttons(p->sideGrids[2].Get(), DataProvider::GetVeggiesDictionary().Keys());
    p->baconGridItems = Buttons(p->sideGrids[3].Get(), DataProvider::GetBaconsDictionary().Keys());
    p->pattyGridItems = Buttons(p->sideGrids[4].Get(), DataProvider::GetPattiesDictionary().Keys());
    p->sauceGridItems = Buttons(p->sideGrids[5].Get(), DataProvider::GetSaucesDictionary().Keys());
    p->letuceGridItems = Buttons(p->sideGrids[6].Get(), DataProvider::GetLetuceDictionary().Keys());
    p->CheeseGridItems = Buttons(p->sideGrids[7].Get(), DataProvider::GetCheeseDictionary().Keys());
    return p;
  }

  /// Builds a panel at the root and runs its first frame.
  BurgurMakingPanel* StartedPanel() {
    BurgurMakingPanel* p = BuildPanel();
    scene.Tick(kStep);
    AudioBackend::Current().ClearHistory();
    return p;
  }

  std::vector<ObjectRef> Buttons(GameObject* grid, const std::vector<std::string>& names) {
    std::vector<ObjectRef> out;
    for (const std::string& name : names) {
      GameObject* button = scene.CreateObject(name, grid);
      button->AddComponent<BoxCollider>();
      scene.CreateObject("Marker", button);
      out.push_back(button->Ref());
    }
    return out;
  }

  /// Clip names played since the last call.
  std::vector<std::string> Sounds() {
    std::vector<std::string> out;
    for (const auto& played : AudioBackend::Current().History()) out.push_back(played.clip);
    AudioBackend::Current().ClearHistory();
    return out;
  }
  static std::vector<float> LayerYs(const BurgurMakingPanel* p) {
    std::vector<float> ys;
    for (GameObject* layer : p->Layers()) ys.push_back(layer->localPosition.y);
    return ys;
  }
  static bool CollidersOn(const std::vector<ObjectRef>& buttons) {
    for (const ObjectRef& b : buttons)
      if (!b->GetComponent<BoxCollider>()->Enabled()) return false;
    return true;
  }
  static bool CollidersOff(const std::vector<ObjectRef>& buttons) {
    for (const ObjectRef& b : buttons)
      if (b->GetComponent<BoxCollider>()->Enabled()) return false;
    return true;
  }

  GameManager* manager = nullptr;
};

}  // namespace making_test
