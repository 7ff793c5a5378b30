// QLV_VU07: the main interactive program. Wires the Qt adapters of the platform ports to the
// main window; the program folder is the folder of this executable.
#include <QApplication>
#include <filesystem>

#include "main/shell/main_shell.h"
#include "main/shell/shell_texts.h"
#include "main/shell/ui/main_window.h"
#include "platform/display_check.h"
#include "platform/file_size_limit.h"
#include "platform/qt/app_setup.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_ports.h"

int main(int argc, char** argv) {
  plat::ignore_file_size_signal();
  if (!plat::check_window_display(qlv::kProgramName, qlv::kWithoutDisplay))
    return 1;
  QApplication app(argc, argv);
  if (!plat::setup_application(app, qlv::kProgramName))
    return 1;
  const std::filesystem::path work_dir = QCoreApplication::applicationDirPath().toStdString();

  plat::QtMessages msg;
  plat::QtSettingsStore settings(std::string(qlv::kSettingsKey));
  plat::QtChildPrograms children;
  plat::QtDesktopShell shell;
  plat::QtFileDialogs dialogs;
  plat::QtInstanceLock lock(work_dir / qlv::kLockFileName);

  qlv::MainShell sh(work_dir, {settings, children, shell, msg, dialogs});
  if (sh.Main(lock) != qlv::StartDecision::ShowWindow)
    return 0;
  qlv::Form1 window(sh);
  msg.set_owner(&window);
  dialogs.set_owner(&window);
  window.Load();
  window.show();
  // Closing the terminal, Ctrl+C in it or ending the session asks about unsaved input as the end
  // command does.
  window.EndOnSignals();
  return app.exec();
}
