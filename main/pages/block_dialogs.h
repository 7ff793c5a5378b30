// The modal dialogs that the pages and the canvas editors open (the block dialogs and the
// passive-resistance input), as one port: each dialog is a
// function the window fills in with the real dialog and a test fills in with a stand-in. A
// dialog that is not filled in opens nothing (as a cancel).
#pragma once

#include <functional>

#include "main/project/project.h"

namespace qlv {

// What a block dialog is opened for.
struct BlockDialogCall {
  int slot = -1;            // the slot to fill (registering) or to edit
  bool registering = false; // "登録" selected on the wall page
  int kind = kKindEmpty;    // the kind to make, or the kind of the block edited
};

struct BlockDialogs {
  // True when the user confirmed and the dialog stored the block.
  using BlockDialog = std::function<bool(Project&, const BlockDialogCall&)>;
  BlockDialog FrmBlkNin; // kind 0
  BlockDialog FrmBlkKuk; // kinds 1, 4
  BlockDialog FrmBlkKsn; // kinds 2, 3 (blk_no 0, 1)
  BlockDialog FrmBlkLbk; // kind 5
  BlockDialog FrmBlkSho; // kind 8
  // Passive-resistance input of the study-point page; it reads and writes the project itself.
  std::function<void(Project&)> FrmInpPp;

  // The dialog of `call.kind`; false when that kind has none, the dialog is not filled in, or
  // the user cancelled.
  bool OpenBlockDialog(Project& prj, const BlockDialogCall& call) const {
    const BlockDialog* d = nullptr;
    switch (call.kind) {
    case kKindPolygon:
      d = &FrmBlkNin;
      break;
    case kKindRect:
    case kKindSho:
      d = &FrmBlkKuk;
      break;
    case kKindCaisson:
    case kKindCellular:
      d = &FrmBlkKsn;
      break;
    case kKindLbk:
      d = &FrmBlkLbk;
      break;
    case kKindShb:
      d = &FrmBlkSho;
      break;
    default:
      return false;
    }
    return *d && (*d)(prj, call);
  }
  void OpenInpPp(Project& prj) const {
    if (FrmInpPp)
      FrmInpPp(prj);
  }
};

} // namespace qlv
