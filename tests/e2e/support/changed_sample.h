// A sample project built in code with one value changed, its calculation-input files written as
// the main window writes them before a run, and QLVCAL run on them: the way the end-to-end tests
// of single values reach the engine.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "main/project/project.h"
#include "platform/messages.h"
#include "tests/support/program_end.h"
#include "tests/support/program_folder.h"
#include "tools/samples/sample_projects.h"

namespace qlv_test {

struct ChangedSample {
  const qlv::samples::Sample* sample = nullptr; // nullptr when there is no sample of the id
  std::unique_ptr<qlv::Project> project;        // nullptr when the sample did not build
};

// The sample of that id built as examples/ holds it, then change made.
ChangedSample build_changed_sample(std::string_view id,
                                   const std::function<void(qlv::Project&)>& change);

// The block wall sample with a plain-concrete block D (slot 3), width x height (1 x 2 unless
// given), its lower left corner at (x, y), related to study point c (the plane under every tier)
// alone.
void add_block_wall_fixture(qlv::Project& p, double x, double y, double width = 1.0,
                            double height = 2.0);

// What the main window leaves in the program folder before it starts the engine, without the
// check before a run (as a hand-edited set would be): "DT_PATH" naming data / the sample's title
// and the four calculation-input files. The project's work folder becomes program. False, after
// the writer's message, when a file was not written.
bool write_run_inputs(ChangedSample& s, const std::filesystem::path& program,
                      const std::filesystem::path& data, qlv::UserMessages& msg);

// The four calculation-input files s writes, by name; empty when a file was not written.
std::map<std::string, std::string> input_files_of(ChangedSample& s);

// The four calculation-input files the sample of that id writes, by name; empty when the sample
// did not build or a file was not written.
std::map<std::string, std::string> sample_input_files(std::string_view id);

// QLVCAL of the program folder, without a preset answer: a question gets the answer that stops
// the run, whatever the caller's environment says.
RunResult run_engine(const std::filesystem::path& program);

// s computed as the main window computes it, without the check before a run: its inputs written
// into program (write_run_inputs) and QLVCAL run there. When an input is not written, exit code
// -1 and the writer's messages in err.
RunResult compute_changed_sample(ChangedSample& s, const std::filesystem::path& program,
                                 const std::filesystem::path& data);

// The same with QLV_ENGINE_ANSWER set to answer ("" leaves it unset, so that nobody answers) and,
// where kh_trial is given, the seismic trial's settings file "KH_TRIAL.CAL" holding it
// ("1\r\n0.01\r\n0.30\r\n0.01\r\n").
ProgramEnd compute_answered(ChangedSample& s, const std::filesystem::path& program,
                            const std::filesystem::path& data, const std::string& answer,
                            const std::string& kh_trial = "");

// How many times `what` stands in text.
int occurrences(const std::string& text, const std::string& what);

} // namespace qlv_test
