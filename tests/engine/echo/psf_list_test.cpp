// The partial-factor list and the anchor catalogue list in record form.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/echo/write_psf_list.h"
#include "tests/engine/echo/chklst_support.h"

namespace {

using chk_test::u;
using eng::g;
using Lines = std::vector<std::string>;

// Checks the record lines that the partial-factor list and the anchor catalogue list write into
// memory, so no working folder is needed. SetUp fills the factor tables with values that tell
// their own row and column, which lets a test see from a printed number which cell it came from.
// The tests then set load case flags or anchor data in the global state, run a writer and compare
// the whole output, its opening, its end or an unbroken run of lines.
class PsfList : public chk_test::TablesTest {
protected:
  void SetUp() override {
    TablesTest::SetUp();
    chk_test::fill_factor_tables();
  }

  static Lines list(int flag) {
    plat::LineWriter w;
    eng::write_psf_list(w, flag);
    return chk_test::lines_of(w);
  }
};

// Keeps order and repeats, because the same template serves several blocks. Names such as "2行.PFM"
// lack the VNQ_CHK prefix and are passed over.
std::vector<std::string> templates_of(const Lines& l) {
  std::vector<std::string> t;
  for (const auto& s : l)
    if (s.rfind("$0  VNQ_CHK", 0) == 0)
      t.push_back(s.substr(4));
  return t;
}

TEST_F(PsfList, TemplateSetByTheStatesInUse) {
  struct Case {
    const char* name;
    int seismic, receding;
    Lines templates;
  };
  // The receding-wave set has 13 templates against 11 in the other two: the two blocks looked for
  // below appear only there.
  const Case cases[] = {
      {"RecedingWave",
       1,
       1,
       {"VNQ_CHK11.PFM", "VNQ_CHK12.PFM", "VNQ_CHK13.PFM", "VNQ_CHK14.PFM", "VNQ_CHK12.PFM",
        "VNQ_CHK13.PFM", "VNQ_CHK15.PFM", "VNQ_CHK13.PFM", "VNQ_CHK14.PFM", "VNQ_CHK15.PFM",
        "VNQ_CHK12.PFM", "VNQ_CHK12.PFM", "VNQ_CHK16.PFM"}},
      {"SeismicOnly",
       1,
       0,
       {"VNQ_CHK01.PFM", "VNQ_CHK02.PFM", "VNQ_CHK03.PFM", "VNQ_CHK04.PFM", "VNQ_CHK02.PFM",
        "VNQ_CHK03.PFM", "VNQ_CHK04.PFM", "VNQ_CHK05.PFM", "VNQ_CHK02.PFM", "VNQ_CHK02.PFM",
        "VNQ_CHK06.PFM"}},
      {"NormalOnly",
       0,
       0,
       {"VNQ_CHK21.PFM", "VNQ_CHK22.PFM", "VNQ_CHK23.PFM", "VNQ_CHK24.PFM", "VNQ_CHK22.PFM",
        "VNQ_CHK23.PFM", "VNQ_CHK24.PFM", "VNQ_CHK25.PFM", "VNQ_CHK22.PFM", "VNQ_CHK22.PFM",
        "VNQ_CHK26.PFM"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The tables are not reset between passes, so both flags are assigned each time; otherwise the
    // receding flag of the first case would carry into the next.
    g.case_flags[0] = c.seismic;
    g.case_flags[5] = c.receding;
    Lines l = list(0);
    EXPECT_EQ(templates_of(l), c.templates);
    bool pn = chk_test::has_line(l, "00   引き波波力 γ$SPn$Z");
    bool pu = chk_test::has_line(l, "00   負の揚圧力 γ$SPU$Z");
    EXPECT_EQ(pn, c.receding == 1);
    EXPECT_EQ(pu, c.receding == 1);
  }
}

TEST_F(PsfList, CheckListFormOpensWithItsTitle) {
  g.case_flags[5] = 1;
  Lines l = list(0);
  ASSERT_GE(l.size(), 3u);
  EXPECT_EQ(Lines(l.begin(), l.begin() + 3),
            (Lines{"$1  1行.PFM", "00  【部分係数一覧】", "$0  VNQ_CHK11.PFM"}));
  // With flag 1 the same factors open with "$R" and "$M1" records instead of the title line.
  Lines c = list(1);
  ASSERT_GE(c.size(), 4u);
  EXPECT_EQ(Lines(c.begin(), c.begin() + 4),
            (Lines{"$R  18", "$M1 部分係数", "$0  1行.PFM", "$0  VNQ_CHK11.PFM"}));
}

TEST_F(PsfList, BlocksPrintTheirColumnsOnly) {
  // Flag 5 alone is enough here: the seismic columns 5 to 8 are expected to print although flag 0
  // stays off.
  g.case_flags[5] = 1;
  Lines l = list(0);
  // The trailing space is part of the record. Row 1, column 3 holds 1.03 and gives "03  1.030 "
  // with three decimals, while column 4 gives "04  1.04 ".
  auto field = [](int c, double v, bool three) {
    return three ? u("%02d  %1.3f ", c, v) : u("%02d  %1.2f ", c, v);
  };
  auto dash = [](int c) { return u("%02d  －  ", c); };
  // Friction: the sliding columns only.
  Lines friction = {"$0  VNQ_CHK12.PFM", "00   摩擦係数  γ$Sf$Z"};
  for (int c = 1; c <= 12; ++c)
    friction.push_back(c == 1 || c == 5 || c == 9 ? field(c, c / 100.0, false) : dash(c));
  EXPECT_TRUE(chk_test::has_run(l, friction)) << chk_test::joined(l);
  // Horizontal earth pressure: every column, the mean-value ones with three decimals.
  Lines ph = {"$0  VNQ_CHK13.PFM", "00   土圧  γ$SPH$Z"};
  for (int c = 1; c <= 12; ++c)
    ph.push_back(field(c, 1 + c / 100.0, c == 3 || c == 11));
  EXPECT_TRUE(chk_test::has_run(l, ph)) << chk_test::joined(l);
  // Seismic coefficient: the seismic columns only.
  Lines kh = {"$0  VNQ_CHK12.PFM", "00   照査用震度 γ$SKh$Z"};
  // Row 12 supplies the values, so column 5 reads 12.05; columns outside 5 to 8 still get a
  // record, with a dash in place of the number.
  for (int c = 1; c <= 12; ++c)
    kh.push_back(c >= 5 && c <= 8 ? field(c, 12 + c / 100.0, false) : dash(c));
  EXPECT_TRUE(chk_test::has_run(l, kh)) << chk_test::joined(l);
  // Negative uplift: the receding-wave columns, column 11 with three decimals.
  Lines pu = {"$0  VNQ_CHK15.PFM", "00   負の揚圧力 γ$SPU$Z"};
  for (int c = 1; c <= 12; ++c)
    pu.push_back(c >= 9 ? field(c, 17 + c / 100.0, c == 11) : dash(c));
  EXPECT_TRUE(chk_test::has_run(l, pu)) << chk_test::joined(l);
}

TEST_F(PsfList, CharacteristicColumnNeverPrinted) {
  // The filled cells have hundredths of c / 100 or tenths of the state, so 7.77 can reach the
  // output from column 0 alone.
  for (auto& row : g.psf_tbl)
    row[0] = 7.77;
  for (int receding : {0, 1}) {
    g.case_flags[5] = receding;
    for (const auto& l : list(0))
      EXPECT_EQ(l.find("7.77"), std::string::npos) << l;
  }
}

TEST_F(PsfList, MeanValueBiasesClosingBlock) {
  g.case_flags[0] = 1;
  Lines l = list(0);
  Lines want = {"$0  2行.PFM", "00    ※ μ/Xk：平均値の偏り(平均値/特性値)", "$0  VNQ_CHK06.PFM"};
  // One counter numbers values and dashes alike, so a dash also uses up a field number and the
  // order of the calls below is the order of the records.
  int f = 1;
  auto v = [&](double x) { want.push_back(u("%02d  %1.2f", f++, x)); };
  auto d = [&] { want.push_back(u("%02d  － ", f++)); };
  // Fields 1 to 6: 1.04, 1.08, 1.12, then 3.04, 3.08, 3.12. Fields 7 to 9 are a dash, 12.08 and a
  // dash.
  for (int r : {1, 3})
    for (int c : {4, 8, 12})
      v(r + c / 100.0);
  d();
  v(12.08);
  d();
  // Fields 10 to 24 come from psf_mu, three states a row: field 10 is 1.1, field 13 is 5.1 and
  // field 24 is 8.3.
  for (int r : {1, 5, 6, 7, 8})
    for (int s = 0; s < 3; ++s)
      v(r + (s + 1) / 10.0);
  d();
  d();
  v(16.12);
  // Guards the expected list itself: 27 fields leave the counter at 28.
  ASSERT_EQ(f, 28);
  ASSERT_GE(l.size(), want.size());
  // Compared from the end, as this block must be the last thing in the list.
  EXPECT_EQ(Lines(l.end() - want.size(), l.end()), want) << chk_test::joined(l);
}

TEST_F(PsfList, AnchorCatalogueWithDivisors) {
  g.ankar_tas_div[0] = 1.5, g.ankar_tas_div[1] = 1.2;
  plat::LineWriter empty;
  eng::write_tibulank_list(empty);
  // With no entries the heading and both divisors are still written, and the "$R" number is 6; the
  // two entries below raise it to 8.
  EXPECT_EQ(chk_test::lines_of(empty),
            (Lines{"$R  6", "$0  2行.PFM", "$0  1行.PFM", "00  【タイブルアンカー】",
                   "$0  VXT_TBL11.PFM", u("03  %3.1f", 1.5), u("04  %3.1f", 1.2)}));

  eng::tibulank_rec a{};
  std::strcpy(a.name, "TA-120");
  a.tus = 1200, a.tas[0] = 600.25, a.tas[1] = 800;
  g.tibulank = {a, a};
  g.tibulank_cnt = 2;
  plat::LineWriter w;
  eng::write_tibulank_list(w);
  Lines l = chk_test::lines_of(w);
  EXPECT_EQ(l.front(), "$R  8");
  EXPECT_EQ(Lines(l.end() - 5, l.end()),
            (Lines{"$0  VXT_TBL12.PFM", u("01  %s", "TA-120"), u("02  %8.0f", 1200.0),
                   u("03  %8.1f", 600.25), u("04  %8.1f", 800.0)}));
  // A count beyond the entries read lists only those.
  g.tibulank_cnt = 5;
  // Two entries are held against a count of 5, so "$R" stays at 8. A fresh writer makes front()
  // the first line of this call.
  plat::LineWriter over;
  eng::write_tibulank_list(over);
  EXPECT_EQ(chk_test::lines_of(over).front(), "$R  8");
}

} // namespace
