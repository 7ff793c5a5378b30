// Checks the engine did not make read as such in every table that shows a ratio. The coverage
// sample anchors its cap with 162.840 kN/m in the seismic state (325.680 kN per anchor every
// 2.0 m) at 45°: T·cos45° = 115.145 kN/m, and about Sec.1 (level 0.0, anchor at y 2.0) a moment
// of 230.290 kN·m/m. Where these are not below the horizontal force H or its moment MH of the
// plane, nothing is left to slide or overturn: the check is not made. At kh 0.12, the sample as
// shipped, every check is made; at kh 0.2 both checks of Sec.1 are not, in both seismic cases and
// both surcharge variants; at kh 0.15 only its overturning is. Which checks go is judged here
// from the anchor report's table, independently of the engine's judgement.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "main/results/res_dat.h"
#include "main/results/skip_dat.h"
#include "main/results/ui/result_viewer.h"
#include "main/summary/ui/frm_matom.h"
#include "platform/qt/display_grid.h"
#include "platform/qt/row_tabs.h"
#include "tests/main/shell/qt_app.h"
#include "tests/main/summary/ui/computed_sample.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kAnchorSlide = "アンカー力の水平分力が水平力以上のため、滑動の検討を省略する";
constexpr const char* kAnchorOver =
    "アンカー力のモーメントが転倒モーメント以上のため、転倒の検討を省略する";

using qlv_test::Compute;
using qlv_test::Computed;
using qlv_test::Fields;
using qlv_test::Lines;

// (case, point, variant, check) of a check not made.
using Check = std::tuple<int, int, int, int>;

// The checks the anchor takes away, from "必要アンカー張力.CSV": per case and surcharge variant
// the rows of the study points (a点, b点 for Sec.1, Sec.2) with H and MH (fields 7 and 9) and
// the anchor's TH and MTH (fields 21 and 23). The action left, (H − TH)·γa, must stay above
// 0.0001 (γa 1 for the safety factors) for the check to be made.
std::set<Check> AnchorTakesAway(const fs::path& program) {
  std::set<Check> out;
  int c = -1, l = 0;
  const char* const states[] = {"常  時", "地震時", "引波時"};
  const std::map<std::string, int> tides = {{"L.W.L.", 0}, {"H.W.L.", 1}, {"M.S.L.", 2}};
  bool rows = false;
  for (const std::string& line : Lines(program / "必要アンカー張力.CSV")) {
    const std::vector<std::string> f = Fields(line);
    if (line == "各ケース結果") {
      rows = true;
      continue;
    }
    if (!rows || f.size() != 26)
      continue;
    if (!f[1].empty()) {
      c = -1;
      for (int s = 0; s < 3; ++s)
        if (f[2] == states[s] && tides.count(f[1]))
          c = 3 * tides.at(f[1]) + s;
    }
    if (!f[3].empty())
      l = f[3] == "上載あり" ? 1 : 0;
    if (c < 0 || f[4].size() < 2)
      continue;
    const int j = f[4][0] - 'a';
    if (std::stod(f[7]) - std::stod(f[21]) <= 0.0001)
      out.insert({c, j, l, 0});
    if (std::stod(f[9]) - std::stod(f[23]) <= 0.0001)
      out.insert({c, j, l, 1});
  }
  return out;
}

std::set<Check> Listed(const qlv::SkipDat& d, int table, int method) {
  std::set<Check> out;
  for (const qlv::SkipRec& r : d.Recs)
    if (r.At.Table == table && r.At.Method == method)
      out.insert({r.At.CaseNo, r.At.Point, r.At.Variant, r.At.Check});
  return out;
}

const char* Reason(int check) {
  return check == 0 ? kAnchorSlide : kAnchorOver;
}

class CoverageAtKh02 : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    // With a trial of the one step kh 0.2, which repeats the calculation.
    run_ = Compute(
               "coverage",
               [](qlv::Project& p) {
                 p.JknKh = {0.2, 0.0, 0.2};
               },
               "1\r\n0.2\r\n0.2\r\n0.05\r\n")
               .release();
  }
  static void TearDownTestSuite() {
    delete run_;
    run_ = nullptr;
  }
  static const fs::path& Program() { return run_->program.path(); }
  static Computed* run_;
};
Computed* CoverageAtKh02::run_ = nullptr;

// The list beside the result file: the checks the anchor takes away and no other, each with the
// engine's words; VNQRES.DAT keeps 0.000 in their place.
TEST_F(CoverageAtKh02, TheListBesideTheResultFileNamesEveryCheckTheAnchorTakesAway) {
  ASSERT_EQ(run_->run.exit_code, 0) << run_->run.err;
  const std::set<Check> expected = AnchorTakesAway(Program());
  // Both checks of Sec.1 in both seismic cases (1, 4) and both variants, nothing at Sec.2.
  std::set<Check> sec1;
  for (int c : {1, 4})
    for (int l : {0, 1})
      for (int check : {0, 1})
        sec1.insert({c, 0, l, check});
  EXPECT_EQ(expected, sec1);
  const auto skip = qlv::ReadSkipDat(Program());
  ASSERT_TRUE(skip.Ok()) << skip.Problem;
  EXPECT_EQ(Listed(skip.Data, qlv::kSkipTableRes, qlv::kSkipSafety), expected);
  EXPECT_EQ(skip.Data.Recs.size(), expected.size()); // the partial factors carry no anchor
  for (const qlv::SkipRec& r : skip.Data.Recs)
    EXPECT_EQ(r.Reason, Reason(r.At.Check));
  const auto res = qlv::ReadResDat(Program());
  ASSERT_TRUE(res.Ok());
  for (const auto& [c, j, l, check] : expected) {
    const qlv::ResStabLine& line = res.Data.FindCase(c)->Knt[j].Stab[qlv::ResSlot(l, 0)];
    EXPECT_EQ(check == 0 ? line.Slide : line.Tento, 0.0);
  }
}

// The engine's reports and check tables: the reason where the ratio stood, never 0.000.
TEST_F(CoverageAtKh02, TheReportsAndCheckTablesGiveTheReasonInPlaceOfTheRatio) {
  ASSERT_EQ(run_->run.exit_code, 0) << run_->run.err;
  const std::set<Check> gone = AnchorTakesAway(Program());
  ASSERT_FALSE(gone.empty());
  // The result list, table form: the two check fields of each variant of Sec.1 in the seismic
  // cases read 省略, and a note per check gives the reason.
  int fields = 0, notes = 0;
  for (const std::string& l : Lines(Program() / "26KEKB.PDT")) {
    fields += l == "02     省略" || l == "03     省略";
    notes += l == std::string("00     ※ 滑動：") + kAnchorSlide ||
             l == std::string("00     ※ 転倒：") + kAnchorOver ||
             l == std::string("00     ※ 滑動（壁体上の上載荷重を考慮した場合）：") + kAnchorSlide ||
             l == std::string("00     ※ 転倒（壁体上の上載荷重を考慮した場合）：") + kAnchorOver;
  }
  EXPECT_EQ(fields, static_cast<int>(gone.size()));
  EXPECT_EQ(notes, static_cast<int>(gone.size()));
  // The drawn result list says why below each case's sheet.
  int sheet_notes = 0;
  for (const std::string& l : Lines(Program() / "25KEKB.PDT"))
    sheet_notes += l.rfind("00     +0.000 m 面  ※ ", 0) == 0 &&
                   l.find("アンカー張力を含む値") == std::string::npos;
  EXPECT_EQ(sheet_notes, static_cast<int>(gone.size()));

  // 検討点毎の結果.CSV: Fs and Fo of the characteristic values in columns 19 and 20.
  std::set<Check> seen;
  int c = -1, l = 0;
  for (const std::string& line : Lines(Program() / "検討点毎の結果.CSV")) {
    const std::vector<std::string> f = Fields(line);
    if (line.rfind(" L.W.L.", 0) == 0 || line.rfind(" H.W.L.", 0) == 0 ||
        line.rfind(" M.S.L.", 0) == 0) {
      const int row = line[1] == 'L' ? 0 : line[1] == 'H' ? 1 : 2;
      c = 3 * row + (line.find("地震時") != std::string::npos   ? 1
                     : line.find("引波時") != std::string::npos ? 2
                                                                : 0);
      continue;
    }
    if (f.size() > 1 && (f[1] == "ωなし" || f[1] == "ωあり"))
      l = f[1] == "ωあり" ? 1 : 0;
    if (f.size() < 21 || f[1].find("点(") == std::string::npos)
      continue;
    const int j = f[1][0] - 'a';
    for (int check : {0, 1}) {
      const std::string& cell = f[19 + check];
      if (cell == Reason(check))
        seen.insert({c, j, l, check});
      else
        EXPECT_NE(std::stod(cell), 0.0) << line; // a ratio stands only where made
    }
  }
  EXPECT_EQ(seen, gone);

  // 必要アンカー張力.CSV: F滑動 and F転倒 with the anchor, its last two columns.
  int anchor_cells = 0;
  for (const std::string& line : Lines(Program() / "必要アンカー張力.CSV")) {
    const std::vector<std::string> f = Fields(line);
    if (f.size() == 26)
      anchor_cells += (f[24] == kAnchorSlide) + (f[25] == kAnchorOver);
  }
  EXPECT_EQ(anchor_cells, static_cast<int>(gone.size()));

  // 各ケースの外力.CSV: the F of the characteristic force and moment rows.
  int case_cells = 0;
  for (const std::string& line : Lines(Program() / "各ケースの外力.CSV"))
    for (const std::string& f : Fields(line))
      case_cells += f == kAnchorSlide || f == kAnchorOver;
  EXPECT_EQ(case_cells, static_cast<int>(gone.size()));
}

// The trial's table of its one step, kh 0.2 as the calculation: the sliding and overturning cells
// of Sec.1 give the reasons where the calculation did not make the check.
TEST_F(CoverageAtKh02, TheTrialTableGivesTheReasonWhereTheRatioStood) {
  ASSERT_EQ(run_->run.exit_code, 0) << run_->run.err;
  const std::set<Check> gone = AnchorTakesAway(Program());
  const fs::path table = qlv_test::DataTable(*run_, "_KhTrl.CSV");
  ASSERT_FALSE(table.empty());
  std::set<Check> seen;
  int row = -1, l = 0, steps = 0;
  for (const std::string& line : Lines(table)) {
    const std::vector<std::string> f = Fields(line);
    if (line.rfind("L.W.L.", 0) == 0 || line.rfind("H.W.L.", 0) == 0 ||
        line.rfind("M.S.L.", 0) == 0) {
      row = line[0] == 'L' ? 0 : line[0] == 'H' ? 1 : 2;
      continue;
    }
    if (line.rfind("壁体上の上載荷重", 0) == 0)
      l = line == "壁体上の上載荷重考慮した場合" ? 1 : 0;
    if (f[0] != "0.200")
      continue;
    ++steps;
    // After kh, sliding and overturning of Sec.1, then of Sec.2.
    for (int j = 0; j < 2; ++j)
      for (int check : {0, 1}) {
        const std::string& cell = f[1 + 2 * j + check];
        if (cell == Reason(check))
          seen.insert({3 * row + 1, j, l, check});
        else
          EXPECT_NE(std::stod(cell), 0.0) << line;
      }
  }
  EXPECT_EQ(steps, 4); // two seismic cases, two variants
  EXPECT_EQ(seen, gone);
}

// The result viewer as a user reads it: on each seismic tab the rows of Sec.1 show 省略 with the
// value before the anchor in brackets, judged neither OK nor OUT, and the note says why.
TEST_F(CoverageAtKh02, TheResultViewerShowsTheChecksAsNotMadeWithTheirReasons) {
  ASSERT_EQ(run_->run.exit_code, 0) << run_->run.err;
  qlv_test::qt_app();
  auto res = qlv::ReadResDat(Program());
  auto skip = qlv::ReadSkipDat(Program());
  ASSERT_TRUE(res.Ok());
  ASSERT_TRUE(skip.Ok());
  const std::set<Check> gone = AnchorTakesAway(Program());
  qlv::frmDispResult w(res.Data, run_->sample.project->KntNameSw, nullptr, skip.Data);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  for (int i = 0; i < 9; ++i) {
    if (!w.SSTabA()->isTabEnabled(i))
      continue;
    SCOPED_TRACE("tab " + std::to_string(i));
    plat::RowTab* tab = w.SSTabA()->tabButton(i);
    QTest::mouseClick(tab, Qt::LeftButton, {}, tab->rect().center());
    QApplication::processEvents();
    ASSERT_EQ(w.SSTabA()->currentIndex(), i);
    const plat::DisplayCells& g = w.grd1(i)->Cells();
    int row = 1; // the safety-factor method alone: data from row 2
    bool any = false;
    for (int j = 0; j < res.Data.KntCnt; ++j)
      for (int l = 0; l < res.Data.FindCase(i)->Knt[j].RowCnt; ++l) {
        ++row;
        for (int check : {0, 1}) {
          const int col = 3 + 3 * check;
          const bool not_made = gone.count({i, j, l, check}) > 0;
          any = any || not_made;
          EXPECT_EQ(g.Text(row, col).rfind("省略(", 0) == 0, not_made) << g.Text(row, col);
          EXPECT_EQ(g.Text(row, col + 2) == "---", not_made) << g.Text(row, col + 2);
        }
      }
    EXPECT_EQ(w.Lbl_Skip(i)->isVisible(), any);
    if (any) {
      EXPECT_EQ(w.Lbl_Skip(i)->text().toStdString(),
                std::string("※ 省略：") + kAnchorSlide + "／" + kAnchorOver);
    }
  }
  w.SSTabA()->setCurrentIndex(1);
  fs::create_directories(QLV_TEST_OUTPUT);
  EXPECT_TRUE(w.grab().save(QString(QLV_TEST_OUTPUT) + "/frm_disp_result_not_made.png"));
}

// The summary: 省略 and the reasons in the window, the reasons in the report and the CSV, never
// "0.000 ＜ 1.100".
TEST_F(CoverageAtKh02, TheSummaryShowsTheChecksAsNotMadeInWindowReportAndCsv) {
  ASSERT_EQ(run_->run.exit_code, 0) << run_->run.err;
  qlv_test::qt_app();
  qlv::Project& prj = *run_->sample.project;
  qlv::MessageRecorder msg;
  qlv::FrmMatom w(prj, msg);
  ASSERT_TRUE(msg.entries.empty()) << msg.entries[0].text;
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  for (int c : {1, 4}) {
    SCOPED_TRACE("case " + std::to_string(c));
    QTabBar* tabs = w.STabA();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(c).center());
    QApplication::processEvents();
    ASSERT_EQ(w.Data().MtmCaseTab, c);
    int words = 0;
    for (QLabel* l : w.findChildren<QLabel*>())
      words += l->isVisible() && l->text() == "省略";
    EXPECT_EQ(words, 4); // sliding and overturning of Sec.1, without and with the surcharge
    EXPECT_TRUE(w.LblSkip()->isVisible());
    EXPECT_EQ(w.LblSkip()->text().toStdString(),
              std::string("※ 省略：") + kAnchorSlide + "／" + kAnchorOver);
    fs::create_directories(QLV_TEST_OUTPUT);
    w.grab().save(QString(QLV_TEST_OUTPUT) + "/frm_matom_not_made.png");
  }
  // The normal cases have made every check: no note.
  QTest::mouseClick(w.STabA(), Qt::LeftButton, {}, w.STabA()->tabRect(0).center());
  QApplication::processEvents();
  EXPECT_FALSE(w.LblSkip()->isVisible());

  w.AskDecimals = [] { return 3; };
  w.CmdMake()->click();
  ASSERT_EQ(w.result(), QDialog::Accepted);
  int report = 0;
  for (const std::string& l : Lines(Program() / "02MATOM.PDT")) {
    report +=
        l == std::string("03     ") + kAnchorSlide || l == std::string("04     ") + kAnchorSlide ||
        l == std::string("03     ") + kAnchorOver || l == std::string("04     ") + kAnchorOver;
    EXPECT_EQ(l.find("0.000 ＜"), std::string::npos) << l;
  }
  EXPECT_EQ(report, 8);
  int cells = 0;
  for (const std::string& l : Lines(Program() / "結果のまとめ.CSV")) {
    for (const char* r : {kAnchorSlide, kAnchorOver})
      for (size_t at = l.find(r); at != std::string::npos; at = l.find(r, at + 1))
        ++cells;
    EXPECT_EQ(l.find("0.000 ＜"), std::string::npos) << l;
  }
  EXPECT_EQ(cells, 8);
}

// At kh 0.15 the anchor takes away the overturning moment of Sec.1 but not its horizontal force:
// the safety-factor report keeps the sliding form and says, in the overturning form and below it,
// that overturning was not checked and why, never 0.000 with an empty verdict.
TEST(CoverageAtKh015, TheStabilityReportLeavesOutTheOverturningCheckAlone) {
  const auto run = Compute("coverage", [](qlv::Project& p) { p.JknKh = {0.15, 0.0, 0.15}; });
  ASSERT_EQ(run->run.exit_code, 0) << run->run.err;
  const std::set<Check> gone = AnchorTakesAway(run->program.path());
  for (const auto& [c, j, l, check] : gone)
    EXPECT_EQ(check, 1);
  ASSERT_FALSE(gone.empty());
  const std::vector<std::string> r = Lines(run->program.path() / "14SHOUSA.PDT");
  int dashes = 0, verdicts = 0, notes = 0, zero = 0;
  for (const std::string& l : r) {
    dashes += l == "09     ----";
    verdicts += l == "11  ... 省略";
    notes += l.find("以上のため、転倒の検討を省略する") != std::string::npos;
    zero += l == "09    0.000";
  }
  EXPECT_EQ(dashes, static_cast<int>(gone.size()));
  EXPECT_EQ(verdicts, static_cast<int>(gone.size()));
  EXPECT_EQ(notes, static_cast<int>(gone.size()));
  EXPECT_EQ(zero, 0);
}

// Under partial factors the anchor works on the safety factors shown for reference: their ratio,
// which would be negative, is not made, while the partial-factor ratios stand. The viewer's
// reference block and the check tables say so; the summary shows the partial factors.
TEST(CoverageAtKh02PartialFactors, TheReferenceSafetyFactorsTheAnchorTakesAwayReadAsNotMade) {
  const auto run = Compute("coverage", [](qlv::Project& p) {
    p.JknKh = {0.2, 0.0, 0.2};
    p.PsfMethod = 1;
    p.SfAlso = 0;
  });
  ASSERT_EQ(run->run.exit_code, 0) << run->run.err;
  const fs::path& program = run->program.path();
  const std::set<Check> gone = AnchorTakesAway(program);
  ASSERT_FALSE(gone.empty());
  const auto skip = qlv::ReadSkipDat(program);
  ASSERT_TRUE(skip.Ok()) << skip.Problem;
  EXPECT_EQ(Listed(skip.Data, qlv::kSkipTableRes, qlv::kSkipSafety), gone);
  EXPECT_TRUE(Listed(skip.Data, qlv::kSkipTableRes, qlv::kSkipPartial).empty());
  int csv = 0;
  for (const std::string& line : Lines(program / "検討点毎の結果.CSV"))
    for (const std::string& f : Fields(line))
      csv += f == kAnchorSlide || f == kAnchorOver;
  EXPECT_EQ(csv, static_cast<int>(gone.size()));

  qlv_test::qt_app();
  auto res = qlv::ReadResDat(program);
  ASSERT_TRUE(res.Ok());
  ASSERT_EQ(res.Data.PsfMethod, 1);
  qlv::frmDispResult w(res.Data, 0, nullptr, skip.Data);
  const auto [c, j, l, check] = *gone.begin();
  const plat::DisplayCells& g = w.grd1(c)->Cells();
  // Partial factors in columns 3 to 8, the safety factors for reference in 9 to 14; data rows
  // from 3, two for Sec.1.
  const int row = 3 + l;
  EXPECT_EQ(g.Text(row, 9 + 3 * check).rfind("省略(", 0), 0u) << g.Text(row, 9 + 3 * check);
  EXPECT_EQ(g.Text(row, 11 + 3 * check), "---");
  EXPECT_NE(g.Text(row, 3 + 3 * check), "省略");
  EXPECT_NE(std::stod(g.Text(row, 3 + 3 * check)), 0.0);
}

// The seismic-coefficient trial of the block wall from kh 0.10 to 0.20: where the resultant at
// the wall base falls in front of the toe, x = (ΣMV − ΣMH) / ΣV < 0 from the step's sums of the
// lowest point, the step has no bearing check. The table says so in place of p1, p2, b and the
// loads it hands on, the exchange file hands on none for that step, and the message names the
// steps.
TEST(BlockWallKhTrial, AStepWhoseBearingCheckWasCancelledReadsAsNotMade) {
  const auto c = Compute(
      "block_wall", [](qlv::Project&) {}, "1\r\n0.1\r\n0.2\r\n0.05\r\n");
  const qlv_test::RunResult& run = c->run;
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const fs::path table = qlv_test::DataTable(*c, "_KhTrl.CSV");
  ASSERT_FALSE(table.empty());
  const std::string cancelled = "支持力検討はキャンセルしています(底面反力値がマイナス)";
  std::map<int, std::vector<std::string>> cancelled_kh; // tide row -> kh
  int row = -1, variant = 0, steps = 0;
  for (const std::string& line : Lines(table)) {
    const std::vector<std::string> f = Fields(line);
    if (line.rfind("L.W.L.", 0) == 0 || line.rfind("H.W.L.", 0) == 0) {
      row = line[0] == 'L' ? 0 : 1;
      continue;
    }
    if (line == "壁体上の上載荷重考慮しない場合" || line == "壁体上の上載荷重考慮した場合") {
      variant = line == "壁体上の上載荷重考慮した場合" ? 1 : 0;
      continue;
    }
    // A step: kh, three points' sliding and overturning, then p1, p2, b, then H, q, x, B, then
    // V, H, MV, MH of each point; the lowest point (c) last.
    if (f.size() != 1 + 6 + 4 + 5 + 13 || f[0].empty() || !std::isdigit(f[0][0]) || f[8].empty())
      continue;
    ++steps;
    const double v = std::stod(f[25]), mv = std::stod(f[27]), mh = std::stod(f[28]);
    const bool in_front = (mv - mh) / v < 0;
    EXPECT_EQ(f[8] == cancelled, in_front) << line;
    if (in_front) {
      for (int k : {9, 10, 12, 13, 14, 15})
        EXPECT_EQ(f[k], "----") << line;
      if (variant == 0)
        cancelled_kh[row].push_back(f[0]);
    } else {
      EXPECT_NE(f[8], cancelled);
      EXPECT_NO_THROW(std::stod(f[8]));
    }
  }
  EXPECT_GE(steps, 6);
  ASSERT_FALSE(cancelled_kh.empty());
  // The exchange file: flag 0 for those steps, whatever their loads.
  const std::vector<std::string> khbsp = Lines(c->program.path() / "VNQKHBSP.DAT");
  int r = -1, v = 0;
  for (const std::string& line : khbsp) {
    const std::vector<std::string> f = Fields(line);
    if (f.size() == 3) {
      r = std::stoi(f[0]);
      v = std::stoi(f[1]);
      continue;
    }
    if (v != 0 || f.size() != 6)
      continue;
    const auto& kh = cancelled_kh[r];
    const bool step_cancelled = std::find(kh.begin(), kh.end(), f[0]) != kh.end();
    if (step_cancelled) {
      EXPECT_EQ(f[1], "0") << line;
    }
  }
  // The message names the steps of each seismic case.
  std::string names = "設計震度トライアルの次の震度では、支持力の検討をキャンセルしています。";
  for (const auto& [row_no, kh] : cancelled_kh) {
    std::string list;
    for (const std::string& k : kh)
      list += (list.empty() ? "" : ", ") + k;
    names += std::string("\n  ") + (row_no == 0 ? "L.W.L." : "H.W.L.") + " 地震時  kh = " + list;
  }
  EXPECT_NE(run.err.find("底面反力値がマイナスとなるケースがありました。\n" + names),
            std::string::npos)
      << run.err;
}

} // namespace
