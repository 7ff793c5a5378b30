// VIEWDYL2: the report viewer that the print command starts in the program folder.
#include <QApplication>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/display_check.h"
#include "platform/file_size_limit.h"
#include "platform/qt/app_setup.h"
#include "platform/qt/qt_ports.h"
#include "viewdyl2/ui/viewer_window.h"
#include "viewdyl2/viewer_start.h"

int main(int argc, char** argv) {
  plat::ignore_file_size_signal();
  // Must come before the application object, because Qt ends the process itself when it cannot
  // open a display.
  if (!plat::check_window_display("VIEWDYL2", viewdyl2::kWithoutDisplay))
    return 1;
  QApplication app(argc, argv);
  if (!plat::setup_application(app, "VIEWDYL2"))
    return 1;
  // Read after QApplication is built, since its constructor takes the options it knows out of argc
  // and argv.
  std::vector<std::string> args(argv + 1, argv + argc);
  plat::QtMessages messages;
  const std::filesystem::path folder = std::filesystem::current_path();
  viewdyl2::StartResult start = viewdyl2::start_viewer(args, folder, messages);
  // A set exit code, even 0, ends the program before any window is made.
  if (start.exit_code)
    return *start.exit_code;
  viewdyl2::ViewerWindow window(folder, std::move(start.reports));
  if (start.first > 0)
    window.open_report(start.first);
  window.show();
  // Every nonzero result of the event loop becomes 1.
  return app.exec() == 0 ? 0 : 1;
}
