// The commands of the trial-wedge form, free of widgets: calculate, print, open and save, over
// the ports of the child programs, the message boxes and the file dialogs.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "platform/child_programs.h"
#include "platform/child_wait.h"
#include "platform/file_dialogs.h"
#include "platform/messages.h"
#include "wedge_front/wedge_data.h"
#include "wedge_front/wedge_form_check.h"
#include "wedge_front/wedge_result.h"

namespace twq {

inline constexpr const char* kFormCaption = "試行くさび";
inline constexpr const char* kErrorCaption = "error";
inline constexpr const char* kAlreadyRunning = "このアプリケーションは既に起動しています。";
inline constexpr const char* kLoadErrorCaption = "ロードエラー";
inline constexpr const char* kWedgeFilter = "試行くさびファイル (*.twq)";
inline constexpr const char* kWithoutDisplay =
    "ディスプレイなしで試行くさび計算を行うには、入力 LOMVEX.DAT のあるフォルダで LOMVEX を実行"
    "して下さい(結果は LOMVEX.ANS)。";
inline constexpr const char* kAnsUnreadable = "LOMVEX.ANS が読み込めません。";
inline constexpr const char* kGoOn = "このまま計算しますか？";
inline constexpr const char* kOpenRefused =
    "このファイルは開きませんでした。画面の条件はそのままです。";
// The start-up's word on a "LOMVEX.DAT" it cannot read, the reader's refusal after it; then where
// the file was kept (its name after it), or why it could not be (the reason after it).
inline constexpr const char* kDatUnread =
    "前回の計算の条件 (LOMVEX.DAT) を読み込めませんでした。画面は初期値で始めます。";
inline constexpr const char* kDatKeptAside =
    "読めなかったファイルは、次の計算が書き換えないよう、次の名前で残しました。";
inline constexpr const char* kDatNotKept =
    "読めなかったファイルを別の名前で残せませんでした。次の計算で書き換えられます。";
// 終了, the close box or Esc with values typed since they were last read or written.
inline constexpr const char* kDiscardTyped =
    "入力した内容は保存されていません。破棄して終了しますか？";
inline constexpr const char* kNoWedgeReport =
    "試行くさびの帳票 (LOMVEX.PDT) がありません。もう一度計算してください。";
// What a file kept aside is named after.
inline constexpr const char* kAsideTag = "読めない";

// What a child program wrote to its standard error; the calculation's failure message.
class ChildErrorText {
public:
  virtual ~ChildErrorText() = default;
  // The text of the child that ended last (UTF-8), emptied by the call.
  virtual std::string TakeErrorText() = 0;
};

// Everything the form shows.
struct WedgeScreen {
  WedgeInputs in = DefaultWedgeInputs();
  GroundProfile profile;
  WedgeResult result;
  std::array<std::string, kAnsLabels> labels;
  bool result_mode = false;
  WedgeBox focus;                 // the box the check of the last 計算 stopped at
  std::filesystem::path file_dir; // the folder of the wedge file last opened or saved
  bool inputs_written = false;    // the last 計算 wrote the inputs to "LOMVEX.DAT"
};

struct WedgeEnv {
  std::filesystem::path dir; // the program folder
  plat::ChildPrograms& children;
  ChildErrorText* errors;       // may be null
  qlv::ChildWaitWindow* window; // may be null
  qlv::UserMessages& msg;
  plat::FileDialogs& dialogs;
};

// Start-up: the last problem calculated, from "LOMVEX.DAT" of the folder; the default texts stay,
// all of them, where it is missing or cannot be read. A file that is there but cannot be read is
// kept aside first (kAsideTag), since the next calculation writes "LOMVEX.DAT" anew: the notice
// that says so and why (kDatUnread), "" where the file was read or is not there.
std::string LoadWedgeScreen(WedgeScreen& s, const std::filesystem::path& dir);

// 計算: writes "LOMVEX.DAT", runs LOMVEX and waits for it with the window disabled, then shows
// the result (true) or stays in input mode (false) after a message. s.inputs_written tells
// whether "LOMVEX.DAT" now holds the inputs.
bool RunWedgeCalculation(WedgeScreen& s, const WedgeEnv& env);

// 帳票印刷: the report viewer on the program folder's reports, opened on the wedge report
// ("VIEWDYL2 /PDTOPEN LOMVEX.PDT"), which the calculation wrote there.
void RunWedgePrint(const WedgeEnv& env);

// 開く and 保存 through the file dialog; cancel ends quietly (false). A file that cannot be read
// (with the reason: no permission, a folder), or is damaged or cut anywhere, is refused with a
// message naming its line and item (and kOpenRefused), and the problem on screen stays as it
// was. A save that cannot write its file
// says so with the system's reason and leaves the old file as it was. Both
// dialogs start in the folder of the file last opened or saved, else in the user's projects
// folder (QLV_PROJECT_DIR), which outlives the program folder, else in the program folder. A name
// saved without an extension gets ".twq", which the open dialog lists.
bool OpenWedgeFile(WedgeScreen& s, const WedgeEnv& env);
bool SaveWedgeFile(WedgeScreen& s, const WedgeEnv& env);

// Whether the alpha and delta boxes and the alpha echo are shown in a delta mode.
inline bool AlphaDeltaVisible(int delta_mode) {
  return delta_mode == 0;
}

} // namespace twq
