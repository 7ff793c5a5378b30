#include "wedge_calc/write_wedge_pdt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/numtext.h"
#include "platform/text_file.h"
#include "tests/support/program_folder.h"
#include "tests/wedge_calc/wedge_fixture.h"
#include "wedge_calc/calc_wedge_doatsu.h"
#include "wedge_calc/write_wedge_pzk.h"

namespace {

using wedge::WedgeRun;
using wedge_test::Problem;

std::vector<std::string> lines_of(const std::filesystem::path& f) {
  std::vector<std::string> out;
  std::vector<std::string> raw = plat::read_lines(f).value_or(std::vector<std::string>{});
  for (const std::string& l : raw)
    out.push_back(plat::sj_to_utf8_lossy(l));
  return out;
}

// The report of the problem, searched and written in a fresh folder.
std::vector<std::string> report_of(const Problem& p) {
  qlv_test::TempDir dir;
  WedgeRun r = wedge_test::make_run(p);
  EXPECT_EQ(wedge::search_wedge(r), "");
  EXPECT_EQ(wedge::write_wedge_pdt(dir.path(), r), "");
  return lines_of(dir.path() / "LOMVEX.PDT");
}

// The field line "<nn>  ..." after the form line form (the first such form).
std::string field_after(const std::vector<std::string>& lines, const std::string& form,
                        const std::string& nn) {
  size_t i = 0;
  while (i < lines.size() && lines[i] != form)
    ++i;
  for (++i; i < lines.size() && lines[i][0] != '$'; ++i)
    if (lines[i].rfind(nn + "  ", 0) == 0)
      return lines[i].substr(4);
  return "(none)";
}

int count(const std::vector<std::string>& lines, const std::string& line) {
  int n = 0;
  for (const std::string& l : lines)
    n += l == line;
  return n;
}

TEST(WedgeReport, FormulaOfTheCoulombWedge) {
  Problem p;
  p.delta = 15;
  std::vector<std::string> l = report_of(p);
  const std::string f = "$0  LOMVEX05.PFM";
  // Pa 75.357 at 57 degrees, alpha + delta = 15:
  //   V = 75.357 sin15 = 19.50381, H = 75.357 cos15 = 72.78926,
  //   H/3 = 1.667, arm = 2 - tan0 * 5/3 = 2.000,
  //   MV = 19.504 * 2.000 = 39.008, MH = 72.789 * 1.667 = 121.339263.
  EXPECT_EQ(field_after(l, f, "05"), " 162.360");
  EXPECT_EQ(field_after(l, f, "07"), "57");
  EXPECT_EQ(field_after(l, f, "11"), "  75.357");
  EXPECT_EQ(field_after(l, f, "12"), "  19.504");
  EXPECT_EQ(field_after(l, f, "13"), "  72.789");
  EXPECT_EQ(field_after(l, f, "15"), " 1.667");
  EXPECT_EQ(field_after(l, f, "18"), " 2.000");
  EXPECT_EQ(field_after(l, f, "19"), "  39.008");
  EXPECT_EQ(field_after(l, f, "20"), " 121.339");
  EXPECT_EQ(field_after(l, f, "16"), "(none)");
  // The wedge (0,0) (3.247,0) (0,-5): terms 0, 0, 3.247 * -5 = -16.235; |S| / 2 = 8.1175.
  EXPECT_EQ(field_after(l, "$0  LOMVEX02.PFM", "01"), "       16.235000");
  EXPECT_EQ(field_after(l, "$0  LOMVEX02.PFM", "02"), "       8.1175000");
  EXPECT_EQ(count(l, "$0  2行.PFM"), 0); // no water: no part below it
  EXPECT_EQ(count(l, "$0                   LOMVEX1.PZK"), 1);
}

TEST(WedgeReport, SignedAlphaAndSeismicForm) {
  struct Case {
    double alpha, kh;
    const char* field10;
    const char* form;
    const char* field16;
  } cases[] = {
      {0, 0, "-0.000", "$0  LOMVEX05.PFM", "(none)"},
      {11.31, 0, "-11.310", "$0  LOMVEX05.PFM", "(none)"},
      {-5, 0, "+5.000", "$0  LOMVEX05.PFM", "(none)"},
      {-0.00005, 0, "-0.000", "$0  LOMVEX05.PFM", "(none)"},
      {0, 0.2, "-0.000", "$0  LOMVEX06.PFM", "11.310"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field10);
    Problem p;
    p.alpha = c.alpha;
    p.kh = c.kh;
    std::vector<std::string> l = report_of(p);
    EXPECT_EQ(field_after(l, c.form, "10"), c.field10);
    EXPECT_EQ(field_after(l, c.form, "16"), c.field16);
  }
}

TEST(WedgeReport, GroundRowsTakeOneOrTwoPerForm) {
  // Level ground in 0.2 m steps: the critical plane (60 degrees, top at 2.887) cuts the row after
  // the steps, so n steps list n + 1 rows.
  struct Case {
    int steps, lomvex04, lomvex09;
  } cases[] = {{9, 10, 0}, {10, 0, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    Problem p;
    p.rows.assign(static_cast<size_t>(c.steps), {0.2, 0, 0});
    p.rows.push_back({20, 0, 0});
    std::vector<std::string> l = report_of(p);
    EXPECT_EQ(count(l, "$0  LOMVEX04.PFM"), c.lomvex04);
    EXPECT_EQ(count(l, "$0  LOMVEX09.PFM"), c.lomvex09);
    EXPECT_EQ(count(l, "$0  LOMVEX07.PFM"), c.lomvex04 ? 1 : 0);
    EXPECT_EQ(count(l, "$0  LOMVEX08.PFM"), c.lomvex09 ? 1 : 0);
    if (c.lomvex09) {
      // The last pair holds row 11 alone: fields 01 to 04, then the figure line.
      size_t last = 0;
      for (size_t i = 0; i < l.size(); ++i)
        if (l[i] == "$0  LOMVEX09.PFM")
          last = i;
      EXPECT_EQ(l[last + 1], "01   11");
      EXPECT_EQ(l[last + 2], "02  20.000"); // from x = 2.0 to 22
      EXPECT_EQ(l[last + 5][0], '$');
    }
  }
}

// The figure of a hand-made critical wedge: H 5, slip top at (3, 0), so s = 2000 / (5 + 5) = 200
// units per metre and X = 200 x + 500.
WedgeRun figure_run() {
  Problem p;
  p.rows = {{0.5, 0, 0}, {0.85, 0, 10}, {20, 0, 0}}; // q 10 from x 0.5 (X 600) to 1.35 (X 770)
  WedgeRun r = wedge_test::make_run(p);
  r.omega_max = 59;
  r.top_x_max = 3;
  r.top_y_max = 0;
  for (int w = 25; w < 90; ++w) {
    r.omega_tried.at(static_cast<size_t>(w)) = true;
    r.pa_by_omega.at(static_cast<size_t>(w)) = w;
  }
  return r;
}

TEST(WedgeFigure, SurchargeArrowsDimensionsAndTable) {
  qlv_test::TempDir dir;
  WedgeRun r = figure_run();
  ASSERT_EQ(wedge::write_wedge_pzk(dir.path(), r), "");
  std::vector<std::string> l = lines_of(dir.path() / "LOMVEX1.PZK");
  ASSERT_GE(l.size(), 5u);
  EXPECT_EQ(l[0], "LOMVEX1.PZK");
  EXPECT_EQ(l[1], "45 30");
  // Heel level, drawn ground to xe = 3 + 5 = 8 (X 2100).
  EXPECT_EQ(l[4], "L  250 2000 2100 2000 0 4");
  // q 10 stands 0.1 * 10 * 200 = 200 units high; arrows at 600, 650, 700 (750 is within 25 of
  // the end) and the end arrow at 770; the label at (600 + 770) / 2 - 112 = 573.
  for (int x : {600, 650, 700})
    EXPECT_EQ(count(l, plat::fmt("L %4d 1000 %4d  800 0 2", x, x)), 1) << x;
  EXPECT_EQ(count(l, "L  750 1000  750  800 0 2"), 0);
  EXPECT_EQ(count(l, "L  770 1000  770  800 0 2"), 1);
  EXPECT_EQ(count(l, "K  573  800   50   50    0 2"), 1);
  EXPECT_EQ(count(l, "q=10.000kN/m\\U2"), 1);
  // b from the wall top (X 500) to the slip top (X 1100), 200 above the surcharge top (800).
  EXPECT_EQ(count(l, "L  500  600 1100  600 0 1"), 1);
  EXPECT_EQ(count(l, "b=3.000"), 1);
  // The Pa table: the critical row third below the heading, at Y 2440.
  for (size_t i = 0; i + 1 < l.size(); ++i)
    if (l[i + 1].rfind("※採用値", 0) == 0) {
      EXPECT_EQ(l[i], "K 1000 2440   80   80    0 2");
    }
  EXPECT_EQ(count(l, "※採用値 59°  59.000 (kN/m)"), 1);
  EXPECT_EQ(count(l, "         61°  61.000 (kN/m)"), 1);
  // No water: no Hw dimension and no water mark.
  EXPECT_EQ(count(l, "W.L."), 0);
  for (const std::string& s : l)
    EXPECT_EQ(s.rfind("Hw=", 0), std::string::npos);
}

// H = -4.999 makes the scale 2000 / 0.001 and H = -5 an infinite one: the surcharge arrows once
// ran from coordinates clamped to 1e9 (54 MB, and 2.9 GB for -5). Arrows off the sheet are not
// drawn, and a scale that cannot draw leaves the table of Pa alone.
TEST(WedgeFigure, AnyWallHeightGivesAFigureOfOrdinarySize) {
  for (double h : {-4.999, -5.0, -1e300}) {
    qlv_test::TempDir dir;
    Problem p;
    p.h = h;
    p.rows = {{0.5, 0, 0}, {0.85, 0, 10}, {20, 0, 0}};
    WedgeRun r = figure_run();
    const WedgeRun shaped = wedge_test::make_run(p);
    r.wedge_h = shaped.wedge_h;
    r.tk_x = shaped.tk_x;
    r.tk_y = shaped.tk_y;
    ASSERT_EQ(wedge::write_wedge_pzk(dir.path(), r), "") << h;
    EXPECT_LT(std::filesystem::file_size(dir.path() / "LOMVEX1.PZK"), 20000u) << h;
    std::vector<std::string> l = lines_of(dir.path() / "LOMVEX1.PZK");
    EXPECT_EQ(count(l, "※採用値 59°  59.000 (kN/m)"), 1) << h;
  }
}

TEST(WedgeFigure, EdgesOfThePaTableAndTheBareGround) {
  qlv_test::TempDir dir;
  WedgeRun r = figure_run();
  r.omega_max = 26; // 24 was not tried
  r.tk_q.fill(0);
  ASSERT_EQ(wedge::write_wedge_pzk(dir.path(), r), "");
  std::vector<std::string> l = lines_of(dir.path() / "LOMVEX1.PZK");
  EXPECT_EQ(count(l, "         24°    ---- (kN/m)"), 1);
  EXPECT_EQ(count(l, "         25°  25.000 (kN/m)"), 1);
  // Without surcharge b stands 200 above the higher of slip top and wall top (both Y 2000 - 1000).
  EXPECT_EQ(count(l, "L  500  800 1100  800 0 1"), 1);
}

} // namespace
