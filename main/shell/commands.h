// The main window's commands that show results, print, open the checks, start the wedge tool
// and open the manuals and the revision history, and the toolbar's dispatch.
#pragma once

#include <ctime>
#include <string>

#include "main/shell/dialog_launcher.h"
#include "main/shell/main_window_view.h"

namespace qlv {

class MainShell;

inline constexpr const char* kResultFile = "VNQRES.DAT";
inline constexpr const char* kHskFile = "VNQHSK.DAT";
inline constexpr const char* kTideTrialFile = "TR_RES.CSV";
inline constexpr const char* kManualOperation = "Hvt2007操作説明.pdf";
inline constexpr const char* kManualOverview = "Hvt2007商品概説.pdf";
inline constexpr const char* kStudyPointResults = "検討点毎の結果.CSV";

// kekka Click: the tide-level trial table when that trial is on, then the result tables.
void Kekka(MainShell& sh, MainWindowView& view);
// printout Click: the report viewer in the program folder.
void Printout(MainShell& sh, MainWindowView& view);
// mnuDispResultKh Click: the seismic-trial table beside the data.
void MnuDispResultKh(MainShell& sh);
// mnuDispResultP Click: the results per study point of the program folder.
void MnuDispResultP(MainShell& sh);
// henshin Click, henshin_OLD Click: the eccentric inclined load checks.
void Henshin(MainShell& sh, DialogId which);
// MnuFuyuji Click: the floating stability of a caisson.
void MnuFuyuji(MainShell& sh);
// mnuLomvex Click: the trial-wedge tool.
void MnuLomvex(MainShell& sh, MainWindowView& view);
// mnuDataMov Click, mnuDataMovRot Click: a move dialog, then every page afresh and a fit.
void MoveData(MainShell& sh, MainWindowView& view, DialogId which);
// help Click, helpB Click: a manual of the program folder. These commands and the two CSV tables
// tell the user when the desktop has no application for the file.
void OpenManual(MainShell& sh, const char* file);
// mnuHelpRevrec Click: the address on line 7 of "VerRenew.inf" with the time of the click.
void MnuHelpRevrec(MainShell& sh, const std::tm& now);

} // namespace qlv
