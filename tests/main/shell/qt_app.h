// The one QApplication of the widget tests (offscreen).
#pragma once

#include <QApplication>

namespace qlv_test {

inline QApplication& qt_app() {
  static int argc = 1;
  static char name[] = "test_main_shell";
  static char* argv[] = {name, nullptr};
  // Never destroyed: its teardown at exit would run after Qt's own static objects are gone.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

} // namespace qlv_test
