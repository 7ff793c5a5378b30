// The rectangular and vertical wave-absorbing block dialog ("矩形形状ブロックの詳細設定",
// "直立消波ブロックの詳細設定") as a plain record of its two pages, with load, presets, checks
// and store.
#pragma once

#include <array>
#include <string>

#include "main/blocks/block_dialog.h"
#include "main/project/project.h"
#include "platform/messages.h"

namespace qlv {

inline constexpr int kRaBoxCnt = 10;
inline constexpr int kRbBoxCnt = 11;

struct KukForm {
  int blk_no = 0; // 0 rectangle (kind 1), 1 vertical wave-absorbing block (kind 4)
  int blk_sw = 0;
  bool lbl_auto = true;
  int CurBlk = 0;
  // Rectangle: 0 name, 1 飽和, 2 湿潤, 3 水中, 4 横断方向 B, 5 高さ方向 H, 6 X, 7 Y,
  // 8 縦断方向, 9 m換算用延長.
  std::array<std::string, kRaBoxCnt> txt_RA;
  int cbo_RA = 0, Cbo_RA_GmTp = -1;
  // Vertical block: 0 name, 1 W, 2 V, 3 B, 4 H, 5 L, 6 slope, 7 centroid X, 8 centroid Y
  // (both from the reference point), 9 X, 10 Y.
  std::array<std::string, kRbBoxCnt> txt_RB;
  int cbo_RB = 0, Cbo_RB_GmTp = -1;
  int FocusBox = -1; // the box of the page a refusal of 終了 named, -1 none
};

std::string KukCaption(const KukForm& f);
void LoadKukForm(KukForm& f, const Project& prj, const BlockDialogArgs& args);
void KukPreset(KukForm& f, int button);
// Leaving a number box of the shown page (index 1 and up): "###0.000".
void LeaveKukBox(KukForm& f, int i);
// "終了": checks, the length question for a rectangle, store; false keeps the dialog open.
bool StoreKukForm(KukForm& f, Project& prj, UserMessages& msg);

} // namespace qlv
