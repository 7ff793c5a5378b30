/*
 * Works out, for each active load case, the part of the ground surcharge that lies on the wall,
 * with moments about each study point. The driver takes the case's surface shape from doatsu_tbl,
 * so that table must be filled first. For every factor variant it resets the point records, then
 * fills them piece by piece while adding up the sums. The factor flags come last, as they read the
 * finished records.
 */
#include "engine/actions/calc_jskajyu.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/engine_run.h"
#include "engine/core/marume.h"

namespace eng {

jskajyu_rec jskajyu_tbl[kCaseMax];

namespace {

constexpr int kPsfSurcharge = 15;
constexpr int kPsfSurchargeInertia = 14;

double m3(double v, const char* what) {
  return marume(require_finite(v, what), 0.001, Round::ordinary);
}

} // namespace

// The first study point carrying a piece, since a point without one keeps the factors at 1.0
// whatever the table says.
const jskajyu_pt_rec& jskajyu_factor_record(const jskajyu_rec& rec, int k) {
  const int n = doatsu_knt_cnt();
  for (int i = 0; i < n; ++i)
    if (rec.var[k][i].n > 0)
      return rec.var[k][i];
  return rec.var[k][0];
}

void alloc_jskajyu_var(int /*variant*/, const jsk_rec& jsk, jskajyu_pt_rec* var) {
  const std::size_t np = jsk.np > 0 ? static_cast<std::size_t>(jsk.np) : 0;
  for (int i = 0; i < doatsu_knt_cnt(); ++i) {
    jskajyu_pt_rec& p = var[i];
    // A trial clears the record every step: its arrays keep their storage.
    const std::array arrays{&p.w, &p.b, &p.vk, &p.vd, &p.x, &p.vd_x, &p.hd, &p.y, &p.hd_y};
    std::array<std::vector<double>, arrays.size()> kept;
    for (std::size_t a = 0; a < arrays.size(); ++a)
      kept[a] = std::move(*arrays[a]);
    // Puts the sums back to zero and the factors to 1.0; the fill step adds to the sums, so a
    // second fill without this reset would count the loads twice.
    p = jskajyu_pt_rec{};
    for (std::size_t a = 0; a < arrays.size(); ++a) {
      *arrays[a] = std::move(kept[a]);
      arrays[a]->assign(np, 0.0);
    }
  }
}

int calc_jskajyu_pt(int state, int variant, int point, const jsk_rec& jsk, jskajyu_pt_rec& p) {
  const knt_rec& kn = g.knt_tbl[point];
  const double xw = kn.dap_x[0], xi = kn.x, yi = kn.y;
  // Variant 0 reads column 0 in every state; the others get four columns per state, so variant 2
  // in state 1 reads column 6.
  const int col = variant == 0 ? 0 : variant + 4 * state;
  int m = 0;
  for (int j = 0; j < jsk.np && m < static_cast<int>(p.w.size()); ++j) {
    if (!(std::fabs(jsk.ww[j]) >= 0.0001 && jsk.sx[j] < xw))
      continue;
    double xe = jsk.ex[j], ye = jsk.ey[j];
    if (xw < jsk.ex[j]) {
      // The piece on the wall ends where the earth pressure of the point begins.
      xe = xw;
      // Height of the surface at the cut, by linear interpolation: a piece from (0, 3) to (4, 5)
      // cut at xw = 1 ends at 3.5. The divisor is positive here because sx < xw < ex.
      ye = m3(jsk.sy[j] + (jsk.ey[j] - jsk.sy[j]) / (jsk.ex[j] - jsk.sx[j]) * (xw - jsk.sx[j]),
              "上載荷重の高さ");
    }
    p.w[m] = jsk.ww[j];
    p.b[m] = xe - jsk.sx[j];
    p.vk[m] = m3(p.b[m] * p.w[m], "上載荷重");
    p.gamma_q = g.psf_tbl[kPsfSurcharge][col];
    p.vd[m] = m3(p.gamma_q * p.vk[m], "上載荷重");
    p.x[m] = m3((xe + jsk.sx[j]) * 0.5 - xi, "上載荷重の腕長");
    p.vd_x[m] = m3(p.vd[m] * p.x[m], "上載荷重のモーメント");
    p.sum_vd += p.vd[m];
    p.sum_vd_x += p.vd_x[m];
    if (state == 1) {
      p.kh = g.kh_kansei;
      p.gamma_pf = g.psf_tbl[kPsfSurchargeInertia][variant == 0 ? 0 : variant + 4];
      p.khd = m3(p.gamma_pf * p.kh, "震度");
      // vd already contains gamma_q, so the inertia force carries both factors.
      p.hd[m] = m3(p.vd[m] * p.khd, "上載荷重の慣性力");
      p.y[m] = m3((ye + jsk.sy[j]) / 2.0 - yi, "上載荷重の腕長");
      p.hd_y[m] = m3(p.hd[m] * p.y[m], "上載荷重のモーメント");
      p.sum_hd += p.hd[m];
      p.sum_hd_y += p.hd_y[m];
    }
    // Advances only for accepted pieces, so the first n entries have no gaps.
    ++m;
  }
  p.n = m;
  return 0;
}

int set_jskajyu_factor_flags() {
  for (int c = 0; c < kCaseMax; ++c) {
    if (!case_on(c))
      continue;
    jskajyu_rec& rec = jskajyu_tbl[c];
    for (int k = 0; k < kJskVarMax; ++k) {
      const jskajyu_pt_rec& p = jskajyu_factor_record(rec, k);
      rec.differs_q[k] = std::fabs(p.gamma_q - 1.0) >= 0.0001 ? 1 : 0;
      rec.differs_kh[k] = std::fabs(p.gamma_pf - 1.0) >= 0.0001 ? 1 : 0;
    }
  }
  return 0;
}

int calc_jskajyu() {
  const int n = doatsu_knt_cnt();
  for (int c = 0; c < kCaseMax; ++c) {
    if (!case_on(c))
      continue;
    // Case 7 is tide row 2, state 1.
    const int row = c / 3, state = c % 3;
    const jsk_rec& jsk = doatsu_tbl[row][state].jsk;
    jskajyu_rec& rec = jskajyu_tbl[c];
    for (int k = 0; k < kJskVarMax; ++k) {
      alloc_jskajyu_var(k, jsk, rec.var[k]);
      for (int i = 0; i < n; ++i)
        calc_jskajyu_pt(state, k, i, jsk, rec.var[k][i]);
    }
    int pieces = 0;
    for (int i = 0; i < n; ++i) {
      // Which pieces count depends on geometry and load, not on the factors, so variant 0 answers
      // for all variants.
      rec.pt_present[i] = rec.var[0][i].n > 0 ? 1 : 0;
      pieces += rec.var[0][i].n;
    }
    rec.present = pieces != 0 ? 1 : 0;
  }
  set_jskajyu_factor_flags();
  return 0;
}

} // namespace eng
