// QLVCAL, the calculation engine: shows its progress window, runs the driver once and ends with
// its completion code. The command line is not looked at.
#include <malloc.h>

#include <exception>
#include <string>

#include "engine/app/window_module.h"
#include "engine/core/engine_run.h"
#include "engine/run/run_calc.h"
#include "platform/cp932.h"
#include "platform/display_check.h"
#include "platform/file_lookup.h"
#include "platform/file_size_limit.h"

namespace {

constexpr int kKeptHeap = 256 << 20;
// The largest file buffer taken from the heap (the threshold's ceiling).
constexpr int kHeapBufferMax = 32 << 20;

} // namespace

int main() {
  // The run alone changes its folders while it holds them: each is listed once.
  plat::KeptListings listings;
  // The stages free their buffers and take new ones all through the run: memory handed back to
  // the system between them (the heap's top, a large buffer's own mapping) would only be faulted
  // in again.
  mallopt(M_TRIM_THRESHOLD, kKeptHeap);
  mallopt(M_MMAP_THRESHOLD, kHeapBufferMax);
  plat::ignore_file_size_signal();
  // A question that nobody is left to answer must not hold the run, nor the folder, for ever.
  eng::watch_starter();
  // The window module brings in the display libraries; without a display that accepts the
  // program (or without the module) the console UI on standard error stays.
  if (plat::display_available()) {
    if (eng::EngineUi* ui = eng_app::open_window_module(eng_app::program_folder()))
      eng::set_engine_ui(ui);
  }
  // One engine per program folder: a second one would mix its results with the first one's.
  if (!eng::hold_program_folder())
    return 1;
  // One engine per project too: the exports beside it are named after the project alone.
  eng::hold_project_data();
  // Every file of the run is CP932: without the converter no report could be written.
  if (!plat::cp932_converter_ready())
    eng::fatal(plat::kCp932ConverterMissing);
  // The main program waits for exit code 0 or 1 only: an unforeseen failure must still end
  // through the completion code instead of aborting.
  try {
    eng::run_calc();
  } catch (const std::exception& e) {
    eng::fatal(std::string("処理中にエラーが発生したため処理を中止します。\n") + e.what());
  } catch (...) {
    eng::fatal("処理中にエラーが発生したため処理を中止します。");
  }
  eng::exit_with_mode_flg(0);
}
