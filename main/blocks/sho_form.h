// The layered wave-absorbing block dialog "直立消波ブロック": a catalogue shape placed, facing
// left or right, with its unit weights, letter and weight class.
#pragma once

#include <array>
#include <string>

#include "main/blocks/block_dialog.h"
#include "main/project/project.h"
#include "platform/messages.h"

namespace qlv {

struct ShoForm {
  int blk_sw = 0;
  int CurBlk = 0;
  std::string shb_nm; // the shape chosen in this opening, "" none
  int shb_old = -1;
  bool lbl_auto = true;
  // Txt_SHB: 0 name, 1 X, 2 Y, 3 γ, 4 γ'. TLbl_SHB: V, B, H, L, Gx, Gy.
  std::array<std::string, 5> Txt_SHB;
  std::array<std::string, 6> TLbl_SHB;
  int Opt_SHB = 0; // 0 "左向き", 1 "右向き", -1 neither (a stored facing outside the pair)
  int cbo_SHB = 0, cbo_SHB_GmTp = 1;
};

void LoadShoForm(ShoForm& f, const Project& prj, const BlockDialogArgs& args);
// After the picker closed with `name` ("" changes nothing): shows the shape's values.
void TakeShbChoice(ShoForm& f, const Project& prj, const std::string& name);
// Leaving box 1..4: its value as "###0.000".
void LeaveShoBox(ShoForm& f, int i);
// "登録": false keeps the dialog open (a new block without a shape, a shape file that can no
// longer be read or whose volume-by-layer table describes no block, a full shape table); the
// block is written only after its shape is in ShbDat.
bool ConfirmShoForm(ShoForm& f, Project& prj, UserMessages& msg);

} // namespace qlv
