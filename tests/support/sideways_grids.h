// The grids of the main program whose columns are wider than their window on purpose, as their
// layouts give them; every other grid of a window shows all its columns within its width.
#pragma once

#include <QAbstractItemView>
#include <QTableView>
#include <string>
#include <vector>

#include "main/caisson/ksn_form.h"
#include "main/project/project.h"
#include "tests/support/layout_check.h"

namespace qlv_test {

inline std::vector<AllowedSideways> program_sideways() {
  std::vector<AllowedSideways> s;
  for (int i = 0; i < qlv::kCaseCnt; ++i) {
    const std::string k = "(" + std::to_string(i) + ")";
    s.push_back({"Dflg_gm9" + k,
                 "an other-external-force table: thirteen columns and one per study point, wider "
                 "than the page",
                 {}});
    s.push_back({"grd2" + k,
                 "the bearing table with the rock group: 21 columns over a width of "
                 "16 columns",
                 [](const QAbstractItemView& v) { return v.model()->columnCount() > 16; }});
  }
  // A table that grows with its window to the width of its columns: narrower only where the
  // window is.
  auto window_narrower = [](const QAbstractItemView& v) { return v.width() < v.maximumWidth(); };
  s.push_back({"Dflg_gm2",
               "the surcharge table per load case: nine columns of five-digit loads, wider than "
               "the page of a window at its first size",
               window_narrower});
  s.push_back({"Dflg_Fnami",
               "the wave table: ten columns of five-digit values and lists, wider than the page of "
               "a window at its first size",
               window_narrower});
  s.push_back(
      {"MFG1", "the tide-trial table: two columns per study point, wider than its window", {}});
  // Chamber A's thickness is column kLyrColT0; B to H follow, shown with one thickness per
  // chamber.
  s.push_back({"Dflg_Ks", "the fill-layer table with a thickness per chamber for several chambers",
               [](const QAbstractItemView& v) {
                 const auto& t = static_cast<const QTableView&>(v);
                 int shown = 0;
                 for (int c = qlv::kLyrColT0; c < qlv::kLyrColT0 + qlv::kCellMax; ++c)
                   shown += t.isColumnHidden(c) ? 0 : 1;
                 return shown > 1;
               }});
  return s;
}

} // namespace qlv_test
