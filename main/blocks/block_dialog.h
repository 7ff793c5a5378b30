// What every wall-block dialog shares: how its opener starts it, the letter and weight-class
// lists, the read-back of a class cell and the test whether the block letter follows its default
// place.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "main/project/project.h"
#include "platform/messages.h"

namespace qlv {

// The opener's choice: the slot (CurBlk), register or edit (opt_mgm12(0) "登録" selected) and,
// when registering, the block type of opt_gm12 (0 polygon, 1 rectangle, 2 caisson, 3 cellular,
// 4 L-shaped, 5 vertical wave-absorbing, 6 layered wave-absorbing).
struct BlockDialogArgs {
  int CurBlk = 0;
  bool Register = true;
  int BlockType = 0;
};

// The letter list "Ｎｏ": "A" .. "T", one per slot.
inline constexpr std::array<const char*, kBlkMax> kBlkLetters = {"A", "B", "C", "D", "E", "F", "G",
                                                                 "H", "I", "J", "K", "L", "M", "N",
                                                                 "O", "P", "Q", "R", "S", "T"};

// Weight classes 0..3 and the same as the list of a table column.
inline constexpr std::array<const char*, 4> kPsfNames = {"ＷRC", "ＷNC", "Ｗsand", "Ｗ"};
inline constexpr const char* kPsfListItems = "ＷRC|ＷNC|Ｗsand|Ｗ";

// A class cell read back: its index in kPsfNames, 3 ("Ｗ") for any other text, the empty one too.
int PsfOfText(std::string_view text);
// The class name of 0..3; "" outside.
std::string PsfText(int psf);

// The most CP932 bytes a user may type into a block or layer name ("(半角16文字)").
inline constexpr int kTypedNameBytes = 16;

// lbl_auto: true when the block's stored letter lies within 0.0001 in x and y of the default
// place CalcBlkLabelPoint gives the block as stored (so the store may move it with the block).
bool LabelAtDefault(const BlkRec& blk);

// The end of every block store: a registered block is counted, the outline rebuilt and, when the
// letter follows the block, the letter put at its default place.
void FinishBlockStore(Project& prj, int slot, bool registered, bool lbl_auto);

// The question of a block whose length for the weight (w_box, as the dialog names its box) is
// longer than its length per metre, which the check before a run asks too: true to store.
bool AskLengthOverlap(UserMessages& msg, int letter, const char* w_box, double w_len, double m_len);

} // namespace qlv
