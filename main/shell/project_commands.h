// The project commands that the start-up and the shut-down call. The file commands and the
// recent-files menu complete them; until then NewProject knows only the start-up form and the
// save prompt has no save behind its Yes.
#pragma once

#include <string>
#include <vector>

#include "main/project/messages.h"
#include "main/shell/main_window_view.h"
#include "platform/settings_store.h"

namespace qlv {

class MainShell;

// mode -1, the start-up form: a new untitled project without a save question; writes the
// "ORG" snapshot, sets the caption and shows page 0.
void NewProject(MainShell& sh, MainWindowView& view, int mode);

// Writes the "EDT" snapshot and, when it differs from "ORG", asks
// "現在開いているデータが保存されていません。保存しますか？" (Yes, No, Cancel); No when nothing
// changed.
MsgAnswer ConfirmSaveChanges(MainShell& sh);

// The recent files of the settings store, newest first, empty entries left out.
std::vector<std::string> GetRecentFiles(const plat::SettingsStore& settings);

// True when the first recent file names a file that exists.
bool HasRecentFile(const std::vector<std::string>& recent_files);

} // namespace qlv
