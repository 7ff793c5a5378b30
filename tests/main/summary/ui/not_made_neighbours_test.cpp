// More checks the engine could not make, read as such wherever they are shown: the fill pull-out
// of a cellular block with no overturning moment, the base reaction of a tide-level trial step
// that came out negative, and the cases of a seismic-coefficient trial whose bearing check was
// cancelled in another state than the seismic one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <array>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "main/results/res_dat.h"
#include "main/results/skip_dat.h"
#include "main/results/tr_res.h"
#include "main/results/ui/result_viewer.h"
#include "main/results/ui/trial_results.h"
#include "main/summary/ui/frm_matom.h"
#include "platform/qt/display_grid.h"
#include "platform/qt/row_tabs.h"
#include "tests/main/shell/qt_app.h"
#include "tests/main/summary/ui/computed_sample.h"

namespace {

namespace fs = std::filesystem;

using qlv_test::Compute;
using qlv_test::Computed;
using qlv_test::Fields;
using qlv_test::Lines;

constexpr const char* kNoMoment = "転倒モーメントが作用しないので検討を省略する";
constexpr const char* kNegative = "支持力検討はキャンセルしています(底面反力値がマイナス)";

int Count(const std::vector<std::string>& lines, const std::string& line) {
  int n = 0;
  for (const std::string& l : lines)
    n += l == line;
  return n;
}

int CountIn(const std::vector<std::string>& lines, const std::string& part) {
  int n = 0;
  for (const std::string& l : lines)
    for (size_t at = l.find(part); at != std::string::npos; at = l.find(part, at + 1))
      ++n;
  return n;
}

void ClickTab(plat::RowTabs* tabs, int i) {
  plat::RowTab* tab = tabs->tabButton(i);
  QTest::mouseClick(tab, Qt::LeftButton, {}, tab->rect().center());
  QApplication::processEvents();
}

// The summary of a computed project opened and its report made (帳票作成, three decimals).
void MakeSummaryReport(const qlv::Project& prj) {
  qlv::MessageRecorder msg;
  qlv::FrmMatom m(prj, msg);
  ASSERT_TRUE(msg.entries.empty()) << msg.entries[0].text;
  m.AskDecimals = [] { return 3; };
  m.CmdMake()->click();
  ASSERT_EQ(m.result(), QDialog::Accepted);
}

// The checks of table 0 and check code `check` that the list names, as (case, point, variant,
// method).
std::set<std::tuple<int, int, int, int>> Listed(const qlv::SkipDat& d, int check) {
  std::set<std::tuple<int, int, int, int>> out;
  for (const qlv::SkipRec& r : d.Recs)
    if (r.At.Table == qlv::kSkipTableRes && r.At.Check == check)
      out.insert({r.At.CaseNo, r.At.Point, r.At.Variant, r.At.Method});
  return out;
}

// The block wall's calculation, per case in file order (L.W.L. normal and seismic, H.W.L. normal
// and seismic) and surcharge variant: whether the resultant on the wall base, x = (ΣMV − ΣMH) /
// ΣV from the sums along the base of the lowest point (c) in 検討点毎の結果.CSV, fields 13, 15
// and 16, falls in front of the toe, where no bearing check can be made.
std::vector<std::array<bool, 2>> BlockWallInFront(const fs::path& program) {
  std::vector<std::array<bool, 2>> out;
  int variant = 0;
  for (const std::string& line : Lines(program / "検討点毎の結果.CSV")) {
    const std::vector<std::string> f = Fields(line);
    if (f.size() > 1 && (f[1] == "ωなし" || f[1] == "ωあり"))
      variant = f[1] == "ωあり" ? 1 : 0;
    if (f.size() < 17 || f[1].rfind("c点(", 0) != 0)
      continue;
    if (variant == 0)
      out.emplace_back();
    out.back()[variant] = (std::stod(f[15]) - std::stod(f[16])) / std::stod(f[13]) < 0;
  }
  return out;
}

// The coverage sample's cellular block stands on Sec.2 (-6.0 m); its fill pull-out resists the
// overturning moment of the horizontal forces, ΣMH = 485.646 kN·m/m in L.W.L. normal (its golden
// 17SNAKA, both surcharge variants: the surcharge on the wall acts vertically). An other external
// force there, given as the moment −485.646 in that case alone, leaves no overturning moment:
// F = (Wt + ΣMf) / Ph cannot be formed, and neither the pull-out nor the overturning check of
// Sec.2 is made in L.W.L. normal. Every other case keeps its moment and its checks.
void CancelSec2Moment(qlv::Project& p, double overturning_factor) {
  qlv::GaiRec& f = p.GaiDat[0][0];
  f.Name = "逆向きモーメント";
  f.MSw = 1;
  f.MH = -485.646;
  f.Y = -3.0;
  f.Psf[2] = overturning_factor;
  f.Use[1] = 1;
  p.GaiCnt[0] = 1;
}

// The lines of Ph of a 17SNAKA report: the first two are those of L.W.L. normal, the first case
// reported, in its two surcharge variants.
std::vector<std::string> PhLines(const fs::path& report) {
  std::vector<std::string> ph;
  for (const std::string& l : Lines(report))
    if (l.find("Ph = ") != std::string::npos)
      ph.push_back(l);
  return ph;
}

TEST(CoverageWithoutOverturningMoment, ShippedMomentIsTheOneCancelled) {
  const auto ph =
      PhLines(fs::path(QLV_SOURCE_DIR) / "tests/e2e/golden/coverage/program" / "17SNAKA.PDT");
  ASSERT_GE(ph.size(), 2u);
  EXPECT_EQ(ph[0], "01      Ph = 485.646  (kN・m/m)");
  EXPECT_EQ(ph[1], "01      Ph = 485.646  (kN・m/m)");
}

// Safety factors: F of Sec.2 in L.W.L. normal, both variants, reads as not made with the reason
// in the report, the trace, the list beside the result file, the viewer, the summary report and
// CSV and both result lists; VNQRES.DAT keeps its 0.000; the other cases keep their numbers.
TEST(CoverageWithoutOverturningMoment, ThePullOutCheckReadsAsNotMadeEverywhere) {
  const auto run = Compute("coverage", [](qlv::Project& p) { CancelSec2Moment(p, 1.0); });
  ASSERT_EQ(run->run.exit_code, 0) << run->run.err;
  const fs::path& program = run->program.path();

  // 17SNAKA: the safety-factor form of both variants of L.W.L. normal; the five other cases
  // (L.W.L. and H.W.L. normal and seismic, M.S.L. normal) keep F with its verdict.
  const auto snaka = Lines(program / "17SNAKA.PDT");
  EXPECT_EQ(Count(snaka, "02      F = ─────────── = ----  ... 省略"), 2);
  EXPECT_EQ(Count(snaka, std::string("04      ※ ") + kNoMoment), 2);
  EXPECT_EQ(CountIn(snaka, "  ... OK"), 2 * 4);
  EXPECT_EQ(CountIn(snaka, "= 0.000"), 0);
  // The trace: F of both variants with its reason. Its design ratio stands: the sample's design
  // moment, with the factors of the earth pressures, is 601.861 (the next test), 116.215 left.
  const auto txt = Lines(program / "中詰め抜け出し.TXT");
  EXPECT_EQ(Count(txt, "   F = ─────────── = ----  ... 省略"), 2);
  EXPECT_EQ(CountIn(txt, "----  ... 省略"), 2);
  EXPECT_EQ(Count(txt, std::string("  ※ ") + kNoMoment), 2);

  // VNQRES.DAT keeps 0.000 in group C6; the list names those four values and no other.
  const auto res = qlv::ReadResDat(program);
  const auto skip = qlv::ReadSkipDat(program);
  ASSERT_TRUE(res.Ok());
  ASSERT_TRUE(skip.Ok()) << skip.Problem;
  const qlv::ResKntRec& sec2 = res.Data.FindCase(0)->Knt[1];
  for (int v : {0, 1}) {
    EXPECT_EQ(sec2.SnkSw[v], 1);
    EXPECT_EQ(sec2.SnkSf[v], 0.0);
    EXPECT_GT(sec2.SnkRatio[v], 1.0);
  }
  // F of both variants; the overturning of both, by safety factor and before the anchor.
  EXPECT_EQ(Listed(skip.Data, qlv::kSkipPullOut),
            (std::set<std::tuple<int, int, int, int>>{{0, 1, 0, 0}, {0, 1, 1, 0}}));
  EXPECT_EQ(Listed(skip.Data, qlv::kSkipOver),
            (std::set<std::tuple<int, int, int, int>>{
                {0, 1, 0, 0}, {0, 1, 1, 0}, {0, 1, 0, 2}, {0, 1, 1, 2}}));
  EXPECT_TRUE(Listed(skip.Data, qlv::kSkipSlide).empty());
  for (const qlv::SkipRec& r : skip.Data.Recs)
    EXPECT_EQ(r.Reason, kNoMoment);

  // The result lists: the value 省略 under the pull-out rows, the reason below the point.
  const auto kekb = Lines(program / "26KEKB.PDT");
  EXPECT_EQ(Count(kekb, "03     省略"), 2 + 2); // pull-out and overturning, both variants
  EXPECT_EQ(Count(kekb, std::string("00     ※ 抜け出し：") + kNoMoment), 1);
  EXPECT_EQ(
      Count(kekb, std::string("00     ※ 抜け出し（壁体上の上載荷重を考慮した場合）：") + kNoMoment),
      1);
  const auto sheet = Lines(program / "25KEKB.PDT");
  EXPECT_EQ(CountIn(sheet, std::string("-6.000 m 面  ※ 抜け出し")), 2);

  qlv_test::qt_app();
  // The viewer: with the pull-out box ticked, Sec.2's rows (4 and 5) show 省略, judged neither
  // way, and the note says why; H.W.L. normal keeps F with OK.
  qlv::frmDispResult w(res.Data, run->sample.project->KntNameSw, nullptr, skip.Data);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  for (int tab : {0, 3}) {
    SCOPED_TRACE("tab " + std::to_string(tab));
    ClickTab(w.SSTabA(), tab);
    QTest::mouseClick(w.Chk_Snk(tab), Qt::LeftButton, {}, QPoint(8, w.Chk_Snk(tab)->height() / 2));
    ASSERT_TRUE(w.Chk_Snk(tab)->isChecked());
    const plat::DisplayCells& g = w.grd1(tab)->Cells();
    for (int row : {4, 5}) {
      EXPECT_EQ(g.Text(row, 6) == "省略", tab == 0) << g.Text(row, 6);
      EXPECT_EQ(g.Text(row, 7), "1.20");
      EXPECT_EQ(g.Text(row, 8), tab == 0 ? "---" : "OK");
    }
    EXPECT_EQ(w.Lbl_Skip(tab)->isVisible(), tab == 0);
    if (tab == 0) {
      EXPECT_EQ(w.Lbl_Skip(tab)->text().toStdString(), std::string("※ 省略：") + kNoMoment);
    }
  }
  ClickTab(w.SSTabA(), 0);
  fs::create_directories(QLV_TEST_OUTPUT);
  EXPECT_TRUE(w.grab().save(QString(QLV_TEST_OUTPUT) + "/frm_disp_result_pull_out.png"));
  w.close();

  // The summary report and CSV: the pull-out sub-rows of Sec.2 give the reason.
  MakeSummaryReport(*run->sample.project);
  const auto report = Lines(program / "02MATOM.PDT");
  EXPECT_EQ(Count(report, std::string("03     ") + kNoMoment + " *  "), 1);
  EXPECT_EQ(Count(report, std::string("04     ") + kNoMoment + " *  "), 1);
  EXPECT_EQ(CountIn(Lines(program / "結果のまとめ.CSV"), std::string(kNoMoment) + " *"), 2);
}

// Partial factors: the given moment takes 1.2393 × 485.646 = 601.861 for overturning, Sec.2's
// design moment in L.W.L. normal. Both the ratio of the partial factors and F shown for
// reference are not made.
TEST(CoverageWithoutOverturningMoment, UnderPartialFactorsTheRatioReadsAsNotMade) {
  const auto run = Compute("coverage", [](qlv::Project& p) {
    CancelSec2Moment(p, 1.2393);
    p.PsfMethod = 1;
    p.SfAlso = 0;
  });
  ASSERT_EQ(run->run.exit_code, 0) << run->run.err;
  const fs::path& program = run->program.path();
  const auto snaka = Lines(program / "17SNAKA.PDT");
  // The design moment is gone in both variants.
  const auto ph = PhLines(program / "17SNAKA.PDT");
  ASSERT_GE(ph.size(), 2u);
  EXPECT_EQ(ph[0], "01      Ph = 0.000  (kN・m/m)");
  EXPECT_EQ(ph[1], "01      Ph = 0.000  (kN・m/m)");
  int dashes = 0;
  for (const std::string& l : snaka)
    dashes += l.rfind("04 ", 0) == 0 && l.find("=   ----  ... 省略") != std::string::npos;
  EXPECT_EQ(dashes, 2);
  EXPECT_EQ(Count(snaka, std::string("05      ※ ") + kNoMoment), 2);

  const auto keka = Lines(program / "26KEKA.PDT");
  EXPECT_EQ(Count(keka, "03     省略"), 2 + 2);
  EXPECT_EQ(Count(keka, std::string("00     ※ 抜け出し：") + kNoMoment), 1);

  const auto res = qlv::ReadResDat(program);
  const auto skip = qlv::ReadSkipDat(program);
  ASSERT_TRUE(res.Ok());
  ASSERT_TRUE(skip.Ok()) << skip.Problem;
  qlv_test::qt_app();
  qlv::frmDispResult w(res.Data, 1, nullptr, skip.Data);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  ClickTab(w.SSTabA(), 0);
  QTest::mouseClick(w.Chk_Snk(0), Qt::LeftButton, {}, QPoint(8, w.Chk_Snk(0)->height() / 2));
  // Partial factors in columns 3 to 8, safety factors for reference in 9 to 14; data from row 3.
  const plat::DisplayCells& g = w.grd1(0)->Cells();
  for (int row : {5, 6})
    for (int col : {6, 12}) {
      EXPECT_EQ(g.Text(row, col), "省略") << row << "," << col;
      EXPECT_EQ(g.Text(row, col + 2), "---");
    }

  // The summary shows the partial factors: the ratio's reason.
  MakeSummaryReport(*run->sample.project);
  EXPECT_EQ(CountIn(Lines(program / "結果のまとめ.CSV"), std::string(kNoMoment) + " *"), 2);
}

// The block wall's tide-level trial at kh 0.15, L.W.L. 0.0 to H.W.L. 1.5 by 0.5: in the seismic
// state the resultant at the wall base, x = (ΣMV − ΣMH) / ΣV of the lowest point, falls in front
// of the toe at the low tides; there the step has no bearing check. Which steps those are is
// judged from the sums the trial's step-per-column table gives, independently of the engine.
class BlockWallTideTrial : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    run_ = Compute("block_wall", [](qlv::Project& p) {
             p.JknKh = {0.15, 0.20, 0.15};
             p.TideTrialSw = 1;
             p.TideTrialPitch = 0.5;
           }).release();
  }
  static void TearDownTestSuite() {
    delete run_;
    run_ = nullptr;
  }
  // Per state, the steps whose resultant lies in front of the toe, from "_TRH.CSV".
  static std::vector<std::set<int>> InFront() {
    std::vector<std::set<int>> out(2);
    std::vector<double> v, mh, mv;
    int state = -1, point = -1;
    for (const std::string& line : Lines(qlv_test::DataTable(*run_, "_TRH.CSV"))) {
      const std::vector<std::string> f = Fields(line);
      if (f[0] == "常  時" || f[0] == "地震時")
        state = f[0] == "地震時" ? 1 : 0;
      if (f.size() > 1 && f[1].rfind("検討点 ", 0) == 0)
        point = f[1].back() - 'a';
      if (point != 2 || f.size() < 3)
        continue;
      auto values = [&] {
        std::vector<double> x;
        for (size_t k = 3; k < f.size(); ++k)
          x.push_back(std::stod(f[k]));
        return x;
      };
      if (f[2] == "∑V")
        v = values();
      else if (f[2] == "∑MH")
        mh = values();
      else if (f[2] == "∑MV") {
        mv = values();
        for (size_t i = 0; i < v.size(); ++i)
          if ((mv[i] - mh[i]) / v[i] < 0)
            out[state].insert(static_cast<int>(i));
      }
    }
    return out;
  }
  static Computed* run_;
};
Computed* BlockWallTideTrial::run_ = nullptr;

// The two tables beside the data give the reason in place of P1, "----" for P2, b and the
// bearing values; the table the main program reads keeps its numbers and the list beside the
// result file names those steps.
TEST_F(BlockWallTideTrial, AStepWithoutBearingCheckReadsAsSuchInItsTables) {
  ASSERT_EQ(run_->run.exit_code, 0) << run_->run.err;
  const std::vector<std::set<int>> in_front = InFront();
  // The low tides in the seismic state, never in the normal one.
  EXPECT_TRUE(in_front[0].empty());
  ASSERT_FALSE(in_front[1].empty());
  ASSERT_LT(in_front[1].size(), 4u);

  // _TRH: the rows P1, P2, b of each state, one column per step from the fourth.
  int state = -1;
  int rows = 0;
  for (const std::string& line : Lines(qlv_test::DataTable(*run_, "_TRH.CSV"))) {
    const std::vector<std::string> f = Fields(line);
    if (f[0] == "常  時" || f[0] == "地震時")
      state = f[0] == "地震時" ? 1 : 0;
    if (f.size() < 3 || (f[2] != "P1" && f[2] != "P2" && f[2] != "b"))
      continue;
    ++rows;
    for (size_t k = 3; k < f.size(); ++k) {
      const bool cancelled = in_front[state].count(static_cast<int>(k - 3)) > 0;
      if (!cancelled)
        EXPECT_NO_THROW(std::stod(f[k])) << line;
      else
        EXPECT_EQ(f[k], f[2] == "P1" ? kNegative : "----") << line;
    }
  }
  EXPECT_EQ(rows, 6);

  // _TRV: a row per step; after tide, R.W.L. and three points' two checks, P1, P2, b and the
  // rock's four bearing values.
  state = -1;
  int steps = 0;
  for (const std::string& line : Lines(qlv_test::DataTable(*run_, "_TRV.CSV"))) {
    const std::vector<std::string> f = Fields(line);
    if (f[0] == "常  時" || f[0] == "地震時") {
      state = f[0] == "地震時" ? 1 : 0;
      steps = 0;
      continue;
    }
    if (f.size() != 2 + 6 + 3 + 4 || f[0].empty() || !std::isdigit(f[0][0]))
      continue;
    const bool cancelled = in_front[state].count(steps++) > 0;
    EXPECT_EQ(f[8] == kNegative, cancelled) << line;
    for (size_t k = 9; k < f.size(); ++k)
      EXPECT_EQ(f[k] == "----", cancelled) << line;
  }

  // TR_RES.CSV keeps the negative numbers; VNQSKIP.DAT names each such step, point 0.
  const auto table = qlv::ReadTrialTable(run_->program.path());
  ASSERT_TRUE(table.Ok()) << table.Problem;
  const auto skip = qlv::ReadSkipDat(run_->program.path());
  ASSERT_TRUE(skip.Ok()) << skip.Problem;
  std::set<std::pair<int, int>> listed;
  for (const qlv::SkipRec& r : skip.Data.Recs) {
    if (r.At.Check != qlv::kSkipBearing)
      continue;
    EXPECT_EQ(r.At.Table, qlv::kSkipTableTrial);
    EXPECT_EQ(r.At.Point, 0);
    EXPECT_EQ(r.At.Variant, 0);
    EXPECT_EQ(r.Reason, kNegative);
    listed.insert({r.At.CaseNo, r.At.Step});
  }
  std::set<std::pair<int, int>> expected;
  for (int s : {0, 1})
    for (int i : in_front[s]) {
      expected.insert({s, i});
      EXPECT_LT(table.Data.TrialRes[i].P1[s][0], 0.0) << i;
    }
  EXPECT_EQ(listed, expected);
}

// The trial window as a user sees it: 省略 and dashes in the reaction columns of those steps, the
// numbers elsewhere, the reason below the grid; the result viewer's base reaction of L.W.L.
// seismic, the trial's first step, likewise.
TEST_F(BlockWallTideTrial, TheTrialWindowAndTheViewerShowTheReactionAsNotMade) {
  ASSERT_EQ(run_->run.exit_code, 0) << run_->run.err;
  const std::vector<std::set<int>> in_front = InFront();
  qlv_test::qt_app();
  const auto table = qlv::ReadTrialTable(run_->program.path());
  const auto skip = qlv::ReadSkipDat(run_->program.path());
  ASSERT_TRUE(table.Ok());
  ASSERT_TRUE(skip.Ok());
  qlv::FrmTrial t(table.Data, 0, nullptr, skip.Data);
  t.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
  const plat::DisplayCells& g = t.MFG1()->Cells();
  const int n = table.Data.TrialStepCnt;
  // Three points: P1, P2, b in columns 9, 10, 11.
  for (int s : {0, 1})
    for (int i = 0; i < n; ++i) {
      const int row = g.FixedRows() + s * n + i;
      const bool cancelled = in_front[s].count(i) > 0;
      EXPECT_EQ(g.Text(row, 9) == "省略", cancelled) << row;
      EXPECT_EQ(g.Text(row, 10) == "----", cancelled) << row;
      EXPECT_EQ(g.Text(row, 11) == "----", cancelled) << row;
    }
  EXPECT_TRUE(t.LblSkip()->isVisible());
  EXPECT_EQ(t.LblSkip()->text().toStdString(), std::string("※ 省略：") + kNegative);
  fs::create_directories(QLV_TEST_OUTPUT);
  EXPECT_TRUE(t.grab().save(QString(QLV_TEST_OUTPUT) + "/frm_trial_reaction_not_made.png"));
  t.close();

  // The calculation itself is the trial's first step in L.W.L. seismic and its last in H.W.L.
  // seismic (tide 1.5, R.W.L. 1.5).
  ASSERT_TRUE(in_front[1].count(0));
  ASSERT_FALSE(in_front[1].count(n - 1));
  const auto res = qlv::ReadResDat(run_->program.path());
  ASSERT_TRUE(res.Ok());
  qlv::frmDispResult w(res.Data, 0, nullptr, skip.Data);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  for (int tab : {1, 4}) {
    SCOPED_TRACE("tab " + std::to_string(tab));
    ClickTab(w.SSTabA(), tab);
    const plat::DisplayCells& r = w.Grd3(tab)->Cells();
    EXPECT_EQ(r.Text(2, 1) == "省略", tab == 1) << r.Text(2, 1);
    EXPECT_EQ(r.Text(2, 2) == "----", tab == 1) << r.Text(2, 2);
    EXPECT_EQ(r.Text(2, 3) == "----", tab == 1) << r.Text(2, 3);
    EXPECT_EQ(r.Text(2, 5) == "---", tab == 1); // H.W.L.: its P1 against the allowed
    EXPECT_EQ(w.Lbl_Skip(tab)->isVisible(), tab == 1);
    if (tab == 1) {
      EXPECT_EQ(w.Lbl_Skip(tab)->text().toStdString(), std::string("※ 省略：") + kNegative);
    }
  }
  ClickTab(w.SSTabA(), 1);
  EXPECT_TRUE(w.grab().save(QString(QLV_TEST_OUTPUT) + "/frm_disp_result_reaction_not_made.png"));
}

// The calculation itself: L.W.L. seismic, its resultant in front of the toe, has no bearing check.
// The bearing report says so in place of judging the negative toe pressure, the bearing CSV in
// place of the bearing values it could not form, both result lists in place of P1, P2, b and the
// bearing values; the other cases keep theirs.
TEST_F(BlockWallTideTrial, TheCalculationsReportsTellTheBearingCheckCancelled) {
  ASSERT_EQ(run_->run.exit_code, 0) << run_->run.err;
  const fs::path& program = run_->program.path();
  const std::vector<std::array<bool, 2>> in_front = BlockWallInFront(program);
  ASSERT_EQ(in_front.size(), 4u);
  int cases = 0, variants = 0;
  for (const auto& c : in_front) {
    cases += c[0];
    variants += c[0] + c[1];
  }
  ASSERT_TRUE(in_front[1][0]); // L.W.L. seismic
  ASSERT_EQ(cases, 1);

  // The reports show the variant the bearing check takes, one here: the toe pressure of the three
  // other cases is judged, the fourth's is not.
  const auto shiji = Lines(program / "18SHIJI.PDT");
  EXPECT_EQ(Count(shiji, "$0  VXT_SJ05.PFM"), 4 - cases);
  EXPECT_EQ(Count(shiji, std::string("00    ※ ") + kNegative), cases);
  // Both variants of every case in the CSV.
  const auto csv = Lines(program / "各ケースの支持力.CSV");
  EXPECT_EQ(Count(csv, std::string(",,") + kNegative), variants);
  EXPECT_EQ(CountIn(csv, ",,岩盤のqa"), 8 - variants);

  for (const char* list : {"26KEKB.PDT", "25KEKB.PDT"}) {
    SCOPED_TRACE(list);
    const auto l = Lines(program / list);
    EXPECT_EQ(Count(l, std::string("00     ※ 底面反力：") + kNegative), cases);
  }
  // The table form: P1 in field 01, P2 and b in 02 and 03, qa of the rock in 05.
  const auto kekb = Lines(program / "26KEKB.PDT");
  EXPECT_EQ(Count(kekb, "01      省略"), cases);
  EXPECT_EQ(Count(kekb, "02      ----"), cases);
  EXPECT_EQ(Count(kekb, "03     ----"), cases);
  EXPECT_EQ(CountIn(kekb, "qa =    ----"), cases);
  EXPECT_EQ(CountIn(kekb, "岩盤面( -5.000m)"), 4 - cases); // no level where none was formed
  EXPECT_EQ(CountIn(kekb, "qa =1000.000"), 4 - cases);
  // The drawn form's text block.
  const auto keka = Lines(program / "25KEKB.PZA");
  EXPECT_EQ(CountIn(keka, "P1 =    省略"), cases);
  EXPECT_EQ(CountIn(keka, "    P1 ="), 4);
}

// The block wall's seismic trial with a bollard pull of 100 kN/m at the crown (+2.5) on the base
// plane in L.W.L. normal: there the resultant falls in front of the toe whatever the seismic
// coefficient (BlockWallInFront of the calculation, whose normal cases are every step's). The
// message after the
// trial names that case at every step beside the seismic ones; H.W.L. normal, without the pull,
// is not named.
TEST(BlockWallKhTrialNormalCase, TheMessageNamesEveryCaseAndStepWithoutBearingCheck) {
  const auto c = Compute(
      "block_wall",
      [](qlv::Project& p) {
        qlv::GaiRec& f = p.GaiDat[0][0];
        f.Name = "船舶けん引力";
        f.H = 100.0;
        f.Y = 2.5;
        f.Use[2] = 1;
        p.GaiCnt[0] = 1;
      },
      "1\r\n0.1\r\n0.2\r\n0.05\r\n");
  ASSERT_EQ(c->run.exit_code, 0) << c->run.err;
  const std::vector<std::array<bool, 2>> in_front = BlockWallInFront(c->program.path());
  ASSERT_EQ(in_front.size(), 4u);
  EXPECT_TRUE(in_front[0][0]);
  EXPECT_FALSE(in_front[2][0]);
  const std::string& err = c->run.err;
  const size_t at =
      err.find("設計震度トライアルの次の震度では、支持力の検討をキャンセルしています。");
  ASSERT_NE(at, std::string::npos) << err;
  const std::string listed = err.substr(at);
  EXPECT_NE(listed.find("\n  L.W.L. 常  時  kh = 0.100, 0.150, 0.200\n"), std::string::npos)
      << listed;
  EXPECT_EQ(listed.find("H.W.L. 常  時"), std::string::npos) << listed;
  EXPECT_NE(listed.find("\n  L.W.L. 地震時  kh = "), std::string::npos) << listed;
}

} // namespace
