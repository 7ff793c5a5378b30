// Page 4 "壁体構成": the registration of a new block through its dialog, the block-edit mode
// options and EditBlkByMouse, the click state machine that chooses, edits, moves, copies and
// deletes blocks, places their letters and takes the crest level from a block vertex.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "main/section/editor_context.h"

namespace qlv {

// Edit modes of opt_mgm12.
enum BlkEditMode {
  kBlkRegister = 0,
  kBlkEdit = 1,
  kBlkMove = 2,
  kBlkCopy = 3,
  kBlkDelete = 4,
  kBlkLabel = 5,
  kBlkCrest = 6,
};

// The kind the block-type option opt_gm12(option) registers: 0, 1, 2, 3, 5, 4, 8; -1 for none.
int BlkKindOfTypeOption(int option);

// The first empty block slot, or -1.
int FirstEmptyBlkSlot(const Project& prj);

// The smallest letter index that no used block other than `slot` has. A copy takes it: the
// count of blocks would repeat a letter after a deletion.
int FreeBlkLetter(const Project& prj, int slot);

// The placement point, centroid and letter position of a block (x, y each), by kind; false for
// a kind without them.
bool MovingFields(BlkRec& b, std::array<double*, 6>& f);

// The block-limit message ("… 20 …", exclamation, the application's title).
void ShowBlkLimit(UserMessages& msg);

struct WallPageControls {
  std::array<bool, 7> opt_mgm12_enabled{true, true, true, true, true, true, true};
  bool opt_gm12_enabled = true; // the type options, cmd_gm12 and fra_gm12
};

class BlockEditor {
public:
  // popups: the editors the popup menu's choices go to.
  BlockEditor(const EditorContext& ctx, CanvasEditors& popups) : c_(ctx), popups_(popups) {}

  void EditBlkByMouse(int button, float x, float y);
  // "詳細設定": a new block of the selected type through its dialog.
  void CmdGm12Click();
  // A mode option became selected (es.opt_mgm12 holds it).
  void OptMgm12Click(int index);
  void OptMgm12GotFocus(int index);
  void OptGm12GotFocus();
  void OptGm12LostFocus();
  void UpdateBlkEditOptions();

  WallPageControls controls;
  // The page widget shows `controls` and the selected options again.
  std::function<void()> ControlsChanged;
  // Page 0's crest-level box txt_gm1(9) shows the text.
  std::function<void(const std::string&)> ShowCrestLevel;

private:
  bool HasCurBlk() const;
  void Act(double X, double Y);
  void MoveStep(double X, double Y);
  void Copy(double X, double Y);
  void Delete();
  void Changed() {
    if (ControlsChanged)
      ControlsChanged();
  }

  EditorContext c_;
  CanvasEditors& popups_;
};

} // namespace qlv
