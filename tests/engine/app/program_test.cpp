// QLVCAL as a program: started in a program folder without a display, it runs its driver and
// ends with its completion code.
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/engine/support/cal_fixtures.h"
#include "tests/support/jkn_fixture.h"
#include "tests/support/program_folder.h"

namespace {

// The smallest input the engine runs on: the defaults of a new project, every block slot
// empty, no study point in use, and the data path the main program always leaves.
void write_inputs(const std::filesystem::path& folder) {
  qlv_test::write_text(folder / "DT_PATH", (folder / "untitled").string() + "\r\n");
  qlv_test::JknFixture().write(folder);
  qlv_test::BlkFixture().write(folder);
  qlv_test::KntFixture().write(folder);
}

struct ProgramCase {
  const char* name;
  std::vector<std::string> args;
  std::vector<std::string> env;
};

TEST(QlvcalProgram, EndsNormallyWhateverTheCommandLine) {
  const ProgramCase cases[] = {
      {"no arguments", {}, {}},
      {"arguments change nothing", {"/PDTOPEN", "-platform", "xcb", "--help"}, {}},
      {"offscreen wins over a display", {}, {"DISPLAY=:99"}},
  };
  for (const ProgramCase& c : cases) {
    qlv_test::ProgramFolder folder;
    write_inputs(folder.path());
    qlv_test::write_text(folder.path() / "mode.flg", "-1\r\n"); // left by an earlier run
    qlv_test::RunResult r = qlv_test::run_program(folder.path(), "QLVCAL", c.args, c.env);
    EXPECT_EQ(r.exit_code, 0) << c.name << "\n" << r.err;
    // Until every stage computes, the end message lists what was left out instead.
    EXPECT_TRUE(r.err.find("<END> 常時／地震時 正常終了しました。") != std::string::npos ||
                r.err.find("<Warning> 次の計算は未実装のため行われていません。") !=
                    std::string::npos)
        << c.name << "\n"
        << r.err;
    EXPECT_EQ(qlv_test::read_text(folder.path() / "mode.flg"), "0\r\n") << c.name;
  }
}

TEST(QlvcalProgram, PaintsTheProgressLinesOnStandardError) {
  qlv_test::ProgramFolder folder;
  write_inputs(folder.path());
  qlv_test::RunResult r = qlv_test::run_program(folder.path(), "QLVCAL");
  size_t first = r.err.find("\n壁体重量の算定\n");
  size_t last = r.err.find("\n帳票作成\n");
  ASSERT_NE(first, std::string::npos) << r.err;
  ASSERT_NE(last, std::string::npos) << r.err;
  EXPECT_LT(first, last);
  EXPECT_LT(last, std::min(r.err.find("<END>"), r.err.find("<Warning>")));
}

// A conditions file that is missing points to the installation; one that is there but cannot be
// read (a folder in its place: root reads every file) says so instead.
TEST(QlvcalProgram, ConditionsFileMissingOrUnreadableEndsTheRunWithItsMessage) {
  struct Case {
    const char* name;
    bool folder_in_its_place;
    std::string message;
  };
  const Case cases[] = {
      {"missing", false,
       "<error> 条件設定ファイル (VNQJKN.CAL) が見つかりません。\n"
       "インストールが正常に行われていない可能性があります。"},
      {"unreadable", true,
       "<error> 条件設定ファイル (VNQJKN.CAL) の読み込みに失敗しました。\n"
       "ファイルはありますが読み込めません。読み取りの権限を確認してください。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qlv_test::ProgramFolder folder;
    if (c.folder_in_its_place)
      std::filesystem::create_directory(folder.path() / "VNQJKN.CAL");
    qlv_test::RunResult r = qlv_test::run_program(folder.path(), "QLVCAL");
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("<END>"), std::string::npos) << r.err;
    EXPECT_EQ(qlv_test::read_text(folder.path() / "mode.flg"), "-1\r\n");
  }
}

TEST(QlvcalProgram, MissingBlockFileEndsTheRunWithItsMessage) {
  qlv_test::ProgramFolder folder;
  qlv_test::JknFixture().write(folder.path());
  qlv_test::KntFixture().write(folder.path());
  qlv_test::RunResult r = qlv_test::run_program(folder.path(), "QLVCAL");
  EXPECT_EQ(r.exit_code, 1) << r.err;
  EXPECT_NE(r.err.find("<error> 初期条件設定ファイル (VNQBLK.CAL) が見つかりません。"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(qlv_test::read_text(folder.path() / "mode.flg"), "-1\r\n");
}

// A data path the run cannot write beside as the user meant it ends the run before the
// calculation, naming DT_PATH and what is wrong, not after it with an export that cannot be opened
// or lands under another name.
TEST(QlvcalProgram, ADataPathTheRunCannotUseEndsTheRunFirst) {
  qlv_test::ProgramFolder folder;
  write_inputs(folder.path());
  const std::string data = (folder.path() / "untitled").string();
  const struct {
    std::string first_line;
    const char* why;
  } cases[] = {
      {"\xEF\xBB\xBF" + data, "ファイルの先頭に UTF-8 のバイト順マーク (BOM) があります。"},
      {"", "データのパスがありません。"},
      {data + " ", "データのパス「"},
      {data + "\x8A\xDD", "データのパスが UTF-8 で書かれていません"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    qlv_test::write_text(folder.path() / "DT_PATH", c.first_line + "\r\n");
    qlv_test::RunResult r = qlv_test::run_program(folder.path(), "QLVCAL");
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_NE(
        r.err.find(std::string("<error> データパスファイル (DT_PATH) の読み込みに失敗しました。"
                               "\n1 行目: ") +
                   c.why),
        std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("がオープンできません"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("壁体重量の算定"), std::string::npos) << r.err;
    EXPECT_EQ(qlv_test::read_text(folder.path() / "mode.flg"), "-1\r\n");
  }
}

} // namespace
