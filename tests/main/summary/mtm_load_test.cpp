// Loading the summary table from VNQRES.DAT, VNQHSK.DAT and VNQSBL.DAT.
#include "main/summary/mtm_load.h"

#include <gtest/gtest.h>

#include "main/results/res_dat.h"
#include "tests/main/summary/summary_fixture.h"
#include "tests/support/program_folder.h"

namespace {

using qlv_test::ResBearing;
using qlv_test::ResCase;
using qlv_test::ResPoint;

// Two points, case 0 with both variants.
ResCase TwoPointCase(int c = 0) {
  ResCase rc;
  rc.c = c;
  ResPoint a;
  a.y = 3.5;
  a.stab = {
      {{1.234, 1.2, 1.5, 1.2}, {1.456, 1.2, 1.6, 1.2}, {1.1, 1.0, 1.3, 1.0}, {1.2, 1.0, 1.4, 1.0}}};
  ResPoint b = a;
  b.y = -12;
  b.n = 1;
  rc.pts = {a, b};
  rc.hanryoku = {{{-12, 350.5, 120.25, 400, 8}, {-12, 360, 130, 400, 7.5}}};
  return rc;
}

struct MtmLoadTest : ::testing::Test {
  // Cases without bearing lines get sandy ground in every section.
  void Write(const qlv_test::ResHead& h, int jb, std::vector<ResCase> cases) {
    for (ResCase& c : cases)
      c.sections.resize(jb);
    qlv_test::write_text(dir.path() / "VNQRES.DAT",
                         qlv_test::ResText(h, int(cases.at(0).pts.size()), jb, cases));
    msg.entries.clear();
  }
  qlv_test::TempDir dir;
  qlv::MtmData m;
  qlv::MessageRecorder msg;
};

TEST_F(MtmLoadTest, StabilityAndWallBase) {
  for (int psf : {0, 1}) {
    SCOPED_TRACE(psf);
    qlv_test::ResHead h;
    h.psf = psf;
    Write(h, 0, {TwoPointCase()});
    qlv::LoadMtmResults(m, dir.path(), msg);
    ASSERT_EQ(m.MtmLoadOk, -1);
    EXPECT_EQ(m.MtmSecCnt, 1);
    const qlv::MtmRec& r = m.Rec(0, 0);
    EXPECT_EQ(r.CaseNo, (qlv::Arr<int, 2>{0, 0}));
    EXPECT_EQ(r.KntY[1], -12);
    EXPECT_EQ(r.StabOn[0], (qlv::Arr<int, 2>{1, 1}));
    EXPECT_EQ(r.StabOn[1], (qlv::Arr<int, 2>{1, 0})); // n = 1
    EXPECT_EQ(r.KatsudoF[0][0], psf ? 1.1 : 1.234);
    EXPECT_EQ(r.KatsudoF[0][1], psf ? 1.2 : 1.456);
    EXPECT_EQ(r.TentoFa[0][0], psf ? 1.0 : 1.2);
    EXPECT_EQ(r.ShijiCnt, 1); // no ground section: the wall base alone
    EXPECT_EQ(r.ShijiNm[0], "壁 体 底 面");
    EXPECT_EQ(r.ShijiLvTxt[0], " (-12.000m)");
    EXPECT_EQ(r.ShijiP1[0][1], 360);
    EXPECT_EQ(r.ShijiOn, (qlv::Arr<int, 2>{1, 1}));
    EXPECT_EQ(m.Rec(1, 0).CaseNo, (qlv::Arr<int, 2>{-1, -1}));
  }
}

TEST_F(MtmLoadTest, BearingLayouts) {
  struct Case {
    int code;
    int cnt;
    const char* name1;
    double lv1;
    const char* name2;
  };
  // Groups: sand (level -15, qa 500), clay (-20, 300), improved (-25, 200).
  const Case cases[] = {
      {0, 2, "砂 質 土 面", -15, ""}, {1, 3, "砂 質 土 面", -15, "粘 性 土 面"},
      {2, 2, "粘 性 土 面", -20, ""}, {3, 3, "砂 質 土 面", -15, "改良地盤面 "},
      {4, 2, "改良地盤面 ", -25, ""}, {5, 2, "岩盤面 ", -15, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    ResCase rc = TwoPointCase();
    ResBearing b;
    b.code = c.code;
    b.g = {-15, 500, 210, 110, 6, -20, 300, 190, 90, 7, -25, 200, 170, 80, 9};
    ResBearing b1 = b;
    b1.g[2] = 999; // P1' with the surcharge
    rc.sections = {{b, b1}, {b, b1}};
    Write({}, 2, {rc});
    qlv::LoadMtmResults(m, dir.path(), msg);
    ASSERT_EQ(m.MtmSecCnt, 2);
    for (int s = 0; s < 2; ++s) {
      const qlv::MtmRec& r = m.Rec(0, s);
      EXPECT_EQ(r.ShijiCnt, c.cnt);
      EXPECT_EQ(r.ShijiNm[1], c.name1);
      EXPECT_EQ(r.ShijiLv[1], c.lv1);
      EXPECT_EQ(r.ShijiNm[2], c.name2);
      EXPECT_EQ(r.ShijiNm[0], "壁 体 底 面");
    }
    const qlv::MtmRec& r = m.Rec(0, 0);
    if (c.code == 0 || c.code == 1 || c.code == 3 || c.code == 5) {
      EXPECT_EQ(r.ShijiP1[1][1], 999);
    }
    if (c.code == 1) {
      EXPECT_EQ(r.ShijiQa[2][0], 300);
    }
  }
}

// The engine makes no bearing check of a variant whose base reaction it finds negative, and
// writes that reaction as it left it: an edge pressure below 0, a loaded width below 0, or both
// pressures 0 (the resultant at an edge). Each at its edge: -0.001 against 0, and 0 and 0 against
// 0.001 and 0.
TEST(BearingCancelled, ReadFromTheBaseReactionTheEngineWrote) {
  struct Case {
    double p1, p2, b;
    bool cancelled;
  } cases[] = {
      {350.5, 120.25, 8, false}, {-0.001, 120.25, 8, true}, {0.001, 0, 8, false},
      {350.5, -0.001, 8, true},  {350.5, 0, 0, false},      {350.5, 0, -0.001, true},
      {0, 0, 0, true},           {0, 0, 8, true},           {-1179.02, 0, 5.1, true},
  };
  for (const Case& c : cases) {
    qlv::ResHanryokuRec h;
    h.P1 = c.p1, h.P2 = c.p2, h.B = c.b, h.Allow = 402.75;
    EXPECT_EQ(qlv::BearingCancelled(h), c.cancelled) << c.p1 << " " << c.p2 << " " << c.b;
  }
}

// A column whose bearing check was cancelled: marked in every section; its ground layers take
// neither their level nor the reaction-form switch from the zeros of that column, which come
// from the column that was checked, or stay unnamed when neither was.
TEST_F(MtmLoadTest, CancelledBearingColumnIsMarkedAndLendsNoLevel) {
  struct Case {
    const char* what;
    bool cancel0, cancel1;
    const char* level_text; // of the rock layer
    int qg;
  } cases[] = {
      {"both checked", false, false, " (-15.000m)", 1},
      {"without the surcharge cancelled", true, false, " (-15.000m)", 1},
      {"with the surcharge cancelled", false, true, " (-15.000m)", 1},
      {"both cancelled", true, true, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResCase rc = TwoPointCase();
    if (c.cancel0)
      rc.hanryoku[0] = {-12, -1179.02, 0, 402.75, 5.1};
    if (c.cancel1)
      rc.hanryoku[1] = {-12, 0, 0, 402.75, 0};
    ResBearing checked;
    checked.code = 5;
    checked.g = {-15, 500, 210, 110, 6};
    checked.qg = 1;
    const ResBearing zeros{5, {}, 0}; // what the engine writes for a variant not checked
    rc.sections = {{c.cancel0 ? zeros : checked, c.cancel1 ? zeros : checked},
                   {c.cancel0 ? zeros : checked, c.cancel1 ? zeros : checked}};
    Write({}, 2, {rc});
    qlv::LoadMtmResults(m, dir.path(), msg);
    ASSERT_EQ(m.MtmLoadOk, -1);
    for (int s = 0; s < 2; ++s) {
      const qlv::MtmRec& r = m.Rec(0, s);
      EXPECT_EQ(r.ShijiCancel[0] != eng::BearingCancel::made, c.cancel0);
      EXPECT_EQ(r.ShijiCancel[1] != eng::BearingCancel::made, c.cancel1);
      EXPECT_EQ(r.ShijiNm[1], "岩盤面 ");
      EXPECT_EQ(r.ShijiLvTxt[1], c.level_text);
      EXPECT_EQ(r.QgSw, c.qg);
    }
  }
}

TEST_F(MtmLoadTest, OneBaseReactionVariantLeavesColumnOneOfTheLayers) {
  ResCase rc = TwoPointCase();
  rc.m = 1;
  ResBearing b;
  b.g = {-15, 500, 210, 110, 6};
  ResBearing b1 = b;
  b1.g[2] = 999;
  rc.sections = {{b, b1}};
  Write({}, 1, {rc});
  qlv::LoadMtmResults(m, dir.path(), msg);
  const qlv::MtmRec& r = m.Rec(0, 0);
  EXPECT_EQ(r.ShijiOn, (qlv::Arr<int, 2>{1, 0}));
  EXPECT_EQ(r.ShijiP1[1][0], 210);
  EXPECT_EQ(r.ShijiP1[1][1], 0);   // read, not applied
  EXPECT_EQ(r.ShijiP1[0][1], 360); // the second base-reaction line still is
}

TEST_F(MtmLoadTest, EccentricLoadAndStraightSlip) {
  ResCase c1 = TwoPointCase(1), c4 = TwoPointCase(4);
  Write({}, 2, {c1, c4});
  qlv_test::write_text(dir.path() / "VNQHSK.DAT", qlv_test::HskFText({{1, 0, 1.2, 1.234, 1.5},
                                                                      {1, 1, 1.2, 0.0001, 1.1},
                                                                      {4, 0, 1.0, 0, 0},
                                                                      {4, 1, 1.0, 0, 0}}));
  qlv::LoadMtmResults(m, dir.path(), msg);
  qlv::LoadMtmHsk(m, dir.path(), msg);
  ASSERT_TRUE(msg.entries.empty());
  EXPECT_EQ(m.MtmRunDate, (qlv::Arr<int, 3>{26, 12, 13}));
  for (int s = 0; s < 2; ++s) {
    const qlv::MtmRec& r = m.Rec(1, s);
    EXPECT_EQ(r.HskF[0], 1.234); // the slip-circle result wins
    EXPECT_EQ(r.HskF[1], 1.1);   // 0.0001 counts as not computed
    EXPECT_EQ(r.HskOn, (qlv::Arr<int, 2>{1, 1}));
    const qlv::MtmRec& n = m.Rec(4, s);
    EXPECT_EQ(n.HskOn, (qlv::Arr<int, 2>{0, 0}));
    EXPECT_EQ(n.HskFa[0], 0);
    EXPECT_EQ(n.HskNm, "偏心傾斜荷重");
  }
  qlv_test::write_text(dir.path() / "VNQSBL.DAT", "4,1,2.5,1.2\r\n");
  qlv::LoadMtmSbl(m, dir.path());
  EXPECT_EQ(m.MtmSblRead, 1);
  for (int s = 0; s < 2; ++s) {
    EXPECT_EQ(m.Rec(4, s).SbrF[0][1], 2.5);
    EXPECT_EQ(m.Rec(4, s).SbrFa[0][1], 1.2);
    EXPECT_EQ(m.Rec(4, s).SbrF[0][0], 0);
    EXPECT_EQ(m.Rec(1, s).SbrF[0][1], 0);
  }
  // A damaged file is ignored like a missing one.
  qlv_test::write_text(dir.path() / "VNQSBL.DAT", "4,7,2.5,1.2\r\n");
  qlv::LoadMtmSbl(m, dir.path());
  EXPECT_EQ(m.MtmSblRead, 0);
}

TEST_F(MtmLoadTest, ColumnOneMarkedAbsent) {
  ResCase rc = TwoPointCase();
  rc.pts[0].n = 1;
  rc.m = 1;
  Write({}, 0, {rc, TwoPointCase(3)});
  qlv::LoadMtmResults(m, dir.path(), msg);
  qlv::MarkMtmSurColumns(m);
  EXPECT_EQ(m.Rec(0, 0).CaseNo, (qlv::Arr<int, 2>{0, -1}));
  EXPECT_EQ(m.Rec(3, 0).CaseNo, (qlv::Arr<int, 2>{3, 3}));
}

TEST_F(MtmLoadTest, MissingAndDamagedFiles) {
  struct Case {
    const char* name;
    std::string res, hsk;
    const char* message;
    std::string skip = {};
  };
  const std::string good = qlv_test::ResText({}, 2, 0, {TwoPointCase()});
  const std::string hsk = qlv_test::HskFText({{0, 0, 1.2, 1.3, 0}});
  const Case cases[] = {
      // The list of checks not made: the line and what it should hold, and that a new
      // calculation writes it again.
      {"skip list cut", good, hsk,
       "検討省略ファイル [VNQSKIP.DAT] の内容が正しくありません。\r\n1 "
       "行目（最後の行）に行末がなく、"
       "ファイルが途中で切れています。\r\n新しく計算を実行すると、このファイルは書き直されます。",
       "0,0,0,0,0,0,0,\"x\""},
      {"skip list with a stray value", good, hsk,
       "検討省略ファイル [VNQSKIP.DAT] の内容が正しくありません。\r\n1 行目の 8 "
       "番目の項目（省略の理"
       "由）が正しくありません。二重引用符で囲んだ文が入ります（1 行に 7 つの整数と理由の 8 "
       "項目）。"
       "\r\n新しく計算を実行すると、このファイルは書き直されます。",
       "0,0,0,0,0,0,0,1,\"x\"\r\n"},
      {"no result file", "", hsk, "計算結果ファイル [VNQRES.DAT] が開けません!"},
      {"result file cut", good.substr(0, good.size() / 2), hsk,
       "計算結果ファイル [VNQRES.DAT] の内容が正しくありません。"},
      {"no eccentric file", good, "", "偏心傾斜荷重データファイル [VNQHSK.DAT] が開けません!"},
      {"eccentric case 9", good, qlv_test::HskFText({{9, 0, 1, 1, 1}}),
       "偏心傾斜荷重データファイル [VNQHSK.DAT] の内容が正しくありません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qlv_test::TempDir d;
    if (!c.res.empty())
      qlv_test::write_text(d.path() / "VNQRES.DAT", c.res);
    if (!c.hsk.empty())
      qlv_test::write_text(d.path() / "VNQHSK.DAT", c.hsk);
    if (!c.skip.empty())
      qlv_test::write_text(d.path() / "VNQSKIP.DAT", c.skip);
    qlv::MtmData mm;
    qlv::MessageRecorder rec;
    qlv::LoadMtmResults(mm, d.path(), rec);
    if (mm.MtmLoadOk == -1)
      qlv::LoadMtmHsk(mm, d.path(), rec);
    EXPECT_EQ(mm.MtmLoadOk, 0);
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].text, c.message);
    EXPECT_EQ(rec.entries[0].caption, "Error");
  }
}

} // namespace

namespace {

// The coverage sample's result files as the engine wrote them (the golden copies, with a run
// stamp put back): the bearing check with the surcharge on the wall is the second row of the
// wall base in L.W.L. normal (P1 167.765, P2 63.317 on 6.000 against 400.000), and the
// eccentric-load file holds both rows of every case.
TEST(MtmLoadOfTheCoverageSample, WallBaseWithTheSurchargeOnTheWall) {
  const std::filesystem::path engine =
      std::filesystem::path(QLV_SOURCE_DIR) / "tests/e2e/golden/coverage/program";
  qlv_test::TempDir dir;
  std::filesystem::copy_file(engine / "VNQRES.DAT", dir.path() / "VNQRES.DAT");
  std::string hsk = qlv_test::read_text(engine / "VNQHSK.DAT");
  const std::string stamp = "  YY,  MM,  DD,  hh,  mm,  ss";
  const size_t at = hsk.find(stamp);
  ASSERT_NE(at, std::string::npos);
  hsk.replace(at, stamp.size(), "  26,  12,  13,   9,   5,  30");
  qlv_test::write_text(dir.path() / "VNQHSK.DAT", hsk);

  qlv::MtmData m;
  qlv::MessageRecorder msg;
  qlv::LoadMtmResults(m, dir.path(), msg);
  qlv::LoadMtmHsk(m, dir.path(), msg);
  EXPECT_TRUE(msg.entries.empty());
  EXPECT_EQ(m.MtmLoadOk, -1);
  for (int c : {0, 1, 3, 4, 6}) {
    const qlv::MtmRec& r = m.Rec(c, 0);
    EXPECT_EQ(r.ShijiOn[1], 1) << c;
    EXPECT_EQ(r.HskNm, "偏心傾斜荷重") << c;
  }
  const qlv::MtmRec& r = m.Rec(0, 0);
  EXPECT_DOUBLE_EQ(r.ShijiP1[0][0], 157.784);
  EXPECT_DOUBLE_EQ(r.ShijiP1[0][1], 167.765);
  EXPECT_DOUBLE_EQ(r.ShijiP2[0][1], 63.317);
  EXPECT_DOUBLE_EQ(r.ShijiB[0][1], 6.0);
  EXPECT_DOUBLE_EQ(r.ShijiQa[0][1], 400.0);
}

} // namespace
