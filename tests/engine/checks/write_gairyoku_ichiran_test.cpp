// External-force table: head form, rows by state and switches, field order and dash fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/checks/write_gairyoku_ichiran.h"
#include "tests/engine/checks/report_fixture.h"

namespace qlv_test {
namespace {

using namespace eng;

// Tests the external-force table by filling one result row with values that tell their own item
// and variant, writing the table to memory and looking at the lines that come back. A test fills
// shousa_tbl and the switches first, then calls table, and either compares the whole output or
// picks out row names or the fields of one row. The input lives in global tables that keep their
// content between calls, so a test that runs several set-ups has to reset them in between.
class GairyokuIchiranTest : public CheckReportTest {
protected:
  // The case index is 3 x row_no + state, so tide row 1 in state 2 reads case 5. f picks the
  // factor variant of the forces and m that of the moments; the point is always 1, the lower of
  // the fixture's two.
  std::vector<std::string> table(int f, int m, int row_no, int state, int sur_var) {
    plat::LineWriter w;
    write_gairyoku_ichiran(w, f, m, row_no, state, sur_var, 1,
                           shousa_tbl[3 * row_no + state].row[1]);
    return lines_of(w);
  }

  // Field 01 of every component row in order, "Σ" for the sum form.
  static std::vector<std::string> row_names(const std::vector<std::string>& lines) {
    std::vector<std::string> names;
    // The bound i + 1 < size lets the name be read from the line after the form line, and also
    // holds for an empty list, where size - 1 would wrap round.
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
      if (lines[i] == "$0  VNQ_AN01.PFM")
        names.push_back(lines[i + 1].substr(4));
      if (lines[i] == "$0  VNQ_AN02.PFM")
        names.push_back("Σ");
    }
    return names;
  }

  // The field lines of the component row named name.
  static std::vector<std::string> row_fields(const std::vector<std::string>& lines,
                                             const std::string& name) {
    std::vector<std::string> out;
    for (size_t i = 1; i < lines.size(); ++i)
      if (lines[i] == "01  " + name && lines[i - 1] == "$0  VNQ_AN01.PFM")
        for (size_t j = i + 1; j < lines.size() && lines[j][0] != '$'; ++j)
          out.push_back(lines[j]);
    return out;
  }
};

// Fields 02 and 03 are the vertical and horizontal force, 04 and 05 their moments. With f = 1 and
// m = 2 the forces end in .1 and the moments in .2: earth pressure reads item 2 as 30.100 and its
// moment, item 3, as 40.200. The order of lines matters: weight and buoyancy write their two
// values before the dashes, residual water goes by field number.
TEST_F(GairyokuIchiranTest, NormalCaseWithoutExtrasIsHeadFourRowsAndSums) {
  fill_row(shousa_tbl[0].row[1]);
  // Sliding variant for the forces, overturning variant for the moments, as the
  // partial-factor report calls it.
  const std::vector<std::string> expected = {
      "$0  VNQ_AN10.PFM",
      "$0  VNQ_AN01.PFM",
      "01  土    圧",
      "02      30.100",
      "03      10.100",
      "04        40.200",
      "05        20.200",
      "$0  VNQ_AN01.PFM",
      "01  残留水圧",
      "02  ─────",
      "03      50.100",
      "04  ──────",
      "05        60.200",
      "$0  VNQ_AN01.PFM",
      "01  壁体重量",
      "02      70.100",
      "04        80.200",
      "03  ─────",
      "05  ──────",
      "$0  VNQ_AN01.PFM",
      "01  浮    力",
      "02     -90.100",
      "04      -100.200",
      "03  ─────",
      "05  ──────",
      "$0  VNQ_AN02.PFM",
      // sums: v_raw = 8, h_raw = 9 of variant 1, mv_raw = 10, mh_raw = 11 of variant 2
      "01    1108.000",
      "02    1109.000",
      "03      1210.000",
      "04      1211.000",
  };
  EXPECT_EQ(table(1, 2, 0, 0, 0), expected);
}

// Equal variants for forces and moments give form AN00, whichever variant it is; different ones
// give AN10.
TEST_F(GairyokuIchiranTest, HeadFormFollowsTheVariantPair) {
  fill_row(shousa_tbl[0].row[1]);
  const struct {
    int f, m;
    const char* head;
  } cases[] = {{0, 0, "$0  VNQ_AN00.PFM"}, {3, 3, "$0  VNQ_AN00.PFM"}, {1, 2, "$0  VNQ_AN10.PFM"}};
  for (const auto& c : cases)
    EXPECT_EQ(table(c.f, c.m, 0, 0, 0).front(), c.head) << c.f << "," << c.m;
}

TEST_F(GairyokuIchiranTest, RowsFollowStateSwitchesOtherForcesSurchargeAndAnchor) {
  const std::vector<std::string> base = {"土    圧", "残留水圧", "壁体重量", "浮    力"};
  // Works on a copy of base, so the rows added for one case do not turn up in the next.
  const auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> v = base;
    v.insert(v.end(), more.begin(), more.end());
    return v;
  };
  const struct {
    const char* name;
    int state, dosui, sur_var, anc_on;
    bool others;
    std::vector<std::string> rows;
  } cases[] = {
      {"seismic without hydrodynamic pressure", 1, 0, 0, 0, false, with({"壁体慣性力", "Σ"})},
      {"seismic with hydrodynamic pressure", 1, 1, 0, 0, false,
       with({"壁体慣性力", "動 水 圧", "Σ"})},
      {"receding wave", 2, 1, 0, 0, false, with({"引き波波力", "負の揚圧力", "Σ"})},
      {"other forces, surcharge, anchor", 0, 0, 1, 1, true,
       with({"係船柱", "船舶", "クレーン", "上載荷重", "Σ", "アンカー張力"})},
      {"anchor flag other than 1", 0, 0, 0, 2, false, with({"Σ"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the tables and builds them anew for each case. Without this the other forces of the
    // fourth case would still be counted in the fifth, as other_force appends at the stored
    // counts.
    CheckReportTest::TearDown();
    CheckReportTest::SetUp();
    const int cno = 3 + c.state; // H.W.L.
    fill_row(shousa_tbl[cno].row[1]);
    g.dosui_sw = c.dosui;
    shousa_tbl[cno].row[1].anc_on[0] = c.anc_on;
    if (c.others) {
      // Two horizontal forces and a vertical one show that the horizontal ones are listed first,
      // each group in the order added.
      other_force(cno, 1, true, "係船柱", 12.5, 75.25);
      other_force(cno, 1, true, "船舶", 1.0, 2.0);
      other_force(cno, 1, false, "クレーン", -3.5, 7.0);
    }
    EXPECT_EQ(row_names(table(0, 0, 1, c.state, c.sur_var)), c.rows);
  }
}

TEST_F(GairyokuIchiranTest, FieldOrderAndDashesOfOtherForcesAndSurcharge) {
  for (int c : {0, 1}) {
    fill_row(shousa_tbl[c].row[1]);
    // A horizontal force fills 03 and 05 and leaves dashes in 02 and 04; a vertical one does the
    // reverse. The negative values show that signs are kept.
    other_force(c, 1, true, "係船柱", 12.5, -75.25);
    other_force(c, 1, false, "クレーン", -3.5, 7.0);
  }
  const std::vector<std::string> normal = table(0, 0, 0, 0, 1);
  EXPECT_EQ(
      row_fields(normal, "係船柱"),
      (std::vector<std::string>{"03      12.500", "05       -75.250", "02  ─────", "04  ──────"}));
  EXPECT_EQ(
      row_fields(normal, "クレーン"),
      (std::vector<std::string>{"02      -3.500", "04         7.000", "03  ─────", "05  ──────"}));
  // Surcharge: jkv = item 18, jkh = item 20 of variant 0; no inertia in the normal state.
  EXPECT_EQ(
      row_fields(normal, "上載荷重"),
      (std::vector<std::string>{"02     190.000", "04       200.000", "03  ─────", "05  ──────"}));
  // In the seismic state the surcharge has inertia as well, so items 20 and 21 stand where the
  // dashes were: (20 + 1) x 10 = 210 and (21 + 1) x 10 = 220.
  EXPECT_EQ(row_fields(table(0, 0, 0, 1, 1), "上載荷重"),
            (std::vector<std::string>{"02     190.000", "04       200.000", "03     210.000",
                                      "05       220.000"}));
}

} // namespace
} // namespace qlv_test
