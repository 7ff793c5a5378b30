// The state variables of the main window and its cross-section editors: view and zoom, the
// current items, the edit modes of the pages and the options selected on them. One EditorState
// lives beside the Project for the whole run; the widgets read and write it, never keep copies.
#pragma once

#include <string>

namespace qlv {

// Drawing size of the canvas in twips when the main window loads.
inline constexpr int kPicWInit = 6795;
inline constexpr int kPicHInit = 6375;

struct EditorState {
  // View of the cross-section (world metres, canvas twips); zero until the first fit.
  double ViewX0 = 0, ViewY1 = 0; // world point at the canvas's top-left corner
  double ViewX1 = 0, ViewY0 = 0; // bottom-right corner, valid right after a fit
  double ViewScale = 0;          // twips per metre
  int PicW = 0, PicH = 0;        // usable drawing size of the canvas
  double DataXmin = 0, DataXmax = 0, DataYmin = 0, DataYmax = 0; // extent of the last fit
  double BlkTopY = 0;
  int ScrollX = 0, ScrollY = 0; // last values of hsb_gm and vsb_gm
  double SnapX = 0, SnapY = 0;  // base point of a block move or copy

  // Current items of the editors (-1 none).
  int CurBlk = 0;
  int CurKnt = 0;
  int CurKntSub = 0;

  // Page shown and edit states of the canvas pages.
  int tab_no = 0;  // 0..7
  int ed_mode = 0; // wall-composition page
  int kt_mode = 0; // study-point page
  int sn_mode = 0; // dimension-line page
  int bs_mode = 0; // zoom: 0 none, 1 zoom in, 2 zoom out
  int jb_tab = 0;  // section tab of the ground page
  int kt_page = 0; // sub-page of the study-point page (0..3)
  // Raised by every insert and delete of a study point: tables laid out over the study points
  // before then number them differently.
  int knt_revision = 0;

  // The option selected in each option group of the canvas pages, -1 when none is.
  int opt_mgm12 = -1; // block edit: register, edit, move, copy, delete, label, crest
  int opt_gm12 = -1;  // block type of a new block
  int opt_KT1 = -1;   // study points
  int opt_KT2 = -1;   // earth-pressure action points
  int opt_KT3 = -1;   // soil layers
  int opt_KT4 = -1;   // toe points
  int opt_SP = -1;    // dimension-line change points

  // Controls of the study-point page that the design-condition page enables: Chk_KT3 (enabled
  // and visible) and Fra_TblKnt with Opt_TblKnt(0), Opt_TblKnt(1).
  bool Chk_KT3On = false;
  bool Fra_TblKntOn = false;

  // Status panel 1: the instruction of the page or edit mode.
  std::string panel1;
};

} // namespace qlv
