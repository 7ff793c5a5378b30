// A test of an engine reader: a temporary current folder, the engine's recording UI and exit
// seam, and tables back at zero before and after.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine_run.h"
#include "engine/core/tables.h"
#include "tests/engine/support/recording_ui.h"
#include "tests/support/program_folder.h"

namespace qlv_test {

class ReaderTest : public ::testing::Test {
protected:
  void SetUp() override { eng::reset_engine_data(); }
  void TearDown() override { eng::reset_engine_data(); }

  // Runs the reader; true when it returned, false when it ended the run (exit_code then holds
  // the process exit code it asked for).
  template <class F> bool run(F&& reader) {
    try {
      reader();
      return true;
    } catch (const eng::EngineExit& e) {
      exit_code = e.exit_code;
      return false;
    }
  }

  // The reader must end the run through a fatal message that contains every part.
  template <class F>
  void expect_fatal(F&& reader, std::initializer_list<std::string> parts, const std::string& what) {
    seams.ui.messages.clear();
    exit_code = -1;
    ASSERT_FALSE(run(reader)) << what;
    EXPECT_EQ(exit_code, 1) << what;
    EXPECT_EQ(read_text(dir.path() / "mode.flg"), "-1\r\n") << what;
    ASSERT_EQ(seams.ui.messages.size(), 1u) << what;
    EXPECT_EQ(seams.ui.messages[0].caption, "error") << what;
    for (const std::string& p : parts)
      EXPECT_NE(seams.ui.messages[0].text.find(p), std::string::npos)
          << what << ": " << seams.ui.messages[0].text;
  }

  TempDir dir;
  ScopedCwd cwd{dir.path()};
  EngineSeams seams;
  int exit_code = -1;
};

} // namespace qlv_test
