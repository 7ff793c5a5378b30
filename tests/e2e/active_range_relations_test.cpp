// The range of the active earth-pressure coefficient's and failure angle's formulas judged before a
// run (active_formula_range), at the seismic-coefficient trial's largest coefficient, and asked
// once per kind by QLVCAL. Expectations are hand figures from the caisson sample's study point a:
// its action points (12, 3), (12, -10.5), (12.2, -10.7), (13, -10.7), (13, -11.5), so its second
// layer is the footing haunch at 45° (ψ = atan2(-0.2, 0.2) + 90° = 45°), below both residual water
// levels (0.67 at L.W.L., 2.0 at H.W.L.), with the seismic cases at both tides; a backfill of φ 45,
// δ = δe = 22.5, kh 0.25 and k' 0.5 typed, θ = atan 0.5 = 26.565° rounded to 26.57°, so δ + ψ + θ
// = 94.07°.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/actions/calc_doatsu.h"
#include "engine/core/tables.h"
#include "engine/input/engine_reset.h"
#include "engine/run/run_calc.h"
#include "main/check/input_check.h"
#include "main/project/project.h"
#include "main/shell/calc_run.h"
#include "platform/messages.h"
#include "rules/relations/ground.h"
#include "rules/relations/relation.h"
#include "tests/e2e/relation_breaches.h"
#include "tests/e2e/relation_finding.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/e2e/support/walk_projects.h"
#include "tests/engine/support/recording_ui.h"
#include "tests/support/program_end.h"
#include "tests/support/program_folder.h"

namespace relation_test {

using qlv::Project;

namespace {

// That backfill on the caisson sample, k' typed.
void HaunchBackfill(Project& p) {
  p.HaimenPhi[0] = 45.0;
  p.HaimenDelta[0] = {22.5, 22.5};
  p.MikakeKhSw = 1;
  p.JknKh = {0.25, 0.5, 0.25};
}

const std::string kHaunch = "  検討点 a点 第2層（-10.500～-10.700m）  ";

} // namespace

const Breaches kActiveRangeBreaches = {
    {"active_formula_range",
     {{"the caisson's footing haunch under k' 0.5", "caisson", HaunchBackfill,
       kHaunch + "L.W.L.・H.W.L. 地震時（残留水位より下）   δ = 22.500 ,   ψ = 45.000 ,   θ = "
                 "26.570 ：|δ + ψ + θ| = 94.070 ≧ 90°",
       ""},
      // A wall friction slipped above φ: every layer in every state; the first layer of the block
      // wall's point a (+2.5 to 0.0, vertical) in the normal cases first.
      {"δ 45 above the block wall's φ 40", "block_wall",
       [](Project& p) {
         p.HaimenDelta[0] = {45.0, 15.0};
       },
       "  検討点 a点 第1層（2.500～0.000m）  L.W.L.・H.W.L. 常時・引波時   φ = 40.000 ,   δ = "
       "45.000 ：φ < |δ|",
       ""}}},
};

namespace {

const eng::Relation& kRow = eng::rel::active_formula_range;

// The lines of the row's box in the check before a run, the head and the reason left out; none
// without a box.
std::vector<std::string> BoxLines(const char* sample, const std::function<void(Project&)>& change) {
  const qlv_test::ChangedSample s = qlv_test::build_walked(sample, change);
  if (!s.project) {
    ADD_FAILURE() << "no sample " << sample;
    return {};
  }
  qlv::MessageRecorder msg;
  qlv::CheckInputData(*s.project, msg);
  const qlv::MessageRecorder::Entry* box = qlv_test::box_of(msg, kRow);
  if (!box)
    return {};
  std::vector<std::string> lines;
  const std::string body = box->text.substr(0, box->text.find("\r\n\r\n"));
  size_t at = body.find("\r\n");
  while (at != std::string::npos) {
    const size_t end = body.find("\r\n", at + 2);
    lines.push_back(body.substr(at + 2, end == std::string::npos ? end : end - at - 2));
    at = end;
  }
  return lines;
}

TEST(ActiveFormulaRange, EdgesAndTheCasesThatComputeTheLayer) {
  struct Row {
    const char* what;
    std::function<void(Project&)> change;
    std::vector<std::string> lines;
  };
  const std::string seismic_below = "L.W.L.・H.W.L. 地震時（残留水位より下）   ";
  const Row rows[] = {
      // δ + ψ + θ at 90° ± 0.01°.
      {"δ 18.42: 89.99°",
       [](Project& p) {
         HaunchBackfill(p);
         p.HaimenDelta[0][1] = 18.42;
       },
       {}},
      {"δ 18.44: 90.01°",
       [](Project& p) {
         HaunchBackfill(p);
         p.HaimenDelta[0][1] = 18.44;
       },
       {kHaunch + seismic_below +
        "δ = 18.440 ,   ψ = 45.000 ,   θ = 26.570 ：|δ + ψ + θ| = 90.010 ≧ 90°"}},
      // θ from k' 0.4: atan 0.4 = 21.80°, 89.30° in all.
      {"k' 0.4",
       [](Project& p) {
         HaunchBackfill(p);
         p.JknKh[1] = 0.4;
       },
       {}},
      // k' by the water over the haunch's top: overburden 2.33 x 18 + 11.17 x 10 = 153.64 under
      // the surcharge 10, water 10.1 x 11.17 = 112.817 at L.W.L. (R.W.L. 0.67): k' = 0.25 x
      // 276.457 / 163.64 = 0.4224 -> 0.42, θ 22.78°, 90.28° in all (the bottom's 0.4233 the
      // same); at H.W.L. (2.0) 18 + 125 = 143 and 126.25: 0.25 x 279.25 / 153 = 0.4563 -> 0.46,
      // θ 24.70°.
      {"k' by the water",
       [](Project& p) {
         HaunchBackfill(p);
         p.MikakeKhSw = 2;
       },
       {kHaunch + "L.W.L. 地震時（残留水位より下、k' = 0.420）   δ = 22.500 ,   ψ = 45.000 ,   θ = "
                  "22.780 ：|δ + ψ + θ| = 90.280 ≧ 90°",
        kHaunch + "H.W.L. 地震時（残留水位より下、k' = 0.460）   δ = 22.500 ,   ψ = 45.000 ,   θ = "
                  "24.700 ：|δ + ψ + θ| = 92.200 ≧ 90°"}},
      // No seismic case: θ = 0 and δ + ψ = 67.5°.
      {"the seismic cases off",
       [](Project& p) {
         HaunchBackfill(p);
         p.CaseSw[1] = p.CaseSw[4] = 0;
       },
       {}},
      // The tide-level trial computes the L.W.L. seismic case whether it is on or not; its
      // lines say they are the trial's, and which steps: all five, tide 0.0 to 2.0 by 0.5.
      {"the seismic cases off under the tide-level trial",
       [](Project& p) {
         HaunchBackfill(p);
         p.CaseSw[1] = p.CaseSw[4] = 0;
         p.TideTrialSw = 1;
         p.TideTrialPitch = 0.5;
       },
       {kHaunch + "潮位トライアルの L.W.L.（潮位 0.000～2.000m の 5 ステップ） 地震時（残留水位より"
                  "下）   δ = 22.500 ,   ψ = 45.000 ,   θ = 26.570 ：|δ + ψ + θ| = 94.070 ≧ 90°"}},
      // With the seismic cases on, every step of the trial finds the haunch as they do (k' typed,
      // the same θ at every residual water level): one line names both cases and the trial.
      {"the seismic cases on under the tide-level trial",
       [](Project& p) {
         HaunchBackfill(p);
         p.TideTrialSw = 1;
         p.TideTrialPitch = 0.5;
       },
       {kHaunch + "L.W.L.・H.W.L.・潮位トライアルの L.W.L.（潮位 0.000～2.000m の 5 ステップ） "
                  "地震時（残留水位より下）   δ = 22.500 ,   ψ = 45.000 ,   θ = 26.570 ：|δ + ψ + "
                  "θ| = 94.070 ≧ 90°"}},
      // k' by its formula differs by the residual water level: the trial's steps (R.W.L. 0.67 to
      // 2.0) keep a line of their own at the largest θ, the one of its last step, which is
      // H.W.L.'s (k' 0.46); every step from the first (L.W.L.'s k' 0.42) leaves the range, and the
      // line names them all, with the k' of the first and the last.
      {"k' by the water under the tide-level trial",
       [](Project& p) {
         HaunchBackfill(p);
         p.MikakeKhSw = 2;
         p.TideTrialSw = 1;
         p.TideTrialPitch = 0.5;
       },
       {kHaunch + "L.W.L. 地震時（残留水位より下、k' = 0.420）   δ = 22.500 ,   ψ = 45.000 ,   "
                  "θ = 22.780 ：|δ + ψ + θ| = 90.280 ≧ 90°",
        kHaunch + "H.W.L.・潮位トライアルの L.W.L.（潮位 0.000～2.000m の 5 ステップ、k' = "
                  "0.420～0.460） 地震時（残留水位より下、k' = 0.460）   δ = 22.500 ,   ψ = 45.000 "
                  ",   θ = 24.700 ：|δ + ψ + θ| = 92.200 ≧ 90°"}},
      // The earth pressure given, none computed.
      {"strengths given",
       [](Project& p) {
         HaunchBackfill(p);
         p.DoatsuInput = 1;
       },
       {}},
      // A liquefiable backfill under the liquefaction earth pressure takes δe and ψ as 0 below
      // the water: θ alone is left.
      {"liquefiable",
       [](Project& p) {
         HaunchBackfill(p);
         p.DosuiRwlSw = 1;
         p.HaimenLaySw[0] = 1;
       },
       {}},
      // Above the water θ = atan kh against φ 45, which must exceed it: kh 1.0 gives θ 45.00°,
      // kh 0.98 44.42°.
      {"kh 1.0: θ equal to φ",
       [](Project& p) {
         HaunchBackfill(p);
         p.JknKh[0] = 1.0;
       },
       {"  検討点 a点 第1層（3.000～-10.500m）  L.W.L.・H.W.L. 地震時（残留水位より上）   φ = "
        "45.000 ,   β = 0.000 ,   θ = 45.000 ：φ ≦ |β + θ| = 45.000",
        kHaunch + seismic_below +
            "δ = 22.500 ,   ψ = 45.000 ,   θ = 26.570 ：|δ + ψ + θ| = 94.070 ≧ 90°"}},
      {"kh 0.98",
       [](Project& p) {
         HaunchBackfill(p);
         p.JknKh[0] = 0.98;
       },
       {kHaunch + seismic_below +
        "δ = 22.500 ,   ψ = 45.000 ,   θ = 26.570 ：|δ + ψ + θ| = 94.070 ≧ 90°"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(BoxLines("caisson", r.change), r.lines);
  }
}

// The trial dialog judges the range again at the trial's end coefficient: the caisson sample's k'
// by the water over the haunch is kh x 1.689 (top) and 1.693 (bottom) at L.W.L. and kh x 1.825 at
// H.W.L. (the row above), so at kh 0.5 0.84, 0.85 and 0.91 (θ 40.03°, 40.36°, 42.30°) leave the
// range, and at the design 0.15 (k' 0.27, θ 15.11°, 82.61° in all) and at 0.2 (0.37, 20.30°,
// 87.80°) nothing does.
TEST(ActiveFormulaRange, TheSeismicTrialIsJudgedAtItsEndCoefficient) {
  struct Row {
    const char* to;
    qlv::MsgAnswer answer;
    bool asked, runs;
  };
  const Row rows[] = {{"0.500", qlv::MsgAnswer::Yes, true, true},
                      {"0.500", qlv::MsgAnswer::No, true, false},
                      {"0.200", qlv::MsgAnswer::No, false, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.to) + (r.answer == qlv::MsgAnswer::Yes ? " Yes" : " No"));
    qlv_test::ChangedSample s = qlv_test::build_changed_sample("caisson", [](Project& p) {
      p.HaimenPhi[0] = 45.0;
      p.HaimenDelta[0] = {22.5, 22.5};
    });
    ASSERT_NE(s.project, nullptr);
    qlv::MessageRecorder design;
    qlv::CheckInputData(*s.project, design);
    EXPECT_EQ(qlv_test::box_of(design, kRow), nullptr);
    qlv_test::TempDir work;
    qlv::MessageRecorder msg;
    msg.answers = {r.answer};
    EXPECT_EQ(qlv::KhTrialExecute(*s.project, work.path(), {"0.010", r.to, "0.010"}, msg), r.runs);
    ASSERT_EQ(msg.entries.size(), r.asked ? 1u : 0u);
    if (r.asked) {
      EXPECT_EQ(msg.entries[0].text,
                "設計震度トライアルの震度 0.500 では、" + std::string(kRow.head) + "\r\n" +
                    kHaunch +
                    "H.W.L. 地震時（残留水位より下、k' = 0.910）   δ = 22.500 ,   ψ = 45.000 ,   θ "
                    "= 42.300 ：|δ + ψ + θ| = 109.800 ≧ 90°\r\n" +
                    kHaunch +
                    "L.W.L. 地震時（残留水位より下、上端 k' = 0.840）   δ = 22.500 ,   ψ = 45.000 "
                    ",   θ = 40.030 ：|δ + ψ + θ| = 107.530 ≧ 90°\r\n" +
                    kHaunch +
                    "L.W.L. 地震時（残留水位より下、下端 k' = 0.850）   δ = 22.500 ,   ψ = 45.000 "
                    ",   θ = 40.360 ：|δ + ψ + θ| = 107.860 ≧ 90°\r\n\r\n" +
                    kRow.because + "\r\nこのまま処理を続けますか？");
    }
  }
}

// A place of the range questions: the load case's tide and state, the study point, the layer's
// levels and the end (-1 none named), and θ as the question prints it.
struct AskedPlace {
  std::string tide, state, point;
  double top = 0.0, bottom = 0.0;
  int end = -1;
  double theta = 0.0;
};

double NumberAfter(const std::string& text, const std::string& key, size_t from = 0) {
  const size_t at = text.find(key, from);
  return at == std::string::npos ? NAN : std::strtod(text.c_str() + at + key.size(), nullptr);
}

// The places of every range question in text (an engine's messages or QLVCAL's error output).
std::vector<AskedPlace> PlacesIn(const std::string& text) {
  const std::string head = "計算式の適用範囲を超えました。", c = "検討ケース ", point = "　検討点 ",
                    layer = "　土層 ";
  std::vector<AskedPlace> places;
  for (size_t at = text.find(head); at != std::string::npos; at = text.find(head, at + 1)) {
    AskedPlace p;
    const size_t tide = text.find(c, at) + c.size(), blank = text.find(' ', tide);
    p.tide = text.substr(tide, blank - tide);
    const size_t pt = text.find(point, blank), ly = text.find(layer, pt);
    p.state = text.substr(blank + 1, pt - blank - 1);
    p.point = text.substr(pt + point.size(), ly - pt - point.size());
    p.top = NumberAfter(text, layer, ly);
    p.bottom = NumberAfter(text, "～", ly);
    const std::string rest = text.substr(ly, text.find('\n', ly) - ly);
    p.end = rest.find("上端") != std::string::npos   ? 0
            : rest.find("下端") != std::string::npos ? 1
                                                     : -1;
    p.theta = NumberAfter(text, "θ=", ly);
    places.push_back(p);
  }
  return places;
}

// Every question the earth pressure asks about the formulas' range, computed in this process with
// each answered Yes and none taken from an earlier answer: the stage run on its own after the
// readers, as QLVCAL computes it.
std::vector<AskedPlace> EngineAsks(qlv_test::ChangedSample& s) {
  qlv_test::ProgramFolder program;
  qlv_test::TempDir data;
  qlv::MessageRecorder written;
  if (!qlv_test::write_run_inputs(s, program.path(), data.path(), written)) {
    ADD_FAILURE() << "inputs not written";
    return {};
  }
  qlv_test::ScopedCwd cwd(program.path());
  eng::reset_engine_data();
  qlv_test::EngineSeams seams;
  bool reached = false;
  eng::set_step_recorder([&](const char* step) {
    const std::string name = step;
    reached = reached || name == "calc_doatsu";
    // The relations are the check's; the trials repeat the chain.
    return reached || name == "check_input_relations" || name == "run_tide_trial" ||
                   name == "run_kh_trial" || name == "remove_stale_reports" ||
                   name == "write_chklst" || name == "write_psf_csv"
               ? eng::StepAction::Skip
               : eng::StepAction::Take;
  });
  eng::run_calc();
  eng::set_step_recorder(nullptr);
  seams.ui.answers.assign(1000, eng::Answer::Yes);
  eng::calc_doatsu();
  std::string asked;
  for (const auto& m : seams.ui.messages)
    asked += m.text + "\n";
  return PlacesIn(asked);
}

// Whether a line of the check's box names the place: its study point, a layer holding the
// place's, its case among the line's and its state, its end where the line names one, and (exact)
// the same θ.
bool Names(const std::string& line, const AskedPlace& p, bool exact) {
  if (line.find("検討点 " + p.point + " ") == std::string::npos)
    return false;
  const double top = NumberAfter(line, "層（"), bottom = NumberAfter(line, "～");
  if (!(p.top <= top + 1e-9 && p.bottom >= bottom - 1e-9))
    return false;
  const size_t cases = line.find("m）  ") + std::string("m）  ").size();
  const std::string state = p.state == "地震時" ? " 地震時" : " 常時・引波時";
  const size_t state_at = line.find(state, cases);
  if (state_at == std::string::npos)
    return false;
  const std::string names = "・" + line.substr(cases, state_at - cases) + "・";
  if (names.find("・" + p.tide + "・") == std::string::npos)
    return false;
  // The passes that convert the surcharge name no end: they take k' at the bottom.
  const bool top_named = line.find("上端 k'") != std::string::npos;
  const bool bottom_named = line.find("下端 k'") != std::string::npos;
  if ((top_named && p.end != 0) || (bottom_named && p.end == 0))
    return false;
  return !exact || std::fabs(NumberAfter(line, "θ = ") - p.theta) < 0.0051;
}

// The apparent coefficient by each method on the caisson at kh 0.25 (the haunch of ψ 45°, δe
// 22.5): QLVCAL computes k' below the water from the weights over the haunch, 0.42 (θ 22.78°) at
// L.W.L. and 0.46 (24.70°) at H.W.L. by the water over it, 0.43 (23.27°) at H.W.L. by the merged
// layer; typed 0.5 (26.57°). Wherever the engine asks, the check before a run has a line naming
// the place first (under one surcharge range with the same θ, and nothing more); just inside the
// range neither asks. Converted through the wedges (a second range), the check takes k' of no
// surcharge, which the engine's first pass takes too, and names at least the places asked.
TEST(ActiveFormulaRange, TheCheckFindsEveryPlaceTheEngineAsksAboutAtItsK) {
  struct Row {
    const char* what;
    std::function<void(Project&)> change;
    bool asks, exact;
  };
  auto method = [](int m, double delta) {
    return [m, delta](Project& p) {
      HaunchBackfill(p);
      p.MikakeKhSw = m;
      p.HaimenDelta[0][1] = delta;
    };
  };
  // The fill above -10.5 of a heavier soil, as layers of the study point: the merged layers
  // part there.
  auto layered = [](int m) {
    return [m](Project& p) {
      HaunchBackfill(p);
      p.MikakeKhSw = m;
      p.HaimenSw = 2;
      for (int l = 0; l < 16; ++l) {
        p.KntDat[0].LyrPhi[l] = 45.0;
        p.KntDat[0].LyrDelta[l] = {22.5, 22.5};
        p.KntDat[0].LyrGamma[l] = {18.0, 10.0, 20.0};
      }
      p.KntDat[0].LyrGamma[0] = {19.0, 11.5, 21.0};
    };
  };
  auto second_range = [](int m, double delta) {
    return [m, delta](Project& p) {
      HaunchBackfill(p);
      p.MikakeKhSw = m;
      p.HaimenDelta[0][1] = delta;
      p.JskajyuX1[1] = 20.0;
      p.JskajyuX2[1] = 30.0;
      for (int c = 0; c < 9; ++c)
        p.JskajyuQ[1][c] = 20.0;
    };
  };
  // The back face leaning from (9, 3) (ψ 12.5° over the first layer), φ 60 and δe 40, the strength
  // continuous at the water level: the first layer's part below it takes kh at its top.
  auto continuous = [](int m, double k) {
    return [m, k](Project& p) {
      HaunchBackfill(p);
      p.MikakeKhSw = m;
      p.JknKh[1] = k;
      p.RwlSeisCont = 1;
      p.KntDat[0].ApX[0] = 9.0;
      p.HaimenPhi[0] = 60.0;
      p.HaimenDelta[0] = {40.0, 40.0};
    };
  };
  const Row rows[] = {
      {"typed k' 0.5", method(1, 22.5), true, true},
      {"typed k' 0.8, continuous", continuous(1, 0.8), true, true},
      {"by the merged layers, continuous", continuous(3, 0.0), true, true},
      {"typed, δe 18.42: 89.99°", method(1, 18.42), false, true},
      {"by the water", method(2, 22.5), true, true},
      {"by the water, δe 20.29: 89.99° at H.W.L.", method(2, 20.29), false, true},
      {"by the water, δe 20.31", method(2, 20.31), true, true},
      {"by the merged layers", method(3, 22.5), true, true},
      {"by the merged layers, δe 21.72: 89.99°", method(3, 21.72), false, true},
      {"by the merged layers, δe 21.74", method(3, 21.74), true, true},
      {"by the water, layered", layered(2), true, true},
      {"by the merged layers, layered", layered(3), true, true},
      {"by the water, two ranges", second_range(2, 22.5), true, false},
      {"by the merged layers, two ranges", second_range(3, 22.5), true, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    qlv_test::ChangedSample s = qlv_test::build_changed_sample("caisson", r.change);
    ASSERT_NE(s.project, nullptr);
    const std::vector<std::string> lines = BoxLines("caisson", r.change);
    const std::vector<AskedPlace> asked = EngineAsks(s);
    EXPECT_EQ(!asked.empty(), r.asks);
    std::string shown;
    for (const std::string& l : lines)
      shown += l + "\n";
    for (const AskedPlace& p : asked) {
      bool named = false;
      for (const std::string& l : lines)
        named = named || Names(l, p, r.exact);
      EXPECT_TRUE(named) << p.tide << " " << p.state << " " << p.point << " " << p.top << "～"
                         << p.bottom << " end " << p.end << " θ " << p.theta << "\n"
                         << shown;
    }
    if (!r.exact)
      continue;
    // Nothing more: each line names a place asked.
    for (const std::string& l : lines) {
      bool asked_there = false;
      for (const AskedPlace& p : asked)
        asked_there = asked_there || Names(l, p, true);
      EXPECT_TRUE(asked_there) << l;
    }
  }
}

// QLVCAL itself on the caisson at kh 0.25 by each method: the place of each question it asks (the
// first of its kind) is named by the check before the run; just inside the range the check asks
// nothing and QLVCAL computes to the end with nobody to answer.
TEST(ActiveFormulaRange, QlvcalAsksOnlyWhereTheCheckAskedFirst) {
  struct Row {
    int method;
    double delta; // δe
    bool asks;
  };
  const Row rows[] = {{1, 22.5, true},   {1, 18.42, false}, {2, 22.5, true},
                      {2, 20.29, false}, {3, 22.5, true},   {3, 21.72, false}};
  qlv_test::ProgramFolder program;
  qlv_test::TempDir data;
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.method) + " δe " + std::to_string(r.delta));
    auto change = [&r](Project& p) {
      HaunchBackfill(p);
      p.MikakeKhSw = r.method;
      p.HaimenDelta[0][1] = r.delta;
    };
    const std::vector<std::string> lines = BoxLines("caisson", change);
    qlv_test::ChangedSample s = qlv_test::build_changed_sample("caisson", change);
    ASSERT_NE(s.project, nullptr);
    const qlv_test::ProgramEnd end =
        qlv_test::compute_answered(s, program.path(), data.path(), r.asks ? "yes" : "");
    EXPECT_EQ(end.exit_code, 0) << end.err;
    const std::vector<AskedPlace> asked = PlacesIn(end.err);
    EXPECT_EQ(asked.size(), r.asks ? 2u : 0u) << end.err;
    EXPECT_EQ(lines.empty(), !r.asks);
    for (const AskedPlace& p : asked) {
      bool named = false;
      for (const std::string& l : lines)
        named = named || Names(l, p, true);
      EXPECT_TRUE(named) << p.tide << " " << p.point << " θ " << p.theta;
    }
  }
}

// QLVCAL on that caisson: each kind of question once in the run, Yes going on to the end;
// with nobody to answer (no terminal, no preset answer) the question is shown with the line that
// says so, and the run stops.
TEST(ActiveFormulaRange, TheEngineAsksEachKindOnceAndSaysWhenNobodyCanAnswer) {
  qlv_test::ChangedSample s = qlv_test::build_changed_sample("caisson", HaunchBackfill);
  ASSERT_NE(s.project, nullptr);
  qlv_test::ProgramFolder program;
  qlv_test::TempDir data;
  const qlv_test::ProgramEnd yes =
      qlv_test::compute_answered(s, program.path(), data.path(), "yes");
  EXPECT_EQ(yes.exit_code, 0) << yes.err;
  EXPECT_EQ(qlv_test::occurrences(yes.err,
                                  "<Warning> 主働崩壊角計算式の適用範囲を超えました。\n"
                                  "検討ケース L.W.L. 地震時　検討点 a点　土層 -10.500～-10.700m"),
            1)
      << yes.err;
  EXPECT_EQ(qlv_test::occurrences(yes.err, "<Warning> 主働土圧係数計算式の適用範囲を超えました。"),
            1)
      << yes.err;
  EXPECT_EQ(qlv_test::occurrences(yes.err, " |δ+ψ+θ|＜90°  δ=22.50 , ψ=45.00 , θ=26.57\n"), 2)
      << yes.err;

  const qlv_test::ProgramEnd nobody =
      qlv_test::compute_answered(s, program.path(), data.path(), "");
  EXPECT_EQ(nobody.exit_code, 1) << nobody.err;
  EXPECT_EQ(qlv_test::occurrences(nobody.err, "主働崩壊角計算式の適用範囲を超えました。"), 1)
      << nobody.err;
  EXPECT_NE(nobody.err.find("Nobody can answer here"), std::string::npos) << nobody.err;
  EXPECT_EQ(qlv_test::read_text(program.path() / "mode.flg"), "-1\r\n");
}

} // namespace

} // namespace relation_test
