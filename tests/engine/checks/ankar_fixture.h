// One wall point held by an anchor, with a small catalogue, for the anchor method and its report.
#pragma once

#include <cstring>
#include <vector>

#include "engine/checks/calc_shousa.h"
#include "engine/core/result_tables.h"
#include "tests/engine/checks/checks_fixture.h"

namespace qlv_test {

class AnkarTest : public ChecksTest {
protected:
  // Case c at one point (0, -5) on a given base 9 m; mu_d 0.60, required ratios 1.2; the anchor
  // at (2, -2) (dx 2, dy 3), alpha 30 deg, one every 2 m; V 150, MV 1000, H 100, MH 100 (no
  // overturning tension). Catalogue: 40.0 (too small), 44.802 (equal: not enough), 60.0, 100.0.
  void SetUp() override {
    ChecksTest::SetUp();
    eng::g.psf_method = 0;
    eng::g.case_tide_nm[0][0] = '\0'; // the stop texts of these tests name no tide
    anchor_case(0);
    eng::g.ankar_sw = 1;
    eng::g.ankar_alpha = 30.0;
    eng::g.ankar_x = 2.0;
    eng::g.ankar_y = -2.0;
    eng::g.ankar_pitch = 2.0;
    eng::g.ankar_knt_sw[0] = 1;
    eng::g.ankar_tau_a = 1.6;
    eng::g.ankar_tau = 0.1;
    eng::g.ankar_sf[0] = eng::g.ankar_sf[1] = eng::g.ankar_sf[2] = 2.5;
    eng::g.ankar_len_unit = 1.0;
    eng::g.ankar_len_min = 3.0;
    eng::g.ankar_tas_div[0] = eng::g.ankar_tas_div[1] = eng::g.ankar_tas_div[2] = 2.0;
    entry("small", 40.0);
    entry("equal", 44.802);
    entry("first fit", 60.0);
    entry("larger", 100.0);
  }

  static void anchor_case(int c) {
    point(0, 0.0, -5.0);
    activate(c / 3, c % 3);
    eng::g.case_flags[7 + c % 3] = 1;
    eng::g.base_width_sw = 1;
    eng::g.base_width = 9.0;
    eng::shousa_chk_rec& chk = eng::shousa_tbl[c].chk[0];
    for (int k = 0; k < eng::kPsfVarMax; ++k) {
      chk.mu_d[k] = 0.60;
      chk.gamma_a[k] = 1.0;
      chk.sf_slide[k] = chk.sf_over[k] = 1.2;
    }
    loads(c, 0, 150.0, 1000.0, 100.0, 100.0);
  }

  static void entry(const char* name, double tas) {
    eng::tibulank_rec r{};
    std::strcpy(r.name, name);
    r.tus = 2.0 * tas; // allowable loads Tus / 2 in every state
    r.tas[0] = r.tas[1] = r.tas[2] = tas;
    r.tendon_dia = 12.7;
    r.body_dia = 115.0;
    eng::g.tibulank.push_back(r);
    eng::g.tibulank_cnt = static_cast<int>(eng::g.tibulank.size());
  }

  const std::vector<qlv_test::RecordingUi::Message>& boxes() const { return seams_.ui.messages; }
};

} // namespace qlv_test
