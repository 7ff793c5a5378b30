// The arbitrary polygon block dialog "任意形状ブロックの詳細設定" as a plain record of its
// controls, with its routines: load, unit-weight presets, the vertex table and its buffer, the
// outline picture and the store with the orientation test.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "main/blocks/block_dialog.h"
#include "main/project/project.h"
#include "platform/canvas.h"
#include "platform/grid_cells.h"
#include "platform/messages.h"

namespace qlv {

inline constexpr int kNinBoxCnt = 8;
inline constexpr int kNinTableRows =
    100;                               // vertex rows of the table; a longer stored block gets more
inline constexpr int kNinVtxMax = 118; // vertices a record holds (elements 0..117)

struct NinVtx {
  double x = 0, y = 0;
};

struct NinForm {
  int blk_sw = 0;
  bool lbl_auto = true;
  int CurBlk = 0;
  // 0 name, 1 飽和, 2 湿潤, 3 水中, 4 X, 5 Y, 6 重量計算用延長, 7 m換算用延長.
  std::array<std::string, kNinBoxCnt> txt_NB;
  int cbo_BNo = 0;
  int Cbo_GmTp = -1; // -1 nothing chosen
  plat::GridCells Dflg_NB;
  std::vector<NinVtx> NinVtxBuf; // the vertices of the table; its size is NinVtxBufCnt
  int FocusBox = -1;             // the box a refusal of 終了 named, -1 none
};

void LoadNinForm(NinForm& f, const Project& prj, const BlockDialogArgs& args);
// Btn_Tn(0) "無筋C", (1) "鉄筋C", (2) "土ブロック": unit weights and class of a material.
void NinPreset(NinForm& f, int button);
// Leaving a number box (1..7) shows its value as "###0.000"; the name stays as typed.
void LeaveNinBox(NinForm& f, int i);
// The table changed: its rows into the buffer.
void ReadNinTable(NinForm& f);

struct PolygonView {
  double s = 1, x0 = 0, y0 = 0; // twips per metre and the metre point at the picture's origin
};
PolygonView CalcPolygonView(const std::vector<NinVtx>& pts);
// The closed outline with its vertex numbers on pic_NB (6360 x 6240 twips).
void PaintNinPicture(const NinForm& f, Canvas& c);

// "終了": refuses an empty table, asks about the lengths, stores the block (clockwise) and
// returns true; false leaves the dialog open.
bool StoreNinForm(NinForm& f, Project& prj, UserMessages& msg);

} // namespace qlv
