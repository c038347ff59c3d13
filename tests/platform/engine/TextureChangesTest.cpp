// A drawer that kept an earlier version of a picture learns which pixels changed since: the
// union of the rectangles changed after it, or "whole" whenever that is not known.
#include <gtest/gtest.h>

#include <array>

#include "platform/engine/Texture.h"

namespace {
TEST(TextureChanges, SinceAKeptVersionTheUnionOrWholeWhenUnknown) {
  auto t = Texture::Create(100, 50);
  const uint64_t made = t->Version();
  EXPECT_FALSE(t->ChangedSince(made).whole) << "nothing changed since the current version";
  EXPECT_TRUE(t->ChangedSince(made - 1).whole) << "before it was made";

  t->Apply(10, 5, 20, 15);   // rows 35..45 from the top
  const uint64_t first = t->Version();
  t->Apply(60, 30, 70, 40);  // rows 10..20 from the top
  t->Apply(0, 0, 0, 0);      // nothing at all
  Texture::ChangedRect both = t->ChangedSince(made);
  EXPECT_FALSE(both.whole);
  EXPECT_EQ((std::array{both.x0, both.top, both.x1, both.bottom}), (std::array{10, 10, 70, 45}));
  Texture::ChangedRect second = t->ChangedSince(first);
  EXPECT_EQ((std::array{second.x0, second.top, second.x1, second.bottom}), (std::array{60, 10, 70, 20}));

  const uint64_t beforeWhole = t->Version();
  t->Apply();
  EXPECT_TRUE(t->ChangedSince(beforeWhole).whole);
  const uint64_t afterWhole = t->Version();
  t->Apply(1, 1, 2, 2);
  EXPECT_FALSE(t->ChangedSince(afterWhole).whole);
  EXPECT_TRUE(t->ChangedSince(beforeWhole).whole) << "a whole change lies between";

  for (int i = 0; i < 40; ++i) t->Apply(i, 0, i + 1, 1);
  EXPECT_TRUE(t->ChangedSince(afterWhole).whole) << "too many steps ago to remember";
  EXPECT_FALSE(t->ChangedSince(t->Version() - 3).whole);
}
}  // namespace
