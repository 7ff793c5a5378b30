// A wall no engineer built gets no verdict. Each group breaks a sample beside its sound neighbour,
// through the check before a run and QLVCAL on the calculation-input files the main window
// writes:
// - a related block lying wholly below its study plane, for every kind, where the weight places
//   it: a file whose placement was edited by hand keeps the outline drawn at the old place;
// - an anchor whose horizontal part or moment takes the whole action away in the re-check;
// - an other force's factor of 0 in a column a check reads (the crane leg);
// - a design residual water level below the characteristic one (R.W.L. x γ below the datum);
// - a given intensity table against the layers of the tide-level trial's steps.
// Expectations are from the layouts and hand calculation: the engine names VNQKNT.CAL's line of
// the point's related blocks (1 + 23k + 5 for point k).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "main/check/input_check.h"
#include "main/project/project.h"
#include "platform/cp932.h"
#include "platform/messages.h"
#include "rules/relations/levels.h"
#include "rules/relations/loads.h"
#include "rules/relations/points.h"
#include "rules/relations/relation.h"
#include "tests/e2e/relation_breaches.h"
#include "tests/e2e/relation_finding.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/e2e/support/walk_projects.h"
#include "tests/support/program_folder.h"

namespace relation_test {
namespace {

using qlv::Project;

// A second force in the L.W.L. normal table of the caisson sample, considered at its study point:
// a crane leg V 50 whose factors for sliding and overturning are `factor`.
void CraneLeg(Project& p, double factor) {
  p.GaiCnt[0] = 2;
  qlv::GaiRec& f = p.GaiDat[1][0];
  f = qlv::GaiRec{};
  f.Name = "クレーン脚";
  f.V = 50.0;
  f.X = 5.0, f.Y = 3.0;
  f.Use[0] = 1;
  f.Psf[1] = f.Psf[2] = factor;
}

// The caisson sample's given intensities, five intervals at point a for each computed case (the
// levels are printed only), and the tide-level trial from L.W.L. 0 by 0.5 to H.W.L. `hwl`. The
// trial's residual water level is tide + (H.W.L. - tide) / 3 rounded to 0.01; point a's action
// points 3.0, -10.5, -10.7, -10.7, -11.5 make five layers where it splits the first, four where
// it lies on 3.0. The H.W.L. cases are off: only the trial reads H.W.L.
void TrialIntensities(Project& p, double hwl) {
  p.DoatsuInput = 1;
  p.DapForm = 0;
  for (int c : {0, 1}) {
    qlv::DapRec& t = p.DapDat[c];
    t.Case = c;
    t.PointCnt = 1;
    t.LevelCnt[0] = 5;
    for (int j = 0; j < 5; ++j)
      t.Pa[0][j] = {10.0, 20.0};
  }
  p.CaseSw[3] = p.CaseSw[4] = 0;
  p.CaseTide[1] = p.CaseRwl[1] = hwl;
  p.TideTrialSw = 1;
  p.TideTrialPitch = 0.5;
}

// The intervals' levels those of point a's layers with the residual water level `rwl`.
void IntervalLevels(Project& p, double rwl) {
  const double lv[] = {3.0, rwl, -10.5, -10.7, -10.7, -11.5};
  for (int c : {0, 1})
    for (int j = 0; j < 5; ++j)
      p.DapDat[c].Lv[0][j] = {lv[j], lv[j + 1]};
}

} // namespace

const Breaches kWallVerdictBreaches = {
    // Each placement edited as a file would carry it, its outline left where the dialog drew it:
    // both programs take the outline the placement gives.
    {"related_block_below",
     {{"L-shaped block placed at -10 under point a at -3 (H 5)", "l_block",
       [](Project& p) { p.BlkDat[0].LbkY = -10.0; },
       "   検討 a点   ブロックA   上端 Y = -5.000 ,   検討面 Y = -3.000",
       "(VNQKNT.CAL) の 6 行目の検討点aの関連ブロックAの上端 -5 が検討面の高さ -3 以下です。"},
      {"L-shaped block placed at -8, its top at the plane", "l_block",
       [](Project& p) { p.BlkDat[0].LbkY = -8.0; },
       "   検討 a点   ブロックA   上端 Y = -3.000 ,   検討面 Y = -3.000",
       "(VNQKNT.CAL) の 6 行目の検討点aの関連ブロックAの上端 -3 が検討面の高さ -3 以下です。"},
      {"caisson placed at -30 under point a at -11.5 (H 12.5)", "caisson",
       [](Project& p) { p.BlkDat[0].KsnY = -30.0; },
       "   検討 a点   ブロックA   上端 Y = -17.500 ,   検討面 Y = -11.500",
       "(VNQKNT.CAL) の 6 行目の検討点aの関連ブロックAの上端 -17.5 が検討面の高さ -11.5 "
       "以下です。"},
      {"cellular block placed at -13 under Sec.2 at -6 (H 6)", "coverage",
       [](Project& p) { p.BlkDat[0].KsnY = -13.0; },
       "   検討 Sec.2   ブロックA   上端 Y = -7.000 ,   検討面 Y = -6.000",
       "(VNQKNT.CAL) の 29 行目の検討点Sec.2の関連ブロックAの上端 -7 が検討面の高さ -6 以下です。"},
      // Moved whole, its centroid with it, 3 m seaward clear of the tiers below.
      {"vertical wave-absorbing block placed at -3 under point a at 0 (H 2.5)",
       "block_wall_upright",
       [](Project& p) {
         qlv::BlkRec& c = p.BlkDat[2];
         c.ShoX -= 3.0, c.ShoGX -= 3.0;
         c.ShoY -= 3.0, c.ShoGY -= 3.0;
       },
       "   検討 a点   ブロックC   上端 Y = -0.500 ,   検討面 Y = 0.000",
       "(VNQKNT.CAL) の 6 行目の検討点aの関連ブロックCの上端 -0.5 が検討面の高さ 0 以下です。"}}},
    {"gai_factor_zero",
     {{"crane leg V 50 left out of sliding and overturning", "caisson",
       [](Project& p) { CraneLeg(p, 0.0); }, "  L.W.L. 常時   No.2 クレーン脚   滑動用・転倒用 = 0",
       ""}}},
    // L.W.L. -2.0 with its R.W.L. -1.0 under the overturning factor 1.05 of the normal state:
    // -1.0 x 1.05 = -1.050.
    {"rwl_design_below",
     {{"R.W.L. -1.0 below the datum", "caisson",
       [](Project& p) {
         p.CaseTide[0] = -2.0;
         p.CaseRwl[0] = -1.0;
       },
       "  L.W.L. 常時 転倒用   R.W.L. = -1.000 ,   部分係数 = 1.050 ,   設計残留水位 = -1.050", ""},
      // Steps -4, -1, 2: residual water levels -4 + 6 / 3 = -2.0, 0.0 and 2.0.
      {"the trial from L.W.L. -4 by 3 to H.W.L. 2, its first step's R.W.L. -2.0", "caisson",
       [](Project& p) {
         p.CaseTide[0] = -4.0;
         p.TideTrialSw = 1;
         p.TideTrialPitch = 3.0;
       },
       "  L.W.L. 常時 転倒用   L.W.L.からH.W.L.までの検討   潮位 = -4.000 の R.W.L. = -2.000 ,   "
       "部分係数 = 1.050 ,   設計残留水位 = -2.100 （3 回のうち 1 回）",
       ""}}},
    // Steps 0 to 3.0 by 0.5 (seven): the last one's residual water level 3.0 lies on the top
    // action point and makes four layers for the five intervals.
    {"given_intensity_extra",
     {{"five intervals, four layers at the trial's last step", "caisson",
       [](Project& p) {
         TrialIntensities(p, 3.0);
         IntervalLevels(p, 0.67);
       },
       "  L.W.L. 常時   検討点 a点   区間数 5 ／ 土層数 4 ,   L.W.L.からH.W.L.までの検討   潮位 = "
       "3.000 の残留水位 = 3.000 （7 回のうち 1 回）",
       ""},
      // The written L.W.L.'s residual water level at the top action point.
      {"five intervals, four layers at L.W.L.'s own level", "caisson",
       [](Project& p) {
         TrialIntensities(p, 2.0);
         p.TideTrialSw = 0;
         p.CaseRwl[0] = 3.0;
       },
       "  L.W.L. 常時   検討点 a点   区間数 5 ／ 土層数 4", ""}}},
    // Steps 0 to 2.0 by 0.5: residual water levels 0.67, 1.0, 1.33, 1.67, 2.0; the table made at
    // L.W.L.'s 0.67 fits the first only.
    {"given_intensity_levels",
     {{"a table made at L.W.L.'s level, the trial's other steps", "caisson",
       [](Project& p) {
         TrialIntensities(p, 2.0);
         IntervalLevels(p, 0.67);
       },
       "  L.W.L. 常時   検討点 a点   区間1 3.000 ～ 0.670   土層 3.000 ～ 1.000 ,   "
       "L.W.L.からH.W.L."
       "までの検討   潮位 = 0.500 の残留水位 = 1.000 （5 回のうち 4 回）",
       ""}}},
};

namespace {

// Each row's sound neighbours, next to its breaches: no box of the row, and the engine's check
// finds nothing.
TEST(WallVerdictRelations, SoundNeighboursPass) {
  struct Neighbour {
    const char* what;
    const eng::Relation& row;
    const char* sample;
    void (*change)(Project&);
  } cases[] = {
      // 2 mm above the plane, beyond the coordinate unit of 1 mm. Its outline follows the
      // placement: no corner of it lies on the plane, whose base width is typed.
      {"L-shaped block placed with its top 2 mm above the plane", eng::rel::related_block_below,
       "l_block",
       [](Project& p) {
         p.BlkDat[0].LbkY = -7.998;
         p.BaseWidthSw = 1;
         p.BaseWidth = 4.0;
       }},
      {"L-shaped block on its plane", eng::rel::related_block_below, "l_block", [](Project&) {}},
      {"caisson on its plane", eng::rel::related_block_below, "caisson", [](Project&) {}},
      {"cellular and layered blocks on their planes", eng::rel::related_block_below, "coverage",
       [](Project&) {}},
      {"vertical wave-absorbing block on its plane", eng::rel::related_block_below,
       "block_wall_upright", [](Project&) {}},
      {"crane leg with factors of 1.0", eng::rel::gai_factor_zero, "caisson",
       [](Project& p) { CraneLeg(p, 1.0); }},
      {"R.W.L. 0.5 above the datum", eng::rel::rwl_design_below, "caisson",
       [](Project& p) {
         p.CaseTide[0] = -2.0;
         p.CaseRwl[0] = 0.5;
       }},
      // -0.002 x 1.05 = -0.0021 rounds to -0.002.
      {"R.W.L. -0.002, its design level the same to 0.001", eng::rel::rwl_design_below, "caisson",
       [](Project& p) {
         p.CaseTide[0] = -2.0;
         p.CaseRwl[0] = -0.002;
       }},
      {"R.W.L. -1.0 under the safety-factor method", eng::rel::rwl_design_below, "caisson",
       [](Project& p) {
         p.PsfMethod = 0;
         p.JbDat[0].Beta = 0.5;
         p.JbEdit = p.JbDat;
         p.CaseTide[0] = -2.0;
         p.CaseRwl[0] = -1.0;
       }},
      {"the trial from L.W.L. 0 to H.W.L. 2", eng::rel::rwl_design_below, "caisson_given",
       [](Project&) {}},
      {"a table that fits the count of every step", eng::rel::given_intensity_extra, "caisson",
       [](Project& p) { TrialIntensities(p, 2.0); }},
      // L.W.L. and H.W.L. at 0: one step, whose residual water level 0.0 is L.W.L.'s own.
      {"a table at the levels of the trial's one step", eng::rel::given_intensity_levels, "caisson",
       [](Project& p) {
         TrialIntensities(p, 0.0);
         p.CaseRwl[0] = 0.0;
         IntervalLevels(p, 0.0);
       }},
  };
  for (const Neighbour& c : cases) {
    SCOPED_TRACE(c.what);
    qlv_test::ChangedSample s = qlv_test::build_walked(c.sample, c.change);
    ASSERT_NE(s.project, nullptr);
    qlv::MessageRecorder msg;
    EXPECT_EQ(qlv::CheckInputData(*s.project, msg), 0);
    const auto* box = qlv_test::box_of(msg, c.row);
    EXPECT_EQ(box, nullptr) << box->text;
    const qlv_test::EngineCheck e = qlv_test::check_relations_in_process(s);
    EXPECT_EQ(e.stopped, "");
    EXPECT_FALSE(e.finding) << e.finding->message;
  }
}

// The layered wave-absorbing block, whose weight stands at its shape row's centroid from its
// placement: placed below its plane, its outline and centroid go with it, and both programs stop
// on the block below the plane. Its catalogue row is 2.0 high: placed at -3 under Sec.1 at 0, the
// top is at -1.0.
TEST(WallVerdictRelations, ALayeredBlockPlacedBelowItsPlaneStopsBothPrograms) {
  qlv_test::ChangedSample s =
      qlv_test::build_walked("coverage", [](Project& p) { p.BlkDat[1].ShbY = -3.0; });
  ASSERT_NE(s.project, nullptr);
  qlv::MessageRecorder msg;
  EXPECT_EQ(qlv::CheckInputData(*s.project, msg), 1);
  const auto* box = qlv_test::box_of(msg, eng::rel::related_block_below);
  ASSERT_NE(box, nullptr);
  EXPECT_NE(box->text.find("   検討 Sec.1   ブロックB   上端 Y = -1.000 ,   検討面 Y = 0.000"),
            std::string::npos)
      << box->text;
  const qlv_test::EngineCheck e = qlv_test::check_relations_in_process(s);
  ASSERT_TRUE(e.finding);
  EXPECT_EQ(e.finding->key, std::string(eng::rel::related_block_below.key));
  EXPECT_NE(
      e.finding->message.find("検討点Sec.1の関連ブロックBの上端 -1 が検討面の高さ 0 以下です。"),
      std::string::npos)
      << e.finding->message;
}

// QLVCAL on the L-shaped block placed below its plane by a hand edit stops with no verdict; the
// issue's run gave MH -22.562 and Fo -23.008 OUT.
TEST(WallVerdictRelations, QlvcalStopsOnABlockPlacedBelowItsPlane) {
  qlv_test::ChangedSample s =
      qlv_test::build_changed_sample("l_block", [](Project& p) { p.BlkDat[0].LbkY = -10.0; });
  const qlv_test::EngineEnd run = qlv_test::RunEngineOn(s);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.err.find("検討点aの関連ブロックAの上端 -5 が検討面の高さ -3 以下です。"),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(run.results);
}

// QLVCAL on the calculation-input files of each question's breaches computes to the end, as the
// answer Yes does.
TEST(WallVerdictRelations, QlvcalComputesEachQuestionsBreaches) {
  for (const char* key :
       {"gai_factor_zero", "rwl_design_below", "given_intensity_extra", "given_intensity_levels"})
    for (const Breach& b : kWallVerdictBreaches.at(key)) {
      SCOPED_TRACE(std::string(key) + ": " + b.what);
      qlv_test::ChangedSample s = qlv_test::build_walked(b.sample, b.change);
      ASSERT_NE(s.project, nullptr);
      const qlv_test::EngineEnd run = qlv_test::RunEngineOn(s);
      EXPECT_EQ(run.exit_code, 0) << run.err;
      EXPECT_TRUE(run.results);
    }
}

std::string Report(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return plat::sj_to_utf8_lossy(s.str());
}

// The coverage sample's anchors with the design seismic coefficient of the earth pressure raised
// from 0.12 to 0.15:
// at Sec.1, L.W.L. seismic, the anchor's moment TH·y 49.286 exceeds MH 47.654, and the
// re-check took (MV + mv) / (MH - mh) = 858.88 / -1.632 = -526.274 OUT. It now forms no ratio and
// says why, naming both values; the sample's own 0.12 leaves the anchor below the action.
TEST(WallVerdictRelations, AnAnchorTakingTheWholeActionAwayFormsNoRatio) {
  struct Case {
    const char* what;
    double kh;
    bool note;
  } cases[] = {{"kh 0.15", 0.15, true}, {"kh 0.12, the sample's", 0.12, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qlv_test::ChangedSample s =
        qlv_test::build_changed_sample("coverage", [&](Project& p) { p.JknKh[0] = c.kh; });
    qlv::MessageRecorder msg;
    EXPECT_EQ(qlv::CheckInputData(*s.project, msg), 0);
    EXPECT_TRUE(msg.entries.empty()) << msg.entries.front().text;
    qlv_test::ProgramFolder program;
    qlv_test::TempDir data;
    qlv::MessageRecorder quiet;
    ASSERT_TRUE(qlv_test::write_run_inputs(s, program.path(), data.path(), quiet));
    const qlv_test::RunResult run = qlv_test::run_engine(program.path());
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::string report = Report(program.path() / "14SHOUSA.PDT");
    const std::string note =
        "※ アンカー力のモーメント T$SH$Z・y = 49.286 (kN・m/m) が転倒モーメント "
        "M$SH$Z = 47.654 (kN・m/m) 以上のため、転倒の検討を省略する";
    EXPECT_EQ(report.find("-526.274"), std::string::npos);
    if (c.note)
      EXPECT_NE(report.find(note), std::string::npos) << report;
    else
      EXPECT_EQ(report.find("以上のため、"), std::string::npos);
  }
}

} // namespace
} // namespace relation_test
