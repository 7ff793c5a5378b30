// The one entry of libqlvcal_window.so: the whole Qt set-up of the engine's window.
#include <QApplication>
#include <type_traits>

#include "engine/app/engine_window.h"
#include "engine/app/window_module.h"
#include "platform/qt/app_setup.h"

extern "C" __attribute__((visibility("default"))) eng::EngineUi*
qlvcal_window_open(bool (*starter_gone)()) {
  // Qt sees the program name only, so no argument can change the run.
  static char name[] = "QLVCAL";
  static int argc = 1;
  static char* argv[] = {name, nullptr};
  // Neither is ever destroyed: the engine ends through exit() while its window is shown.
  auto* app = new QApplication(argc, argv);
  plat::setup_application(*app);
  return new eng_app::QtEngineUi(starter_gone);
}

// The entry's type is the one the program calls through.
static_assert(std::is_same_v<decltype(&qlvcal_window_open), eng_app::WindowModuleEntry>);
