// The range of the active earth-pressure coefficient's and failure angle's formulas judged before a
// run (active_formula_range), at the seismic-coefficient trial's largest coefficient, and asked
// once per kind by QLVCAL. Expectations are hand figures from the caisson sample's study point a:
// its action points (12, 3), (12, -10.5), (12.2, -10.7), (13, -10.7), (13, -11.5), so its second
// layer is the footing haunch at 45° (ψ = atan2(-0.2, 0.2) + 90° = 45°), below both residual water
// levels (0.67 at L.W.L., 2.0 at H.W.L.), with the seismic cases at both tides; a backfill of φ 45,
// δ = δe = 22.5, kh 0.25 and k' 0.5 typed, θ = atan 0.5 = 26.565° rounded to 26.57°, so δ + ψ + θ
// = 94.07°.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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
      // A formula's k' is at least kh: θ = atan 0.25 = 14.04°, 81.54° in all.
      {"k' by a formula",
       [](Project& p) {
         HaunchBackfill(p);
         p.MikakeKhSw = 2;
       },
       {}},
      // No seismic case: θ = 0 and δ + ψ = 67.5°.
      {"the seismic cases off",
       [](Project& p) {
         HaunchBackfill(p);
         p.CaseSw[1] = p.CaseSw[4] = 0;
       },
       {}},
      // The tide-level trial computes the L.W.L. seismic case whether it is on or not.
      {"the seismic cases off under the tide-level trial",
       [](Project& p) {
         HaunchBackfill(p);
         p.CaseSw[1] = p.CaseSw[4] = 0;
         p.TideTrialSw = 1;
         p.TideTrialPitch = 0.5;
       },
       {kHaunch + "L.W.L. 地震時（残留水位より下）   δ = 22.500 ,   ψ = 45.000 ,   θ = 26.570 "
                  "：|δ + ψ + θ| = 94.070 ≧ 90°"}},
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

// The trial dialog judges the range again at the trial's end coefficient: the caisson sample's
// formula k' is at least kh, so its haunch leaves the range at kh 0.5 (θ 26.57°) and not at the
// design 0.15 (θ 8.53°, 76.03° in all).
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
                    "L.W.L.・H.W.L. 地震時（残留水位より下、θ は k' の下限 kh による）   δ = "
                    "22.500 ,   ψ = 45.000 ,   θ = 26.570 ：|δ + ψ + θ| = 94.070 ≧ 90°\r\n\r\n" +
                    kRow.because + "\r\nこのまま処理を続けますか？");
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
