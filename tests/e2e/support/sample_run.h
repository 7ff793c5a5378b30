// End-to-end run of the engine on a sample project, as the main window starts it: a fresh copy
// of the program folder, "DT_PATH" and the calculation-input files of the sample, QLVCAL without
// a display and without a preset answer, and every file it wrote.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "tools/samples/sample_projects.h"

namespace qlv_test {

// Output files by name: "program/<name>" in the program folder, "data/<name>" beside the data
// path; the bytes as written.
using OutputSet = std::map<std::string, std::string>;

struct SampleRun {
  std::string prepare_messages; // messages while the inputs were written; empty when none
  int exit_code = -1;           // -1 when it did not exit by itself
  int signal = 0;               // the signal that ended it, 0 when it exited
  std::string err;              // the engine's standard error: progress lines and messages
  OutputSet outputs;
};

// The sample projects and the golden copies in the source tree.
std::filesystem::path examples_root();
std::filesystem::path golden_root();

// The program folder and the data folder of a run, as the run left them.
using FolderVisit =
    std::function<void(const std::filesystem::path& program, const std::filesystem::path& data)>;

// The folders are temporary and gone when this returns; the outputs are kept in memory. visit,
// when given, sees both folders after the run, before they go. A file_size_limit of 0 or more
// (bytes) binds the engine alone, as `ulimit -f` would; the inputs are written without it.
SampleRun run_sample(const qlv::samples::Sample& s, const FolderVisit& visit = {},
                     long long file_size_limit = -1);

} // namespace qlv_test
