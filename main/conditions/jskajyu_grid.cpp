/*
 * Moves the surcharge loads between the project and a table whose columns depend on the layout.
 * Loading lays the grid out afresh and then writes the project's rows; storing reads the rows
 * back, closes gaps between them and, when grouped, spreads the three state values over the load
 * cases. Switching the layout reloads the table and then puts the shown texts back over it. The
 * layout passed to the store must be the one the grid was laid out in, since it decides what each
 * column means.
 */
#include "main/conditions/jskajyu_grid.h"

#include <cmath>
#include <string>
#include <vector>

#include "main/project/conditions_file.h"
#include "platform/input_numbers.h"

namespace qlv {
namespace {

constexpr const char* kXHeadings[] = {" 作用幅      Xmin   (m)", " 作用幅      Xmax   (m)"};
constexpr const char* kStateHeadings[] = {"常  時 (kN/m2)", "地震時 (kN/m2)", "引波時 (kN/m2)"};
// The tide stands on a line of its own above the state: the narrow column would otherwise break
// its heading inside the state's word ("地/震時").
constexpr const char* kTideHeadings[] = {"L.W.L.時\n", "H.W.L.時\n", "任意潮位\n"};
constexpr const char* kHintXmin =
    "海側から順番に設定して下さい。また、オーバーラップしないように注意して下さい。";
constexpr const char* kHintXmax = "荷重が無限に作用する場合，Xmaxに999を入力して下さい。";

constexpr int kFirstQCol = 3;
constexpr int kHeadingHeight = 720;
constexpr int kRowHeight = 250;
constexpr int kLabelWidth = 500;
constexpr int kCellWidth = 900;
// Rows whose Xmin and Xmax are this close hold no load (a blank row among them).
constexpr double kMinRange = 0.0001;

bool PerCase(int layout) {
  return layout == 1;
}

int QCols(int layout) {
  return PerCase(layout) ? kCaseCnt : 3;
}

void LayOut(plat::GridCells& grid, int layout) {
  grid.ClearAll();
  grid.SetRowCount(kJskajyuRows + 1);
  grid.SetColCount(kFirstQCol + QCols(layout));
  grid.SetHeaderRows(1);
  grid.SetHeaderCols(1);
  grid.SetCellText(0, 0, "No.");
  grid.SetCellText(0, 1, kXHeadings[0]);
  grid.SetCellText(0, 2, kXHeadings[1]);
  for (int c = 0; c < QCols(layout); ++c) {
    // Cases run tide by tide with three states each: c = 4 gives tide 1 and state 1, "H.W.L.時"
    // above "地震時". The three tide headings cover at most nine cases.
    std::string heading = PerCase(layout) ? kTideHeadings[c / 3] : "";
    grid.SetCellText(0, kFirstQCol + c, heading + kStateHeadings[c % 3]);
  }
  grid.SetColLayoutCode(0, 4);
  grid.SetLayoutCode(4);
  grid.SetRowHeight(0, kHeadingHeight);
  for (int r = 1; r <= kJskajyuRows; ++r)
    grid.SetRowHeight(r, kRowHeight);
  grid.SetColWidth(0, kLabelWidth);
  for (int c = 1; c < grid.ColCount(); ++c) {
    grid.SetColWidth(c, kCellWidth);
    grid.SetColFormat(c, "0.000");
  }
  grid.SetColHint(1, kHintXmin);
  grid.SetColHint(2, kHintXmax);
}

} // namespace

void LoadJskajyuGrid(plat::GridCells& grid, const Project& prj, int layout) {
  LayOut(grid, layout);
  for (int r = 0; r < kJskajyuRows; ++r) {
    std::string row = plat::format_number(r + 1, "0");
    // The tab-separated fields must stay in column order, because each NumberText call names the
    // column its value is meant for.
    row +=
        "\t" + grid.NumberText(1, prj.JskajyuX1[r]) + "\t" + grid.NumberText(2, prj.JskajyuX2[r]);
    // Grouped, the L.W.L. cases stand for all tides.
    for (int c = 0; c < QCols(layout); ++c)
      row += "\t" + grid.NumberText(kFirstQCol + c, prj.JskajyuQ[r][c]);
    grid.RowText(r + 1, row);
  }
}

void StoreJskajyuGrid(const plat::GridCells& grid, Project& prj, int layout) {
  // Everything is cleared first, so slots beyond the last load kept end up zero instead of holding
  // an earlier load.
  prj.JskajyuX1 = {};
  prj.JskajyuX2 = {};
  prj.JskajyuQ = {};
  int n = 0;
  for (int row = 1; row <= kJskajyuRows; ++row) {
    double xmax = plat::leading_number(grid.CellText(row, 2));
    double xmin = plat::leading_number(grid.CellText(row, 1));
    // A skipped row does not advance n, so loads close up: with rows 1 and 3 filled and row 2
    // blank, they go to slots 0 and 1. Intensities typed in a skipped row are not stored.
    if (std::fabs(xmin - xmax) < kMinRange)
      continue;
    prj.JskajyuX1[n] = xmin;
    prj.JskajyuX2[n] = xmax;
    auto& q = prj.JskajyuQ[n];
    if (PerCase(layout)) {
      for (int c = 0; c < kCaseCnt; ++c)
        q[c] = plat::leading_number(grid.CellText(row, kFirstQCol + c));
    } else {
      // Only the first three entries, those of the L.W.L. cases, are set here; the rest are still
      // zero from the reset, so the spreading has to come after this loop.
      for (int s = 0; s < 3; ++s)
        q[s] = plat::leading_number(grid.CellText(row, kFirstQCol + s));
      SpreadStateSurcharge(q);
    }
    ++n;
  }
}

void SwitchJskajyuLayout(plat::GridCells& grid, const Project& prj, int from, int to) {
  // The texts must be copied before the reload, which clears the grid. Entry 0 stays empty so that
  // indices match the grid's rows.
  std::vector<std::vector<std::string>> shown(kJskajyuRows + 1);
  for (int r = 1; r <= kJskajyuRows; ++r)
    for (int c = 0; c < grid.ColCount(); ++c)
      shown[r].push_back(grid.CellText(r, c));
  LoadJskajyuGrid(grid, prj, to);
  if (PerCase(from) == PerCase(to))
    return;
  for (int r = 1; r <= kJskajyuRows; ++r) {
    const auto& old = shown[r];
    // A grid that did not yet have the number, Xmin and Xmax columns has nothing to carry over,
    // and the values loaded from the project stay.
    if (old.size() < static_cast<size_t>(kFirstQCol))
      continue;
    // Going to per case, column 10 takes 3 + 7 % 3 = 4, the grouped seismic column. Going to
    // grouped, columns 3 to 5 map to themselves, so texts of the other two tides are dropped.
    for (int c = 0; c < grid.ColCount(); ++c) {
      // The same case column: grouped state s feeds every tide of s; per case, L.W.L. stays.
      int source = c < kFirstQCol ? c : kFirstQCol + (c - kFirstQCol) % 3;
      if (source < static_cast<int>(old.size()))
        grid.SetCellText(r, c, old[source]);
    }
  }
}

} // namespace qlv
