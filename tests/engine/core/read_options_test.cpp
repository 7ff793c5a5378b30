/*
 * Writes small option files into a temporary folder, runs the engine's readers on them and checks
 * the values left in the global tables. The readers are given no path and hand nothing back to the
 * tests, so the current folder is their input and eng::g their output. That is why the fixture
 * makes its own folder current and zeroes the tables around each test. The report names and the
 * header line then tie those values to the text built from them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>

#include "engine/core/option_text.h"
#include "engine/core/read_options.h"
#include "engine/core/report_file.h"
#include "engine/core/tables.h"
#include "tests/support/program_folder.h"

namespace {

class ReadOptions : public ::testing::Test {
protected:
  void SetUp() override { eng::reset_engine_data(); }
  void TearDown() override {
    eng::reset_engine_data();
    // The clock is shared state too; a fixed time set by one test would otherwise stay in force
    // for later ones.
    eng::set_run_clock(nullptr);
  }
  void put(const char* name, const std::string& bytes) {
    qlv_test::write_text(dir.path() / name, bytes);
  }
  // Every option reader in the order of a run.
  static void read_all() {
    eng::read_keson();
    eng::read_arayoko();
    eng::read_setzansu();
    eng::read_marume();
    eng::read_setankth();
    eng::read_kh_trial();
    eng::read_pdt_no();
  }

  // dir must stay above cwd: its path is needed to build cwd, and as members are destroyed in
  // reverse order, cwd goes before the folder it refers to.
  qlv_test::TempDir dir;
  qlv_test::ScopedCwd cwd{dir.path()};
};

TEST_F(ReadOptions, DefaultsWhenTheFilesAreMissing) {
  eng::g.kh_trial_sw = 7; // whatever was there before
  read_all();
  EXPECT_EQ(eng::g.keson_sw, 1);
  EXPECT_EQ(eng::g.arayoko_sw, 0);
  EXPECT_EQ(eng::g.zansui_sw, 0);
  EXPECT_EQ(eng::g.zansui_rwl_method, 0);
  EXPECT_EQ(eng::g.marume_sw, 0);
  EXPECT_EQ(eng::g.ankth_sw, 0);
  EXPECT_EQ(eng::g.kh_trial_sw, 0);
  EXPECT_EQ(eng::g.kh_trial_step, 0.0);
  // Without PDT_NO.DAT each report's number is its own index, so index 8 gives 08JIJYU.PDT.
  for (int i = 0; i < eng::kPdtNoMax; ++i)
    ASSERT_EQ(eng::g.pdt_no[i], i);
  EXPECT_EQ(eng::pdt_file_name(eng::kPdtJijyu, "JIJYU"), "08JIJYU.PDT");
  EXPECT_EQ(eng::pdt_file_name(eng::kPdtTrialg, "TRIALG"), "24TRIALG.PDT");
}

TEST_F(ReadOptions, ValuesFromTheFiles) {
  put("keson", "0\r\n"); // found without case
  put("ARAYOKO.DAT", "123456\r\n");
  put("SETZANSU.DAT", "1\r\n2\r\n");
  put("MARUME.DAT", "1\r\n0\r\n");
  put("SETANKTH.DAT", "123456789\r\n");
  read_all();
  EXPECT_EQ(eng::g.keson_sw, 0);
  EXPECT_EQ(eng::g.arayoko_sw, 1234); // cut after the fourth byte
  EXPECT_EQ(eng::g.zansui_sw, 1);
  EXPECT_EQ(eng::g.zansui_rwl_method, 2);
  EXPECT_EQ(eng::g.marume_sw, 0);       // line 1 is skipped
  EXPECT_EQ(eng::g.ankth_sw, 12345678); // cut after the eighth byte
}

TEST_F(ReadOptions, ShortFilesCountTheMissingLineAsEmpty) {
  // An empty KESON is not the same as a missing one: the empty line gives 0, no file at all gives
  // 1.
  put("KESON", "");
  put("ARAYOKO.DAT", "\r\n");
  put("SETZANSU.DAT", "1"); // one line, without line end
  put("MARUME.DAT", "0\r\n");
  read_all();
  EXPECT_EQ(eng::g.keson_sw, 0);
  EXPECT_EQ(eng::g.arayoko_sw, 0);
  EXPECT_EQ(eng::g.zansui_sw, 1);
  EXPECT_EQ(eng::g.zansui_rwl_method, 0);
  EXPECT_EQ(eng::g.marume_sw, 0);
}

TEST_F(ReadOptions, ReportNumbers) {
  put("PDT_NO.DAT", "5\r\nx\r\n7"); // the last line has no line end and still counts
  eng::read_pdt_no();
  EXPECT_EQ(eng::g.pdt_no[0], 5);
  EXPECT_EQ(eng::g.pdt_no[1], 0);
  EXPECT_EQ(eng::g.pdt_no[2], 7);
  // Once the file exists, entries past its last line become 0 and do not fall back to their own
  // index.
  for (int i = 3; i < eng::kPdtNoMax; ++i)
    ASSERT_EQ(eng::g.pdt_no[i], 0);

  std::string lines;
  // The ninth line fills index 8, the one JIJYU uses, and its 3 is padded to 03 in the name.
  for (int i = 0; i < 9; ++i)
    lines += i == 8 ? "3\r\n" : "0\r\n";
  put("PDT_NO.DAT", lines);
  eng::read_pdt_no();
  EXPECT_EQ(eng::pdt_file_name(eng::kPdtJijyu, "JIJYU"), "03JIJYU.PDT");
}

TEST_F(ReadOptions, SeismicTrialSettings) {
  put("KH_TRIAL.CAL", "1\r\n0.10\r\n0.25\r\n0.05\r\n");
  eng::read_kh_trial();
  EXPECT_EQ(eng::g.kh_trial_sw, 1);
  EXPECT_DOUBLE_EQ(eng::g.kh_trial_from, 0.10);
  EXPECT_DOUBLE_EQ(eng::g.kh_trial_to, 0.25);
  EXPECT_DOUBLE_EQ(eng::g.kh_trial_step, 0.05);

  put("KH_TRIAL.CAL", "1 \r\n  .5x\r\n"); // lines are not cut; missing lines give 0.0
  eng::read_kh_trial();
  EXPECT_EQ(eng::g.kh_trial_sw, 1);
  // Leading blanks are skipped and the number ends at the x, so "  .5x" gives 0.5.
  EXPECT_DOUBLE_EQ(eng::g.kh_trial_from, 0.5);
  EXPECT_DOUBLE_EQ(eng::g.kh_trial_to, 0.0);
  EXPECT_DOUBLE_EQ(eng::g.kh_trial_step, 0.0);

  // The read before left 1 and 0.5, so the zeros below show that a missing file clears old
  // settings.
  std::filesystem::remove(dir.path() / "KH_TRIAL.CAL");
  eng::read_kh_trial();
  EXPECT_EQ(eng::g.kh_trial_sw, 0);
  EXPECT_DOUBLE_EQ(eng::g.kh_trial_from, 0.0);
}

std::tm fixed_clock() {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  // tm_mon counts from 0, so 2 is March and comes out as 3; tm_year 126 comes out as 26.
  t.tm_mon = 2;
  t.tm_mday = 2;
  t.tm_hour = 9;
  t.tm_min = 5;
  t.tm_sec = 7;
  return t;
}

TEST_F(ReadOptions, RunDateAndTimeGoIntoTheHeader) {
  eng::set_run_clock(fixed_clock);
  eng::get_run_date_time();
  EXPECT_EQ(eng::g.run_ymd[0], 26);
  EXPECT_EQ(eng::g.run_ymd[1], 3);
  EXPECT_EQ(eng::g.run_ymd[2], 2);
  EXPECT_EQ(eng::g.run_hms[0], 9);
  EXPECT_EQ(eng::g.run_hms[2], 7);
  std::strcpy(eng::g.shori_file, "untitled");
  plat::LineWriter w;
  eng::write_pdt_header(w);
  EXPECT_EQ(w.bytes(), "  26   3   2   9   5   7        untitled\r\n");
}

} // namespace
