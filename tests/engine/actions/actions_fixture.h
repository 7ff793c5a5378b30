// Sections built in code for the water, wave and other-force stages: levels, study points and
// factors set in the engine tables directly over a new project's, each test in its own current
// folder with the engine's exit turned into an exception.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine_run.h"
#include "engine/core/tables.h"
#include "engine/input/engine_reset.h"
#include "tests/engine/support/new_project.h"
#include "tests/engine/support/recording_ui.h"
#include "tests/support/program_folder.h"

namespace qlv_test {

class ActionsTest : public ::testing::Test {
protected:
  ActionsTest() : cwd_(dir_.path()) {}

  void SetUp() override {
    load_new_project();
    // The partial-factor method with every factor 1, so that hand values stay simple.
    for (auto& row : eng::g.psf_tbl)
      for (double& f : row)
        f = 1.0;
    eng::g.psf_method = 1;
    switch_off_load_cases(); // each test switches on the cases it computes
  }
  void TearDown() override { eng::reset_engine_data(); }

  // Study point i at (x, y), the points in use counted up to it.
  static void point(int i, double x, double y) {
    eng::g.knt_tbl[i].x = eng::g.knt_tbl[i].x_in = x;
    eng::g.knt_tbl[i].y = eng::g.knt_tbl[i].y_in = y;
    if (eng::g.knt_cnt < i + 1)
      eng::g.knt_cnt = i + 1;
  }

  // Load case c = 3 x row + state switched on with its row flag.
  static void activate(int row, int state) {
    eng::g.case_sw[3 * row + state] = 1;
    eng::g.case_sw[12 + row] = 1;
  }

  // The message of the fatal stop that `run` ends in; empty when it does not stop.
  template <class F> std::string fatal_text(F run) {
    try {
      run();
    } catch (const eng::EngineExit&) {
      return seams_.ui.messages.empty() ? "(no message)" : seams_.ui.messages.back().text;
    }
    return "";
  }

  TempDir dir_;
  ScopedCwd cwd_;
  EngineSeams seams_;
};

} // namespace qlv_test
