// The seismic-trial export: the step file, the envelope of the search ranges and the refusals.
#include "main/slope_export/kh_trial_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "main/project/project_defaults.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "platform/text_file.h"
#include "tests/main/slope_export/export_fixture.h"
#include "tests/support/program_folder.h"

namespace {

struct KhTrialExportTest : qlv_test::ExportTest {
  void SetUp() override {
    ExportTest::SetUp();
    prj->CaseTideNm = {"L.W.L.", "H.W.L.", ""};
    prj->CaseTide = {0, 1.5, 0.5};
    in.KhTrialSw = 1;
  }
};

TEST_F(KhTrialExportTest, StepFileLines) {
  const std::vector<qlv::KhbspBlock> blocks = {
      {0, 0, {{0.15, 1, 120, 52.5, 8, 14}, {0.2, 0, 0, 0, 0, 0}}},
      {2, 1, {{0.2, 0, 0, 0, 0, 0}}},
      {1, 0, {}}};
  const auto lines = qlv::KhTrialSddLines(blocks, *prj, -11.5, -1);
  const std::vector<std::string> expected = {
      "L.W.L. 0.000m 壁体上の上載荷重を考慮しない場合",
      // kh 0.15, X0 -1, X0 + x = 7, q 52.5, zb -11.5, H 120.
      "0.150,    -1.000,     7.000,    52.500,   -11.500,   120.000,     7.000,   -11.500",
      " 0.500m 壁体上の上載荷重を考慮した場合", // an unnamed arbitrary tide
      "H.W.L. 1.500m 壁体上の上載荷重を考慮しない場合"};
  EXPECT_EQ(lines, expected);
}

TEST_F(KhTrialExportTest, EnvelopeOfTheFlaggedSteps) {
  // Steps with 2b' 8 and 4: strips end at 7 and 3. The first gives the ranges -10..-2,
  // 14..22 of the worked row; the second centres further left, so the envelope is wider.
  qlv_test::write_text(dir.path() / "VNQKHBSP.DAT",
                       "0,0,2\r\n0.150,1,120.000,52.500,8.000,14.000\r\n"
                       "0.200,0,0.000,0.000,0.000,0.000\r\n"
                       "1,0,1\r\n0.150,1,100.000,40.000,4.000,14.000\r\n");
  qlv::SdwData first, second;
  ASSERT_TRUE(qlv::BuildBishopRow(in, {1, 0, 14, 120, 52.5, 8, 0}, *prj, first));
  ASSERT_TRUE(qlv::BuildBishopRow(in, {1, 0, 14, 100, 40, 4, 0}, *prj, second));
  RunSlopeExport(0, in, *prj, msg); // no rows: only the trial files
  ASSERT_FALSE(msg.entries.empty());
  EXPECT_EQ(msg.entries.back().text, "震度トライアルデータ作成終了");
  const auto sdw =
      plat::split_lines(plat::sj_to_utf8_lossy(qlv_test::read_text(dir.path() / "岸壁.SDW")));
  auto after = [&](const std::string& comment, int n) {
    auto it = std::find(sdw.begin(), sdw.end(), comment);
    return it == sdw.end() ? std::string() : *(it + n);
  };
  const std::string x_range = qlv::SdwNumber(std::min(first.CxMin, second.CxMin)) + "," +
                              qlv::SdwNumber(std::max(first.CxMax, second.CxMax)) + ",2";
  // The Bishop section's X range follows the second comment of that text.
  int seen = 0;
  std::string bishop_x;
  for (size_t i = 0; i < sdw.size(); ++i)
    if (sdw[i] == "$   円弧中心 Xパラメータ(m) :(0)Min,(1)Max,(2)Δ" && ++seen == 2)
      bishop_x = sdw[i + 1];
  EXPECT_EQ(bishop_x, x_range);
  EXPECT_EQ(after("$   業務名称", 1), "");
  EXPECT_EQ(after("$   上載荷重 荷重１(t/m2) x 3", 1), "40,0,0"); // the last flagged step
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "岸壁.SDD"));
}

TEST_F(KhTrialExportTest, StepsWithoutCentreAreNamed) {
  // The sea-side mound bottom at the base level: strip end and toe at one level, so no flagged
  // step has a circle centre. Each is named as the per-case export names its rows, with its kh;
  // no data is made and no claim about load widths follows.
  in.TxtSbr[16] = -11.5;
  in.TxtSbr[1] = 0;
  in.CaseName[1] = "L.W.L. 地震時  ";
  in.CaseName[4] = " H.W.L. 地震時";
  qlv_test::write_text(dir.path() / "VNQKHBSP.DAT",
                       "0,0,3\r\n0.150,1,120.000,52.500,8.000,14.000\r\n"
                       "0.160,0,0.000,0.000,0.000,0.000\r\n"
                       "0.200,1,120.000,52.500,6.000,14.000\r\n"
                       "1,1,1\r\n0.100,1,100.000,40.000,4.000,14.000\r\n");
  RunSlopeExport(0, in, *prj, msg);
  // The per-case export's completion (it has no rows here), then the trial's one message and
  // no trial completion.
  ASSERT_EQ(msg.entries.size(), 2u);
  EXPECT_EQ(msg.entries[0].text, "Bishopデータ(SDW Ver1.0) 作成終了");
  EXPECT_EQ(msg.entries[1].text, "円弧の中心が求められないため、データを作成しません。\r\n"
                                 "L.W.L. 地震時-上載なし kh=0.150\r\n"
                                 "L.W.L. 地震時-上載なし kh=0.200\r\n"
                                 "H.W.L. 地震時-上載あり kh=0.100");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "岸壁.SDW"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "岸壁.SDD"));

  // Twelve such steps: ten are named, then "…".
  std::string many = "0,0,12\r\n";
  for (int i = 1; i <= 12; ++i)
    many += plat::fmt("%.3f,1,120.000,52.500,8.000,14.000\r\n", i / 100.0);
  qlv_test::write_text(dir.path() / "VNQKHBSP.DAT", many);
  msg.entries.clear();
  EXPECT_FALSE(qlv::WriteKhTrialSdw(in, *prj, msg));
  ASSERT_EQ(msg.entries.size(), 1u);
  const std::string& text = msg.entries[0].text;
  EXPECT_NE(text.find("kh=0.100\r\n…"), std::string::npos);
  EXPECT_EQ(text.find("kh=0.110"), std::string::npos);
}

TEST_F(KhTrialExportTest, RefusalsWriteNoFile) {
  struct Case {
    const char* name;
    std::string text; // empty: no file
    const char* message;
  };
  const Case cases[] = {
      {"missing", "", qlv::kKhbspMissing},
      {"cut short", "0,0,2\r\n0.150,1,120.000\r\n", qlv::kKhbspDamaged},
      {"no flagged step", "0,0,1\r\n0.150,0,0.000,0.000,0.000,0.000\r\n", qlv::kKhbspNoStep},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(dir.path() / "VNQKHBSP.DAT");
    if (!c.text.empty())
      qlv_test::write_text(dir.path() / "VNQKHBSP.DAT", c.text);
    msg.entries.clear();
    EXPECT_FALSE(qlv::WriteKhTrialSdw(in, *prj, msg));
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_EQ(msg.entries[0].text, c.message);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "岸壁.SDW"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "岸壁.SDD"));
  }
}

} // namespace
