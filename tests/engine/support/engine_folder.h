// A test of an engine routine that works on files: a fresh current folder, zero tables, the
// recording UI, and the engine's exit turned into a value the test can look at.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/tables.h"
#include "engine/input/engine_reset.h"
#include "tests/engine/support/recording_ui.h"
#include "tests/support/program_folder.h"

namespace qlv_test {

class EngineFolderTest : public ::testing::Test {
protected:
  void SetUp() override { eng::reset_engine_data(); }
  void TearDown() override { eng::reset_engine_data(); }

  // Runs a routine; the exit code it ended the engine with, or -1 when it returned.
  template <class F> int exit_code_of(F&& routine) {
    try {
      std::forward<F>(routine)();
    } catch (const eng::EngineExit& e) {
      return e.exit_code;
    }
    return -1;
  }

  // The one message shown so far, "caption|text" ("" when none, "<n messages>" when several).
  std::string only_message() const {
    const auto& m = seams.ui.messages;
    if (m.empty())
      return "";
    if (m.size() > 1)
      return "<" + std::to_string(m.size()) + " messages>";
    return m[0].caption + "|" + m[0].text;
  }

  std::string mode_flg() const { return read_text(dir.path() / "mode.flg"); }

  TempDir dir;
  ScopedCwd cwd{dir.path()};
  EngineSeams seams;
};

} // namespace qlv_test
