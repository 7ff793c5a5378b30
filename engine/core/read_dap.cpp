#include "engine/core/read_dap.h"

#include "engine/core/cal_labels.h"
#include "engine/core/cal_lines.h"
#include "engine/core/check_relations.h"
#include "engine/core/tables.h"
#include "rules/input_domains.h"

namespace eng {
namespace {

// Given intensities: per study point the count of interval lines plus one, then the intervals
// (levels first, intensities after).
void read_intensities(CalLines& in, int c, int m) {
  for (int j = 0; j < m; ++j) {
    dap_in_rec& r = g.dap_in_tbl[c][j];
    int q = 0;
    in.items()(q);
    in.check_count(q, 1, kLayMax + 1, "土圧強度の区間数+1");
    noted_relations().dap_intervals[c][j] = q - 1;
    noted_relations().dap_count_line[c][j] = in.line_no();
    for (int i = 0; i < q - 1; ++i)
      in.items()(r.lv[i][0], dom::given_level)(r.lv[i][1], dom::given_level)(
          r.p[i][0], dom::given_intensity)(r.p[i][1], dom::given_intensity);
  }
}

// Given resultants: the file's V, H, MV, MH go to res as H, V, MH, MV.
void read_resultants(CalLines& in, int c, int m) {
  for (int j = 0; j < m; ++j) {
    dap_in_rec& r = g.dap_in_tbl[c][j];
    const ItemDomain& f = dom::given_force;
    in.items()(r.res[1], f)(r.res[0], f)(r.res[3], f)(r.res[2], f);
  }
}

} // namespace

void read_dap() {
  for (auto& row : g.dap_in_tbl)
    for (dap_in_rec& r : row)
      r = dap_in_rec{};
  relation_notes& notes = noted_relations();
  for (int c = 0; c < kCaseMax; ++c)
    notes.dap_points[c] = -1;
  CalLines in("VNQDAP.CAL", kDapLabel);
  in.hold_sizes();
  if (g.doatsu_input != 1 && g.doatsu_input != 2)
    return;
  int n = 0;
  in.items()(n);
  in.check_count(n, kCaseMax, "土圧の表の数");
  for (int t = 0; t < n; ++t) {
    int c = 0, m = 0;
    in.items()(c);
    in.check_count(c, kCaseMax - 1, "ケース番号");
    in.items()(m);
    in.check_count(m, kDapKntMax, "検討点数");
    notes.dap_points[c] = m;
    if (g.doatsu_input == 1)
      read_intensities(in, c, m);
    else
      read_resultants(in, c, m);
  }
  in.end_of_file();
}

} // namespace eng
