// What the making screen tells a child about its shelves: the open category's button is
// ringed, and under a shelf of more than a page the dots of the items in view are lit, so the
// last page, which ends with the last item, shows the row slid on by the items it repeats.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MakingFixture.h"
#include "building/OpenCategoryMark.h"
#include "platform/ui/PagedScrollView.h"
#include "building/ShelfDots.h"
#include "platform/ui/UISprite.h"

namespace {
using making_test::MakingFixture;

class ShelfCues : public MakingFixture {
 protected:
  GameObject* Shelf(BurgurMakingPanel* p, const std::string& key) {
    for (const ObjectRef& grid : p->sideGrids)
      if (grid && grid->name == key + "Grid") return grid.Get();
    return nullptr;
  }
  /// The 1-based numbers of the lit dots.
  static std::vector<int> Lit(const ShelfDots* dots) {
    std::vector<int> lit;
    for (size_t i = 0; i < dots->dots.size(); ++i)
      if (dots->dots[i]->Alpha() == ShelfDots::kLitAlpha) lit.push_back(int(i) + 1);
    return lit;
  }
};

TEST_F(ShelfCues, TheRingFollowsTheOpenCategoryAndGoesWithTheLastShelf) {
  BurgurMakingPanel* p = StartedPanel();
  auto* mark = p->gameObject()->FindChild("CategoryBar")->GetComponent<OpenCategoryMark>();
  ASSERT_NE(mark, nullptr);
  GameObject* ring = mark->mark.Get();
  GameObject* strip = mark->strip.Get();
  for (const char* key : {"Cheese", "Veggies", "Bun", "Cheese"}) {
    GameObject* button = p->gameObject()->FindChild(std::string("CategoryBar/CategoryStrip/") + key);
    ASSERT_NE(button, nullptr) << key;
    finger.Tap(*button);
    scene.RunFor(0.1);
    EXPECT_TRUE(ring->ActiveSelf()) << key;
    EXPECT_EQ(ring->localPosition, strip->localPosition + button->localPosition) << key << " is the one ringed";
  }
  for (const ObjectRef& grid : p->sideGrids) grid->SetActive(false);
  scene.RunFor(0.1);
  EXPECT_FALSE(ring->ActiveSelf()) << "no shelf open, no ring";
}

TEST_F(ShelfCues, TheDotsShowTheLastPageAsTheRowSlidOn) {
  BurgurMakingPanel* p = StartedPanel();
  finger.Tap(*p->gameObject()->FindChild("CategoryBar/CategoryStrip/Veggies"));
  scene.RunFor(0.6);
  GameObject* shelf = Shelf(p, "Veggies");
  ASSERT_NE(shelf, nullptr);
  auto* dots = shelf->GetComponent<ShelfDots>();
  ASSERT_NE(dots, nullptr);
  ASSERT_EQ(dots->dots.size(), 10u) << "one a veggie";
  EXPECT_EQ(Lit(dots), (std::vector<int>{1, 2, 3, 4}));
  auto* pager = shelf->FindChild("Scroll/Grid")->GetComponent<PagedScrollView>();
  ASSERT_NE(pager, nullptr);
  pager->NextPage();
  scene.RunFor(1.5);
  EXPECT_EQ(Lit(dots), (std::vector<int>{5, 6, 7, 8}));
  pager->NextPage();
  scene.RunFor(1.5);
  EXPECT_EQ(Lit(dots), (std::vector<int>{7, 8, 9, 10})) << "the last page ends with the last item";
  pager->PreviousPage();
  scene.RunFor(1.5);
  EXPECT_EQ(Lit(dots), (std::vector<int>{3, 4, 5, 6}));
}

class ShortShelf : public ShelfCues {
 protected:
  ShortShelf() {
    for (IngredientCategory& row : table)
      if (row.key == "Egg") row.itemCount = 4;
  }
};

TEST_F(ShortShelf, AShelfOfOnePageHasNoDots) {
  BurgurMakingPanel* p = StartedPanel();
  GameObject* eggs = Shelf(p, "Egg");
  ASSERT_NE(eggs, nullptr);
  EXPECT_EQ(eggs->GetComponent<ShelfDots>(), nullptr);
  EXPECT_NE(Shelf(p, "Bacon")->GetComponent<ShelfDots>(), nullptr);
}
}  // namespace
