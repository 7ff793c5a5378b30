// The per-case export on a row worked by hand.
#include "main/slope_export/bishop_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "main/project/project_defaults.h"
#include "main/slope_export/point_table.h"
#include "platform/cp932.h"
#include "platform/text_file.h"
#include "tests/main/slope_export/export_fixture.h"
#include "tests/support/program_folder.h"

namespace {

// Rubble and supporting-layer values and one row: B 14, H 120, q 52.5, 2b' 8, heel side 0.
struct BishopExportTest : qlv_test::ExportTest {
  void SetUp() override {
    ExportTest::SetUp();
    auto& v = in.TxtSbr;
    v[5] = 40, v[6] = 20, v[7] = 18, v[24] = 10;
    v[10] = 30, v[11] = 19, v[12] = 17, v[25] = 9, v[13] = 5, v[14] = 0.5;
    in.Rows = {{0, 0, 14, 120, 52.5, 8, 0}};
    in.CaseName[0] = " L.W.L. 常時 ";
    in.RunDate = {26, 12, 13};
    in.RunTime = {9, 5, 30};
  }
};

TEST_F(BishopExportTest, RowWorkedByHand) {
  qlv::SdwData d;
  ASSERT_TRUE(qlv::BuildBishopRow(in, in.Rows[0], *prj, d));
  // Strip -1..7. Circle through (7, -11.5), (-2, -14), (-11, -14): centre (-6.5, 19.65);
  // cx 6.5 to 2 m -> -6, cy down to 18; ranges -10..-2 and 14..22.
  EXPECT_EQ(d.Xs, -1);
  EXPECT_EQ(d.Xe, 7);
  EXPECT_EQ(d.CxMin, -10);
  EXPECT_EQ(d.CxMax, -2);
  EXPECT_EQ(d.CyMin, 14);
  EXPECT_EQ(d.CyMax, 22);
  struct P {
    int k;
    double x, y;
  };
  // x4 = -6 - 2.5*2 = -11; x5: -10 - 1.5*17 = -35.5 -> -36, x4 - x5 < 50 -> -61 -> -70;
  // y6: R0 = sqrt(17^2 + 25.5^2) = 30.6472, 14 - 45.97 = -31.97 -> -31, y5 - y6 < 50 -> -64
  // -> -70; x9: 23 + 50 = 73 -> 80.
  const P points[] = {{3, -6, -11.5}, {4, -11, -14}, {7, 18, -11.5}, {8, 23, -14},
                      {5, -70, -14},  {6, -70, -70}, {9, 80, -14},   {10, 80, -70}};
  for (const P& p : points) {
    EXPECT_EQ(d.Points[p.k].X, p.x) << p.k;
    EXPECT_EQ(d.Points[p.k].Y, p.y) << p.k;
    EXPECT_EQ(d.Points[p.k].No, p.k);
  }
  for (int k = 11; k <= 18; ++k)
    EXPECT_EQ(d.Points[k].No, -1) << k;
  const std::vector<std::pair<int, int>> kind1 = {{0, 1},  {7, 8},  {8, 4}, {4, 3}, {4, 5}, {5, 6},
                                                  {6, 10}, {10, 9}, {9, 8}, {1, 7}, {0, 3}};
  ASSERT_EQ(d.Segments.size(), kind1.size() + 3);
  for (size_t i = 0; i < kind1.size(); ++i) {
    EXPECT_EQ(d.Segments[i].Kind, 1);
    EXPECT_EQ(std::pair(d.Segments[i].From, d.Segments[i].To), kind1[i]);
  }
  EXPECT_EQ(d.Segments[11].Kind, 2);
  ASSERT_EQ(d.Blocks.size(), 2u);
  EXPECT_EQ(d.Blocks[0].LabelX, 6);
  EXPECT_EQ(d.Blocks[0].LabelY, -12.75);
  EXPECT_EQ(d.Blocks[1].LabelX, 5);
  EXPECT_EQ(d.Blocks[1].LabelY, -16);
}

// Heel side: the strip ends at the heel, X0 + B = 13, and starts 2b' = 8 before it. Circle
// through (13, -11.5), (1, -14), (-11, -14): cx = -5, 18^2 + (cy + 11.5)^2 = 6^2 + (cy + 14)^2
// gives 5 cy = 224.25, cy = 44.85; cx 5 to 2 m (half up) -> -6, cy down to 44.
TEST_F(BishopExportTest, HeelSideStrip) {
  qlv::SdwData d;
  ASSERT_TRUE(qlv::BuildBishopRow(in, {2, 0, 14, 120, 52.5, 8, 1}, *prj, d));
  EXPECT_EQ(d.Xs, 5);
  EXPECT_EQ(d.Xe, 13);
  EXPECT_EQ(d.CxMin, -10);
  EXPECT_EQ(d.CxMax, -2);
  EXPECT_EQ(d.CyMin, 40);
  EXPECT_EQ(d.CyMax, 48);
  EXPECT_EQ(d.Xp, 13);
}

TEST_F(BishopExportTest, FilesNamesAndMessages) {
  in.Rows.push_back({0, 1, 14, 130, 55, 8, 1});
  in.CaseName[1] = "A/B";
  in.Rows.push_back({1, 0, 14, 130, 55, 8, 0});
  EXPECT_EQ(qlv::WriteBishopSdw(1, in, *prj, msg), 3);
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text, "Bishopデータ(SDW Ver2.0) 作成終了");
  const auto lines = plat::split_lines(plat::sj_to_utf8_lossy(
      qlv_test::read_text(dir.path() / "岸壁-Bishop-L.W.L. 常時-上載なし.SDW")));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "3300   $バージョン番号");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "ビショップ-L.W.L. 常時-上載なし"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "1,7,-11.5"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "52.5,0,0"), lines.end());
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "岸壁-Bishop-L.W.L. 常時-上載あり.SDW"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "岸壁-Bishop-A_B-上載なし.SDW"));

  // A row whose strip end and toe lie at one level has no centre: named, skipped.
  msg.entries.clear();
  in.TxtSbr[16] = -11.5; // sea-side mound bottom at the base level
  in.TxtSbr[1] = 0;
  in.Rows.resize(1);
  EXPECT_EQ(qlv::WriteBishopSdw(0, in, *prj, msg), 0);
  ASSERT_EQ(msg.entries.size(), 2u);
  EXPECT_NE(msg.entries[0].text.find("L.W.L. 常時-上載なし"), std::string::npos);

  // 255 bytes: the export stops before writing.
  msg.entries.clear();
  prj->PrjPath = (dir.path() / std::string(240, 'a')).string();
  EXPECT_EQ(qlv::WriteBishopSdw(0, in, *prj, msg), 0);
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text, qlv::kSdwTooLong);
}

// The combined point-table operation: the table, then Ver1.0 files with the first grid not
// extended, its text sizes and the foot block at its full unit weight, and no message.
TEST_F(BishopExportTest, PointTableAndDataFiles) {
  in.TxtSbr[19] = 2.5, in.TxtSbr[20] = 1.5; // sea-side foot block
  in.TxtSbr[23] = 23;                       // its unit weight
  in.CaseName[0] = "L.W.L. 常時";
  qlv::WritePointTableAndSdw(in, *prj, msg);
  EXPECT_TRUE(msg.entries.empty());
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "構成点座標.CSV"));
  const auto lines = plat::split_lines(plat::sj_to_utf8_lossy(
      qlv_test::read_text(dir.path() / "岸壁-Bishop-L.W.L. 常時-上載なし.SDW")));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "3200   $バージョン番号");
  int grids = 0;
  for (size_t i = 0; i + 1 < lines.size(); ++i)
    if (lines[i] == "$   1次格子; 拡張あり(1), 拡張なし(2)" && ++grids == 2) {
      EXPECT_EQ(lines[i + 1], "2");
    }
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "3.000000,2.000000,3.000000,2.000000,3.000000,0.050000,0.050000,1.500000"),
            lines.end());
  // Sea-side block (code 7: top -10 above the mound top, base at it): label
  // ((-1 - 3.5)/2, (-10 - 11.5)/2), then 23 three times (not 23 - 10.1).
  auto it = std::find(lines.begin(), lines.end(), "-2.25,-10.75");
  ASSERT_NE(it, lines.end());
  EXPECT_EQ(*(it - 1), "3");
  EXPECT_EQ(std::vector<std::string>(it + 1, it + 4), (std::vector<std::string>{"23", "23", "23"}));
}

} // namespace
