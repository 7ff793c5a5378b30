// The result summary reports: the drawn sheets (report text with one figure per case and the
// figure set) and the form table.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/result_tables.h"
#include "engine/core/tables.h"
#include "engine/input/engine_reset.h"
#include "engine/run/write_keka_pdt.h"
#include "engine/run/write_keka_table_pdt.h"
#include "platform/numtext.h"
#include "tests/engine/support/recording_ui.h"
#include "tests/engine/support/result_fixture.h"
#include "tests/support/program_folder.h"
#include "tests/support/report_reader.h"

namespace {

using eng::g;
using eng::shiji_tbl;
using eng::shousa_tbl;
using eng::snaka_tbl;
using qlv_test::PdtRecord;
using qlv_test::PzkRecord;

// Left edges of the thirteen columns of the drawn sheet, in drawing units. kXR is the right edge
// of the last one, so column 12 is 4235 - 3990 = 245 wide.
constexpr int kX[] = {0, 320, 640, 960, 1355, 1750, 2145, 2465, 2785, 3105, 3425, 3745, 3990};
constexpr int kXR = 4235;
// Top of the header and height of one row. The header has five rows and ends at 760 + 5 * 95 =
// 1235, where the study points begin. Texts stand 5 above the lower line of their row, so the
// first header row has its text at 760 + 95 - 5 = 850, and they start 10 to the right of the
// column edge.
constexpr int kT = 760, kH = 95;

// Each test starts from the same filled result tables, changes the few values it needs, lets a
// writer create its files in the temporary directory and reads them back. The numbers 25 and 26
// become the start of the file names. The method argument picks the ending: 1 writes KEKA for the
// partial factors, 0 writes KEKB for the safety factors.
class Summary : public ::testing::Test {
protected:
  void SetUp() override {
    qlv_test::fill_result_fixture();
    g.pdt_no[25] = 25;
    g.pdt_no[26] = 26;
  }
  // The tests write both into g and into the result tables. Both are global and outlive the
  // fixture, so both are reset here.
  void TearDown() override {
    eng::reset_engine_data();
    eng::reset_result_tables();
  }

  // Only case c stays active.
  void only_case(int c) {
    // Clears every entry of case_sw, the fixture's active cases included, so the drawn report has
    // a single sheet, which sheet() returns at its default index 0.
    for (int& sw : g.case_sw)
      sw = 0;
    g.case_sw[c] = 1;
  }

  // Gives back a copy, so the figure outlives the file object it was read from. An index past the
  // last figure yields an empty figure without a failure of its own, so a check that something is
  // absent would pass on it. Pair such checks with one that expects something to be present.
  qlv_test::Figure sheet(const char* pza, size_t index = 0) {
    auto f = qlv_test::read_pza(dir.path() / pza);
    EXPECT_TRUE(f.has_value());
    if (!f || index >= f->figures.size())
      return {};
    EXPECT_TRUE(f->problems.empty());
    return f->figures[index];
  }

  qlv_test::TempDir dir;
  qlv_test::ScopedCwd cwd{dir.path()};
  qlv_test::EngineSeams seams;
};

// Takes the two end points as x1, y1, x2, y2 and adds the two closing fields 0 and 1 of the
// record, so a line with other closing values is not found. The order of the end points counts
// too: {0, 760, 0, 1235} does not match the same line drawn upwards.
bool has_line(const qlv_test::Figure& f, std::vector<long> v) {
  v.push_back(0);
  v.push_back(1);
  for (const PzkRecord* r : f.of_code('L'))
    if (r->values == v)
      return true;
  return false;
}

// The texts at (x, y) of a figure.
std::vector<std::string> texts_at(const qlv_test::Figure& f, long x, long y) {
  // Positions must match exactly, and the texts come in drawing order. An empty result means that
  // no text record stands there, which differs from one record with an empty text.
  std::vector<std::string> out;
  for (const PzkRecord* r : f.of_code('K'))
    if (r->values.size() >= 2 && r->values[0] == x && r->values[1] == y)
      out.push_back(r->text);
  return out;
}

// For texts whose place may shift. The whole string is compared, padding blanks included.
bool has_text(const qlv_test::Figure& f, const std::string& text) {
  for (const PzkRecord* r : f.of_code('K'))
    if (r->text == text)
      return true;
  return false;
}

// The figure name is KEKKA, the case number in two digits and the method digit. Case 8 with
// partial factors gives KEKKA081, and case 1 with safety factors KEKKA010. The fixture has cases
// 1, 3 and 8 active, hence three sheets. The raw records are compared in full, because each figure
// must be followed by its template line and its note.
TEST_F(Summary, FigureFormReportNamesOneSheetPerActiveCase) {
  ASSERT_EQ(eng::write_keka_pdt(1), 0);
  auto pdt = qlv_test::read_pdt(dir.path() / "25KEKA.PDT");
  ASSERT_TRUE(pdt);
  EXPECT_EQ(pdt->title, "結果一覧(部分係数法)");
  EXPECT_EQ(pdt->stamp, (std::vector<int>{26, 3, 2, 9, 5, 7}));
  std::vector<std::string> raw;
  for (const PdtRecord& r : pdt->records)
    raw.push_back(r.raw);
  const std::string pad(18, ' ');
  // Each sheet of design values says that its base reaction is of the characteristic loads.
  const std::string note = "00     ※ 壁体底面反力の P1, P2, b, e, x, θ は特性値の外力による";
  EXPECT_EQ(raw, (std::vector<std::string>{
                     "$N0 結果一覧表(部分係数法)", "$1" + pad + "KEKKA011.PZK", "$0  1行.PFM", note,
                     "$1" + pad + "KEKKA031.PZK", "$0  1行.PFM", note, "$1" + pad + "KEKKA081.PZK",
                     "$0  1行.PFM", note, "$E"}));
  auto pza = qlv_test::read_pza(dir.path() / "25KEKA.PZA");
  ASSERT_TRUE(pza);
  // The report text and the figure set have to agree: each $1 record names a figure, and the set
  // holds them in the same order. The ASSERT also protects the index 2 used below.
  ASSERT_EQ(pza->figures.size(), 3u);
  EXPECT_EQ(pza->end_lines, 3);
  for (const auto& f : pza->figures) {
    EXPECT_EQ(f.size_line, "46  65");
    EXPECT_TRUE(f.closed);
  }
  EXPECT_EQ(pza->figures[2].name, "KEKKA081.PZK");

  ASSERT_EQ(eng::write_keka_pdt(0), 0);
  auto sf = qlv_test::read_pdt(dir.path() / "25KEKB.PDT");
  ASSERT_TRUE(sf);
  EXPECT_EQ(sf->title, "結果一覧(安全率法)");
  EXPECT_EQ(sf->records.at(1).figure, "KEKKA010.PZK");
}

// Checks the header grid against the column edges. The edges of columns 0 to 11 run over the full
// five rows. Columns 11 and 12 share one caption, so the line between them starts after three
// rows, at 760 + 285 = 1045.
TEST_F(Summary, FigureFormHeaderFrameAndColumns) {
  only_case(1);
  ASSERT_EQ(eng::write_keka_pdt(1), 0);
  // Searched as raw bytes because parsed values no longer show the padding. In a line record the
  // four coordinates are 5 wide and the last two fields 3 wide.
  const std::string bytes = qlv_test::read_text(dir.path() / "25KEKA.PZA");
  // The sheet's own record widths.
  EXPECT_NE(bytes.find("\r\nL    0  760    0 1235  0  1\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\r\nK   10   90   75   75    0  2\r\n"), std::string::npos);
  const qlv_test::Figure f = sheet("25KEKA.PZA");
  for (int i = 0; i <= 11; ++i)
    EXPECT_TRUE(has_line(f, {kX[i], kT, kX[i], kT + 5 * kH})) << i;
  EXPECT_TRUE(has_line(f, {kX[12], kT + 3 * kH, kX[12], kT + 5 * kH}));
  EXPECT_FALSE(has_line(f, {kX[12], kT, kX[12], kT + 5 * kH}));
  EXPECT_TRUE(has_line(f, {0, kT, kXR, kT}));
  // Header texts in their columns: names, symbols, units, the required values.
  const int row_y[] = {850, 945, 1040, 1135, 1230};
  EXPECT_EQ(texts_at(f, kX[5] + 10, row_y[0]), std::vector<std::string>{"  地震力  "});
  EXPECT_EQ(texts_at(f, kX[6] + 10, row_y[2]), std::vector<std::string>{"   Pdw  "});
  EXPECT_EQ(texts_at(f, kX[8] + 10, row_y[1]), std::vector<std::string>{" (水平)"});
  EXPECT_EQ(texts_at(f, kX[11] + 10, row_y[3]), std::vector<std::string>{" 滑動 "});
  EXPECT_EQ(texts_at(f, kX[4] + 10, row_y[4]), std::vector<std::string>{"  kN･m/m  "});
  EXPECT_EQ(texts_at(f, kX[11] + 10, row_y[4]), std::vector<std::string>{" 1.000"});
  // One record with an empty text is expected here: the cell is still written, although it shows
  // nothing.
  EXPECT_EQ(texts_at(f, kX[0] + 10, row_y[1]), std::vector<std::string>{""});
  // The title box and the caption of the check columns.
  EXPECT_TRUE(has_line(f, {0, kT - 150, kXR, kT - 150}));
  EXPECT_EQ(texts_at(f, 10, kT - 37),
            std::vector<std::string>{" 変動状態(レベル1地震動)   検討潮位 : L.W.L. " +
                                     plat::fmt("%+7.3fm", g.case_tide[0])});
  // The caption starts 187 left of the edge between columns 11 and 12, so it lies across both, in
  // the part of the header where that edge is not drawn.
  EXPECT_EQ(texts_at(f, kX[12] - 187, kT + 150 + 35), std::vector<std::string>{"耐力作用比"});
}

// In the receding wave state columns 5 and 6 carry Pn and Pu, where the seismic sheet has the
// seismic force and Pdw. Headings and values must change together, or a value would stand under
// the wrong name.
TEST_F(Summary, FigureFormRecedingWaveColumns) {
  only_case(8);
  shousa_tbl[8].row[0].items[eng::item::pn][1] = 12.5;
  shousa_tbl[8].row[0].items[eng::item::pu_m][2] = -3.25;
  ASSERT_EQ(eng::write_keka_pdt(1), 0);
  const qlv_test::Figure f = sheet("25KEKA.PZA");
  EXPECT_EQ(texts_at(f, kX[5] + 10, 850), std::vector<std::string>{"  引波力  "});
  EXPECT_EQ(texts_at(f, kX[6] + 10, 850), std::vector<std::string>{" 揚圧力 "});
  EXPECT_EQ(texts_at(f, kX[5] + 10, 1040), std::vector<std::string>{"    Pn    "});
  EXPECT_EQ(texts_at(f, kX[6] + 10, 1040), std::vector<std::string>{"   Pu   "});
  // First study point: label band 2h, force row, moment row.
  const int force_y = 1235 + 3 * kH - 5, moment_y = force_y + kH;
  // The first point starts at 1235. Two rows of label band and the force row put this text at 1235
  // + 285 - 5 = 1515, and the moment follows 95 lower at 1610. With partial factors the force
  // comes from index 1 of the item and the moment from index 2.
  EXPECT_EQ(texts_at(f, kX[5] + 10, force_y), std::vector<std::string>{"    12.500"});
  EXPECT_EQ(texts_at(f, kX[6] + 10, moment_y), std::vector<std::string>{"  -3.250"});
}

// A case without surcharge variants and with one base-reaction row takes 5h per point.
TEST_F(Summary, FigureFormRowsPerStudyPoint) {
  only_case(1);
  snaka_tbl[1].done = 0;
  ASSERT_EQ(eng::write_keka_pdt(0), 0);
  qlv_test::Figure f = sheet("25KEKB.PZA");
  // Three study points of five rows each: 1235 + 3 * 5 * 95 = 2660.
  const int bottom = 1235 + 3 * 5 * kH;
  EXPECT_TRUE(has_line(f, {0, kT, 0, bottom}));
  EXPECT_TRUE(has_line(f, {kXR, kT, kXR, bottom}));
  EXPECT_FALSE(has_text(f, "〔壁体上の上載荷重を考慮した値〕"));

  // M: no stability variant, two base-reaction rows: the lowest point shows the surcharge row
  // with its sums, without check values.
  shiji_tbl[1].row_cnt = 2;
  ASSERT_EQ(eng::write_keka_pdt(0), 0);
  f = sheet("25KEKB.PZA");
  // The second base-reaction row adds one row below the last point and the frame grows with it,
  // from 2660 to 2755.
  EXPECT_TRUE(has_line(f, {0, kT, 0, bottom + kH}));
  int captions = 0;
  for (const PzkRecord* r : f.of_code('K'))
    captions += r->text == "〔壁体上の上載荷重を考慮した値〕";
  EXPECT_EQ(captions, 1);
  // No text record at all may stand in the check column of the added row, because the sums shown
  // there have no check values of their own.
  EXPECT_TRUE(texts_at(f, kX[11] + 10, bottom + kH - 5).empty());
  // Two reaction blocks side by side, each opened by its caption.
  EXPECT_EQ(texts_at(f, 10, bottom + 3 * kH - 5),
            std::vector<std::string>{"〔壁体上の上載荷重を考慮しない場合〕"});
  // The second block is shifted by 2117, half of the sheet width 4235 with the fraction dropped.
  EXPECT_EQ(texts_at(f, 10 + 2117, bottom + 3 * kH - 5),
            std::vector<std::string>{"〔壁体上の上載荷重を考慮した場合〕"});
}

// Under kijun 3 with tento_d_sw off, the last column shows the limit of the eccentricity in place
// of a check value: "B/6=" in the force row and the limit itself in the moment row. There is no
// required value to print, so the last header row holds blanks.
TEST_F(Summary, FigureFormRoadAndRiverColumn) {
  only_case(3);
  g.kijun = 3;
  g.tento_d_sw = 0;
  shousa_tbl[3].chk[0].ecc_allow[0] = 0.75;
  shousa_tbl[3].chk[0].ecc[0] = -0.125;
  ASSERT_EQ(eng::write_keka_pdt(0), 0);
  const qlv_test::Figure f = sheet("25KEKB.PZA");
  const int force_y = 1235 + 3 * kH - 5;
  EXPECT_EQ(texts_at(f, kX[12] + 10, force_y), std::vector<std::string>{"B/6="});
  EXPECT_EQ(texts_at(f, kX[12] + 10, force_y + kH), std::vector<std::string>{" 0.750"});
  EXPECT_EQ(texts_at(f, kX[12] + 10, 1230), std::vector<std::string>{"      "});
  // The sum row shows e (moved clear of a text it would cover).
  EXPECT_TRUE(has_text(f, "-0.125"));
}

// Turns a record list into the numbers of its filled fields. Comparing these shows at once both a
// value that is lacking and one that landed in the wrong field.
std::vector<int> field_numbers(const std::vector<std::string>& fields) {
  std::vector<int> out;
  for (size_t i = 0; i < fields.size(); ++i)
    if (!fields[i].empty())
      out.push_back(static_cast<int>(i));
  return out;
}

// The template names in report order, repeats included, so a test can check the sequence as well
// as how often a form is used.
std::vector<std::string> templates(const qlv_test::PdtFile& f) {
  std::vector<std::string> out;
  for (const PdtRecord* r : f.of_kind(PdtRecord::Kind::Template))
    out.push_back(r->templ);
  return out;
}

// With one variant per point and one base-reaction row the report uses the narrow forms. Column k
// of the heading has its name in field k, its symbol in 40 + k, the force unit in 60 + k and the
// moment unit in 80 + k. For k = 7 the symbol FW is in field 47 and its moment unit in 87.
TEST_F(Summary, TableFormNormalStateWithoutSurchargeOrOtherForces) {
  only_case(3);
  for (int& n : shousa_tbl[3].sur_n)
    n = 1;
  shiji_tbl[3].row_cnt = 1;
  ASSERT_EQ(eng::write_keka_table_pdt(1), 0);
  auto pdt = qlv_test::read_pdt(dir.path() / "26KEKA.PDT");
  ASSERT_TRUE(pdt);
  EXPECT_EQ(pdt->title, "結果一覧(表形式:部分係数法)");
  EXPECT_EQ(pdt->records.at(0).raw, "$N0 結果一覧表(表形式:部分係数法)");
  const std::vector<std::string> t = templates(*pdt);
  // Has to be an ASSERT, since the next lines index the vector directly.
  ASSERT_GE(t.size(), 3u);
  EXPECT_EQ(t[0], "VNQ_KE70.PFM");
  EXPECT_EQ(t[1], "VNQ_KE01.PFM");
  EXPECT_EQ(t[2], "VNQ_KE02.PFM");
  EXPECT_EQ(std::count(t.begin(), t.end(), "VNQ_KE52.PFM"), 1);
  const std::vector<std::string> head = pdt->fields_after("VNQ_KE01.PFM");
  EXPECT_EQ(field_numbers(head),
            (std::vector<int>{0,  3,  4,  5,  6,  7,  21, 43, 44, 45, 46, 47,
                              63, 64, 65, 66, 67, 81, 82, 83, 84, 85, 86, 87}));
  EXPECT_EQ(head[3], "水平土圧");
  EXPECT_EQ(head[47], "FW");
  EXPECT_EQ(head[87], "kN・m/m");
  EXPECT_EQ(head[21], "耐力作用比");
  EXPECT_EQ(head[82], "  1.000");
  const std::vector<std::string> point = pdt->fields_after("VNQ_KE02.PFM");
  EXPECT_EQ(field_numbers(point), (std::vector<int>{0, 3, 4, 5, 6, 7, 23, 24, 25, 26, 27}));
  EXPECT_EQ(point[3], plat::fmt("%10.3f", shousa_tbl[3].row[0].items[eng::item::ph][1]));
  // In a point's form the moments lie 20 fields after the forces, so the moment of column 3 is in
  // field 23.
  EXPECT_EQ(point[23], plat::fmt("%10.3f", shousa_tbl[3].row[0].items[eng::item::ph_m][2]));
  EXPECT_EQ(pdt->records.back().raw, "$E");
}

// The seismic state with all its forces goes to the wide heading VNQ_KE21, which has columns 3 to
// 13.
TEST_F(Summary, TableFormSeismicStateWithEveryColumn) {
  only_case(1);
  shousa_tbl[1].sur_n[0] = 2;
  shousa_tbl[1].row[1].items[eng::item::tgv][0] = 5.0;
  shousa_tbl[1].row[2].items[eng::item::tgh_m][0] = -0.5;
  ASSERT_EQ(eng::write_keka_table_pdt(0), 0);
  auto pdt = qlv_test::read_pdt(dir.path() / "26KEKB.PDT");
  ASSERT_TRUE(pdt);
  EXPECT_EQ(pdt->title, "結果一覧(表形式:安全率法)");
  const std::vector<std::string> t = templates(*pdt);
  EXPECT_EQ(t.at(1), "VNQ_KE21.PFM");
  // Once the wide heading is in use, no point may fall back on a form of the narrow families,
  // because its fields would not line up with the columns above.
  for (const std::string& name : t)
    EXPECT_TRUE(name.rfind("VNQ_KE0", 0) != 0 && name.rfind("VNQ_KE1", 0) != 0) << name;
  const std::vector<std::string> head = pdt->fields_after("VNQ_KE21.PFM");
  const char* symbols[] = {"PH", "PV", "PW", "W", "FW", "WH", "Pdw", "Q", "QH", "PK", "PKH"};
  for (int k = 3; k <= 13; ++k) {
    EXPECT_EQ(head.at(40 + k), symbols[k - 3]) << k;
    EXPECT_EQ(head.at(60 + k), "kN/m");
  }
  // The last filled field is the moment unit of column 13, 80 + 13 = 93, which makes 94 fields
  // counted from 0.
  EXPECT_EQ(head.size(), 94u); // up to field 93
  EXPECT_EQ(head[30], "(鉛直)");
  EXPECT_EQ(head[21], "安全率");
  EXPECT_EQ(head[81], plat::fmt("%7.3f", g.sf_tbl[0][1]));
  // Point 0 has two variants: form 24 with the surcharge sums.
  const std::vector<std::string> v1 = pdt->fields_after("VNQ_KE24.PFM");
  EXPECT_EQ(v1.at(0), "壁体上の上載荷重を鉛直力として考慮した場合");
  EXPECT_EQ(v1.at(2), plat::fmt("%7.3f", shousa_tbl[1].chk[0].fs[0][1]));
  // The pull-out rows of points 0 and 1.
  int pull_out = 0;
  // The pull-out rows are plain text fields without a template of their own, so they are counted
  // by how the text begins.
  for (const PdtRecord& r : pdt->records)
    pull_out += r.kind == PdtRecord::Kind::Field && r.text.rfind("[抜け出し検討]", 0) == 0;
  EXPECT_EQ(pull_out, 3); // point 0 twice (both variants), point 1 once
}

// Two base-reaction rows are printed side by side: the first in fields 1 to 6, the second ten
// fields further on in 11 to 16. The same shift of ten holds for the bearing rows, where the first
// index of the tables chooses the side and section A is second index 0.
TEST_F(Summary, TableFormBaseReactionAndBearingRows) {
  only_case(3); // two base-reaction rows, two ground sections
  g.kijun = 3;
  ASSERT_EQ(eng::write_keka_table_pdt(0), 0);
  auto pdt = qlv_test::read_pdt(dir.path() / "26KEKB.PDT");
  ASSERT_TRUE(pdt);
  // Field 82 is left out under the road and river standard.
  const std::vector<std::string> head = pdt->fields_after("VNQ_KE01.PFM");
  ASSERT_GT(head.size(), 81u);
  EXPECT_FALSE(head[81].empty());
  // The list may end before field 82, so its size is tested first. Reading head[82] without that
  // would go past the end.
  EXPECT_TRUE(head.size() <= 82 || head[82].empty());
  const std::vector<std::string> t = templates(*pdt);
  EXPECT_EQ(std::count(t.begin(), t.end(), "VNQ_KE51.PFM"), 1);
  const std::vector<std::string> reaction = pdt->fields_after("VNQ_KE53.PFM");
  EXPECT_EQ(field_numbers(reaction), (std::vector<int>{1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16}));
  EXPECT_EQ(reaction[16], plat::fmt("%7.1f", shiji_tbl[3].hanryoku[1].incl_deg));
  // Section headings with two sections; section A sandy over clay: upper and lower forms, the
  // sand's qa the partial-factor design value, the clay's (road standard) and the rock's
  // capacities allowable ones.
  const std::vector<std::string> a = pdt->fields_after("VNQ_KE61.PFM", 1);
  EXPECT_EQ(a.at(1), " A断面");
  EXPECT_EQ(a.at(11), " A断面");
  const std::vector<std::string> upper = pdt->fields_after("VNQ_KE66.PFM", 0);
  EXPECT_EQ(upper.at(1), plat::fmt(" 砂質土面(%+7.3fm)", shiji_tbl[3].jib_head[0][0].y_mb));
  EXPECT_EQ(upper.at(15), plat::fmt("  qa =%8.3f (kN/m$U2$Z)", shiji_tbl[3].suna[1][0].qa));
  const std::vector<std::string> lower = pdt->fields_after("VNQ_KE62.PFM", 0);
  EXPECT_EQ(lower.at(11), plat::fmt(" 粘性土面(%+7.3fm)", shiji_tbl[3].jib_head[1][0].y_lb));
  const std::vector<std::string> rock = pdt->fields_after("VNQ_KE62.PFM", 1);
  // Compared by its beginning alone, because the level follows the bracket.
  EXPECT_EQ(rock.at(1).rfind(" 岩盤面(", 0), 0u);
}

// A directory with the name of the figure file makes it impossible to open that file for writing.
// The writer must then leave through EngineExit with one error message, and not return as if the
// report existed.
TEST_F(Summary, AnUnwritableSummaryEndsTheRun) {
  std::filesystem::create_directory(dir.path() / "25KEKA.PZA");
  try {
    eng::write_keka_pdt(1);
    FAIL() << "the run went on";
  } catch (const eng::EngineExit& e) {
    EXPECT_EQ(e.exit_code, 1);
  }
  ASSERT_EQ(seams.ui.messages.size(), 1u);
  EXPECT_EQ(seams.ui.messages[0].caption, "error");
}

} // namespace
