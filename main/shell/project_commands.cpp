#include "main/shell/project_commands.h"

#include <system_error>

#include "main/project/project_defaults.h"
#include "main/project/save_project.h"
#include "main/shell/main_shell.h"
#include "main/shell/shell_texts.h"

namespace qlv {
namespace {

constexpr int kRecentFileCnt = 5;

} // namespace

void NewProject(MainShell& sh, MainWindowView& view, int mode) {
  (void)mode; // only the start-up form (-1) exists so far
  Project& prj = sh.prj();
  ResetProjectData(prj);
  prj.PrjTitle = kUntitled;
  prj.SideTitle = kUntitled;
  SaveProjectFiles(prj, "ORG", kSaveWorkDir, sh.ports.msg);
  view.SetCaption(prj.AppCaption + " - " + kUntitled);
  sh.ed.tab_no = 0;
  view.ShowPage(0);
}

MsgAnswer ConfirmSaveChanges(MainShell& sh) {
  Project& prj = sh.prj();
  SaveProjectFiles(prj, "EDT", kSaveWorkDir, sh.ports.msg);
  if (!CompareCalcFiles(prj, "EDT", "ORG"))
    return MsgAnswer::No;
  return sh.ports.msg.Ask("現在開いているデータが保存されていません。保存しますか？", "保存確認",
                          MsgButtons::YesNoCancel, MsgIcon::Question);
}

std::vector<std::string> GetRecentFiles(const plat::SettingsStore& settings) {
  std::vector<std::string> files;
  for (int k = 1; k <= kRecentFileCnt; ++k) {
    auto v = settings.Get(kRecentSection, "RecentFile" + std::to_string(k));
    if (v && !v->empty())
      files.push_back(*v);
  }
  return files;
}

bool HasRecentFile(const std::vector<std::string>& recent_files) {
  std::error_code ec;
  return !recent_files.empty() && std::filesystem::is_regular_file(recent_files[0], ec);
}

} // namespace qlv
