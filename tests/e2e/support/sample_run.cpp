/*
 * Runs QLVCAL on a sample in temporary folders and returns what it wrote. run_sample prepares the
 * inputs, records the size and time of each file in both folders, runs the engine and then
 * collects the files whose stamp is new or changed. The outputs are held in memory because the
 * folders go when the function returns.
 */
#include "tests/e2e/support/sample_run.h"

#include <cstdint>
#include <cstdlib>
#include <system_error>

#include "platform/messages.h"
#include "tests/support/program_end.h"
#include "tests/support/program_folder.h"
#include "tools/samples/calc_inputs.h"

namespace qlv_test {
namespace {

namespace fs = std::filesystem;

struct Stamp {
  std::uintmax_t size;
  fs::file_time_type time;
  bool operator==(const Stamp&) const = default;
};

// Looks at the top level of dir only, so files in subfolders are not collected.
std::map<std::string, Stamp> stamps(const fs::path& dir) {
  std::map<std::string, Stamp> out;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file())
      out[e.path().filename().string()] = {e.file_size(), e.last_write_time()};
  return out;
}

// Files that are new or rewritten since the stamps were taken.
void collect(const fs::path& dir, const std::map<std::string, Stamp>& before,
             const std::string& prefix, OutputSet& out) {
  for (const auto& [name, stamp] : stamps(dir)) {
    auto it = before.find(name);
    if (it == before.end() || !(it->second == stamp))
      out[prefix + name] = read_text(dir / name);
  }
}

} // namespace

fs::path examples_root() {
  return fs::path(QLV_SOURCE_DIR) / "examples";
}

fs::path golden_root() {
  return fs::path(QLV_SOURCE_DIR) / "tests" / "e2e" / "golden";
}

SampleRun run_sample(const qlv::samples::Sample& s, const FolderVisit& visit,
                     long long file_size_limit) {
  SampleRun run;
  ProgramFolder program;
  TempDir data;
  qlv::MessageRecorder msg;
  if (!qlv::samples::PrepareSampleRun(s, examples_root(), program.path(), data.path(), msg)) {
    for (const auto& e : msg.entries)
      run.prepare_messages += "<" + e.caption + "> " + e.text + "\n";
    // A failed preparation always leaves some text here, so callers can tell it from an engine
    // that ran and failed.
    if (run.prepare_messages.empty())
      run.prepare_messages = "the inputs were not written";
    return run;
  }
  // Taken after the inputs are written, so an input counts as an output only if the engine
  // rewrites it.
  const auto program_before = stamps(program.path());
  const auto data_before = stamps(data.path());
  // Questions must get the answer that stops the run, whatever the caller's environment says.
  unsetenv("QLV_ENGINE_ANSWER");
  const ProgramEnd r = run_program_limited(program.path(), "QLVCAL", {}, {}, file_size_limit);
  run.exit_code = r.exit_code;
  run.signal = r.signal;
  run.err = r.err;
  // Collected before visit is called, so whatever it does to the folders cannot alter the outputs.
  collect(program.path(), program_before, "program/", run.outputs);
  collect(data.path(), data_before, "data/", run.outputs);
  if (visit)
    visit(program.path(), data.path());
  // The converter's parameter file names the run's temporary data folder, like a run date.
  auto tmp = run.outputs.find("program/DXF_CONV.TMP");
  // Each pass replaces one occurrence until none is left, so the text no longer varies with the
  // folder's name.
  if (tmp != run.outputs.end())
    for (std::size_t k; (k = tmp->second.find(data.path().string())) != std::string::npos;)
      tmp->second.replace(k, data.path().string().size(), "<DATA>");
  return run;
}

} // namespace qlv_test
