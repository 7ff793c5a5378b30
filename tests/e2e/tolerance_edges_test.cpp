// Rules at their own tolerances, each case through the check before a run and through QLVCAL on
// the files the main window writes (the check left out, as a hand-edited or older project reaches
// the engine): on one side of a bound the check stops or asks, naming the values apart, and a stop
// is QLVCAL's stop too; on the other side the check says nothing of the row and QLVCAL computes to
// the end. The project's rounding (MARUME.DAT) and the residual water level's rule (SETZANSU.DAT)
// go to both programs, as the start-up reads them for the main program and the engine reads them
// from its folder.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "main/check/input_check.h"
#include "main/project/block_outline.h"
#include "main/project/project.h"
#include "platform/cp932.h"
#include "platform/messages.h"
#include "rules/relations/blocks.h"
#include "rules/relations/factors.h"
#include "rules/relations/fixed_rules.h"
#include "rules/relations/ground.h"
#include "rules/relations/levels.h"
#include "rules/relations/loads.h"
#include "rules/relations/passive.h"
#include "rules/relations/points.h"
#include "rules/relations/relation.h"
#include "rules/relations/waves.h"
#include "tests/e2e/relation_breaches.h"
#include "tests/e2e/relation_finding.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/e2e/support/walk_projects.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;
using qlv::Project;

struct Edge {
  const char* what;
  const char* sample;
  std::function<void(Project&)> change;
  const eng::Relation* row;                     // the row judged
  std::string line;                             // part of the row's box; "" the row shows no box
  std::string engine;                           // part of QLVCAL's stop; "" computes to the end
  int marume_sw = 0;                            // MARUME.DAT line 2: the unit 0.001 rounds as 0.01
  int rwl_method = 0;                           // SETZANSU.DAT line 2
  std::vector<const eng::Relation*> quiet = {}; // more rows that show no box
};

// The check before a run on the changed project, then QLVCAL on its files with the option files.
void Expect(const Edge& e) {
  SCOPED_TRACE(e.what);
  const auto with_options = [&e](Project& p) {
    e.change(p);
    p.MarumeSw = e.marume_sw;
    p.ZansuiRwlMethod = e.rwl_method;
  };
  qlv_test::ChangedSample checked = qlv_test::build_walked(e.sample, with_options);
  ASSERT_NE(checked.project, nullptr);
  qlv::MessageRecorder msg;
  const int result = qlv::CheckInputData(*checked.project, msg);
  for (const eng::Relation* r : e.quiet)
    EXPECT_EQ(qlv_test::box_of(msg, *r), nullptr) << r->key;
  const qlv::MessageRecorder::Entry* box = qlv_test::box_of(msg, *e.row);
  if (e.line.empty()) {
    EXPECT_EQ(box, nullptr) << box->text;
  } else {
    ASSERT_NE(box, nullptr) << e.row->key << " shows no box";
    EXPECT_NE(box->text.find(e.line), std::string::npos) << box->text;
    if (e.row->judgement == eng::Judgement::stop) {
      EXPECT_EQ(result, 1);
    }
  }

  qlv_test::ChangedSample written = qlv_test::build_walked(e.sample, with_options);
  qlv_test::ProgramFolder program;
  qlv_test::TempDir data;
  qlv::MessageRecorder quiet;
  ASSERT_TRUE(qlv_test::write_run_inputs(written, program.path(), data.path(), quiet));
  qlv_test::write_text(program.path() / "MARUME.DAT",
                       "0\r\n" + std::to_string(e.marume_sw) + "\r\n");
  qlv_test::write_text(program.path() / "SETZANSU.DAT",
                       "0\r\n" + std::to_string(e.rwl_method) + "\r\n");
  const qlv_test::RunResult run = qlv_test::run_engine(program.path());
  if (e.engine.empty()) {
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(fs::exists(program.path() / "VNQRES.DAT"));
  } else {
    EXPECT_EQ(run.exit_code, 1) << run.err;
    EXPECT_NE(run.err.find(e.engine), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(program.path() / "VNQRES.DAT"));
  }
}

// The block wall's lower tier A as the polygon (0, 0) (0, 2.5) (4, 2.5) (4, heel) at (0, -5), its
// heel typed to the centimetre, under point c's plane inclined incl° through the toe; c's last
// action point at the heel and the base width typed as the hint of the base width's stop gives it,
// the length of the bottom edge.
void InclinedA(Project& p, double incl, double heel) {
  qlv::BlkRec& b = p.BlkDat[0];
  b.Kind = qlv::kKindPolygon;
  b.NinX = 0.0, b.NinY = -5.0;
  b.NinVtxX.fill(qlv::kUnset);
  b.NinVtxY.fill(qlv::kUnset);
  const double xs[] = {0.0, 0.0, 4.0, 4.0}, ys[] = {0.0, 2.5, 2.5, heel};
  for (int i = 0; i < 4; ++i)
    b.NinVtxX[i] = xs[i], b.NinVtxY[i] = ys[i];
  b.NinVtxCnt = 4;
  qlv::CalcBlkOutline(p, 0);
  qlv::KntRec& c = p.KntDat[2];
  c.Incl = incl;
  c.ApY[c.ApCnt - 1] = -5.0 + heel;
  p.BaseWidthSw = 1;
  p.BaseWidth = std::round(std::hypot(4.0, heel) * 1000) / 1000;
}

// An inclined base typed as engineers type it: the plane of the typed angle misses the heel by
// 0.2 to 0.4 mm, well within the 0.5° by which the base's angle is taken for the base; A stands
// on it, B and C on A, and the action point at the heel lies on it. A flat base under a plane
// 0.5° off is the same base; 0.5001° off, the wall stands on its toe alone, in one group.
TEST(ToleranceEdges, AnInclinedBaseTypedToTheCentimetre) {
  for (auto [incl, heel] : {std::pair{1.0, 0.07},
                            {2.0, 0.14},
                            {3.0, 0.21},
                            {-1.0, -0.07},
                            {-2.0, -0.14},
                            {-3.0, -0.21},
                            {-0.5, 0.0}}) {
    const std::string what = std::to_string(incl) + "° over a heel at " + std::to_string(heel);
    Expect(
        {what.c_str(),
         "block_wall",
         [=](Project& p) { InclinedA(p, incl, heel); },
         &eng::rel::related_block_contact,
         "",
         "",
         0,
         0,
         {&eng::rel::action_point_level, &eng::rel::base_inclination, &eng::rel::study_point_toe}});
  }
  Expect({"a flat base under a plane 0.5001° off it", "block_wall",
          [](Project& p) { InclinedA(p, -0.5001, 0.0); }, &eng::rel::related_block_contact,
          "   検討 c点   ブロックA、ブロックB、ブロックC", ""});
  Expect({"the same: the angle's question", "block_wall",
          [](Project& p) { InclinedA(p, -0.5001, 0.0); }, &eng::rel::base_inclination,
          "傾斜角 = -0.500 ,   関連ブロックの底面の傾斜 = 0.000", ""});
}

// A difference a rule finds beyond the coordinate unit shows in the numbers it prints: the last
// action point of c 1.4 mm below its level plane; the L-shaped sample's back toe 1.2 mm beyond
// the heel of its base at 4.1, beside one 0.9 mm beyond it, within the unit; under MARUME.DAT's
// unit of 0.01 m the toe 12 mm beyond it, beside one 9 mm beyond.
TEST(ToleranceEdges, ALineShowsTheDifferenceItsRuleFound) {
  Expect({"an action point 1.4 mm below the plane", "block_wall",
          [](Project& p) { p.KntDat[2].ApY[p.KntDat[2].ApCnt - 1] = -5.0014; },
          &eng::rel::action_point_level, "土圧作用点 Y = -5.001 ,   検討点 Y = -5.000", ""});
  Expect({"the back toe 1.2 mm beyond the heel", "l_block",
          [](Project& p) { p.KntToe[0].X[1] = 4.1012; }, &eng::rel::uplift_toe_beyond_base,
          "後趾点 X = 4.101 ,   底面の陸側の端 X = 4.100", ""});
  Expect({"the back toe 0.9 mm beyond the heel", "l_block",
          [](Project& p) { p.KntToe[0].X[1] = 4.1009; }, &eng::rel::uplift_toe_beyond_base, "",
          ""});
  Expect({"the back toe 12 mm beyond the heel under the unit 0.01", "l_block",
          [](Project& p) { p.KntToe[0].X[1] = 4.112; }, &eng::rel::uplift_toe_beyond_base,
          "後趾点 X = 4.112 ,   底面の陸側の端 X = 4.100", "", 1});
  Expect({"the back toe 9 mm beyond the heel under the unit 0.01", "l_block",
          [](Project& p) { p.KntToe[0].X[1] = 4.109; }, &eng::rel::uplift_toe_beyond_base, "", "",
          1});
}

// The receding wave judged as the wave stage rounds L and δ0 to 0.001 (0.01 under the unit
// switch): H 1.000 over h 10 with L 3.143 given gives δ0 = π/L·coth(2πh/L) = 0.999552, which
// rounds to 1.000; L 3.146 gives 0.998599, 0.999; under the switch L rounds to 3.15, δ0 0.997331
// to 1.00, and L 3.16 gives 0.994175, 0.99. Each row is steeper than the breaking limit, which is
// asked.
void StandingWave(Project& p, double l) {
  p.WaveFormula = 1;
  p.WaveHd[0] = 1.0;
  p.WaveLenSw[0] = 1;
  p.WaveL[0] = l;
  p.WaveZa[0] = -10.0;
  p.WaveZb[0] = -2.5;
}

TEST(ToleranceEdges, TheRecedingWavesTroughAtTheEnginesRounding) {
  const std::string at = "の 142 行目 1 番目のL.W.L. 引波時の設計波高 1 が、波圧の計算で丸めた δ0 ";
  const Edge edges[] = {
      {"L 3.143: δ0 0.99954 rounds to 1.000", "l_block", [](Project& p) { StandingWave(p, 3.143); },
       &eng::rel::wave_trough, "設計波高 HD = 1.000 ,   δ0 = 1.000（丸める前 0.9996）",
       at + "1（丸める前 0.999552）以下です"},
      {"L 3.146: δ0 0.99859 rounds to 0.999", "l_block", [](Project& p) { StandingWave(p, 3.146); },
       &eng::rel::wave_trough, "", ""},
      {"L 3.146 under the unit switch: 1.00", "l_block", [](Project& p) { StandingWave(p, 3.146); },
       &eng::rel::wave_trough,
       "設計波高 HD = 1.000 ,   δ0 = 1.000（丸める前 0.997）   （波長 L = 3.150",
       at + "1（丸める前 0.997331）以下です", 1},
      {"L 3.16 under the unit switch: 0.99", "l_block", [](Project& p) { StandingWave(p, 3.16); },
       &eng::rel::wave_trough, "", "", 1},
  };
  for (const Edge& e : edges)
    Expect(e);
}

// The block wall's upper tier C with `teeth` saw teeth 0.04 wide rising from 1.0 to 2.5 along its
// front, one more slope up to its top at 2.5, then its top and back as before. Divided whole (C is
// plain concrete, weighed alike above and below the water) each tooth and the slope are a strip
// of a rectangle and a triangle: 2·teeth + 3 pieces. Cut at 1.5 by the buoyancy of H.W.L. (its
// R.W.L. 1.5), each tooth below the cut is a strip of a rectangle and a triangle up to where its
// slope meets the cut and a rectangle beside it, the slope the same with the rest of the top's
// rectangle beside it: 3·teeth + 3 pieces, 99 for 32 teeth, 102 for 33.
void DeepSawC(Project& p, int teeth) {
  std::vector<std::pair<double, double>> corners{{0, 0}, {0, 1.0}};
  for (int t = 1; t <= teeth; ++t) {
    corners.push_back({0.04 * t, 2.5});
    corners.push_back({0.04 * t, 1.0});
  }
  corners.push_back({0.04 * (teeth + 1), 2.5});
  corners.push_back({2.4, 2.5});
  corners.push_back({2.4, 0});
  relation_test::PolygonC(p, corners);
  // Plain concrete, weighed alike above and below the water.
  p.BlkDat[2].NinGamma[2] = p.BlkDat[2].NinGamma[0];
}

// The same weighed wet above the water and saturated below it.
std::function<void(Project&)> WetSawC(int teeth) {
  return [teeth](Project& p) {
    DeepSawC(p, teeth);
    p.BlkDat[2].NinGamma[2] = p.BlkDat[2].NinGamma[0] + 1.0;
  };
}

TEST(ToleranceEdges, APolygonCutAtEveryLevelTheRunCutsIt) {
  const std::string whole = "(VNQBLK.CAL) の 77 行目からのブロックCの外形線（構成点 ";
  const Edge edges[] = {
      {"32 teeth: 99 pieces below H.W.L.'s R.W.L.", "block_wall",
       [](Project& p) { DeepSawC(p, 32); }, &eng::rel::block_division_count, "", ""},
      {"33 teeth: 102 pieces below it", "block_wall", [](Project& p) { DeepSawC(p, 33); },
       &eng::rel::block_division_count,
       "   ブロックC   構成点 71点（浮力の水位 1.5 で切った下の部分） ,   縦切り ,   図形 102個",
       whole + "71 点）（浮力の水位 1.5 で切った下の部分）は、縦切りで分割すると図形 102 個"},
      // The H.W.L. cases off: L.W.L. cuts at 0.5, below the teeth.
      {"33 teeth, H.W.L. off", "block_wall",
       [](Project& p) {
         DeepSawC(p, 33);
         p.CaseSw[3] = p.CaseSw[4] = 0;
       },
       &eng::rel::block_division_count, "", ""},
      // The trial's steps 0, 0.75 and 1.5 take R.W.L.s 0.5, 1.0 and 1.5, and their design values
      // by the table's factors (1.05 in the permanent state's overturning column): the step at
      // 0.75 cuts first above the teeth's roots at 1.0, at 1.0 × 1.05.
      {"33 teeth, H.W.L. off, the tide-level trial by 0.75", "block_wall",
       [](Project& p) {
         DeepSawC(p, 33);
         p.CaseSw[3] = p.CaseSw[4] = 0;
         p.TideTrialSw = 1;
         p.TideTrialPitch = 0.75;
       },
       &eng::rel::block_division_count,
       "（L.W.L.からH.W.L.までの検討の潮位 0.75 の浮力の水位 1.05 で切った下の部分）",
       "（L.W.L.からH.W.L.までの検討の潮位 0.75 の浮力の水位 1.05 で切った下の部分）は"},
      // The R.W.L. factor 3.0 of L.W.L. seismic moves 0.5 to 1.5 (rule 0: R.W.L. × γ).
      {"33 teeth, H.W.L. off, L.W.L. seismic's design R.W.L. 1.5", "block_wall",
       [](Project& p) {
         DeepSawC(p, 33);
         p.CaseSw[3] = p.CaseSw[4] = 0;
         p.PsfRwl[0][5] = 3.0;
       },
       &eng::rel::block_division_count, "（浮力の水位 1.5 で切った下の部分）",
       "（浮力の水位 1.5 で切った下の部分）は"},
      // Rule 1 moves it by (γ - 1)·|R.W.L.|: 0.5 + 2·0.5 = 1.5; rule 2 by (R.W.L. - tide)·γ.
      {"the same factor under rule 1", "block_wall",
       [](Project& p) {
         DeepSawC(p, 33);
         p.CaseSw[3] = p.CaseSw[4] = 0;
         p.PsfRwl[0][5] = 3.0;
       },
       &eng::rel::block_division_count, "（浮力の水位 1.5 で切った下の部分）",
       "（浮力の水位 1.5 で切った下の部分）は", 0, 1},
      {"the factor 2.0 under rule 2: 1.0", "block_wall",
       [](Project& p) {
         DeepSawC(p, 33);
         p.CaseSw[3] = p.CaseSw[4] = 0;
         p.PsfRwl[0][5] = 2.0;
       },
       &eng::rel::block_division_count, "", "", 0, 2},
      // C weighed wet above the water and saturated below it: the self weight cuts it at each
      // row's R.W.L. before the buoyancy does, and both parts are members of C's one piece of the
      // weight, which holds 100. Above H.W.L.'s 1.5 each tooth's tip is a triangle and the slope
      // with the top two pieces: teeth + 2, with the 3·teeth + 3 below, 4·teeth + 5.
      {"33 teeth weighed wet and saturated: 102 below", "block_wall", WetSawC(33),
       &eng::rel::block_division_count,
       "（残留水位 1.5 で切った下の部分） ,   縦切り ,   図形 102個",
       "（残留水位 1.5 で切った下の部分）は、縦切りで分割すると図形 102 個"},
      {"24 teeth weighed wet and saturated: 26 + 75", "block_wall", WetSawC(24),
       &eng::rel::block_division_count,
       "（残留水位 1.5 で切った上と下の部分の合計） ,   縦切り ,   図形 101個",
       "（残留水位 1.5 で切った上と下の部分の合計）は、縦切りで分割すると図形 101 個"},
      {"23 teeth weighed wet and saturated: 25 + 72", "block_wall", WetSawC(23),
       &eng::rel::block_division_count, "", ""},
  };
  for (const Edge& e : edges)
    Expect(e);
}

// The block wall's upper tier C as a parapet 0.6 wide and 2.5 high at its front and a deck behind
// it falling from 1.55 at its back to the parapet's foot at `foot`, weighed wet (22.6) above the
// water and saturated (23.6) below it and divided by horizontal cuts: the self weight cuts it at
// H.W.L.'s R.W.L. 1.5.
void ParapetC(Project& p, double foot) {
  relation_test::PolygonC(p, {{0, 0}, {0, 2.5}, {0.6, 2.5}, {0.6, foot}, {2.4, 1.55}, {2.4, 0}});
  p.BlkDat[2].NinGamma[0] = 22.6;
  p.BlkDat[2].NinGamma[2] = 23.6;
  p.BlkDivDir = 1;
}

// C's weight per metre in H.W.L.'s part of the weight report.
std::optional<double> HwlWeightOfC(const qlv_test::OutputSet& out) {
  const auto file = out.find("program/08JIJYU.PDT");
  if (file == out.end())
    return std::nullopt;
  const std::string text = plat::sj_to_utf8_lossy(file->second);
  size_t at = text.find("H.W.L.時");
  for (const char* mark : {"《C:", "1m当り重量", "\n03"})
    at = at == std::string::npos ? at : text.find(mark, at);
  if (at == std::string::npos)
    return std::nullopt;
  return std::stod(text.substr(at + 3, text.find('\n', at + 1) - at - 3));
}

// A cut at a water level a hair from a vertex leaves a sliver, which weighs nothing, beside what
// the cut leaves whole; a cut through two parts of the outline leaves each. By hand, with the foot
// at 1.5 C is 0.645 m2 above the cut and 3.6 below it, 0.645 × 22.6 + 3.6 × 23.6 = 99.537 kN/m;
// with the foot at 1.3 the parapet above the cut, 0.6, and the back of the deck, which meets the
// cut at 2.04, 0.36 × 0.05 / 2 = 0.009, are two parts: 0.609 × 22.6 + 3.456 × 23.6 = 95.325.
TEST(ToleranceEdges, APolygonCutAHairFromAVertex) {
  const struct {
    const char* what;
    double foot, weight;
  } cases[] = {
      {"the foot on the cut", 1.5, 99.537},
      {"the foot half a micrometre below it", 1.5 - 5e-7, 99.537},
      {"the foot half a micrometre above it", 1.5 + 5e-7, 99.537},
      {"the deck's back above the cut beside the parapet", 1.3, 95.325},
  };
  for (const auto& c : cases) {
    const auto change = [&c](Project& p) { ParapetC(p, c.foot); };
    Expect({c.what, "block_wall", change, &eng::rel::block_division_count, "", ""});
    SCOPED_TRACE(c.what);
    qlv_test::ChangedSample s = qlv_test::build_walked("block_wall", change);
    qlv_test::InProcessRuns runs(s);
    ASSERT_TRUE(runs.ok());
    const std::optional<qlv_test::OutputSet> out = runs.run();
    ASSERT_TRUE(out);
    const std::optional<double> w = HwlWeightOfC(*out);
    ASSERT_TRUE(w);
    EXPECT_DOUBLE_EQ(*w, c.weight);
  }
}

// The L-shaped sample's block with no backfill and its slab Tt against its height H 5.0: the
// weight stage stops on H below Tt by more than 0.0001, and the dialog refuses it.
void LbkSlab(Project& p, double tt) {
  qlv::BlkRec& k = p.BlkDat[0];
  k.LbkDimH[1] = tt;
  k.LbkDimH[2] = 0.0; // no counterfort over the slab, nor haunches
  k.LbkDimS[0] = 0.0;
  k.LbkLyrCnt = 0;
  qlv::CalcBlkOutline(p, 0);
}

TEST(ToleranceEdges, TheLShapedBlocksHeightAgainstItsSlab) {
  Expect({"Tt 5.001 over H 5.0", "l_block", [](Project& p) { LbkSlab(p, 5.001); },
          &eng::rel::lbk_height, "  ブロックA   全高 H = 5.000 ,   底版厚 Tt = 5.001",
          "ブロックAの全高 H 5 が底版厚 Tt 5.001 より小さくなっています"});
  Expect({"Tt 5.0 at H", "l_block", [](Project& p) { LbkSlab(p, 5.0); }, &eng::rel::lbk_height, "",
          ""});
}

// The block wall's rectangle B (slot 1) with its stored corners edited by hand: the corners 12
// and 13 swapped, a bow tie; its four corners started from another one, still clockwise. Both
// programs take the corners its width, height and placement give: no crossing, and the run ends.
TEST(ToleranceEdges, ARectangleWithHandEditedCorners) {
  Expect({"corners 12 and 13 swapped", "block_wall",
          [](Project& p) {
            qlv::BlkRec& b = p.BlkDat[1];
            std::swap(b.NinVtxY[12], b.NinVtxY[13]);
          },
          &eng::rel::block_outline_crossing, "", ""});
  Expect({"corners started from the upper left", "block_wall",
          [](Project& p) {
            qlv::BlkRec& b = p.BlkDat[1];
            const double x = b.NinVtxX[10], y = b.NinVtxY[10];
            for (int k = 10; k < 13; ++k)
              b.NinVtxX[k] = b.NinVtxX[k + 1], b.NinVtxY[k] = b.NinVtxY[k + 1];
            b.NinVtxX[13] = x, b.NinVtxY[13] = y;
          },
          &eng::rel::block_outline_crossing, "", ""});
}

// Chamber sums at the caisson dialog's 0.0001 and fill depths at 0.001 (the L-shaped fill at
// 0.002), whatever floating point makes of their sums: the caisson's two chambers across its net
// 10.8, three across 10.6 (typed to the millimetre, they add up to it only as 3.533 + 3.533 +
// 3.534); its fill down to the slab 11.7 (cover 0.5 and sand 11.2); the cellular block's fill of
// 6.0 to its base; the L-shaped block's 1.5 and 3.0 over H - Tt 4.5.
void CaissonCellsAcross(Project& p, std::vector<double> cells) {
  qlv::BlkRec& k = p.BlkDat[0];
  k.KsnCellCntX = static_cast<int>(cells.size());
  for (size_t i = 0; i < cells.size(); ++i) {
    k.KsnCellX[i] = cells[i];
    for (int j = 0; j < k.KsnLyrCnt; ++j)
      k.KsnLyrT[j][i] = k.KsnLyrT[j][0];
  }
  qlv::CalcBlkOutline(p, 0);
}

// The caisson's sand (its second layer) and the cellular block's fill, t in both chambers.
std::function<void(Project&)> CaissonSand(double t) {
  return [t](Project& p) { p.BlkDat[0].KsnLyrT[1] = {t, t}; };
}
std::function<void(Project&)> CellularFill(double t) {
  return [t](Project& p) { p.BlkDat[0].KsnLyrT[0] = {t, t}; };
}

TEST(ToleranceEdges, ChamberSumsAndFillDepthsAtTheirTolerance) {
  const Edge edges[] = {
      {"5.3999 + 5.4 against 10.8", "caisson",
       [](Project& p) {
         CaissonCellsAcross(p, {5.3999, 5.4});
       },
       &eng::rel::ksn_chamber_width, "", ""},
      {"5.4 + 5.4001", "caisson",
       [](Project& p) {
         CaissonCellsAcross(p, {5.4, 5.4001});
       },
       &eng::rel::ksn_chamber_width, "", ""},
      {"5.3999 + 5.3999", "caisson",
       [](Project& p) {
         CaissonCellsAcross(p, {5.3999, 5.3999});
       },
       &eng::rel::ksn_chamber_width,
       "  ブロックA   幅－側壁/隔壁厚 = 10.8000 ,   入力値合計 = 10.7998",
       "ブロックAの横断方向の各室寸法の合計 10.7998 が幅－側壁/隔壁厚 10.8 と一致しません"},
      {"5.399 + 5.4, a millimetre short", "caisson",
       [](Project& p) {
         CaissonCellsAcross(p, {5.399, 5.4});
       },
       &eng::rel::ksn_chamber_width, "幅－側壁/隔壁厚 = 10.800 ,   入力値合計 = 10.799",
       "の合計 10.799 が幅－側壁/隔壁厚 10.8 と一致しません"},
      {"3.533 + 3.533 + 3.534 against 10.6", "caisson",
       [](Project& p) {
         CaissonCellsAcross(p, {3.533, 3.533, 3.534});
       },
       &eng::rel::ksn_chamber_width, "", ""},
      {"3 × 3.533", "caisson",
       [](Project& p) {
         CaissonCellsAcross(p, {3.533, 3.533, 3.533});
       },
       &eng::rel::ksn_chamber_width, "入力値合計 = 10.599", "の合計 10.599 が幅－側壁/隔壁厚 10.6"},
      {"3.534 + 3.534 + 3.534", "caisson",
       [](Project& p) {
         CaissonCellsAcross(p, {3.534, 3.534, 3.534});
       },
       &eng::rel::ksn_chamber_width, "入力値合計 = 10.602", "の合計 10.602 が幅－側壁/隔壁厚 10.6"},
      {"caisson sand 11.199", "caisson", CaissonSand(11.199), &eng::rel::ksn_fill_depth, "", ""},
      {"caisson sand 11.201", "caisson", CaissonSand(11.201), &eng::rel::ksn_fill_depth, "", ""},
      {"caisson sand 11.202", "caisson", CaissonSand(11.202), &eng::rel::ksn_fill_depth,
       "A室   層厚合計 = 11.702 ,   有効層厚 = 11.700",
       "ブロックAのA室の中詰め層の層厚の合計 11.702 が有効層厚 11.7 と一致しません"},
      {"cellular fill 5.999", "coverage", CellularFill(5.999), &eng::rel::ksn_fill_depth, "", ""},
      {"cellular fill 6.001", "coverage", CellularFill(6.001), &eng::rel::ksn_fill_depth, "", ""},
      {"cellular fill 5.998", "coverage", CellularFill(5.998), &eng::rel::ksn_fill_depth,
       "A室   層厚合計 = 5.998 ,   有効層厚 = 6.000", "の合計 5.998 が有効層厚 6 と一致しません"},
      // A cellular block weighs no bottom slab: a value left from a caisson takes no part.
      {"cellular fill 6.0 with a slab of 0.8 left", "coverage",
       [](Project& p) { p.BlkDat[0].KsnBottom = 0.8; }, &eng::rel::ksn_fill_depth, "", ""},
      // One side wall across (sea side): 6.0 - 0.4 - 0.3 = 5.3 for the two chambers.
      {"cellular with one side wall, chambers 2.65 + 2.6501", "coverage",
       [](Project& p) {
         qlv::BlkRec& k = p.BlkDat[0];
         k.KsnSideOpt = 1;
         k.KsnCellX[0] = 2.65, k.KsnCellX[1] = 2.6501;
         qlv::CalcBlkOutline(p, 0);
       },
       &eng::rel::ksn_chamber_width, "", ""},
      {"cellular with one side wall, chambers 2.65 + 2.6502", "coverage",
       [](Project& p) {
         qlv::BlkRec& k = p.BlkDat[0];
         k.KsnSideOpt = 1;
         k.KsnCellX[0] = 2.65, k.KsnCellX[1] = 2.6502;
         qlv::CalcBlkOutline(p, 0);
       },
       &eng::rel::ksn_chamber_width, "幅－側壁/隔壁厚 = 5.3000 ,   入力値合計 = 5.3002",
       "の合計 5.3002 が幅－側壁/隔壁厚 5.3"},
      {"L-shaped fill 1.5 + 3.002", "l_block", [](Project& p) { p.BlkDat[0].LbkLyrT[1] = 3.002; },
       &eng::rel::lbk_fill_depth, "", ""},
      {"L-shaped fill 1.5 + 2.998", "l_block", [](Project& p) { p.BlkDat[0].LbkLyrT[1] = 2.998; },
       &eng::rel::lbk_fill_depth, "", ""},
      {"L-shaped fill 1.5 + 3.003", "l_block", [](Project& p) { p.BlkDat[0].LbkLyrT[1] = 3.003; },
       &eng::rel::lbk_fill_depth, "層厚合計 = 4.503 ,   有効層厚 = 4.500",
       "ブロックAの裏込め材の層厚の合計 4.503 が裏込め材有効層厚 4.5 と一致しません"},
  };
  for (const Edge& e : edges)
    Expect(e);
}

// A study point deleted in a hand-edited file and still counted before the last one: the block
// wall's b, its record left at -7 below the base at -5.
TEST(ToleranceEdges, ADeletedStudyPointCountedButNotLast) {
  Expect({"b deleted at -7", "block_wall",
          [](Project& p) {
            p.KntDat[1].No = -1;
            p.KntDat[1].Y = -7.0;
          },
          &eng::fixed_rule::study_point_deleted, "  b点   検討点数 3 のうち 2 番目 ,   Y = -7.000",
          "の検討点bは削除されていますが、検討点数 3 に含まれています（高さ -7）。"});
}

} // namespace

namespace {

// The coverage sample's catalogue row of block B (SHB2000): heights 0.5, 1.0, 1.5, 2.0, ΔV 2.5,
// 1.54, 1.54, 1.54, V 2.5, 4.04, 5.58, 7.12 of a shape of 7.12. Each figure stands for half a
// unit of its last decimal either way: the second V may stray from 2.5 + 1.54 by 0.05 + 0.005
// and its own 0.0005 (4.095 within, 4.096 beyond), the last from the shape's V by 0.005 and
// 0.005 (7.13 within, 7.131 beyond).
qlv::ShbRec& RowOfB(Project& p) {
  return p.ShbDat[p.BlkDat[1].ShbIdx];
}

// The row 1.0 repeated after the second, with ΔV dv.
void RepeatedHeight(Project& p, double dv) {
  qlv::ShbRec& s = RowOfB(p);
  for (int r = s.PtCnt; r > 2; --r) {
    s.PtA[r] = s.PtA[r - 1], s.PtB[r] = s.PtB[r - 1], s.PtC[r] = s.PtC[r - 1];
    s.PtD[r] = s.PtD[r - 1];
  }
  s.PtA[2] = s.PtA[1], s.PtB[2] = dv, s.PtC[2] = s.PtC[1] + dv, s.PtD[2] = s.PtD[1];
  ++s.PtCnt;
}

// The coverage sample's embankment (one layer topped at 4.0) with a second layer topped at top.
void SecondEmbankmentLayer(Project& p, double top) {
  p.MoritsuchiLayCnt = 2;
  p.MoritsuchiLayTop[1] = top;
  p.MoritsuchiLayGamma[1] = 19.0;
  p.MoritsuchiLayGammaW[1] = 10.0;
}

// A vertical force of 10 kN/m at point c of the block wall in the L.W.L. normal case, at no
// point of action, its moments given (M計算SW 入力値) as MV.
void ForceWithMoment(Project& p, double mv) {
  p.GaiCnt[0] = 1;
  qlv::GaiRec& f = p.GaiDat[0][0];
  f = qlv::GaiRec{};
  f.Name = "荷重";
  f.V = 10.0;
  f.MSw = 1;
  f.MV = mv;
  f.Use[2] = 1;
}

// The coverage sample under the road and river standard with its overturning factors 0.12 and
// 0.11, neither the passive resistance nor the pull-out check computed, its anchors on and each
// study point's anchor switch as given.
void RoadStandardAnchors(Project& p, int sw0, int sw1) {
  p.Kijun = 3;
  p.SfTurn = {0.12, 0.11};
  p.PpMode = 0;
  p.SnakaSw = 0;
  p.KntAnkaSw[0] = sw0;
  p.KntAnkaSw[1] = sw1;
}

// Only the L.W.L. receding-wave case of the coverage sample, its wave by p' = 0.5·w·H without
// uplift.
void RecedingWaveOnly(Project& p) {
  p.CaseSw = {};
  p.CaseSw[2] = 1;
  p.JknHikiOn = 1;
  p.UpliftOff[0] = 1;
  p.WaveHd[0] = 1.0;
}

// The caisson sample's point a (action points 3.0, -10.5, -10.7, -10.7, -11.5: four layers)
// with intensities given: five intervals in each table but `short_case`'s, which has four, and
// L.W.L.'s residual water level at rwl. The L.W.L. receding-wave case is on, with its table.
void GivenAtTheWaterLevel(Project& p, int short_case, double rwl) {
  RecedingWaveOnly(p);
  for (int c : {0, 1, 3, 4})
    p.CaseSw[c] = 1;
  p.DoatsuInput = 1;
  p.DapForm = 0;
  for (int c : {0, 1, 2, 3, 4}) {
    qlv::DapRec& t = p.DapDat[c];
    t.Case = c;
    t.PointCnt = 1;
    t.LevelCnt[0] = c == short_case ? 4 : 5;
    for (int j = 0; j < t.LevelCnt[0]; ++j)
      t.Pa[0][j] = {10.0, 20.0};
  }
  p.CaseRwl[0] = rwl;
}

// The block wall's c with 16 action points, two of them at 0.38 and 0.13 on block C's back face,
// L.W.L. 0 and H.W.L. 0.375 with their residual water levels there, under the tide-level trial by
// 0.375: its steps take (0.375 - 0) / 3 = 0.125, rounded to 0.01 by the project's rule (0.13 by
// rule B, 0.12 by rule A's half to even), and 0.375, 0.38 by either.
void TrialRoundedOverActionPoints(Project& p, int rule) {
  relation_test::TideTrialOverActionPoints(p, 0.375, 0.38, 0.13);
  p.CaseTide[1] = 0.375;
  p.CaseRwl[0] = 0.13;
  p.CaseRwl[1] = 0.38;
  p.MarumeRuleSw = rule;
}

// The caisson sample's point a (action points 3.0, -10.5, -10.7, -10.7, -11.5: four layers) with
// intensities given, four intervals in the L.W.L. tables and five in the H.W.L. ones, under the
// tide-level trial from L.W.L. -10.51 to H.W.L. -10.495 (L.W.L.'s R.W.L. -10.5): its steps take
// -10.51 + 0.015 / 3 = -10.505, rounded to 0.01 by the project's rule (-10.50 by rule A's half to
// even, -10.51 by rule B), and -10.495, -10.50 by either.
void TrialRoundedOverGivenTables(Project& p, int rule) {
  relation_test::GivenIntensities(p, 5);
  p.DapDat[0].LevelCnt[0] = p.DapDat[1].LevelCnt[0] = 4;
  p.CaseTide[0] = -10.51;
  p.CaseRwl[0] = -10.5;
  p.CaseTide[1] = -10.495;
  p.TideTrialSw = 1;
  p.TideTrialPitch = 0.015;
  p.MarumeRuleSw = rule;
}

// The block wall's C with 33 teeth rising from 1.0 (DeepSawC), H.W.L. off and L.W.L.'s R.W.L. 0.5
// moved by the factor 2.01 of its seismic case.
void RoundedDesignLevelUnderTeeth(Project& p, int rule) {
  DeepSawC(p, 33);
  p.CaseSw[3] = p.CaseSw[4] = 0;
  p.PsfRwl[0][5] = 2.01;
  p.MarumeRuleSw = rule;
}

// The coverage sample's section A (sand over clay) with its φ from a table -6.0, -8.0, -11.1, the
// last layer `thickness` thick.
std::function<void(Project&)> FaiLayer(double thickness) {
  return [thickness](Project& p) {
    qlv::JbRec& s = p.JbDat[0];
    s.PhiFormula = 7;
    s.FaiCnt = 3;
    s.FaiLv[0] = -6.0, s.FaiLv[1] = -8.0, s.FaiLv[2] = -11.1;
    s.FaiThk[0] = 0.0, s.FaiThk[1] = 2.0, s.FaiThk[2] = thickness;
    for (int u = 1; u < 3; ++u)
      s.FaiN[u] = 10.0, s.FaiGamma[u] = 10.0;
  };
}

// The coverage sample's clay with a cohesion c0 growing by nothing: the port standard's formula
// takes it rounded to 0.001 (0.01 under the unit switch) by the project's rule.
void ClayCohesion(Project& p, double c0, int rule) {
  p.JbDat[0].ClayC = c0;
  p.JbDat[0].ClayK = 0.0;
  p.MarumeRuleSw = rule;
}

} // namespace

// The same at the rules' own edges, beside their bounds on both sides.
TEST(ToleranceEdges, TheRulesOwnEdges) {
  const std::string shb = "ブロックBの形状の第";
  const Edge edges[] = {
      {"second V 4.095", "coverage", [](Project& p) { RowOfB(p).PtC[1] = 4.095; },
       &eng::rel::shb_layer_table, "", ""},
      {"second V 4.096", "coverage", [](Project& p) { RowOfB(p).PtC[1] = 4.096; },
       &eng::rel::shb_layer_table, "第2層 V = 4.096 ,   ⊿V の計 = 4.040",
       shb + "2層のV 4.096 が⊿V の計 4.04 と一致しません"},
      {"last V 7.13", "coverage", [](Project& p) { RowOfB(p).PtC[3] = 7.13; },
       &eng::rel::shb_layer_table, "", ""},
      {"last V 7.131", "coverage", [](Project& p) { RowOfB(p).PtC[3] = 7.131; },
       &eng::rel::shb_layer_table, "第4層 V = 7.131 ,   コンクリート体積 V = 7.120",
       shb + "4層のV 7.131 が形状のコンクリート体積 V 7.12 と一致しません"},
      {"height 1.0 repeated with ΔV 0", "coverage", [](Project& p) { RepeatedHeight(p, 0.0); },
       &eng::rel::shb_layer_table, "", ""},
      {"height 1.0 repeated with ΔV 0.01", "coverage", [](Project& p) { RepeatedHeight(p, 0.01); },
       &eng::rel::shb_layer_table, "第3層 高さ = 1.000 ,   第2層 高さ = 1.000",
       shb + "3層の高さ 1 が第2層の高さ 1 以下です"},
      // Equal layer heights: an embankment layer of no thickness is sound, one topped above the
      // layer before reaches upward.
      {"embankment layers topped at 4.0 and 4.0", "coverage",
       [](Project& p) { SecondEmbankmentLayer(p, 4.0); }, &eng::rel::embankment_layer_order, "",
       ""},
      {"the second topped at 4.001", "coverage",
       [](Project& p) { SecondEmbankmentLayer(p, 4.001); }, &eng::rel::embankment_layer_order,
       "  第2層 層上限 = 4.001 ,   第1層 層上限 = 4.000",
       "盛土の第2層の層上限 4.001 が第1層の層上限 4 より上にあります"},
      // The footing's top -2.6 loaded from x 0, seaward of the crown's front face at 0.5.
      {"L.W.L. at the loaded top -2.6", "l_block",
       [](Project& p) {
         p.JskajyuStabSw = 1;
         p.CaseTide[0] = -2.6;
       },
       &eng::rel::surcharge_over_sea, "", ""},
      {"L.W.L. 1 mm above it", "l_block",
       [](Project& p) {
         p.JskajyuStabSw = 1;
         p.CaseTide[0] = -2.599;
       },
       &eng::rel::surcharge_over_sea,
       "載荷面の標高 = -2.600 ,   天端の前面 X = 0.500 ,   L.W.L. = -2.599", ""},
      {"a force at no point, its moment 5 given", "block_wall",
       [](Project& p) { ForceWithMoment(p, 5.0); }, &eng::rel::gai_point_missing, "", ""},
      {"its moment 0.0002", "block_wall", [](Project& p) { ForceWithMoment(p, 0.0002); },
       &eng::rel::gai_point_missing, "", ""},
      {"its moment 0.0001, within the tolerance of 0", "block_wall",
       [](Project& p) { ForceWithMoment(p, 0.0001); }, &eng::rel::gai_point_missing,
       "   V = 10.000 ,   H = 0.000 ,   X = 0.000 ,   Y = 0.000", ""},
      // Under the road and river standard the wall's overturning is judged by the resultant; the
      // anchors divide by the factor at the points whose anchor switch is on.
      {"road standard, anchors on at no point", "coverage",
       [](Project& p) { RoadStandardAnchors(p, 0, 0); }, &eng::rel::safety_factor_side, "", ""},
      {"road standard, anchors on at Sec.2", "coverage",
       [](Project& p) { RoadStandardAnchors(p, 0, 1); }, &eng::rel::safety_factor_side,
       "  安全率 転倒（常時） = 0.120", ""},
      // With only the receding wave computed, θ' = 0: φ 0 has no wedge, φ 10 has one (the
      // seismic state's θ' 11.310° above it is computed nowhere).
      {"receding wave only, φ 10", "coverage",
       [](Project& p) {
         RecedingWaveOnly(p);
         p.PpDat[1].Phi = 10.0;
       },
       &eng::rel::passive_formula, "", ""},
      {"receding wave only, φ 0", "coverage",
       [](Project& p) {
         RecedingWaveOnly(p);
         p.PpDat[1].Phi = 0.0;
       },
       &eng::rel::passive_formula, "  検討点 Sec.2   φ = 0.000 ,   δ = 15.000",
       "検討点Sec.2の受働抵抗の埋土の内部摩擦角 φ = 0°、壁面摩擦角 δ = 15°"},
      // Figures typed to the millimetre 0.001 apart are within the tolerance whatever floating
      // point makes of their difference (0.67 + 0.001 - 0.67 > 0.001, 8.0 - 11.1 - 3.101 too).
      {"given levels 1 mm above the layers'", "caisson",
       [](Project& p) { relation_test::GivenLevels(p, 0.001); }, &eng::rel::given_intensity_levels,
       "", ""},
      {"given levels 2 mm above them", "caisson",
       [](Project& p) { relation_test::GivenLevels(p, 0.002); }, &eng::rel::given_intensity_levels,
       "  L.W.L. 常時   検討点 a点   区間1 3.002 ～ 0.672   土層 3.000 ～ 0.670", ""},
      {"φ table's layer 3.101 thick between -8.0 and -11.1", "coverage", FaiLayer(3.101),
       &eng::rel::fai_thickness, "", ""},
      {"3.099 thick", "coverage", FaiLayer(3.099), &eng::rel::fai_thickness, "", ""},
      {"3.102 thick", "coverage", FaiLayer(3.102), &eng::rel::fai_thickness,
       "  A断面   φ算定 3行目 層厚 = 3.102 ,   標高の差 = 3.100 （2行目 -8.000 − 3行目 -11.100）",
       "の地盤A断面のφ算定3行目の層厚 3.102 が標高の差 3.1 と一致しません。"},
      // L.W.L.'s residual water level at the action point -10.5 splits no layer; 1 mm above, it
      // splits the first.
      {"L.W.L. seismic's four intervals, R.W.L. at -10.5", "caisson",
       [](Project& p) { GivenAtTheWaterLevel(p, 1, -10.5); }, &eng::rel::given_intensity_cover, "",
       ""},
      {"L.W.L. seismic's four intervals, R.W.L. at -10.499", "caisson",
       [](Project& p) { GivenAtTheWaterLevel(p, 1, -10.499); }, &eng::rel::given_intensity_cover,
       "  L.W.L. 地震時   検討点 a点   区間数 4 ／ 土層数 5",
       "のL.W.L. 地震時（ケース 1）の検討点aの区間数 4 が土層数 5 より少なくなっています"},
      {"L.W.L. receding wave's four intervals, R.W.L. at -10.5", "caisson",
       [](Project& p) { GivenAtTheWaterLevel(p, 2, -10.5); }, &eng::rel::given_intensity_cover, "",
       ""},
      {"L.W.L. receding wave's four intervals, R.W.L. at -10.499", "caisson",
       [](Project& p) { GivenAtTheWaterLevel(p, 2, -10.499); }, &eng::rel::given_intensity_cover,
       "  L.W.L. 引波時   検討点 a点   区間数 4 ／ 土層数 5",
       "のL.W.L. 引波時（ケース 2）の検討点aの区間数 4 が土層数 5 より少なくなっています"},
  };
  for (const Edge& e : edges)
    Expect(e);
}

// The rules both programs share, at each place the main program calls them with the project's
// rounding: the port standard's cohesion, the trial's residual water levels.
TEST(ToleranceEdges, EachCallSiteOfASharedRuleTakesTheProjectsRounding) {
  const std::string port = "港湾基準で0以下です";
  const Edge edges[] = {
      {"c 0.0005 by rule B: 0.001", "coverage", [](Project& p) { ClayCohesion(p, 0.0005, 1); },
       &eng::rel::ground_cohesion_port, "", ""},
      {"c 0.0005 by rule A: 0.000", "coverage", [](Project& p) { ClayCohesion(p, 0.0005, 0); },
       &eng::rel::ground_cohesion_port, "粘着力 = 0.000 （c 0.0005 ＋ k 0.000", port},
      {"c 0.0005 by rule B under the unit switch: 0.00", "coverage",
       [](Project& p) { ClayCohesion(p, 0.0005, 1); }, &eng::rel::ground_cohesion_port,
       "粘着力 = 0.000 （c 0.0005 ＋ k 0.000", port, 1},
      {"c 0.005 by rule B under the unit switch: 0.01", "coverage",
       [](Project& p) { ClayCohesion(p, 0.005, 1); }, &eng::rel::ground_cohesion_port, "", "", 1},
      {"c 0.005 by rule A under the unit switch: 0.00", "coverage",
       [](Project& p) { ClayCohesion(p, 0.005, 0); }, &eng::rel::ground_cohesion_port,
       "粘着力 = 0.000 （c 0.005 ＋ k 0.000", port, 1},
      {"the trial's R.W.L. 0.125 by rule B: 0.13, an action point", "block_wall",
       [](Project& p) { TrialRoundedOverActionPoints(p, 1); }, &eng::rel::action_points_rwl, "",
       ""},
      {"by rule A: 0.12, between two", "block_wall",
       [](Project& p) { TrialRoundedOverActionPoints(p, 0); }, &eng::rel::action_points_rwl,
       "潮位 = 0.000 の残留水位 = 0.120",
       "L.W.L.からH.W.L.までの検討で潮位 0 の残留水位 0.12 があります（2 回のうち 1 回）"},
      {"the trial's R.W.L. -10.505 by rule A: -10.50, at an action point", "caisson",
       [](Project& p) { TrialRoundedOverGivenTables(p, 0); }, &eng::rel::given_intensity_cover, "",
       ""},
      {"by rule B: -10.51, inside a layer", "caisson",
       [](Project& p) { TrialRoundedOverGivenTables(p, 1); }, &eng::rel::given_intensity_cover,
       "  L.W.L. 常時   検討点 a点   区間数 4 ／ 土層数 5 ,   L.W.L.からH.W.L.までの検討   潮位 = "
       "-10.510 の残留水位 = -10.510 （2 回のうち 1 回）",
       "の区間数 4 が、L.W.L.からH.W.L.までの検討で潮位 -10.51 の残留水位 -10.51 の土層数 5 より"
       "少なくなっています（2 回のうち 1 回）"},
      // The design R.W.L. 0.5 × 2.01 = 1.005 under the unit switch: 1.00 by rule A, at the teeth's
      // roots, 1.01 by rule B, through them.
      {"a design R.W.L. 1.005 by rule A under the unit switch: 1.00", "block_wall",
       [](Project& p) { RoundedDesignLevelUnderTeeth(p, 0); }, &eng::rel::block_division_count, "",
       "", 1},
      {"by rule B: 1.01", "block_wall", [](Project& p) { RoundedDesignLevelUnderTeeth(p, 1); },
       &eng::rel::block_division_count, "（浮力の水位 1.01 で切った下の部分）",
       "（浮力の水位 1.01 で切った下の部分）は", 1},
  };
  for (const Edge& e : edges)
    Expect(e);
}

// Engine stops the check foresees, at the tolerance of the rule that foresees them: the base
// width at the corners within 0.0001 of the point's level, the passive wedge's height, the stack
// of cellular blocks, the wave length as the wave stage rounds it.
TEST(ToleranceEdges, ForeseenStopsAtTheirRulesTolerance) {
  const auto heel = [](double rise) {
    return [rise](Project& p) {
      InclinedA(p, 0.0, rise);
      p.BaseWidthSw = 0;
    };
  };
  const auto wave_length = [](double l, int rule) {
    return [l, rule](Project& p) {
      p.WaveFormula = 1;
      p.WaveLenSw[0] = 1;
      p.WaveL[0] = l;
      p.MarumeRuleSw = rule;
    };
  };
  const Edge edges[] = {
      // A's heel 0.00005 over the base is a corner at its level; 0.0002 over it is none.
      {"the heel 0.00005 over the base", "block_wall", heel(0.00005), &eng::rel::base_width_corners,
       "", ""},
      {"the heel 0.0002 over the base", "block_wall", heel(0.0002), &eng::rel::base_width_corners,
       "  c点   高さ = -5.000",
       "の検討点cの高さ -5 に関連ブロックの底面の両端がなく、底面幅が求まりません"},
      {"the passive fill of Sec.2 topped 1 mm over its plane", "coverage",
       [](Project& p) { p.PpDat[1].TopLv = -5.999; }, &eng::rel::passive_fill_crown, "", ""},
      {"topped at its plane", "coverage", [](Project& p) { p.PpDat[1].TopLv = -6.0; },
       &eng::rel::passive_fill_crown, "Sec.2",
       "検討点Sec.2の受働抵抗の埋土の天端標高 -6 が検討点の高さ -6 以下です"},
      {"the upper cell 0.00005 in front of the lower one's edge", "coverage",
       [](Project& p) { relation_test::SplitCell(p, -0.00005, 6.0); }, &eng::rel::pull_out_stack,
       "", ""},
      {"the upper cell 0.0002 in front of it", "coverage",
       [](Project& p) { relation_test::SplitCell(p, -0.0002, 6.0); }, &eng::rel::pull_out_stack,
       "ブロックD", "の関連ブロックD（X = -0.0002, Y = -3）は"},
      // A given L of 0.0004 rounds to 0: no wave length; 0.0005 rounds to 0.001 by rule B, a
      // length whose δ0 closes the trough, and to 0 by rule A's half to even.
      {"L 0.0004", "l_block", wave_length(0.0004, 1), &eng::rel::wave_depth,
       "  L.W.L. 引波時   波長 Ｌ = 0.0004   （L直接入力、計算では 0.001 m 単位に丸めて 0.000）",
       "の 144 行目 1 番目のL.W.L. 引波時の波長L 0.0004 は0.001 m 単位に丸めると0です"},
      {"L 0.0005 by rule B: the trough's stop", "l_block", wave_length(0.0005, 1),
       &eng::rel::wave_trough, "   （波長 L = 0.001 ,", "のL.W.L. 引波時の設計波高 1.2 がδ0 "},
      {"L 0.0005 by rule A", "l_block", wave_length(0.0005, 0), &eng::rel::wave_depth,
       "  L.W.L. 引波時   波長 Ｌ = 0.0005   （L直接入力、計算では 0.001 m 単位に丸めて 0.000）",
       "の 144 行目 1 番目のL.W.L. 引波時の波長L 0.0005 は0.001 m 単位に丸めると0です"},
  };
  for (const Edge& e : edges)
    Expect(e);
}
