// The display grid's cells: sizes keep what stays inside, and merged blocks are rectangles,
// rows first.
#include <gtest/gtest.h>

#include <vector>

#include "platform/display_cells.h"

namespace {

using plat::CellSpan;
using plat::DisplayCells;

DisplayCells Grid(const std::vector<std::vector<const char*>>& rows) {
  DisplayCells g;
  g.SetRows(static_cast<int>(rows.size()));
  g.SetCols(static_cast<int>(rows[0].size()));
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c)
      g.SetText(static_cast<int>(r), static_cast<int>(c), rows[r][c]);
  return g;
}

TEST(DisplayCells, MergesAlongRowsFirstThenDownColumns) {
  DisplayCells g =
      Grid({{"", "A", "A", "B"}, {"x", "A", "C", "C"}, {"x", "A", "C", "D"}, {"", "", "", ""}});
  g.SetMergeCells(true);
  g.SetMergeRow(0, true);
  g.SetMergeRow(1, true);
  g.SetMergeCol(0, true);
  g.SetMergeCol(1, true);
  g.SetMergeCol(2, true);
  const std::vector<CellSpan> want = {
      {0, 1, 1, 2}, // A A of row 0
      {1, 2, 1, 2}, // C C of row 1
      {1, 0, 2, 1}, // x x
      {1, 1, 2, 1}, // A A of column 1 below the row merge of row 0
                    // column 2: row 1 is taken by the row merge, so row 2's C stands alone
  };
  EXPECT_EQ(g.Merges(), want);
  g.SetMergeCells(false);
  EXPECT_TRUE(g.Merges().empty());
}

TEST(DisplayCells, ResizeKeepsCellsInsideAndIgnoresOutside) {
  DisplayCells g = Grid({{"a", "b"}, {"c", "d"}});
  g.SetForeColor(1, 1, {255, 0, 0});
  g.SetColWidth(1, 700);
  g.SetRows(3);
  g.SetCols(3);
  EXPECT_EQ(g.Text(1, 1), "d");
  EXPECT_EQ(g.ForeColor(1, 1), (plat::Rgb{255, 0, 0}));
  EXPECT_EQ(g.ColWidth(1), 700);
  EXPECT_EQ(g.ColWidth(2), -1);
  EXPECT_EQ(g.Text(2, 2), "");
  g.SetText(5, 5, "x");
  EXPECT_EQ(g.Text(5, 5), "");
  g.SetCols(1);
  EXPECT_EQ(g.Text(1, 0), "c");
  EXPECT_EQ(g.Text(1, 1), "");
}

} // namespace
