// The codes' rows and the two rules beside them: the block kinds a block file can hold, and the
// slit groups a cellular block's weight reads.
#include "rules/input_codes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Kinds -1 (an empty slot), 0 to 5 and 8; the range's holes 6 and 7 and its neighbours are none.
TEST(InputCodes, BlockKindsAreTheEmptySlotTheSixKindsAndTheLayeredBlock) {
  const std::set<int> known = {-1, 0, 1, 2, 3, 4, 5, 8};
  for (int kind = -3; kind <= 10; ++kind)
    EXPECT_EQ(eng::block_kind_known(kind), known.count(kind) == 1) << "kind " << kind;
}

// Group 0 is the sea side's, 1 the harbour side's, 3 and 4 the walls across; side option 1 stands
// the sea side alone, 2 the harbour side.
TEST(InputCodes, SlitGroupsReadWhereTheirWallStands) {
  const bool read[3][5] = {
      {true, true, false, true, true},  // both sides
      {true, false, false, true, true}, // the sea side alone
      {false, true, false, true, true}, // the harbour side alone
  };
  for (int side = 0; side < 3; ++side)
    for (int group = 0; group < 5; ++group)
      EXPECT_EQ(eng::slit_group_read(side, group), read[side][group])
          << "side option " << side << ", group " << group;
  EXPECT_FALSE(eng::slit_group_read(0, 5));
  EXPECT_FALSE(eng::slit_group_read(0, -1));
}

// Every row has a name to stop by, a range of at least one value, and the page a refusal names (a
// box only where one shows the code); no two rows share a name, which the readers' stops would
// confuse.
TEST(InputCodes, EveryRowIsNamedAndHoldsARange) {
  std::set<std::string> names;
  for (const eng::ItemCode* c : eng::all_item_codes()) {
    ASSERT_NE(c, nullptr);
    const std::string name = c->name;
    EXPECT_FALSE(name.empty());
    EXPECT_LE(c->lo, c->hi) << name;
    EXPECT_TRUE(c->holds(c->lo) && c->holds(c->hi) && !c->holds(c->lo - 1) && !c->holds(c->hi + 1))
        << name << " [" << c->lo << ", " << c->hi << "]";
    EXPECT_NE(c->page, nullptr) << name;
    EXPECT_TRUE(names.insert(name).second) << name << " names two rows";
  }
}

// A refusal names a row by its page and its box; a page named after its box says it once.
TEST(InputCodes, ARowIsNamedByItsPageAndBoxOnce) {
  EXPECT_EQ(eng::code_label(eng::code::rel_blk), "検討点：関連ブロック");
  EXPECT_EQ(eng::code_label(eng::code::kh_digits), "設計条件-１「設計震度の桁数」");
}

} // namespace
