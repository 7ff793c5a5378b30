#include "engine/checks/calc_ankar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/actions/knt_force.h"
#include "engine/checks/calc_shousa.h"
#include "engine/core/engine_run.h"
#include "engine/core/field_text.h"
#include "engine/core/knt_name.h"
#include "engine/core/marume.h"
#include "engine/core/result_tables.h"
#include "engine/core/tables.h"
#include "engine/core/trial_questions.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "platform/pi.h"
#include "rules/relations/loads.h"

namespace eng {
namespace {

constexpr int kSearchSteps = 1000;

double rd(double v) {
  return require_finite(marume(v, 0.001, Round::ordinary), "アンカー張力");
}
double rdu(double v) {
  return require_finite(marume(v, 0.001, Round::up), "アンカー張力");
}

// Where a required tension is sought: case c, study point j, surcharge variant l, and the check
// (0 sliding, 1 overturning).
struct AnkarAt {
  int c, j, l, check;
};

// Where each state's tension comes from: the place whose required tension is the largest (c < 0
// none), or the design tension typed for the state.
struct Governing {
  AnkarAt at{-1, 0, 0, 0};
  bool typed = false;
};
Governing governing[kJotaiMax];

std::string check_text(const AnkarAt& at) {
  return std::string(at.check == 0 ? "滑動" : "転倒") +
         (at.l == 1 ? "（壁体上の上載荷重を含む）" : "");
}

[[noreturn]] void no_tension(const AnkarAt& at, const std::string& why) {
  fatal(plat::fmt("%s\n%s、%s：%s\n\n%s", kAnkarNoTensionText,
                  point_case_text(at.j, at.c / 3, at.c % 3).c_str(), check_text(at).c_str(),
                  why.c_str(), kAnkarReviewText),
        kAnkarCaption);
}

// num / den of a tension formula. Nothing to carry when the numerator is not positive; a
// positive one over a denominator that the anchor cannot raise has no tension at all.
double tension(double num, double den, const AnkarAt& at, const std::string& formula) {
  if (num <= 0.0)
    return 0.0;
  if (!anchor_lever_sound(den))
    no_tension(at, plat::fmt("アンカーが必要です（%s）が、張力の式の分母 %s = %.6f が %g 以下で、"
                             "アンカー張力がこの検討に抵抗しません。",
                             at.check == 0 ? plat::fmt("Fs・H − μ・V = %.3f", num).c_str()
                                           : plat::fmt("Fo・MH − MV = %.3f", num).c_str(),
                             formula.c_str(), den, kAnchorLeverMin));
  return num / den;
}

// The formula's tension, floored, rounded up and raised until the ratio is reached.
double required(const AnkarAt& at, double t, double alpha, double mu, double v, double h, double mv,
                double mh, double dx, double dy, double f_req) {
  if (t < 0.00001)
    t = 0.0;
  t = rdu(t);
  double f = 0.0;
  if (t > 0.001 && !ankar_search(at.check, t, alpha, mu, v, h, mv, mh, dx, dy, f_req, t, &f))
    no_tension(at, plat::fmt("張力を %.3f kN/m まで %d 段階増やしても、安全率 %.3f が必要な %.3f に"
                             "達しません。",
                             t, kSearchSteps, f, f_req));
  return t;
}

// One case, study point and surcharge variant: the two required tensions.
void required_at(int c, int j, int l, double alpha) {
  const shousa_row_rec& row = shousa_tbl[c].row[j];
  const shousa_chk_rec& chk = shousa_tbl[c].chk[j];
  const double mu = chk.mu_d[0], fs = chk.sf_slide[0], fo = chk.sf_over[0];
  const double dx = g.ankar_x - g.knt_tbl[j].x, dy = g.ankar_y - g.knt_tbl[j].y;
  const double v = row.sums[sum::v][0][l], h = row.sums[sum::h][0][l];
  const double mv = row.sums[sum::mv][0][l], mh = row.sums[sum::mh][0][l];
  const double sa = std::sin(alpha), ca = std::cos(alpha);
  const bool resist = g.ankth_sw == 1;
  const AnchorLevers lever = anchor_levers(resist, alpha, mu, fs, fo, dx, dy);

  const AnkarAt slide{c, j, l, 0}, turn{c, j, l, 1};
  double t =
      tension(fs * h - mu * v, lever.slide, slide,
              resist ? plat::fmt("μ・sinα + cosα = %.2f × %.6f + %.6f", mu, sa, ca)
                     : plat::fmt("Fs・cosα + μ・sinα = %.3f × %.6f + %.2f × %.6f", fs, ca, mu, sa));
  const double ts = required(slide, t, alpha, mu, v, h, mv, mh, dx, dy, fs);
  t = tension(fo * mh - mv, lever.turn, turn,
              (resist ? plat::fmt("dx・sinα + dy・cosα = %.3f × %.6f + %.3f × %.6f", dx, sa, dy, ca)
                      : plat::fmt("dx・sinα + Fo・dy・cosα = %.3f × %.6f + %.3f × %.3f × %.6f", dx,
                                  sa, fo, dy, ca)) +
                  plat::fmt("（アンカー設置位置 (%.3f, %.3f)、検討点 (%.3f, %.3f)）", g.ankar_x,
                            g.ankar_y, g.knt_tbl[j].x, g.knt_tbl[j].y));
  const double to = required(turn, t, alpha, mu, v, h, mv, mh, dx, dy, fo);

  ankar_tbl.ankar_req[c][j][l][0] = ts;
  ankar_tbl.ankar_req[c][j][l][1] = to;
  double& tmax = ankar_tbl.ankar_t[c % 3];
  if (ts > tmax) {
    tmax = ts;
    governing[c % 3].at = slide;
  }
  if (to > tmax) {
    tmax = to;
    governing[c % 3].at = turn;
  }
}

// The first catalogue entry whose allowable loads exceed the tension per anchor in every state.
int choose_anchor() {
  for (int e = 0; e < static_cast<int>(g.tibulank.size()); ++e) {
    bool fits = true;
    for (int p = 0; p < kJotaiMax; ++p)
      fits = fits && ankar_tbl.ankar_tt[p] < g.tibulank[e].tas[p];
    if (fits)
      return e;
  }
  return -1;
}

// "　検討点bのL.W.L.（潮位 +0.000 m）地震時、滑動" or the design tension typed.
std::string governing_text(int p) {
  const Governing& gv = governing[p];
  if (gv.typed)
    return plat::fmt("　設計張力の入力値 %.3f kN/m", g.ankar_t[p]);
  if (gv.at.c < 0)
    return {};
  return plat::fmt("　%s、%s", point_case_text(gv.at.j, gv.at.c / 3, gv.at.c % 3).c_str(),
                   check_text(gv.at).c_str());
}

// The largest allowable load of the catalogue in state p; -1 for an empty catalogue.
double largest_tas(int p) {
  double out = -1.0;
  for (const tibulank_rec& r : g.tibulank)
    out = std::max(out, r.tas[p]);
  return out;
}

// The per-state lines of the message boxes; tas is null when no anchor was found, and each line
// then names where its tension comes from. A state whose case is not computed still carries a
// tension typed for it, which the choice takes: its line is shown when that tension is there.
std::string state_lines(const tibulank_rec* tas) {
  static constexpr const char* kNames[] = {"常   時", "地震時", "引波時"};
  std::string text;
  for (int p = 0; p < kJotaiMax; ++p) {
    if (p == 2 && g.case_flags[9] != 1 && (tas != nullptr || ankar_tbl.ankar_tt[p] < 0.0001))
      break;
    const double tt = ankar_tbl.ankar_tt[p];
    if (tt < 0.0001)
      text += plat::fmt("\n   %s    ----- (kN)", kNames[p]);
    else if (tas == nullptr)
      text += plat::fmt("\n   %s %8.3f(kN)", kNames[p], tt) + governing_text(p);
    else
      text += plat::fmt("\n   %s %8.3f(kN)      Tas=%6.1f(kN)%s", kNames[p], tt, tas->tas[p],
                        p < 2 ? "    " : "");
  }
  return text;
}

// The tensions no entry of the catalogue carries, each against the largest allowable load of
// its state; or, when every state's tension has an entry of its own, that no entry carries them
// all. Each line after a line break.
std::string unmet_lines() {
  static constexpr const char* kNames[] = {"常時", "地震時", "引波時"};
  if (g.tibulank.empty())
    return "\nアンカー一覧 (TIBULANK.DAT) にアンカーがありません。\n";
  std::string text;
  for (int p = 0; p < kJotaiMax; ++p) {
    const double tt = ankar_tbl.ankar_tt[p], tas = largest_tas(p);
    if (tt < 0.0001 || tt < tas)
      continue;
    text += plat::fmt("\n%sの張力 %.3f(kN) ≧ アンカー一覧 (TIBULANK.DAT) の最大の Tas=%.1f(kN)",
                      kNames[p], tt, tas) +
            governing_text(p);
  }
  if (text.empty())
    return "\nアンカー一覧 (TIBULANK.DAT) "
           "に、すべての状態の張力を一本で満たすアンカーがありません。\n";
  return "\nどのアンカーでも満たせない張力：" + text + "\n";
}

void store_anchor_forces() {
  for (int c = 0; c < kCaseMax; ++c) {
    if (!case_on(c))
      continue;
    const int p = c % 3;
    for (int j = 0; j < knt_in_use(); ++j) {
      if (g.ankar_knt_sw[j] != 1)
        continue;
      shousa_row_rec& row = shousa_tbl[c].row[j];
      const double dx = g.ankar_x - g.knt_tbl[j].x, dy = g.ankar_y - g.knt_tbl[j].y;
      row.items[item::tv][0] = ankar_tbl.ankar_tv[p];
      row.items[item::th][0] = ankar_tbl.ankar_th[p];
      row.items[item::tv_m][0] = rd(dx * ankar_tbl.ankar_tv[p]);
      row.items[item::th_m][0] = rd(dy * ankar_tbl.ankar_th[p]);
      row.anc_on[0] = ankar_tbl.ankar_t[p] > 0.0001 ? 1 : 0;
    }
  }
}

void anchorage_length(const tibulank_rec& a) {
  ankar_tbl.ankar_la_req = -99.0;
  for (int p = 0; p < kJotaiMax; ++p) {
    const double tt = ankar_tbl.ankar_tt[p];
    const double la1 = g.ankar_tau_a < 0.0001
                           ? 0.0
                           : tt * 1000.0 / (plat::kPiExact * a.tendon_dia * g.ankar_tau_a);
    const double la2 = g.ankar_tau < 0.0001 ? 0.0
                                            : tt * 1000.0 * g.ankar_sf[p] /
                                                  (plat::kPiExact * a.body_dia * g.ankar_tau);
    ankar_tbl.ankar_la1[p] = require_finite(marume(la1, 0.1, Round::ordinary), "テンドン付着長");
    ankar_tbl.ankar_la2[p] = require_finite(marume(la2, 0.1, Round::ordinary), "アンカー体定着長");
    if (ankar_tbl.ankar_la1[p] > ankar_tbl.ankar_la_req)
      ankar_tbl.ankar_la_req = ankar_tbl.ankar_la1[p];
    if (ankar_tbl.ankar_la2[p] > ankar_tbl.ankar_la_req)
      ankar_tbl.ankar_la_req = ankar_tbl.ankar_la2[p];
  }
  // Millimetres rounded up to the unit, then back to metres.
  ankar_tbl.ankar_la_req = require_finite(
      marume(ankar_tbl.ankar_la_req, g.ankar_len_unit * 1000.0, Round::up) / 1000.0, "定着長");
  ankar_tbl.ankar_len =
      ankar_tbl.ankar_la_req > g.ankar_len_min ? ankar_tbl.ankar_la_req : g.ankar_len_min;
}

} // namespace

bool ankar_search(int check, double t, double alpha, double mu, double v, double h, double mv,
                  double mh, double dx, double dy, double f_req, double& t_out, double* f_out) {
  const bool resist = g.ankth_sw == 1;
  const double start = t;
  double f = 0.0;
  for (int step = 0; step < kSearchSteps; ++step) {
    // Each trial from the start, so that a thousand steps add no drift to the tension.
    t = start + 0.001 * step;
    const double tv = rd(std::sin(alpha) * t), th = rd(std::cos(alpha) * t);
    double res = 0.0, act = 0.0;
    if (check == 0) {
      res = resist ? rd((v + tv) * mu + th) : rd((v + tv) * mu);
      act = resist ? h : h - th;
    } else {
      const double m_v = rd(tv * dx), m_h = rd(th * dy);
      res = resist ? mv + m_v + m_h : mv + m_v;
      act = resist ? mh : mh - m_h;
    }
    t_out = t;
    // An anchor that takes the whole action away leaves nothing to overturn or slide.
    if (act <= 0.0001)
      return true;
    f = marume(res / act, 0.001, Round::down);
    if (f_out)
      *f_out = f;
    if (std::fabs(f - f_req) < 0.0001 || f > f_req)
      return true;
  }
  return false;
}

int calc_ankar() {
  ankar_on = 0;
  ankar_sel = -1;
  const int n = knt_in_use();
  for (int c = 0; c < kCaseMax; ++c)
    for (int j = 0; j < n; ++j)
      for (auto& l : ankar_tbl.ankar_req[c][j])
        l[0] = l[1] = 0.0;
  for (int p = 0; p < kJotaiMax; ++p) {
    ankar_tbl.ankar_t[p] = ankar_tbl.ankar_tv[p] = ankar_tbl.ankar_th[p] = ankar_tbl.ankar_tt[p] =
        0.0;
    governing[p] = Governing{};
  }

  const double alpha = g.ankar_alpha * plat::kPiExact / 180.0;
  for (int c = 0; c < kCaseMax; ++c) {
    if (!case_on(c))
      continue;
    for (int j = 0; j < n; ++j) {
      if (g.ankar_knt_sw[j] != 1)
        continue;
      for (int l = 0; l < (g.jskajyu_stab_sw == 1 ? 2 : 1); ++l)
        required_at(c, j, l, alpha);
    }
  }

  for (int p = 0; p < kJotaiMax; ++p) {
    if (g.ankar_t[p] > 0.0001) {
      ankar_tbl.ankar_t[p] = g.ankar_t[p];
      governing[p].typed = true;
    }
    const double t = ankar_tbl.ankar_t[p];
    if (t > 0.0001)
      ankar_on = 1;
    ankar_tbl.ankar_tv[p] = rd(std::sin(alpha) * t);
    ankar_tbl.ankar_th[p] = rd(std::cos(alpha) * t);
    ankar_tbl.ankar_tt[p] = rdu(g.ankar_pitch * t);
  }
  if (ankar_on == 0) {
    show_stage_notice(StageNotice::anchor_cancelled, kAnkarCancelText, kAnkarCaption);
    return 0;
  }

  ankar_sel = choose_anchor();
  if (ankar_sel < 0)
    fatal("必要張力を満足するアンカーが見つかりませんでした。" + state_lines(nullptr) + "\n" +
              unmet_lines() + "\n" + kAnkarReviewText,
          kAnkarCaption);
  const tibulank_rec& a = g.tibulank[ankar_sel];
  show_stage_notice(StageNotice::anchor_chosen,
                    "選択されたアンカー[" + plat::sj_to_utf8_lossy(field_text(a.name)) + "]\n" +
                        state_lines(&a),
                    kAnkarTypeCaption);

  store_anchor_forces();
  anchorage_length(a);
  return 0;
}

} // namespace eng
