// The driver's order of steps and its own preparation of the tables, observed through the step
// recorder. Every routine of later work is skipped, so these tests do not depend on what the
// readers, stages and writers do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/tables.h"
#include "engine/input/engine_reset.h"
#include "engine/run/run_calc.h"
#include "platform/text_file.h"
#include "tests/engine/support/recording_ui.h"
#include "tests/support/program_folder.h"

namespace {

using eng::g;
using eng::StepAction;

// The steps run_calc does itself (everything else is a routine of the readers, stages and
// writers).
const std::set<std::string> kDriverOwnSteps = {
    "clear_shb_tables",   "wall_top_lv",  "sec_prefix",  "export_flags",         "psf_tbl_col0",
    "case_flags",         "knt_xy",       "case_kh_ds",  "remove_stale_reports", "save_case_block",
    "restore_case_block", "neg_reaction", "end_message",
};

// The progress steps carry their line number in the step name, as in "show_progress(3)", so they
// are matched by prefix, while the other names must match an entry of the set exactly. A step that
// run_calc does itself has to be listed here, or the recorder skips it and the tables it prepares
// stay as they were.
bool is_driver_own(const std::string& step) {
  return kDriverOwnSteps.count(step) || step.rfind("show_progress(", 0) == 0;
}

// Runs run_calc with a recorder in place of the readers, stages and writers. Since those are
// skipped, a test plays their part itself: it writes into g when the step of that name is
// announced, and later driver steps work on what it wrote. The engine data is global, so it is
// reset before and after each test. The members are destroyed in reverse order, so cwd goes before
// dir, whose path it was given.
class Driver : public ::testing::Test {
protected:
  void SetUp() override { eng::reset_engine_data(); }
  // run() takes the recorder off itself, but not when run_calc leaves by an exception. The
  // recorder holds references to locals of the code that installed it, so it must be gone before
  // anything else calls the driver.
  void TearDown() override {
    eng::set_step_recorder(nullptr);
    eng::reset_engine_data();
  }

  // Runs the driver; `before` sees every step before it is taken and may change the tables.
  std::vector<std::string> run(std::function<void(const std::string&)> before = {}) {
    // Filled through a reference from the recorder while run_calc is working, one entry per
    // announced step, skipped steps included.
    std::vector<std::string> steps;
    eng::set_step_recorder([&](const char* step) {
      steps.push_back(step);
      // An empty std::function tests as false, and calling it would throw std::bad_function_call,
      // so a run without a callback has to pass by here.
      if (before)
        before(step);
      // The answer decides whether the driver carries the step out. It is given after `before` has
      // run, so a value set at "export_flags" is already in the tables when that step works, and a
      // value set at a skipped reader step takes the place of what the reader would have loaded.
      return is_driver_own(step) ? StepAction::Take : StepAction::Skip;
    });
    EXPECT_EQ(eng::run_calc(), 0);
    // Must come before the return, because the recorder refers to `steps` and `before`, which end
    // with this call.
    eng::set_step_recorder(nullptr);
    return steps;
  }

  qlv_test::TempDir dir;
  qlv_test::ScopedCwd cwd{dir.path()};
  qlv_test::EngineSeams seams;
};

// True when seq appears in steps as one unbroken run.
bool has_run(const std::vector<std::string>& steps, const std::vector<std::string>& seq) {
  // std::search needs the elements side by side, so a step that slips in between two expected ones
  // makes this false, as does a changed order.
  return std::search(steps.begin(), steps.end(), seq.begin(), seq.end()) != steps.end();
}

// Puts one step on each line for the failure messages, where the whole sequence is needed to see
// what moved.
std::string joined(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& e : v)
    s += e + "\n";
  return s;
}

// No callback is given, so the tables hold what the reset leaves and the optional steps, such as
// read_dap, run_kh_trial and calc_snaka, do not appear. The whole vector is compared: an added,
// lost or swapped step fails. Orders that matter include remove_stale_reports before the first
// writer, save_case_block and restore_case_block around run_tide_trial, and neg_reaction after the
// trials but before the stages. A new driver step has to be entered here at its place.
TEST_F(Driver, StepsOfAPlainRunInOrder) {
  const std::vector<std::string> expected = {"clear_shb_tables",
                                             "read_jkn",
                                             "read_blk",
                                             "read_knt",
                                             "read_tibulank",
                                             "wall_top_lv",
                                             "read_keson",
                                             "read_arayoko",
                                             "read_setzansu",
                                             "read_marume",
                                             "rebuild_departing_outlines",
                                             "read_setankth",
                                             "read_setksnzr",
                                             "read_kh_trial",
                                             "read_pdt_no",
                                             "get_run_date_time",
                                             "alloc_doatsu_work",
                                             "sec_prefix",
                                             "find_wall_base_level",
                                             "check_input_relations",
                                             "export_flags",
                                             "psf_tbl_col0",
                                             "case_flags",
                                             "knt_xy",
                                             "case_kh_ds",
                                             "remove_stale_reports",
                                             "write_chklst",
                                             "write_psf_csv",
                                             "save_case_block",
                                             "run_tide_trial",
                                             "restore_case_block",
                                             "neg_reaction",
                                             "show_progress(0)",
                                             "calc_jijyu",
                                             "show_progress(1)",
                                             "calc_furyoku",
                                             "show_progress(2)",
                                             "calc_haatsu",
                                             "show_progress(3)",
                                             "calc_doatsu",
                                             "show_progress(4)",
                                             "calc_zansui",
                                             "show_progress(5)",
                                             "calc_dosui",
                                             "show_progress(6)",
                                             "calc_jskajyu",
                                             "show_progress(7)",
                                             "calc_gairyoku",
                                             "show_progress(8)",
                                             "collect_shousa_loads",
                                             "show_progress(9)",
                                             "calc_shousa",
                                             "calc_shiji",
                                             "show_progress(10)",
                                             "show_progress(11)",
                                             "clear_snaka",
                                             "write_blk_jijyu_csv",
                                             "write_knt_jijyu_csv",
                                             "write_jijyu_pdt",
                                             "write_furyoku_pdt",
                                             "write_haatsu_csv",
                                             "write_haatsu_pdt",
                                             "write_doatsu_csv",
                                             "write_doatsu_pdt",
                                             "write_zansui_csv",
                                             "write_zansui_pdt",
                                             "write_dosui_pdt",
                                             "write_dosui_csv",
                                             "write_jskajyu_csv",
                                             "write_jskajyu_pdt",
                                             "write_gairyoku_csv",
                                             "write_gairyoku_pdt",
                                             "write_case_gairyoku_csv",
                                             "write_knt_keka_csv",
                                             "write_shousa_sf_pdt",
                                             "write_hensin_ppp",
                                             "write_uragome_pdt",
                                             "write_shiji_csv",
                                             "write_shiji_pdt",
                                             "write_res_dat",
                                             "write_skip_dat",
                                             "write_hsk_dat",
                                             "write_keka_pdt(0)",
                                             "write_keka_table_pdt(0)",
                                             "write_skjkn_pdt",
                                             "write_sin_file",
                                             "write_ktwaku_pdt",
                                             "end_message"};
  std::vector<std::string> steps = run();
  EXPECT_EQ(steps, expected) << joined(steps);

  ASSERT_EQ(seams.ui.messages.size(), 1u);
  EXPECT_EQ(seams.ui.messages[0].text, "常時／地震時 正常終了しました。");
  EXPECT_EQ(seams.ui.messages[0].caption, "END");
  // progress line 0 then lines 1 to 11 were painted: 14 texts for line 0, one per stage row
  EXPECT_EQ(seams.ui.paints.size(), 14u + 11u);
}

// Switches on the optional branches together and checks where their steps fall among the fixed
// ones. Each expected piece includes fixed neighbours, so that the position is checked and not
// just the presence.
TEST_F(Driver, ConditionalStepsWhenEverythingIsSwitchedOn) {
  std::vector<std::string> steps = run([](const std::string& step) {
    if (step == "read_jkn") {
      g.doatsu_input = 1;
      g.psf_method = 1;
      g.sf_also = 1;
      g.snaka_sw = 1;
      g.ankar_sw = 1;
      // With one point in use, point 0, and its relation flags set for blocks 0 and 1, the kinds
      // given at read_blk (2 and 5) raise both export flags. That is what brings in write_ksn_file
      // for kind 2, and prep_kl2 with write_kl2_file for kind 5.
      g.knt_cnt = 1;
      g.knt_tbl[0].blk_sw[0] = 1;
      g.knt_tbl[0].blk_sw[1] = 1;
    }
    if (step == "read_blk") {
      g.blk_tbl[0].kind = 2;
      g.blk_tbl[1].kind = 5;
    }
    if (step == "read_kh_trial")
      g.kh_trial_sw = 1;
  });
  EXPECT_TRUE(has_run(steps, {"read_setankth", "read_setksnzr", "read_dap", "read_kh_trial"}))
      << joined(steps);
  // run_kh_trial comes before save_case_block, so what that trial leaves in the case tables is
  // part of what is saved. It is not undone by restore_case_block, unlike the changes of the tide
  // trial.
  EXPECT_TRUE(has_run(steps, {"write_psf_csv", "run_kh_trial", "save_case_block", "run_tide_trial",
                              "restore_case_block", "neg_reaction"}));
  EXPECT_TRUE(has_run(steps, {"show_progress(11)", "clear_snaka", "calc_snaka", "write_snaka_txt",
                              "write_snaka_pdt", "write_blk_jijyu_csv"}));
  EXPECT_TRUE(has_run(steps, {"write_knt_keka_csv", "write_ankar_pdt", "write_ankar_csv",
                              "write_shousa_pf_pdt", "write_shousa_sf_pdt", "write_hensin_ppp"}));
  // With both methods on, each summary is written for the partial factors (1) first and then for
  // the safety factors (0), and both sheet reports come before both tables.
  EXPECT_TRUE(has_run(steps, {"write_hsk_dat", "write_keka_pdt(1)", "write_keka_pdt(0)",
                              "write_keka_table_pdt(1)", "write_keka_table_pdt(0)",
                              "write_skjkn_pdt", "write_sin_file", "write_ksn_file", "prep_kl2",
                              "write_kl2_file", "write_ktwaku_pdt", "end_message"}));
}

// The mode is tested against zero, not against a list of known values: 1, 2 and even -1 bring in
// read_dap, and 0 alone leaves it out.
TEST_F(Driver, GivenEarthPressuresAreReadOnlyInAGivenMode) {
  for (int mode : {0, 1, 2, -1}) {
    // run() does not reset g, so without this the values of the previous mode would carry over
    // into the next pass.
    eng::reset_engine_data();
    std::vector<std::string> steps = run([mode](const std::string& step) {
      if (step == "read_jkn")
        g.doatsu_input = mode;
    });
    // Comparing with exactly one makes a doubled read_dap count as a failure for the nonzero
    // modes.
    bool read = std::count(steps.begin(), steps.end(), "read_dap") == 1;
    EXPECT_EQ(read, mode != 0) << mode;
  }
}

// The driver picks the stability report and the two summaries from psf_method and sf_also. sf_also
// matters only when psf_method is 1, where it adds the safety factor version of each report. With
// psf_method 0 the safety factor reports are written whichever value it has.
TEST_F(Driver, StabilityReportsAndSummariesByMethod) {
  struct Case {
    const char* name;
    int psf_method, sf_also;
    std::vector<std::string> writers;
  };
  const Case cases[] = {
      {"safety factors",
       0,
       0,
       {"write_shousa_sf_pdt", "write_keka_pdt(0)", "write_keka_table_pdt(0)"}},
      {"safety factors, sf_also changes nothing",
       0,
       1,
       {"write_shousa_sf_pdt", "write_keka_pdt(0)", "write_keka_table_pdt(0)"}},
      {"partial factors",
       1,
       0,
       {"write_shousa_pf_pdt", "write_keka_pdt(1)", "write_keka_table_pdt(1)"}},
      {"partial factors and safety factors too",
       1,
       1,
       {"write_shousa_pf_pdt", "write_shousa_sf_pdt", "write_keka_pdt(1)", "write_keka_pdt(0)",
        "write_keka_table_pdt(1)", "write_keka_table_pdt(0)"}},
  };
  for (const Case& c : cases) {
    eng::reset_engine_data();
    std::vector<std::string> steps = run([&c](const std::string& step) {
      if (step == "read_jkn") {
        g.psf_method = c.psf_method;
        g.sf_also = c.sf_also;
      }
    });
    std::vector<std::string> writers;
    // The two prefixes pick out the stability reports and both summaries in the order of the run.
    // write_knt_keka_csv contains "keka" but does not start with either prefix, so it stays out of
    // the comparison.
    for (const auto& s : steps)
      if (s.rfind("write_shousa", 0) == 0 || s.rfind("write_keka_", 0) == 0)
        writers.push_back(s);
    EXPECT_EQ(writers, c.writers) << c.name;
  }
}

// The switches lie in rows of three: entries 0 to 8 are rows 0 to 2, and 9 to 11 are the spare
// row. Entries 12 to 14 are derived, one per column, and are 1 when a row has that column on. With
// entries 0, 2 and 6 on, columns 0 and 2 are in use, giving 1, 0, 1 in entries 12 to 14. In each
// row of the table below, case_flags 7 to 9 repeat those three values.
TEST_F(Driver, CaseFlags) {
  struct Case {
    const char* name;
    std::vector<int> on;         // case_sw entries set before the step, value 1
    std::vector<int> two;        // entries set to 2
    std::vector<int> case_sw;    // expected entries 0 to 15
    std::vector<int> case_flags; // expected entries 0 to 9
  };
  const Case cases[] = {
      {"only H.W.L. seismic",
       {4},
       {},
       {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0},
       {1, 0, 1, 0, 0, 0, 0, 0, 1, 0}},
      {"a switch read as 2 is off",
       {},
       {4},
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"the spare row is ignored",
       {9, 10, 11},
       {},
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"no seismic case",
       {0, 2, 6},
       {},
       {1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0},
       {0, 0, 0, 0, 0, 1, 1, 1, 0, 1}},
      {"every case of rows 0 to 2",
       {0, 1, 2, 3, 4, 5, 6, 7, 8},
       {},
       {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0},
       {1, 1, 1, 1, 0, 1, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    eng::reset_engine_data();
    run([&c](const std::string& step) {
      // The switches are set just before the derivation, so no earlier step of the run can change
      // them in between.
      if (step != "case_flags")
        return;
      for (int e : c.on)
        g.case_sw[e] = 1;
      // The step does not merely ignore a 2: the expected case_sw holds 0 there, so the switch
      // itself is rewritten. Later code can then rely on finding 0 or 1.
      for (int e : c.two)
        g.case_sw[e] = 2;
      // 7 is not an expected result, so an entry that the step left alone would show up. Flags
      // that should be off must be written as 0, not just left unset.
      std::fill(std::begin(g.case_flags), std::end(g.case_flags), 7); // stale values
      g.case_tide[0] = 0.25;
      g.case_tide[1] = 1.75;
    });
    // Compared after the whole run, so the values have also passed through save_case_block and
    // restore_case_block.
    EXPECT_EQ(std::vector<int>(std::begin(g.case_sw), std::end(g.case_sw)), c.case_sw) << c.name;
    EXPECT_EQ(std::vector<int>(std::begin(g.case_flags), std::end(g.case_flags)), c.case_flags)
        << c.name;
    // The two tide levels are taken from case_tide, entry 0 for L.W.L. and entry 1 for H.W.L. They
    // are plain copies, which is why exact comparison of doubles is fine here.
    EXPECT_EQ(g.case_lwl, 0.25);
    EXPECT_EQ(g.case_hwl, 1.75);
  }
}

// Under the safety factor method column 0 is forced to 1.0 in each row, whatever was read. Under
// the partial factor method the 0.9 that was read stays. Columns 1 and 12 are checked as well, to
// show that the overwrite stops at column 0.
TEST_F(Driver, CharacteristicColumnOfThePartialFactors) {
  for (int method : {0, 1}) {
    eng::reset_engine_data();
    run([method](const std::string& step) {
      // Set at read_jkn, which comes before psf_tbl_col0 in the run, so the driver meets the
      // values as if they had been read from the input.
      if (step != "read_jkn")
        return;
      g.psf_method = method;
      for (auto& row : g.psf_tbl)
        for (double& v : row)
          v = 0.9;
    });
    for (int r = 0; r < eng::kPsfRowMax; ++r) {
      EXPECT_EQ(g.psf_tbl[r][0], method == 0 ? 1.0 : 0.9) << method << " row " << r;
      EXPECT_EQ(g.psf_tbl[r][1], 0.9);
      EXPECT_EQ(g.psf_tbl[r][12], 0.9);
    }
  }
}

// A block counts when its relation flag is exactly 1 at a point whose index is below knt_cnt. Kind
// 2 raises ksn_export, kind 5 raises kl2_export, and kind 3 neither. With five points in use,
// index 4 is the last that counts, so a relation at index 10 is ignored although the table has
// room for it. A count of 99 is cut to the table size, which keeps the scan inside knt_tbl.
TEST_F(Driver, ExportFlagsFollowTheRelatedBlocksOfPointsInUse) {
  struct Case {
    const char* name;
    int kind, knt_cnt, point, flag;
    int kl2, ksn;
  };
  const Case cases[] = {
      {"caisson related to a point in use", 2, 1, 0, 1, 0, 1},
      {"caisson related only to an unused point", 2, 2, 3, 1, 0, 0},
      {"L-shaped block related to point 10 of 5", 5, 5, 10, 1, 0, 0},
      {"L-shaped block related to point 4 of 5", 5, 5, 4, 1, 1, 0},
      {"cellular block sets neither", 3, 1, 0, 1, 0, 0},
      {"a related flag of 2 does not relate", 2, 1, 0, 2, 0, 0},
      {"a point count above the table is held to it", 2, 99, 14, 1, 0, 1},
  };
  for (const Case& c : cases) {
    eng::reset_engine_data();
    run([&c](const std::string& step) {
      if (step != "export_flags")
        return;
      g.knt_cnt = c.knt_cnt;
      g.blk_tbl[7].kind = static_cast<std::int16_t>(c.kind);
      // Block 7 is used, not block 0, so the scan has to reach past the start of the block table
      // to find it.
      g.knt_tbl[c.point].blk_sw[7] = c.flag;
      // Both flags start at 1, so the cases that expect 0 fail unless the step clears them before
      // it scans.
      g.kl2_export = g.ksn_export = 1; // stale values
    });
    EXPECT_EQ(g.kl2_export, c.kl2) << c.name;
    EXPECT_EQ(g.ksn_export, c.ksn) << c.name;
  }
}

// Covers the simple copies of the preparation: the wall top from jkn_top_lv, case_kh from
// kh_kansei, and x and y of the points from x_in and y_in. The loop runs over all kKntMax points
// although knt_cnt is not set, so the copy must not depend on the count.
TEST_F(Driver, DerivedFieldsOfThePreparation) {
  run([](const std::string& step) {
    if (step == "read_jkn") {
      g.jkn_top_lv = 3.2;
      g.kh_kansei = 0.15;
      // Each point gets its own value, and x and y differ in sign and fraction. For point 2 they
      // are 2.5 and -2.25, so a shifted index or swapped coordinates would be noticed.
      for (int k = 0; k < eng::kKntMax; ++k) {
        g.knt_tbl[k].x_in = k + 0.5;
        g.knt_tbl[k].y_in = -k - 0.25;
      }
      // The filler 5 is the right result for case 5 alone. In the other columns it must be
      // replaced by the column's own index.
      for (auto& ds : g.case_ds)
        std::fill(std::begin(ds), std::end(ds), 5);
    }
    if (step == "run_tide_trial")
      g.neg_reaction = 1; // a trial step gave a negative reaction
  });
  EXPECT_EQ(g.wall_top_lv, 3.2);
  EXPECT_STREQ(g.sec_prefix, "Sec.");
  EXPECT_EQ(g.case_kh, 0.15);
  for (int k = 0; k < eng::kKntMax; ++k) {
    EXPECT_EQ(g.knt_tbl[k].x, k + 0.5);
    EXPECT_EQ(g.knt_tbl[k].y, -k - 0.25);
  }
  for (const auto& ds : g.case_ds)
    for (int c = 0; c < eng::kCaseMax; ++c)
      EXPECT_EQ(ds[c], c);
  // The flag was raised during the tide trial, and the neg_reaction step after it cleared it. A
  // negative reaction met while trying tide levels therefore does not reach the final message,
  // which stays the normal one.
  EXPECT_EQ(g.neg_reaction, 0);
  ASSERT_EQ(seams.ui.messages.size(), 1u);
  EXPECT_EQ(seams.ui.messages[0].caption, "END");
}

// The tide trial may overwrite the case tables while it searches, and the pair of save and restore
// steps has to bring everything back, including ankar_sw. The inputs are set at case_flags, the
// damage is done at run_tide_trial, and the checks look for the values from before.
TEST_F(Driver, TideTrialLeavesTheCaseBlockAsItFoundIt) {
  run([](const std::string& step) {
    if (step == "case_flags") {
      g.case_sw[4] = 1;
      g.case_tide[0] = 0.1;
      g.case_rwl[0] = 0.2;
      std::strcpy(g.case_tide_nm[2], "tide");
      g.kh_kansei = 0.2;
      g.ankar_sw = 1;
    }
    if (step == "run_tide_trial") {
      // The trial itself is skipped. These writes stand in for it, and they fall between
      // save_case_block and restore_case_block, the one place where they are undone.
      std::fill(std::begin(g.case_sw), std::end(g.case_sw), 1);
      std::fill(std::begin(g.case_flags), std::end(g.case_flags), 1);
      g.case_tide[0] = 9.0;
      g.case_rwl[0] = 9.0;
      g.case_hwl = g.case_lwl = 9.0;
      std::strcpy(g.case_tide_nm[2], "xxxx");
      g.case_kh = 9.0;
      g.case_ds[0][3] = 0;
      g.ankar_sw = 0;
    }
  });
  EXPECT_EQ(g.case_sw[4], 1);
  EXPECT_EQ(g.case_sw[0], 0);
  EXPECT_EQ(g.case_flags[0], 1);
  // This entry shows the restore at work. case_flags[0] is 1 before and after the overwriting,
  // since seismic case 4 is on, but entry 6 was 0 and had been set to 1.
  EXPECT_EQ(g.case_flags[6], 0);
  EXPECT_EQ(g.case_tide[0], 0.1);
  EXPECT_EQ(g.case_rwl[0], 0.2);
  // Derived values come back too: case_lwl was taken from case_tide[0], case_kh from kh_kansei,
  // and case_ds[0][3] was the column index 3.
  EXPECT_EQ(g.case_lwl, 0.1);
  EXPECT_STREQ(g.case_tide_nm[2], "tide");
  EXPECT_EQ(g.case_kh, 0.2);
  EXPECT_EQ(g.case_ds[0][3], 3);
  EXPECT_EQ(g.ankar_sw, 1);
}

// Raised at calc_shiji, after the neg_reaction step has done its clearing, so the flag lasts to
// the end of the run. The driver still reaches end_message and returns 0, and it shows the error
// text in place of the normal one.
TEST_F(Driver, NegativeReactionChangesOnlyTheEndMessage) {
  std::vector<std::string> steps = run([](const std::string& step) {
    if (step == "calc_shiji")
      g.neg_reaction = 1;
  });
  EXPECT_EQ(steps.back(), "end_message");
  ASSERT_EQ(seams.ui.messages.size(), 1u);
  EXPECT_EQ(seams.ui.messages[0].text,
            "底面反力値がマイナスとなるケースがありました。    \n"
            "支持力検討、地盤反力図の帳票作成はキャンセルしています。  ");
  EXPECT_EQ(seams.ui.messages[0].caption, "error");
}

// The same part is noted from two stages but listed once, and the parts appear in the order in
// which they were first noted: calc_doatsu and calc_zansui come before calc_shiji.
TEST_F(Driver, APartNotComputedReplacesTheNormalEndMessage) {
  std::vector<std::string> steps = run([](const std::string& step) {
    if (step == "calc_doatsu" || step == "calc_zansui")
      eng::note_not_computed("土圧の算定");
    if (step == "calc_shiji")
      eng::note_not_computed("支持力の検討");
  });
  EXPECT_EQ(steps.back(), "end_message");
  ASSERT_EQ(seams.ui.messages.size(), 1u);
  EXPECT_EQ(seams.ui.messages[0].text,
            "次の計算は未実装のため行われていません。結果は不完全です。\n"
            "・土圧の算定\n・支持力の検討");
  EXPECT_EQ(seams.ui.messages[0].caption, "Warning");
  // The list belongs to the engine data: if the reset left it filled, the next run would begin
  // with notes of this one.
  eng::reset_engine_data();
  EXPECT_TRUE(eng::not_computed().empty());
}

// Uses its own recorder, because run() expects a return value and its list of steps would be lost
// with the exception. eng::fatal is called inside a stage step and leaves run_calc as EngineExit.
// The exit code is 1, while mode.flg receives -1.
TEST_F(Driver, FatalErrorInAStageEndsTheRunWithMinusOne) {
  std::vector<std::string> steps;
  eng::set_step_recorder([&](const char* step) {
    steps.push_back(step);
    if (std::string(step) == "calc_doatsu")
      eng::fatal("土圧の計算ができません。");
    return is_driver_own(step) ? StepAction::Take : StepAction::Skip;
  });
  try {
    eng::run_calc();
    FAIL() << "run_calc returned";
  } catch (const eng::EngineExit& e) {
    EXPECT_EQ(e.exit_code, 1);
  }
  // Nothing is announced after the failing stage: no writer runs and there is no end message.
  EXPECT_EQ(steps.back(), "calc_doatsu");
  // A file that could not be read becomes an empty string, so the comparison fails with a message
  // and value() has no chance to throw.
  EXPECT_EQ(plat::read_file_bytes("mode.flg").value_or(""), "-1\r\n");
  ASSERT_EQ(seams.ui.messages.size(), 1u);
  EXPECT_EQ(seams.ui.messages[0].text, "土圧の計算ができません。");
  EXPECT_EQ(seams.ui.messages[0].caption, "error");
}

// Names are built from the numbers in pdt_no, so the numbers must be read before the removal. With
// entry 8 set to 5, 05JIJYU goes and 08JIJYU stays, although 8 is the entry's own index. Extension
// and name are both compared: 15HENSIN.PPP goes but 15HENSIN.PDT stays, and 05JIJYU.PDT.bak is not
// taken for a PDT file.
TEST_F(Driver, StaleReportsAreRemovedBeforeTheCheckList) {
  const std::vector<std::string> doomed = {
      "05JIJYU.PDT",    "05jijyu.pdt",  "05Jijyu.Pza", // entry 8 is 5: every spelling
      "03JIJYU.PDT",                                   // the fixed names of the old numbering
      "04FURYOKUB.PZA", "41SHOUSA.PDT", "42SHOUSA.PDT", "15HENSIN.PPP", "26KEKB.PDT"};
  const std::vector<std::string> kept = {"08JIJYU.PDT", "15HENSIN.PDT", "02MATOM.PDT",
                                         "VNQJKN.CAL",  "mode.flg",     "05JIJYU.PDT.bak"};
  for (const auto& n : doomed)
    qlv_test::write_text(n, "old");
  for (const auto& n : kept)
    qlv_test::write_text(n, "keep");

  std::set<std::string> seen_at_chklst;
  // The directory is listed when write_chklst is announced, directly after remove_stale_reports.
  // Looking at the end of the run would not show whether the removal came before the first writer.
  run([&](const std::string& step) {
    if (step == "read_pdt_no") {
      for (int i = 0; i < eng::kPdtNoMax; ++i)
        g.pdt_no[i] = i;
      // These three differ from the identity numbering set in the loop, so a name built from the
      // index in place of the table value would be found out. Entries 13 and 14 lead to
      // 41SHOUSA.PDT and 42SHOUSA.PDT.
      g.pdt_no[8] = 5;
      g.pdt_no[13] = 41;
      g.pdt_no[14] = 42;
    }
    if (step == "write_chklst")
      for (const auto& e : std::filesystem::directory_iterator("."))
        seen_at_chklst.insert(e.path().filename().string());
  });
  for (const auto& n : doomed)
    EXPECT_EQ(seen_at_chklst.count(n), 0u) << n;
  for (const auto& n : kept)
    EXPECT_EQ(seen_at_chklst.count(n), 1u) << n;
}

} // namespace
