#include "engine/checks/calc_shiji.h"

#include <cmath>
#include <cstring>

#include "engine/actions/calc_jskajyu.h"
#include "engine/actions/knt_force.h"
#include "engine/checks/calc_jib_shiji.h"
#include "engine/checks/calc_shousa.h"
#include "engine/core/engine_run.h"
#include "engine/core/marume.h"
#include "engine/core/trial_questions.h"
#include "platform/numtext.h"
#include "platform/pi.h"
#include "rules/bearing_cancel.h"

namespace eng {

namespace {

double rd(double v) {
  return require_finite(marume(v, 0.001, Round::ordinary), "底面反力");
}
double up(double v) {
  return require_finite(marume(v, 0.001, Round::up), "底面反力");
}

// The reaction's state by the one rule the readers of the result files apply to the values they
// hold (rules/bearing_cancel.h): -1, setting neg_reaction, where its bearing check is cancelled.
int reaction_state(hanryoku_rec& r) {
  const BearingCancel why = bearing_cancel(r.p1, r.p2, r.load_b);
  r.neg = why == BearingCancel::made ? 0 : 1;
  if (r.neg == 0)
    return 0;
  g.neg_reaction |= why == BearingCancel::negative ? kNegativeReaction : kReactionAtEdge;
  return -1;
}

// A resultant at an edge leaves no loaded width: zero pressures and width stand for an unbounded
// pressure, which the rule reads as a cancelled check.
int at_edge(hanryoku_rec& r) {
  r.p1 = r.p2 = r.q_eff = r.load_b = 0.0;
  return reaction_state(r);
}

} // namespace

int clear_shiji() {
  for (int c = 0; c < kCaseMax; ++c) {
    if (!case_on(c))
      continue;
    shiji_rec& s = shiji_tbl[c];
    std::memset(s.hanryoku, 0, sizeof s.hanryoku);
    for (int k = 0; k < kSurVarMax; ++k)
      for (int j = 0; j < g.jib_cnt && j < kJibMax; ++j)
        clear_jib_records(s, k, j);
  }
  return 0;
}

ReactionTerms reaction_terms(const shousa_row_rec& row, const uragome_rec& ura, int n, int k) {
  ReactionTerms t{};
  t.sum_v = row.sums[sum::v][n][k];
  t.sum_h = row.sums[sum::h][n][k];
  t.sum_mv = row.sums[sum::mv][n][k];
  t.sum_mh = row.sums[sum::mh][n][k];
  t.tv = row.items[item::tv][n];
  t.th = row.items[item::th][n];
  t.tv_m = row.items[item::tv_m][n];
  t.th_m = row.items[item::th_m][n];
  t.anchor = row.anc_on[n] == 1;
  t.passive = (ura.kind == 1 || ura.kind == 5) && g.sur_react_sw == 1;
  t.rm = t.passive ? ura.mp : 0.0;
  return t;
}

int calc_hanryoku(int tide, int state, int mirror, int k, int j, int n, hanryoku_rec& r,
                  const shousa_row_rec& row, const uragome_rec& ura) {
  const ReactionTerms t = reaction_terms(row, ura, n, k);
  r.v = t.v();
  r.h = t.h();
  r.mv = t.mv();
  r.mh = t.mh();

  const double b = calc_base_width(j);
  if (!(b >= 0.0001))
    fatal(kBaseWidthText);
  r.b = b;

  const double x = rd(resultant_x(r.mv - r.mh, r.v, {3 * tide + state, j, n, k}));
  const double e = rd(b / 2.0 - x);
  r.x = x;
  r.ecc = e;

  int code;
  if (e > b / 6.0)
    code = 1;
  else if (e > 0.0)
    code = 0;
  else if (e == 0.0)
    code = 2;
  else if (e >= -b / 6.0)
    code = 3;
  else
    code = 4;

  if (g.e_neg_rev == 1 && x > b) {
    const std::string text = plat::fmt(kHeelQuestion, x, b);
    if (ask_stage_question(StageQuestion::heel, text, "Warning", Buttons::YesNo,
                           BoxStyle{Icon::Warning, -1}) != Answer::Yes)
      exit_with_mode_flg(-1);
  }
  if (g.e_neg_rev == 0 && (code == 3 || code == 4))
    code = 2;

  r.dist_kind = code;
  r.ecc_spread = e;
  int work = code;
  if (mirror == 1) {
    if (work == 0 || work == 3)
      work = 3 - work;
    else if (work == 1 || work == 4)
      work = 5 - work;
  }
  r.dist_form = work;

  double xe;
  if (work == 0 || work == 3) {
    const double ratio = 6.0 * std::fabs(e) / b;
    r.p1 = up((1.0 + ratio) * r.v / b);
    r.p2 = up((1.0 - ratio) * r.v / b);
    r.load_b = rd(b);
    xe = e < 0.0 ? b - x : x;
    r.x_rev = xe;
  } else if ((work == 1 || work == 4) && e < 0.0) {
    xe = b - x;
    if (!(std::fabs(xe) >= 0.0001))
      return at_edge(r);
    r.p1 = up(r.v / xe * 2.0 / 3.0);
    r.p2 = 0.0;
    r.load_b = rd(3.0 * xe);
    r.x_rev = xe;
  } else if (work == 1 || work == 4) {
    xe = x;
    if (!(std::fabs(xe) >= 0.0001))
      return at_edge(r);
    r.p1 = up(r.v / x * 2.0 / 3.0);
    r.p2 = 0.0;
    r.load_b = rd(3.0 * x);
  } else {
    r.p1 = up(r.v / b);
    r.p2 = up(r.p1);
    r.load_b = rd(b);
    xe = r.load_b / 2.0;
    r.ecc_spread = 0.0;
  }
  r.x_eff = xe;
  // Only a vanishing width is guarded; a resultant beyond the edge keeps the pressures the
  // formulas give, and the rule reads the variant as a negative reaction below.
  if (!(std::fabs(xe) >= 0.0001))
    return at_edge(r);
  // Beyond the edge under a lifting force the pressure comes out positive over a width that may
  // round to 0.000 m, which the files would show as a reaction the ground takes: it is written
  // as at the edge. Under a load the pressure itself comes out negative.
  if (xe < 0.0 && !bearing_cancelled(r.p1, r.p2, r.load_b))
    return at_edge(r);
  r.q_eff = rd(r.load_b / (4.0 * xe) * (r.p1 + r.p2));
  r.b_eff = rd(2.0 * xe);

  const double theta = require_finite(
      marume(std::atan(r.h / r.v) * 180.0 / plat::kPiExact, 0.1, Round::ordinary), "傾斜角");
  r.incl_deg = theta;
  if (work == 2 && g.e_neg_angle_sw == 1) {
    r.th1 = r.th2 = r.th1_deg = r.th2_deg = 0.0;
  } else {
    r.th1 = r.th2 = theta * plat::kPiExact / 180.0;
    r.th1_deg = r.th2_deg = theta;
  }
  if (g.back_angle_sw == 1)
    r.th2 = r.th2_deg = 0.0;
  r.spread1 = plat::kPiExact / 6.0 + r.th1;
  r.spread2 = plat::kPiExact / 6.0 - r.th2;

  return reaction_state(r);
}

int calc_shiji() {
  clear_shiji();
  const int j = knt_in_use() - 1;
  if (j < 0)
    return 0;
  for (int i = 0; i < kJotaiMax; ++i)
    for (int r = 0; r < kTideUsed; ++r) {
      const int c = 3 * r + i;
      if (!case_on(c))
        continue;
      shiji_rec& s = shiji_tbl[c];
      // Both variants are always computed; the second is reported only where the bearing check
      // takes the surcharge on the wall and that surcharge lies above the wall base.
      s.row_cnt = g.jskajyu_bearing_sw == 1 && jskajyu_tbl[c].pt_present[j] == 1 ? 2 : 1;
      for (int k = 0; k < kSurVarMax; ++k)
        if (calc_hanryoku(r, i, 1, k, j, 0, s.hanryoku[k], shousa_tbl[c].row[j],
                          shousa_tbl[c].uragome[j]) == 0)
          calc_jib_shiji(r, i, 1, k, j, s);
    }
  return 0;
}

} // namespace eng
