// The files of the straight-slip check: rows from "VNQHSK.DAT", the input file beside the data
// set and the result file for the summary.
#include "main/slip/slip_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/slip/slip_calc.h"
#include "tests/main/slip/slip_fixture.h"
#include "tests/support/program_folder.h"

namespace {

using qlv_test::HskRowCase;

// Case 0 comes twice with different variants, and B differs from b' in all three rows (10 and 8,
// 10 and 7.5, 10 and 6), so a reader that swaps the two widths fails. The fractions are halves and
// quarters, which doubles hold exactly, so the values can be compared with EXPECT_EQ.
const std::vector<HskRowCase> kRows = {
    {0, 0, 500, 100, 10, 8}, {0, 1, 520.5, 110.25, 10, 7.5}, {4, 0, 480, 160, 10, 6}};

TEST(ReadHskForSlip, EngineAndSpreadLayoutsGiveTheSameRows) {
  // With spread set, HskText breaks up the row records but leaves the heading and the run line
  // whole. The reader has to count items, not lines, to get the same rows from both layouts.
  for (bool spread : {false, true}) {
    SCOPED_TRACE(spread ? "records over several lines" : "one record a line");
    qlv_test::TempDir dir;
    qlv_test::write_text(dir.path() / "VNQHSK.DAT", qlv_test::HskText(kRows, 1, spread));
    qlv::SblData d;
    qlv::MessageRecorder msg;
    ASSERT_TRUE(qlv::ReadHskForSlip(d, dir.path(), msg));
    EXPECT_TRUE(msg.entries.empty());
    EXPECT_EQ(d.SblPsfSw, 1);
    EXPECT_EQ(d.SblRunDate, (qlv::Arr<int, 3>{26, 12, 13}));
    EXPECT_EQ(d.SblRunTime, (qlv::Arr<int, 3>{9, 5, 30}));
    EXPECT_EQ(d.SblRunName, "岸壁検討");
    ASSERT_EQ(d.SblRowCnt, 3);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(d.SblRows[i].Case, kRows[i].Case);
      EXPECT_EQ(d.SblRows[i].Variant, kRows[i].Variant);
      EXPECT_EQ(d.SblRows[i].V, kRows[i].V);
      EXPECT_EQ(d.SblRows[i].H, kRows[i].H);
      EXPECT_EQ(d.SblRows[i].B, kRows[i].B);
      EXPECT_EQ(d.SblRows[i].BPrime, kRows[i].BPrime);
    }
  }
}

TEST(ReadHskForSlip, MissingOrDamagedFileLeavesNoRows) {
  struct Case {
    const char* name;
    std::string text; // empty: no file
    const char* message;
  };
  const std::string good = qlv_test::HskText(kRows, 1);
  // The cut removes ",8,1,0,0" and the line end, so two whole rows stand before the damaged third.
  // They must not survive it: the row count is expected to be 0.
  const Case cases[] = {
      {"missing", "", "計算結果ファイル[VNQHSK.DAT]が開けません"},
      {"cut short", good.substr(0, good.size() - 10),
       "計算結果ファイル[VNQHSK.DAT]の内容が正しくありません。"},
      {"case 9", qlv_test::HskText({{9, 0}}, 1),
       "計算結果ファイル[VNQHSK.DAT]の内容が正しくありません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qlv_test::TempDir dir;
    if (!c.text.empty())
      qlv_test::write_text(dir.path() / "VNQHSK.DAT", c.text);
    qlv::SblData d;
    // Set beforehand, so that the 0 expected below shows the switch being cleared on failure and
    // not merely left at its default.
    d.SblPsfSw = 1;
    qlv::MessageRecorder msg;
    EXPECT_FALSE(qlv::ReadHskForSlip(d, dir.path(), msg));
    EXPECT_EQ(d.SblRowCnt, 0);
    EXPECT_EQ(d.SblPsfSw, 0);
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_EQ(msg.entries[0].text, c.message);
    EXPECT_EQ(msg.entries[0].caption, "Error");
  }
}

TEST(SblInputFile, RoundTripAndOlderForm) {
  qlv_test::TempDir dir;
  const auto path = dir.path() / "岸壁.SBL";
  qlv::SblInputFile in;
  // No two boxes get the same value, so a shifted or swapped box shows. Box 14 becomes 14 * 0.5 -
  // 3 = 4 and box 15 becomes 4.5; the switch is looked for between these two.
  for (int k = 0; k < qlv::kSblBoxCnt; ++k)
    in.Box[k] = k == 0 ? -5.254 : k * 0.5 - 3;
  in.WidthSw = 1;
  in.HasBlocks = true;
  ASSERT_TRUE(qlv::WriteSblInput(path, in));
  const std::string text = qlv_test::read_text(path);
  // Box 0, boxes 1.. (-2.5, -2, ...), the switch after box 14, then boxes 15 to 20.
  EXPECT_EQ(text.substr(0, 24), "-5.254\r\n-2.5\r\n-2\r\n-1.5\r\n");
  EXPECT_NE(text.find("\r\n4\r\n1\r\n4.5\r\n"), std::string::npos);
  auto back = qlv::ReadSblInput(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Box, in.Box);
  EXPECT_EQ(back->WidthSw, 1);
  EXPECT_TRUE(back->HasBlocks);

  // The older form: 16 lines, no block values.
  std::string lines;
  // The first fifteen lines hold 1 to 15, so box 14 comes back as 15. The sixteenth line is the
  // switch, 0.
  for (int k = 0; k < 16; ++k)
    lines += (k == 15 ? "0" : std::to_string(k + 1)) + "\r\n";
  qlv_test::write_text(path, lines);
  back = qlv::ReadSblInput(path);
  ASSERT_TRUE(back);
  EXPECT_FALSE(back->HasBlocks);
  EXPECT_EQ(back->Box[14], 15);
  EXPECT_EQ(back->WidthSw, 0);

  // Shorter, or a line that is no number: as if there were none.
  qlv_test::write_text(path, lines.substr(0, lines.size() - 3));
  // The three characters cut are "0" and its line end, the whole sixteenth line, which leaves
  // fifteen.
  EXPECT_FALSE(qlv::ReadSblInput(path));
  qlv_test::write_text(path, "abc\r\n" + lines);
  EXPECT_FALSE(qlv::ReadSblInput(path));
  EXPECT_FALSE(qlv::ReadSblInput(dir.path() / "none.SBL"));
}

TEST(SblDat, WorkedRowsAndReadBack) {
  qlv_test::TempDir dir;
  auto d = qlv_test::WorkedData({{0, 0}, {1, 0}});
  qlv::CalcStraightSlip(*d, 1, 0);
  ASSERT_TRUE(qlv::WriteSblDat(dir.path(), qlv::SlipResultLines(*d)));
  // With tan a = 3/23.5, W = 849.375 and H = 168.975, the seismic row gives (W cos a - H sin a)
  // tan 40° / (H cos a + W sin a) = 689.018 / 275.173 = 2.5039. The file holds 2.503: the value is
  // cut to three decimals, not rounded.
  EXPECT_EQ(qlv_test::read_text(dir.path() / "VNQSBL.DAT"), "0,0,3.368,1.2\r\n1,0,2.503,1\r\n");
  auto back = qlv::ReadSblDat(dir.path());
  ASSERT_TRUE(back.Ok()) << back.Problem;
  ASSERT_EQ(back.Data.size(), 2u);
  EXPECT_EQ(back.Data[1].Case, 1);
  EXPECT_EQ(back.Data[1].Value, 2.503);
  EXPECT_EQ(back.Data[0].Allow, 1.2);

  // Partial factors: R/S and 1.
  auto p = qlv_test::WorkedData({{0, 0}}, 1);
  qlv::CalcStraightSlip(*p, 1, 0);
  ASSERT_TRUE(qlv::WriteSblDat(dir.path(), qlv::SlipResultLines(*p)));
  // The limit is 1 although the inputs still hold 1.2 for the normal case. The single line also
  // shows that the two rows written before are replaced, not added to.
  EXPECT_EQ(qlv_test::read_text(dir.path() / "VNQSBL.DAT"), "0,0,2.806,1\r\n");

  // No rows: an empty file.
  ASSERT_TRUE(qlv::WriteSblDat(dir.path(), {}));
  // An empty file is a valid result without rows; a file that does not exist gives Missing
  // instead.
  EXPECT_EQ(qlv_test::read_text(dir.path() / "VNQSBL.DAT"), "");
  EXPECT_TRUE(qlv::ReadSblDat(dir.path()).Ok());
}

TEST(SblDat, DamagedFilesAreRefused) {
  std::string nineteen;
  // Each line is well formed by itself, so the number of lines is what stands out: cases 0 to 8
  // with variants 0 and 1 make eighteen pairs at most.
  for (int i = 0; i < 19; ++i)
    nineteen += "0,0,1.5,1.2\r\n";
  const std::pair<const char*, std::string> cases[] = {
      {"three items", "0,0,1.5\r\n"},   {"case 9", "9,0,1.5,1.2\r\n"},
      {"variant 2", "0,2,1.5,1.2\r\n"}, {"not a number", "0,0,x,1.2\r\n"},
      {"nineteen lines", nineteen},
  };
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(qlv::ParseSblDat(text).Status, qlv::ExchangeStatus::Damaged);
  }
  EXPECT_EQ(qlv::ReadSblDat(qlv_test::TempDir().path()).Status, qlv::ExchangeStatus::Missing);
}

} // namespace
