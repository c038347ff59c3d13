// A row added to the category table is a whole category of the making screen: its button on
// the strip, its shelf, its catalogue entry and items, its layers on the burger and its place
// in the alarm, with nothing but the row and its pictures.
#include <gtest/gtest.h>

#include "MakingFixture.h"
#include "platform/engine/Log.h"

namespace {
using making_test::MakingFixture;
using Clips = std::vector<std::string>;

class AddedCategory : public MakingFixture {
 protected:
  AddedCategory() { table.push_back({"Pickle", "Pickle", 6, "", "pickleGridItems", 8, true}); }
};

TEST_F(AddedCategory, ItsButtonShowsItsShelfAndATapOnATilePlacesItsItem) {
  BurgurMakingPanel* p = StartedPanel();
  EXPECT_EQ(Log::Count("not found", LogLevel::Warning), 0) << "every picture has its stand-in";
  ASSERT_EQ(p->categories.size(), 9u);
  ASSERT_EQ(p->sideGrids.size(), 9u);
  const BaseItem* entry = manager->categoriesDictionary().Find("Pickle");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->id, "8");
  EXPECT_EQ(entry->itemName, "Category9");
  const std::vector<ObjectRef>& pickles = p->GridItems("Pickle");
  ASSERT_EQ(pickles.size(), 6u);
  for (const ObjectRef& tile : pickles) EXPECT_FALSE(tile->Child(0)->ActiveSelf()) << tile->name << ": marker off";

  GameObject* button = p->categories.back().Get();
  EXPECT_EQ(button->name, "Pickle");
  finger.Tap(*button);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(p->sideGrids[i]->ActiveSelf(), i == 8) << i;
  EXPECT_EQ(p->sideGrids[8]->name, "PickleGrid");
  EXPECT_EQ(Sounds(), (Clips{"Button"}));

  scene.RunFor(0.6);  // the shelf has slid in
  GameObject* tile = pickles[2].Get();
  ASSERT_EQ(tile->name, "Pickle3");
  finger.Tap(*tile);
  ASSERT_EQ(p->Layers().size(), 1u);
  EXPECT_EQ(p->Layers()[0]->GetComponent<UITexture>()->mainTexture->Name(), "Pickle3");
  EXPECT_EQ(LayerYs(p), (std::vector<float>{27}));
  EXPECT_EQ(Sounds(), (Clips{"Tap"}));

  // A closed burger refuses it with the alarm, which locks its tiles like any other's.
  p->OnBunItemClicked("0.0");
  p->OnBunItemClicked("Pickle1");
  EXPECT_EQ(p->prefabCounter, 2);
  EXPECT_TRUE(CollidersOff(pickles));
  scene.RunFor(2.1);
  EXPECT_TRUE(CollidersOn(pickles));
}

TEST_F(AddedCategory, ARowWithoutASideGridOfItsOwnIsLeftOutWithOneLine) {
  table.push_back({"Olive", "Olive", 4, "", "oliveGridItems", 3, true});  // 3 is the bacons'
  Log::Clear();
  BurgurMakingPanel* p = BuildPanel();
  scene.Tick(kStep);
  EXPECT_EQ(Log::Count("the category \"Olive\" has no side grid of its own (3); it is left out", LogLevel::Error), 1);
  EXPECT_EQ(p->categories.size(), 9u);
  EXPECT_EQ(p->categories.back()->name, "Pickle");
  EXPECT_EQ(p->sideGrids[3]->name, "BaconGrid");
  EXPECT_EQ(p->GridItems("Olive").size(), 0u);
  EXPECT_EQ(p->GridItems("Bacon").size(), 8u);
  p->OnBunItemClicked("Pickle2");
  EXPECT_EQ(p->prefabCounter, 1);
}
}  // namespace
