// Both trials as the driver runs them: their place in the run, eleven stages per step, and the
// design values the main chain gets back afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/tables.h"
#include "engine/run/run_calc.h"
#include "tests/engine/run/trial_support.h"

namespace {

using eng::g;

// Routines of later work that the driver calls; the test leaves them out.
bool is_left_out(const std::string& step) {
  // Steps named here run for real. A step absent from the set, such as "read_jkn" or "calc_jijyu",
  // is skipped unless it is a progress step, so its results have to come from the recorder.
  static const std::set<std::string> taken = {
      "clear_shb_tables", "wall_top_lv",     "sec_prefix",     "export_flags",
      "psf_tbl_col0",     "case_flags",      "knt_xy",         "case_kh_ds",
      "run_kh_trial",     "save_case_block", "run_tide_trial", "restore_case_block",
      "neg_reaction",     "end_message"};
  // Progress steps carry their argument in the name, as in "show_progress(0)", so they are matched
  // by prefix; rfind with position 0 can match at the start of the name and nowhere else.
  return !taken.count(step) && step.rfind("show_progress(", 0) != 0;
}

class TrialsInTheDriver : public qlv_test::TrialTest {};

TEST_F(TrialsInTheDriver, StagesPerStepAndDesignValuesForTheMainRun) {
  // A copy of the values in g at one moment; g itself may have changed again by the time the
  // assertions run.
  struct Seen {
    double kh_doatsu, kh_kansei, case_kh, tide0, rwl0;
    int case_sw0, case_sw4, ankar_sw;
  };
  std::vector<Seen> main_chain;
  // Turned on by "show_progress(0)", which comes after both trials, so the calc_jijyu steps of the
  // six trial passes are not recorded.
  bool in_main = false;
  eng::set_step_recorder([&](const char* name) {
    const std::string step = name;
    steps.push_back(step);
    // read_jkn is skipped, so its results are written here, before the driver goes on to the steps
    // that use them. Tides 0.0 and 1.0 with a pitch of 0.5 give the passes 0.0, 0.5 and 1.0.
    if (step == "read_jkn") {
      g.kh_doatsu = 0.12;
      g.kh_kansei = 0.15;
      g.case_sw[4] = 1; // H.W.L. seismic only
      g.case_tide[0] = 0.0;
      g.case_tide[1] = 1.0;
      g.case_rwl[0] = 0.4;
      g.ankar_sw = 1;
      g.knt_cnt = 1;
      g.tide_trial_sw = 1;
      g.tide_trial_pitch = 0.5;
    }
    // From 0.10 to 0.20 by 0.05 makes three passes. The last one, 0.20, equals neither design
    // coefficient (0.12 and 0.15), so a trial value left behind in g would fail the checks below.
    if (step == "read_kh_trial") {
      g.kh_trial_sw = 1;
      g.kh_trial_from = 0.10;
      g.kh_trial_to = 0.20;
      g.kh_trial_step = 0.05;
    }
    if (step == "show_progress(0)")
      in_main = true;
    // calc_jijyu opens each chain, so one snapshot is taken per pass, before the stage is skipped.
    if (in_main && step == "calc_jijyu")
      main_chain.push_back({g.kh_doatsu, g.kh_kansei, g.case_kh, g.case_tide[0], g.case_rwl[0],
                            g.case_sw[0], g.case_sw[4], g.ankar_sw});
    return is_left_out(step) ? eng::StepAction::Skip : eng::StepAction::Take;
  });
  ASSERT_EQ(exit_code_of(eng::run_calc), -1) << only_message();
  // The recorder refers to locals of this test, so it is removed before they go out of scope.
  eng::set_step_recorder(nullptr);

  const std::vector<std::string> chain = {"calc_jijyu",   "calc_furyoku",  "calc_haatsu",
                                          "calc_doatsu",  "calc_zansui",   "calc_dosui",
                                          "calc_jskajyu", "calc_gairyoku", "collect_shousa_loads",
                                          "calc_shousa",  "calc_shiji"};
  // The exact run of steps from the first trial step to the start of the main chain: 2 + 3 · 11 +
  // 2 + 3 · 11 + 4 = 74 names.
  std::vector<std::string> expected = {"write_psf_csv", "run_kh_trial"};
  for (int i = 0; i < 3; ++i) // kh 0.10, 0.15, 0.20
    expected.insert(expected.end(), chain.begin(), chain.end());
  expected.push_back("save_case_block");
  expected.push_back("run_tide_trial");
  for (int i = 0; i < 3; ++i) // tides 0.0, 0.5, 1.0
    expected.insert(expected.end(), chain.begin(), chain.end());
  for (const char* s : {"restore_case_block", "neg_reaction", "show_progress(0)", "calc_jijyu"})
    expected.push_back(s);
  auto from = std::find(steps.begin(), steps.end(), "write_psf_csv");
  ASSERT_NE(from, steps.end());
  // Checked first because the range from + expected.size() below must not pass the end of steps.
  ASSERT_GE(static_cast<size_t>(steps.end() - from), expected.size());
  EXPECT_EQ(std::vector<std::string>(from, from + expected.size()), expected);

  // The main chain computes with the design coefficients and cases.
  ASSERT_EQ(main_chain.size(), 1u);
  const Seen& m = main_chain[0];
  EXPECT_EQ(m.kh_doatsu, 0.12);
  EXPECT_EQ(m.kh_kansei, 0.15);
  // Follows kh_kansei (0.15), not kh_doatsu (0.12) or the last trial pass (0.20).
  EXPECT_EQ(m.case_kh, 0.15);
  EXPECT_EQ(m.tide0, 0.0);
  EXPECT_EQ(m.rwl0, 0.4);
  EXPECT_EQ(m.case_sw0, 0);
  EXPECT_EQ(m.case_sw4, 1);
  EXPECT_EQ(m.ankar_sw, 1);

  // Trial lines, then the main run's line 0 blanks them.
  const std::vector<std::string> expected_paints = {"設計震度トライアル  震度 [ 0.100 ]",
                                                    "設計震度トライアル  震度 [ 0.150 ]",
                                                    "設計震度トライアル  震度 [ 0.200 ]",
                                                    "トライアル 検討潮位 [  +0.000m ]",
                                                    "トライアル 検討潮位 [  +0.500m ]",
                                                    "トライアル 検討潮位 [  +1.000m ]",
                                                    std::string(40, ' ')};
  EXPECT_EQ(trial_paints(), expected_paints);
  EXPECT_EQ(seams.ui.messages.back().caption, "END");

  // The files of both trials.
  for (const char* name : {"proj_KhTrl.CSV", "VNQKHBSP.DAT", "proj_TRH.CSV", "proj_TRV.CSV",
                           "TR_RES.CSV", "24TRIALG.PDT", "24TRIALG.PZA"})
    EXPECT_FALSE(text_of(name).empty()) << name;
}

} // namespace
