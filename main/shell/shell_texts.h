// Names, messages and captions of the main window and its start-up, used in more than one place.
#pragma once

namespace qlv {

inline constexpr const char* kProgramName = "QLV_VU07";
inline constexpr const char* kLockFileName = "QLV_VU07.lock";
inline constexpr const char* kSettingsKey = "QLV_WIN4";
inline constexpr const char* kSettingsSection = "Settings";
inline constexpr const char* kVerCheckKey = "VerCheckFlag";
inline constexpr const char* kRecentSection = "Recent Files";

inline constexpr const char* kAppCaptionPrefix = "Harvolt2007 Ver.";
inline constexpr const char* kVersionLabel = "ﾊﾞｰｼﾞｮﾝ ";

// How to calculate one's own project when no display can be reached.
inline constexpr const char* kWithoutDisplay =
    "ディスプレイなしでデータの計算だけを行うには ./qlv.sh run engine データファイル名.TJ2 "
    "を使って下さい。";

inline constexpr const char* kSecondCopyText = "このアプリケーションは既に起動しています。";
inline constexpr const char* kSecondCopyCaption = "ロードエラー";

inline constexpr const char* kUpdaterCommand = "VerRenew.exe";
inline constexpr const char* kUpdaterUpdateArg = "/update";
inline constexpr const char* kEngineCommand = "QLVCAL.EXE";
inline constexpr const char* kViewerCommand = "VIEWDYL2.EXE";
inline constexpr const char* kWedgeCommand = "TWQ_DAT.EXE";

// The status line while the main window waits, greyed out, for a program it started.
inline constexpr const char* kWaitingForEngine =
    "計算中です (QLVCAL)。計算が終わるまで、この画面は操作できません。";
inline constexpr const char* kWaitingForViewer =
    "帳票印刷の画面 (VIEWDYL2) が開いています。その画面を閉じるまで、この画面は操作できません。";
inline constexpr const char* kWaitingForWedge =
    "試行くさびの画面 (TWQ_DAT) が開いています。その画面を閉じるまで、この画面は操作できません。";

// The updater's exit code that ends the main program.
inline constexpr int kUpdaterEndCode = 3;

// Address of the product web page shown in the version box; empty: the link is not shown.
inline constexpr const char* kProductWebAddress = "";

} // namespace qlv
