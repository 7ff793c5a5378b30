// The fishing-port check: rows worked by hand (tanθ, |ε|, Q = γa'·B·N/2, F = Q·B/V rounded
// down), the boxes' rules, the table, and one opening of the dialog against its files.
#include <gtest/gtest.h>

#include "main/eccload/fishing_port.h"
#include "main/eccload/harbour.h"
#include "platform/cp932.h"
#include "tests/main/eccload/chart_fixture.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;

qlv::HskDatRow Row(int case_no, int tpj, double v, double h, double b, double e, double phi = 45,
                   double n = 0) {
  qlv::HskDatRow r;
  r.PtNo = case_no;
  r.TpJ = tpj;
  r.V = v;
  r.H = h;
  r.B = b;
  r.E = e;
  r.FAllow = 2.5;
  r.Phi = phi;
  r.N = n;
  // A base reaction the ground takes: the engine made the bearing check.
  r.P1 = 100;
  r.P2 = 50;
  r.BDash = b;
  return r;
}

qlv::HskCharts Charts() {
  qlv::HskCharts charts;
  for (int k = 0; k < 4; ++k)
    charts[k] = qlv_test::Chart(qlv_test::VerticalCurves(10.0 * (k + 1)));
  return charts;
}

TEST(CalcFishingRows, TheWorkedRow) {
  // tanθ = 157.02/523.4 = 0.300, |ε| = 2·0.87/12.5 = 0.1392 → 0.139; the stored N 25 stays;
  // Q = 10·12.5·25/2 = 1562.5; F = 1562.5·12.5/523.4 = 37.3161 → 37.316 (down).
  const std::vector<qlv::HskDatRow> rows = {Row(3, 0, 523.4, 157.02, 12.5, 0.87, 30, 25)};
  const qlv::HskCharts charts = Charts();
  std::array<qlv::HskFpRec, qlv::kHskFpMax> fp{};
  EXPECT_FALSE(qlv::CalcFishingRows({rows, charts, 10, {}}, fp).has_value());
  EXPECT_EQ(fp[0].TanTheta, 0.3);
  EXPECT_EQ(fp[0].EpsAbs, 0.139);
  EXPECT_EQ(fp[0].N, 25);
  EXPECT_DOUBLE_EQ(fp[0].Q, 1562.5);
  EXPECT_DOUBLE_EQ(fp[0].F, 37.316);
  // F rounds down: 37.3169 would not become 37.317.
  const auto t = qlv::BuildFishingTable(rows, fp, qlv::BuildCaseNames(false, ""));
  EXPECT_EQ(t[0].f, "37.316");
  EXPECT_EQ(t[0].case_name, "H.W.L. 常  時");
  EXPECT_EQ(t[0].tan_theta, "0.300");
  EXPECT_EQ(t[0].eps, "0.139");
}

TEST(CalcFishingRows, AZeroVOrBStopsAtThatRow) {
  const qlv::HskCharts charts = Charts();
  std::array<qlv::HskFpRec, qlv::kHskFpMax> fp{};
  std::vector<qlv::HskDatRow> rows = {Row(0, 0, 100, 20, 10, 1.5), Row(1, 0, 0, 20, 0, 1.5),
                                      Row(2, 0, 100, 20, 10, 1.5)};
  EXPECT_EQ(qlv::CalcFishingRows({rows, charts, 10, {}}, fp), "鉛直力(t)が不正です！");
  EXPECT_EQ(fp[0].N, 100);
  EXPECT_EQ(fp[2].N, 0); // not reached
  rows[1].V = 100;
  EXPECT_EQ(qlv::CalcFishingRows({rows, charts, 10, {}}, fp), "壁体底面幅(m)が不正です！");
}

TEST(FishingTable, CaptionsAndSeparators) {
  const auto names = qlv::BuildCaseNames(false, "");
  std::array<qlv::HskFpRec, qlv::kHskFpMax> fp{};
  using S = qlv::FpSeparator;
  {
    const std::vector<qlv::HskDatRow> rows = {Row(6, 0, 1, 0, 1, 0), Row(6, 1, 1, 0, 1, 0),
                                              Row(7, 0, 1, 0, 1, 0)};
    const auto t = qlv::BuildFishingTable(rows, fp, names);
    EXPECT_EQ(t[0].case_name, "任意潮位 常  時");
    EXPECT_EQ(t[1].case_name, "");
    EXPECT_EQ(t[1].surcharge, "上載あり");
    EXPECT_EQ(t[2].case_name, "任意潮位 地震時");
    EXPECT_EQ(t[0].below, S::Dotted);
    EXPECT_EQ(t[1].below, S::Solid);
    EXPECT_EQ(t[2].below, S::Solid); // the line under the last row
    EXPECT_FALSE(t[3].shown);
  }
  std::vector<qlv::HskDatRow> full;
  for (int i = 0; i < 18; ++i)
    full.push_back(Row(i / 2, i % 2, 1, 0, 1, 0));
  const auto t = qlv::BuildFishingTable(full, fp, names);
  EXPECT_EQ(t[16].below, S::Dotted);
  EXPECT_EQ(t[17].below, S::None); // the frame closes the table
  EXPECT_EQ(qlv::BuildCaseNames(true, "朔望平均")[8], "朔望平均 変動状態(引き波)");
  EXPECT_EQ(qlv::BuildCaseNames(true, "")[0], "L.W.L. 永続状態        ");
}

class FishingPortDialog : public ::testing::Test {
protected:
  void SetUp() override {
    qlv_test::WriteCharts(dir.path());
    prj.JbDat[0].GammaA[1] = 10;
    prj.CaseTide = {-0.5, 1.5, 0.8};
  }
  void WriteHsk(std::vector<qlv::HskDatRow> rows) {
    qlv::HskDat d;
    d.PsfSw = 0;
    d.RunDate = {26, 12, 13};
    d.RunTime = {17, 5, 9};
    d.ProcFile = "岸壁";
    d.Rows = std::move(rows);
    plat::write_file_bytes(dir.path() / "VNQHSK.DAT",
                           qlv::FormatHskDat(d, qlv::HskWriter::Harbour));
  }
  std::string Hsk() { return qlv_test::read_text(dir.path() / "VNQHSK.DAT"); }

  qlv_test::TempDir dir;
  qlv::Project prj;
  qlv::EccLoadState st;
  qlv::MessageRecorder msg;
};

// A fresh engine result (φ 45, N 0) at |ε| 0.3, tanθ 0.2: the 45° chart gives N 100,
// Q = 10·10·100/2 = 5000, F = 5000·10/100 = 500.
TEST_F(FishingPortDialog, BoxesRecomputeTheirRow) {
  WriteHsk({Row(0, 0, 100, 20, 10, 1.5), Row(0, 1, 100, 20, 10, -1.5)});
  qlv::FishingPortCheck chk(dir.path(), prj, st, msg);
  ASSERT_TRUE(chk.Open());
  EXPECT_TRUE(msg.entries.empty());
  auto t = chk.Table();
  EXPECT_EQ(t[0].phi, "45.0");
  EXPECT_EQ(t[0].n, "100.00");
  EXPECT_EQ(t[0].f, "500.000");
  EXPECT_EQ(t[1].eps, "0.300"); // |2e/B| of a negative e

  struct Step {
    const char* phi;
    const char *shown, *n, *f;
  };
  const Step steps[] = {
      {"33", "33.0", "40.00", "200.000"},    // 25 + 3/5·(50 − 25); F = 10·10·40/2·10/100
      {"32.25", "32.3", "36.50", "182.500"}, // 25 + 2.3/5·25 = 36.5
      {"95", "0.0", "36.50", "182.500"},     // out of range: φ 0, N kept
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.phi);
    chk.EnterPhi(1);
    EXPECT_EQ(chk.LeavePhi(1, s.phi), s.shown);
    t = chk.Table();
    EXPECT_EQ(t[1].n, s.n);
    EXPECT_EQ(t[1].f, s.f);
  }
  EXPECT_EQ(st.HskCurRow, 1);
  // Leaving without a change recomputes nothing: the typed N stays.
  EXPECT_EQ(chk.LeaveN(0, "0"), "0.00");
  EXPECT_EQ(chk.Table()[0].f, "0.000");
  chk.EnterPhi(0);
  EXPECT_EQ(chk.LeavePhi(0, "45.0"), "45.0");
  EXPECT_EQ(chk.Table()[0].n, "0.00");
  EXPECT_EQ(st.HskCurRow, 0);
  EXPECT_EQ(chk.LeaveN(0, "12.345abc"), "12.35");
  EXPECT_EQ(chk.Table()[0].f, "61.750"); // 10·10·12.35/2 = 617.5; ·10/100

  // The graph check: one chart for row 0, none for the φ 0 row.
  EXPECT_EQ(chk.GraphCheck(), qlv::FpGraph::One);
  chk.LeaveN(1, "36.5");
  EXPECT_EQ(chk.GraphCheck(), qlv::FpGraph::None);
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text, "φ = 0 時のグラフチェックは無効です");
  EXPECT_EQ(msg.entries[0].caption, "偏心傾斜荷重");
}

// "終了" writes φ, N and F into items 16, 14 and 15 and 0 into item 13; the next opening
// reads them back, keeping the typed N.
TEST_F(FishingPortDialog, FinishWritesTheRowsBackAndTheReport) {
  auto row = Row(4, 1, 100, 20, 10, 1.5);
  row.FBishop = 1.7;
  WriteHsk({row});
  const std::string line2 = plat::split_lines(Hsk())[1];
  {
    qlv::FishingPortCheck chk(dir.path(), prj, st, msg);
    ASSERT_TRUE(chk.Open());
    chk.LeaveN(0, "80");
    ASSERT_TRUE(chk.Finish());
  }
  const auto lines = plat::split_lines(Hsk());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], line2);
  EXPECT_EQ(lines[2], "4,1,1,100,20,10,10,0,1.5,100,50,2.5,0,80,400,45,0,0,0,0,0,0,0");
  EXPECT_TRUE(fs::exists(dir.path() / "20HSKKJ.PDT"));
  EXPECT_TRUE(fs::exists(dir.path() / "20HSKKJ.PZA"));

  qlv::FishingPortCheck again(dir.path(), prj, st, msg);
  ASSERT_TRUE(again.Open());
  EXPECT_EQ(again.Table()[0].n, "80.00");
  EXPECT_EQ(again.Table()[0].f, "400.000");
}

TEST_F(FishingPortDialog, OpeningsThatShowNoDialog) {
  // No exchange file.
  {
    qlv::FishingPortCheck chk(dir.path(), prj, st, msg);
    EXPECT_FALSE(chk.Open());
    EXPECT_EQ(msg.entries.back().text,
              "--- ERROR ---\n\n計算結果ファイル[VNQHSK.DAT]が開けません!\n");
  }
  // A damaged one.
  plat::write_file_bytes(dir.path() / "VNQHSK.DAT", "names\r\n1,0\r\n");
  {
    qlv::FishingPortCheck chk(dir.path(), prj, st, msg);
    EXPECT_FALSE(chk.Open());
    EXPECT_EQ(msg.entries.back().text,
              "--- ERROR ---\n\n計算結果ファイル[VNQHSK.DAT]の内容が正しくありません。\n");
  }
  // A row with V 0: its message, then the program's, and nothing is written.
  WriteHsk({Row(0, 0, 100, 20, 10, 1.5), Row(1, 0, 0, 0, 10, 0)});
  const std::string before = Hsk();
  msg.entries.clear();
  {
    qlv::FishingPortCheck chk(dir.path(), prj, st, msg);
    EXPECT_FALSE(chk.Open());
  }
  ASSERT_EQ(msg.entries.size(), 2u);
  EXPECT_EQ(msg.entries[0].text, "鉛直力(t)が不正です！");
  EXPECT_EQ(msg.entries[1].text, "プログラムを終了します。");
  EXPECT_EQ(msg.entries[1].icon, qlv::MsgIcon::None);
  EXPECT_EQ(Hsk(), before);
  EXPECT_FALSE(fs::exists(dir.path() / "20HSKKJ.PDT"));
}

// An allowable F of 0 or less judged every row OK: both windows refuse the file, naming the
// line of the record; a small positive one opens.
TEST_F(FishingPortDialog, AllowableFOfZeroOrLessIsRefusedByBothWindows) {
  struct Case {
    double allow;
    const char* message; // nullptr: opens
  } cases[] = {
      {0, "--- ERROR ---\n\n計算結果ファイル[VNQHSK.DAT]の 4 行目の許容Fが0以下です。\n"},
      {-2.5, "--- ERROR ---\n\n計算結果ファイル[VNQHSK.DAT]の 4 行目の許容Fが0以下です。\n"},
      {0.001, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.allow);
    std::vector<qlv::HskDatRow> rows = {Row(0, 0, 100, 20, 10, 1.5), Row(1, 0, 100, 20, 10, 1.5)};
    rows[1].FAllow = c.allow;
    WriteHsk(rows);
    msg.entries.clear();
    qlv::FishingPortCheck fp(dir.path(), prj, st, msg);
    qlv::HarbourCheck hb(dir.path(), prj, msg);
    EXPECT_EQ(fp.Open(), c.message == nullptr);
    EXPECT_EQ(hb.Open(), c.message == nullptr);
    if (!c.message) {
      EXPECT_TRUE(msg.entries.empty());
      continue;
    }
    ASSERT_EQ(msg.entries.size(), 2u);
    for (const auto& e : msg.entries)
      EXPECT_EQ(e.text, c.message);
  }
}

// N 1e308 gives F = 10·10·1e308/2·10/100, beyond the largest double: the file is not written
// with inf, the message names line and item.
TEST_F(FishingPortDialog, ANonNumberIsNotWritten) {
  WriteHsk({Row(4, 1, 100, 20, 10, 1.5)});
  const std::string before = Hsk();
  qlv::FishingPortCheck chk(dir.path(), prj, st, msg);
  ASSERT_TRUE(chk.Open());
  chk.LeaveN(0, "1e308");
  EXPECT_FALSE(chk.Finish());
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(
      msg.entries[0].text,
      "--- ERROR ---\n\n計算結果ファイル[VNQHSK.DAT]の 3 行目の 結果F漁港 が数値になりません。\n");
  EXPECT_EQ(Hsk(), before);
}

TEST_F(FishingPortDialog, AStaleCurrentRowFallsBackToTheFirst) {
  WriteHsk({Row(0, 0, 100, 20, 10, 1.5)});
  st.HskCurRow = 5;
  qlv::FishingPortCheck chk(dir.path(), prj, st, msg);
  ASSERT_TRUE(chk.Open());
  EXPECT_EQ(st.HskCurRow, 0);
}

} // namespace
