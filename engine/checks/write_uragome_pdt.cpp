/*
 * Writes the report on passive earth pressure behind the wall and the figures that go with it,
 * both from the results in shousa_tbl. write_uragome_pdt stops early if no case is reported, then
 * writes the method, the body by state, tide, surcharge variant and study point, and starts the
 * figure set after finishing the report. A record's kind steers the path: kind 1 gets the wedge
 * form and a figure, kind 5 only its resistance values, and both end in the same sliding and
 * overturning checks. Report and figure set share the figure names and the test for reported
 * cases, so the two must change together.
 */
#include "engine/checks/write_uragome_pdt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/actions/calc_jskajyu.h"
#include "engine/actions/knt_force.h"
#include "engine/checks/check_not_made.h"
#include "engine/core/chk_lines.h"
#include "engine/core/engine_run.h"
#include "engine/core/field_text.h"
#include "engine/core/figure_primitives.h"
#include "engine/core/knt_name.h"
#include "engine/core/marume.h"
#include "engine/core/report_file.h"
#include "engine/core/tables.h"
#include "platform/pi.h"
#include "report_files/figure_file.h"
#include "report_files/report_text.h"

namespace eng {
namespace {

constexpr char kPdtFailure[] = "帳票-裏込抵抗の検討  %s OPEN不可";
constexpr char kPzaFailure[] = "帳票-裏込抵抗の検討  %s OPEN不可";
// Indexed by state number, in the same order as the remainder of the case number by 3.
constexpr const char* kStateHeads[] = {"$M1 常  時", "$M1 地震時", "$M1 引波時"};

// Figure sheet, drawing units.
constexpr int kLevelX0 = 1000, kWallX0 = 1400;
// The largest width and height the fill may take on the sheet; write_uragome_pza picks the scale
// that keeps to both.
constexpr double kFigW = 2500.0, kFigH = 1400.0;
constexpr int kText = 50, kHeadLen = 50, kHeadW = 30;

double fin(double v) {
  return require_finite(v, "受働土圧抵抗の値");
}

// Takes a format known only at run time, such as a heading from a table. Literals given as
// template arguments go through the second form.
template <class... A> void put(plat::LineWriter& w, const char* utf8_format, A... args) {
  w.raw(sjf(utf8_format, args...));
}
template <plat::Format F, class... A> void put(plat::LineWriter& w, const A&... args) {
  w.sjfmt<F>(args...);
}

// The case switch is asked first, so the results of a case that is off are not looked at.
bool reported(int c) {
  return case_on(c) && shousa_tbl[c].uragome_on == 1;
}

// "Sec.3 < -5.000m 面 >" or "c点 < -5.000m 面 >" after the field number and blanks.
void point_line(plat::LineWriter& w, const char* field, int k) {
  // Point 2 reads "c点" when names are off; otherwise the section name is used.
  const std::string name = g.knt_name_sw != 0 ? knt_sec_name(k) : sjf<"%c点">('a' + k);
  put<"%s%s < %+7.3fm 面 >">(w, field, name.c_str(), fin(g.knt_tbl[k].y));
}

// Fills two neighbouring fields, verdict and sign: ok_field 5 writes 05 and 06. Any judge other
// than 0 or 1 means the check was left out, and then only the first field is written.
void judge_lines(plat::LineWriter& w, int ok_field, int judge) {
  if (judge == 0) {
    put<"%02d  OK ">(w, ok_field);
    put<"%02d  ≧ ">(w, ok_field + 1);
  } else if (judge == 1) {
    put<"%02d  OUT">(w, ok_field);
    put<"%02d  ＜ ">(w, ok_field + 1);
  } else {
    put<"%02d  省略">(w, ok_field);
  }
}

// "<no>  <value>": the next field of the wedge form.
template <plat::Format F> void wedge_field(plat::LineWriter& w, int& no, double v) {
  // The number is written without a line end, so the value joins it on the same line. The counter
  // then moves on for the next call.
  w.fmt_no_eol<"%02d  ">(no++);
  w.fmt<F>(fin(v));
}

// Optional lines for the converted height and the seismic angle come first, each with its own
// template, followed by the wedge form and its numbered fields.
void write_wedge(plat::LineWriter& w, int k, const uragome_rec& r) {
  // The part above water is turned into an equal height of submerged soil: 3.0 + 2.0 × 18 / 10 =
  // 6.6. The formula is only printed here; hw comes ready in the record.
  if (r.conv == 1) {
    pdt_template(w, 2, forms::lines(2));
    put<"00    水上部の高さはγ/γ'で換算する h = %1.3f + %1.3f×%1.3f/%1.3f = %1.3f (m)">(
        w, fin(r.d_below), fin(r.d_above), fin(r.gamma), fin(r.gamma_sub), fin(r.hw));
  }
  const double theta_deg = fin(r.theta * 180.0 / plat::kPiExact);
  // Without a seismic angle the line is dropped, but the wedge form below still prints the angle
  // in its field 02.
  if (r.theta > 0.00001) {
    pdt_template(w, 2, forms::lines(2));
    put<"00    θ' = tan$U-1$Zk' = tan$U-1$Z(%5.3f) = %6.3f (度)">(w, fin(g.knt_tbl[k].pp_v3),
                                                                  theta_deg);
  }
  // The form depends on whether the slip line reaches the surface of the fill; the figure is the
  // same for both.
  pdt_template_figure(w, 2, r.full == 0 ? forms::VNB_ZN06 : forms::VNB_ZN07, "VNB_ZN06.PZK");
  // Fields 00 to 15 of the wedge form, in order.
  int no = 0;
  // The order of these calls is the field numbering. A call added or removed in the middle would
  // shift the values after it into the wrong places of the form.
  wedge_field<"%5.2f">(w, no, r.phi);
  wedge_field<"%5.2f">(w, no, r.delta);
  wedge_field<"%6.3f">(w, no, theta_deg);
  wedge_field<"%7.3f">(w, no, r.e_coef);
  wedge_field<"%6.3f">(w, no, r.d1);
  wedge_field<"%6.3f">(w, no, r.d2);
  wedge_field<"%6.3f">(w, no, r.hw);
  wedge_field<"%5.3f">(w, no, r.tan_w);
  wedge_field<"%6.3f">(w, no, r.xq);
  wedge_field<"%7.3f">(w, no, r.kp);
  wedge_field<"%6.3f">(w, no, r.gamma_use);
  wedge_field<"%8.3f">(w, no, r.pp);
  wedge_field<"%8.3f">(w, no, r.rp);
  wedge_field<"%8.3f">(w, no, r.ph);
  wedge_field<"%6.3f">(w, no, r.yp);
  wedge_field<"%8.3f">(w, no, r.mp);
  // A negative angle is set in brackets. Field 17 lies outside the counted run and is therefore
  // written by hand.
  if (r.delta < 0.0)
    put<"17  (%5.1f)">(w, fin(r.delta));
  else
    put<"17   %5.2f ">(w, fin(r.delta));
}

// A ratio, or where the check was not made a dash (its verdict and a note say so).
void ratio_field(plat::LineWriter& w, int field, double ratio, int judge) {
  // For a check that was not made the ratio is not put through the finite check, so the field may
  // hold anything.
  if (judge == 2)
    put<"%02d     ----">(w, field);
  else
    put<"%02d  %7.3f">(w, field, fin(ratio));
}

// Prints the checks of surcharge variant s. Sliding takes fields 00 to 06 and 13, overturning 07
// to 12 and 14, in one shared form.
void write_checks(plat::LineWriter& w, int s, const uragome_rec& r) {
  const NotMade slide = uragome_not_made(r, kCheckSlide, s);
  const NotMade over = uragome_not_made(r, kCheckOver, s);
  // With neither check made the form is dropped and a single note takes its place, giving the
  // reason found for sliding.
  if (slide != NotMade::made && over != NotMade::made) {
    pdt_template(w, 0, forms::lines(2));
    put<"01     %s">(w, plat::sj(not_made_text(slide)).c_str());
    return;
  }
  pdt_template(w, 0, forms::VNB_ZN02);
  put<"00  %10.3f">(w, fin(r.v[s]));
  put<"01  %10.3f">(w, fin(r.h[s]));
  put<"02  %5.3f">(w, fin(r.mu));
  ratio_field(w, 3, r.fs[s], r.fs_judge[s]);
  put<"04  %5.3f">(w, fin(r.sf_s[s]));
  put<"13  %8.3f">(w, fin(r.ph));
  judge_lines(w, 5, r.fs_judge[s]);
  put<"07  %12.3f">(w, fin(r.mv[s]));
  put<"08  %12.3f">(w, fin(r.mh[s]));
  ratio_field(w, 9, r.fo[s], r.fo_judge[s]);
  put<"10  %5.3f">(w, fin(r.sf_o[s]));
  put<"14  %8.3f">(w, fin(r.mp));
  judge_lines(w, 11, r.fo_judge[s]);
  // The one check left out: which, and why.
  for (const auto& [name, why] : {std::pair{"滑動", slide}, std::pair{"転倒", over}})
    if (why != NotMade::made) {
      pdt_template(w, 0, forms::lines(2));
      put<"01     ※ %s：%s">(w, plat::sj(name).c_str(), plat::sj(not_made_text(why)).c_str());
    }
}

// Kind of the last reported point with a record: it decides the head forms.
int head_kind() {
  // Later records overwrite earlier ones, so the last kind found wins, and 0 remains if no record
  // has one.
  int kind = 0;
  for (int c = 0; c < kCaseMax; ++c)
    if (reported(c))
      for (int k = 0; k < knt_in_use(); ++k)
        if (shousa_tbl[c].uragome[k].kind > 0)
          kind = shousa_tbl[c].uragome[k].kind;
  return kind;
}

// Case 4 and point 2 give "ZAN042.PZK". The report and the figure set both build the name here.
std::string figure_name(int c, int k) {
  return plat::fmt<"ZAN%02d%d.PZK">(c, k);
}

// States form the outer loop so that the tides of one state stand together under its heading.
void write_body(plat::LineWriter& w, int head) {
  bool written = false;
  for (int p = 0; p < kJotaiMax; ++p) {
    if (!state_on(p))
      continue;
    put(w, kStateHeads[p]);
    // With head 5 no method text precedes the body, so headings take code 0 until a first block is
    // written. With other kinds code 1 is used from the start.
    pdt_template(w, head == 5 && !written ? 0 : 1, forms::lines(1));
    bool first_block = true;
    for (int r = 0; r < 3; ++r) {
      // Tide row 2 and state 1 give case 3 × 2 + 1 = 7.
      const int c = 3 * r + p;
      if (!reported(c))
        continue;
      // A second variant, with the surcharge counted as vertical force, is printed only if the
      // switch is on and the case has such a load.
      const int variants = g.jskajyu_stab_sw == 1 && jskajyu_tbl[c].present == 1 ? 2 : 1;
      for (int s = 0; s < variants; ++s) {
        const char* sub = variants == 1 ? ""
                          : s == 0 ? "  壁体上の上載荷重を鉛直力として考慮しない場合"
                                   : "  壁体上の上載荷重を鉛直力として考慮する場合";
        w.raw(sjf<"$M2 %s時">(field_text(g.case_tide_nm[r]).c_str()) +
              sjf<"%+7.3fm%s">(fin(g.case_tide[r]), plat::sj(sub).c_str()));
        pdt_template(w, first_block ? 0 : 1, forms::lines(1));
        // Starts anew with each state, so the first block under a state heading gets code 0.
        first_block = false;
        written = true;
        for (int k = 0; k < knt_in_use(); ++k) {
          const uragome_rec& rec = shousa_tbl[c].uragome[k];
          if (rec.kind == 1) {
            write_uragome_point(w, k, r, s, rec);
            // The figure does not depend on the surcharge variant, so both variants refer to the
            // same one. Kind 5 gets no reference, as write_uragome_pza draws only kind 1.
            pdt_figure(w, 0, figure_name(c, k));
          } else if (rec.kind == 5) {
            write_uragome_point(w, k, r, s, rec);
          }
        }
      }
    }
  }
}

// Lower-left text record of the dimension lines: "K x y w h  <angle>  2".
void dim_text(plat::LineWriter& w, int x, int y, bool turned, std::string_view text) {
  // This record gives only position, size and angle; the text has to be the very next line.
  w.fmt(turned ? "K %4d %4d %4d %4d  90  2" : "K %4d %4d %4d %4d  0   2", x, y, kText, kText);
  w.raw(text);
}

void block_line(plat::LineWriter& w, int x1, int y1, int x2, int y2, int kind = kLineSolid) {
  pzk_line(w, x1, y1, x2, y2, kind, kPenBlock);
}

} // namespace

// Only the wedge calculation has a method to explain; for other kinds nothing is written.
void write_uragome_method(plat::LineWriter& w, int kind) {
  if (kind != 1)
    return;
  pdt_template(w, 0, forms::VNB_ZN00);
  pdt_figure(w, 0, "VNB_ZN00.PZK");
  pdt_template_figure(w, 0, forms::VNB_ZN04, "VNB_ZN04.PZK");
}

// Any kind other than 1 is printed as given resistance values, so callers must sort out records
// without a kind first, as write_body does.
void write_uragome_point(plat::LineWriter& w, int k, int /*row*/, int s, const uragome_rec& rec) {
  if (rec.kind == 1) {
    pdt_template(w, 0, forms::lines(2));
    point_line(w, "00   ", k);
    write_wedge(w, k, rec);
  } else {
    // Here the resistance is not derived: the short block shows just the force and its moment
    // before the checks.
    put(w, "$R  15");
    pdt_template(w, 0, forms::lines(5));
    point_line(w, "01   ", k);
    put<"03     R  = %8.3f (kN/m)">(w, fin(rec.ph));
    put<"04     Rm = %8.3f (kN・m/m)">(w, fin(rec.mp));
  }
  write_checks(w, s, rec);
  if (rec.kind != 1)
    pdt_template(w, 0, forms::lines(1));
}

// Returns 0 also when nothing is reported; in that case neither report nor figures are started.
int write_uragome_pdt() {
  bool any = false;
  for (int c = 0; c < kCaseMax; ++c)
    any = any || reported(c);
  if (!any)
    return 0;
  // Needed ahead of the output, since both the method part and the first heading of the body
  // depend on it.
  const int head = head_kind();
  PdtReport rep(kPdtUragome, "URAGOME", plat::sj<"裏込抵抗の検討">());
  plat::LineWriter& w = rep.out();
  put(w, "$M0 受働土圧を考慮した照査");
  pdt_template(w, 1, forms::lines(1));
  write_uragome_method(w, head);
  write_body(w, head);
  rep.finish(kPdtFailure);
  write_uragome_pza();
  return 0;
}

// The widest fill over the reported wedge points, which gives the figures one common scale. The
// result is 0 when there is none.
double uragome_fig_extent() {
  double wmax = 0.0;
  for (int c = 0; c < kCaseMax; ++c)
    if (reported(c))
      for (int k = 0; k < knt_in_use(); ++k) {
        const uragome_rec& r = shousa_tbl[c].uragome[k];
        if (r.kind == 1)
          wmax = std::max({wmax, r.d1, r.d2});
      }
  return wmax;
}

int write_uragome_pza() {
  // calc_fig_extent leaves its result in fig_ymin and fig_ymax. The wall's limits must be copied
  // before the second call replaces them with those of the whole figure.
  calc_fig_extent(1);
  const double wall_base = fig_ymin, wall_top = fig_ymax;
  calc_fig_extent(0);
  const double ymin = fig_ymin, height = fig_ymax - fig_ymin;
  const double width = uragome_fig_extent();
  // A fill without width (every d1 and d2 zero) is scaled by its height alone.
  double scale = height > 0.0001 ? kFigH / height : 1.0;
  // The smaller scale wins: a height of 14 allows 1400 / 14 = 100, a width of 50 only 2500 / 50 =
  // 50, so 50 is used.
  if (width > 0.0001)
    scale = std::min(scale, kFigW / width);
  // Rounded to full hundreds because the figure size below is counted in hundreds: a height of 700
  // gives y0 = 900 and a size of 10.
  const int fig_h = static_cast<int>(marume(height * scale, 100.0, Round::ordinary));
  const int y0 = fig_h + 200;

  PzaFigures pza(kPdtUragome, "URAGOME");
  plat::LineWriter& w = pza.out();
  for (int c = 0; c < kCaseMax; ++c) {
    if (!reported(c))
      continue;
    for (int k = 0; k < knt_in_use(); ++k) {
      const uragome_rec& rec = shousa_tbl[c].uragome[k];
      if (rec.kind != 1)
        continue;
      pza.begin_figure(figure_name(c, k), kFigKindReport, (y0 + 100) / 100);
      draw_levels_left(w, kLevelX0, y0, scale, ymin, k, 0, 0.0, 0, 0);
      write_uragome_fig(w, kWallX0, y0, scale, 0.0, ymin, wall_top, wall_base, k, rec);
      pza.end_figure();
    }
  }
  pza.finish(kPzaFailure);
  return 0;
}

void write_uragome_fig(plat::LineWriter& w, int x0, int y0, double scale, double xmin, double ymin,
                       double wall_top, double wall_base, int k, const uragome_rec& rec) {
  // Both helpers fix origin and scale once. The wall face lies at x0, and figure y becomes smaller
  // as the level rises.
  const auto X = [&](double x) { return fig_x(x, x0, scale, xmin); };
  const auto Y = [&](double y) { return fig_y(y, y0, scale, ymin); };
  const double level = g.knt_tbl[k].y;
  const double h = fin(rec.hw), t = fin(rec.tan_w), d3 = fin(rec.xq);

  // The wall is only hinted at: its face and two stubs running left, 300 units at the base and 200
  // at the top.
  block_line(w, x0, Y(wall_base), x0 - 300, Y(wall_base));
  block_line(w, x0, Y(wall_base), x0, Y(wall_top));
  block_line(w, x0, Y(wall_top), x0 - 200, Y(wall_top));

  const int p0x = x0, p0y = Y(level);
  // The fill outline starts at the study point: d1 wide at its level and d2 wide at the top. The
  // height is hw, so a converted height is drawn as converted.
  const int p1x = X(rec.d1), p2x = X(rec.d2), p3y = Y(level + h);
  block_line(w, p0x, p0y, p1x, p0y);
  block_line(w, p1x, p0y, p2x, p3y);
  block_line(w, p2x, p3y, p0x, p3y);
  draw_uragome_dim_h(p0x, p0y + 40, p1x, p0y + 40, sjf<"d1 = %1.3f">(fin(rec.d1)), w, 1);
  draw_uragome_dim_h(p0x, p3y - 50, p2x, p3y - 50, sjf<"d2 = %1.3f">(fin(rec.d2)), w, 0);
  draw_uragome_dim_v(p0x - 160, p0y, p0x - 160, p3y, sjf<"h1 = %1.3f">(h), w);

  // With a level slip line there is nothing to draw, and h / t below would divide by zero.
  if (std::fabs(t) > 0.00001) {
    if (rec.full == 1) {
      // The slip line meets the surface where its rise equals the height: 6.0 / 0.5 = 12.0 from
      // the wall.
      const int ex = X(h / t);
      block_line(w, p0x, p0y, ex, p3y, kLineOther);
      draw_uragome_dim_h(p0x, p3y - 125, ex, p3y - 125, sjf<"%1.3f(d3=%1.3f)">(fin(h / t), d3), w,
                         0);
    } else {
      // Otherwise the line stops at d3, having risen d3 × t: 4.0 × 0.5 = 2.0 above the study
      // level.
      const int qx = X(d3), qy = p0y - fig_trunc(scale * d3 * t);
      block_line(w, p0x, p0y, qx, qy, kLineOther);
      block_line(w, qx, qy, p0x, qy, kLineOther);
      const std::string text = sjf<"d3 = %1.3f">(d3);
      // Close to the surface the dimension would run into the one for d2, so it goes below the
      // line. Elsewhere it stands above, and a d3 of nearly zero gets none.
      if (std::abs(qy - p3y) < 100)
        draw_uragome_dim_h(p0x, qy + 100, qx, qy + 100, text, w, 1);
      else if (std::fabs(d3) > 0.0001)
        draw_uragome_dim_h(p0x, qy - 50, qx, qy - 50, text, w, 0);
    }
    const double zeta = std::atan(t);
    const int ax = p0x + 100, ay = p0y;
    const int bx = p0x + fig_trunc(100.0 * std::cos(zeta)),
              by = p0y - fig_trunc(100.0 * std::sin(zeta));
    // For a negative angle the outer points change places, so the three points keep the same
    // turning direction.
    if (zeta >= 0.0)
      pzk_triangle(w, ax, ay, p0x, p0y, bx, by);
    else
      pzk_triangle(w, bx, by, p0x, p0y, ax, ay);
    dim_text(w, ax + 25, (ay + by) / 2 + 20, false,
             sjf<"θ=%7.3fﾟ">(fin(zeta * 180.0 / plat::kPiExact)));
  }

  // The resultant acts yp above the study level, and the arrow's tip touches the wall face there.
  const int fy = p0y - fig_trunc(scale * rec.yp);
  pzk_arrow(w, x0 + 150, fy - 50, x0, fy, kHeadLen, kHeadW, 1);
  w.fmt<"K %4d %4d %4d %4d   0  2">(x0 + 175, fy - 25, kText, kText);
  // When the slip line does not reach the surface, the pressure pp is shown in brackets beside the
  // resultant rp.
  w.raw(rec.full == 1 ? sjf<"Pp = %1.3f">(fin(rec.rp))
                      : sjf<"Pp'= %1.3f(%1.3f)">(fin(rec.rp), fin(rec.pp)));
  draw_uragome_dim_v(p0x - 40, p0y, p0x - 40, fy, sjf<"y = %1.3f">(fin(rec.yp)), w);
}

// Expects x1 to be the left end, because the text position is counted from there; the callers pass
// the wall face first.
void draw_uragome_dim_h(int x1, int y1, int x2, int y2, std::string_view text, plat::LineWriter& w,
                        int below) {
  block_line(w, x1, y1 - 15, x1, y1 + 15);
  block_line(w, x2, y2 - 15, x2, y2 + 15);
  const int span = std::abs(x1 - x2);
  // Two heads of 50 units would leave almost no shaft on a shorter span, so a plain line is drawn
  // up to 150.
  if (span > 150)
    pzk_arrow(w, x1, y1, x2, y2, kHeadLen, kHeadW, 2);
  else
    block_line(w, x1, y1, x2, y2);
  const int n = static_cast<int>(text.size());
  // Centres the text at 25 units per byte, but never starts it less than 50 from the left end: a
  // span of 100 with 10 bytes would begin 75 units too far left.
  const int tx = std::max(x1 + (span - 25 * n) / 2, x1 + 50);
  dim_text(w, tx, below == 1 ? y1 + 60 : y1 - 10, false, text);
}

// Expects y1 to be the lower end, since the turned text runs upward from it.
void draw_uragome_dim_v(int x1, int y1, int x2, int y2, std::string_view text,
                        plat::LineWriter& w) {
  block_line(w, x1 - 15, y1, x1 + 15, y1);
  block_line(w, x2 - 15, y2, x2 + 15, y2);
  const int span = std::abs(y1 - y2);
  if (span > 150)
    pzk_arrow(w, x1, y1, x2, y2, kHeadLen, kHeadW, 2);
  else
    block_line(w, x1, y1, x2, y2);
  const int n = static_cast<int>(text.size());
  // Half of the free length is left below the text: a span of 400 with 10 bytes starts (400 - 250)
  // / 2 = 75 above y1.
  dim_text(w, x1 - 10, y1 - (span - 25 * n) / 2, true, text);
}

} // namespace eng
