// The recent-files list of the File menu: the five project files opened or saved last, newest
// first, kept in the settings store (section "Recent Files", keys "RecentFile1".."RecentFile5").
// The menu items are a model here; the window shows it.
#pragma once

#include <array>
#include <string>

#include "platform/settings_store.h"

namespace qlv {

class MainShell;
class MainWindowView;

inline constexpr int kRecentFileCnt = 5;

// mnuRecentFile(0..5) and mnuFileRecentClear(0..1). Entry 0 and the clear items are the
// separators and the clear command; a caption stays when the list is cleared, so it is found
// again by the next open.
struct RecentFilesMenu {
  std::array<std::string, kRecentFileCnt + 1> caption{"-",           "RecentFile1", "RecentFile2",
                                                      "RecentFile3", "RecentFile4", "RecentFile5"};
  std::array<bool, kRecentFileCnt + 1> visible{};
  bool clear_visible = false;
};

// The position (1..5) of the entry whose caption is the path, exactly (hidden entries count);
// false and position 5 when none is.
bool OnRecentFilesList(const RecentFilesMenu& menu, const std::string& path, int& position);

// Shifts the entries above position one down and writes the path to "RecentFile1".
void WriteRecentFiles(plat::SettingsStore& settings, const std::string& path, int position);

// Fills the menu from the store; nothing changes while "RecentFile1" is empty. Entries are never
// hidden here.
void GetRecentFiles(RecentFilesMenu& menu, const plat::SettingsStore& settings);

// Puts the path at the top of the list and shows the menu.
void UpdateFileMenu(MainShell& sh, MainWindowView& view, const std::string& path);

// True when entry 1 was filled and names a file that exists.
bool HasRecentFile(const RecentFilesMenu& menu);

// mnuRecentFile Click: opens the entry's file; a missing file or a failed open shows the
// not-found message and the entry stays.
void MnuRecentFileClick(MainShell& sh, MainWindowView& view, int index);

// mnuFileRecentClear Click: deletes the section and hides the items; captions stay.
void MnuFileRecentClearClick(MainShell& sh, MainWindowView& view);

} // namespace qlv
