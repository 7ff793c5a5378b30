// display_check: whether the window programs can show a window here, by the same check they make
// before Qt starts. Exit code 0 when a display accepts them (or a Qt platform of another kind is
// named); otherwise 1, with the reason on standard output. The X check program is the one of the
// program folder build/bin beside this tool's folder.
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/display_check.h"

int main() {
  // One report: each display is asked once, within the check's bounded wait.
  const std::filesystem::path bin = plat::x11_check_program().parent_path().parent_path() / "bin";
  const plat::DisplayReport report =
      plat::display_report(plat::qt_platform_plugin_dirs(), bin / plat::kX11CheckProgram);
  switch (report.state) {
  case plat::DisplayState::Answers:
  case plat::DisplayState::OtherPlatform:
    return 0;
  case plat::DisplayState::OffScreen:
    std::printf("QT_QPA_PLATFORM=offscreen: 画面には表示しません。\n");
    return 1;
  case plat::DisplayState::NotNamed:
  case plat::DisplayState::NotAnswering:
    break;
  }
  std::printf("%s\n", report.problem.c_str());
  return 1;
}
