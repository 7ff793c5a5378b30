// The result viewer's store and tab tables, built from result records made in the test.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "main/results/res_dat.h"
#include "main/results/result_tables.h"
#include "platform/input_numbers.h"

namespace {

using qlv::Judgement;
using qlv::kJudgeBlack;
using qlv::kJudgeBlue;
using qlv::kJudgeRed;
using qlv::ResCaseRec;
using qlv::ResDat;

// One study point, one ground section, the cases given; every value 0.
ResDat Dat(std::vector<int> cases, int knt = 1, int jb = 1) {
  ResDat d;
  d.KntCnt = knt;
  d.JbCnt = jb;
  // Records keep the order given, so the tests below reach them by position, not by case number:
  // after Dat({1, 4, 6}), Cases[2] is case 6.
  for (int c : cases) {
    ResCaseRec r;
    r.CaseNo = c;
    d.Cases.push_back(r);
  }
  return d;
}

std::string Cell(const plat::DisplayCells& g, int r, int c) {
  return g.Text(r, c);
}

// A cell without a colour of its own comes back as -1, -1, -1, so comparing it with a judgement
// colour fails the test instead of reading an empty optional.
plat::Rgb Fore(const plat::DisplayCells& g, int r, int c) {
  return g.ForeColor(r, c).value_or(plat::Rgb{-1, -1, -1});
}

TEST(ResultJudgements, ToleranceAndRulePerCheck) {
  struct Case {
    const char* name;
    Judgement got, want;
  } cases[] = {
      {"sliding within 0.0001 below", qlv::JudgeSlide(1.19995, 1.2), {"OK", kJudgeBlue}},
      {"sliding below", qlv::JudgeSlide(1.1998, 1.2), {"OUT", kJudgeRed}},
      {"overturning A-B 0.00005, road d rule",
       qlv::JudgeTento(1.20005, 1.2, 2, 1),
       {"OUT", kJudgeRed}},
      {"overturning A-B 0.00005, road e rule",
       qlv::JudgeTento(1.20005, 1.2, 2, 0),
       {"OK", kJudgeBlue}},
      {"overturning A-B 0.00005, port", qlv::JudgeTento(1.20005, 1.2, 0, 1), {"OK", kJudgeBlue}},
      {"overturning e rule: B/6 0.8 against |e| 0.9",
       qlv::JudgeTento(0.8, 0.9, 2, 0),
       {"OUT", kJudgeRed}},
      {"pull-out 1.19999 vs 1.2, no tolerance", qlv::JudgeSnk(1.19999, 1.2), {"OUT", kJudgeRed}},
      {"pull-out equal", qlv::JudgeSnk(1.2, 1.2), {"OK", kJudgeBlue}},
      {"reaction without allowed pressure", qlv::JudgeHanryoku(500, 0), {"---", kJudgeBlack}},
      {"reaction P1 0 with allowed pressure", qlv::JudgeHanryoku(0, 400), {"---", kJudgeRed}},
      {"reaction 401 vs 400", qlv::JudgeHanryoku(401, 400), {"OUT", kJudgeRed}},
      {"reaction 400 vs 400", qlv::JudgeHanryoku(400, 400), {"OK", kJudgeBlue}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.got, c.want) << c.name;
}

TEST(ResultStore, CaptionsTabsAndDerivedSwitches) {
  const ResDat none = Dat({});
  const qlv::ResultStore s0 = qlv::MakeResultStore(none);
  const auto caps = qlv::ResultTabCaptions(s0);
  // Three water levels by three states, in tab order. The parentheses of the last three stay empty
  // because no case supplies a tide name.
  const std::array<std::string, 9> want = {"L.W.L. 常  時", "L.W.L. 地震時", "L.W.L. 引波時",
                                           "H.W.L. 常  時", "H.W.L. 地震時", "H.W.L. 引波時",
                                           "任意() 常  時", "任意() 地震時", "任意() 引波時"};
  EXPECT_EQ(caps, want);
  EXPECT_EQ(qlv::FirstResultTab(s0), -1);
  EXPECT_FALSE(qlv::ResultLegendShown(s0));

  // Cases 1, 4 and 6 sit at positions 0, 1 and 2, so the lines below change case 6, then case 4,
  // then case 1.
  ResDat d = Dat({1, 4, 6});
  d.Cases[2].TideNm = "M.S.L.";
  d.Cases[1].Knt[0].RowCnt = 2; // header switches 0, two rows at a point
  d.Cases[1].Knt[0].AnkaSw[1] = 1;
  // Rock is set only in the second variant of one section of case 1. That is enough to raise
  // RockOn for the whole store.
  d.Cases[0].Shiji[0][1].GroundCode = 5;
  const qlv::ResultStore s = qlv::MakeResultStore(d);
  EXPECT_EQ(qlv::FirstResultTab(s), 1);
  // The slots are indexed by case number and are null where the file has no such case. The loop
  // includes slot 9, which has no caption.
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(s.cases[i] != nullptr, i == 1 || i == 4 || i == 6) << i;
  EXPECT_EQ(qlv::ResultTabCaptions(s)[6], "任意(M.S.L.) 常  時");
  EXPECT_TRUE(qlv::ResultLegendShown(s));
  EXPECT_EQ(s.AnkaOn, (std::array<int, 10>{0, 0, 0, 0, 1, 0, 0, 0, 0, 0}));
  // A rock section anywhere gives every tab's bearing table the rock group.
  EXPECT_TRUE(s.RockOn);
  // Tabs 4 and 6 hold no rock themselves but must still get the wide table: 21 columns, against 16
  // without rock, the difference being the five columns of the rock group.
  for (int i : {1, 4, 6})
    EXPECT_EQ(qlv::BuildResultTab(s, i, false, 0).grd2.Cols(), 21) << i;
  const ResDat plain = Dat({0});
  EXPECT_EQ(qlv::BuildResultTab(qlv::MakeResultStore(plain), 0, false, 0).grd2.Cols(), 16);
}

// Under the road standard, the limit in the heading follows the state of the tab as well as the
// rule: the e rule gives B/3 on tab 7 and B/6 on tab 8, the d rule B/3 and B/2. The last entry
// shows that the partial-factor method overrides the d rule's headings.
TEST(ResultTables, OverturningHeadingsByStandardRuleAndState) {
  struct Case {
    int kijun, dsw, psf, tab;
    const char *h6, *h7;
  } cases[] = {
      {2, 0, 0, 7, "B/3", "|e|"}, {2, 0, 0, 8, "B/6", "|e|"},       {2, 1, 0, 7, "d", "B/3"},
      {2, 1, 0, 8, "d", "B/2"},   {0, 0, 0, 7, "計算値", "安全率"}, {2, 1, 1, 7, "計算値", "許容"},
  };
  for (const Case& c : cases) {
    ResDat d = Dat({c.tab});
    d.Kijun = c.kijun, d.TentoDSw = c.dsw, d.PsfMethod = c.psf;
    const auto tab = qlv::BuildResultTab(qlv::MakeResultStore(d), c.tab, false, 0);
    // The partial-factor layout has a third heading row on top, which moves the column names from
    // row 1 to row 2.
    const int row = c.psf ? 2 : 1;
    EXPECT_EQ(Cell(tab.grd1, row, 6), c.h6) << c.kijun << c.dsw << c.psf << c.tab;
    EXPECT_EQ(Cell(tab.grd1, row, 7), c.h7) << c.kijun << c.dsw << c.psf << c.tab;
  }
}

TEST(ResultTables, PartialFactorLayout) {
  ResDat d = Dat({0});
  d.PsfMethod = 1;
  const auto tab = qlv::BuildResultTab(qlv::MakeResultStore(d), 0, false, 0);
  const plat::DisplayCells& g = tab.grd1;
  EXPECT_EQ(g.Cols(), 15);
  // Three heading rows and 30 body rows, although the data has a single study point: the table
  // does not shrink to the points in use.
  EXPECT_EQ(g.Rows(), 33);
  EXPECT_EQ(g.FixedRows(), 3);
  const std::vector<plat::CellSpan> spans = g.Merges();
  // A span is row, column, row count, column count: {0, 3, 1, 6} covers columns 3 to 8 of the top
  // row. The search ignores the order in which the merges were made.
  auto has = [&](plat::CellSpan s) {
    return std::find(spans.begin(), spans.end(), s) != spans.end();
  };
  EXPECT_TRUE(has({0, 3, 1, 6}));  // "部分係数法"
  EXPECT_TRUE(has({0, 9, 1, 6}));  // "安全率法(参考)"
  EXPECT_TRUE(has({1, 3, 1, 3}));  // "滑  動"
  EXPECT_TRUE(has({1, 12, 1, 3})); // "転  倒"
  EXPECT_EQ(Cell(g, 0, 3), "部分係数法");
  EXPECT_EQ(Cell(g, 0, 9), "安全率法(参考)");
  EXPECT_EQ(Cell(g, 2, 13), "許容");
}

// A point with anchor tension, safety-factor method: "value(before)" on this tab only; the
// pull-out box swaps the texts and colours and gives them back.
TEST(ResultTables, AnchorValuesAndThePullOutBox) {
  // Both cases get the same numbers, but only case 0 gets the anchor and pull-out switches, so tab
  // 3 serves as the control.
  ResDat d = Dat({0, 3});
  for (ResCaseRec& c : d.Cases) {
    qlv::ResKntRec& k = c.Knt[0];
    // Sliding value and its limit, then overturning value and its limit: 1.25 against 1.2 gives
    // OK, 1.19 against 1.2 gives OUT. NoAnka uses the same positions, with its limits left at 0.
    k.Stab[0] = {1.25, 1.2, 1.19, 1.2};
    k.NoAnka[0] = {1.1, 0, 1.05, 0};
  }
  d.Cases[0].Knt[0].AnkaSw = {1, 1};
  d.Cases[0].SnkOn = 1;
  d.Cases[0].Knt[0].SnkSw[0] = 1;
  d.Cases[0].Knt[0].SnkSf[0] = 1.3;
  d.Cases[0].Knt[0].SnkSfAllow[0] = 1.2;
  const qlv::ResultStore s = qlv::MakeResultStore(d);
  EXPECT_EQ(s.AnkaOn[0], 1);
  EXPECT_EQ(s.AnkaOn[3], 0);

  const auto plain = qlv::BuildResultTab(s, 0, false, 0);
  const std::vector<std::string> row = {"a",  "0.000",        "0.000", "1.250(1.100)", "1.20",
                                        "OK", "1.190(1.050)", "1.20",  "OUT"};
  for (int c = 0; c < 9; ++c)
    EXPECT_EQ(Cell(plain.grd1, 2, c), row[c]) << c;
  EXPECT_EQ(Fore(plain.grd1, 2, 5), kJudgeBlue);
  EXPECT_EQ(Fore(plain.grd1, 2, 8), kJudgeRed);
  // The before-anchor values are filled in here too. They stay hidden because the anchor switch of
  // case 3 is off.
  EXPECT_EQ(Cell(qlv::BuildResultTab(s, 3, false, 0).grd1, 2, 3), "1.250");

  const auto ticked = qlv::BuildResultTab(s, 0, true, 0);
  // Sliding is dashed out, and the pull-out factor takes the three overturning columns: 1.3
  // against 1.2 is OK.
  const std::vector<std::string> snk = {"---", "---", "---", "1.300", "1.20", "OK"};
  for (int c = 0; c < 6; ++c)
    EXPECT_EQ(Cell(ticked.grd1, 2, 3 + c), snk[c]) << c;
  // Both colours must change along with the texts: column 5 was blue and column 8 red before the
  // tick.
  EXPECT_EQ(Fore(ticked.grd1, 2, 5), kJudgeBlack);
  EXPECT_EQ(Fore(ticked.grd1, 2, 8), kJudgeBlue);
}

// The partial-factor block has no before-anchor values in the file: no "( )" there.
TEST(ResultTables, PartialFactorBlockShowsNoBeforeAnchorValue) {
  ResDat d = Dat({0});
  d.PsfMethod = 1;
  qlv::ResKntRec& k = d.Cases[0].Knt[0];
  k.AnkaSw = {1, 1};
  k.Stab[0] = {1.25, 1.2, 1.5, 1.2};
  // Stab[2] feeds the partial-factor block (columns 3 and 6) and Stab[0] the safety-factor block
  // (columns 9 and 12). Only the latter pairs with NoAnka[0].
  k.Stab[2] = {1.05, 1.0, 1.1, 1.0};
  k.NoAnka[0] = {1.1, 0, 1.3, 0};
  const auto tab = qlv::BuildResultTab(qlv::MakeResultStore(d), 0, false, 0);
  EXPECT_EQ(Cell(tab.grd1, 3, 3), "1.050");
  EXPECT_EQ(Cell(tab.grd1, 3, 6), "1.100");
  EXPECT_EQ(Cell(tab.grd1, 3, 9), "1.250(1.100)");
  EXPECT_EQ(Cell(tab.grd1, 3, 12), "1.500(1.300)");
}

TEST(ResultTables, ReactionBearingAndCaption) {
  ResDat d = Dat({4, 7}, 1, 2);
  d.Cases[0].Tide = 1.5, d.Cases[0].Rwl = 2.0;
  d.Cases[1].Tide = -0.5, d.Cases[1].Rwl = 2.0, d.Cases[1].TideNm = "港内";
  ResCaseRec& c = d.Cases[0];
  c.HanryokuRowCnt = 2;
  c.Hanryoku[0] = {-10.7, 0, 12.5, 0, 4.2};
  // 401 exceeds the allowed 400, so this row is OUT. In the row above, the allowed pressure is 0,
  // which counts as none given and yields dashes in black.
  c.Hanryoku[1] = {-10.7, 401, 12.5, 400, 4.2};
  c.Shiji[0][0].GroundCode = 0; // sandy: clay and improved do not apply
  // The record holds the allowed pressure before P1, whereas the table shows level, P1, width,
  // allowed pressure, verdict. Here 300 against 500 is OK.
  c.Shiji[0][0].Group[0] = {-12, 500, 300, 100, 0};
  c.Shiji[1][0].GroundCode = 1; // sandy over clay, P1 above qa
  c.Shiji[1][0].Group[0] = {-12, 500, 300, 100, 0};
  c.Shiji[1][0].Group[1] = {-15, 200, 250, 90, 0};
  const qlv::ResultStore s = qlv::MakeResultStore(d);
  const auto tab = qlv::BuildResultTab(s, 4, false, 0);
  EXPECT_EQ(tab.caption, "《 H.W.L. 地震時 1.500m   R.W.L.=2.000 m 》");
  // A tide name replaces both the level and the state in the caption, so nothing of 地震時 remains on
  // tab 7.
  EXPECT_EQ(qlv::BuildResultTab(s, 7, false, 0).caption, "《 港内-0.500m   R.W.L.=2.000 m 》");

  const plat::DisplayCells& r = tab.Grd3;
  EXPECT_EQ(Cell(r, 2, 1), "0.000");
  EXPECT_EQ(Cell(r, 2, 4), "----- ");
  EXPECT_EQ(Cell(r, 2, 5), "---");
  EXPECT_EQ(Fore(r, 2, 5), kJudgeBlack);
  EXPECT_EQ(Cell(r, 3, 4), "400.000");
  EXPECT_EQ(Cell(r, 3, 5), "OUT");
  EXPECT_EQ(Fore(r, 3, 5), kJudgeRed);

  // Rows: section A variants 0 and 1, then B; the base reaction's two rows decide.
  const plat::DisplayCells& b = tab.grd2;
  EXPECT_EQ(Cell(b, 2, 0), "A");
  EXPECT_EQ(Cell(b, 4, 0), "B");
  const std::vector<std::string> sand = {"-12.000", "300.000", "100.000", "500.000", "OK"};
  for (int k = 0; k < 5; ++k)
    EXPECT_EQ(Cell(b, 2, 1 + k), sand[k]) << k;
  EXPECT_EQ(Cell(b, 2, 6), " ----- ");
  EXPECT_EQ(Cell(b, 2, 10), " --- ");
  // A group that does not apply gets no colour at all, unlike the black dashes of the reaction
  // table, so the optional itself is tested.
  EXPECT_FALSE(b.ForeColor(2, 10).has_value());
  EXPECT_EQ(Cell(b, 3, 1), " ----- "); // variant 1 holds zeros
  // The clay group of section B has P1 250 against an allowed 200.
  EXPECT_EQ(Cell(b, 4, 10), "OUT");
  EXPECT_EQ(Fore(b, 4, 10), kJudgeRed);
}

TEST(ResultTables, StudyPointNames) {
  ResDat d = Dat({0}, 3);
  for (int sw : {0, 1}) {
    // The last argument selects the naming of the study points: 0 gives letters, 1 gives numbered
    // sections.
    const auto tab = qlv::BuildResultTab(qlv::MakeResultStore(d), 0, false, sw);
    const std::vector<std::string> want = sw ? std::vector<std::string>{"Sec.1", "Sec.2", "Sec.3"}
                                             : std::vector<std::string>{"a", "b", "c"};
    for (int p = 0; p < 3; ++p)
      EXPECT_EQ(Cell(tab.grd1, 2 + p, 0), want[p]);
  }
}

} // namespace
