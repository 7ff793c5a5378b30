// A cellular block and study point built in code for the fill pull-out check and its outputs.
#pragma once

#include <vector>

#include "engine/checks/calc_snaka.h"
#include "tests/engine/checks/checks_fixture.h"

namespace qlv_test {

using eng::g;

struct Layer {
  double t;
  int out;
  double gamma_t, gamma_sub;
};

class SnakaTest : public qlv_test::ChecksTest {
protected:
  void SetUp() override {
    ChecksTest::SetUp();
    g.psf_method = 0;
    g.snaka_sw = 1;
    g.snaka_k = 0.6;
    g.snaka_f = 0.7;
    g.sf_tbl[1][0] = 1.2;
    g.sf_tbl[1][1] = 1.1;
  }

  // Cellular block b standing at (x, y), two chambers across, related to study point j.
  static eng::blk_rec& cell(int b, int j, double x, double y, double h, double cell_w,
                            const std::vector<Layer>& layers) {
    eng::blk_rec& r = g.blk_tbl[b];
    r.kind = 3;
    r.ksn_x = x;
    r.ksn_y = y;
    r.ksn_h[0] = h;
    r.ksn_b[2] = 0.4; // side wall
    r.ksn_b[3] = 0.3; // partition
    r.ksn_cell_cnt_x = 2;
    r.ksn_cell_x[0] = r.ksn_cell_x[1] = cell_w;
    r.ksn_lyr_cnt = static_cast<std::int16_t>(layers.size());
    for (std::size_t i = 0; i < layers.size(); ++i) {
      r.ksn_lyr_t[i][0] = layers[i].t;
      r.ksn_lyr_out[i] = static_cast<std::int16_t>(layers[i].out);
      r.ksn_lyr_gamma_wet[i] = layers[i].gamma_t;
      r.ksn_lyr_gamma_sub[i] = layers[i].gamma_sub;
    }
    g.knt_tbl[j].blk_sw[b] = 1;
    return r;
  }

  static const eng::snaka_pt_rec& pt(int c, int j) { return eng::snaka_tbl[c].pt[j]; }

  // Study point 0 on block B: base -6.000, fill 0.000 to -6.000 (18.0 / 10.0), chambers 2.450,
  // side 0.400, partition 0.300; load row +2.000 to 0.000 at 24.0 / 13.9, omega 10.0,
  // R.W.L. +0.600 in case 0. Stability sums MV 5000, MH 2000; the fill takes 3000 - 2000 = 1000
  // of the weight moment and 800 - 500 = 300 of the buoyancy moment.
  void hand_worked() {
    point(0, 0.0, -6.0);
    activate(0, 0);
    g.case_rwl[0] = 0.6;
    g.snaka_q = 10.0;
    g.snaka_lay_cnt = 1;
    g.snaka_top[0] = 2.0;
    g.snaka_bot[0] = 0.0;
    g.snaka_gamma[0] = 24.0;
    g.snaka_gamma_w[0] = 13.9;
    cell(1, 0, 0.0, -6.0, 6.0, 2.45, {{6.0, 1, 18.0, 10.0}});
    loads(0, 0, 1000.0, 5000.0, 300.0, 2000.0);
    eng::shousa_tbl[0].sur_n[0] = 1;
    auto& set = eng::knt_jf_tbl[0];
    for (int col : {0, 2}) {
      set.jijyu[col][0].sum_mw_b = 3000.0;
      set.jijyu_fill[col][0].sum_mw_b = 2000.0;
      set.furyoku[col][0].sum_mw_b = 800.0;
      set.furyoku_fill[col][0].sum_mw_b = 500.0;
    }
  }
};

} // namespace qlv_test
