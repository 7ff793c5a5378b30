// The L-shaped block dialog "Ｌ型ブロックの詳細設定" as a plain record of its three pages, with
// load, the shape-kind refresh, the effective backfill thickness, the checks and the store;
// the backfill layer table is in lbk_layers.cpp.
#pragma once

#include <array>
#include <string>

#include "main/blocks/block_dialog.h"
#include "main/project/project.h"
#include "main/section/ksn_lyr_buf.h"
#include "platform/grid_cells.h"
#include "platform/messages.h"

namespace qlv {

inline constexpr int kLb1Cnt = 6;  // name, γ, γ', counterforts, X, Y
inline constexpr int kLb2Cnt = 13; // L, H, B, Tz, Tt, Tf, Lf|Lz, Hf|Ha, Sh, La|Fa, Ha|Fb, Sa, Bb
inline constexpr int kLbkShapeInclined = 2; // list index of "3.前壁傾斜"

inline constexpr std::array<const char*, 4> kLbkShapeItems = {"1.ﾌｰﾁﾝｸﾞ水平", "2.ﾌｰﾁﾝｸﾞ台形",
                                                              "3.前壁傾斜", "4..ﾌｰﾁﾝｸﾞなし"};

struct LbkForm {
  int fra_no = 0;
  int blk_sw = 0;
  bool lbl_auto = true;
  int CurBlk = 0;
  int MarumeRuleSw = 0, MarumeSw = 0; // the project's rounding, for the inclined front
  std::array<std::string, kLb1Cnt> txt_LB1;
  bool txt_LB1_3_enabled = true; // the counterfort box
  int cbo_LB1 = 0;               // shape kind - 1, -1 none (a stored kind outside the list)
  int cbo_LBNo = 0, Cbo_LB_GmTp = 0;
  std::array<std::string, kLb2Cnt> txt_LB2;
  std::array<std::string, kLb2Cnt> lbl_LB2; // captions
  std::array<bool, kLb2Cnt> row_visible{};
  std::string Lbl_Msg;
  int pic_LB2 = 6, pic_LB3 = 1; // images of the sketches, numbered as the image list
  std::array<std::string, 6> Lbl_LB3{"", "0.000", "", "0.000", "", "0.000"};
  plat::GridCells Dflg_LB;
  KsnLyrBuf LyrBuf;
  int FocusRow = -1; // the backfill row whose 水中 cell a refusal of 終了 named, -1 none
};
inline constexpr int kLbkColSub = 5; // the 水中 column of the backfill table

// The captions of the dimension boxes for a shape kind (list index), as the page shows them.
std::array<std::string, kLb2Cnt> LbkDimCaptions(int k);

void LoadLbkForm(LbkForm& f, const Project& prj, const BlockDialogArgs& args);
// The shape-kind choice; the refresh also runs after every page move.
void SetCboLb1(LbkForm& f, int k);
void LbkShapeRefresh(LbkForm& f);
void MoveLbkPage(LbkForm& f, int step);
// Leaving a box of page 1: the counterfort count outside 1..2 warns (caption "ERROR").
void LeaveLb1(LbkForm& f, int i, UserMessages& msg);
void LeaveLb2(LbkForm& f, int i);
// The effective backfill thickness from the dimension boxes; false (value untouched) for an
// inclined front whose vertical part is as high as the block or without offset.
bool LbkEffectiveThickness(const LbkForm& f, double& value);
// "終了": the checks, the store; false keeps the dialog open. The caller commits a cell in edit.
bool ConfirmLbkForm(LbkForm& f, Project& prj, UserMessages& msg);

// lbk_layers.cpp: the backfill layer table.
void BuildLbkLayerGrid(LbkForm& f, const BlkRec& b);
void ReadLbkLayerGrid(LbkForm& f);
void RefreshLbkSums(LbkForm& f);

} // namespace qlv
