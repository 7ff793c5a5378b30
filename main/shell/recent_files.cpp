/*
 * Keeps the recent-files menu in step with the settings store. UpdateFileMenu looks the path up in
 * the menu, moves it to the first key of the store, reads the store back into the menu and hands
 * that to the window. A click on an entry goes through OpenProject, which returns to
 * UpdateFileMenu when the open succeeds.
 */
#include "main/shell/recent_files.h"

#include <system_error>

#include "main/shell/main_shell.h"
#include "main/shell/project_commands.h"
#include "main/shell/shell_texts.h"

namespace qlv {
namespace {

std::string Key(int n) {
  return "RecentFile" + std::to_string(n);
}

} // namespace

bool OnRecentFilesList(const RecentFilesMenu& menu, const std::string& path, int& position) {
  for (int n = 1; n <= kRecentFileCnt; ++n) {
    if (menu.caption[n] == path) {
      position = n;
      return true;
    }
  }
  // A new path takes the last position, so the shift overwrites the oldest entry.
  position = kRecentFileCnt;
  return false;
}

void WriteRecentFiles(plat::SettingsStore& settings, const std::string& path, int position) {
  // Runs downward so that each value is copied before it is overwritten. For position 3, key 2
  // goes to 3 and key 1 to 2; keys 4 and 5 stay.
  for (int n = position - 1; n >= 1; --n) {
    const std::optional<std::string> v = settings.Get(kRecentSection, Key(n));
    if (v && !v->empty())
      settings.Set(kRecentSection, Key(n + 1), *v);
  }
  settings.Set(kRecentSection, Key(1), path);
}

void GetRecentFiles(RecentFilesMenu& menu, const plat::SettingsStore& settings) {
  const std::optional<std::string> first = settings.Get(kRecentSection, Key(1));
  if (!first || first->empty())
    return;
  // Keys are created in order, so the store's order is that of their numbers.
  int i = 0;
  for (int n = 1; n <= kRecentFileCnt; ++n) {
    const std::optional<std::string> v = settings.Get(kRecentSection, Key(n));
    // Empty keys leave no gap: with only keys 1 and 3 filled, their paths become captions 1 and 2.
    if (!v || v->empty())
      continue;
    menu.visible[0] = true;
    menu.caption[i + 1] = *v;
    menu.visible[i + 1] = true;
    ++i;
  }
  menu.clear_visible = true;
}

void UpdateFileMenu(MainShell& sh, MainWindowView& view, const std::string& path) {
  int position = 0;
  OnRecentFilesList(sh.recent, path, position);
  WriteRecentFiles(sh.ports.settings, path, position);
  GetRecentFiles(sh.recent, sh.ports.settings);
  view.ShowRecentFiles(sh.recent);
}

bool HasRecentFile(const RecentFilesMenu& menu) {
  if (menu.caption[1] == Key(1))
    return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(menu.caption[1], ec);
}

void MnuRecentFileClick(MainShell& sh, MainWindowView& view, int index) {
  if (index < 1 || index > kRecentFileCnt)
    return;
  // A copy is needed: the save prompt inside OpenProject may add another file to the list and
  // shift the captions.
  const std::string path = sh.recent.caption[index];
  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec) &&
      OpenProject(sh, view, path, true) != OpenResult::Failed)
    return;
  sh.ports.msg.Show("指定されたファイルが見つかりません。\r\n [" + path +
                        "]\r\n\r\nファイル名およびファイルの保存場所を確認して下さい。",
                    "確認", MsgIcon::Warning);
}

void MnuFileRecentClearClick(MainShell& sh, MainWindowView& view) {
  sh.ports.settings.RemoveSection(kRecentSection);
  sh.recent.visible.fill(false);
  sh.recent.clear_visible = false;
  view.ShowRecentFiles(sh.recent);
}

} // namespace qlv
