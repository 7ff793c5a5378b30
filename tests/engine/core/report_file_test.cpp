/*
 * Checks how report files are named, filled and closed, and what happens when one cannot be
 * written. A name joins a number from eng::g.pdt_no, a text and an extension; the report or figure
 * set gathers its content through out(), and finish has to come last, as it deals with a failed
 * open. The tests read the finished files back from a temporary current folder, as bytes and
 * through the parsers of the test support.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/report_file.h"
#include "engine/core/tables.h"
#include "engine/input/engine_reset.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "report_files/figure_file.h"
#include "report_files/report_text.h"
#include "tests/engine/support/recording_ui.h"
#include "tests/support/program_folder.h"
#include "tests/support/report_reader.h"

namespace {

class ReportFile : public ::testing::Test {
protected:
  // Numbering each report by its own index gives the names expected without a PDT_NO.DAT, so
  // 08JIJYU.PDT holds until a test changes an entry.
  void SetUp() override {
    eng::reset_engine_data();
    for (int i = 0; i < eng::kPdtNoMax; ++i)
      eng::g.pdt_no[i] = i;
  }
  void TearDown() override { eng::reset_engine_data(); }
};

TEST_F(ReportFile, NamesComeFromTheReportNumberTable) {
  EXPECT_EQ(eng::pdt_file_name(eng::kPdtJijyu, "JIJYU"), "08JIJYU.PDT");
  EXPECT_EQ(eng::pdt_file_name(eng::kPdtTrialg, "TRIALG", "PZA"), "24TRIALG.PZA");
  // The entry changes the number alone: index 8 now gives 03, while text and extension still come
  // from the caller.
  eng::g.pdt_no[eng::kPdtJijyu] = 3;
  EXPECT_EQ(eng::pdt_file_name(eng::kPdtJijyu, "JIJYU"), "03JIJYU.PDT");
  EXPECT_EQ(eng::pdt_file_name(eng::kPdtJijyu, "JIJYU", "PZA"), "03JIJYU.PZA");
  eng::g.pdt_no[eng::kPdtShiji] = 123; // not validated: three digits
  EXPECT_EQ(eng::pdt_file_name(eng::kPdtShiji, "SHIJI"), "123SHIJI.PDT");
  EXPECT_EQ(eng::report_name(5, "FYJ01", "PDT"), "05FYJ01.PDT");
}

TEST_F(ReportFile, ReportHasTitleHeaderRecordsAndEnd) {
  qlv_test::TempDir dir;
  qlv_test::ScopedCwd cwd(dir.path());
  // Filled by hand in place of the clock, so that the second line of the report is known to the
  // byte.
  eng::g.run_ymd[0] = 26, eng::g.run_ymd[1] = 3, eng::g.run_ymd[2] = 2;
  eng::g.run_hms[0] = 9, eng::g.run_hms[1] = 5, eng::g.run_hms[2] = 7;
  std::strcpy(eng::g.shori_file, plat::sj("岸壁A").c_str());
  eng::g.pdt_no[eng::kPdtJijyu] = 3;

  eng::PdtReport rep(eng::kPdtJijyu, "JIJYU", plat::sj("自重の算定"));
  eng::pdt_heading(rep.out(), 0, plat::sj("自重の算定"));
  eng::pdt_template(rep.out(), eng::kPlaceFirst, eng::forms::lines(1));
  rep.finish("%s OPEN不可");

  std::string bytes = qlv_test::read_text(dir.path() / "03JIJYU.PDT");
  EXPECT_TRUE(qlv_test::all_lines_crlf(bytes));
  std::vector<std::string> lines = plat::split_lines(bytes);
  // The five lines are the title, the stamp with the name, two from the heading and the template,
  // and the closing $E.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1], "  26   3   2   9   5   7        " + plat::sj("岸壁A"));
  EXPECT_EQ(lines[4], "$E");
  auto f = qlv_test::parse_pdt(bytes);
  EXPECT_EQ(f.title, "自重の算定");
  EXPECT_EQ(f.name, "岸壁A");
  EXPECT_EQ(f.stamp, (std::vector<int>{26, 3, 2, 9, 5, 7}));
}

TEST_F(ReportFile, FigureSetOfThreeFigures) {
  qlv_test::TempDir dir;
  qlv_test::ScopedCwd cwd(dir.path());
  eng::PzaFigures set(eng::kPdtJijyu, "JIJYU");
  // A figure is ended before the next one begins, and the file must show one end line for each,
  // three in all.
  for (int k = 0; k < 3; ++k) {
    set.begin_figure(plat::fmt("BDV%02d.PZK", k), eng::kFigKindReport, 25);
    eng::pzk_line(set.out(), 0, 0, 100, 100, 0, 3);
    set.end_figure();
  }
  set.finish("%s OPEN不可");
  auto f = qlv_test::read_pza(dir.path() / "08JIJYU.PZA");
  ASSERT_TRUE(f.has_value());
  EXPECT_EQ(f->figures.size(), 3u);
  EXPECT_EQ(f->end_lines, 3);
  EXPECT_EQ(f->figures[1].name, "BDV01.PZK");
  EXPECT_TRUE(f->problems.empty());
}

// A report that cannot be written ends the run with the writer's text naming the file.
TEST_F(ReportFile, UnwritableReportEndsTheRunNamingIt) {
  qlv_test::TempDir dir;
  qlv_test::ScopedCwd cwd(dir.path());
  // Has to exist before finish runs: with it the message is recorded, and the end of the run
  // arrives as an EngineExit the test can catch.
  qlv_test::EngineSeams seams;
  std::filesystem::create_directory(dir.path() / "08JIJYU.PDT"); // a folder in the way
  eng::PdtReport rep(eng::kPdtJijyu, "JIJYU", "t");
  EXPECT_THROW(rep.finish("帳票-自重算定  %s OPEN不可"), eng::EngineExit);
  ASSERT_EQ(seams.ui.messages.size(), 1u);
  // %s has become the file name, and a second line gives the cause, here a folder of the same
  // name.
  EXPECT_EQ(seams.ui.messages[0].text,
            "帳票-自重算定  08JIJYU.PDT OPEN不可\n同じ名前のフォルダがあります。");
  EXPECT_EQ(qlv_test::read_text(dir.path() / "mode.flg"), "-1\r\n");
}

} // namespace
