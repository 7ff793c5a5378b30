// L-shaped blocks built in code for the weight tests: block slot 0 from its dimension rows and
// backfill layers, and its pieces at a level.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/tables.h"
#include "engine/weight/calc_jijyu.h"
#include "engine/weight/div_blk.h"
#include "engine/weight/jijyu_tables.h"
#include "platform/cp932.h"
#include "tests/engine/weight/weight_fixture.h"

namespace qlv_test {

struct LbkLayer {
  const char* name; // UTF-8
  double t, sat, wet, sub;
};

// The integral of a plan area from cuts[0] up to z_top, piecewise between the heights where
// the area has a kink or a jump: two-point Gauss on each step, exact for cubic areas, never
// sampling a cut.
template <class F> double integrate_heights(F area, const std::vector<double>& cuts, double z_top) {
  double v = 0;
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    const double a = cuts[i], b = std::min(cuts[i + 1], z_top);
    if (b <= a)
      continue;
    const int m = 50;
    const double h = (b - a) / m, g = h / (2 * std::sqrt(3.0));
    for (int k = 0; k < m; ++k) {
      const double mid = a + (k + 0.5) * h;
      v += h / 2 * (area(mid - g) + area(mid + g));
    }
  }
  return v;
}

class LbkTest : public WeightTest {
protected:
  // The dimension rows (H, Tt, Hf, Ha), (L, Tz, Lf, La), (B, Tf), (Sh, Sa); 24.0 / 14.0; the
  // layers in class 2.
  eng::blk_rec& lbk_block(int shape, const char* name, double x, double y, int counterforts,
                          const double (&dim)[4][4], const std::vector<LbkLayer>& layers) {
    eng::blk_rec& r = eng::g.blk_tbl[0];
    std::memset(&r, 0, sizeof r);
    r.kind = r.lbk_kind = 5;
    r.lbk_shape = static_cast<std::int16_t>(shape);
    std::snprintf(r.lbk_name, sizeof r.lbk_name, "%s", name);
    r.lbk_x = x;
    r.lbk_y = y;
    r.lbk_gamma[0] = 24.0;
    r.lbk_gamma[1] = 14.0;
    r.lbk_i1 = static_cast<std::int16_t>(counterforts);
    std::memcpy(r.lbk_dim, dim, sizeof dim);
    for (const LbkLayer& l : layers) {
      const int j = r.lbk_lyr_cnt++;
      std::snprintf(r.lbk_lyr_name[j], sizeof r.lbk_lyr_name[j], "%s", plat::sj(l.name).c_str());
      r.lbk_lyr_t[j] = l.t;
      r.lbk_lyr_gamma_sat[j] = l.sat;
      r.lbk_lyr_gamma_wet[j] = l.wet;
      r.lbk_lyr_gamma_sub[j] = l.sub;
      r.lbk_lyr_psf[j] = 2;
    }
    eng::g.blk_no[0] = 0;
    return r;
  }

  const eng::blk_pc_set& pieces(double level, int mode) {
    eng::clear_blk_pc_set(set_);
    rc_ = eng::calc_lbk_jijyu(0, set_, level, mode);
    eng::calc_pc_weights(set_);
    return set_;
  }

  // The backfill volume of the block as built, over all its pieces in weight mode.
  double backfill_volume() {
    const eng::blk_pc_set& s = pieces(100.0, 0);
    double v = 0;
    for (int p = 0; p < s.pc_cnt; ++p)
      v += s.pc[p].cont == 1 ? s.pc[p].sum_v : 0.0;
    return v;
  }

  eng::blk_pc_set set_;
  int rc_ = 0;
};

} // namespace qlv_test
