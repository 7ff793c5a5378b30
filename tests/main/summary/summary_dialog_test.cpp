// The summary window's core: what it shows for a record, the slip entry rule, the tabs and the
// report button.
#include "main/summary/summary_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/cp932.h"
#include "tests/main/summary/summary_fixture.h"
#include "tests/support/program_folder.h"

namespace {

using qlv_test::ResCase;
using qlv_test::ResPoint;

// Builds case c with n points: the first at +3.5 m, the rest all at -12 m. The last two stability
// lines stay zero, so tests built on this need a head with psf 0 to see the factors 1.2 and 1.5.
ResCase PointsCase(int c, int n) {
  ResCase rc;
  rc.c = c;
  for (int i = 0; i < n; ++i) {
    ResPoint p;
    p.y = i == 0 ? 3.5 : -12;
    p.stab = {{{1.2, 1.2, 1.5, 1.2}, {1.3, 1.2, 1.6, 1.2}, {}, {}}};
    rc.pts.push_back(p);
  }
  // The allowable value is 0 in both variants, which is what BearingWithoutQaHidesTheQaGroup
  // relies on.
  rc.hanryoku = {{{-12, 350, 120, 0, 8}, {-12, 360, 130, 0, 7.5}}};
  return rc;
}

struct SummaryDialogTest : ::testing::Test {
  // Writes both result files and then loads the window from them. The point count comes from the
  // first case, so cases must not be empty and each case needs the same number of points. The
  // section count is written as 0, so the cases must carry no ground sections.
  void Load(const std::vector<ResCase>& cases, const qlv_test::ResHead& h = {}) {
    qlv_test::write_text(dir.path() / "VNQRES.DAT",
                         qlv_test::ResText(h, int(cases[0].pts.size()), 0, cases));
    std::vector<qlv_test::HskF> rows;
    // One eccentric-load row per case, for the variant without the surcharge only: 1.3 against
    // 1.2.
    for (const ResCase& c : cases)
      rows.push_back({c.c, 0, 1.2, 1.3, 0});
    qlv_test::write_text(dir.path() / "VNQHSK.DAT", qlv_test::HskFText(rows));
    qlv::LoadSummaryDialog(f, m, *prj, msg);
  }
  qlv_test::TempDir dir;
  // Initialised from dir, so dir has to be declared before it.
  std::unique_ptr<qlv::Project> prj = qlv_test::SummaryProject(dir.path().string());
  qlv::MtmData m;
  qlv::MtmForm f;
  qlv::MessageRecorder msg;
};

TEST_F(SummaryDialogTest, OnlyArbitraryTideCasesOpenOnTabSix) {
  Load({PointsCase(6, 2), PointsCase(7, 2), PointsCase(8, 2)});
  EXPECT_TRUE(msg.entries.empty());
  EXPECT_EQ(m.MtmCaseTab, 6);
  for (int c = 0; c < 9; ++c)
    EXPECT_EQ(f.CaseTabEnabled[c], c >= 6);
  // A file with 0 ground sections still gives one section tab.
  EXPECT_TRUE(f.SecTabEnabled[0]);
  EXPECT_FALSE(f.SecTabEnabled[1]);
  EXPECT_EQ(f.LblKK[0], "a点(+3.500m)");
  EXPECT_EQ(f.LblKK[1], "b点(-12.000m)");
  EXPECT_FALSE(f.VsbVisible);
}

TEST_F(SummaryDialogTest, FivePointsScroll) {
  // Set before Load, because the labels are filled while loading.
  prj->KntNameSw = 1;
  Load({PointsCase(0, 5)});
  EXPECT_TRUE(f.VsbVisible);
  // Three points stay in view at the far end: at position 2 the rows show points 3, 4 and 5, and
  // the fourth row is blank.
  EXPECT_EQ(f.VsbMax, 2);
  EXPECT_EQ(f.LblKK[0], "Sec.1(+3.500m)");
  qlv::ScrollSummary(f, m, 2);
  EXPECT_EQ(f.LblKK[0], "Sec.3(-12.000m)");
  EXPECT_EQ(f.LblKT[2], "Sec.5(-12.000m)");
  EXPECT_EQ(f.LblKK[3], "");
  EXPECT_EQ(f.Stab[0].KL[3], "");
  // Sliding is 1.2 against a required 1.2, and the window shows equality as its own sign.
  EXPECT_EQ(f.Stab[0].KSign[0], "=");
}

TEST_F(SummaryDialogTest, OverturningForms) {
  struct Case {
    int kijun, tento_d, c;
    const char* left;
    const char* right;
  };
  // With kijun 2 the switch tento_d picks the form. In the d form the computed 1.5 stands left and
  // the limit 1.2 right; in the |e| form the two change sides. The case number picks the divisor:
  // B/2 or B/6 for case 0, B/3 for cases 4 and 7.
  const Case cases[] = {
      {0, 0, 0, "1.500", "1.200"},         {2, 1, 0, "d=1.500", "B/2=1.200"},
      {2, 1, 4, "d=1.500", "B/3=1.200"},   {2, 0, 0, "|e|=1.200", "B/6=1.500"},
      {2, 0, 7, "|e|=1.200", "B/3=1.500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.right);
    qlv_test::ResHead h;
    h.kijun = c.kijun, h.tento_d = c.tento_d;
    // Drops the records of the previous round, since the rounds load different case numbers into
    // the same table.
    m = qlv::MtmData{};
    Load({PointsCase(c.c, 2)}, h);
    EXPECT_EQ(f.Stab[0].TL[0], c.left);
    EXPECT_EQ(f.Stab[0].TR[0], c.right);
  }
}

TEST_F(SummaryDialogTest, BearingWithoutQaHidesTheQaGroup) {
  Load({PointsCase(0, 2)});
  EXPECT_EQ(m.Rec(0, 0).ShijiCnt, 1);
  EXPECT_FALSE(f.Col[0].QaVisible);
  EXPECT_FALSE(f.Col[0].LblVisible[3]);
  EXPECT_EQ(f.Col[0].SL[0], "350.000");
  EXPECT_EQ(f.Col[0].SSign[0], ">");
  EXPECT_FALSE(f.TxtCVisible[2]);
  EXPECT_TRUE(f.TxtCVisible[6]); // eccentric row
  // The eccentric-load factor that Load wrote, shown although the qa group is hidden.
  EXPECT_EQ(f.Col[0].SL[3], "1.300");
}

TEST_F(SummaryDialogTest, SlipEntriesAndTabChanges) {
  // Negative, too large or non-numeric input becomes zero; accepted input is padded to three
  // decimals.
  const std::pair<const char*, const char*> entries[] = {
      {"120", "0.000"}, {"-1", "0.000"}, {"99.999", "99.999"}, {"1.5", "1.500"}, {"abc", "0.000"}};
  for (auto [in, out] : entries)
    EXPECT_EQ(qlv::NormaliseSlipEntry(in), out) << in;

  Load({PointsCase(0, 2), PointsCase(3, 2)});
  f.Col[0].SlipF[1] = "1.5";
  f.Col[0].SlipFa[1] = "1.2";
  // Leaving the box both reformats the entry and sets the sign, here from 1.5 against 1.2.
  qlv::LeaveSlipBox(f, 0, 1, false);
  EXPECT_EQ(f.Col[0].SlipF[1], "1.500");
  EXPECT_EQ(f.Col[0].SlipSign[1], ">");
  f.TxtC[8] = "円弧すべり1";
  qlv::SelectSummaryCase(f, m, 3);
  EXPECT_EQ(m.Rec(0, 0).SbrF[1][0], 1.5); // stored into the record shown before
  EXPECT_EQ(m.Rec(0, 0).SbrNm[1], "円弧すべり1");
  EXPECT_EQ(f.TxtC[8], "");
  // Going back refills the boxes from the record, so the entries survive only because the earlier
  // tab change stored them.
  qlv::SelectSummaryCase(f, m, 0);
  EXPECT_EQ(f.Col[0].SlipF[1], "1.500");
  EXPECT_EQ(f.TxtC[8], "円弧すべり1");
}

TEST_F(SummaryDialogTest, ReportButtonWritesWithTheChosenDecimals) {
  Load({PointsCase(0, 2)});
  // The callback supplies the number of decimals, which ends up in MtmDecimals.
  ASSERT_TRUE(qlv::SummaryMakeReport(
      f, m, *prj, [] { return 2; }, msg));
  EXPECT_EQ(m.MtmDecimals, 2);
  for (const char* name : {"VNQMTM.DAT", "02MATOM.PDT", "結果のまとめ.CSV"})
    EXPECT_TRUE(std::filesystem::exists(dir.path() / name)) << name;
  // Sliding 1.2 against 1.2 in two decimals: "    1.20" in 8 bytes, " 1.20" in 5.
  const std::string pdt = plat::sj_to_utf8_lossy(qlv_test::read_text(dir.path() / "02MATOM.PDT"));
  EXPECT_NE(pdt.find("\r\n03         1.20 ≧  1.20    \r\n"), std::string::npos);
}

TEST_F(SummaryDialogTest, UnwritableCaptionsFileKeepsTheWindow) {
  Load({PointsCase(0, 2)});
  std::filesystem::create_directory(dir.path() / "VNQMTM.DAT"); // a folder in its place
  EXPECT_FALSE(qlv::SummaryMakeReport(
      f, m, *prj, [] { return 3; }, msg));
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text,
            "ファイル [VNQMTM.DAT] が作成できません。\r\n同じ名前のフォルダがあります。");
  // The captions file is written before the report, and its failure stops the rest.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "02MATOM.PDT"));
}

// Neither result file exists, yet only one message appears, and no captions file is left behind.
TEST_F(SummaryDialogTest, MissingResultsCloseOnActivation) {
  qlv::LoadSummaryDialog(f, m, *prj, msg);
  EXPECT_TRUE(qlv::SummaryClosesOnActivate(m));
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "VNQMTM.DAT"));
}

} // namespace
