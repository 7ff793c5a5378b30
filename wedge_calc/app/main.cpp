// LOMVEX, the trial-wedge calculation: reads "LOMVEX.DAT" in the current folder, searches the
// critical wedge and writes its answer file, result table, report and figure there. It has no
// window; a failure message goes to standard error (UTF-8) and the exit code is 1. The command
// line is not looked at.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

#include "platform/cp932.h"
#include "platform/file_size_limit.h"
#include "platform/numtext.h"
#include "wedge_calc/calc_wedge_doatsu.h"

namespace {

int fail(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  return 1;
}

// No file of the calculation may hold "inf" or "nan": a value that is not finite reaching the
// formatter ends the run with the item named, before the file is written.
void stop_nonfinite(const char* format, const char* conversion) {
  const std::string item = plat::nonfinite_item(format, conversion);
  std::fprintf(stderr, "%s\n", wedge::not_finite_error(item).c_str());
  std::fflush(nullptr);
  // The exit skips the run's own clean-up: what it wrote so far must not stay as a result.
  wedge::remove_wedge_outputs(std::filesystem::current_path());
  std::_Exit(1);
}

} // namespace

int main() {
  plat::ignore_file_size_signal();
  plat::set_nonfinite_hook(stop_nonfinite);
  // Every output is CP932: without the converter the run would stop inside its first text line,
  // after the answer file. An earlier run's outputs must not pass for this run's either.
  if (!plat::cp932_converter_ready()) {
    wedge::remove_wedge_outputs(std::filesystem::current_path());
    return fail(plat::kCp932ConverterMissing);
  }
  // The front end waits for 0 or 1 only, so an unforeseen failure still ends with 1.
  try {
    wedge::WedgeRun run;
    wedge::WedgeError e = wedge::calc_wedge_doatsu(std::filesystem::current_path(), run);
    if (!e.empty())
      return fail(e);
  } catch (const std::exception& ex) {
    return fail(std::string("処理中にエラーが発生したため処理を中止します。\n") + ex.what());
  }
  return 0;
}
