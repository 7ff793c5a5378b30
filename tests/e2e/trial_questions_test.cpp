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
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "platform/cp932.h"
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

// The anchor cells of a table's step lines, by coefficient (of the first block): the entry and
// the tension per anchor of the normal and the seismic state, after the last point's ΣMH. The
// coverage sample has two points: kh, 4 results, an empty column, p1, p2, b, an empty column, H,
// q, x, B, an empty column, 8 sums, an empty column, then the anchor's 4 cells.
std::map<std::string, std::vector<std::string>> anchor_cells(const std::string& table) {
  std::map<std::string, std::vector<std::string>> out;
  static const std::regex step("^[0-9]+\\.[0-9]{3},");
  for (const std::string& line : plat::split_lines(plat::sj_to_utf8_lossy(table))) {
    if (!std::regex_search(line, step))
      continue;
    std::vector<std::string> f(1);
    for (char c : line)
      if (c == ',')
        f.emplace_back();
      else
        f.back().push_back(c);
    if (f.size() != 1 + 4 + 1 + 3 + 1 + 4 + 1 + 8 + 1 + 4)
      continue;
    out.emplace(f[0], std::vector<std::string>(f.end() - 4, f.end()));
  }
  return out;
}

// The coverage sample's seismic trial with its anchors: the small coefficients need no anchor, the
// larger ones do. Each kind of notice comes once in the trial, after its last step, naming the
// steps it came at (the anchor's all to the end, the cancelled one's all before them); the
// anchor's, whose tensions differ by step, points to the table, whose anchor columns give each
// step's anchor; the final calculation's notice says that it is the final calculation's. The last
// release's choices at kh 0.15 to 0.30 by 0.05: 12.7 mm x 2 for 126.2 kN, x 5 for 325.7 kN, x 8
// for 537.7 kN, 15.2 mm x 8 for 766.6 kN (seismic tensions per anchor; none in the normal state).
TEST(TrialQuestions, EachKindOfNoticeIsShownOncePerTrialAfterItsLastStep) {
  qlv_test::ChangedSample s = qlv_test::build_changed_sample("coverage", [](qlv::Project&) {});
  ASSERT_NE(s.project, nullptr);
  const std::string cancelled = "<アンカー工法による検討> 壁体自重で安全率を満足するため";
  const std::string chosen = "<アンカー種別> 選択されたアンカー[";
  struct Trial {
    const char* settings;
    int steps;
    double step;
  } trials[] = {{"1\r\n0.05\r\n0.30\r\n0.05\r\n", 6, 0.05},
                {"1\r\n0.01\r\n0.30\r\n0.01\r\n", 30, 0.01}};
  for (const Trial& t : trials) {
    SCOPED_TRACE(t.steps);
    qlv_test::ProgramFolder program;
    qlv_test::TempDir data;
    const qlv_test::ProgramEnd run =
        compute_answered(s, program.path(), data.path(), "yes", t.settings);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(count(run.err, "\n<"), 4) << "two notices of the trial, one of the final "
                                        << "calculation (the sample needs its anchors at k 0.12), "
                                        << "the end:\n"
                                        << run.err;
    EXPECT_EQ(count(run.err, cancelled), 1) << run.err;
    EXPECT_EQ(count(run.err, chosen), 2) << run.err;
    const fs::path table = data.path() / (std::string(s.sample->title) + "_KhTrl.CSV");
    // The anchor's notice: from its first step to the last, pointing to the table.
    std::smatch m;
    const std::string after = run.err.substr(run.err.find(chosen));
    ASSERT_TRUE(std::regex_search(
        after, m,
        std::regex(
            plat::fmt("\n\n※ 設計震度トライアル（全 %d 段）の第 ([0-9]+) 段～第 %d 段（震度 "
                      "([0-9.]+)～0\\.300）の ([0-9]+) 段で出たお知らせです。\n上の内容は"
                      "第 %d 段（震度 0\\.300）のものです。段ごとに値が異なります：各段の値は"
                      "トライアルの結果の表 (.*) の右端、アンカーの列にあります。\n",
                      t.steps, t.steps, t.steps))))
        << run.err;
    const int first = std::stoi(m[1]);
    EXPECT_GT(first, 1);
    EXPECT_EQ(m[2].str(), plat::fmt("%.3f", t.step * first));
    EXPECT_EQ(std::stoi(m[3]), t.steps - first + 1);
    EXPECT_EQ(fs::path(m[4].str()), table);
    // The cancelled one: every step before it, one text.
    EXPECT_NE(run.err.find(cancelled +
                           "、アンカー張力を考慮した検討をキャンセルします。\n\n※ "
                           "設計震度トライアル（全 " +
                           std::to_string(t.steps) + " 段）の第 1 段" +
                           (first > 2 ? plat::fmt("～第 %d 段", first - 1) : std::string()) +
                           "（震度 " + plat::fmt("%.3f", t.step) +
                           (first > 2 ? plat::fmt("～%.3f", t.step * (first - 1)) : std::string()) +
                           "）の " + std::to_string(first - 1) + " 段で出たお知らせです。\n"),
              std::string::npos)
        << run.err;
    // The final calculation's notice says whose it is, and names no step.
    const std::string last = run.err.substr(run.err.rfind(chosen));
    EXPECT_NE(last.find("※ トライアルの後の本計算のお知らせです。"), std::string::npos) << last;
    EXPECT_EQ(last.find("段"), std::string::npos) << last;

    // Each step's anchor in the table: none before the first, an entry and its tension from it.
    const auto cells = anchor_cells(qlv_test::read_text(table));
    ASSERT_EQ(static_cast<int>(cells.size()), t.steps);
    for (const auto& [kh, c] : cells) {
      SCOPED_TRACE(kh);
      const bool anchored = std::stod(kh) > t.step * (first - 1) + 0.0001;
      EXPECT_EQ(c[0], "-----");
      EXPECT_EQ(c[1], "-----");
      EXPECT_EQ(c[2] != "-----", anchored);
      EXPECT_EQ(c[3] != "-----", anchored);
    }
    if (t.steps == 6) {
      const struct {
        const char* kh;
        const char* anchor;
        double tension;
      } hand[] = {{"0.150", "12.7mm 7本より x2", 126.2},
                  {"0.200", "12.7mm 7本より x5", 325.7},
                  {"0.250", "12.7mm 7本より x8", 537.7},
                  {"0.300", "15.2mm 7本より x8", 766.6}};
      for (const auto& h : hand) {
        SCOPED_TRACE(h.kh);
        ASSERT_EQ(cells.count(h.kh), 1u);
        EXPECT_EQ(cells.at(h.kh)[2], h.anchor);
        EXPECT_NEAR(std::stod(cells.at(h.kh)[3]), h.tension, 0.05);
      }
      // The notice shows the last step's anchor, as its row does.
      EXPECT_NE(after.find(std::string("[") + hand[3].anchor + "]"), std::string::npos) << after;
    }
  }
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

// The anchor search ends the trial at a step near k 0.39: the notices of the steps done come
// first, each once, naming those steps; the stop names the point, the case, the state, the check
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
  // Before the stop, the anchor's notice of the steps done, its last the one before the stop.
  const std::string before = run.err.substr(0, run.err.find("必要張力を満足するアンカー"));
  EXPECT_EQ(count(before, "<アンカー種別> 選択されたアンカー["), 1) << before;
  EXPECT_NE(before.find(plat::fmt("段～第 %d 段（震度 ", at - 1)), std::string::npos) << before;
  EXPECT_EQ(count(before, "<アンカー工法による検討> 壁体自重で安全率を満足するため"), 1) << before;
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
