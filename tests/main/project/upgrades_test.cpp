#include <gtest/gtest.h>

#include "main/project/upgrades.h"

namespace {

TEST(MapOldEarthPressureCase, OldNumbersToLoadCases) {
  struct Row {
    int old_case, load_case;
  };
  const Row rows[] = {
      {1, 1}, {2, 3}, {3, 4}, {4, 2},  {5, 5},     {6, 8}, // the six old cases
      {0, 0}, {7, 0}, {8, 0}, {-1, 0}, {32767, 0},         // anything else is case 0
  };
  for (const Row& r : rows)
    EXPECT_EQ(qlv::MapOldEarthPressureCase(r.old_case), r.load_case) << r.old_case;
}

} // namespace
