// The title-side setting file: what each first line reads as, and the line written.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "main/output/zumen_setting.h"
#include "platform/cp932.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;
using qlv_test::read_text;
using qlv_test::write_text;

// Only a number that rounds to exactly 1 gives the right side; everything else, a missing file
// included, gives 0. In the row with four blanks the 1 is the fifth character, so it is not read.
TEST(ZumenSetting, FirstFourCharactersGiveTheSide) {
  struct Case {
    const char* name;
    const char* file; // nullptr: none
    int side;
  } cases[] = {
      {"no file", nullptr, 0},
      {"left", "0       0：タイトル左   1：タイトル右\r\n", 0},
      {"right", "1       0：タイトル左   1：タイトル右\r\n", 1},
      {"right without line end", "1", 1},
      {"four blanks first", "    1\r\n", 0},
      {"1.5 rounds to 2: left", "1.5\r\n", 0},
      {"0.5 rounds to 0", "0.5\r\n", 0},
      {"2", "2\r\n", 0},
      {"empty", "", 0},
  };
  for (const Case& c : cases) {
    // A fresh folder for each case keeps one row's file from answering for the next, which matters
    // for the row without a file.
    qlv_test::TempDir dir;
    if (c.file)
      write_text(dir.path() / "zumen.dat", plat::sj(c.file));
    EXPECT_EQ(qlv::ReadZumenSetting(dir.path()), c.side) << c.name;
  }
}

TEST(ZumenSetting, WritesTheOneLineWhole) {
  qlv_test::TempDir dir;
  // The second line must be gone afterwards: the file is replaced as a whole, not just in its
  // first line.
  write_text(dir.path() / "ZUMEN.DAT", "1\r\nmore\r\n");
  qlv::MessageRecorder msg;
  ASSERT_TRUE(qlv::WriteZumenSetting(dir.path(), 0, msg));
  EXPECT_EQ(read_text(dir.path() / "ZUMEN.DAT"),
            plat::sj("0       0：タイトル左   1：タイトル右") + "\r\n");
  EXPECT_TRUE(msg.entries.empty());
}

TEST(ZumenSetting, AFileThatCannotBeWrittenStaysAsItWas) {
  qlv_test::TempDir dir;
  const fs::path f = dir.path() / "ZUMEN.DAT";
  write_text(f, "1\r\n");
  chmod(f.c_str(), 0444);
  qlv::MessageRecorder msg;
  EXPECT_FALSE(qlv::WriteZumenSetting(dir.path(), 0, msg));
  // Stops here unless there is exactly one message, since the checks below index the first entry.
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text, "図形式帳票設定ﾌｧｲﾙ［ZUMEN.DAT］を開けません。\r\n"
                                 "ファイルが読み取り専用です。");
  EXPECT_EQ(msg.entries[0].caption, "Harvolt2007");
  EXPECT_EQ(msg.entries[0].icon, qlv::MsgIcon::None);
  // The old setting survives, so a failed write must not have emptied the file first.
  EXPECT_EQ(read_text(f), "1\r\n");
}

} // namespace
