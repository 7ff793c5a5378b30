// The inputs every fuzz target starts from and that the replay test runs in every test build:
// seeds made from the sample projects, the shipped files and the golden copies, the hand-made
// seeds of tests/fuzz/corpus/<target>/, and the kept reproducers of tests/fuzz/cases/<target>/.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qlv_fuzz {

// The fuzz targets, named without their "fuzz_" prefix.
inline constexpr const char* kTargets[] = {
    "project_files", "engine_inputs", "option_files", "result_files", "shb_catalog", "psf_file",
    "fai_charts",    "side_files",    "wedge_files",  "plot_files",   "report_files"};

struct FuzzInput {
  std::string name; // where it came from, for messages
  std::string bytes;
};

// Every input of the target under the source folder `source` (the repository's root). A kept
// case is a file taken as it is, or a folder whose files are packed in the order of the target's
// files (fuzz_support.h); the first of them that the folder lacks ends the packed input.
std::vector<FuzzInput> SeedInputs(std::string_view target, const std::string& source);

} // namespace qlv_fuzz
