/*
 * Builds the report in one pass through a single LineWriter: title and clock, conditions, ground
 * rows, the figure's name, the vertex tables of the wedge parts, and last the formula with its
 * moments. The values come from the finished search in run, which is not changed. A template is
 * put out by form and its numbered values follow by field, so the order of the calls is the order
 * of the report. A failure in the figure or the formula returns before the report is closed.
 */
#include "wedge_calc/write_wedge_pdt.h"

#include <cmath>
#include <ctime>
#include <vector>

#include "platform/cp932.h"
#include "platform/numtext.h"
#include "platform/pi.h"
#include "platform/rounding_rule.h"
#include "platform/text_file.h"
#include "report_files/report_text.h"
#include "rules/option_text.h"
#include "wedge_calc/wedge_geometry.h"
#include "wedge_calc/write_wedge_pzk.h"

namespace wedge {
namespace {

using plat::fmt;

void field(plat::LineWriter& w, int no, const std::string& text) {
  eng::pdt_field(w, no, text);
}

void form(plat::LineWriter& w, int code, eng::FormName templ) {
  eng::pdt_template(w, code, templ);
}

// Rows of the ground surface from the wall top up to the segment the slip line cuts; the list
// ends before a row that ends at (0, 0), a place of the profile that holds no point.
std::vector<int> ground_rows(const WedgeRun& run) {
  std::vector<int> rows;
  // Row r joins points r and r + 1. The last two vertices are the slip top and the heel, so 5
  // vertices give rows 1, 2 and 3, the third being the segment that is cut.
  for (int r = 1; r + 1 < run.nvert_max && r + 1 <= kTkPoints; ++r) {
    size_t e = static_cast<size_t>(r + 1);
    if (std::fabs(run.tk_x[e]) < 0.0001 && std::fabs(run.tk_y[e]) < 0.0001)
      break;
    rows.push_back(r);
  }
  return rows;
}

// Prints the width and rise of the segment, not coordinates; the surcharge of a segment is stored
// at its far point, r + 1.
void ground_row_fields(plat::LineWriter& w, const WedgeRun& run, int r, int first_field) {
  size_t a = static_cast<size_t>(r), b = a + 1;
  field(w, first_field, fmt("%3d", r));
  field(w, first_field + 1, fmt("%6.3f", run.tk_x[b] - run.tk_x[a]));
  field(w, first_field + 2, fmt("%6.3f", run.tk_y[b] - run.tk_y[a]));
  field(w, first_field + 3, fmt("%6.3f", run.tk_q[b]));
}

void write_ground_rows(plat::LineWriter& w, const WedgeRun& run) {
  std::vector<int> rows = ground_rows(run);
  // Up to 10 rows get a line each. Beyond that two rows share a line, fields 1 to 4 and 5 to 8; of
  // 11 rows the last stands alone on the sixth line.
  if (rows.size() <= 10) {
    form(w, 0, eng::forms::LOMVEX07);
    for (int r : rows) {
      form(w, 0, eng::forms::LOMVEX04);
      ground_row_fields(w, run, r, 1);
    }
    return;
  }
  form(w, 0, eng::forms::LOMVEX08);
  for (size_t i = 0; i < rows.size(); i += 2) {
    form(w, 0, eng::forms::LOMVEX09);
    ground_row_fields(w, run, rows[i], 1);
    if (i + 1 < rows.size())
      ground_row_fields(w, run, rows[i + 1], 5);
  }
}

void write_vertices(plat::LineWriter& w, const double* x, const double* y, int n, int number) {
  form(w, 0, eng::forms::LOMVEX00);
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    form(w, 0, eng::forms::LOMVEX01);
    if (i == 0)
      field(w, 1, "W" + eng::pdt_sub(fmt("%d", number)));
    field(w, 2, fmt("%10.3f", x[i]));
    field(w, 3, fmt("%10.3f", y[i]));
    // The term is rounded to the 6 decimals printed here, so the printed column adds up to the
    // printed sum.
    double t = polygon_term_w(x, y, n, i);
    field(w, 4, fmt("%16.6f", t));
    sum += t;
  }
  form(w, 0, eng::forms::LOMVEX02);
  field(w, 1, fmt("%16.6f", std::fabs(sum)));
  // Half of a 6-decimal sum can need a seventh place: 3.000001 gives 1.5000005.
  field(w, 2, fmt("%16.7f", std::fabs(sum) * 0.5));
}

// Field 16 is written under the same test of kh by which write_wedge_pdt picks LOMVEX06 or
// LOMVEX05; the two must change together.
WedgeError write_formula(plat::LineWriter& w, const WedgeRun& run) {
  auto r3 = [](double v) { return plat::round_decimals_rule_a(v, 3); };
  const double alpha = run.wedge_alpha, delta = run.delta_max, pa = run.pa_max;
  // The weight is put together again from the two areas: 10 and 2 m2 at 18 and 9 kN/m3 with a
  // surcharge of 5 kN/m give 203.
  const double w_total = run.w1_max * run.wedge_gamma + run.q_max + run.w2_max * run.wedge_gamma2;
  const double ad = (alpha + delta) * plat::kPiExact / 180;
  const double h3 = run.wedge_h / 3;
  field(w, 0, fmt("%8.3f", run.w1_max));
  field(w, 1, fmt("%6.3f", run.wedge_gamma));
  field(w, 2, fmt("%8.3f", run.w2_max));
  field(w, 3, fmt("%6.3f", run.wedge_gamma2));
  field(w, 4, fmt("%8.3f", run.q_max));
  field(w, 5, fmt("%8.3f", w_total));
  field(w, 6, fmt("%8.3f", w_total));
  field(w, 7, fmt("%d", run.omega_max));
  field(w, 8, fmt("%6.3f", run.wedge_phi));
  field(w, 9, fmt("%6.3f", delta));
  // The formula prints "- alpha": a negative wall inclination turns the sign.
  field(w, 10, (alpha > -0.0001 ? "-" : "+") + fmt("%1.3f", std::fabs(alpha)));
  field(w, 21, fmt("%6.3f", alpha));
  field(w, 11, fmt("%8.3f", pa));
  field(w, 12, fmt("%8.3f", pa * std::sin(ad)));
  field(w, 13, fmt("%8.3f", pa * std::cos(ad)));
  field(w, 14, fmt("%6.3f", run.wedge_h));
  field(w, 15, fmt("%6.3f", r3(h3)));
  if (run.wedge_kh > 0.0001)
    field(w, 16, fmt("%6.3f", run.wedge_theta));
  field(w, 17, fmt("%6.3f", run.wedge_b));
  // The vertical part acts at B less the lean of the back face at a third of H: B 2, H 3 and alpha
  // 45 degrees give an arm of 1.
  const double arm = r3(run.wedge_b - std::tan(alpha * plat::kPiExact / 180) * h3);
  // Forces and arms are rounded to the 3 decimals shown before they are multiplied, so a reader
  // can repeat the product: 12.346 times 1.5 is 18.519.
  const double mv = r3(pa * std::sin(ad)) * arm, mh = r3(pa * std::cos(ad)) * r3(h3);
  if (!std::isfinite(w_total) || !std::isfinite(mv) || !std::isfinite(mh))
    return not_finite_error(kMomentM);
  field(w, 18, fmt("%6.3f", arm));
  field(w, 19, fmt("%8.3f", mv));
  field(w, 20, fmt("%8.3f", mh));
  return {};
}

} // namespace

WedgeError write_wedge_pdt(const std::filesystem::path& dir, const WedgeRun& run) {
  plat::LineWriter w;
  const std::string title = plat::sj("試行くさび法 土圧算定");
  w.raw(title);
  std::tm now = eng::run_clock_now();
  // std::tm counts years from 1900 and months from 0, so 124 becomes 24 and January becomes 1.
  const int ymd[3] = {now.tm_year % 100, now.tm_mon + 1, now.tm_mday};
  const int hms[3] = {now.tm_hour, now.tm_min, now.tm_sec};
  w.raw(eng::pdt_header_line(ymd, hms, plat::sj("試行くさび")));
  eng::pdt_title_heading(w, 0, title);

  form(w, 1, eng::forms::LOMVEX03);
  field(w, 1, fmt("%7.3f", run.wedge_h));
  field(w, 9, fmt("%7.3f", run.wedge_b));
  field(w, 2, fmt("%7.3f", run.wedge_alpha));
  // In mode 1 the input delta has been set to 0 on reading, so the angle found for the critical
  // wedge is shown instead.
  field(w, 3, fmt("%7.3f", run.wedge_delta_mode == 1 ? run.delta_max : run.wedge_delta));
  field(w, 4, fmt("%7.3f", run.wedge_phi));
  field(w, 5, fmt("%7.3f", run.wedge_gamma));
  field(w, 6, fmt("%6.3f", run.wedge_gamma2));
  field(w, 7, fmt("%6.3f", run.wedge_hw));
  field(w, 8, fmt("%6.3f", run.wedge_kh));

  write_ground_rows(w, run);
  // The viewer may open the figure as soon as the report names it.
  if (WedgeError e = write_wedge_pzk(dir, run); !e.empty())
    return e;
  w.raw("$0" + std::string(19, ' ') + kPzkName);

  // A part with practically no area gets no vertex table; with no positive Pa both areas are 0 and
  // neither table appears.
  if (run.w1_max > 0.0001) {
    form(w, 1, eng::forms::lines(1));
    field(w, 0, plat::sj("   すべり領域（水上部）"));
    write_vertices(w, run.up_x_max.data(), run.up_y_max.data(), run.up_n_max, 1);
  }
  if (run.w2_max > 0.0001) {
    form(w, 0, eng::forms::lines(2));
    field(w, 1, plat::sj("   すべり領域（水中部）"));
    write_vertices(w, run.dn_x_max.data(), run.dn_y_max.data(), run.dn_n_max, 2);
  }
  form(w, 0, eng::forms::lines(1));
  form(w, 0, run.wedge_kh > 0.0001 ? eng::forms::LOMVEX06 : eng::forms::LOMVEX05);
  if (WedgeError e = write_formula(w, run); !e.empty())
    return e;
  if (!w.close(dir / kPdtName))
    return open_error(kPdtName);
  return {};
}

} // namespace wedge
