// The dialog "直線すべりの検討" without its window: the boxes, the option and the result grid as
// a plain record, its load, the 計算 command and the grid fill. The widget (ui/frm_suberi.h)
// only shows this record.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "main/project/project.h"
#include "main/slip/slip_records.h"
#include "platform/grid_cells.h"
#include "platform/messages.h"

namespace qlv {

inline constexpr const char* kSlipDialogCaption = "直線すべりの検討";
inline constexpr const char* kSlipInputCaption = "入力確認";
inline constexpr const char* kSlipMoundMessage =
    "マウンド厚が0.0以下となります。\r\n捨石天端、下端高を確認して下さい。";
// tan φ of 90° has no value, and beyond it the friction would turn into a push.
inline constexpr const char* kSlipPhiMessage =
    "捨石 φ が90度以上となります。\r\n捨石 φ を確認して下さい。";
// Follow the box's caption, and the first row that needs the value.
inline constexpr const char* kSlipFactorMessage = "が0以下となります。";
inline constexpr const char* kSlipFactorHint = "\r\n安全率を確認して下さい。";
inline constexpr const char* kSlipNoResultMessage = "直線すべりを計算できない行があります。";
// The loading width b' of a row whose bearing check the engine cancelled.
inline constexpr const char* kSlipNoWidth = "----";

// Colours of a result cell (BGR): blue when OK, red otherwise.
inline constexpr long kSlipOkColor = 0xFF0000;
inline constexpr long kSlipOutColor = 0x0000FF;

struct SblForm {
  Arr<std::string, kSblBoxCnt> Txt_Sbr;
  Arr<std::string, kSblBoxCnt> Lbl_Sbr; // captions by label index
  int Opt_Sbr = 0;                      // 0 "壁体底面幅", 1 "荷重分布幅"
  plat::GridCells DYLGrd;
  std::map<std::pair<int, int>, long> CellColor; // (row, column) -> BGR of a result cell
  int FocusBox = -1;                             // the box a check of 計算 stopped at, -1 none
};

// The label that stands beside box k (they are numbered apart for the block boxes).
int SlipLabelOfBox(int box);

// Every box and the option at their defaults; DataYmin serves boxes 0, 1 and 9.
void SetSlipDefaults(SblForm& f, double DataYmin);

// The dialog's load: rows from "VNQHSK.DAT" of the program folder, the input file of a titled
// data set or the defaults, the grid and the captions of the method.
void LoadSlipDialog(SblForm& f, SblData& d, const Project& prj, double DataYmin, UserMessages& msg);

// Lays out and fills the grid from the rows and results.
void ShowSlipGrid(SblForm& f, const SblData& d);
// "※ 省略：" and the engine's reason when a row's bearing check was cancelled; empty otherwise.
std::string SlipSkipNote(const SblData& d);

// Boxes and option as the inputs they give, and stored into SblInp.
SblInpRec SlipInputsOfBoxes(const SblForm& f);
void StoreSlipInputs(const SblForm& f, SblData& d);

// 計算: the mound check, the friction angle below 90°, the factors above 0, the boxes the rows
// read (FindSlipInputs), V and H of the grid, the inputs, the calculation, the grid, the report,
// the input file and "VNQSBL.DAT". False when a check stopped it or its question was answered No
// (nothing stored or written; FocusBox names the box). The caller has ended an edit of the grid
// before.
bool SlipCalcCommand(SblForm& f, SblData& d, const Project& prj, UserMessages& msg);

} // namespace qlv
