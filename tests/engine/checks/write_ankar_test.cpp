// Anchor report and CSV of the fixture's anchored point: every number of them traced back to the
// hand calculation of the anchor method's test (T 22.401 per metre, 44.802 per anchor).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/checks/calc_ankar.h"
#include "engine/checks/write_ankar.h"
#include "platform/file_lookup.h"
#include "platform/text_file.h"
#include "tests/engine/checks/ankar_fixture.h"

namespace {

using eng::g;

// Checks the anchor report and CSV by running the whole path: the fixture fills the global tables,
// calc_shousa works out the anchor from them, a writer puts its file on disk, and the test reads
// that file back and compares it line by line. The writers are given no data as arguments, so
// calc_shousa has to run before them, and a load changed by a test has to be set before
// calc_shousa. Covered are an anchor that is needed, a wall that holds without one, and removal of
// the CSV.
class WriteAnkar : public qlv_test::AnkarTest {
protected:
  // The base fixture goes first, so that the tide name and report number set here are not
  // overwritten by its own set-up.
  void SetUp() override {
    AnkarTest::SetUp();
    // The name is plain ASCII and so has the same bytes in CP932 and UTF-8; a Japanese name would
    // need converting before it went into the table.
    std::strcpy(g.case_tide_nm[0], "L.W.L.");
    g.pdt_no[13] = 13;
  }
};

// The table of required tensions, common to both forms of the report.
const std::vector<std::string> kHead = {
    "アンカー張力の算定",
    "$M0 アンカー張力の算定",
    "$1  1行.PFM",
    "$M1 各検討ケースでの必要アンカー張力",
    "$0  1行.PFM",
    "$0  1行.PFM",
    "00     L.W.L.時",
    "$0  VXT_TBL21.PFM",
    "01  常  時",
    "$0  VXT_TBL31.PFM",
    "00  a点",
};

// Takes a by value and appends to that copy, so the shared kHead stays as it is for the next test.
std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The required tension is the one that lifts sliding to 1.2: (1.2 x 100 - 0.6 x 150) / (1.2 cos 30
// + 0.6 sin 30) = 30 / 1.3392 = 22.401 kN/m. The moments are products of the rounded components,
// 11.201 x 2.000 = 22.402 and 19.400 x 3.000 = 58.200, where 3.000 is the height of the anchor at
// -2.000 above the point at -5.000.
TEST_F(WriteAnkar, Report) {
  // 44.802 x 1000 / (pi 12.7 x 1.6) = 701.8; 44.802 x 1000 x 2.5 / (pi 115 x 0.1) = 3100.2;
  // 3.1002 m up to the 1 m unit: 4.0 m.
  eng::calc_shousa();
  EXPECT_EQ(eng::write_ankar_pdt(), 0);
  const std::vector<std::string> want = joined(
      kHead, {
                 "01    22.401",
                 "02     0.000",
                 "$0  1行.PFM",
                 "$0  1行.PFM",
                 "00    ※ 設計アンカー張力を以下とする。",
                 "$2  1行.PFM",
                 "00      [常  時]       22.401 (kN/m)",
                 "$2  2行.PFM",
                 "$M1 設計アンカー張力およびモーメント",
                 "$0  1行.PFM",
                 "$0  2行.PFM",
                 "00    アンカー設置角度  30.000 (度)    アンカー設置位置( x=2.000 , y=-2.000 )",
                 "$0  4行.PFM",
                 "00      [常  時]",
                 "01        T$SV$Z = T・sinα =   22.401 × sin30.000   =    11.201 (kN/m)",
                 "02        T$SH$Z = T・cosα =   22.401 × cos30.000   =    19.400 (kN/m)",
                 "$0  4行.PFM",
                 "00        a点( -5.000m 面)",
                 "01        T$SV$Z・x =   11.201 ×   2.000             =    22.402 (kN・m/m)",
                 "02        T$SH$Z・y =   19.400 ×   3.000             =    58.200 (kN・m/m)",
                 "$2  1行.PFM",
                 "$M1 1本あたりの必要張力",
                 "$0  1行.PFM",
                 "$0  1行.PFM",
                 "00    アンカー設置間隔  2.000 (m)",
                 "$0  1行.PFM",
                 "00      [常  時]       22.401 × 2.000  =     44.802 (kN/本)",
                 "$0  2行.PFM",
                 "$M1 アンカーの選定",
                 "$0  1行.PFM",
                 "$0  5行.PFM",
                 "00    アンカーを[first fit]と仮定する。",
                 "01       引張荷重        Tus              =  120   (kN/本)",
                 "02       許容荷重 常  時 Tas = 1/2.0・Tus =   60.0 (kN/本)",
                 "03       許容荷重 地震時 Tas = 1/2.0・Tus =   60.0 (kN/本)",
                 "$0  1行.PFM",
                 "00      [常  時]       44.802 (kN/本)   <    60.0 (kN/本)  ...  OK",
                 "$0  2行.PFM",
                 "$R  11",
                 "$M1 アンカー体定着長",
                 "$0  1行.PFM",
                 "$M2 テンドン付着長",
                 "$0  VNQ_ANK0.PFM",
                 "$0  VNQ_ANK1.PFM",
                 "00  [常  時]",
                 "01    44.802",
                 "02   12.7",
                 "03   1.60",
                 "04     701.8",
                 "$M2 アンカー体定着長",
                 "$0  VNQ_ANK2.PFM",
                 "$0  VNQ_ANK3.PFM",
                 "00  [常  時]",
                 "01    44.802",
                 "02   2.5",
                 "03  115.0",
                 "04   0.10",
                 "05    3100.2",
                 "$0  4行.PFM",
                 "01     定着長       4.0 (m)",
                 "02     最小定着長   3.0 (m)",
                 "03     したがって、定着長  4.0 (m)",
                 "$E",
             });
  EXPECT_EQ(file_lines("13ANKAR.PDT", true), want);
}

TEST_F(WriteAnkar, CancelledCheck) {
  // V 500, MV 1000, H 100 and MH 100 give Fs = 0.6 x 500 / 100 = 3.0 and Fo = 1000 / 100 = 10.0,
  // both above the required 1.2, so no tension is needed.
  qlv_test::ChecksTest::loads(0, 0, 500.0, 1000.0, 100.0, 100.0);
  eng::calc_shousa();
  // The cancelled check is told apart by the return value 1, yet the report is still written, with
  // zero tensions and the reason in place of the design sections.
  EXPECT_EQ(eng::write_ankar_pdt(), 1);
  EXPECT_EQ(file_lines("13ANKAR.PDT", true),
            joined(kHead, {"01     0.000", "02     0.000", "$0  1行.PFM", "$0  3行.PFM",
                           "01    ※ 壁体自重で安全率を満足するため、アンカー張力を考慮した"
                           "検討をキャンセルします。",
                           "$E"}));
  eng::write_ankar_csv();
  const std::vector<std::string> csv = file_lines("必要アンカー張力.CSV", false);
  // An assertion that ends the test here keeps the fixed indexes below from reading past the end
  // of a short file.
  ASSERT_GT(csv.size(), 16u);
  EXPECT_EQ(csv[10], ",常  時,0.000,0.000,0.000,0.000");
  EXPECT_EQ(csv[15], ",必要張力を満足するアンカーなし");
}

// Overturning already has 10.000 against 1.200, so its own tension is 0.000 and sliding alone sets
// the 22.401. With the anchor, sliding becomes 0.6 x (150 + 11.201) / (100 - 19.400) = 1.200,
// exactly the required factor.
TEST_F(WriteAnkar, Csv) {
  // Before the anchor Fs = 0.6 x 150 / 100 = 0.900, Fo = 1000 / 100 = 10.000; with it 1.200
  // and (1000 + 22.402) / (100 - 58.200) = 24.459.
  eng::calc_shousa();
  eng::write_ankar_csv();
  const std::vector<std::string> want = {
      "",
      "アンカー諸元",
      ",取付位置,x,(m),2.000",
      ",,y,(m),-2.000",
      ",傾角,α,(度),30.000",
      ",間隔,L,(m),2.0000",
      "",
      "必要アンカー引張力",
      ",,Tmax,TV,TH,Tmax(本)",
      ",,(kN/m),(kN/m),(kN/m),(kN/本)",
      ",常  時,22.401,11.201,19.400,44.802",
      ",地震時,0.000,0.000,0.000,0.000",
      ",引波時,0.000,0.000,0.000,0.000",
      "",
      "対応アンカー",
      ",種別,,first fit",
      ",常時許容荷重,,60.000000",
      ",地震時許容荷重,,60.000000",
      "",
      "各ケース結果",
      ",,,,,,,,,,,,,,,,,必要アンカー張力,,,アンカー張力を考慮した結果,",
      ",,,,,,V,H,MV,MH,,F滑動,F転倒,μ,Fa滑動,Fa転倒,,Ｔ滑動,Ｔ転倒,,TV,TH,MTV,MTH,F滑動,F転倒",
      ",,,,,,(kN/m),(kN/m),(kN・m/m),(kN・m/m),,,,,,,,(kN/m),(kN/m)",
      ",L.W.L.,常  時,上載なし,a点( -5.000m 面),,150.000,100.000,1000.000,100.000,,0.900,10.000,"
      "0.600,1.200,1.200,,22.401,0.000,,11.201,19.400,22.402,58.200,1.200,24.459",
  };
  EXPECT_EQ(file_lines("必要アンカー張力.CSV", false), want);

  // A run without the anchor method leaves no such file behind.
  eng::remove_ankar_csv();
  // The comparison above has shown that the file was there, so a failed read now can only come
  // from the removal.
  EXPECT_FALSE(plat::read_file_bytes(plat::here("必要アンカー張力.CSV")).has_value());
}

} // namespace
