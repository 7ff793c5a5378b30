// A sample changed and computed by QLVCAL in a folder of its own, with the readers of the tables
// it leaves: the runs of the tests of checks the engine did not make.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "main/project/project.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/support/program_folder.h"

namespace qlv_test {

// A computed changed sample with its folders.
struct Computed {
  ProgramFolder program;
  TempDir data;
  ChangedSample sample;
  RunResult run;
};

// The sample of that id changed and computed; with a trial, the seismic-coefficient trial's
// settings ("KH_TRIAL.CAL") are written as its dialog writes them. With an answer ("yes") the
// engine's questions take it, as QLV_ENGINE_ANSWER gives it; without one a question stops the run.
std::unique_ptr<Computed> Compute(const char* id, const std::function<void(qlv::Project&)>& change,
                                  const char* kh_trial = nullptr, const char* answer = nullptr);

// The table beside the data whose name ends in suffix ("_KhTrl.CSV", "_TRH.CSV"); empty when none.
std::filesystem::path DataTable(const Computed& c, const std::string& suffix);

// A CP932 file's lines, as UTF-8.
std::vector<std::string> Lines(const std::filesystem::path& p);

// The comma-separated fields of a line (no quoting).
std::vector<std::string> Fields(const std::string& line);

} // namespace qlv_test
