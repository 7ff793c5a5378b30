// Shared ground of the trial tests: a folder with "DT_PATH", the identity report numbers, and a
// step recorder that leaves the stages out and lets the test write their results instead.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/result_tables.h"
#include "engine/core/tables.h"
#include "engine/run/run_calc.h"
#include "platform/cp932.h"
#include "platform/text_file.h"
#include "tests/engine/support/engine_folder.h"

namespace qlv_test {

inline bool is_stage(const std::string& step) {
  return step.rfind("calc_", 0) == 0 || step == "collect_shousa_loads";
}

class TrialTest : public EngineFolderTest {
protected:
  void SetUp() override {
    EngineFolderTest::SetUp();
    eng::reset_result_tables();
    for (int i = 0; i < eng::kPdtNoMax; ++i)
      eng::g.pdt_no[i] = i;
    write_text(dir.path() / "DT_PATH", (dir.path() / "proj").string() + "\r\n");
  }
  void TearDown() override {
    eng::set_step_recorder(nullptr);
    eng::reset_result_tables();
    EngineFolderTest::TearDown();
  }

  // Records every announced step; the stages are left out and, in their place, `results`
  // runs at the last stage ("calc_shiji") to write what the stages would have left.
  void record_stages(std::function<void()> results) {
    eng::set_step_recorder([this, results](const char* step) {
      steps.push_back(step);
      if (std::string(step) == "calc_shiji" && results)
        results();
      return is_stage(step) ? eng::StepAction::Skip : eng::StepAction::Take;
    });
  }

  std::string text_of(const std::string& name) const { return read_text(dir.path() / name); }
  std::vector<std::string> lines_of(const std::string& name) const {
    return plat::split_lines(text_of(name));
  }

  // The trial line painted at (30, 75) per step, as UTF-8.
  std::vector<std::string> trial_paints() const {
    std::vector<std::string> out;
    for (const auto& p : seams.ui.paints)
      if (p.x == 30 && p.y == 75)
        out.push_back(plat::sj_to_utf8_lossy(p.cp932));
    return out;
  }

  // A file failure: the arrangement that makes a file unwritable and the message the run ends
  // with.
  struct FailureCase {
    std::string name;
    std::function<void()> arrange;
    std::string message;
  };

  // The failures of the data path: no "DT_PATH", and a data path whose folder is missing, where
  // the first table (the data path followed by `suffix`) cannot be created, with that reason on a
  // line of its own (before the line end the message ends with, if any).
  std::vector<FailureCase>
  data_path_failures(const std::string& suffix,
                     const std::function<std::string(const std::string&)>& table_message) {
    const std::string missing = (dir.path() / "no such folder" / "proj").string();
    return {{"no DT_PATH", [this] { std::filesystem::remove(dir.path() / "DT_PATH"); },
             "データパスファイル (DT_PATH) がオープンできません。"},
            {"the folder of the data path is missing",
             [this, missing] { write_text(dir.path() / "DT_PATH", missing + "\r\n"); },
             with_missing_folder(table_message(missing + suffix))}};
  }
  static std::string with_missing_folder(const std::string& message) {
    const std::string reason = "フォルダがありません。";
    return message.ends_with("\n") ? message + reason + "\n" : message + "\n" + reason;
  }

  // Each case from a fresh folder state (DT_PATH again, the names in `arranged` removed): the
  // trial ends with the message and completion code -1.
  void expect_stops(const std::vector<FailureCase>& cases, const std::vector<std::string>& arranged,
                    const std::function<int()>& run) {
    for (const FailureCase& c : cases) {
      SCOPED_TRACE(c.name);
      seams.ui.messages.clear();
      for (const std::string& name : arranged)
        std::filesystem::remove_all(dir.path() / name);
      write_text(dir.path() / "DT_PATH", (dir.path() / "proj").string() + "\r\n");
      c.arrange();
      EXPECT_EQ(run(), 1);
      EXPECT_EQ(only_message(), "error|" + c.message);
      EXPECT_EQ(mode_flg(), "-1\r\n");
    }
  }

  std::vector<std::string> steps;
};

} // namespace qlv_test
