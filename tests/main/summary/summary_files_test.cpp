// The files the summary writes: the captions file, the CSV table and the report.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "main/summary/mtm_captions.h"
#include "main/summary/summary_csv.h"
#include "main/summary/summary_report.h"
#include "platform/cp932.h"
#include "platform/text_file.h"
#include "tests/main/summary/summary_fixture.h"
#include "tests/support/program_folder.h"

namespace {

// Case 0 of one section: points a (+3.5) and b (0.0), no column 1, two bearing rows, the
// straight slip only; sliding 1.234 and 1.010 against 1.2.
std::unique_ptr<qlv::MtmData> ExampleTable() {
  auto m = std::make_unique<qlv::MtmData>();
  m->MtmKntCnt = 2;
  m->MtmSecCnt = 1;
  m->MtmDecimals = 3;
  m->MtmRunDate = {26, 12, 13};
  m->MtmRunTime = {9, 5, 30};
  m->MtmTitle = "岸壁検討";
  qlv::MtmRec& r = m->Rec(0, 0);
  r.CaseNo = {0, -1};
  r.KntY = {3.5, 0.0};
  r.StabOn[0] = r.StabOn[1] = {1, 0};
  r.KatsudoF[0][0] = 1.234, r.KatsudoF[1][0] = 1.010;
  r.KatsudoFa[0][0] = r.KatsudoFa[1][0] = 1.2;
  r.TentoF[0][0] = 1.5, r.TentoF[1][0] = 1.6;
  r.TentoFa[0][0] = r.TentoFa[1][0] = 1.2;
  r.ShijiCnt = 2;
  r.ShijiOn = {1, 0};
  r.ShijiNm = {"壁 体 底 面", "砂 質 土 面", ""};
  r.ShijiLvTxt = {" (-12.000m)", " (-15.000m)", ""};
  r.ShijiP1[0][0] = 350.5, r.ShijiP2[0][0] = 120.25, r.ShijiQa[0][0] = 400, r.ShijiB[0][0] = 8;
  r.ShijiP1[1][0] = 210, r.ShijiP2[1][0] = 110, r.ShijiQa[1][0] = 210, r.ShijiB[1][0] = 6;
  r.SbrF[0][0] = 2.503, r.SbrFa[0][0] = 1.0;
  return m;
}

struct SummaryFilesTest : ::testing::Test {
  std::vector<std::string> Csv(const qlv::MtmData& m) {
    EXPECT_TRUE(qlv::WriteSummaryCsv(m, *prj));
    return plat::split_lines(
        plat::sj_to_utf8_lossy(qlv_test::read_text(dir.path() / "結果のまとめ.CSV")));
  }
  std::vector<std::string> Report(const qlv::MtmData& m) {
    EXPECT_EQ(qlv::WriteSummaryReport(m, *prj), "");
    return plat::split_lines(
        plat::sj_to_utf8_lossy(qlv_test::read_text(dir.path() / "02MATOM.PDT")));
  }
  static bool Has(const std::vector<std::string>& lines, const std::string& l) {
    return std::find(lines.begin(), lines.end(), l) != lines.end();
  }
  qlv_test::TempDir dir;
  std::unique_ptr<qlv::Project> prj = qlv_test::SummaryProject(dir.path().string());
};

TEST_F(SummaryFilesTest, CsvExampleAndForms) {
  auto m = ExampleTable();
  auto l = Csv(*m);
  ASSERT_GE(l.size(), 9u);
  EXPECT_EQ(l[0], "\"L.W.L. 常  時\",");
  EXPECT_EQ(l[1], ",,\"壁体上の上載荷重を考慮しない場合\",");
  EXPECT_EQ(l[2], "\"滑  動\",\"a点 ( +3.500m) \",\"   1.234 ≧ 1.200\",");
  EXPECT_EQ(l[3], ",\"b点 (  0.000m) \",\"   1.010 ＜ 1.200\",");
  // Bearing: P1 equal to qa is "≦".
  EXPECT_EQ(l[6], "\"支持力\",\"壁 体 底 面 (-12.000m)\",\"P1= 350.500 , P2= 120.250 ≦ qa = "
                  "400.000\",");
  EXPECT_EQ(l[7], ",\"砂 質 土 面 (-15.000m)\",\"P1= 210.000 , P2= 110.000 ≦ qa = 210.000\",");
  // An unnamed slip row: its caption is an empty text, not a missing field.
  EXPECT_EQ(l[8], "\"直線すべり\",\"\",\"Fmin= 2.503 ≧ Fa= 1.000\",");
  EXPECT_EQ(l[9], "");
  EXPECT_EQ(l[10], "");

  // One decimal.
  m->MtmDecimals = 1;
  m->Rec(0, 0).KatsudoF[0][0] = 1.2;
  EXPECT_EQ(Csv(*m)[2], "\"滑  動\",\"a点 ( +3.500m) \",\"     1.2 ≧   1.2\",");

  // Two columns: point b without column 1, circular slip only in row 2, a quote in a caption.
  m->MtmDecimals = 3;
  qlv::MtmRec& r = m->Rec(0, 0);
  r.CaseNo = {0, 0};
  r.KatsudoF[0][0] = 1.234;
  r.StabOn[0] = {1, 1};
  r.KatsudoF[0][1] = 1.456, r.KatsudoFa[0][1] = 1.2;
  r.SbrF[0][0] = 0;
  r.SbrF[2][0] = 1.3, r.SbrFa[2][0] = 1.2;
  r.SbrNm[2] = "A\"B";
  l = Csv(*m);
  EXPECT_EQ(l[2], "\"滑  動\",\"a点 ( +3.500m) \",\"   1.234 ≧ 1.200\",\"   1.456 ≧ 1.200\"");
  EXPECT_EQ(l[3], ",\"b点 (  0.000m) \",\"   1.010 ＜ 1.200\",\"────\"");
  EXPECT_EQ(l[8], "\"円形すべり\",\"A\"\"B\",\"Fmin= 1.300 ≧ Fa= 1.200\",\"────\"");
  EXPECT_FALSE(Has(l, "\"直線すべり\""));
}

TEST_F(SummaryFilesTest, CsvQuotesEmptyCaptionsAndLeavesBlankFieldsEmpty) {
  // Two columns; unnamed bearing, eccentric and slip rows; a pull-out only with the surcharge;
  // circular slip in rows 1 and 2, so the kind of row 2 is blank.
  auto m = ExampleTable();
  qlv::MtmRec& r = m->Rec(0, 0);
  r.CaseNo = {0, 0};
  r.StabOn[0] = {1, 1};
  r.KatsudoF[0][1] = 1.456, r.KatsudoFa[0][1] = 1.2;
  r.TentoF[0][1] = 1.5, r.TentoFa[0][1] = 1.2;
  r.NukeOn[0] = {0, 1};
  r.NukeF[0][1] = 2.0, r.NukeFa[0][1] = 1.2;
  r.ShijiCnt = 1;
  r.ShijiNm = {"", "", ""};
  r.ShijiLvTxt = {"", "", ""};
  r.HskOn = {1, 0}, r.HskF = {1.3, 0}, r.HskFa = {1.2, 0}, r.HskNm = "";
  r.SbrF[0][0] = 0;
  r.SbrF[1][0] = 1.5, r.SbrFa[1][0] = 1.2;
  r.SbrF[2][0] = 1.3, r.SbrFa[2][0] = 1.2;
  r.SbrNm = {"", "", ""};
  const auto l = Csv(*m);
  const std::vector<std::string> expected = {
      "\"L.W.L. 常  時\",",
      ",,\"壁体上の上載荷重を考慮しない場合\",\"壁体上の上載荷重を考慮した場合\"",
      "\"滑  動\",\"a点 ( +3.500m) \",\"   1.234 ≧ 1.200\",\"   1.456 ≧ 1.200\"",
      ",\"b点 (  0.000m) \",\"   1.010 ＜ 1.200\",\"────\"",
      "\"転  倒\",\"a点 ( +3.500m) \",\"   1.500 ≧ 1.200\",\"   1.500 ≧ 1.200\"",
      ",,,\"   2.000 ≧ 1.200 *\"", // no pull-out without the surcharge: an empty field
      ",\"b点 (  0.000m) \",\"   1.600 ≧ 1.200\",\"────\"",
      "\"支持力\",\"\",\"P1= 350.500 , P2= 120.250 ≦ qa = 400.000\",\"────\"",
      ",\"\",\"F= 1.300 ≧ Fa= 1.200\",\"────\"",
      "\"円形すべり\",\"\",\"Fmin= 1.500 ≧ Fa= 1.200\",\"────\"",
      ",\"\",\"Fmin= 1.300 ≧ Fa= 1.200\",\"────\"",
      "\" * セルラー中詰め抜け出しの検討結果\"",
      "",
      ""};
  EXPECT_EQ(l, expected);
}

TEST_F(SummaryFilesTest, ReportForms) {
  {
    SCOPED_TRACE("no results");
    qlv::MtmData empty;
    const std::vector<std::string> head = {
        "検討結果のまとめ", "   0   0   0   0   0   0        ", "$N0 検討結果のまとめ",
        "$0  1行.PFM",      "00    《検討結果のまとめ》",       "$E"};
    EXPECT_EQ(Report(empty), head);
  }
  auto m = ExampleTable();
  qlv::MtmRec& r = m->Rec(0, 0);
  r.HskOn = {1, 0}, r.HskF = {1.3, 0}, r.HskFa = {1.2, 0}, r.HskNm = "偏心傾斜荷重";
  r.SbrF[2][0] = 1.3, r.SbrFa[2][0] = 1.2;
  auto l = Report(*m);
  // 4 + 2 x 2 points + 4 + 4 bearing rows + 1 eccentric + 2 slip rows.
  EXPECT_TRUE(Has(l, "$R   19 "));
  EXPECT_TRUE(Has(l, "01    L.W.L. 常  時"));
  EXPECT_TRUE(Has(l, "$0  VXT_MT04.PFM"));
  EXPECT_TRUE(Has(l, "02   a点 ( +3.500m) "));
  EXPECT_TRUE(Has(l, "03        1.234 ≧ 1.200    "));
  EXPECT_TRUE(Has(l, "$0  VXT_MT05.PFM /F"));
  EXPECT_TRUE(Has(l, "03     F= 1.300 ≧ Fa= 1.200"));
  EXPECT_TRUE(Has(l, "01  円形すべり"));
  EXPECT_EQ(l.back(), "$E");

  // Numbered points, two sections, road and river standard in a seismic case (d form).
  m->MtmNameSw = 1;
  m->MtmSecCnt = 2;
  m->MtmKijun = 2;
  m->MtmTentoD = 1;
  qlv::MtmRec seismic = r;
  seismic.CaseNo = {1, -1};
  seismic.TentoF[0][0] = 2.0, seismic.TentoFa[0][0] = 2.5;
  m->Rec(1, 0) = seismic;
  m->Rec(1, 1) = seismic;
  l = Report(*m);
  EXPECT_TRUE(Has(l, "02  Sec.1 ( +3.500m)"));
  EXPECT_TRUE(Has(l, "01    L.W.L. 地震時  A 断面"));
  EXPECT_TRUE(Has(l, "01    L.W.L. 地震時  B 断面"));
  EXPECT_TRUE(Has(l, "03   d= 2.000 ≦ B/3= 2.500"));
  EXPECT_TRUE(Has(l, "03   d= 1.500 ＞ B/2= 1.200"));
}

// A column whose bearing check the engine cancelled (its base reaction came out negative): its
// bearing rows say so and why, with no value and no sign, in the CSV and in the report; the
// other column keeps its values, and the report's row count stays.
TEST_F(SummaryFilesTest, CancelledBearingCheckReadsAsNotMade) {
  const std::string note = "支持力検討はキャンセルしています (底面反力値がマイナス)";
  const std::string base = "P1= 350.500 , P2= 120.250 ≦ qa = 400.000";
  const std::string layer = "P1= 210.000 , P2= 110.000 ≦ qa = 210.000";
  struct Case {
    qlv::Arr<int, 2> cancel;
    std::string base_row, layer_row; // the CSV's bearing lines
    std::vector<std::string> report; // the bearing block's value lines
  } cases[] = {
      {{1, 0},
       "\"支持力\",\"壁 体 底 面 (-12.000m)\",\"" + note + "\",\"" + base + "\"",
       ",\"砂 質 土 面 (-15.000m)\",\"" + note + "\",\"" + layer + "\"",
       {"05  支持力検討はキャンセルしています", "06  (底面反力値がマイナス)",
        "07  P$S1$Z = 350.500 kN/m$U2$Z       "}},
      {{0, 1},
       "\"支持力\",\"壁 体 底 面 (-12.000m)\",\"" + base + "\",\"" + note + "\"",
       ",\"砂 質 土 面 (-15.000m)\",\"" + layer + "\",\"" + note + "\"",
       {"05  P$S1$Z = 350.500 kN/m$U2$Z       ", "06     ≦ qa = 400.000 kN/m$U2$Z",
        "07  支持力検討はキャンセルしています", "08  (底面反力値がマイナス)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cancel[0]);
    auto m = ExampleTable();
    qlv::MtmRec& r = m->Rec(0, 0);
    r.CaseNo = {0, 0};
    r.ShijiOn = {1, 1};
    for (int j = 0; j < 2; ++j) {
      r.ShijiP1[j][1] = r.ShijiP1[j][0], r.ShijiP2[j][1] = r.ShijiP2[j][0];
      r.ShijiQa[j][1] = r.ShijiQa[j][0], r.ShijiB[j][1] = r.ShijiB[j][0];
    }
    for (int k = 0; k < 2; ++k)
      r.ShijiCancel[k] = c.cancel[k] ? eng::BearingCancel::negative : eng::BearingCancel::made;
    const auto csv = Csv(*m);
    EXPECT_TRUE(Has(csv, c.base_row)) << c.base_row;
    EXPECT_TRUE(Has(csv, c.layer_row)) << c.layer_row;
    const auto report = Report(*m);
    const auto from = std::find(report.begin(), report.end(), "01  支持力");
    ASSERT_NE(from, report.end());
    std::vector<std::string> values; // the value lines of the wall-base row
    for (auto it = from + 3; it != report.end() && it->rfind("$0", 0) != 0; ++it)
      values.push_back(*it);
    for (const std::string& l : c.report)
      EXPECT_NE(std::find(values.begin(), values.end(), l), values.end()) << l;
    const int cancelled = c.cancel[0] ? 0 : 1;
    for (const std::string& l : values)
      EXPECT_FALSE(l.rfind(cancelled == 0 ? "09" : "10", 0) == 0 ||
                   l.rfind(cancelled == 0 ? "11" : "12", 0) == 0)
          << l;
    EXPECT_TRUE(Has(report, "$R   17 ")); // 4 + 2 x 2 points + 4 + 4 bearing rows + 1 slip row
  }
}

TEST_F(SummaryFilesTest, CaptionsFileRoundTrip) {
  auto m = ExampleTable();
  m->MtmSecCnt = 2;
  m->Rec(0, 1) = m->Rec(0, 0);
  m->Rec(3, 1).SbrF[1][1] = 1.25;
  m->Rec(3, 1).SbrNm[1] = "円弧A";
  ASSERT_TRUE(qlv::WriteMtmCaptions(*m, dir.path()));
  const auto lines =
      plat::split_lines(plat::sj_to_utf8_lossy(qlv_test::read_text(dir.path() / "VNQMTM.DAT")));
  ASSERT_EQ(lines.size(), 9u * 2 * 13);
  EXPECT_EQ(lines[0], "0,A断面");
  EXPECT_EQ(lines[1], "2.503,1,0,0,0,0");
  EXPECT_EQ(lines[13], "0,B断面");
  EXPECT_EQ(lines[6 * 13 + 0], "3,A断面");
  EXPECT_EQ(lines[7 * 13 + 2], "0,0,1.25,0,0,0");
  EXPECT_EQ(lines[4], " (-12.000m)");

  // Read into a fresh table: captions trimmed, with fresh slip results row 0 is kept.
  qlv::MtmData back;
  back.MtmSecCnt = 2;
  back.MtmSblRead = 1;
  back.Rec(0, 0).SbrF[0][0] = 9.9;
  qlv::ReadMtmCaptions(back, dir.path());
  EXPECT_EQ(back.Rec(0, 0).ShijiLvTxt[0], "(-12.000m)");
  EXPECT_EQ(back.Rec(0, 0).SbrF[0][0], 9.9);
  EXPECT_EQ(back.Rec(3, 1).SbrF[1][1], 1.25);
  EXPECT_EQ(back.Rec(3, 1).SbrNm[1], "円弧A");

  // A file of another section count is ignored.
  qlv::MtmData one;
  one.MtmSecCnt = 1;
  qlv::ReadMtmCaptions(one, dir.path());
  EXPECT_EQ(one.Rec(3, 0).SbrNm[1], "");
}

} // namespace
