// The report list and the start of the viewer.
#include <gtest/gtest.h>

#include "layouts/jkn_layout.h"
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
  for (const auto& args : std::vector<std::vector<std::string>>{
           {}, {"/OPEN"}, {"/PDTOPEN", ""}, {"/PDTOPEN", "x", "y"}, {"/OPEN", "x"}}) {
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
  EXPECT_EQ(r.first, 0);

  // A report named after the command opens first (the trial-wedge tool's, listed last); a name
  // the folder does not hold opens the first report.
  write_report(dir.path() / "LOMVEX.PDT", "試行くさび");
  for (const auto& [name, first] : std::vector<std::pair<std::string, int>>{
           {"LOMVEX.PDT", 1}, {"lomvex.pdt", 1}, {"01SKJKN.PDT", 0}, {"NONE.PDT", 0}}) {
    r = viewdyl2::start_viewer({"/PDTOPEN", name}, dir.path(), msgs);
    EXPECT_FALSE(r.exit_code) << name;
    EXPECT_EQ(r.first, first) << name;
  }
}

} // namespace

namespace {

// The PDF name offered for a report: the file name of the project the folder's DT_PATH names
// (as the exports beside it are named) when the report is of that project, by the data path's
// name or by the title in its .TJ2, which a copied project keeps; else the project name
// on the report.
TEST(ViewerStart, PdfNameComesFromTheDataPathOfTheReportsProject) {
  namespace fs = std::filesystem;
  qlv_test::TempDir dir;
  const fs::path reports = dir.path() / "program";
  const fs::path data = dir.path() / "data";
  fs::create_directories(reports);
  fs::create_directories(data);
  // A copy of the caisson sample under a name with a blank: its title is still the sample's.
  qlv_test::write_text(data / "新 岸壁 A.TJ2",
                       qlv_test::cp932_file({"3044", "ケーソン岸壁-10m", "2025,4,1"}));
  qlv_test::write_text(data / "保存済.tj2", qlv_test::cp932_file({"3044", "保存済", "2025,4,1"}));
  struct Case {
    const char* what;
    const char* dt_path;     // "" none
    const char* report_name; // line 2 of the report
    const char* offered;
  } cases[] = {
      {"copied project: its file's name", "新 岸壁 A", "ケーソン岸壁-10m",
       "新 岸壁 A-14SHOUSA.pdf"},
      {"report under the data path's name", "保存済", "保存済", "保存済-14SHOUSA.pdf"},
      {"a report of another data set", "新 岸壁 A", "三段ブロック岸壁",
       "三段ブロック岸壁-14SHOUSA.pdf"},
      {"no DT_PATH", "", "ケーソン岸壁-10m", "ケーソン岸壁-10m-14SHOUSA.pdf"},
      {"the project file gone", "消えた", "ケーソン岸壁-10m", "ケーソン岸壁-10m-14SHOUSA.pdf"},
      {"no project named", "新 岸壁 A", "", "14SHOUSA.pdf"},
      {"a slash of a title", "", " 岸壁/改 ", "岸壁_改-14SHOUSA.pdf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(reports / "DT_PATH");
    if (*c.dt_path)
      qlv_test::write_text(reports / "DT_PATH", (data / c.dt_path).string() + "\r\n");
    viewdyl2::ReportEntry r;
    r.path = reports / "14SHOUSA.PDT";
    r.name = c.report_name;
    EXPECT_EQ(viewdyl2::pdf_offered_name(r, reports), c.offered);
  }
}

// The conditions file's title stands on line 2 under the data version's line, on line 1 of the
// legacy layout without it; the line after the date and time is the business name.
TEST(ViewerStart, TheTitlesLineComesFromTheConditionsLayout) {
  using F = lay::JknField;
  struct Case {
    F id;
    int version, line;
  } cases[] = {{F::JknFileTitle, lay::kJknVersion, 2},
               {F::JknFileTitle, 2000, 2},
               {F::JknFileTitle, 1000, 1},
               {F::GyomuNm, lay::kJknVersion, 5}};
  for (const Case& c : cases) {
    lay::TextLineOf<F> at(c.id, c.version);
    lay::walk_jkn(at);
    EXPECT_EQ(at.found(), c.line) << c.version;
  }
}

} // namespace
