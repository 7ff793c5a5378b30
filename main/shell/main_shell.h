// The main program without its widgets: the start procedure, the load of the main window, its
// activation and shut-down, the resize rule, the update commands and the version box's texts.
// The application object owns one MainShell; the Qt main window forwards its events to it.
#pragma once

#include <array>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "main/pages/block_dialogs.h"
#include "main/pages/editor_state.h"
#include "main/project/project.h"
#include "main/shell/app_state.h"
#include "main/shell/dialog_launcher.h"
#include "main/shell/layout.h"
#include "main/shell/main_window_view.h"
#include "main/shell/page_switch.h"
#include "main/shell/recent_files.h"
#include "platform/child_programs.h"
#include "platform/desktop_shell.h"
#include "platform/file_dialogs.h"
#include "platform/instance_lock.h"
#include "platform/messages.h"
#include "platform/settings_store.h"

namespace qlv {

struct ShellPorts {
  plat::SettingsStore& settings;
  plat::ChildPrograms& children;
  plat::DesktopShell& shell;
  UserMessages& msg;
  plat::FileDialogs& dialogs;
};

enum class StartDecision {
  Refused,        // another copy runs
  EndedByUpdater, // the updater ended with code 3
  ShowWindow,
};

class MainShell {
public:
  MainShell(std::filesystem::path work_dir, ShellPorts ports);

  // Start procedure: refuses a second copy, reads "VerCheckFlag" and, when it is on and the
  // updater lies in the program folder, runs the updater and waits for it.
  StartDecision Main(plat::InstanceLock& lock);

  // Load of the main window, in the order of the original start-up.
  void FormLoad(MainWindowView& view);
  void FormActivate(MainWindowView& view) { view.RepaintCanvas(); }
  // The save prompt: false when the user cancelled and the window stays open.
  bool QueryUnload(MainWindowView& view);
  // Writes "SHDTPATH" and "VerCheckFlag".
  void FormUnload();

  // Layout rule for the outer window size in twips; false when nothing changed.
  bool OnResize(int width_twips, int height_twips);

  // Help menu: toggles the start-up check.
  void MnuHelpNewver(MainWindowView& view);
  // Help menu: runs the updater with "/update" after the save prompt (Cancel: nothing runs).
  // True when the updater ended with code 3: the program ends at once, writing nothing.
  bool MnuHelpUpdate(MainWindowView& view);

  const std::filesystem::path& WorkDir() const { return work_dir_; }
  Project& prj() { return *prj_; }
  const Project& prj() const { return *prj_; }
  // What the input pages work on.
  PageHost Host() { return {*prj_, ports.msg, ed}; }
  AppState app;
  EditorState ed;
  MainLayout layout;
  RecentFilesMenu recent;
  std::string dlg1_file_name; // file name the project dialogs start with
  MarkerFiles markers;        // marker files of the program folder, tested at load
  ShellPorts ports;
  // The input pages and the canvas editors; until their controls exist they do nothing.
  std::array<InputPage*, 8> pages;
  CanvasEditors* editors;
  // Registers the page object of page k (0..7); nullptr puts back the page that does nothing.
  void SetPage(int k, InputPage* page);
  // The windows of other subsystems that the commands open.
  DialogLauncher launcher;
  // Registers the canvas editors; nullptr puts back the editors that do nothing.
  void SetEditors(CanvasEditors* e);
  // The modal dialogs of the pages and the canvas editors.
  BlockDialogs dialogs;

private:
  std::filesystem::path work_dir_;
  std::unique_ptr<Project> prj_; // large: kept on the heap
};

// Texts of the version box.
std::string AboutCaption();
std::string AboutVersionText(const std::string& sys_ver);
// The product page address with the time of the click: address + "?yyyymmdd-hhnnss".
std::string AboutLinkTarget(const std::string& address, const std::tm& now);

} // namespace qlv
