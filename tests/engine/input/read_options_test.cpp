/*
 * Writes small option files into a folder made for each test, runs the readers on it, and compares
 * what they leave in the shared engine data. A missing or short file mostly gives defaults or
 * zeros instead of a stop; the seismic trial file is the strict one, where a damaged line ends the
 * run with a message. Because the readers report only through that shared data, the tests reset it
 * or put odd values there first, so that a result must come from the read itself. The last test
 * fixes the clock and follows the date and time into the report header.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>

#include "engine/core/report_file.h"
#include "engine/core/tables.h"
#include "engine/input/engine_reset.h"
#include "engine/input/read_options.h"
#include "rules/option_text.h"
#include "tests/engine/support/recording_ui.h"
#include "tests/support/program_folder.h"

namespace {

class ReadOptions : public ::testing::Test {
protected:
  void SetUp() override { eng::reset_engine_data(); }
  void TearDown() override {
    eng::reset_engine_data();
    // The clock hook outlasts a test, so it is cleared here or the fixed time would reach the
    // tests that follow.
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
    eng::read_setksnzr();
    eng::read_kh_trial();
    eng::read_pdt_no();
  }

  // The order of these two matters: cwd is built from the path of dir, so dir must come first, and
  // on destruction the working directory is given up before the folder goes.
  qlv_test::TempDir dir;
  qlv_test::ScopedCwd cwd{dir.path()};
};

// The six switches in the order keson, arayoko, zansui, zansui_rwl_method, marume, ankth.
std::vector<int> switches() {
  const auto& g = eng::g;
  return {g.keson_sw, g.arayoko_sw, g.zansui_sw, g.zansui_rwl_method, g.marume_sw, g.ankth_sw};
}

TEST_F(ReadOptions, Switches) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, std::string>> files;
    std::vector<int> expect;
  };
  const Case cases[] = {
      {"missing files give the defaults", {}, {1, 0, 0, 0, 0, 0}},
      {"values, names found without case",
       {{"keson", "0\r\n"},
        {"SETZANSU.DAT", "1\r\n2\r\n"},
        {"MARUME.DAT", "1\r\n0\r\n"}, // line 1 is skipped
        {"setankth.dat", "3\r\n"}},
       {0, 0, 1, 2, 0, 3}},
      {"cut after the fourth and the eighth byte",
       {{"ARAYOKO.DAT", "123456\r\n"}, {"SETANKTH.DAT", "123456789\r\n"}},
       {1, 1234, 0, 0, 0, 12345678}},
      {"short files count a missing line as empty",
       {{"KESON", ""},
        {"ARAYOKO.DAT", "\r\n"},
        {"SETZANSU.DAT", "1"}, // one line, without line end
        {"MARUME.DAT", "0\r\n"}},
       {0, 0, 1, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    // Files of the previous case must go, since a case lists only the files it needs and relies on
    // the others being absent.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      std::filesystem::remove(entry.path());
    for (const auto& [name, bytes] : c.files)
      put(name, bytes);
    eng::reset_engine_data();
    read_all();
    EXPECT_EQ(switches(), c.expect) << c.name;
  }
}

// The marker of zero caisson sizes counts by its presence alone, an empty file found without case.
TEST_F(ReadOptions, ZeroCaissonSizesByTheMarkersPresence) {
  read_all();
  EXPECT_EQ(eng::g.ksn_zr_on, 0);
  put("setksnzr.dat", "");
  read_all();
  EXPECT_EQ(eng::g.ksn_zr_on, 1);
}

TEST_F(ReadOptions, MissingTablesGiveIdentityNumbersAndNoTrial) {
  eng::g.kh_trial_sw = 7; // whatever was there before
  read_all();
  EXPECT_EQ(eng::g.kh_trial_sw, 0);
  EXPECT_EQ(eng::g.kh_trial_step, 0.0);
  for (int i = 0; i < eng::kPdtNoMax; ++i)
    ASSERT_EQ(eng::g.pdt_no[i], i);
  // The table entry becomes a two-digit prefix of the file name, so identity numbering gives 08
  // for entry 8.
  EXPECT_EQ(eng::pdt_file_name(eng::kPdtJijyu, "JIJYU"), "08JIJYU.PDT");
  EXPECT_EQ(eng::pdt_file_name(eng::kPdtTrialg, "TRIALG"), "24TRIALG.PDT");
}

TEST_F(ReadOptions, ReportNumbers) {
  // Once the file exists, identity numbering no longer applies: the unreadable "x" and every entry
  // past the last line become 0.
  put("PDT_NO.DAT", "5\r\nx\r\n7"); // the last line has no line end and still counts
  eng::read_pdt_no();
  EXPECT_EQ(eng::g.pdt_no[0], 5);
  EXPECT_EQ(eng::g.pdt_no[1], 0);
  EXPECT_EQ(eng::g.pdt_no[2], 7);
  for (int i = 3; i < eng::kPdtNoMax; ++i)
    ASSERT_EQ(eng::g.pdt_no[i], 0);

  std::string lines;
  // Nine lines with 3 on the last one, index 8, turn the prefix 08 into 03.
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

  // The main program writes it a record line each: anything else stops the run naming its line.
  const struct {
    const char* bytes;
    const char* detail;
  } damaged[] = {
      {"1\r\n.5x\r\n0.25\r\n0.05\r\n", "2 行目の 1 番目の項目「.5x」は数値として読めません。"},
      {"1\r\n0.10\r\n0.25\r\n", "ファイルが 3 行目で終わっています。"},
      {"1\r\n0.10,0.2\r\n0.25\r\n0.05\r\n", "2 行目: 値が 1 個あるはずの行に 2 個あります。"},
      {"1\r\n0.10\r\n0.25\r\n0.05\r\n1\r\n",
       "5 行目: ファイルは 4 行目で終わるはずが、続きの行があります。"},
  };
  for (const auto& d : damaged) {
    SCOPED_TRACE(d.bytes);
    put("KH_TRIAL.CAL", d.bytes);
    // Fresh seams for each case keep the message count at one.
    qlv_test::EngineSeams seams;
    EXPECT_THROW(eng::read_kh_trial(), eng::EngineExit);
    ASSERT_EQ(seams.ui.messages.size(), 1u);
    EXPECT_EQ(
        seams.ui.messages[0].text,
        std::string("震度トライアル設定ファイル (KH_TRIAL.CAL) の読み込みに失敗しました。\n") +
            d.detail);
  }

  // No reset comes before this read, so the missing file itself has to give the zeros.
  std::filesystem::remove(dir.path() / "KH_TRIAL.CAL");
  eng::read_kh_trial();
  EXPECT_EQ(eng::g.kh_trial_sw, 0);
  EXPECT_DOUBLE_EQ(eng::g.kh_trial_from, 0.0);
}

// std::tm counts years from 1900 and months from 0, so month 2 is March and appears as 3 in the
// header, and the year is cut to its last two digits.
std::tm fixed_clock() {
  std::tm t{};
  t.tm_year = 2026 - 1900;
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
