#include "engine/core/read_dap.h"

#include "engine/core/cal_input.h"
#include "engine/core/tables.h"

namespace eng {
namespace {

// The case number and the study-point count that open every table.
bool read_table_head(CalInput& in, int& c, int& m) {
  c = 0;
  m = 0;
  in.items(c);
  if (!in.count_ok(c, 0, kCaseMax - 1, "ケース番号"))
    return false;
  in.items(m);
  return in.count_ok(m, 0, kDapKntMax, "検討点数");
}

// Given intensities: per study point the count of interval lines plus one, then the intervals
// (levels first, intensities after).
void read_intensities(CalInput& in, int c, int m) {
  for (int j = 0; j < m; ++j) {
    dap_in_rec& r = g.dap_in_tbl[c][j];
    int q = 0;
    in.items(q);
    if (!in.count_ok(q - 1L, 0, kLayMax, "土圧強度の区間数"))
      return;
    for (int i = 0; i < q - 1; ++i)
      in.items(r.lv[i][0], r.lv[i][1], r.p[i][0], r.p[i][1]);
  }
}

// Given resultants: the file's V, H, MV, MH go to res as H, V, MH, MV.
void read_resultants(CalInput& in, int c, int m) {
  for (int j = 0; j < m; ++j) {
    dap_in_rec& r = g.dap_in_tbl[c][j];
    in.items(r.res[1], r.res[0], r.res[3], r.res[2]);
  }
}

void parse_dap(CalInput& in) {
  if (g.doatsu_input != 1 && g.doatsu_input != 2)
    return;
  int n = 0;
  in.items(n);
  if (!in.count_ok(n, 0, kCaseMax, "土圧の表の数"))
    return;
  for (int t = 0; t < n && !in.failed(); ++t) {
    int c = 0, m = 0;
    if (!read_table_head(in, c, m))
      return;
    if (g.doatsu_input == 1)
      read_intensities(in, c, m);
    else
      read_resultants(in, c, m);
  }
}

} // namespace

void read_dap() {
  for (auto& row : g.dap_in_tbl)
    for (dap_in_rec& r : row)
      r = dap_in_rec{};
  CalInput in("VNQDAP.CAL", kCalInputLabel);
  in.stop_on_failure();
  parse_dap(in);
  in.stop_on_failure();
}

} // namespace eng
