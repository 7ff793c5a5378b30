/*
 * Checks each study point of the active cases against sliding and overturning, then records where
 * the resultant meets the base and the reaction at the lowest point. Everything is read from and
 * written to shousa_tbl, so the order in calc_shousa matters. A first pass turns the force sums to
 * the inclined base and judges them. With the anchor method on, the plain ratios are saved, the
 * anchor is worked out and a second pass judges again with its forces. The base width all these
 * steps need comes from calc_base_width, which may reuse a remembered value.
 */
#include "engine/checks/calc_shousa.h"

#include <cmath>
#include <optional>
#include <vector>

#include "engine/actions/knt_force.h"
#include "engine/checks/calc_ankar.h"
#include "engine/checks/calc_shiji.h"
#include "engine/checks/calc_uragome.h"
#include "engine/core/blk_vertex.h"
#include "engine/core/chain_memo.h"
#include "engine/core/engine_run.h"
#include "engine/core/knt_name.h"
#include "engine/core/marume.h"
#include "engine/core/result_tables.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "rules/relations/blocks.h"
#include "rules/relations/points.h"

namespace eng {

// calc_shousa resets both on each run before the anchor step, so nothing carries over from an
// earlier run.
int ankar_on = 0;
int ankar_sel = -1;

namespace {

double rd(double v) {
  return require_finite(marume(v, 0.001, Round::ordinary), "安定検討の値");
}
double rdd(double v) {
  return require_finite(marume(v, 0.001, Round::down), "安定検討の安全率");
}

// A ratio rounded down, OK when above the required value or within 0.0001 of it.
void judge(double res, double act, double req, double& ratio, int& code) {
  // Code 0 is passed, 1 failed and 2 no action to resist, where a ratio would mean nothing.
  // Against a required 1.2, 120 / 100 passes, while 119.99 / 100 is cut to 1.199 and fails; the
  // tolerance only absorbs floating-point error. A negative action gives a negative ratio.
  if (std::fabs(act) > 0.0001) {
    ratio = rdd(res / act);
    code = (std::fabs(ratio - req) < 0.0001 || ratio > req) ? 0 : 1;
  } else {
    ratio = 0.0;
    code = 2;
  }
}

void no_action(double& ratio, int& code) {
  ratio = 0.0;
  code = 2;
}

// Uses factor variant 0 with the anchor's components added. The passive moment that calc_hanryoku
// may add is left out, so its x can differ from this one.
void base_and_eccentricity(int c, int j) {
  shousa_chk_rec& chk = shousa_tbl[c].chk[j];
  const shousa_row_rec& row = shousa_tbl[c].row[j];
  for (int l = 0; l < kSurVarMax; ++l) {
    const double b = calc_base_width(j);
    // An upper point without a base of its own has no resultant position to report.
    if (b < 0.0001)
      continue;
    chk.base_b[l] = b;
    const double x = rd(resultant_x(row.sums[sum::mv][0][l] + row.items[item::tv_m][0] -
                                        (row.sums[sum::mh][0][l] - row.items[item::th_m][0]),
                                    row.sums[sum::v][0][l] + row.items[item::tv][0], {c, j, 0, l}));
    chk.res_x[l] = x;
    chk.ecc[l] = rd(b / 2.0 - x);
    // State 1 allows B/3. The other states allow B/2 when tento_d_sw is set and otherwise B/6,
    // which keeps the whole base in compression: 1.0 m for a 6 m base.
    const int n = c % 3 == 1 ? 3 : (g.tento_d_sw != 0 ? 2 : 6);
    chk.ecc_allow[l] = rd(b / n);
  }
}

// The ratios without anchor forces, kept for the anchor report before the re-check.
void save_plain_ratios() {
  for (int c = 0; c < kCaseMax; ++c) {
    if (!case_on(c))
      continue;
    for (int j = 0; j < knt_in_use(); ++j) {
      shousa_chk_rec& chk = shousa_tbl[c].chk[j];
      for (int k = 0; k < kPsfVarMax; ++k)
        for (int l = 0; l < kSurVarMax; ++l) {
          chk.fs_plain[k][l] = chk.fs[k][l];
          chk.fs_plain_judge[k][l] = chk.fs_judge[k][l];
          chk.fo_plain[k][l] = chk.fo[k][l];
          chk.fo_plain_judge[k][l] = chk.fo_judge[k][l];
        }
    }
  }
}

} // namespace

// Itemises the vertical force of the failing row so the user can see which input cancels the
// weight. The surcharge on the wall is listed for surcharge variant 1 only.
std::string zero_v_text(const VerticalAt& at) {
  const shousa_row_rec& row = shousa_tbl[at.c].row[at.j];
  const auto it = [&](int i) { return row.items[i][at.n]; };
  const auto s = [&](int q) { return row.sums[q][at.n][at.l]; };
  std::string text = plat::fmt(
      "%s、%s：%s\n鉛直力の内訳：自重 %.3f、浮力 %.3f、鉛直土圧 %.3f、負の揚圧力 %.3f、他外力 %.3f",
      point_case_text(at.j, at.c / 3, at.c % 3).c_str(),
      at.n == 0 ? "特性値" : "部分係数を乗じた値", kZeroVText, it(item::wv), it(item::wf),
      it(item::pv), it(item::pu), it(item::tgv));
  if (at.l == 1)
    text += plat::fmt("、壁体上の上載荷重 %.3f", it(item::jkv));
  text += plat::fmt("、アンカー力 %.3f（kN/m）", it(item::tv));
  // On an inclined base V also loses a part of H, so the sum is shown from the raw values that the
  // first pass of calc_kassou_tentou saved.
  const double th = shousa_tbl[at.c].chk[at.j].theta[at.n];
  if (th != 0.0)
    text += plat::fmt("\n底面の傾斜 %.3f° で ΣV・cosθ − ΣH・sinθ = %.3f × %.6f − %.3f × %.6f",
                      shousa_tbl[at.c].chk[at.j].theta_deg[at.n], s(sum::v_raw), std::cos(th),
                      s(sum::h_raw), std::sin(th));
  return text + "\n他外力や浮力が自重を打ち消さないよう、入力値を確認して下さい。";
}

// Stops the run when V vanishes, since no position can be formed. A negative V passes and the sign
// carries into x, so callers must expect values outside the base.
double resultant_x(double moment, double v, const VerticalAt& at) {
  if (std::fabs(v) < 0.0001)
    fatal(zero_v_text(at));
  return moment / v;
}

// True where the anchor, deducted from the action, leaves nothing to resist. An action of 50 less
// an anchor force of 60 is negative, and judge would fail it on a negative ratio; the caller
// records no action instead.
bool anchor_takes_action(const shousa_row_rec& row, int check, int k, int l) {
  // With the anchor counted as a resistance the action keeps its own value.
  if (row.anc_on[k] != 1 || g.ankth_sw == 1)
    return false;
  return row.sums[check == 0 ? sum::s : sum::ms][k][l] <= 0.0001;
}

int calc_kassou_tentou(int first) {
  for (int c = 0; c < kCaseMax; ++c) {
    if (!case_on(c))
      continue;
    for (int j = 0; j < knt_in_use(); ++j) {
      shousa_row_rec& row = shousa_tbl[c].row[j];
      shousa_chk_rec& chk = shousa_tbl[c].chk[j];
      for (int k = 0; k < kPsfVarMax; ++k) {
        const double th = chk.theta[k], mu = chk.mu_d[k], ga = chk.gamma_a[k];
        const double tv = row.items[item::tv][k], tv_m = row.items[item::tv_m][k];
        const double tah = row.items[item::th][k], th_m = row.items[item::th_m][k];
        for (int l = 0; l < kSurVarMax; ++l) {
          auto s = [&](int q) -> double& { return row.sums[q][k][l]; };
          // Done in the first pass only: it overwrites V and H, and a second pass would turn them
          // again. With V = 100, H = 50 and an angle of 0.1 rad, V becomes 99.500 - 4.992 = 94.508
          // and H becomes 49.750 + 9.983 = 59.733. Moments are copied but not turned.
          if (first == 1) {
            s(sum::v_raw) = s(sum::v);
            s(sum::h_raw) = s(sum::h);
            s(sum::mv_raw) = s(sum::mv);
            s(sum::mh_raw) = s(sum::mh);
            s(sum::vv) = rd(std::cos(th) * s(sum::v_raw));
            s(sum::vh) = rd(std::sin(th) * s(sum::v_raw));
            s(sum::hh) = rd(std::cos(th) * s(sum::h_raw));
            s(sum::hv) = rd(std::sin(th) * s(sum::h_raw));
            s(sum::v) = s(sum::vv) - s(sum::hv);
            s(sum::h) = s(sum::hh) + s(sum::vh);
          }
          // The horizontal anchor force either joins the resistance, untouched by mu, or reduces
          // the action before ga is applied. With resistance 120, action 100, anchor 40 and ga =
          // 1, the ratios are 160 / 100 = 1.6 and 120 / 60 = 2.0.
          if (g.ankth_sw == 1) {
            s(sum::r) = rd((s(sum::v) + tv) * mu + tah);
            s(sum::s) = rd(s(sum::h) * ga);
            s(sum::mr) = rd(s(sum::mv) + tv_m + th_m);
            s(sum::ms) = rd(s(sum::mh) * ga);
          } else {
            s(sum::r) = rd((s(sum::v) + tv) * mu);
            s(sum::s) = rd((s(sum::h) - tah) * ga);
            s(sum::mr) = rd(s(sum::mv) + tv_m);
            s(sum::ms) = rd((s(sum::mh) - th_m) * ga);
          }
          judge(s(sum::r), s(sum::s), chk.sf_slide[k], chk.fs[k][l], chk.fs_judge[k][l]);
          judge(s(sum::mr), s(sum::ms), chk.sf_over[k], chk.fo[k][l], chk.fo_judge[k][l]);
          // Has to come after judge, whose result it replaces.
          if (anchor_takes_action(row, 0, k, l))
            no_action(chk.fs[k][l], chk.fs_judge[k][l]);
          if (anchor_takes_action(row, 1, k, l))
            no_action(chk.fo[k][l], chk.fo_judge[k][l]);
        }
      }
    }
  }
  return 0;
}

namespace {

// Only blocks switched on for this point and with a valid kind supply corners. Where no width is
// found the run stops if the standard needs one at this point; otherwise 0 is returned, which
// base_and_eccentricity skips.
double work_out_base_width(int j) {
  std::vector<BlockOutline> related;
  related.reserve(kBlkMax);
  for (int b = 0; b < kBlkMax; ++b)
    if (g.knt_tbl[j].blk_sw[b] == 1 && g.blk_tbl[b].kind >= 0)
      related.push_back(block_outline(b));
  // A typed width is the wall base's: the points above take their own blocks' corners.
  if (const std::optional<double> width =
          point_base_width(g.base_width_sw, g.base_width, j, knt_in_use(),
                           corner_base_width(related, g.knt_tbl[j].y)))
    return *width;
  if (base_width_required(g.kijun, j, knt_in_use()))
    fatal(kBaseWidthText);
  return 0.0;
}

} // namespace

// Remembers the width per study point while a memo is active; without one, or for an index outside
// the table, it is worked out each time. A width of 0 is remembered too, because the optional
// tells it from an empty entry. A remembered width does not follow later changes to the blocks.
double calc_base_width(int j) {
  ChainMemo::Values* memo = chain_memo();
  if (memo == nullptr || j < 0 || j >= kKntMax)
    return work_out_base_width(j);
  std::optional<double>& width = memo->base_width[static_cast<std::size_t>(j)];
  if (!width)
    width = work_out_base_width(j);
  return *width;
}

// Covers the lowest study point only. The resultant comes from factor variant 3 of the sums, while
// the horizontal items further down come from column 4, so the two sets do not add up to each
// other.
int calc_hsk_values() {
  const int j = knt_in_use() - 1;
  for (int c = 0; c < kCaseMax; ++c) {
    if (!case_on(c) || j < 0)
      continue;
    const shousa_row_rec& row = shousa_tbl[c].row[j];
    for (int l = 0; l < kSurVarMax; ++l) {
      hsk_rec& h = shousa_tbl[c].hsk[l];
      h.mv = row.sums[sum::mv][3][l] + row.items[item::tv_m][3];
      h.mh = row.sums[sum::mh][3][l] - row.items[item::th_m][3];
      h.v = row.sums[sum::v][3][l] + row.items[item::tv][3];
      h.h = row.sums[sum::h][3][l] - row.items[item::th][3];
      if (std::fabs(h.v) < 0.0001)
        fatal(zero_v_text({c, j, 3, l}));
      h.incl = rd(h.h / h.v);
      h.b2x = rd(2.0 * (h.mv - h.mh) / h.v);
      const double b = calc_base_width(j);
      if (!(b >= 0.0001))
        fatal(kBaseWidthText);
      h.b = b;
      h.x = rd((h.mv - h.mh) / h.v);
      // The loaded width is twice the distance to the nearer edge. With b = 10, x = 4 gives 8. For
      // x = 6 the distance is taken from the other edge, giving 2 × 4 = 8 with e_neg_rev on, or
      // the full 10 as a uniform load with it off.
      if (b * 0.5 > h.x) {
        h.load_b = h.b2x;
        h.kind = 0;
      } else {
        h.bx = b - h.x;
        if (g.e_neg_rev == 1) {
          h.load_b = 2.0 * h.bx;
          h.kind = 1;
        } else {
          h.load_b = b;
          h.kind = 2;
        }
      }
      // A resultant at an edge leaves no loaded width: no pressure is formed. Beyond the edge
      // the width is negative and q keeps the sign the formula gives.
      if (std::fabs(h.load_b) >= 0.0001) {
        h.q = rd(h.v / h.load_b);
        h.gamma_q = g.psf_mu[1][c % 3];
        h.qd = rd(h.gamma_q * h.q);
      } else {
        h.gamma_q = g.psf_mu[1][c % 3];
      }
      const auto d = [&](int it) { return row.items[it][4]; };
      h.phd = d(item::ph);
      h.pwd = d(item::pw);
      h.pfd = d(item::wh);
      h.pdwd = d(item::pdw);
      h.pnd = d(item::pn);
      h.tgh = d(item::tgh);
      h.th = d(item::th);
      // The horizontal surcharge item belongs to surcharge variant 1 alone and stays out of the
      // total for variant 0.
      h.hj = l == 1 ? d(item::jkh) : 0.0;
      h.hd = h.phd + h.pwd + h.pfd + h.pdwd + h.pnd + h.tgh - h.th + h.hj;
    }
  }
  return 0;
}

int calc_hsk_reaction() {
  const int j = knt_in_use() - 1;
  for (int c = 0; c < kCaseMax; ++c) {
    if (!case_on(c) || j < 0)
      continue;
    for (int l = 0; l < kSurVarMax; ++l) {
      hsk_reaction_rec& hr = shousa_tbl[c].hsk_reaction[l];
      // The return code is not used, so a cancelled reaction is recorded too. The call can still
      // set bits in g.neg_reaction and, with e_neg_rev on, ask the heel question.
      calc_hanryoku(c / 3, c % 3, 1, l, j, 0, hr.r, shousa_tbl[c].row[j], shousa_tbl[c].uragome[j]);
      hr.incl = rd(hr.r.h / hr.r.v);
      // A resultant at an edge can leave x_eff at zero, so the pressure is then 0 instead of a
      // division by zero. For V = 600 and x = 2, p1 = 200 over a width of 6 gives 200 × 6 / 4 / 2
      // = 150, the same as V / 2x.
      hr.q = std::fabs(hr.r.x_eff) >= 0.0001
                 ? rd((hr.r.p1 + hr.r.p2) * hr.r.load_b / 4.0 / hr.r.x_eff)
                 : 0.0;
      hr.b2x = rd(2.0 * hr.r.x_eff);
      hr.h = hr.r.h;
    }
  }
  return 0;
}

int calc_shousa() {
  calc_kassou_tentou(1);
  calc_uragome();
  ankar_on = 0;
  ankar_sel = -1;
  if (g.ankar_sw == 1) {
    // Must run before the second pass, which overwrites the ratios with those including the
    // anchor.
    save_plain_ratios();
    calc_ankar();
    calc_kassou_tentou(0);
  }
  // From here on the steps read the anchor items and the turned sums, so they follow the last
  // pass.
  for (int c = 0; c < kCaseMax; ++c)
    if (case_on(c))
      for (int j = 0; j < knt_in_use(); ++j)
        base_and_eccentricity(c, j);
  calc_hsk_values();
  calc_hsk_reaction();
  return 0;
}

} // namespace eng
