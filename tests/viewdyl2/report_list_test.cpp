// The report list and the start of the viewer.
#include <gtest/gtest.h>

#include "platform/cp932.h"
#include "tests/support/program_folder.h"
#include "viewdyl2/viewer_start.h"

namespace {

void write_report(const std::filesystem::path& p, const std::string& title) {
  qlv_test::write_text(p, plat::sj(title) + "\r\n  26  12  13  15   4   9        " +
                              plat::sj("岸壁") + "\r\n$E\r\n");
}

TEST(ReportList, ByNumberThenNameWithUnnumberedLast) {
  qlv_test::TempDir dir;
  write_report(dir.path() / "LOMVEX.PDT", "試行くさび");
  write_report(dir.path() / "25KEKA.PDT", "結果一覧");
  write_report(dir.path() / "08JIJYU.PDT", "自重の算定");
  write_report(dir.path() / "08jijyu2.pdt", "小文字");
  write_report(dir.path() / "00CHKLST.PDT", "入力データチェックリスト");
  qlv_test::write_text(dir.path() / "08JIJYU.PZA", "$E\r\n");
  const auto list = viewdyl2::list_reports(dir.path());
  std::vector<std::string> names;
  for (const auto& r : list)
    names.push_back(r.file_name);
  EXPECT_EQ(names, (std::vector<std::string>{"00CHKLST.PDT", "08JIJYU.PDT", "08jijyu2.pdt",
                                             "25KEKA.PDT", "LOMVEX.PDT"}));
  EXPECT_EQ(list[1].title, "自重の算定");
  EXPECT_EQ(list[1].stamp, "26/12/13 15:04:09");
  EXPECT_EQ(list[1].name, "岸壁");
}

TEST(ViewerStart, CommandLineAndEmptyFolder) {
  qlv_test::TempDir dir;
  qlv::MessageRecorder msgs;
  for (const auto& args : std::vector<std::vector<std::string>>{{}, {"/OPEN"}, {"/PDTOPEN", "x"}}) {
    const auto r = viewdyl2::start_viewer(args, dir.path(), msgs);
    EXPECT_EQ(r.exit_code, 1);
  }
  EXPECT_TRUE(msgs.entries.empty()); // the usage goes to standard error

  auto r = viewdyl2::start_viewer({"/pdtopen"}, dir.path(), msgs);
  EXPECT_EQ(r.exit_code, 1);
  ASSERT_EQ(msgs.entries.size(), 1u);
  EXPECT_EQ(msgs.entries[0].text, "印刷する帳票がありません。");

  write_report(dir.path() / "01SKJKN.PDT", "入力条件");
  r = viewdyl2::start_viewer({"/PdtOpen"}, dir.path(), msgs);
  EXPECT_FALSE(r.exit_code);
  EXPECT_EQ(r.reports.size(), 1u);
}

} // namespace
