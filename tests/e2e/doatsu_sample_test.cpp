// The earth pressure of the block-wall sample, by hand: the stage chain runs on the sample's
// calculation inputs as the engine reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "engine/actions/calc_doatsu.h"
#include "engine/actions/calc_jskajyu.h"
#include "engine/core/engine_run.h"
#include "engine/core/tables.h"
#include "engine/input/engine_reset.h"
#include "engine/run/run_calc.h"
#include "platform/messages.h"
#include "tests/e2e/support/sample_run.h"
#include "tests/engine/support/recording_ui.h"
#include "tests/support/program_folder.h"
#include "tests/support/report_reader.h"
#include "tools/samples/calc_inputs.h"

namespace {

// Runs the driver in the program folder up to and including the step named last.
void run_up_to(const char* last) {
  bool done = false;
  eng::set_step_recorder([&](const char* step) {
    if (done)
      return eng::StepAction::Skip;
    done = std::string(step) == last;
    return eng::StepAction::Take;
  });
  eng::run_calc();
  eng::set_step_recorder(nullptr);
}

void run_up_to_doatsu() {
  run_up_to("calc_doatsu");
}

// The sample's calculation inputs in a fresh program folder, read by the engine's driver.
class SampleStages {
public:
  explicit SampleStages(const char* name) {
    const qlv::samples::Sample* s = qlv::samples::FindSample(name);
    ok = s != nullptr && qlv::samples::PrepareSampleRun(*s, qlv_test::examples_root(),
                                                        program.path(), data.path(), msg);
    cwd.emplace(program.path());
    eng::reset_engine_data();
  }
  bool ok = false;
  qlv_test::EngineSeams seams;

protected:
  const std::filesystem::path& folder() const { return program.path(); }

private:
  qlv_test::ProgramFolder program;
  qlv_test::TempDir data;
  qlv::MessageRecorder msg;
  std::optional<qlv_test::ScopedCwd> cwd;
};

// L.W.L. normal case, study point c (0.00, -5.00). φ 40°, δ 15°, γt 18, γ' 10; the R.W.L. +0.50
// is inserted at x 2.40; surcharge 10 kN/m2 to infinity (count 0); intensity taken as horizontal.
// ka = cos²40 / (cos15 (1 + √(sin55 sin40 / cos15))²) = 0.20105 -> 0.2011; kac = 0.2011 cos15
// = 0.19425 -> 0.1942. Intensities (Σγh + 10) x 0.1942 at +2.50, +0.50, 0.00, -2.50, -5.00:
// 10 -> 1.942; 10 + 36 -> 8.933; + 5 -> 9.904; + 25 -> 14.759; + 25 -> 19.614.
TEST(DoatsuSample, BlockWallLowNormalCaseByHand) {
  SampleStages st("block_wall");
  ASSERT_TRUE(st.ok);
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

// Mononobe-Okabe on a vertical face under level ground (degrees in).
double mo_ka(double phi_deg, double delta_deg, double theta_deg) {
  const double r = std::numbers::pi / 180.0;
  const double phi = phi_deg * r, d = delta_deg * r, t = theta_deg * r;
  const double x = std::sin(phi + d) * std::sin(phi - t) / std::cos(d + t);
  const double c = std::cos(phi - t);
  return c * c / (std::cos(t) * std::cos(d + t) * std::pow(1 + std::sqrt(x), 2));
}

// Caisson, L.W.L. seismic case, study point a, layer +0.670 (the R.W.L.) to -10.500, where the
// back face meets the footing haunch; φ 40°, δe 15°, γt 18, γ' 10, kh 0.15, γw 10.1, surcharge
// 10 (Niken). Overburden at -10.500: 18 x 2.33 + 10 x 11.17 = 41.94 + 111.7 = 153.64; water
// 10.1 x 11.17 = 112.817; k' = 0.15 x (10 + 153.64 + 112.817) / (10 + 153.64) = 0.25341 -> 0.25,
// θ = 14.04°.
// At +0.670 no water stands above: 0.15, θ = 8.53°.
// The surcharge on the wall: 20 (normal) and 10 (seismic) from x 0 to the back face at 12; the
// point lies at (-1.000, -11.500): x 6 + 1 = 7; y 3 + 11.5 = 14.5; Hd 120 x 0.15 = 18.
TEST(DoatsuSample, CaissonSeismicCaseAndSurchargeOnTheWall) {
  SampleStages st("caisson");
  ASSERT_TRUE(st.ok);
  run_up_to("calc_jskajyu");
  const eng::doatsu_pt_rec& p = eng::doatsu_tbl[0][1].pt[0];
  ASSERT_EQ(p.lv_y[1], 0.67);
  ASSERT_EQ(p.lv_y[2], -10.5);
  EXPECT_EQ(p.kh[1][0], 0.15);
  EXPECT_EQ(p.kh[1][1], 0.25);
  EXPECT_DOUBLE_EQ(p.theta[1][0], 8.53);
  EXPECT_DOUBLE_EQ(p.theta[1][1], 14.04);
  EXPECT_NEAR(p.ka[1][0], mo_ka(40, 15, 8.53), 0.00005);
  EXPECT_NEAR(p.ka[1][1], mo_ka(40, 15, 14.04), 0.00005);
  EXPECT_DOUBLE_EQ(p.pw_lay[1], 112.817);

  struct Row {
    int c;
    double w, vk, vd_x, kh, hd, y, hd_y;
  };
  const Row rows[] = {{0, 20, 240, 1680, 0, 0, 0, 0}, {1, 10, 120, 840, 0.15, 18, 14.5, 261}};
  for (const Row& r : rows) {
    const eng::jskajyu_pt_rec& a = eng::jskajyu_tbl[r.c].var[0][0];
    ASSERT_EQ(a.n, 1) << r.c;
    EXPECT_EQ(a.w[0], r.w) << r.c;
    EXPECT_EQ(a.b[0], 12.0) << r.c;
    EXPECT_EQ(a.vk[0], r.vk) << r.c;
    EXPECT_EQ(a.x[0], 7.0) << r.c;
    EXPECT_EQ(a.vd_x[0], r.vd_x) << r.c;
    EXPECT_EQ(a.kh, r.kh) << r.c;
    EXPECT_EQ(a.hd[0], r.hd) << r.c;
    EXPECT_EQ(a.y[0], r.y) << r.c;
    EXPECT_EQ(a.hd_y[0], r.hd_y) << r.c;
    EXPECT_EQ(a.gamma_pf, 1.0) << r.c;
  }
}

// The caisson's backfill with another φ: the first item of line 32 of the conditions file.
class CaissonWithPhi : public SampleStages {
public:
  explicit CaissonWithPhi(const char* phi) : SampleStages("caisson") {
    if (!ok)
      return;
    const std::string text = qlv_test::read_text(folder() / "VNQJKN.CAL");
    size_t at = 0;
    for (int line = 1; line < 32; ++line)
      at = text.find("\r\n", at) + 2;
    ok = text.compare(at, 3, "40,") == 0; // the sample's φ, as the layout places it
    qlv_test::write_text(folder() / "VNQJKN.CAL", text.substr(0, at) + phi + text.substr(at + 2));
  }
  // Exit code of a whole run in this process.
  int run() {
    try {
      eng::run_calc();
      eng::exit_with_mode_flg(0);
    } catch (const eng::EngineExit& e) {
      return e.exit_code;
    }
    return -1;
  }
};

// φ 30° with δ 15° on the 45° face from (12, -10.500) to (12.2, -10.700): φ + δ + ψ - β = 90°.
// The failure angle there is the limit of the formula, 2 sin a sin b / sin(b - a) under the
// atan with a = φ - θ, b = φ + δ: normal 1 + √3 -> 69.8961°; seismic with the layer's θ.
// The run goes on to its normal end.
TEST(DoatsuSample, CaissonFaceWhereTheTanTermIsNinety) {
  CaissonWithPhi c("30");
  ASSERT_TRUE(c.ok);
  run_up_to_doatsu();
  const double r = std::numbers::pi / 180.0;
  for (int state : {0, 1}) {
    SCOPED_TRACE(state);
    const eng::doatsu_pt_rec& p = eng::doatsu_tbl[0][state].pt[0];
    ASSERT_EQ(p.lv_y[2], -10.5);
    ASSERT_EQ(p.lv_y[3], -10.7);
    ASSERT_EQ(p.phi[2], 30.0);
    ASSERT_EQ(p.delta[2], 15.0);
    ASSERT_NEAR(p.psi[2], 45.0, 1e-9);
    for (int k = 0; k < 2; ++k) {
      const double a = (30.0 - p.theta[2][k]) * r, b = 45.0 * r;
      const double limit = std::atan(2 * std::sin(a) * std::sin(b) / std::sin(b - a)) / r;
      EXPECT_NEAR(p.zeta[2][k], limit, 1e-6) << k;
    }
  }
  EXPECT_NEAR(eng::doatsu_tbl[0][0].pt[0].zeta[2][0], std::atan(1 + std::sqrt(3.0)) / r, 1e-4);
  EXPECT_TRUE(c.seams.ui.messages.empty());
  eng::reset_engine_data();
  EXPECT_EQ(c.run(), 0);
  ASSERT_FALSE(c.seams.ui.messages.empty());
  EXPECT_EQ(c.seams.ui.messages.back().caption, "END") << c.seams.ui.messages.back().text;
}

// φ 10° below δ 15°: the first range question names the first case, point and layer end.
TEST(DoatsuSample, RangeQuestionNamesThePlace) {
  CaissonWithPhi c("10");
  ASSERT_TRUE(c.ok);
  c.seams.ui.answers = {eng::Answer::No};
  EXPECT_EQ(c.run(), 1);
  ASSERT_EQ(c.seams.ui.messages.size(), 1u);
  EXPECT_EQ(c.seams.ui.messages[0].text.rfind("主働土圧係数計算式の適用範囲を超えました。\n"
                                              "検討ケース L.W.L. 常時　検討点 a点　土層 "
                                              "3.000～0.670m 上端\n",
                                              0),
            0u)
      << c.seams.ui.messages[0].text;
}

// Block wall: every case one segment from the top of the back face along the level ground to
// the end of the range, 10 in the normal, 5 in the seismic state.
TEST(DoatsuSample, BlockWallGroundSurface) {
  SampleStages st("block_wall");
  ASSERT_TRUE(st.ok);
  run_up_to("calc_doatsu");
  for (int c = 0; c < eng::kCaseMax; ++c) {
    if (eng::g.case_sw[c] != 1)
      continue;
    const eng::jsk_rec& j = eng::doatsu_tbl[c / 3][c % 3].jsk;
    ASSERT_EQ(j.np, 1) << c;
    EXPECT_EQ(j.sx[0], 0.0) << c;
    EXPECT_EQ(j.sy[0], 2.5) << c;
    EXPECT_EQ(j.ex[0], 999.0) << c;
    EXPECT_EQ(j.ey[0], 2.5) << c;
    EXPECT_EQ(j.ww[0], c % 3 == 1 ? 5.0 : 10.0) << c;
  }
}

// The coverage sample's seismic cases convert the surcharges and the embankment through the
// wedge with the merged-layer apparent coefficients and settle: the stage runs to its end.
TEST(DoatsuSample, CoverageSeismicEmbankmentConverges) {
  SampleStages st("coverage");
  ASSERT_TRUE(st.ok);
  run_up_to("calc_doatsu");
  ASSERT_EQ(eng::g.moritsuchi_sw, 1);
  ASSERT_EQ(eng::g.mikake_kh_sw, 3);
  const eng::doatsu_pt_rec& p = eng::doatsu_tbl[0][1].pt[1];
  EXPECT_GT(p.w[2][1], 0.0);
  EXPECT_GT(p.wedge_x[2], 0.0);
  EXPECT_GT(eng::doatsu_tbl[0][1].wedge[1][2][1].n_pc, 0);
}

// The tables outlive a run: a later run without an embankment in the same process must show no
// wedge of the earlier one, in the case record or in the work table it copies from.
TEST(DoatsuSample, WedgesOfAnEmbankmentRunDoNotOutliveIt) {
  {
    SampleStages st("coverage");
    ASSERT_TRUE(st.ok);
    run_up_to("calc_doatsu");
    const eng::doatsu_wedge_rec& w = eng::doatsu_tbl[0][1].wedge[1][2][1];
    ASSERT_GT(w.n_pc, 0);
    ASSERT_GE(w.pc_n[0], 3);
    EXPECT_GT(w.width, 0.0);
  }
  SampleStages st("block_wall");
  ASSERT_TRUE(st.ok);
  run_up_to("calc_doatsu");
  ASSERT_EQ(eng::g.moritsuchi_sw, 0);
  ASSERT_EQ(eng::g.case_sw[1], 1);
  ASSERT_GE(eng::doatsu_points(eng::g.knt_tbl[1]), 4);
  for (int j = 0; j < 3; ++j) {
    const eng::doatsu_wedge_rec& w = eng::doatsu_tbl[0][1].wedge[1][j][1];
    EXPECT_EQ(w.n_pc, 0) << j;
    EXPECT_EQ(w.pc_n[0], 0) << j;
    EXPECT_EQ(w.width, 0.0) << j;
    EXPECT_EQ(w.w_eq, 0.0) << j;
    EXPECT_EQ(w.n_sur, 0) << j;
    EXPECT_EQ(eng::doatsu_wedge_tbl[1][j][1].n_pc, 0) << j;
  }
}

} // namespace

namespace {

// The report and the diagram of the block-wall sample carry the hand values of
// BlockWallLowNormalCaseByHand: ka 0.2011 for the top layer of point a, and for point c one label
// per boundary (the equal intensities of a boundary once) from 1.942 down to 19.614.
TEST(DoatsuSample, BlockWallReportAndDiagramShowTheHandValues) {
  const qlv::samples::Sample* s = qlv::samples::FindSample("block_wall");
  ASSERT_NE(s, nullptr);
  const qlv_test::SampleRun run = qlv_test::run_sample(*s);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const std::vector<std::string> l = qlv_test::utf8_lines(run.outputs.at("program/03DOATSU.PDT"));
  const auto at = std::find(l.begin(), l.end(), "01    2.500～  0.500");
  ASSERT_NE(at, l.end());
  EXPECT_EQ(std::vector<std::string>(at, at + 6),
            (std::vector<std::string>{"01    2.500～  0.500", "02    0.0", "03   40.0", "04   15.0",
                                      "05    0.0", "06  0.2011"}));
  const qlv_test::PzaFile set = qlv_test::parse_pza(run.outputs.at("program/03DOATSU.PZA"));
  const auto fig = std::find_if(set.figures.begin(), set.figures.end(),
                                [](const qlv_test::Figure& f) { return f.name == "DZU002.PZK"; });
  ASSERT_NE(fig, set.figures.end());
  std::vector<std::string> values;
  for (const qlv_test::PzkRecord* r : fig->of_code('K'))
    if (r->text.find("kN/m") != std::string::npos)
      values.push_back(r->text);
  EXPECT_EQ(values,
            (std::vector<std::string>{"  1.942 kN/m\\U2", "  8.933 kN/m\\U2", "  9.904 kN/m\\U2",
                                      " 14.759 kN/m\\U2", " 19.614 kN/m\\U2"}));
}

} // namespace
