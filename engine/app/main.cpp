// QLVCAL, the calculation engine: shows its progress window, runs the driver once and ends with
// its completion code. The command line is not looked at.
#include <QApplication>
#include <exception>
#include <memory>
#include <string>

#include "engine/app/engine_window.h"
#include "engine/core/engine_run.h"
#include "engine/run/run_calc.h"

int main() {
  // Qt sees the program name only, so no argument can change the run.
  static char name[] = "QLVCAL";
  int qt_argc = 1;
  char* qt_argv[] = {name, nullptr};
  std::unique_ptr<QApplication> app;
  std::unique_ptr<eng_app::QtEngineUi> ui;
  if (eng_app::display_available()) {
    app = std::make_unique<QApplication>(qt_argc, qt_argv);
    ui = std::make_unique<eng_app::QtEngineUi>();
    eng::set_engine_ui(ui.get());
  } // else the console UI on standard error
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
