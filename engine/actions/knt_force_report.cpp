/*
 * Writes the force records of the study planes as report forms and as comma-separated dump lines.
 * Both expect planes whose sums have already been carried down, and both pass their values through
 * fv, so a non-finite number ends the run instead of being printed.
 */
#include "engine/actions/knt_force_report.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine_run.h"
#include "engine/core/knt_name.h"
#include "report_files/report_text.h"

namespace eng {
namespace {

double fv(double v) {
  return require_finite(v, "検討点毎の荷重");
}

} // namespace

void write_plane_items(TextLines& t, const knt_force_rec* planes, FormName item_tpl,
                       FormName sum_tpl, FormName carry_tpl) {
  const int cnt = knt_in_use();
  for (int k = 0; k < cnt; ++k) {
    const knt_force_rec& p = planes[k];
    // The clamp keeps a bad item count from reading past the item arrays.
    for (int j = 0; j < std::clamp(p.m, 0, kKntItemMax); ++j) {
      pdt_template(t.out(), 0, item_tpl);
      t.line<"01  %d">(p.no[j]);
      t.line(p.shape[j] == kItemTriangle ? "02  1/2 ×%8.3f ×%7.3f " : "02        %8.3f ×%7.3f ",
             fv(p.p[j]), fv(p.h[j]));
      t.line<"03  %10.3f">(fv(p.P[j]));
      t.line<"04  %8.3f">(fv(p.y[j]));
      t.line<"05  %12.3f">(fv(p.M[j]));
    }
    pdt_template(t.out(), 0, sum_tpl);
    t.line<"01  %s">(knt_level_label(k).c_str());
    t.line<"03  %10.3f">(fv(p.sum_P));
    t.line<"05  %12.3f">(fv(p.sum_M));
    // The last plane hands nothing on, and a carried moment of 0.0001 or less gets no carry line.
    if (k < cnt - 1 && std::fabs(p.carry_M) > 0.0001) {
      pdt_template(t.out(), 0, carry_tpl);
      t.line<"04  %8.3f">(fv(p.dy));
      t.line<"05  %12.3f">(fv(p.carry_M));
    }
  }
}

void write_plane_csv(TextLines& t, const knt_force_rec* planes, int cnt) {
  for (int k = 0; k < cnt; ++k) {
    const knt_force_rec& p = planes[k];
    for (int j = 0; j < std::clamp(p.m, 0, kKntItemMax); ++j) {
      t.put<",%d,">(p.no[j]);
      t.put_raw(p.shape[j] == kItemTriangle ? "0.5" : "1.0");
      t.line<",%1.3f,%1.3f,%1.3f,%1.3f,%1.3f">(fv(p.p[j]), fv(p.h[j]), fv(p.P[j]), fv(p.y[j]),
                                               fv(p.M[j]));
    }
    t.put<",%s<%+7.3fm 面>">(knt_label(k).c_str(), fv(g.knt_tbl[k].y));
    t.line<",,,,%1.3f,,%1.3f">(fv(p.sum_P), fv(p.sum_M));
    // Unlike the report, the dump writes this line even when the carried moment is zero, so the
    // line count depends only on the planes and their items.
    if (k < cnt - 1)
      t.line<",,,,,,%1.3f,%1.3f">(fv(p.dy), fv(p.carry_M));
  }
}

} // namespace eng
