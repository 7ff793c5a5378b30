/*
 * Carries the main window from program start to close. Main runs first and decides whether a
 * window appears at all; FormLoad then fills the window from the settings and the program folder,
 * relying on the updater state that Main stored in app. QueryUnload can keep the window open, and
 * FormUnload writes settings back. The commands share the project, app and editor state through
 * this one object, and the window itself is reached through MainWindowView.
 */
#include "main/shell/main_shell.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "main/project/data_path.h"
#include "main/project/shb_catalog.h"
#include "main/shell/project_commands.h"
#include "main/shell/shell_texts.h"
#include "platform/file_dialogs.h"

namespace qlv {
namespace {

// "TRUE" and "True" count, "1" or a text with spaces does not. The lambda takes unsigned char
// because tolower is undefined for most negative values.
bool is_true_text(const std::string& s) {
  std::string lower = s;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower == "true";
}

// These fill the slots that have no real object, so callers can use pages and editors without a
// null test.
InputPage no_page;
CanvasEditors no_editors;

} // namespace

MainShell::MainShell(std::filesystem::path work_dir, ShellPorts ports_in)
    : ports(ports_in), editors(&no_editors), work_dir_(std::move(work_dir)),
      prj_(std::make_unique<Project>()) {
  pages.fill(&no_page);
  // Reads work_dir_, since the parameter has been moved from.
  prj_->WorkDir = work_dir_.string();
}

void MainShell::SetPage(int k, InputPage* page) {
  if (k >= 0 && k < static_cast<int>(pages.size()))
    pages[k] = page ? page : &no_page;
}

void MainShell::SetEditors(CanvasEditors* e) {
  editors = e ? e : &no_editors;
}

StartDecision MainShell::Main(plat::InstanceLock& lock) {
  if (!lock.TryLock()) {
    ports.msg.Show(kSecondCopyText, kSecondCopyCaption, MsgIcon::Error);
    return StartDecision::Refused;
  }
  app.VerCheckFlag =
      is_true_text(ports.settings.Get(kSettingsSection, kVerCheckKey).value_or("False"));
  app.UpdaterPresent = plat::child_program_present(work_dir_, kUpdaterCommand);
  if (app.VerCheckFlag && app.UpdaterPresent) {
    const ChildResult r =
        RunChildProgram({kUpdaterCommand, {}}, {ChildEndRule::AnyCode, 0, false, ""}, work_dir_,
                        ports.children, nullptr, ports.msg);
    // An updater that fails to start, crashes or ends with another code does not stop the program:
    // the window still opens.
    if (r.started && !r.crashed && r.exit_code == kUpdaterEndCode)
      return StartDecision::EndedByUpdater;
  }
  return StartDecision::ShowWindow;
}

void MainShell::FormLoad(MainWindowView& view) {
  Project& p = *prj_;
  app.SysVer = GetSysVer(work_dir_);
  view.ShowSplash(app.SysVer);
  // Set before SizeAndCentre, whose resize applies the layout rule and overwrites both values. Set
  // afterwards, they would replace the computed canvas size.
  ed.PicW = kPicWInit;
  ed.PicH = kPicHInit;
  p.WorkDir = work_dir_.string();
  view.SizeAndCentre(kMainWindowWidthPx, kMainWindowHeightPx);
  GetRecentFiles(recent, ports.settings);
  view.ShowRecentFiles(recent);
  view.PlacePages();
  p.AppCaption = kAppCaptionPrefix + app.SysVer;
  view.SetCaption(p.AppCaption);
  ed.tab_no = 0;
  p.JknFileTitle.clear();
  RemoveStaleExchangeFiles(work_dir_);
  NewProject(*this, view, -1);

  // The project dialogs start beside the newest recent file. The data set stays untitled, and
  // its paths stay empty, so no export or trial table of that file passes for this one's.
  p.PrjPath.clear();
  p.SidePath.clear();
  if (HasRecentFile(recent)) {
    p.LastDlgPath = recent.caption[1];
    const size_t sep = p.LastDlgPath.find_last_of("/\\");
    // The separator is kept: "/work/a" gives "/work/". A path without one gives an empty folder.
    p.PrjDlgDir = sep == std::string::npos ? std::string() : p.LastDlgPath.substr(0, sep + 1);
    dlg1_file_name = kUntitled;
  } else {
    p.PrjDlgDir = ProjectFolder(work_dir_).string();
  }
  p.PrjTitle = kUntitled;
  p.SideTitle = p.PrjTitle;
  p.ImportDlgDir = work_dir_.string();
  view.CloseSplash();
  LoadShbFolder(p);
  markers = ReadStartupFiles(p, work_dir_);
  view.ApplyMarkers(markers);
  view.SetNewverChecked(app.VerCheckFlag);
  view.SetUpdaterItemsShown(app.UpdaterPresent);
}

bool MainShell::QueryUnload(MainWindowView& view) {
  return ConfirmSaveChanges(*this, view) != kCancelled;
}

void MainShell::FormUnload() {
  SaveShbFolder(*prj_);
  // Written in a spelling that is_true_text accepts at the next start. Until then a toggle from
  // the Help menu lives in app alone.
  ports.settings.Set(kSettingsSection, kVerCheckKey, app.VerCheckFlag ? "True" : "False");
}

bool MainShell::OnResize(int width_twips, int height_twips) {
  // A window of 920 by 615 pixels is 13800 by 9225 twips; the canvas becomes 8535 by 6435, and
  // PicW and PicH, 60 less each, 8475 and 6375.
  return ApplyLayoutRule(width_twips, height_twips, layout, ed.PicW, ed.PicH);
}

void MainShell::MnuHelpNewver(MainWindowView& view) {
  app.VerCheckFlag = !app.VerCheckFlag;
  view.SetNewverChecked(app.VerCheckFlag);
}

bool MainShell::MnuHelpUpdate(MainWindowView& view) {
  // Code 3 ends the program without the save prompt, so the prompt comes first.
  if (ConfirmSaveChanges(*this, view) == kCancelled)
    return false;
  const ChildResult r =
      RunChildProgram({kUpdaterCommand, {kUpdaterUpdateArg}}, {ChildEndRule::AnyCode, 0, false, ""},
                      work_dir_, ports.children, &view, ports.msg);
  return r.started && !r.crashed && r.exit_code == kUpdaterEndCode;
}

std::string AboutCaption() {
  return std::string(kAppTitle) + "のﾊﾞｰｼﾞｮﾝ情報";
}

std::string AboutVersionText(const std::string& sys_ver) {
  return kVersionLabel + sys_ver;
}

std::string AboutLinkTarget(const std::string& address, const std::tm& now) {
  char stamp[64];
  // tm_year counts from 1900 and tm_mon from 0, so 100 and 0 print as 200001.
  std::snprintf(stamp, sizeof stamp, "?%04d%02d%02d-%02d%02d%02d", now.tm_year + 1900,
                now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec);
  return address + stamp;
}

} // namespace qlv
