// The questions, notices and stops of the stages in a run with trials. A seismic-coefficient trial
// of the caisson sample whose later steps go beyond the range of the earth-pressure formulas,
// where the stages ask at every layer of every step: each kind of question comes once in the
// trial, at the first step beyond the range, naming that step and how many steps its answer holds
// for; the answer holds for the rest of the trial, and No still stops the run there. The
// coverage sample's anchors: each kind of notice once per trial, and the anchor search's stop
// naming the step and keeping the table of the steps before it. The tide-level trial's answers
// hold for the final calculation.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "platform/messages.h"
#include "platform/numtext.h"
#include "platform/text_file.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/support/program_end.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kKaQuestion = "<Warning> 主働土圧係数計算式の適用範囲を超えました。";
constexpr const char* kHokaiQuestion = "<Warning> 主働崩壊角計算式の適用範囲を超えました。";

using qlv_test::compute_answered;
int count(const std::string& text, const std::string& what) {
  return qlv_test::occurrences(text, what);
}

TEST(TrialQuestions, AQuestionAtEveryStepIsAskedOncePerTrial) {
  qlv_test::ChangedSample s = qlv_test::build_changed_sample("caisson", [](qlv::Project&) {});
  ASSERT_NE(s.project, nullptr);
  qlv_test::ProgramFolder program;
  qlv_test::TempDir data;
  // 21 steps from 0.10 to 0.50: the sample's backfill leaves the formulas' range on the way.
  const std::string trial = "1\r\n0.1\r\n0.5\r\n0.02\r\n";
  const qlv_test::ProgramEnd yes = compute_answered(s, program.path(), data.path(), "yes", trial);
  ASSERT_EQ(yes.exit_code, 0) << yes.err;
  EXPECT_EQ(count(yes.err, kKaQuestion), 1) << yes.err;
  EXPECT_EQ(count(yes.err, kHokaiQuestion), 1) << yes.err;
  // Both first come at one step; the note names it, its value and the steps from it to the end.
  const std::string head = "※ 設計震度トライアル（全 21 段）の第 ";
  ASSERT_EQ(count(yes.err, head), 2) << yes.err;
  const size_t at = yes.err.find(head) + head.size();
  const int first = std::stoi(yes.err.substr(at));
  EXPECT_GT(first, 1) << "the first steps lie within the range:\n" << yes.err;
  const std::string note =
      head + plat::fmt("%d 段（震度 %.3f）で初めて出た問いです。\n", first, 0.08 + 0.02 * first) +
      plat::fmt("この答えを、この段から終わりまでの %d 段に出る同じ問いのすべてに使います"
                "（もう一度は問いません）。",
                21 - first + 1);
  EXPECT_EQ(count(yes.err, note), 2) << yes.err;

  // No to the first question stops the run there, as outside a trial.
  const qlv_test::ProgramEnd no = compute_answered(s, program.path(), data.path(), "no", trial);
  EXPECT_EQ(no.exit_code, 1) << no.err;
  EXPECT_EQ(count(no.err, kKaQuestion) + count(no.err, kHokaiQuestion), 1) << no.err;
  EXPECT_EQ(qlv_test::read_text(program.path() / "mode.flg"), "-1\r\n");
}

// The coverage sample's seismic trial with its anchors (30 steps): the
// small coefficients need no anchor, the larger ones do; each notice comes once in the trial,
// naming its first step, and once more in the final calculation.
TEST(TrialQuestions, EachKindOfNoticeIsShownOncePerTrial) {
  qlv_test::ChangedSample s = qlv_test::build_changed_sample("coverage", [](qlv::Project&) {});
  ASSERT_NE(s.project, nullptr);
  qlv_test::ProgramFolder program;
  qlv_test::TempDir data;
  const qlv_test::ProgramEnd run =
      compute_answered(s, program.path(), data.path(), "yes", "1\r\n0.01\r\n0.30\r\n0.01\r\n");
  ASSERT_EQ(run.exit_code, 0) << run.err;

  const std::string cancelled = "<アンカー工法による検討> 壁体自重で安全率を満足するため";
  const std::string chosen = "<アンカー種別> 選択されたアンカー[";
  EXPECT_EQ(count(run.err, "\n<"), 4) << "two notices of the trial, one of the final calculation "
                                      << "(the sample needs its anchors at k 0.12), the end:\n"
                                      << run.err;
  EXPECT_EQ(count(run.err, cancelled), 1) << run.err;
  EXPECT_EQ(count(run.err, chosen), 2) << run.err;
  EXPECT_NE(run.err.find(cancelled + "、アンカー張力を考慮した検討をキャンセルします。\n\n"
                                     "※ 設計震度トライアル（全 30 段）の第 1 段（震度 0.010）で"
                                     "初めて出たお知らせです。\nこの段から終わりまでの 30 段では、"
                                     "同じお知らせをもう一度は出しません。\n"),
            std::string::npos)
      << run.err;
  // The first anchor comes at a later step, at k 0.12 at the latest as the final calculation
  // needs one there; its note counts the steps from it to the end.
  std::smatch m;
  const std::string after = run.err.substr(run.err.find(chosen));
  ASSERT_TRUE(std::regex_search(after, m,
                                std::regex("※ 設計震度トライアル（全 30 段）の第 ([0-9]+) 段（震度 "
                                           "([0-9.]+)）で初めて出たお知らせです。\nこの段から"
                                           "終わりまでの ([0-9]+) 段では")))
      << run.err;
  const int first = std::stoi(m[1]);
  EXPECT_GT(first, 1);
  EXPECT_LE(first, 12);
  EXPECT_EQ(m[2].str(), plat::fmt("%.3f", 0.01 * first));
  EXPECT_EQ(std::stoi(m[3]), 30 - first + 1);
  // The final calculation's notice names no step.
  EXPECT_EQ(run.err.find("※", run.err.rfind(chosen)), std::string::npos) << run.err;
}

// Lines of the kept table that begin with a step's coefficient.
std::vector<std::string> step_lines(const std::string& table) {
  std::vector<std::string> out;
  static const std::regex step("^[0-9]+\\.[0-9]{3},");
  size_t at = 0;
  while (at < table.size()) {
    const size_t end = table.find("\r\n", at);
    const std::string line = table.substr(at, end - at);
    if (std::regex_search(line, step))
      out.push_back(line.substr(0, line.find(',')));
    at = end == std::string::npos ? table.size() : end + 2;
  }
  return out;
}

// The anchor search ends the trial at a step near k 0.39: the stop names the point, the case, the state, the check
// and the step, and the tension no anchor of the catalogue carries against the catalogue's
// largest Tas (3132 / 2.5 = 1252.8 kN seismic); the table of the steps before it replaces the one
// an earlier run left. Outside a trial the same stop names the place alone. A tension of 500 kN/m
// typed for the receding wave, whose case is not computed, is named as the tension no anchor
// carries: 2.0 m x 500 = 1000.000 kN against 3132 / 3.8 = 824.2 kN.
TEST(TrialQuestions, AStopInATrialNamesItsStepAndKeepsTheTableOfTheStepsBefore) {
  qlv_test::ChangedSample s = qlv_test::build_changed_sample("coverage", [](qlv::Project&) {});
  ASSERT_NE(s.project, nullptr);
  qlv_test::ProgramFolder program;
  qlv_test::TempDir data;
  const fs::path table = data.path() / (std::string(s.sample->title) + "_KhTrl.CSV");
  ASSERT_TRUE(plat::write_file_bytes(table, "an earlier run's table\r\n"));
  const qlv_test::ProgramEnd run =
      compute_answered(s, program.path(), data.path(), "yes", "1\r\n0.01\r\n0.50\r\n0.01\r\n");
  ASSERT_EQ(run.exit_code, 1) << run.err;

  std::smatch m;
  ASSERT_TRUE(std::regex_search(
      run.err, m,
      std::regex(
          "<アンカー工法による検討> 必要張力を満足するアンカーが見つかりませんでした。\n"
          "   常   時    ----- \\(kN\\)\n"
          "   地震時 +[0-9.]+\\(kN\\)　検討点Sec\\.[12]の(L|H)\\.W\\.L\\.（潮位 \\+[0-9.]+ m）"
          "地震時、(滑動|転倒)[^\n]*\n\n"
          "どのアンカーでも満たせない張力：\n"
          "地震時の張力 ([0-9.]+)\\(kN\\) ≧ アンカー一覧 \\(TIBULANK\\.DAT\\) の最大の "
          "Tas=1252\\.8\\(kN\\)　検討点[^\n]*\n\n"
          "アンカー諸元、壁体構成等を見直して下さい。\n\n"
          "※ 設計震度トライアル（全 50 段）の第 ([0-9]+) 段（震度 ([0-9.]+)）で止まりました。"
          "\nそれまでの ([0-9]+) 段（震度 0\\.010～([0-9.]+)）の結果を次の表に書きました。\n"
          "  (.*)\n")))
      << run.err;
  EXPECT_GE(std::stod(m[3]), 1252.8);
  const int at = std::stoi(m[4]);
  EXPECT_GT(at, 30);
  EXPECT_EQ(m[5].str(), plat::fmt("%.3f", 0.01 * at));
  EXPECT_EQ(std::stoi(m[6]), at - 1);
  EXPECT_EQ(m[7].str(), plat::fmt("%.3f", 0.01 * (at - 1)));
  EXPECT_EQ(fs::path(m[8].str()), table);
  // A block for each seismic case (L.W.L. and H.W.L.) in each of the two surcharge variants: the
  // steps done, in order, four times.
  std::vector<std::string> expected;
  for (int block = 0; block < 4; ++block)
    for (int i = 1; i < at; ++i)
      expected.push_back(plat::fmt("%.3f", 0.01 * i));
  EXPECT_EQ(step_lines(qlv_test::read_text(table)), expected);
  EXPECT_EQ(qlv_test::read_text(program.path() / "mode.flg"), "-1\r\n");

  // Outside a trial: safety factors of 8 at k 0.3 need more than the catalogue's largest anchor.
  qlv_test::ChangedSample strict = qlv_test::build_changed_sample("coverage", [](qlv::Project& p) {
    p.SfSlide[1] = p.SfTurn[1] = 8.0;
    p.JknKh[0] = p.JknKh[2] = 0.3;
  });
  ASSERT_NE(strict.project, nullptr);
  qlv_test::ProgramFolder alone;
  const qlv_test::ProgramEnd once = compute_answered(strict, alone.path(), data.path(), "yes");
  EXPECT_EQ(once.exit_code, 1);
  EXPECT_TRUE(std::regex_search(
      once.err,
      std::regex("   地震時 +[0-9.]+\\(kN\\)　検討点Sec\\.[12]の(L|H)\\.W\\.L\\.（潮位 "
                 "\\+[0-9.]+ m）地震時、(滑動|転倒)[^\n]*\n\nどのアンカーでも満たせない"
                 "張力：\n地震時の張力 [0-9.]+\\(kN\\) ≧ [^\n]*\n\nアンカー諸元、壁体構成等を"
                 "見直して下さい。\n$")))
      << once.err;

  // A tension typed for the receding wave, which has no case: named with the catalogue's largest.
  qlv_test::ChangedSample typed =
      qlv_test::build_changed_sample("coverage", [](qlv::Project& p) { p.AnkaT[2] = 500.0; });
  ASSERT_NE(typed.project, nullptr);
  qlv_test::ProgramFolder third;
  const qlv_test::ProgramEnd given = compute_answered(typed, third.path(), data.path(), "yes");
  EXPECT_EQ(given.exit_code, 1);
  EXPECT_NE(given.err.find("   引波時 1000.000(kN)　設計張力の入力値 500.000 kN/m\n\n"
                           "どのアンカーでも満たせない張力：\n引波時の張力 1000.000(kN) ≧ "
                           "アンカー一覧 (TIBULANK.DAT) の最大の Tas=824.2(kN)　設計張力の入力値 "
                           "500.000 kN/m\n\nアンカー諸元、壁体構成等を見直して下さい。\n"),
            std::string::npos)
      << given.err;
}

// After the tide-level trial has asked its two questions the final calculation, which computes the
// same tides at the same coefficient, asks nothing again; without the trial the run asks each kind
// once.
TEST(TrialQuestions, TheTideTrialsAnswersHoldForTheFinalCalculation) {
  struct Row {
    const char* name;
    int trial;
    const char* note;
  };
  const Row rows[] = {
      {"with the trial", 1,
       "この答えを、この段から終わりまでの 5 段と、トライアルの後の本計算に出る同じ問いの"
       "すべてに使います（もう一度は問いません）。"},
      {"without", 0, "※ この答えを、この計算でこの後に出る同じ問いのすべてに使います"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // k 0.6 leaves the range of both formulas below the residual water level (θ beyond φ 40°).
    qlv_test::ChangedSample s = qlv_test::build_changed_sample("caisson", [&](qlv::Project& p) {
      p.TideTrialSw = r.trial;
      p.TideTrialPitch = 0.5;
      p.JknKh[0] = p.JknKh[2] = 0.6;
    });
    ASSERT_NE(s.project, nullptr);
    qlv_test::ProgramFolder program;
    qlv_test::TempDir data;
    const qlv_test::ProgramEnd run = compute_answered(s, program.path(), data.path(), "yes");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(count(run.err, kKaQuestion), 1) << run.err;
    EXPECT_EQ(count(run.err, kHokaiQuestion), 1) << run.err;
    EXPECT_EQ(count(run.err, r.note), 2) << run.err;
  }
}

} // namespace
