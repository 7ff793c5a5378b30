// The program folder after a run of the caisson sample, made once for a suite of viewer tests:
// every report, figure and check-list page the engine wrote.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "tests/e2e/support/sample_run.h"
#include "tests/main/shell/qt_app.h"
#include "tests/support/program_folder.h"

namespace qlv_test {

class CaissonFolder : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    qt_app(); // fonts for the PDF and the window
    dir_ = std::make_unique<TempDir>();
    for (const auto& s : qlv::samples::AllSamples()) {
      if (std::string(s.id) != "caisson")
        continue;
      const SampleRun run = run_sample(s);
      ASSERT_EQ(run.exit_code, 0) << run.err;
      for (const auto& [name, bytes] : run.outputs)
        if (name.rfind("program/", 0) == 0)
          write_text(dir_->path() / name.substr(8), bytes);
    }
  }
  static void TearDownTestSuite() { dir_.reset(); }
  static const std::filesystem::path& folder() { return dir_->path(); }

private:
  static inline std::unique_ptr<TempDir> dir_;
};

} // namespace qlv_test
