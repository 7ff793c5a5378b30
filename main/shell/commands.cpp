#include "main/shell/commands.h"

#include <algorithm>

#include "main/project/save_project.h"
#include "main/results/skip_dat.h"
#include "main/shell/main_shell.h"
#include "main/shell/page_switch.h"
#include "main/shell/project_commands.h"
#include "main/shell/shell_texts.h"
#include "platform/cp932.h"
#include "platform/file_lookup.h"
#include "platform/text_file.h"
#include "report_files/wedge_files.h"

namespace qlv {
namespace fs = std::filesystem;
namespace {

constexpr const char* kNoResultText = "計算結果データがありません。\r\n計算を実行してください。";
constexpr const char* kResultCaption = "計算結果表示";
constexpr const char* kPrintCaption = "帳票印刷";
constexpr const char* kChangedHead = "前回の計算よりデータが更新されています。\r\n";
constexpr const char* kCsvKind = "CSV";
constexpr const char* kNoApplication = "ファイルに関連づけられたアプリケーションが見つかりません";

bool InWorkDir(const MainShell& sh, const char* name) {
  return plat::exists_nocase(sh.WorkDir(), name);
}

// Every page stored and the "EDT" snapshot written, as the save prompt writes it; true when the
// data differ from the input of the last calculation. The data in memory decide, not the
// snapshot, which may not have been written; the project's name does not (a save under another
// name changes no value of the wall).
bool ChangedSinceCalculation(MainShell& sh) {
  StorePage(sh, -1);
  const std::optional<ProjectContents> now = WriteSnapshot(sh, "EDT");
  return !now || ContentsDifferFromSet(sh.prj(), *now, "CAL", true);
}

bool StartsWith(const std::string& s, const char* head) {
  return s.rfind(head, 0) == 0;
}

// A file handed to the desktop; a file no application opens is told with its path, so that the
// user can open it another way.
void OpenOrSay(MainShell& sh, const std::string& path, const char* kind) {
  if (!sh.ports.shell.Open(path))
    sh.ports.msg.Warning(std::string(kind) + kNoApplication + "\r\n [" + path + "]");
}

// A file of the program folder handed to the desktop; a missing file and a file no application
// opens are told, never passed over without a word.
void OpenWithShell(MainShell& sh, const char* file, const char* kind) {
  if (!plat::exists_nocase(sh.WorkDir(), file)) {
    sh.ports.msg.Warning("指定されたファイルが見つかりません。\r\n [" +
                         (sh.WorkDir() / file).string() + "]");
    return;
  }
  OpenOrSay(sh, plat::find_nocase(sh.WorkDir(), file).string(), kind);
}

} // namespace

void Kekka(MainShell& sh, MainWindowView&) {
  UserMessages& msg = sh.ports.msg;
  if (!InWorkDir(sh, kResultFile)) {
    msg.Show(kNoResultText, kResultCaption, MsgIcon::Info);
    return;
  }
  if (ChangedSinceCalculation(sh))
    msg.Show(std::string(kChangedHead) + "前回の計算結果を表示します。", kResultCaption,
             MsgIcon::Info);
  // Both windows read the list of the checks not made: a damaged one is said once, here, and
  // neither opens on it.
  if (const ExchangeRead<SkipDat> skip = ReadSkipDat(sh.WorkDir()); !skip.Ok()) {
    msg.Show(SkipDatDamagedText(skip), "Error", MsgIcon::Error);
    return;
  }
  if (sh.prj().TideTrialSw == 1) {
    if (InWorkDir(sh, kTideTrialFile))
      sh.launcher.Open(DialogId::FrmTrial, msg);
    else
      msg.Show(
          "潮位トライアルの結果データが見つかりません。\r\n計算が正しく実行されていない可能性が"
          "あります。\r\nデータを確認し、再度計算を行って下さい。",
          "潮位トライアル結果表示", MsgIcon::Info);
  }
  sh.launcher.Open(DialogId::frmDispResult, msg);
}

void Printout(MainShell& sh, MainWindowView& view) {
  UserMessages& msg = sh.ports.msg;
  const bool changed = ChangedSinceCalculation(sh);
  const bool results = InWorkDir(sh, kResultFile);
  if (!results && sh.prj().FuPdtOn == 0 && !InWorkDir(sh, wedge::kPdtName)) {
    msg.Show("未計算の為、印刷する帳票はありません。", kPrintCaption, MsgIcon::Info);
    return;
  }
  if (results && changed)
    msg.Show(std::string(kChangedHead) + "前回の計算結果の印刷を行います。", kPrintCaption,
             MsgIcon::Info);
  RunChildProgram({kViewerCommand, {"/PDTOPEN"}},
                  {ChildEndRule::ZeroOrOne, 10, true, kWaitingForViewer}, sh.WorkDir(),
                  sh.ports.children, &view, msg);
}

void MnuDispResultKh(MainShell& sh) {
  // The table of this data set: untitled runs write it into the program folder.
  const std::string table = DataPathBase(sh.prj()) + "_KhTrl.CSV";
  std::error_code ec;
  if (fs::is_regular_file(table, ec)) {
    OpenOrSay(sh, table, kCsvKind);
    return;
  }
  sh.ports.msg.Show("震度トライアル計算結果が見つかりません。\r\n計算を実行して下さい。", kAppTitle,
                    MsgIcon::None);
}

void Henshin(MainShell& sh, DialogId which) {
  if (!InWorkDir(sh, kHskFile)) {
    sh.ports.msg.Show(kNoResultText, "偏心傾斜荷重", MsgIcon::Info);
    return;
  }
  sh.launcher.Open(which, sh.ports.msg);
}

void MnuFuyuji(MainShell& sh) {
  const auto& blk = sh.prj().BlkDat;
  if (std::none_of(blk.begin(), blk.end(), [](const BlkRec& b) { return b.Kind == 2; })) {
    sh.ports.msg.Show("ケーソンは登録されていません。キャンセルします。", "浮遊時安定検討",
                      MsgIcon::Info);
    return;
  }
  sh.launcher.Open(DialogId::FrmFU, sh.ports.msg);
}

void MnuLomvex(MainShell& sh, MainWindowView& view) {
  RunChildProgram({kWedgeCommand, {}}, {ChildEndRule::ZeroOrOne, 0, true, kWaitingForWedge},
                  sh.WorkDir(), sh.ports.children, &view, sh.ports.msg);
}

void MoveData(MainShell& sh, MainWindowView& view, DialogId which) {
  StorePage(sh, -1);
  sh.launcher.Open(which, sh.ports.msg);
  ReloadPages(sh, view, 4);
  view.FitAllView();
}

void MnuDispResultP(MainShell& sh) {
  OpenWithShell(sh, kStudyPointResults, kCsvKind);
}

void OpenManual(MainShell& sh, const char* file) {
  OpenWithShell(sh, file, "pdf");
}

void MnuHelpRevrec(MainShell& sh, const std::tm& now) {
  const auto lines = plat::read_lines(plat::find_nocase(sh.WorkDir(), "VerRenew.inf"));
  if (!lines || lines->size() < 7)
    return;
  std::string address = plat::sj_to_utf8_lossy((*lines)[6]);
  while (!address.empty() && (address.back() == ' ' || address.back() == '\t'))
    address.pop_back();
  // The file comes from outside: only a web address is handed to the desktop.
  if (!StartsWith(address, "http://") && !StartsWith(address, "https://"))
    return;
  sh.ports.shell.Open(AboutLinkTarget(address, now));
}

} // namespace qlv
