// display_check: whether the window programs can show a window here, by the same check they make
// before Qt starts. Exit code 0 when a display accepts them (or a Qt platform of another kind is
// named); otherwise 1, with the reason on standard output.
#include <cstdio>
#include <string>

#include "platform/display_check.h"

int main() {
  // One report: each display is asked once, within the check's bounded wait.
  const plat::DisplayReport report = plat::display_report();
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
