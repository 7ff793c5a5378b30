/*
 * Turns mouse clicks on the wall page into edits of the project's blocks, and keeps the page's
 * options in step with the blocks that exist. A left click looks up the current mode and state in
 * a transition table, then the resulting state is carried out, which may itself set a further
 * state. The state, the chosen block and the base point stay in the shared EditorState between
 * clicks, so a move or copy depends on the clicks before it: choose, take a base, then place.
 */
#include "main/section/block_editor.h"

#include <algorithm>
#include <cmath>

#include "main/project/block_outline.h"
#include "main/project/project_defaults.h"
#include "main/project/shape_table.h"
#include "main/section/block_label.h"
#include "main/section/hit_test.h"
#include "main/section/section_texts.h"
#include "main/section/view_state.h"
#include "platform/input_numbers.h"

namespace qlv {
namespace {

// ed_mode values of the click state machine.
enum : int {
  kIdle = 0,
  kChosen = 1,
  kOpenDialog = 2,
  kBaseTaken = 3,
  // Stays set after a move, as no rule leaves it: further left clicks move the same block again
  // until a right click or a change of mode.
  kMoving = 4,
  // Lasts within one click: Copy replaces it with kMoving, or with kIdle when no slot is free.
  kMakeCopy = 5,
  kCopyRequested = 6,
  kDeleteChosen = 7,
  kPlaceLabel = 8,
  kTakeCrest = 9,
};

constexpr double kPickRadius = 9999.9;

// Left-button transitions: mode, state on entry, new state, instruction (nullptr keeps panel 1).
struct Rule {
  int mode, entry, next;
  const char* instruction;
};
// Each mode and entry state pair occurs once. Copying runs kIdle, kCopyRequested (which Act turns
// into kChosen), kBaseTaken, kMakeCopy, and then kMoving set by Copy. kBlkRegister and the cleared
// mode -1 have no rule, so an idle left click does nothing in them.
constexpr Rule kRules[] = {
    {kBlkEdit, kChosen, kOpenDialog, nullptr},   {kBlkMove, kChosen, kBaseTaken, kBlkMoveDest},
    {kBlkMove, kBaseTaken, kMoving, nullptr},    {kBlkCopy, kChosen, kBaseTaken, kBlkCopyDest},
    {kBlkCopy, kBaseTaken, kMakeCopy, nullptr},  {kBlkDelete, kChosen, kDeleteChosen, nullptr},
    {kBlkLabel, kChosen, kPlaceLabel, nullptr},  {kBlkEdit, kIdle, kChosen, kBlkEditRun},
    {kBlkMove, kIdle, kChosen, kBlkMoveBase},    {kBlkCopy, kIdle, kCopyRequested, kBlkCopyBase},
    {kBlkDelete, kIdle, kChosen, kBlkDeleteRun}, {kBlkLabel, kIdle, kChosen, kBlkLabelRun},
    {kBlkCrest, kIdle, kTakeCrest, nullptr},
};

} // namespace

// The order is a contract: even entries are x, odd ones y, and entries 4 and 5 are the letter
// position. MoveStep and the kPlaceLabel step index by it. The pointers lead into b itself, and f
// is left unset when the result is false.
bool MovingFields(BlkRec& b, std::array<double*, 6>& f) {
  switch (b.Kind) {
  case kKindPolygon:
  case kKindRect:
    f = {&b.NinX, &b.NinY, &b.NinGX, &b.NinGY, &b.NinLabelX, &b.NinLabelY};
    return true;
  case kKindCaisson:
  case kKindCellular:
    f = {&b.KsnX, &b.KsnY, &b.KsnGX, &b.KsnGY, &b.KsnLabelX, &b.KsnLabelY};
    return true;
  case kKindSho:
    f = {&b.ShoX, &b.ShoY, &b.ShoGX, &b.ShoGY, &b.ShoLabelX, &b.ShoLabelY};
    return true;
  case kKindLbk:
    f = {&b.LbkX, &b.LbkY, &b.LbkGX, &b.LbkGY, &b.LbkLabelX, &b.LbkLabelY};
    return true;
  case kKindShb:
    f = {&b.ShbX, &b.ShbY, &b.ShbGX, &b.ShbGY, &b.ShbLabelX, &b.ShbLabelY};
    return true;
  default:
    return false;
  }
}

int BlkKindOfTypeOption(int option) {
  // Follows the order of the type items in PopEditBlk, whose index arrives here through opt_gm12:
  // option 4 is the L-shaped block and option 5 the wave-absorbing one.
  static constexpr int kinds[] = {kKindPolygon, kKindRect, kKindCaisson, kKindCellular,
                                  kKindLbk,     kKindSho,  kKindShb};
  return option >= 0 && option < 7 ? kinds[option] : kKindEmpty;
}

int FirstEmptyBlkSlot(const Project& prj) {
  for (int i = 0; i < kBlkMax; ++i)
    if (prj.BlkDat[i].Kind == kKindEmpty)
      return i;
  return -1;
}

// Tries the letters upwards, so with 0, 1 and 3 in use it gives 2. Since `slot` itself is left
// out, the other blocks can hold at most kBlkMax - 1 letters and one is always free; the last
// return is not reached.
int FreeBlkLetter(const Project& prj, int slot) {
  for (int letter = 0; letter < kBlkMax; ++letter) {
    bool taken = false;
    for (int j = 0; j < kBlkMax && !taken; ++j)
      taken = j != slot && prj.BlkDat[j].Kind != kKindEmpty && prj.BlkNo[j] == letter;
    if (!taken)
      return letter;
  }
  return kBlkMax - 1;
}

void ShowBlkLimit(UserMessages& msg) {
  msg.Warning(std::string(kBlkLimitHead) + " 20" + kBlkLimitTail);
}

bool BlockEditor::HasCurBlk() const {
  const int b = c_.es.CurBlk;
  return b >= 0 && b < kBlkMax && c_.prj.BlkDat[b].Kind != kKindEmpty;
}

void BlockEditor::EditBlkByMouse(int button, float x, float y) {
  EditorState& es = c_.es;
  const double X = WorldX(es, x), Y = WorldY(es, y);
  // Kept from before the transition, because the menu test at the end needs the state the click
  // found, not the one it set.
  const int entry = es.ed_mode;
  if (button == kLeftButton) {
    for (const Rule& r : kRules) {
      if (r.mode != es.opt_mgm12 || r.entry != entry)
        continue;
      es.ed_mode = r.next;
      if (r.instruction)
        SetPanel1(es, c_.host, r.instruction);
      break;
    }
  } else if (button == kRightButton) {
    es.ed_mode = kIdle;
    c_.host.RepaintCanvas();
    OptMgm12GotFocus(es.opt_mgm12);
  }
  // Runs also when no rule matched; that is how a block in kMoving follows the next click.
  Act(X, Y);
  // A right click in the middle of an operation just cancels it; the menu needs a second one, made
  // while idle.
  if (button == kRightButton && entry == kIdle)
    ShowPopupMenu(es, c_.host, popups_, PopEditBlk(c_.prj), x, y);
}

void BlockEditor::Act(double X, double Y) {
  EditorState& es = c_.es;
  Project& prj = c_.prj;
  // The steps after a choice need the block chosen; without one they end the operation.
  const bool needs_block = es.ed_mode == kOpenDialog || es.ed_mode == kBaseTaken ||
                           es.ed_mode == kMoving || es.ed_mode == kMakeCopy ||
                           es.ed_mode == kDeleteChosen || es.ed_mode == kPlaceLabel;
  // A choosing click that finds no label still leaves kChosen with a negative CurBlk, so the
  // following click arrives here and starts over instead of indexing BlkDat with it.
  if (needs_block && !HasCurBlk()) {
    es.ed_mode = kIdle;
    return;
  }
  switch (es.ed_mode) {
  case kCopyRequested:
    // Set before the limit test so that the fall-through chooses the block to copy in this same
    // click; a full project goes back to kIdle before any block is chosen.
    es.ed_mode = kChosen;
    if (FirstEmptyBlkSlot(prj) < 0) {
      ShowBlkLimit(c_.msg);
      es.ed_mode = kIdle;
      return;
    }
    [[fallthrough]];
  case kChosen:
    es.CurBlk = HitTestBlockLabel(prj, X, Y, kPickRadius);
    if (es.CurBlk >= 0)
      c_.host.RepaintCanvas();
    break;
  case kOpenDialog:
    c_.dialogs.OpenBlockDialog(prj, {es.CurBlk, false, prj.BlkDat[es.CurBlk].Kind});
    FitView(es, prj);
    // The window is not activated again when the dialog closes: the canvas is repainted here.
    c_.host.RepaintCanvas();
    es.ed_mode = kIdle;
    break;
  case kBaseTaken:
    // SnapX and SnapY become the base point that MoveStep subtracts from the target.
    SnapToBlockVertex(prj, X, Y, kPickRadius, es.SnapX, es.SnapY, es.CurBlk);
    c_.host.RepaintCanvas();
    break;
  case kMakeCopy:
    Copy(X, Y);
    break;
  case kMoving:
    MoveStep(X, Y);
    break;
  case kDeleteChosen:
    Delete();
    break;
  case kPlaceLabel: {
    std::array<double*, 6> f;
    if (MovingFields(prj.BlkDat[es.CurBlk], f)) {
      *f[4] = X;
      *f[5] = Y;
    }
    // Back to kChosen with CurBlk kept, so the next left click places the same letter again
    // without a new choice.
    es.ed_mode = kChosen;
    c_.host.RepaintCanvas();
    break;
  }
  case kTakeCrest: {
    double vx, vy;
    if (SnapToBlockVertex(prj, X, Y, 9999.0, vx, vy, -1) == 1) {
      prj.JknTopLv = vy;
      if (ShowCrestLevel)
        ShowCrestLevel(plat::format_number(vy, "###0.000"));
    }
    es.ed_mode = kIdle;
    c_.host.RepaintCanvas();
    break;
  }
  default:
    break;
  }
}

// Shifts the chosen block by the distance from the base point to the target, which is a nearby
// vertex if there is one, otherwise the click itself.
void BlockEditor::MoveStep(double X, double Y) {
  EditorState& es = c_.es;
  Project& prj = c_.prj;
  // The snapping reach shrinks as ViewScale grows: a scale of 90 gives 0.5 in world units.
  const double r = 45.0 / es.ViewScale;
  double dx = X, dy = Y;
  double vx, vy;
  if (SnapToBlockVertex(prj, X, Y, r, vx, vy, -1) == 1) {
    dx = vx;
    dy = vy;
  }
  const double dX = dx - es.SnapX, dY = dy - es.SnapY;
  std::array<double*, 6> f;
  if (MovingFields(prj.BlkDat[es.CurBlk], f)) {
    for (int k = 0; k < 6; ++k) {
      *f[k] += k % 2 == 0 ? dX : dY;
      // Clears the rounding residue of repeated additions, so a coordinate brought back to zero is
      // exactly 0.
      if (std::fabs(*f[k]) < 0.0001)
        *f[k] = 0;
    }
  }
  // The target becomes the next base. With the base at 2.0, a click at 5.5 shifts by 3.5, and a
  // second at 6.0 by 0.5 more.
  es.SnapX = dx;
  es.SnapY = dy;
  CalcBlkOutline(prj, es.CurBlk);
  c_.host.RepaintCanvas();
}

void BlockEditor::Copy(double X, double Y) {
  EditorState& es = c_.es;
  Project& prj = c_.prj;
  const int i = FirstEmptyBlkSlot(prj);
  if (i < 0) {
    ShowBlkLimit(c_.msg);
    es.ed_mode = kIdle;
    return;
  }
  // The copy starts exactly over its source, so the base point taken on the source holds for it
  // too. CurBlk must name the new slot before MoveStep, or the source would move.
  prj.BlkDat[i] = prj.BlkDat[es.CurBlk];
  prj.BlkNo[i] = FreeBlkLetter(prj, i);
  es.CurBlk = i;
  ++prj.BlkCnt;
  es.ed_mode = kMoving;
  CalcBlkOutline(prj, i);
  // Puts the letter back at the centre by rule, dropping a position placed by hand on the source.
  CalcBlkLabelPoint(prj, i);
  MoveStep(X, Y);
}

void BlockEditor::Delete() {
  EditorState& es = c_.es;
  Project& prj = c_.prj;
  const int b = es.CurBlk;
  // The kind and shape index are read before the record is reset, as DeleteShbShape needs them
  // afterwards.
  const bool shape = prj.BlkDat[b].Kind == kKindShb;
  const int k = prj.BlkDat[b].ShbIdx;
  ResetBlk(prj, b);
  if (shape)
    DeleteShbShape(prj, k);
  // Slot b can be filled again by a later block, which would otherwise inherit these relations.
  for (KntRec& knt : prj.KntDat)
    knt.RelBlk[b] = 0;
  es.ed_mode = kIdle;
  prj.BlkCnt = std::max(0, prj.BlkCnt - 1);
  c_.host.RepaintCanvas();
  UpdateBlkEditOptions();
}

void BlockEditor::CmdGm12Click() {
  EditorState& es = c_.es;
  const int i = FirstEmptyBlkSlot(c_.prj);
  if (i < 0) {
    ShowBlkLimit(c_.msg);
    return;
  }
  es.CurBlk = i;
  const int kind = BlkKindOfTypeOption(es.opt_gm12);
  if (kind != kKindEmpty)
    c_.dialogs.OpenBlockDialog(c_.prj, {i, es.opt_mgm12 == kBlkRegister, kind});
  FitView(es, c_.prj);
  c_.host.RepaintCanvas();
  UpdateBlkEditOptions();
}

void BlockEditor::OptMgm12Click(int) {
  EditorState& es = c_.es;
  // Reads the mode from es.opt_mgm12, not from the argument, so callers must store it first.
  controls.opt_gm12_enabled = es.opt_mgm12 == kBlkRegister;
  if (es.ed_mode != kIdle) {
    es.ed_mode = kIdle;
    FitView(es, c_.prj);
    c_.host.RepaintCanvas();
  }
  Changed();
}

void BlockEditor::OptMgm12GotFocus(int index) {
  if (index >= 0 && index < static_cast<int>(kBlkModeInstructions.size()))
    SetPanel1(c_.es, c_.host, kBlkModeInstructions[index]);
}

void BlockEditor::OptGm12GotFocus() {
  SetPanel1(c_.es, c_.host, kBlkModeInstructions[kBlkRegister]);
}

void BlockEditor::OptGm12LostFocus() {
  SetPanel1(c_.es, c_.host, "");
}

void BlockEditor::UpdateBlkEditOptions() {
  EditorState& es = c_.es;
  const bool used = AnyBlockUsed(c_.prj);
  for (int k = 1; k <= 6; ++k)
    controls.opt_mgm12_enabled[k] = used;
  if (!used && es.opt_mgm12 != kBlkRegister) {
    es.opt_mgm12 = kBlkRegister;
    OptMgm12Click(kBlkRegister);
  }
  // Must come after the loop, which also writes this entry, and before Changed, so that the page
  // shows the final value.
  controls.opt_mgm12_enabled[kBlkCrest] = c_.prj.JknTopSw == 1;
  Changed();
}

} // namespace qlv
