#include "tests/e2e/relation_finding.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/core/engine_run.h"
#include "engine/core/result_tables.h"
#include "engine/core/tables.h"
#include "engine/echo/write_chklst.h"
#include "engine/input/engine_reset.h"
#include "engine/run/run_calc.h"
#include "main/check/input_check.h"
#include "platform/numtext.h"
#include "rules/option_text.h"
#include "tests/e2e/support/walk_projects.h"
#include "tests/engine/support/recording_ui.h"
#include "tests/support/program_folder.h"

namespace qlv_test {

namespace {

// The engine's seams for one in-process run, and its tables cleared on both sides of it.
struct InProcessEngine {
  InProcessEngine() { reset(); }
  ~InProcessEngine() {
    eng::set_step_recorder(nullptr);
    plat::set_nonfinite_hook(nullptr); // the run installs the engine's
    reset();
  }
  static void reset() {
    eng::reset_engine_data();
    eng::reset_result_tables();
  }
  EngineSeams seams;
};

} // namespace

EngineCheck check_relations_in_process(ChangedSample& s) {
  ProgramFolder program;
  TempDir data;
  qlv::MessageRecorder msg;
  if (!write_run_inputs(s, program.path(), data.path(), msg))
    return {"the calculation-input files were not written", std::nullopt};
  return check_relations_in_folder(program.path());
}

EngineCheck check_relations_in_folder(const std::filesystem::path& program) {
  EngineCheck end;
  ScopedCwd cwd(program);
  InProcessEngine engine;
  // Every step up to the check, then none.
  bool reached = false;
  eng::set_step_recorder([&](const char* step) {
    reached = reached || std::strcmp(step, "check_input_relations") == 0;
    return reached ? eng::StepAction::Skip : eng::StepAction::Take;
  });
  try {
    eng::run_calc();
    if (!reached)
      end.stopped = "the run did not reach the check";
    else
      end.finding = eng::find_input_relations();
  } catch (const eng::EngineExit&) {
    const auto& m = engine.seams.ui.messages;
    end.stopped = m.empty() ? "the run ended" : m.back().text;
  }
  return end;
}

std::optional<std::string> check_list_in_folder(const std::filesystem::path& program) {
  ScopedCwd cwd(program);
  InProcessEngine engine;
  // The readers and what the run sets before the check list; the relations are another test's.
  bool reached = false;
  eng::set_step_recorder([&](const char* step) {
    reached = reached || std::strcmp(step, "write_chklst") == 0;
    return reached || std::strcmp(step, "check_input_relations") == 0 ? eng::StepAction::Skip
                                                                      : eng::StepAction::Take;
  });
  try {
    eng::run_calc();
    if (!reached)
      return std::nullopt;
    eng::write_chklist_tmp();
  } catch (const eng::EngineExit&) {
    return std::nullopt;
  }
  return read_text(program / "CHKLIST.TMP");
}

InProcessRuns::InProcessRuns(ChangedSample& s) {
  qlv::MessageRecorder msg;
  ok_ = s.project && write_run_inputs(s, program_.path(), data_.path(), msg);
  if (!ok_)
    return;
  for (const char* f : {"VNQJKN.CAL", "VNQBLK.CAL", "VNQKNT.CAL", "VNQDAP.CAL"})
    inputs_[f] = read_text(program_.path() / f);
  // The drawing converter is another program with its own tests; started at every run it would
  // cost more than the run. Without it the engine warns and goes on.
  std::filesystem::remove(program_.path() / "PLTDXF");
  for (const auto& dir : {program_.path(), data_.path()})
    for (const auto& e : std::filesystem::directory_iterator(dir))
      initial_.insert(e.path());
}

std::optional<OutputSet> InProcessRuns::run(const std::string& file, const std::string& text,
                                            const std::set<std::string>& skipped) {
  if (!file.empty())
    write_text(program_.path() / file, text);
  std::optional<OutputSet> out = Take(skipped, false);
  if (!file.empty())
    write_text(program_.path() / file, inputs_.at(file));
  return out;
}

std::optional<OutputSet> InProcessRuns::run_of(ChangedSample& s, bool judged) {
  qlv::MessageRecorder msg;
  std::optional<OutputSet> out;
  if (s.project && write_run_inputs(s, program_.path(), data_.path(), msg))
    out = Take({}, judged);
  else
    stop_ = "the calculation-input files were not written";
  for (const auto& [name, text] : inputs_)
    write_text(program_.path() / name, text);
  return out;
}

std::optional<OutputSet> InProcessRuns::Take(const std::set<std::string>& skipped, bool judged) {
  std::optional<OutputSet> out;
  stop_.clear();
  {
    ScopedCwd cwd(program_.path());
    InProcessEngine engine;
    // Every run at one time: the reports print the run's date.
    eng::set_run_clock([] {
      std::tm t{};
      t.tm_year = 126, t.tm_mon = 3, t.tm_mday = 1, t.tm_hour = 9;
      return t;
    });
    eng::set_step_recorder([&](const char* step) {
      return (!judged && std::strcmp(step, "check_input_relations") == 0) || skipped.count(step)
                 ? eng::StepAction::Skip
                 : eng::StepAction::Take;
    });
    try {
      eng::run_calc();
      std::string messages;
      for (const auto& m : engine.seams.ui.messages)
        messages += "<" + m.caption + "> " + m.text + "\n";
      out = OutputSet{{"messages", messages}};
    } catch (const eng::EngineExit&) {
      const auto& m = engine.seams.ui.messages;
      stop_ = m.empty() ? "the run ended" : m.back().text;
    }
    eng::set_run_clock(nullptr);
  }
  for (const auto& dir : {program_.path(), data_.path()}) {
    std::vector<std::filesystem::path> made;
    for (const auto& e : std::filesystem::directory_iterator(dir))
      if (!initial_.count(e.path()))
        made.push_back(e.path());
    for (const auto& p : made) {
      if (out && std::filesystem::is_regular_file(p))
        (*out)[(dir == program_.path() ? "program/" : "data/") + p.filename().string()] =
            read_text(p);
      std::error_code ec;
      std::filesystem::remove_all(p, ec);
    }
  }
  return out;
}

const qlv::MessageRecorder::Entry* box_of(const qlv::MessageRecorder& msg, const eng::Relation& r,
                                          size_t* index) {
  for (size_t i = 0; i < msg.entries.size(); ++i)
    if (msg.entries[i].caption == r.caption && msg.entries[i].text.rfind(r.head, 0) == 0) {
      if (index)
        *index = i;
      return &msg.entries[i];
    }
  return nullptr;
}

void expect_row_quiet(const eng::Relation& row, const char* sample,
                      const std::function<void(qlv::Project&)>& change) {
  ChangedSample s = build_walked(sample, change);
  ASSERT_NE(s.project, nullptr);
  qlv::MessageRecorder msg;
  qlv::CheckInputData(*s.project, msg);
  const auto* box = box_of(msg, row);
  EXPECT_EQ(box, nullptr) << box->text;
  const EngineCheck e = check_relations_in_process(s);
  ASSERT_EQ(e.stopped, "");
  if (e.finding) {
    EXPECT_NE(e.finding->key, row.key) << e.finding->message;
  }
}

void expect_qlvcal_ends(const char* sample, const std::function<void(qlv::Project&)>& change,
                        const std::string& says) {
  ChangedSample s = build_walked(sample, change);
  ASSERT_NE(s.project, nullptr);
  const EngineEnd run = RunEngineOn(s);
  EXPECT_EQ(run.exit_code, says.empty() ? 0 : 1) << run.err;
  EXPECT_NE(run.err.find(says), std::string::npos) << says << "\n" << run.err;
  EXPECT_EQ(run.results, says.empty());
}

EngineEnd RunEngineOn(ChangedSample& s) {
  ProgramFolder program;
  TempDir data;
  qlv::MessageRecorder msg;
  EngineEnd end;
  if (!write_run_inputs(s, program.path(), data.path(), msg)) {
    end.err = "the calculation-input files were not written";
    return end;
  }
  const RunResult run = run_engine(program.path());
  end.exit_code = run.exit_code;
  end.err = run.err;
  end.flag = read_text(program.path() / "mode.flg");
  end.results = std::filesystem::exists(program.path() / "VNQRES.DAT");
  return end;
}

} // namespace qlv_test
