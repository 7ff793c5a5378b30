// The one QApplication of the widget tests (offscreen).
#pragma once

#include <QApplication>

#include "platform/qt/app_setup.h"

namespace qlv_test {

inline QApplication& qt_app() {
  static int argc = 1;
  static char name[] = "test_main_shell";
  static char* argv[] = {name, nullptr};
  // Never destroyed: its teardown at exit would run after Qt's own static objects are gone.
  static QApplication* app = [] {
    auto* a = new QApplication(argc, argv);
    // The programs' own set-up: Qt's Japanese texts and the application font.
    plat::setup_application(*a);
    return a;
  }();
  return *app;
}

} // namespace qlv_test
