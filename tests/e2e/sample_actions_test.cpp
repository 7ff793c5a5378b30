// The water, wave and other-force stages on the sample projects: the engine's chain runs in this
// process on a sample's calculation inputs, and the stored values equal hand calculations from
// the sample's section.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/actions/calc_dosui.h"
#include "engine/actions/calc_gairyoku.h"
#include "engine/actions/calc_haatsu.h"
#include "engine/actions/calc_zansui.h"
#include "engine/core/tables.h"
#include "engine/input/engine_reset.h"
#include "engine/run/run_calc.h"
#include "platform/messages.h"
#include "tests/e2e/support/sample_run.h"
#include "tests/engine/support/recording_ui.h"
#include "tests/support/program_folder.h"
#include "tools/samples/calc_inputs.h"

namespace {

using eng::g;

// Runs the readers, the driver and the stage chain of the sample in this process; no report is
// written.
class SampleChain {
public:
  explicit SampleChain(const char* id) {
    const qlv::samples::Sample* s = qlv::samples::FindSample(id);
    qlv::MessageRecorder msg;
    ok = s != nullptr && qlv::samples::PrepareSampleRun(*s, qlv_test::examples_root(),
                                                        program_.path(), data_.path(), msg);
    if (!ok)
      return;
    qlv_test::ScopedCwd cwd(program_.path());
    eng::reset_engine_data();
    eng::set_step_recorder([](const char* step) {
      return std::strncmp(step, "write_", 6) == 0 ? eng::StepAction::Skip : eng::StepAction::Take;
    });
    ok = eng::run_calc() == 0;
    eng::set_step_recorder(nullptr);
  }
  ~SampleChain() { eng::reset_engine_data(); }

  bool ok = false;

private:
  qlv_test::ProgramFolder program_;
  qlv_test::TempDir data_;
  qlv_test::EngineSeams seams_;
};

constexpr double kEps = 1e-9;

TEST(SampleActions, LBlockRecedingWaveAndResidualWaterAtPointA) {
  SampleChain run("l_block");
  ASSERT_TRUE(run.ok);
  // L.W.L. 0.000, R.W.L. +0.400, crown +2.000, base and a-point -3.000, gamma_w 10.1; the
  // receding wave H 1.2 by the p' formula, the uplift toes at x 0.0 and 4.1.
  ASSERT_DOUBLE_EQ(g.knt_tbl[0].y, -3.0);
  ASSERT_DOUBLE_EQ(g.gamma_w, 10.1);
  const eng::haatsu_rec& h = eng::haatsu_tbl[1];
  // p' = 0.5 x 10.1 x 1.2 = 6.06 over 0.5 H = 0.6, then uniform down to the base:
  // triangle 6.06 x 0.6 / 2 = 1.818 at 0.6 / 3 + 2.4 = 2.6 (M 4.727),
  // rectangle 6.06 x 2.4 = 14.544 at 1.2 (M 17.453).
  EXPECT_DOUBLE_EQ(h.p_half, 6.06);
  EXPECT_NEAR(h.knt[0].sum_P, 1.818 + 14.544, kEps);
  EXPECT_NEAR(h.knt[0].sum_M, 4.727 + 17.453, kEps);
  // Uplift at the base (rule 0): p' over the width 4.1: U = 6.06 x 4.1 / 2 = 12.423,
  // x = 4.1 / 3 = 1.367, M = 12.423 x 1.367 = 16.982.
  EXPECT_DOUBLE_EQ(h.uplift[0].pu, 6.06);
  EXPECT_NEAR(h.uplift[0].U, 12.423, kEps);
  EXPECT_NEAR(h.uplift[0].x, 1.367, kEps);
  EXPECT_NEAR(h.uplift[0].M, 16.982, kEps);

  // Residual water, factor case 0: pw = 10.1 x 0.4 = 4.04; triangle 4.04 x 0.4 / 2 = 0.808 at
  // 0.4 / 3 + 3 = 3.133 (M 2.531), rectangle 4.04 x 3 = 12.12 at 1.5 (M 18.18).
  const eng::zansui_rec& z = eng::zansui_tbl[0];
  EXPECT_NEAR(z.rwl_case[0].pw, 4.04, kEps);
  EXPECT_NEAR(z.knt[0][0].sum_P, 0.808 + 12.12, kEps);
  EXPECT_NEAR(z.knt[0][0].sum_M, 2.531 + 18.18, kEps);
}

TEST(SampleActions, CaissonHydrodynamicPressureAndBollardPull) {
  SampleChain run("caisson");
  ASSERT_TRUE(run.ok);
  // L.W.L. 0.000 over the base -11.500 (H = 11.5), a-point at the base, kh 0.15, gamma_w 10.1.
  ASSERT_DOUBLE_EQ(g.knt_tbl[0].y, -11.5);
  // P(H) = 7/12 x 0.15 x 10.1 x sqrt(11.5) x 11.5^1.5 = 0.88375 x 132.25 = 116.876;
  // hd = 0.6 x 11.5 = 6.9, arm = 11.5 - 6.9 = 4.6, m = 116.876 x 4.6 = 537.630.
  const eng::dosui_var_rec& d = eng::dosui_tbl[0].var[0];
  EXPECT_EQ(eng::dosui_tbl[0].present, 1);
  EXPECT_NEAR(d.net_pdw_res[0], 116.876, kEps);
  EXPECT_NEAR(d.net_m[0], 537.63, kEps);

  // The bollard pull of 35 kN/m at +3.000 in both normal cases: arm 14.5, moment 507.5.
  for (int c : {0, 3}) {
    const eng::gairyoku_pt_rec& p = eng::gairyoku_tbl[c].pt[0];
    ASSERT_EQ(p.nh, 1) << c;
    EXPECT_EQ(p.nv, 0) << c;
    EXPECT_DOUBLE_EQ(p.h_y[0], 14.5);
    EXPECT_DOUBLE_EQ(p.h_m[0], 507.5);
    for (int v = 0; v < eng::kPsfVarMax; ++v) {
      EXPECT_DOUBLE_EQ(p.h_d[0][v], 35.0) << v;
      EXPECT_DOUBLE_EQ(p.h_md[0][v], 507.5) << v;
    }
  }
}

} // namespace
