#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "report_files/figure_file.h"
#include "report_files/report_text.h"
#include "tests/support/report_reader.h"

namespace {

using Kind = qlv_test::PdtRecord::Kind;

std::vector<std::string> lines_of(const plat::LineWriter& w) {
  return qlv_test::utf8_lines(w.bytes());
}

TEST(ReportText, RecordFormsByteForByte) {
  plat::LineWriter w;
  eng::pdt_heading(w, 0, plat::sj("自重の算定"));
  eng::pdt_template(w, eng::kPlaceFirst, eng::forms::lines(1));
  eng::pdt_title_heading(w, 1, plat::sj("条件図"));
  eng::pdt_reserve(w, 12);
  eng::pdt_template(w, 0, eng::forms::VNQ_JK00);
  eng::pdt_field(w, 0, plat::sj("γ") + eng::pdt_sub("RWL"));
  eng::pdt_field(w, 93, "kN/m$U2$Z");
  eng::pdt_template(w, 0, eng::forms::vxt_bk(0));
  eng::pdt_figure(w, 1, "BDV00.PZK");
  eng::pdt_table_head(w, eng::forms::VXT_WK00);
  eng::pdt_template_closing(w, 2, eng::forms::VXT_JW02);
  eng::pdt_template(w, 0, eng::forms::lines_z(2));
  eng::pdt_template_figure(w, 0, eng::forms::VNQ_DKK, "VNQ_DKK.PZK", 5);
  eng::pdt_end(w);
  EXPECT_TRUE(qlv_test::all_lines_crlf(w.bytes()));
  std::vector<std::string> want = {
      "$M0 自重の算定",
      "$1  1行.PFM",
      "$N1 条件図",
      "$R  12",
      "$0  VNQ_JK00.PFM",
      "00  γ$SRWL$Z",
      "93  kN/m$U2$Z",
      "$0  VXT_BK00.PFM",
      "$1                  BDV00.PZK",
      "$H  VXT_WK00.PFM",
      "$2  VXT_JW02.PFM /F",
      "$0  2行Z.PFM",
      "$0  VNQ_DKK.PFM     VNQ_DKK.PZK",
      "$E",
  };
  EXPECT_EQ(lines_of(w), want);
}

TEST(ReportText, FigureNameAfterTemplateFollowsFourBlanks) {
  struct Case {
    const char* name;
    eng::FormName templ;
    size_t figure_column; // 1-based
  };
  std::vector<Case> cases = {
      {"twelve characters", eng::forms::VNQ_DK00, 21},
      {"thirteen characters", eng::forms::VXT_HTB23, 22},
  };
  for (const auto& c : cases) {
    plat::LineWriter w;
    eng::pdt_template_figure(w, 0, c.templ, "BDV00.PZK");
    std::string line = plat::split_lines(w.bytes())[0];
    EXPECT_EQ(line.find("BDV00.PZK") + 1, c.figure_column) << c.name;
    EXPECT_EQ(line.substr(4 + c.templ.text().size(), 4), "    ") << c.name;
  }
}

// The record heads typed without the formatter, as printf lays out "$%d", "$M%d", "%02d  " and the
// blanks of a gap: every number about the edges of their widths, a gap past the constant blanks,
// and texts that fill the line's room on the stack or go past it.
TEST(ReportText, RecordHeadsAsPrintfLaysThemOut) {
  std::vector<int> numbers = {INT_MIN, INT_MIN + 1, -100000, INT_MAX - 1, INT_MAX};
  for (int n = -1001; n <= 1001; ++n)
    numbers.push_back(n);
  const std::vector<int> gaps = {-1, 0, 1, 4, 31, 32, 33, 200};
  const std::string long_text(170, 'x');
  plat::LineWriter w;
  std::string want;
  char line[512];
  for (size_t i = 0; i < numbers.size(); ++i) {
    const int n = numbers[i];
    const int gap = gaps[i % gaps.size()];
    // 147 to 151 bytes after "$M0 ": the stack's room of 160 is reached for the small numbers.
    const std::string text = i % 2 ? long_text : std::string(147 + i % 5, 'h');
    eng::pdt_template(w, n, eng::forms::VNQ_AN01);
    eng::pdt_field(w, n, "t");
    eng::pdt_heading(w, n, text);
    eng::pdt_title_heading(w, n, "T");
    eng::pdt_template_closing(w, n, eng::forms::VXT_JW02);
    eng::pdt_template_figure(w, n, eng::forms::VXT_HTB23, "F.PZK", gap);
    eng::pdt_figure(w, n, "G.PZK");
    std::snprintf(line, sizeof line,
                  "$%d  VNQ_AN01.PFM\r\n%02d  t\r\n$M%d %s\r\n$N%d T\r\n$%d  VXT_JW02.PFM /F\r\n"
                  "$%d  VXT_HTB23.PFM%*sF.PZK\r\n$%d%18sG.PZK\r\n",
                  n, n, n, text.c_str(), n, n, n, gap < 0 ? 0 : gap, "", n, "");
    want += line;
    EXPECT_EQ(eng::pdt_template_text(n, eng::forms::VNQ_AN01),
              "$" + std::to_string(n) + "  VNQ_AN01.PFM");
  }
  EXPECT_EQ(w.bytes(), want);
}

TEST(ReportText, HeaderOfARunOnSecondOfMarch2026) {
  int ymd[3] = {26, 3, 2};
  int hms[3] = {9, 5, 7};
  EXPECT_EQ(eng::pdt_header_line(ymd, hms, "sample"), "  26   3   2   9   5   7        sample");
}

TEST(ReportText, LineTemplateBlockLeavesBlankLinesOut) {
  plat::LineWriter w;
  eng::pdt_lines(w, 2, {"a", "", "c"});
  std::vector<std::string> want = {"$2  3行.PFM", "00  a", "02  c"};
  EXPECT_EQ(lines_of(w), want);
}

TEST(ReportReader, ReadsBackWhatTheWritersWrite) {
  plat::LineWriter w;
  w.raw(plat::sj("自重の算定"));
  int ymd[3] = {16, 6, 13};
  int hms[3] = {9, 5, 7};
  w.raw(eng::pdt_header_line(ymd, hms, plat::sj("岸壁")));
  eng::pdt_heading(w, 0, plat::sj("自重の算定"));
  eng::pdt_template(w, 1, eng::forms::lines(1));
  eng::pdt_template_figure(w, 0, eng::forms::VXT_HTB23, "BDV01.PZK");
  eng::pdt_field(w, 0, "   1.500");
  eng::pdt_field(w, 1, "x");
  eng::pdt_template(w, 0, eng::forms::vxt_bk(0));
  eng::pdt_field(w, 0, "other");
  eng::pdt_template_closing(w, 0, eng::forms::vxt_bk(2)); // a row closing its table
  eng::pdt_figure(w, 2, "BDV00.PZK");
  eng::pdt_reserve(w, 7);
  w.raw("## HSK END    3 1");
  eng::pdt_end(w);

  qlv_test::PdtFile f = qlv_test::parse_pdt(w.bytes());
  EXPECT_EQ(f.title, "自重の算定");
  EXPECT_EQ(f.stamp, (std::vector<int>{16, 6, 13, 9, 5, 7}));
  EXPECT_EQ(f.name, "岸壁");
  ASSERT_EQ(f.records.size(), 12u);
  EXPECT_EQ(f.records[0].kind, Kind::Heading);
  EXPECT_EQ(f.records[0].code, 0);
  EXPECT_EQ(f.records[1].templ, "1行.PFM");
  EXPECT_EQ(f.records[1].code, 1);
  EXPECT_EQ(f.records[2].templ, "VXT_HTB23.PFM");
  EXPECT_EQ(f.records[2].figure, "BDV01.PZK");
  EXPECT_EQ(f.fields_after("VXT_HTB23.PFM"), (std::vector<std::string>{"   1.500", "x"}));
  EXPECT_EQ(f.fields_after("VXT_BK00.PFM"), (std::vector<std::string>{"other"}));
  EXPECT_TRUE(f.records[7].closes);
  EXPECT_EQ(f.records[8].kind, Kind::Figure);
  EXPECT_EQ(f.records[8].code, 2);
  EXPECT_EQ(f.records[8].figure, "BDV00.PZK");
  EXPECT_EQ(f.records[9].kind, Kind::Reserve);
  EXPECT_EQ(f.records[9].count, 7);
  EXPECT_EQ(f.records[10].kind, Kind::Other);
  EXPECT_EQ(f.of_kind(Kind::End).size(), 1u);
}

// The sliding table's total writes a tab after its field number: the value is the field's, as
// after two blanks; one blank, or a tab after a single digit, is no field line.
TEST(ReportReader, ATabAfterTheFieldNumberEndsIt) {
  plat::LineWriter w;
  w.raw("t");
  w.raw("h");
  w.raw("$0  VXT_BV11.PFM");
  w.raw("01  a");
  w.raw("05\t   144.000");
  w.raw("06\t");
  w.raw("$0  VXT_BV12.PFM");
  w.raw("07 \t8");
  w.raw("7\t8");
  const qlv_test::PdtFile f = qlv_test::parse_pdt(w.bytes());
  ASSERT_EQ(f.records.size(), 7u);
  EXPECT_EQ(f.records[2].kind, Kind::Field);
  EXPECT_EQ(f.records[2].field_no, 5);
  EXPECT_EQ(f.records[2].text, "   144.000");
  EXPECT_EQ(f.records[3].field_no, 6);
  EXPECT_EQ(f.records[3].text, "");
  EXPECT_EQ(f.fields_after("VXT_BV12.PFM"), std::vector<std::string>{});
  EXPECT_EQ(f.records[5].kind, Kind::Other);
  EXPECT_EQ(f.records[6].kind, Kind::Other);
}

TEST(FigureFile, EngineRecordForms) {
  plat::LineWriter w;
  eng::pza_begin(w, "BDV00.PZK", eng::kFigKindReport, 27);
  eng::pzk_line(w, 100, 200, 12345, -1000, 0, 3);
  eng::pzk_text(w, 10, 20, 40, 40, 0, 2, plat::sj("kN/m\\U2"));
  eng::pzk_text(w, 10, 20, 40, 40, 90, 2, "A");
  eng::pzk_arrow(w, 1, 2, 3, 4, 20, 10, 1);
  eng::pzk_triangle(w, 1, 2, 3, 4, 5, 6);
  eng::pzk_circle(w, 50, 60, 7, 1);
  eng::pzk_circle(w, -2147483647 - 1, 0, -5, 12); // wider than the fields
  eng::pzk_comment(w, plat::sj("枠線"));
  eng::pza_end(w);
  eng::pza_begin(w, "BDV01.PZK", eng::kFigKindReport, 9, 1);
  eng::pza_end(w);
  std::vector<std::string> want = {
      "BDV00.PZK",
      "46  27",
      "L  100  200 12345 -1000 0 3",
      "K   10   20   40   40    0 2",
      "kN/m\\U2",
      "K   10   20   40   40   90 2",
      "A",
      "Y    1    2    3    4   20   10 1",
      "P    1    2    3    4    5    6 2",
      "A   50   60    7 1",
      "A -2147483648    0   -5 12",
      "#枠線",
      "$E",
      "BDV01.PZK",
      "46 9",
      "$E",
  };
  EXPECT_EQ(lines_of(w), want);
}

// Every value a record's field can hold, the columns filled or not, as printf lays out " %4d",
// " %1d" and " %2d", and the numbers of a size line: each four-column number from 0 to 9999 and
// its neighbours, a sign, and the widest.
TEST(FigureFile, RecordFieldsAsPrintfLaysThemOut) {
  std::vector<int> values = {INT_MIN, INT_MIN + 1, -100000, -99999, 99999, 100000, INT_MAX};
  for (int v = -10001; v <= 10001; ++v)
    values.push_back(v);
  plat::LineWriter w;
  std::string want;
  for (size_t i = 0; i < values.size(); ++i) {
    const int v = values[i], u = values[values.size() - 1 - i];
    const int small = static_cast<int>(i % 13) - 1; // -1 to 11 in the one-column fields
    eng::pzk_line(w, v, u, 0, v, small, 2);
    // A sheet's own columns for the last fields.
    eng::pzk_line(w, u, v, v, 0, small, u, 2);
    // Texts of 120 to 131 bytes: put with their record in one piece up to 128.
    const std::string text(120 + i % 12, static_cast<char>('a' + i % 26));
    eng::pzk_text(w, v, 1, 2, 3, u, small, text, 2);
    eng::pzk_size(w, v, u, small); // a size line: the kind, blanks (one at least), the lines
    char line[512];
    std::snprintf(line, sizeof line,
                  "L %4d %4d %4d %4d %1d %1d\r\nL %4d %4d %4d %4d %2d %2d\r\n"
                  "K %4d %4d %4d %4d %4d %2d\r\n%s\r\n%d%*s%d\r\n",
                  v, u, 0, v, small, 2, u, v, v, 0, small, u, v, 1, 2, 3, u, small, text.c_str(), v,
                  small < 1 ? 1 : small, "", u);
    want += line;
  }
  EXPECT_EQ(w.bytes(), want);
}

TEST(FigureReader, SetWithThreeFiguresHasThreeEnds) {
  plat::LineWriter w;
  for (int k = 0; k < 3; ++k) {
    eng::pza_begin(w, "DZU0" + std::to_string(k) + ".PZK", eng::kFigKindReport, 20);
    eng::pzk_line(w, 0, 0, 10, 10, 0, 2);
    eng::pzk_text(w, 5, 5, 40, 40, 0, 2, "t");
    eng::pza_end(w);
  }
  qlv_test::PzaFile f = qlv_test::parse_pza(w.bytes());
  EXPECT_TRUE(f.problems.empty());
  ASSERT_EQ(f.figures.size(), 3u);
  EXPECT_EQ(f.end_lines, 3);
  EXPECT_EQ(f.figures[2].name, "DZU02.PZK");
  EXPECT_EQ(f.figures[2].kind, 46);
  EXPECT_EQ(f.figures[2].lines, 20);
  ASSERT_EQ(f.figures[2].of_code('K').size(), 1u);
  EXPECT_EQ(f.figures[2].of_code('K')[0]->text, "t");
  EXPECT_EQ(f.figures[2].of_code('L')[0]->values, (std::vector<long>{0, 0, 10, 10, 0, 2}));

  // The tide-trial graphs close with one more "$E", which closes no figure.
  eng::pza_end(w);
  f = qlv_test::parse_pza(w.bytes());
  EXPECT_EQ(f.figures.size(), 3u);
  EXPECT_EQ(f.end_lines, 4);
  EXPECT_TRUE(f.problems.empty());
}

TEST(FigureReader, StandaloneFigureAndDamagedRecords) {
  std::string pzk = "M_FU011.PZK\r\n46  16\r\nL  100  200  101  200 0 2\r\nK 1 2\r\n";
  qlv_test::PzaFile f = qlv_test::parse_pzk(pzk);
  ASSERT_EQ(f.figures.size(), 1u);
  EXPECT_FALSE(f.figures[0].closed);
  EXPECT_EQ(f.end_lines, 0);
  EXPECT_EQ(f.figures[0].records.size(), 1u);
  EXPECT_EQ(f.problems, (std::vector<std::string>{"K 1 2"}));
}

} // namespace
