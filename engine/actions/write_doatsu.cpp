// Earth-pressure report and its check dumps: coefficients, failure angles, apparent seismic
// coefficients, intensities, forces and moments per case and study point, and the design values
// of the partial-factor method gathered by the stability stage.
#include "engine/actions/write_doatsu.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/actions/calc_doatsu.h"
#include "engine/actions/doatsu_report_text.h"
#include "engine/actions/write_doatsu_pza.h"
#include "engine/actions/write_jsk_conv_pdt.h"
#include "engine/actions/write_jsk_pza.h"
#include "engine/core/chk_lines.h"
#include "engine/core/engine_file.h"
#include "engine/core/engine_run.h"
#include "engine/core/report_file.h"
#include "engine/core/result_tables.h"
#include "platform/cp932.h"
#include "platform/file_lookup.h"
#include "report_files/check_files.h"
#include "report_files/report_text.h"

namespace eng {
namespace {

// One tolerance serves intensities, coefficients, angles, surcharges, force sums and partial
// factors alike, each in its own unit. The table tests count a difference of exactly 0.0001 as a
// difference, while the receding-wave comparison near the end of the file uses a strict "greater
// than".
constexpr double kSame = 0.0001;

bool psf() {
  return g.psf_method == 1;
}

// s is the state index 0 to 2 and must be in that range, since it indexes the tables unchecked.
// The wording follows the design method chosen in the settings.
const char* state_label(int s) {
  static const char* const kPsf[] = {"永続状態", "変動状態(レベル1地震動)", "変動状態(引波時)"};
  static const char* const kSf[] = {"常  時", "地震時", "引波時"};
  return psf() ? kPsf[s] : kSf[s];
}

// Ends of layer j written in the force tables: intensity at least 0.0001 in magnitude.
int ends_written(const doatsu_pt_rec& p, int j) {
  // The count, 0 to 2, decides whether a layer gets a row at all and whether it takes the two-end
  // or the one-end form. The loops that fill the form skip ends by the same threshold, so form and
  // fields stay in step.
  return (std::fabs(p.pa[j][0]) >= kSame ? 1 : 0) + (std::fabs(p.pa[j][1]) >= kSame ? 1 : 0);
}

// Non-zero intensities at the ends of the thick layers: the rows of the force tables.
int nonzero_ends(const doatsu_pt_rec& p) {
  // The test is against exact zero, not kSame, so the count is never below the number of rows the
  // force tables go on to print. It feeds the $R row counts: an end of 0.00005 is counted here but
  // gets no row.
  int n = 0;
  for (int j : doatsu_thick_layers(p))
    n += (p.pa[j][0] != 0.0 ? 1 : 0) + (p.pa[j][1] != 0.0 ? 1 : 0);
  return n;
}

// ---- coefficients -------------------------------------------------------------------------

void write_mikake_kh(plat::LineWriter& f, int row, const doatsu_rec& rec) {
  for (int i = 0; i < doatsu_knt_cnt(); ++i) {
    const doatsu_pt_rec& p = rec.pt[i];
    for (int j = 0; j < doatsu_layers(p); ++j) {
      // Written are layers with thickness whose bottom lies strictly below the residual water
      // level. With the level at +1.000 a layer ending at +1.000 is left out and one ending at
      // +0.999 is written. The values that follow are those of the bottom end, index 1, to match.
      if (!doatsu_thick(p, j) || !(p.lv_y[j + 1] < g.case_rwl[row]))
        continue;
      const std::string head = doatsu_point_label<"00  %s <%+7.3fm 面 >">(i) +
                               sjf<"     土層%8.3f m">(fv(p.lv_y[j + 1]));
      if (g.mikake_kh_sw == 3) {
        pdt_template(f, 0, forms::VNQ_SHI3);
        f.raw(head);
        const int m = within(p.ay_idx[j], kLayMax - 1);
        // With arayoko_sw at 1 each study point has its own record; otherwise one record,
        // ards_last, serves all the points. The index m picks the entry inside it in both cases.
        const doatsu_lay_rec& a = g.arayoko_sw == 1 ? rec.ards[i] : rec.ards_last;
        out<"01  %7.3f">(f, fv(a.sgh_dry[m]));
        out<"02  %7.3f">(f, fv(a.sgh_sat[m]));
        out<"03  %7.3f">(f, fv(p.w[j][1]));
        out<"04  %7.3f">(f, fv(a.gh_sat[m]));
        out<"05  %7.3f">(f, fv(a.sgh_sub10[m]));
        out<"06  %7.3f">(f, fv(a.gh_sub10[m]));
        out(f, "07  %5.*f", g.kh_digits, fv(g.kh_doatsu));
        out(f, "08  %5.*f", g.kh_digits, fv(p.kh[j][1]));
      } else {
        pdt_template(f, 0, forms::VNQ_SHI4);
        f.raw(head);
        out<"01  %7.3f">(f, fv(p.sgh_lay[j]));
        out<"02  %7.3f">(f, fv(p.pw_lay[j]));
        out<"03  %7.3f">(f, fv(p.w[j][1]));
        out(f, "04  %5.*f", g.kh_digits, fv(g.kh_doatsu));
        out(f, "05  %5.*f", g.kh_digits, fv(p.kh[j][1]));
      }
    }
  }
}

// Fills fields 02 to 05, which the three coefficient row forms share. The caller must have opened
// the form and fills 01 and the fields from 06 on itself.
void layer_angles(plat::LineWriter& f, const doatsu_pt_rec& p, int j) {
  out<"02  %5.1f">(f, fv(p.beta[j]));
  out<"03  %5.1f">(f, fv(p.phi[j]));
  out<"04  %5.1f">(f, fv(p.delta[j]));
  out<"05  %5.1f">(f, fv(p.psi[j]));
}

// Compares the two ends of a layer; a difference equal to tol already counts as different.
bool differs(const double (&v)[2], double tol) {
  return std::fabs(v[0] - v[1]) >= tol;
}

// Returns -1 when a study point without a thick layer was left out; the later points are still
// written, so that no point's coefficients go missing behind it.
int write_doatsu_keisu(plat::LineWriter& f, int row, int s, const doatsu_rec& rec) {
  out(f, "$M2 土圧係数");
  if (s == 1) {
    pdt_template_figure(f, 0, forms::VNQ_DKS1, "VNQ_DKS1.PZK");
    pdt_template(f, 0,
                 g.mikake_kh_sw == 1   ? forms::VNQ_SHI1
                 : g.mikake_kh_sw == 3 ? forms::VNQ_SHI2
                                       : forms::VNQ_SHI0);
    if (g.mikake_kh_sw != 1)
      write_mikake_kh(f, row, rec);
  } else {
    pdt_template_figure(f, 0, forms::VNQ_DKS0, "VNQ_DKS0.PZK");
  }
  int result = 0;
  const int n = doatsu_knt_cnt();
  for (int i = 0; i < n; ++i) {
    const doatsu_pt_rec& p = rec.pt[i];
    // Row count announced by $R before the point's table: four fixed rows, one more at the last
    // point, and one or two per thick layer. In the seismic state, three thick layers of which one
    // differs between its ends give 4 + 1 + 1 + 2 = 8, or 9 at the last point.
    int thick = 0, rows = 4 + (i == n - 1 ? 1 : 0);
    for (int j : doatsu_thick_layers(p)) {
      ++thick;
      // The tolerance is ten times tighter than the kSame that picks the form below, so the count
      // errs on the high side: ends differing by 0.00005 count as two rows but are still written
      // with VNQ_DKS5.
      rows += s == 1 && (differs(p.ka[j], 0.00001) || differs(p.theta[j], 0.00001)) ? 2 : 1;
    }
    if (thick == 0) {
      result = -1;
      continue;
    }
    out<"$R  %d">(f, rows);
    pdt_template(f, 0, forms::lines(1));
    f.raw(doatsu_point_heading(i));
    pdt_template(f, 0, s == 1 ? forms::VNQ_DKS4 : forms::VNQ_DKS2);
    for (int j : doatsu_thick_layers(p)) {
      // Outside the seismic state there is no kh or θ column, and the layer shows the Ka of its
      // top end for its whole range of levels.
      if (s != 1) {
        pdt_template(f, 0, forms::VNQ_DKS3);
        out<"01  %7.3f～%7.3f">(f, fv(p.lvp[j][0]), fv(p.lvp[j][1]));
        layer_angles(f, p, j);
        out<"06  %6.4f">(f, fv(p.ka[j][0]));
      } else if (!differs(p.ka[j], kSame) && !differs(p.theta[j], kSame)) {
        // Both ends agree in Ka and θ within kSame, so the top end's values stand for the whole
        // layer.
        pdt_template(f, 0, forms::VNQ_DKS5);
        out<"01  %7.3f～%7.3f">(f, fv(p.lvp[j][0]), fv(p.lvp[j][1]));
        layer_angles(f, p, j);
        out(f, "06  %6.*f", g.kh_digits, fv(p.kh[j][0]));
        out<"07  %6.2f">(f, fv(p.theta[j][0]));
        out<"08  %6.4f">(f, fv(p.ka[j][0]));
      } else {
        // The ends differ, so the top level and its values go to fields 01 to 08 and the bottom
        // level with its own kh, θ and Ka to 09 to 12. The soil angles belong to the layer and are
        // written once.
        pdt_template(f, 0, forms::VNQ_DKS6);
        out<"01  %7.3f～">(f, fv(p.lvp[j][0]));
        layer_angles(f, p, j);
        out(f, "06  %6.*f", g.kh_digits, fv(p.kh[j][0]));
        out<"07  %6.2f">(f, fv(p.theta[j][0]));
        out<"08  %6.4f">(f, fv(p.ka[j][0]));
        out<"09  %7.3f">(f, fv(p.lvp[j][1]));
        out(f, "10  %6.*f", g.kh_digits, fv(p.kh[j][1]));
        out<"11  %6.2f">(f, fv(p.theta[j][1]));
        out<"12  %6.4f">(f, fv(p.ka[j][1]));
      }
    }
    pdt_template(f, 0, i == n - 1 ? forms::lines(2) : forms::lines(1));
  }
  return result;
}

// ---- intensities --------------------------------------------------------------------------

void write_doatsu_kyodo(plat::LineWriter& f, const doatsu_rec& rec, bool first_case) {
  // The first case writes its heading at once, together with the figure. In later cases the
  // heading waits for the first point that has a thick layer, so that its two rows are counted in
  // that point's $R and no heading stands without a table under it.
  bool heading_due = !first_case;
  if (first_case) {
    out(f, "$M2 土圧強度");
    // Five blanks: the figure's name stands where it does after the longer names.
    pdt_template_figure(f, 0, forms::VNQ_DKK, "VNQ_DKK.PZK", 5);
    if (g.doatsu_kei_sw == 1)
      out(f, "00  ・cos(δ+ψ)");
  }
  const int n = doatsu_knt_cnt();
  for (int i = 0; i < n; ++i) {
    const doatsu_pt_rec& p = rec.pt[i];
    const int thick = static_cast<int>(doatsu_thick_layers(p).size());
    if (thick == 0)
      continue;
    // For example, the first written point of a later case with three thick layers announces 4 + 6
    // + 2 = 12 rows, and the next such point 10.
    out<"$R  %d">(f, 4 + 2 * thick + (heading_due ? 2 : 0));
    if (heading_due) {
      out(f, "$M2 土圧強度");
      pdt_template(f, 0, forms::lines(1));
      heading_due = false;
    }
    pdt_template(f, 0, forms::lines(1));
    f.raw(doatsu_point_heading(i));
    pdt_template(f, 0, forms::VNQ_DKK3);
    // The heading of the coefficient column must match what kac holds: Ka alone, or Ka already
    // multiplied by cos(δ+ψ).
    if (g.doatsu_kei_sw == 0) {
      out(f, "00  Ka");
    } else {
      out(f, "00  Kacos(");
      out(f, "01  δ+ψ)");
    }
    for (int j : doatsu_thick_layers(p)) {
      pdt_template(f, 0, forms::VNQ_DKK4);
      for (int k = 0; k < 2; ++k) {
        // Both ends of a layer share one form. The top end fills fields 01 to 09 and the bottom
        // end 10 to 18.
        const int b = 9 * k;
        out<"%02d  %8.3f">(f, b + 1, fv(p.lvp[j][k]));
        out<"%02d  %6.3f">(f, b + 2, fv(p.h[j][k]));
        out<"%02d  %6.3f">(f, b + 3, fv(p.gamma[j]));
        out<"%02d  %8.3f">(f, b + 4, fv(p.gh[j][k]));
        out<"%02d  %8.3f">(f, b + 5, fv(p.sgh[j][k]));
        out<"%02d  %6.1f">(f, b + 6, fv(p.psi[j]));
        out<"%02d  %9.3f">(f, b + 7, fv(p.wc[j][k]));
        out<"%02d  %6.4f">(f, b + 8, fv(p.kac[j][k]));
        // When the reduction is on, this column shows the intensity before reduction; the second
        // table below then sets pa0 and pa side by side.
        out<"%02d  %8.3f">(f, b + 9, fv(g.doatsu_red_sw == 1 ? p.pa0[j][k] : p.pa[j][k]));
      }
    }
    pdt_template(f, 0, forms::lines(1));
  }
  // The second table exists for the reduction alone. It runs over the points again, after all of
  // them have had their first table, and leaves out the same points without a thick layer.
  if (g.doatsu_red_sw != 1)
    return;
  bool note_due = true;
  for (int i = 0; i < n; ++i) {
    const doatsu_pt_rec& p = rec.pt[i];
    const int thick = static_cast<int>(doatsu_thick_layers(p).size());
    if (thick == 0)
      continue;
    // The note with the reduction factor takes two rows and is written ahead of the first point
    // only. Three thick layers give 3 + 6 + 1 + 2 = 12 there and 10 at later points.
    out<"$R  %d">(f, 3 + 2 * thick + 1 + (note_due ? 2 : 0));
    if (note_due) {
      pdt_template(f, 0, forms::lines(2));
      out<"01   ※ 低減係数(%1.4f)を考慮した土圧強度">(f, fv(g.doatsu_red));
      note_due = false;
    }
    pdt_template(f, 0, forms::lines(1));
    f.raw(doatsu_point_heading(i));
    pdt_template(f, 0, forms::VNQ_DKK5);
    for (int j : doatsu_thick_layers(p)) {
      pdt_template(f, 0, forms::VNQ_DKK6);
      for (int k = 0; k < 2; ++k) {
        // The bottom end starts at field 11 in this form, so the fields filled are 01 to 03 and 11
        // to 13.
        const int b = 10 * k;
        out<"%02d  %8.3f">(f, b + 1, fv(p.lvp[j][k]));
        out<"%02d  %8.3f">(f, b + 2, fv(p.pa0[j][k]));
        out<"%02d  %8.3f">(f, b + 3, fv(p.pa[j][k]));
      }
    }
    pdt_template(f, 0, forms::lines(1));
  }
}

// ---- forces -------------------------------------------------------------------------------

void force_labels(plat::LineWriter& f, const char* psf_force, const char* plain_force) {
  // Fills heading fields 01 to 03. The caller supplies 01 in both wordings because the component
  // table puts the unit into it and the force table does not.
  if (psf()) {
    out(f, psf_force);
    out(f, "02  P$SHk$Z・y");
    out(f, "03  (kN・m/m)");
  } else {
    out(f, plain_force);
    out(f, "02  モーメント");
    out(f, "03  MPH(kN・m/m)");
  }
}

// Writes the force of each triangle. With doatsu_kei_sw at 1 the intensities are already
// horizontal, so this table doubles as the horizontal force and moment table, gets the totals row,
// and no separate horizontal section follows. Otherwise it shows PG, and the components come in
// sections of their own. Points whose intensities are all zero are left out.
void write_doatsu_force(plat::LineWriter& f, const doatsu_rec& rec, bool first_case) {
  const bool kei = g.doatsu_kei_sw == 1;
  bool heading_due = true;
  const int n = doatsu_knt_cnt();
  for (int i = 0; i < n; ++i) {
    const doatsu_pt_rec& p = rec.pt[i];
    const int nz = nonzero_ends(p);
    if (nz == 0)
      continue;
    // Example for the last point of the first case, being also the first one written, with four
    // non-zero ends and doatsu_kei_sw at 1: 4 + 4 + 1 + 10 + 1 = 20 rows.
    out<"$R  %d">(f, 4 + nz + (kei ? 1 : 0) + (heading_due ? (first_case ? 10 : 2) : 0) +
                         (i == n - 1 ? 1 : 0));
    if (heading_due) {
      out(f, kei ? "$M2 土圧水平力及びモーメント" : "$M2 土  圧");
      if (first_case) {
        pdt_template(f, 0, forms::VNQ_DAT);
        out(f, kei ? "00   PH" : "00   PG");
      } else {
        pdt_template(f, 0, forms::lines(1));
      }
      heading_due = false;
    }
    pdt_template(f, 0, forms::lines(1));
    f.raw(doatsu_point_heading(i));
    if (!kei) {
      pdt_template(f, 0, forms::VNQ_DAT1);
    } else {
      pdt_template(f, 0, forms::VNQ_DAT4);
      force_labels(f, "01  P$SHk$Z", "01  PH");
    }
    // Running number of the triangles within the point. It goes on from layer to layer and skips
    // ends that are not printed, so the numbers shown have no gaps. The component section numbers
    // its rows by the same rule, which lets a reader match the tables.
    int tri = 1;
    for (int j = 0; j < doatsu_layers(p); ++j) {
      const int t = ends_written(p, j);
      if (!doatsu_thick(p, j) || t == 0)
        continue;
      if (t == 2)
        pdt_template(f, 0, kei ? forms::VNQ_DAT5 : forms::VNQ_DAT2);
      else
        pdt_template(f, 0, kei ? forms::VNQ_DAT6 : forms::VNQ_DAT3);
      // Field offset inside the form. It moves on after a printed end only, so a layer whose top
      // end is skipped puts its bottom end into fields 01 to 05, as the one-end form needs.
      int d = 0;
      for (int k = 0; k < 2; ++k) {
        if (std::fabs(p.pa[j][k]) < kSame)
          continue;
        out<"%02d  %d">(f, d + 1, tri);
        // The pressure diagram of a layer is split into two triangles, one per end, each with the
        // layer's full thickness as its height. Ends of 10 and 20 over 2 m give 1/2 × 10 × 2 = 10
        // and 1/2 × 20 × 2 = 20. The expression is only text here; the result beside it is the
        // stored pg.
        out<"%02d  1/2 ×%9.3f ×%9.3f">(f, d + 2, fv(p.pa[j][k]), fv(p.thick[j]));
        out<"%02d  %8.3f">(f, d + 3, fv(p.pg[j][k]));
        out<"%02d  %8.3f">(f, d + 4, fv(p.arm_y[j][k]));
        out<"%02d  %9.3f">(f, d + 5, fv(p.phy[j][k]));
        d += 5;
        ++tri;
      }
    }
    if (kei) {
      pdt_template(f, 0, forms::VNQ_DAT7);
      out<"01  %8.3f">(f, fv(p.ph_sum));
      out<"02  %9.3f">(f, fv(p.phy_sum));
    }
    pdt_template(f, 0, i == n - 1 ? forms::lines(2) : forms::lines(1));
  }
}

// The horizontal (vertical = false) or vertical component section.
void write_doatsu_component(plat::LineWriter& f, const doatsu_rec& rec, bool vertical) {
  const bool kei = g.doatsu_kei_sw == 1;
  bool heading_due = true;
  const int n = doatsu_knt_cnt();
  for (int i = 0; i < n; ++i) {
    const doatsu_pt_rec& p = rec.pt[i];
    const int nz = nonzero_ends(p);
    if (nz == 0)
      continue;
    // Unlike the force table, the heading costs two rows in every case, the first included: three
    // non-zero ends at the first written point give 3 + 5 + 2 = 10, and one more if it is also the
    // last point.
    out<"$R  %d">(f, nz + 5 + (i == n - 1 ? 1 : 0) + (heading_due ? 2 : 0));
    if (heading_due) {
      out(f, vertical ? "$M2 土圧鉛直力及びモーメント" : "$M2 土圧水平力及びモーメント");
      pdt_template(f, 0, forms::lines(1));
      heading_due = false;
    }
    pdt_template(f, 0, forms::lines(1));
    f.raw(doatsu_point_heading(i));
    if (!vertical) {
      pdt_template(f, 0, forms::VNQ_DHV1);
      force_labels(f, "01  P$SHk$Z(kN/m)", "01  PH (kN/m)");
    } else {
      pdt_template(f, 0, kei ? forms::VNQ_DHV6 : forms::VNQ_DHV5);
      if (psf()) {
        out(f, "01  P$SVk$Z(kN/m)");
        out(f, "02  P$SVk$Z・x");
        out(f, "03  (kN・m/m)");
        out(f, "04  P$SHk$Z(kN/m)");
      } else {
        out(f, "01  PV (kN/m)");
        out(f, "02  モーメント");
        out(f, "03  MPV(kN・m/m)");
        out(f, "04  PH (kN/m)");
      }
    }
    int tri = 1;
    for (int j = 0; j < doatsu_layers(p); ++j) {
      const int t = ends_written(p, j);
      if (!doatsu_thick(p, j) || t == 0)
        continue;
      // A layer whose vertical part was set aside in the calculation has pv_zero at 1. It keeps
      // its rows and triangle numbers but takes a form with a remark in place of PV, arm and
      // moment. The horizontal section pays no attention to the flag.
      const bool ignored = vertical && p.pv_zero[j] == 1;
      if (ignored)
        pdt_template(f, 0, t == 2 ? forms::VNQ_DHV7 : forms::VNQ_DHV8);
      else
        pdt_template(f, 0, t == 2 ? forms::VNQ_DHV2 : forms::VNQ_DHV3);
      int d = 0;
      for (int k = 0; k < 2; ++k) {
        if (std::fabs(p.pa[j][k]) < kSame)
          continue;
        out<"%02d  %d">(f, d + 1, tri);
        out<"%02d  %9.3f">(f, d + 2, fv(p.pg[j][k]));
        if (ignored) {
          out<"%02d  %9.3f">(f, d + 3, fv(p.sind[j][k]));
          // The remark names the function that sind holds under the current setting, tangent or
          // sine, so that it agrees with the factor printed beside it.
          if (k == 0)
            out<"%02d  %s(ψ+δ)<0のため土圧を無視する">(f, d + 4, kei ? "tan" : "sin");
        } else if (vertical) {
          out<"%02d  %9.3f">(f, d + 3, fv(p.sind[j][k]));
          out<"%02d  %9.3f">(f, d + 4, fv(p.pv[j][k]));
          out<"%02d  %9.3f">(f, d + 5, fv(p.arm_x[j][k]));
          out<"%02d  %9.3f">(f, d + 6, fv(p.pvx[j][k]));
        } else {
          out<"%02d  %9.3f">(f, d + 3, fv(p.cosd[j][k]));
          out<"%02d  %9.3f">(f, d + 4, fv(p.ph[j][k]));
          out<"%02d  %9.3f">(f, d + 5, fv(p.arm_y[j][k]));
          out<"%02d  %9.3f">(f, d + 6, fv(p.phy[j][k]));
        }
        // Every printed end uses up six fields, a disregarded one too, though it fills fewer; the
        // second end therefore starts at field 07 in all of these forms.
        d += 6;
        ++tri;
      }
    }
    pdt_template(f, 0, forms::VNQ_DHV4);
    // The totals are taken from the record and not added up from the printed rows, so ends too
    // small to be printed do not make the table recompute anything.
    out<"01  %8.3f">(f, fv(vertical ? p.pv_sum : p.ph_sum));
    out<"02  %9.3f">(f, fv(vertical ? p.pvx_sum : p.phy_sum));
    pdt_template(f, 0, i == n - 1 ? forms::lines(2) : forms::lines(1));
  }
}

// Needed only when doatsu_kei_sw is 0; otherwise the force table has already given the horizontal
// forces, arms and totals.
void write_doatsu_ph(plat::LineWriter& f, const doatsu_rec& rec) {
  write_doatsu_component(f, rec, false);
}

void write_doatsu_pv(plat::LineWriter& f, const doatsu_rec& rec) {
  write_doatsu_component(f, rec, true);
}

// Used when the forces were entered directly as totals. There are no layers or intensities to
// show, so every study point gets one row of sums, zero or not. Under the partial-factor method
// the symbols carry a "k" to mark characteristic values.
void write_doatsu_given(plat::LineWriter& f, const doatsu_rec& rec) {
  out(f, "$M2 土圧及びモーメント");
  pdt_template(f, 0, forms::lines(1));
  pdt_template(f, 0, forms::VNQ_DK00);
  const char* k = psf() ? "k" : "";
  out<"02  P$SH%s$Z">(f, k);
  out<"03  P$SH%s$Z・y">(f, k);
  out<"04  P$SV%s$Z">(f, k);
  out<"05  P$SV%s$Z・x">(f, k);
  for (int i = 0; i < doatsu_knt_cnt(); ++i) {
    const doatsu_pt_rec& p = rec.pt[i];
    pdt_template(f, 0, forms::VNQ_DK01);
    f.raw(doatsu_point_label<"01   %s(%+7.3fm)">(i));
    out<"02  %8.3f">(f, fv(p.ph_sum));
    out<"03  %9.3f">(f, fv(p.phy_sum));
    out<"04  %8.3f">(f, fv(p.pv_sum));
    out<"05  %9.3f">(f, fv(p.pvx_sum));
  }
}

// ---- design values ------------------------------------------------------------------------

double factor(int row, int col) {
  // Row 1 holds the factors of Ph and row 2 those of Pv. The column is 4 × state + check, with
  // check 1 sliding, 2 overturning, 3 mean value and 4 bearing; overturning in the seismic state
  // is thus column 4 × 1 + 2 = 6.
  return g.psf_tbl[row][col];
}

// Decides between a table and a note: a factor of 1.00005 passes as 1.0 and its table is dropped
// in favour of the note.
bool not_one(int row, int col) {
  return std::fabs(factor(row, col) - 1.0) >= kSame;
}

// One design-value row: characteristic value, factor and design value of Ph and Pv.
void dv_row(plat::LineWriter& f, const double (&ph)[kPsfVarMax], const double (&pv)[kPsfVarMax],
            int v, int col, int first_field) {
  // Takes six consecutive fields from first_field on. Index 0 of each array is the characteristic
  // value and index v the design value for that check. Nothing is multiplied here, so col must
  // belong to the same check as v or the printed factor will not explain the printed result.
  out<"%02d  %12.3f">(f, first_field, fv(ph[0]));
  out<"%02d  %6.2f">(f, first_field + 1, fv(factor(1, col)));
  out<"%02d  %12.3f">(f, first_field + 2, fv(ph[v]));
  out<"%02d  %12.3f">(f, first_field + 3, fv(pv[0]));
  out<"%02d  %6.2f">(f, first_field + 4, fv(factor(2, col)));
  out<"%02d  %12.3f">(f, first_field + 5, fv(pv[v]));
}

// c is the case number 3 × row + state and i the study point. The stability stage must have filled
// the table before the design values are written.
const shousa_row_rec& dv_point(int c, int i) {
  return shousa_tbl[c].row[i];
}

void write_doatsu_dv_st(plat::LineWriter& f, int c, int s) {
  const int n = doatsu_knt_cnt();
  struct Table {
    const char* title;
    const char* labels[6];
    const char* unit;
    int ph_item, pv_item, v;
  };
  // The sliding table takes the forces and the overturning table their moments. v serves both as
  // the index of the design value and as the check's offset in the factor columns, which keeps the
  // two in step.
  const Table tables[] = {
      {"01   [滑動用]",
       {"02  P$SHk$Z", "03  γ$SPH$Z", "04  P$SHd$Z", "05  P$SVk$Z", "06  γ$SPV$Z", "07  P$SVd$Z"},
       "11  (kN/m)",
       item::ph,
       item::pv,
       1},
      {"01   [転倒用]",
       {"02  P$SHk$Z・y", "03  γ$SPH$Z", "04  P$SHd$Z・y", "05  P$SVk$Z・x", "06  γ$SPV$Z",
        "07  P$SVd$Z・x"},
       "11  (kN・m/m)",
       item::ph_m,
       item::pv_m,
       2},
  };
  for (const Table& t : tables) {
    // The rows of the first table are already announced by the caller along with the section
    // heading, so $R is written here for the overturning table alone.
    if (t.v == 2)
      out<"$R  %d">(f, n + 3);
    pdt_template(f, 0, forms::VNQ_DV01);
    out(f, t.title);
    for (const char* l : t.labels)
      out(f, l);
    out(f, t.unit);
    for (int i = 0; i < n; ++i) {
      pdt_template(f, 0, forms::VNQ_DV02);
      f.raw(doatsu_point_label<"01   %s(%+7.3fm)">(i));
      const shousa_row_rec& r = dv_point(c, i);
      dv_row(f, r.items[t.ph_item], r.items[t.pv_item], t.v, 4 * s + t.v, 2);
    }
    pdt_template(f, 0, forms::lines(1));
  }
}

// Mean values for the bearing check. Each point has a force line in fields 02 to 07 and a moment
// line in 12 to 17, both with the same two factors; hence 2 × n + 5 rows, 11 for three points.
void write_doatsu_dv_mean(plat::LineWriter& f, int c, int s) {
  const int n = doatsu_knt_cnt();
  out<"$R  %d">(f, 2 * n + 5);
  pdt_template(f, 0, forms::VNQ_DV06);
  for (const char* l :
       {"02  P$SHk$Z", "04  P$SH$Z", "05  P$SVk$Z", "07  P$SV$Z", "11   [平均値]", "12  (kN/m)",
        "13  μ$SPH$Z", "16  μ$SPV$Z", "22  P$SHk$Z・y", "23  /P$SHk$Z", "24  P$SH$Z・y",
        "25  P$SVk$Z・x", "26  /P$SVk$Z", "27  P$SV$Z・x", "32  (kN・m/m)"})
    out(f, l);
  for (int i = 0; i < n; ++i) {
    pdt_template(f, 0, forms::VNQ_DV07);
    f.raw(doatsu_point_label<"01   %s(%+7.3fm)">(i));
    const shousa_row_rec& r = dv_point(c, i);
    dv_row(f, r.items[item::ph], r.items[item::pv], 3, 4 * s + 3, 2);
    dv_row(f, r.items[item::ph_m], r.items[item::pv_m], 3, 4 * s + 3, 12);
  }
  pdt_template(f, 0, forms::lines(1));
}

// The bearing check has a factor for Ph only, so the table has no Pv columns and reads design
// value 4 alone. For the receding-wave state the column is 4 × 2 + 4 = 12.
void write_doatsu_dv_bearing(plat::LineWriter& f, int c, int s) {
  const int n = doatsu_knt_cnt();
  const int col = 4 * s + 4;
  out<"$R  %d">(f, n + 3);
  pdt_template(f, 0, forms::VNQ_DV04);
  for (const char* l :
       {"01   [支持力用]", "02  P$SHk$Z", "03  γ$SPH$Z", "04  P$SHd$Z", "11  (kN/m)"})
    out(f, l);
  for (int i = 0; i < n; ++i) {
    pdt_template(f, 0, forms::VNQ_DV05);
    f.raw(doatsu_point_label<"01   %s(%+7.3fm)">(i));
    const double(&ph)[kPsfVarMax] = dv_point(c, i).items[item::ph];
    out<"02  %12.3f">(f, fv(ph[0]));
    out<"03  %6.2f">(f, fv(factor(1, col)));
    out<"04  %12.3f">(f, fv(ph[4]));
  }
  pdt_template(f, 0, forms::lines(1));
}

constexpr char kNoteStOne[] =
    "00   ※ 滑動・転倒照査時の部分係数は1.0のため、設計用値として特性値を使用する。";

// Returns 1 when only a note is written.
int write_doatsu_design(plat::LineWriter& f, int c, int s) {
  // Base of the state's four factor columns. a asks whether sliding or overturning needs a table,
  // m the mean values, b the bearing check; b looks at Ph alone. For state 2 the columns are 9 and
  // 10, 11, and 12.
  const int k = 4 * s;
  const bool a = not_one(1, k + 1) || not_one(2, k + 1) || not_one(1, k + 2) || not_one(2, k + 2);
  const bool m = not_one(1, k + 3) || not_one(2, k + 3);
  const bool b = not_one(1, k + 4);
  // Announced before the heading so that the heading and the sliding table are counted as one
  // block: five rows and one per study point.
  if (a)
    out<"$R  %d">(f, doatsu_knt_cnt() + 5);
  out(f, "$M2 土圧水平力・鉛直力の設計用値");
  // The seismic state has no mean-value section, so m plays no part in this branch: with a and b
  // both false a single note stands for everything.
  if (s == 1) {
    pdt_template(f, 0, forms::lines(1));
    if (!a && !b) {
      out(f,
          "00   ※ 滑動・転倒・支持力照査時の部分係数は1.0のため、設計用値として特性値を使用する。");
      return 1;
    }
    if (!a)
      out(f, kNoteStOne);
  } else if (!a && !m && !b) {
    pdt_template(f, 0, forms::lines(2));
    out(f, "00   ※ 滑動・転倒・支持力照査時の部分係数、および、平均値の偏りは1.0のため、");
    out(f, "01      設計用値、平均値として特性値を使用する。");
    return 1;
  } else {
    pdt_template(f, 0, forms::lines(1));
    if (!a && m && b)
      out(f, kNoteStOne);
  }
  if (a)
    write_doatsu_dv_st(f, c, s);
  // Outside the seismic state this section is always answered, by the table or by a note saying
  // that the characteristic value is used as the mean.
  if (s != 1) {
    if (m) {
      write_doatsu_dv_mean(f, c, s);
    } else {
      pdt_template(f, 0, forms::lines(2));
      out(f, "00   ※ 支持力照査時の平均値の偏りは1.0のため、平均値として特性値を使用する。");
    }
  }
  // The bearing check takes Ph in every state, the seismic one included.
  if (b) {
    write_doatsu_dv_bearing(f, c, s);
  } else {
    pdt_template(f, 0, forms::lines(2));
    out(f, "00   ※ 支持力照査時の部分係数は1.0のため、設計用値として特性値を使用する。");
  }
  pdt_template(f, 0, forms::lines(1));
  return 0;
}

// ---- check dumps --------------------------------------------------------------------------

const char* const kCsvRow[] = {"L.W.L.", "H.W.L.", "任  意"};
// The dumps use these fixed names whatever the design method; state_label, which changes its
// wording, is for the report.
const char* const kCsvState[] = {"常  時", "地震時", "引波時"};

void csv_case_heading(plat::LineWriter& f, int row, int s) {
  out<"【%s(%+1.3fm) %s】R.W.L.=%+1.3fm">(f, plat::sj(kCsvRow[row]).c_str(), fv(g.case_tide[row]),
                                          plat::sj(kCsvState[s]).c_str(), fv(g.case_rwl[row]));
}

void csv_point_line(plat::LineWriter& f, int i) {
  f.raw(doatsu_point_label<",%s<%+7.3fm 面>">(i));
}

void csv_layer_rows(plat::LineWriter& f, const doatsu_pt_rec& p, int j) {
  // A layer without thickness has no wedge: the seismic iteration's working angles left on it
  // are no results, so its rows show zeros beside its levels and soil angles.
  const bool thick = doatsu_thick(p, j);
  const auto v = [&](double x) { return thick ? fv(x) : 0.0; };
  for (int k = 0; k < 2; ++k) {
    std::string line = sjf<",,%1.3f">(fv(p.lvp[j][k]));
    // The soil angles belong to the whole layer and stand on its top row. The bottom row writes
    // four empty cells instead, so that kh and the columns after it stay aligned.
    line += k == 0 ? sjf<",%1.1f,%1.1f,%1.1f,%1.1f">(fv(p.beta[j]), fv(p.phi[j]), fv(p.delta[j]),
                                                     fv(p.psi[j]))
                   : std::string(",,,,");
    line += sjf<",%1.2f,%1.2f,%1.4f,,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.4f,%1.3f">(
        v(p.kh[j][k]), v(p.theta[j][k]), v(p.ka[j][k]), v(p.h[j][k]), v(p.gh[j][k]), v(p.sgh[j][k]),
        v(p.w[j][k]), v(p.wc[j][k]), v(p.kac[j][k]), v(p.pa[j][k]));
    line += sjf<",,%1.3f,,%1.3f,%1.3f,%1.3f,%1.3f">(v(p.pg[j][k]), v(p.cosd[j][k]), v(p.ph[j][k]),
                                                    v(p.arm_y[j][k]), v(p.phy[j][k]));
    line += sjf<",,%1.3f,%1.3f,%1.3f,%1.3f,,%f">(v(p.sind[j][k]), v(p.pv[j][k]), v(p.arm_x[j][k]),
                                                 v(p.pvx[j][k]), v(p.zeta[j][k]));
    f.raw(line);
  }
}

// Active cases row by row, as the other dumps go.
template <class F> void for_each_csv_case(F&& body) {
  // The state runs inside the row, so cases come out in the order of their number 3 × row + state.
  // The report nests the loops the other way round.
  for (int row = 0; row < kTideUsed; ++row)
    for (int s = 0; s < kJotaiMax; ++s)
      if (case_on(row, s))
        body(row, s, doatsu_tbl[row][s]);
}

// Goes through the active cases twice into one file: first the values at both ends of each layer
// with the point's totals, then the levels and the ζa table. Layers without thickness are listed
// too, unlike in the report.
void write_doatsu_values_csv() {
  plat::LineWriter f;
  const int n = doatsu_knt_cnt();
  for_each_csv_case([&](int row, int s, const doatsu_rec& rec) {
    csv_case_heading(f, row, s);
    for (int i = 0; i < n; ++i) {
      const doatsu_pt_rec& p = rec.pt[i];
      csv_point_line(f, i);
      // The heads say what the columns hold under the setting of the vertical part: by
      // tan(ψ+δ) the strengths are horizontal (Ka･cos(δ+ψ)), PH is PG itself with no cosine
      // taken, and the vertical factor is the tangent; by sin(ψ+δ) the strengths take Ka as it is.
      if (g.doatsu_kei_sw == 1)
        out(f, ",,Lv,β,φ,δ,ψ,k or k',θ,Ka,,h,γh,∑γh,ω,ω･cosψ/cos(ψ-β),Ka･cos(δ+ψ),pa,,PG,,"
               "(不使用:PH=PG),PH,y,PH･y,,tan(ψ+δ),PV,x,PV･x,,ζa");
      else
        out(f, ",,Lv,β,φ,δ,ψ,k or k',θ,Ka,,h,γh,∑γh,ω,ω･cosψ/cos(ψ-β),Ka,pa,,PG,,"
               "cos(ψ+δ),PH,y,PH･y,,sin(ψ+δ),PV,x,PV･x,,ζa");
      for (int j = 0; j < doatsu_layers(p); ++j)
        csv_layer_rows(f, p, j);
      // The empty cells bring the four totals under the PH, PH･y, PV and PV･x columns of the rows
      // above; a column added to the layer rows means changing the commas here and both heading
      // texts.
      out<",,,,,,,,,,,,,,,,,,,,,,%1.3f,,%1.3f,,,%1.3f,,%1.3f">(f, fv(p.ph_sum), fv(p.phy_sum),
                                                               fv(p.pv_sum), fv(p.pvx_sum));
      f.raw("");
    }
    f.raw("");
  });
  for (int k = 0; k < 3; ++k)
    f.raw("");
  for_each_csv_case([&](int row, int s, const doatsu_rec& rec) {
    csv_case_heading(f, row, s);
    for (int i = 0; i < n; ++i) {
      const doatsu_pt_rec& p = rec.pt[i];
      csv_point_line(f, i);
      out(f, ",,Lv,,ζa");
      for (int j = 0; j < doatsu_layers(p); ++j) {
        std::string line = sjf<",,%1.3f,%1.3f,">(fv(p.lvp[j][0]), fv(p.lvp[j][1]));
        const bool thick = doatsu_thick(p, j);
        // Every layer row has kLayMax ζa cells however many layers the point has, so the rows of
        // the dump are equally wide.
        for (int k = 0; k < kLayMax; ++k)
          line += sjf<",%f">(thick ? fv(p.zeta_tbl[j][k]) : 0.0);
        f.raw(line);
      }
      f.raw("");
    }
    f.raw("");
  });
  write_engine_file(plat::here(kDoatsuCsv), f.bytes(),
                    "検討点毎の土圧 チェックファイル %s OPEN不可");
}

void write_jsk_csv() {
  plat::LineWriter f;
  for (int c = 0; c < kCaseMax; ++c) {
    // Splits the case number into tide row and state: case 5 is row 1, state 2. This only agrees
    // with the rest of the file while there are three states per row.
    const int row = c / 3, s = c % 3;
    if (!case_on(c))
      continue;
    const jsk_rec& jsk = doatsu_tbl[row][s].jsk;
    // The stored count is limited to the size of the coordinate array, so the loop cannot run past
    // it, and a negative count writes no segments. The count printed below is the limited one.
    const int np = std::clamp(jsk.np, 0, static_cast<int>(jsk.sx.size()));
    out<"【%s - %s】">(f, plat::sj(kCsvRow[row]).c_str(), plat::sj(kCsvState[s]).c_str());
    out<"jsk.np = %d">(f, np);
    for (int k = 0; k < np; ++k)
      out<">>> [%7.3f %7.3f]-[%7.3f %7.3f]  ww=%7.3f">(f, fv(jsk.sx[k]), fv(jsk.sy[k]),
                                                       fv(jsk.ex[k]), fv(jsk.ey[k]), fv(jsk.ww[k]));
    f.raw("");
  }
  write_engine_file(plat::here(kJskSurfaceCsv), f.bytes(),
                    "地表面形状の座標 チェックファイル %s OPEN不可");
}

} // namespace

int write_doatsu_csv() {
  write_doatsu_values_csv();
  write_jsk_csv();
  return 0;
}

// Tells whether receding-wave case s of a tide row needs its own tables. The return value, 1 for
// different, covers surcharges and force sums; factors_differ separately reports the partial
// factors, because equal forces can still have different design values. For other states both are
// 0. The caller must check that the normal case is active before pointing the reader to it.
int doatsu_rw_differs(int row, int s, int& factors_differ) {
  factors_differ = 0;
  if (s != 2)
    return 0;
  if (psf()) {
    // Columns 9 to 12 are the receding-wave factors and k - 8 gives the normal-state column of the
    // same check, so 9 is compared with 1 and 12 with 4. For Pv the loop ends at 11, as the
    // bearing check has no Pv factor.
    for (int k = 9; k <= 12; ++k)
      if (std::fabs(factor(1, k) - factor(1, k - 8)) > kSame)
        factors_differ = 1;
    for (int k = 9; k <= 11; ++k)
      if (std::fabs(factor(2, k) - factor(2, k - 8)) > kSame)
        factors_differ = 1;
  }
  const int ds = doatsu_case_ds(row, 2), dn = doatsu_case_ds(row, 0);
  // A differing surcharge settles the matter before any force is looked at, even if the sums
  // happen to agree.
  for (int k = 0; k < kSurRangeMax; ++k)
    if (std::fabs(g.jskajyu_q[k][ds] - g.jskajyu_q[k][dn]) > kSame)
      return 1;
  const doatsu_rec& rw = doatsu_tbl[row][2];
  const doatsu_rec& nm = doatsu_tbl[row][0];
  for (int i = 0; i < doatsu_knt_cnt(); ++i) {
    const doatsu_pt_rec& a = rw.pt[i];
    const doatsu_pt_rec& b = nm.pt[i];
    // The four sums of a point stand for the whole of it; layer values are not compared. One point
    // beyond the tolerance is enough.
    if (std::fabs(a.ph_sum - b.ph_sum) > kSame || std::fabs(a.phy_sum - b.phy_sum) > kSame ||
        std::fabs(a.pv_sum - b.pv_sum) > kSame || std::fabs(a.pvx_sum - b.pvx_sum) > kSame)
      return 1;
  }
  return 0;
}

// Writes the whole report. For each active case it puts out the heading, then either a note
// referring to the normal state or the full tables, and under the partial-factor method the design
// values. The results must be complete in doatsu_tbl and shousa_tbl beforehand, since nothing is
// computed here.
int write_doatsu_pdt() {
  PzaFigures jsk_set(kPdtDoatsu, "JSKAJY");
  PdtReport rep(kPdtDoatsu, "DOATSU", plat::sj<"土圧の算定">());
  plat::LineWriter& f = rep.out();
  out(f, "$M0 土圧の算定");
  pdt_template(f, 1, forms::lines(1));
  bool first_case = true;
  bool lead_full = true;
  const int n = doatsu_knt_cnt();
  // The state is the outer loop, so all normal cases are in the report before the first
  // receding-wave case and its "same as" notes refer back to something already written.
  for (int s = 0; s < kJotaiMax; ++s) {
    for (int row = 0; row < kTideUsed; ++row) {
      const int c = 3 * row + s;
      if (!case_on(c))
        continue;
      const doatsu_rec& rec = doatsu_tbl[row][s];
      out<"$M1  %s時 %+1.3fm %s R.W.L. = %+1.3fm">(
          f, field_text(g.case_tide_nm[row]).c_str(), fv(g.case_tide[row]),
          plat::sj(state_label(s)).c_str(), fv(g.case_rwl[row]));
      // lead_full still has the value left by an earlier case at this point: the heading is
      // written before the comparison for the current case is made.
      pdt_template(f, first_case ? 0 : lead_full ? 1 : 0, forms::lines(1));
      bool full = true;
      int fd = 0;
      if (s == 2 && doatsu_rw_differs(row, 2, fd) == 0) {
        // The forces agree, but the normal case is switched off and has no tables to refer to, so
        // this case is written in full.
        if (!case_on(row, 0)) {
          lead_full = true;
        } else {
          lead_full = false;
          if (!psf()) {
            pdt_template(f, 0, forms::lines(3));
            out(f, "00   ※ 常時と同じため、常時の土圧を使用する");
            first_case = false;
            continue;
          }
          // Forces and factors both agree, so the design values would be the same too and the case
          // ends with the note.
          if (fd == 0) {
            pdt_template(f, 0, forms::lines(3));
            out(f, "00   ※ 永続状態と同じため、永続状態の土圧を使用する");
            first_case = false;
            continue;
          }
          pdt_template(f, 0, forms::lines(2));
          out(f, "00   ※ 特性値は永続状態と同じため、永続状態の特性値を使用する");
          // Only the factors differ: the tables of characteristic values are skipped, but control
          // still reaches the design values below, which is why this branch does not continue with
          // the next case.
          full = false;
        }
      }
      if (full) {
        // Coefficients, intensities and surcharge conversion are written only for pressures
        // computed from the soil layers; other input modes go straight to the forces.
        if (g.doatsu_input == 0) {
          int sur = 0;
          for (int i = 0; i < n; ++i)
            sur += rec.pt[i].sur_cnt;
          // An embankment takes precedence over plain surcharges, so at most one of the two
          // conversion sections is written. With neither an embankment nor a surcharge on any
          // point there is nothing to convert.
          if (g.moritsuchi_sw == 1) {
            write_mrd_conv_pdt(row, s, rec, rec.jsk, rec.wedge, f);
            write_mrd_pza(row, s, rec, rec.jsk, rec.wedge, jsk_set);
            pdt_template(f, 0, forms::lines(1));
          } else if (sur != 0) {
            write_jsk_conv_pdt(row, s, rec, rec.jsk, f);
            write_jsk_pza(row, s, rec, rec.jsk, jsk_set);
            pdt_template(f, 0, forms::lines(1));
          }
          // The return value is not used: a point left out for want of a thick layer does not stop
          // the report.
          write_doatsu_keisu(f, row, s, rec);
          write_doatsu_kyodo(f, rec, first_case);
        }
        if (g.doatsu_input != 2) {
          for (int i = 0; i < n; ++i)
            out<"$0                  DZU%1d%02d.PZK">(f, c, i);
          pdt_template(f, 0, forms::lines(1));
          write_doatsu_force(f, rec, first_case);
          if (g.doatsu_kei_sw == 0)
            write_doatsu_ph(f, rec);
          write_doatsu_pv(f, rec);
        } else {
          write_doatsu_given(f, rec);
        }
      }
      if (psf())
        write_doatsu_design(f, c, s);
      first_case = false;
    }
  }
  // Both objects collect output over the entire case loop, so they are finished here once, after
  // the last case.
  jsk_set.finish(kDoatsuFileFail);
  rep.finish(kDoatsuFileFail);
  write_doatsu_pza();
  return 0;
}

} // namespace eng
