/*
 * Shows in the earth-pressure report how the loads between the wall and a failure plane become one
 * uniform surcharge for each layer boundary. conv_blocks chooses the pairs of study point and
 * boundary, and both section writers loop over its result. For straight ground jsk_conv cuts the
 * loaded segments to the wedge and averages them; for an embankment the numbers come ready in the
 * wedge records and are only laid out. The figure writer uses the same block list, headings,
 * angles and names, so a change here affects report and figures together. The global sur_w_rule
 * decides how many blocks there are and whether they carry a heading.
 */
#include "engine/actions/write_jsk_conv_pdt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/doatsu_report_text.h"
#include "platform/cp932.h"
#include "report_files/report_text.h"

namespace eng {

// The order of this list is the order of report sections and figures alike. With three layers,
// sur_w_rule 0 gives boundaries 1, 2 and 3 of a point and the other rules give boundary 3 alone,
// in each case only if the layer directly above has a thickness.
std::vector<ConvBlock> conv_blocks(const doatsu_rec& rec, bool skip_unloaded) {
  std::vector<ConvBlock> blocks;
  const int n = doatsu_knt_cnt();
  for (int p = g.sur_w_rule == 2 ? n - 1 : 0; p < n; ++p) {
    // With no study points and sur_w_rule 2 the loop starts at -1, which must not be used as an
    // index.
    if (p < 0)
      continue;
    const doatsu_pt_rec& pt = rec.pt[p];
    if (skip_unloaded && pt.sur_cnt == 0)
      continue;
    const int last = doatsu_layers(pt); // the study plane, n_lv - 1
    // A point without layers makes last smaller than 1; the test on q then stops q - 1 from going
    // below zero.
    for (int q = g.sur_w_rule == 0 ? 1 : last; q <= last; ++q)
      if (q >= 1 && doatsu_thick(pt, q - 1))
        blocks.push_back({p, q});
  }
  return blocks;
}

// Worked example: with xw = 0.5 and a wedge end at 4.0, a segment from 0 to 3 with load 10 is cut
// to 0.5–3 and gives 25, and one from 3 to 6 with load 20 is cut to 3–4 and gives 20. The sum of
// 45 over the width of 3.5 is an equivalent load of 12.857.
JskConv jsk_conv(const doatsu_rec& rec, const jsk_rec& jsk, int p, int q, double xw) {
  JskConv c;
  c.xw = xw;
  c.x_end = rec.pt[p].wedge_x[q - 1];
  // The count is held to the shortest of the three arrays, so a count larger than the data cannot
  // read past an end.
  const int np = std::clamp(
      jsk.np, 0, static_cast<int>(std::min({jsk.sx.size(), jsk.ex.size(), jsk.ww.size()})));
  for (int j = 0; j < np; ++j) {
    if (!(jsk.ex[j] > c.xw && c.x_end >= jsk.sx[j]))
      continue;
    JskPiece pc;
    pc.x0 = jsk.sx[j] < c.xw && c.xw < jsk.ex[j] ? c.xw : jsk.sx[j];
    pc.x1 = jsk.sx[j] < c.x_end && c.x_end < jsk.ex[j] ? c.x_end : jsk.ex[j];
    pc.w = jsk.ww[j];
    pc.b = pc.x1 - pc.x0;
    pc.load = pc.w * pc.b;
    c.sum += pc.load;
    c.pieces.push_back(pc);
  }
  c.width = c.x_end - c.xw;
  // Unloaded gaps still count in the width, so they lower the equivalent load.
  c.equiv = c.width > kDoatsuThin ? c.sum / c.width : 0.0;
  return c;
}

// zeta_tbl is in radians and is indexed by boundary and layer, while zeta is already in degrees
// and depends on the layer only. Hence only the first is converted: π/6 becomes 30.
double conv_zeta(const doatsu_pt_rec& pt, int state, int q, int k) {
  if (state == 1)
    return pt.zeta_tbl[q - 1][k] * 180.0 / std::numbers::pi;
  return pt.zeta[k][1];
}

// Each remainder is multiplied by 60 and cut to its whole part: 52.51° leaves 0.51 × 60 = 30.6, so
// 30 minutes, and 0.6 × 60 gives 36 seconds.
std::string dms_text(double deg, const char* utf8_format) {
  const double a = fv(deg);
  const int d = static_cast<int>(std::trunc(a));
  const double rest = (a - d) * 60.0;
  const int m = static_cast<int>(std::trunc(rest));
  const double s = (rest - m) * 60.0;
  return sjf(utf8_format, d, m, s);
}

std::string conv_heading(const doatsu_rec& rec, int p, int q) {
  std::string h = doatsu_point_label<"%s <%+8.3fm 面 >">(p);
  // With the other rules the block is always at the study plane, which the point label already
  // names.
  if (g.sur_w_rule == 0)
    h += sjf<"   土層レベル[%+8.3fm]">(fv(rec.pt[p].lv_y[q]));
  return h;
}

// Row and state are folded into one digit: row 1, state 1, point 0, boundary 2 gives JSK40002.PZK.
// The report's $0 line and the figure writer both call this, which keeps the two names equal.
std::string conv_figure_name(const char* kind, int row, int state, int p, int q) {
  return plat::fmt<"%s%1d%02d%02d.PZK">(kind, 3 * row + state, p, q);
}

namespace {

// Lists the layers above boundary q with their bottom level and angle. Layers without thickness
// are skipped but keep their number, so the printed numbers can have gaps.
void zeta_lines(plat::LineWriter& f, const doatsu_pt_rec& pt, int state, int q) {
  pdt_template(f, 0, forms::VNQ_JK02);
  for (int k = 0; k < q; ++k) {
    if (!doatsu_thick(pt, k))
      continue;
    pdt_template(f, 0, forms::VNQ_JK03);
    out<"01  %3d">(f, k + 1);
    out<"02  %+8.3fm">(f, fv(pt.lv_y[k + 1]));
    f.raw(sjf("03  ") + dms_text(conv_zeta(pt, state, q, k), "%3d°%2d′%5.2f″"));
  }
}

void figure_line(plat::LineWriter& f, const std::string& name) {
  out<"$0                  %s">(f, name.c_str());
}

} // namespace

// Points without surcharge get no block here, because on straight ground there would be nothing to
// convert.
int write_jsk_conv_pdt(int row, int state, const doatsu_rec& rec, const jsk_rec& jsk,
                       plat::LineWriter& f) {
  out(f, "$M2 上載荷重の算定");
  if (state == 1)
    pdt_template_figure(f, 0, forms::VNQ_JK01, "VNQ_JK01.PZK");
  else
    pdt_template_figure(f, 0, forms::VNQ_JK00, "VNQ_JK00.PZK");
  for (const ConvBlock& b : conv_blocks(rec, true)) {
    const JskConv c = jsk_conv(rec, jsk, b.p, b.q, g.knt_tbl[b.p].dap_x[0]);
    const int n = static_cast<int>(c.pieces.size());
    // The count must be known before the block is written: one line per layer, one per piece, 7
    // fixed lines and one for the heading. Boundary 2 with 3 pieces and a heading gives 2 + 3 + 7
    // + 1 = 13. Skipped thin layers are still counted, so it can be slightly high.
    out<"$R  %d">(f, b.q + n + 7 + (g.sur_w_rule != 2 ? 1 : 0));
    if (g.sur_w_rule != 2) {
      pdt_template(f, 0, forms::lines(1));
      f.raw(sjf("00    ") + conv_heading(rec, b.p, b.q));
    }
    zeta_lines(f, rec.pt[b.p], state, b.q);
    pdt_template(f, 0, forms::lines(1));
    pdt_template(f, 0, forms::VNQ_JK05);
    for (int k = 0; k < n; ++k) {
      const JskPiece& pc = c.pieces[k];
      pdt_template(f, 0, forms::VNQ_JK06);
      out<"00  %3d">(f, k + 1);
      out<"01  %8.3f">(f, fv(pc.w));
      out<"02  %9.5f">(f, fv(pc.b));
      out<"03  %10.4f">(f, fv(pc.load));
    }
    pdt_template(f, 0, forms::VNQ_JK07);
    out<"00  %9.5f">(f, fv(c.width));
    out<"01  %10.4f">(f, fv(c.sum));
    out<"02  %10.4f">(f, fv(c.equiv));
    pdt_template(f, 0, forms::lines(1));
    figure_line(f, conv_figure_name("JSK", row, state, b.p, b.q));
  }
  return 0;
}

// Keeps points without surcharge, since the weight of the embankment alone can still load the
// wedge. Each block then shows the surcharges, the soil pieces and the combined uniform load.
int write_mrd_conv_pdt(int row, int state, const doatsu_rec& rec, const jsk_rec& /*jsk*/,
                       const doatsu_wedge_rec (&wedge)[kKntMax][kLayMax][2], plat::LineWriter& f) {
  out(f, "$M2 上載荷重の算定");
  if (state == 1)
    pdt_template_figure(f, 0, forms::VNQ_MR01, "VNQ_JK01.PZK");
  else
    pdt_template_figure(f, 0, forms::VNQ_MR00, "VNQ_JK00.PZK");
  for (const ConvBlock& b : conv_blocks(rec, false)) {
    // The wedge is stored under the layer above the boundary, hence q - 1.
    const doatsu_wedge_rec& w = wedge[b.p][b.q - 1][1];
    if (g.sur_w_rule != 2) {
      out<"$R  %d">(f, b.q + 3);
      pdt_template(f, 0, forms::lines(2));
      f.raw(sjf("01    ") + conv_heading(rec, b.p, b.q));
    } else {
      out<"$R  %d">(f, b.q + 2);
      pdt_template(f, 0, forms::lines(1));
    }
    zeta_lines(f, rec.pt[b.p], state, b.q);

    if (w.qb_sum > kDoatsuThin) {
      const int ns = within(w.n_sur, kWedgeSurMax);
      out<"$R  %d">(f, ns + 5);
      pdt_template(f, 0, forms::lines(2));
      out(f, "01     (上載荷重の換算)");
      pdt_template(f, 0, forms::VNQ_MR10);
      for (int k = 0; k < ns; ++k) {
        pdt_template(f, 0, forms::VNQ_MR11);
        out<"01  %8.3f">(f, fv(w.sur_q[k]));
        out<"02  %9.5f">(f, fv(w.sur_b[k]));
        out<"03  %10.4f">(f, fv(w.sur_qb[k]));
      }
      pdt_template(f, 0, forms::VNQ_MR12);
      out<"01  %10.4f">(f, fv(w.qb_sum));
    } else {
      pdt_template(f, 0, forms::lines(3));
      out(f, "01     (上載荷重の換算)");
      out(f, "02       上載荷重は作用しない");
    }

    // Counts from the record are held to the array sizes before they drive a loop; the same is
    // done for surcharges and vertices.
    const int npc = within(w.n_pc, kWedgePcMax);
    if (w.wt_sum > kDoatsuThin) {
      // One table per soil piece, listing its vertices with the term each adds to the area. The
      // piece number appears on the first vertex line only.
      for (int m = 0; m < npc; ++m) {
        const int nv = within(w.pc_n[m], kWedgePcVtxMax);
        out<"$R  %d">(f, nv + 5);
        if (m == 0) {
          pdt_template(f, 0, forms::lines(2));
          out(f, "01     (土荷重の換算)");
        } else {
          pdt_template(f, 0, forms::lines(1));
        }
        pdt_template(f, 0, forms::VNQ_MR02);
        for (int v = 0; v < nv; ++v) {
          pdt_template(f, 0, forms::VNQ_MR03);
          if (v == 0)
            out<"01  %3d">(f, m + 1);
          out<"02  %8.4f">(f, fv(w.pc_x[m][v]));
          out<"03  %8.4f">(f, fv(w.pc_y[m][v]));
          out<"04  %16.8f">(f, fv(w.pc_term[m][v]));
        }
        pdt_template(f, 0, forms::VNQ_MR05);
        out<"01  %16.8f">(f, fv(w.pc_area2[m]));
        out<"02  %16.9f">(f, fv(w.pc_area[m]));
      }
      // The areas are repeated in a summary that multiplies them by unit weight; its piece numbers
      // are those of the vertex tables and of the figure.
      out<"$R  %d">(f, npc + 4);
      pdt_template(f, 0, forms::lines(1));
      pdt_template(f, 0, forms::VNQ_MR06);
      for (int m = 0; m < npc; ++m) {
        pdt_template(f, 0, forms::VNQ_MR07);
        out<"01  %3d">(f, m + 1);
        out<"02  %16.9f">(f, fv(w.pc_area[m]));
        out<"03  %8.3f">(f, fv(w.pc_gamma[m]));
        out<"04  %10.4f">(f, fv(w.pc_wt[m]));
      }
      pdt_template(f, 0, forms::VNQ_MR08);
      out<"01  %10.4f">(f, fv(w.wt_sum));
    } else {
      pdt_template(f, 0, forms::lines(3));
      out(f, "01     (土荷重の換算)");
      out(f, "02       土荷重は作用しない");
    }

    // Written even if both parts above report no load, so every block ends with its result and its
    // figure.
    out<"$R  %d">(f, 6);
    pdt_template(f, 0, forms::lines(2));
    out(f, "01     (換算後の等分布荷重)");
    pdt_template(f, 0, forms::VNQ_MR09);
    out<"01  %10.4f">(f, fv(w.wt_sum));
    out<"02  %10.4f">(f, fv(w.qb_sum));
    out<"03  %8.4f">(f, fv(w.width));
    out<"04  %10.4f">(f, fv(w.w_eq));
    pdt_template(f, 0, forms::lines(1));
    figure_line(f, conv_figure_name("MRD", row, state, b.p, b.q));
  }
  return 0;
}

} // namespace eng
