// The earth pressure of the block-wall sample, by hand: the stage chain runs on the sample's
// calculation inputs as the engine reads them.
#include <gtest/gtest.h>

#include <string>

#include "engine/actions/calc_doatsu.h"
#include "engine/core/engine_run.h"
#include "engine/core/tables.h"
#include "engine/run/run_calc.h"
#include "main/project/messages.h"
#include "tests/e2e/support/sample_run.h"
#include "tests/engine/support/recording_ui.h"
#include "tests/support/program_folder.h"
#include "tools/samples/calc_inputs.h"

namespace {

// Runs the driver in the program folder up to and including the earth-pressure stage.
void run_up_to_doatsu() {
  bool done = false;
  eng::set_step_recorder([&](const char* step) {
    if (done)
      return eng::StepAction::Skip;
    done = std::string(step) == "calc_doatsu";
    return eng::StepAction::Take;
  });
  eng::run_calc();
  eng::set_step_recorder(nullptr);
}

// L.W.L. normal case, study point c (0.00, -5.00). φ 40°, δ 15°, γt 18, γ' 10; the R.W.L. +0.50
// is inserted at x 2.40; surcharge 10 kN/m2 to infinity (count 0); intensity taken as horizontal.
// ka = cos²40 / (cos15 (1 + √(sin55 sin40 / cos15))²) = 0.20105 -> 0.2011; kac = 0.2011 cos15
// = 0.19425 -> 0.1942. Intensities (Σγh + 10) x 0.1942 at +2.50, +0.50, 0.00, -2.50, -5.00:
// 10 -> 1.942; 10 + 36 -> 8.933; + 5 -> 9.904; + 25 -> 14.759; + 25 -> 19.614.
TEST(DoatsuSample, BlockWallLowNormalCaseByHand) {
  qlv_test::ProgramFolder program;
  qlv_test::TempDir data;
  qlv::MessageRecorder msg;
  const qlv::samples::Sample* s = qlv::samples::FindSample("block_wall");
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(qlv::samples::PrepareSampleRun(*s, qlv_test::examples_root(), program.path(),
                                             data.path(), msg));
  qlv_test::ScopedCwd cwd(program.path());
  qlv_test::EngineSeams seams;
  eng::reset_engine_data();
  run_up_to_doatsu();

  ASSERT_EQ(eng::g.doatsu_kei_sw, 1);
  const eng::doatsu_pt_rec& p = eng::doatsu_tbl[0][0].pt[2];
  ASSERT_EQ(p.n_lv, 7);
  const double lv[] = {2.5, 0.5, 0.0, 0.0, -2.5, -2.5, -5.0};
  for (int j = 0; j < 7; ++j)
    EXPECT_EQ(p.lv_y[j], lv[j]) << j;
  EXPECT_EQ(p.lv_x[1], 2.4);
  EXPECT_EQ(p.sur_cnt, 0);
  // Layers with a thickness: 0 (+2.50..+0.50), 1 (..0.00), 3 (..-2.50), 5 (..-5.00).
  const int layer[] = {0, 1, 3, 5};
  const double top[] = {1.942, 8.933, 9.904, 14.759};
  const double bottom[] = {8.933, 9.904, 14.759, 19.614};
  for (int n = 0; n < 4; ++n) {
    const int j = layer[n];
    EXPECT_EQ(p.ka[j][0], 0.2011) << j;
    EXPECT_EQ(p.kac[j][1], 0.1942) << j;
    EXPECT_EQ(p.w[j][0], 10.0) << j;
    EXPECT_DOUBLE_EQ(p.pa[j][0], top[n]) << j;
    EXPECT_DOUBLE_EQ(p.pa[j][1], bottom[n]) << j;
  }
  EXPECT_EQ(p.thick[2], 0.0);
  EXPECT_EQ(p.pa[2][0], 0.0);
  // Closed form 0.1942 x (10 x 7.5 + 18 x 2²/2 + 36 x 5.5 + 10 x 5.5²/2) = 89.381; the sum of
  // the rounded triangles is 89.380.
  EXPECT_NEAR(p.ph_sum, 89.380, 1e-9);
  EXPECT_NEAR(p.ph_sum, 0.1942 * (10 * 7.5 + 18 * 4 / 2.0 + 36 * 5.5 + 10 * 5.5 * 5.5 / 2), 2e-3);
  // Vertical by tan 15° -> 0.268 on each triangle.
  EXPECT_EQ(p.sind[0][0], 0.268);
  EXPECT_NEAR(p.pv_sum, 23.953, 1e-9);
  // The stage leaves the study point as read.
  EXPECT_EQ(eng::g.knt_tbl[2].dap_n, 6);
  EXPECT_EQ(eng::knt_sv[2].dap_n, 6);
}

} // namespace
