// TWQ_DAT, the trial-wedge front end: wires the Qt adapters to the form. The program folder is
// the folder of this executable; the current folder is left as it is, since every file is
// named by its path in the program folder. The command line is not looked at.
#include <QApplication>
#include <filesystem>

#include "platform/display_check.h"
#include "platform/file_size_limit.h"
#include "platform/qt/app_setup.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_ports.h"
#include "wedge_front/ui/form1.h"
#include "wedge_front/ui/wedge_children.h"
#include "wedge_front/wedge_commands.h"

int main(int argc, char** argv) {
  plat::ignore_file_size_signal();
  if (!plat::check_window_display("TWQ_DAT", twq::kWithoutDisplay))
    return 1;
  QApplication app(argc, argv);
  if (!plat::setup_application(app, "TWQ_DAT"))
    return 1;
  const std::filesystem::path dir = QCoreApplication::applicationDirPath().toStdString();
  plat::QtMessages msg;
  plat::QtFileDialogs dialogs;
  twq::QtWedgeChildPrograms children;
  plat::QtInstanceLock lock(dir / "TWQ_DAT.lock");
  twq::Form1 form(dir, children, &children, msg, dialogs);
  if (!form.Load(lock))
    return 0;
  msg.set_owner(&form);
  dialogs.set_owner(&form);
  form.show();
  return app.exec();
}
