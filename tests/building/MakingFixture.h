#pragma once
// The burger-making panel from the game's own template, built from a category table with
// stand-in pictures for every item, bun and screen picture, a sound manager whose clips are
// named after what they mean, and the UI systems running.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "building/BurgurMakingPanel.h"
#include "catalogue/DataProvider.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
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
#include "scene/PanelTemplates.h"
#include "scene/panels/making/ItemShelf.h"

namespace making_test {

inline std::shared_ptr<AudioClip> NamedClip(const std::string& name) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->length = 0.2;
  return clip;
}

class MakingFixture : public uitest::UIFixture {
 protected:
  static constexpr int kItemHeight = 55;
  static constexpr int kBunHeight = 78;
  static constexpr int kTopBunHeight = 113;

  void SetUp() override {
    UIFixture::SetUp();
    WriteStandInPictures();

    GameObject* soundObject = scene.CreateObject("SoundManager");
    soundObject->AddComponent<AudioSource>();
    auto* sound = soundObject->AddComponent<SoundManager>();
    sound->tapButtonSound = NamedClip("Tap");
    sound->buttonClickSound = NamedClip("Button");
    sound->deleteSound = NamedClip("Delete");
    sound->alarmSound = NamedClip("Alarm");
    manager = scene.CreateObject("GameManager")->AddComponent<GameManager>();
    manager->catalogue = Catalogue(table);
  }

  /// The screen's and the kitchen's pictures under the game's names, and the table's items,
  /// buns and category icons at sizes a test can tell apart.
  void WriteStandInPictures() {
    const std::filesystem::path real = std::filesystem::path(ZESTORA_SOURCE_DIR) / "assets";
    for (const char* folder : {"UI", "BG"})
      for (const auto& file : std::filesystem::recursive_directory_iterator(real / folder))
        if (file.is_regular_file())
          WritePicture(std::filesystem::relative(file.path(), real).replace_extension().string(), 64, 64);
    for (const IngredientCategory& category : table) {
      WritePicture("UI/Category/" + category.key, 92, 92);
      for (const making::TileDef& tile : making::ShelfTiles(category)) {
        int height = !category.HasItems() ? kBunHeight : kItemHeight;
        if (BurgurMakingPanel::IsTopBun(tile.name)) height = kTopBunHeight;
        WritePicture("BunItems/" + tile.name, 260, height);
        WritePicture(making::TilePicture(tile.name), 152, 84);
      }
    }
  }

  /// The panel from the game's template, under `parent` (a root when null); it starts on the
  /// next frame unless `parent` is switched off.
  BurgurMakingPanel* BuildPanel(GameObject* parent = nullptr) {
    GameObject* root = BuildBurgurMakingTemplate(scene, parent, table);
    return root->GetComponent<BurgurMakingPanel>();
  }

  /// Builds a panel at the root and runs its first frame.
  BurgurMakingPanel* StartedPanel() {
    BurgurMakingPanel* p = BuildPanel();
    scene.Tick(kStep);
    AudioBackend::Current().ClearHistory();
    return p;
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

  /// The categories the panel and the catalogue are built from; a test may add rows before SetUp.
  CategoryTable table = IngredientCategories();
  GameManager* manager = nullptr;
};

}  // namespace making_test
