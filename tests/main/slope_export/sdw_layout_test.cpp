// The slope-stability data file: the two layouts from one record, its number forms and its
// variable sections.
#include "main/slope_export/sdw_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/text_file.h"
#include "tests/support/program_folder.h"

namespace {

// Both layouts are built from this one record, so a changed value here can alter expected lines in
// several tests. PsfSw is not set, which leaves the partial factors off until a test turns them
// on.
qlv::SdwData Sample() {
  qlv::SdwData d;
  d.Date = {2026, 12, 13};
  d.Time = {9, 5, 30};
  d.Title = "岸壁 L.W.L.";
  d.Xs = -1, d.Xe = 7, d.Q = 52.5;
  d.Xf = 7, d.Yf = -11.5, d.H = 120;
  d.RoundRule = 1;
  d.GammaW = 10.1;
  d.CxMin = -10, d.CxMax = -2, d.CyMin = 14, d.CyMax = 22;
  d.Xp = 7, d.Yp = -11.5;
  // The values exercise the number forms: 0.5 is written ".5" and 1e-5 is written "1E-05". The
  // third point is numbered -1, as an unused one is, and must still be listed.
  d.Points = {{0, .5, -12.25}, {1, 100, 1e-5}, {-1, 3, 4}};
  d.Segments = {{1, 0, 1}, {-1, 2, 2}};
  qlv::SdwBlock mound;
  mound.Number = 0, mound.LabelX = 6, mound.LabelY = -12.75;
  mound.GammaSat = 20, mound.GammaWet = 18, mound.GammaSub = 10, mound.Phi = 40;
  // Only Ver1 writes these ranges, as "23,-11" and "-11.5,-14", high value first.
  mound.XHi = 23, mound.XLo = -11, mound.YHi = -11.5, mound.YLo = -14;
  // As a copy, the layer keeps the mound's label and ranges, so kVer1Only holds the same pair of
  // range lines twice, once per block.
  qlv::SdwBlock layer = mound;
  layer.Number = 1;
  d.Blocks = {mound, layer};
  return d;
}

// Lines that only one layout has, in the order they stand.
const std::vector<std::string> kVer1Only = {
    "3200   $バージョン番号",
    "$   最大安全率(耐力作用比)",
    "10.000000",
    "$   検討条件-直線すべり法",
    "$   検討条件が入力された(1)入力されてない(2) すべり線指定ＳＷ",
    "2,0",
    "$   すべり開始点 X(m)",
    "0.000000,0.000000,0.000000,0.000000",
    "$   すべり開始点 Y(m)",
    "0.000000,0.000000,0.000000,0.000000",
    "$   すべり角度 αパラメータ(度) :(0)Min,(1)Max,(2)Δ",
    "1.000000,90.000000,1.000000",
    "$   水平外力 作用位置 X(m)",
    "0.000000",
    "$   すべり方向, 下(1),上(2),上下(3)",
    "2",
    "$   すべり角の2次分割    行う(1), 行わない(2)",
    "1",
    "$   計算式スイッチ　一般式(1)個別式(2)",
    "2",
    "$   重量計算スイッチ　全重量基本(1)水中重量基本(2)",
    "2",
    "$   表示範囲のXmin,Ymin",
    "0.000000,0.000000",
    "$   表示範囲のXmax,Yman",
    "0.000000,0.000000",
    "-20.000000,22.000000",
    "23,-11", // block 0 ranges
    "-11.5,-14",
    "23,-11", // block 1 ranges
    "-11.5,-14",
};

// Removes the expected lines, each at its next occurrence in order.
std::vector<std::string> Without(std::vector<std::string> lines,
                                 const std::vector<std::string>& drop) {
  // Each search starts where the last match stood, which enforces the order and lets repeated
  // texts match successive lines. A heading in the list therefore also guards the short value
  // after it: "2" is looked for only past its own heading.
  size_t at = 0;
  for (const std::string& d : drop) {
    auto it = std::find(lines.begin() + at, lines.end(), d);
    EXPECT_NE(it, lines.end()) << d;
    // A missing line fails the test but leaves the position alone, so the remaining lines are
    // still searched for and reported.
    if (it == lines.end())
      continue;
    // The position is kept as an index and taken before the erase, because erasing invalidates the
    // iterator. Afterwards it points at the line that followed the removed one.
    at = it - lines.begin();
    lines.erase(it);
  }
  return lines;
}

TEST(SdwLayout, LayoutsDifferOnlyInTheirOwnLines) {
  const qlv::SdwData d = Sample();
  const auto v1 = qlv::SdwLines(qlv::SdwLayout::Ver1, d);
  const auto v2 = qlv::SdwLines(qlv::SdwLayout::Ver2, d);
  // The run from "1,0" to "1" belongs to block 0 and the one from "1,1" to "1" to block 1. Another
  // block in Sample would need its own run here and its own two range lines in kVer1Only.
  const std::vector<std::string> ver2_only = {
      "3300   $バージョン番号",
      "$   水平外力 X(m) x 3",
      "0,0,7",
      "$   安全率範囲(耐力作用比)",
      "0.5000000,10.000000",
      "$   検討条件-直線すべり法",
      "$   検討条件が入力(1)された(2)されていない, すべり線指定SW",
      "2,0",
      "$   1点固定　(0)しない,(1)する :(0)開始点,(1)終了点",
      "0,0",
      "$   すべり開始(終了)点 X(m)",
      "0,0,0,0",
      "$   すべり開始(終了)点 Y(m)",
      "0,0,0,0",
      "$   すべり線ピッチ ΔL(m) :(0)開始点,(1)終了点",
      "1,90",
      "$   2次分割    (1)行わない, (2)行う",
      "1",
      "$   計算式スイッチ　(1)一般式(2)個別式",
      "2",
      "$   重量計算スイッチ　(1)全重量基本(2)水中重量基本",
      "2",
      "$   余白　上、下、右、左",
      "20,17,20,20",
      "$   用紙サイズ(mm)",
      "240,370",
      "$   作図図面　安全率一覧、コンター図、ブロック塗りつぶし、カラーコンター図　(0)作図しない",
      "1,0,1,1",
      "-36.000000,23.000000",
      "$   ブロック塗りつぶし色",
      "-2968436,-5383962,-4144960,-989556",
      "1,0",
      "-7311296",
      "0.000000",
      "0.000000",
      "0.000000",
      "1",
      "1,1",
      "-8388608",
      "0.000000",
      "0.000000",
      "0.000000",
      "1",
      "$   プリンタ、用紙サイズ、向き FALSE:縦 TRUE:横",
      ",A3,True",
      "$   表示スイッチ (0)しない(1)する",
      "1,1,1,1,1,1,1,1,0,1,0,0,0,0,1,1,0,1",
      "$   部分係数 (0)無効(1)有効、グリッド間隔(太線,細線)",
      "1,0,10",
  };
  // What remains must agree in content and order, so a line added to just one layout fails here
  // until it is entered in that layout's list.
  EXPECT_EQ(Without(v1, kVer1Only), Without(v2, ver2_only));
  EXPECT_EQ(v1.back(), "$   データエンド");
}

TEST(SdwLayout, NumberFormsAndVariableLines) {
  const qlv::SdwData d = Sample();
  const auto v1 = qlv::SdwLines(qlv::SdwLayout::Ver1, d);
  // Matches a whole line anywhere in the file, so these checks prove the text of a line but not
  // its place.
  auto has = [&](const std::string& l) { return std::find(v1.begin(), v1.end(), l) != v1.end(); };
  EXPECT_TRUE(has("0,.5,-12.25"));
  EXPECT_TRUE(has("1,100,1E-05"));
  EXPECT_TRUE(has("-1,3,4"));   // listed although not used
  EXPECT_TRUE(has("-1,2,2,1")); // likewise
  // The water unit weight keeps a space on both sides.
  EXPECT_TRUE(has(" 10.1 "));
  EXPECT_TRUE(has("2026,12,13"));
  EXPECT_TRUE(has("-1,0,0"));
  // The load fills the first of three slots and the other two are written as 0.
  EXPECT_TRUE(has("52.5,0,0"));
  EXPECT_TRUE(has("0,0,-11.5"));
  // The centre range is followed by the grid step, here 2.
  EXPECT_TRUE(has("-10,-2,2"));
  EXPECT_TRUE(has("14,22,2"));
  EXPECT_TRUE(has("1,7,-11.5"));
  EXPECT_TRUE(has("1,1"));
  EXPECT_TRUE(has("6,-12.75"));
  EXPECT_TRUE(has("3,3,3,0,3,3,3,3"));
  // A negative fraction also loses its leading zero but keeps its sign; no value in Sample covers
  // this.
  EXPECT_EQ(qlv::SdwNumber(-0.25), "-.25");
}

TEST(SdwLayout, PartialFactorLines) {
  qlv::SdwData d = Sample();
  // Captures d by reference, so a later call sees the changed switch and factors. It returns the
  // 33 lines after the heading: the switch at index 0, then factors 1 to 32.
  auto factors = [&] {
    const auto v = qlv::SdwLines(qlv::SdwLayout::Ver1, d);
    auto it = std::find(v.begin(), v.end(), "$   部分安全係数");
    return std::vector<std::string>(it + 1, it + 34);
  };
  auto off = factors();
  EXPECT_EQ(off[0], "0");
  for (int i = 1; i <= 32; ++i)
    EXPECT_EQ(off[i], "1.000000") << i;
  d.PsfSw = 1;
  // Four different values, so that each slot shows which field it was filled from.
  d.PfTanPhi = 1.25, d.PfCoh = 1.3, d.PfStruct = 1.1, d.PfWeight = 1.05;
  auto on = factors();
  EXPECT_EQ(on[0], "1");
  // Nine slots follow the record: 8 takes PfTanPhi, 9 and 18 PfCoh, 10 PfStruct, 13 to 16 and 19
  // PfWeight. The other 23 stay at the fixed "1.000000", while the filled ones use the short form,
  // such as "1.3".
  for (int i = 1; i <= 32; ++i) {
    const char* expected = i == 8                            ? "1.25"
                           : i == 9 || i == 18               ? "1.3"
                           : i == 10                         ? "1.1"
                           : (i >= 13 && i <= 16) || i == 19 ? "1.05"
                                                             : "1.000000";
    EXPECT_EQ(on[i], expected) << i;
  }
}

TEST(SdwLayout, BlockRecords) {
  qlv::SdwData d = Sample();
  qlv::SdwBlock foot;
  foot.Number = 3, foot.LabelX = 19, foot.LabelY = -10.75;
  // The submerged weight is the full one less GammaW: 23 - 10.1 = 12.9.
  foot.GammaSat = foot.GammaWet = 23, foot.GammaSub = 12.9;
  // Added last, so the printer section follows its record directly.
  d.Blocks.push_back(foot);
  const auto v2 = qlv::SdwLines(qlv::SdwLayout::Ver2, d);
  auto it = std::find(v2.begin(), v2.end(), "1,3");
  ASSERT_NE(it, v2.end());
  // Starts one line before the match, where the record begins, and takes 26 lines: 24 of the
  // record and the first two of the next section, which prove that the record ends there.
  const std::vector<std::string> record(it - 1, it + 25);
  const std::vector<std::string> expected = {"3",
                                             "1,3",
                                             "-8355712",
                                             "19,-10.75",
                                             "23",
                                             "23",
                                             "12.9",
                                             "0.000000",
                                             "0.000000",
                                             "0.000000",
                                             "0.000000",
                                             "0.000000",
                                             "0.000000",
                                             "0.000000",
                                             "0.000000",
                                             "0.000000",
                                             "0.000000",
                                             "-1",
                                             "19,-10.75",
                                             "3",
                                             "4",
                                             "0",
                                             "0",
                                             "1",
                                             "$   プリンタ、用紙サイズ、向き FALSE:縦 TRUE:横",
                                             ",A3,True"};
  EXPECT_EQ(record, expected);
  // The file itself: CP932 with CR LF on every line.
  qlv_test::TempDir dir;
  ASSERT_TRUE(qlv::WriteSdwFile(qlv::SdwLayout::Ver2, d, dir.path() / "a.SDW"));
  const std::string bytes = qlv_test::read_text(dir.path() / "a.SDW");
  EXPECT_EQ(bytes.substr(0, 6), "3300  ");
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  // Decoding and splitting must give back exactly the generated lines, so the Japanese headings
  // are checked through the encoding too.
  EXPECT_EQ(plat::split_lines(plat::sj_to_utf8_lossy(bytes)), v2);
}

} // namespace
