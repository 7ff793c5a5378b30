// The caisson and cellular block dialog "ケーソン詳細設定" / "セルラー詳細設定" as a plain record
// of its control texts and states, with the dialog's routines as functions on it. The widgets
// (ui/) show a KsnForm and forward the user's events to these functions.
//
// Setting a text, list index or option through the Set… functions below runs that control's
// handler as a user's input would (a list choice runs its handler even when it is unchanged).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "main/blocks/block_dialog.h"
#include "main/project/project.h"
#include "main/section/ksn_lyr_buf.h"
#include "platform/canvas.h"
#include "platform/display_cells.h"
#include "platform/grid_cells.h"
#include "platform/messages.h"

namespace qlv {

inline constexpr int kKs1Cnt = 6;   // txt_KS1: name, γ, γ', X, Y, m換算延長
inline constexpr int kKs2Cnt = 28;  // txt_KS2: 12 dimensions, 8 widths, 8 lengths
inline constexpr int kKshCnt = 5;   // txt_KSH: top band
inline constexpr int kKsRotCnt = 8; // txt_KSRot: construction pitches
inline constexpr int kCellXBox = 12;
inline constexpr int kCellYBox = 20;

// The footing types of cbo_KS1(0), in list order (type = index + 1).
inline constexpr std::array<const char*, 7> kKsnFootingItems = {
    "1.両側・水平", "2.両側・台形",       "3.片側・水平(海側)", "4.片側・台形(海側)",
    "5.なし",       "6.片側・水平(陸側)", "7.片側・台形(陸側)"};
inline constexpr Footing FootingOfIndex(int index) {
  return eng::footing_of(index + 1);
}
inline constexpr int IndexOfFooting(Footing f) {
  return eng::footing_code(f) - 1;
}

// Colours of the live sums.
inline constexpr plat::Rgb kSumBlue{0, 0, 255};
inline constexpr plat::Rgb kSumRed{255, 0, 0};
inline constexpr plat::Rgb kSumBlack{0, 0, 0};

struct KsnLabel {
  std::string text;
  plat::Rgb color{};
};

struct KsnForm {
  // Public members.
  int fra_no = 0; // page shown 0..2
  int blk_no = 0; // 0 caisson, 1 cellular block
  int blk_sw = 0; // 0 register, 1 edit

  // Dialog state.
  int CurBlk = 0;
  int lin_no = -1; // txt_KS2 box whose dimension is marked, -1 none
  double lin_val = 0;
  int cellx_no = kCellXBox, celly_no = kCellYBox;
  int cellx_idx = 0, celly_idx = 0;
  int lbl_auto = -1;
  double fill_h = 0;
  int grid_ok = 0;
  int lyr_mode = 0;
  int side_mode = 0;
  // A stored side option outside the three (as a file may hold it): kept until the user picks
  // one, meanwhile shown as none and counted as both walls.
  std::optional<int> side_outside;
  int hachi_pic_on = 0;
  // Marker switches of the program folder, taken at load.
  int KsnSlitOn = 0, KsnHachiOn = 0, KsnZrOn = 0;

  // Controls.
  std::array<std::string, kKs1Cnt> txt_KS1;
  std::array<int, 5> cbo_KS1{}; // list indexes: footing, chambers across, along, letter, class
  std::array<std::string, kKs2Cnt> txt_KS2;
  std::array<bool, kKs2Cnt> txt_KS2_visible{};
  // Net size (lbl_KS2A(8) / lbl_KS2B(8)) and chamber sum (…(9)), [0] across, [1] along.
  std::array<std::string, 2> net{"0.000", "0.000"};
  std::array<KsnLabel, 2> sum{KsnLabel{"0.000", kSumBlue}, KsnLabel{"0.000", kSumBlue}};
  std::array<std::string, kKshCnt> txt_KSH;
  std::array<std::string, kKsRotCnt> txt_KSRot;
  KsnLabel lbl_KSRotA{"0.000", kSumBlack};
  int Option1 = 0;              // 0 "隔室共通", 1 "隔室毎に設定"
  int Option2 = -1;             // side walls 0..2, -1 none selected
  int Option3 = 0;              // 0 "隔壁下げない", 1 "隔壁下げる", -1 neither
  std::string Lbl_KS3{"0.000"}; // effective fill height
  plat::GridCells Dflg_Ks;
  plat::DisplayCells MSFlexGrid1;
  KsnLyrBuf LyrBuf;
};

// Layout of the form in twips, by kind and marker switches.
std::string KsnCaption(const KsnForm& f);
int KsnFormWidth(const KsnForm& f);
int KsnDimFrameLeft(const KsnForm& f);
bool KsnHachiShown(const KsnForm& f); // frames "鉢巻き部(m)" and "施工ピッチ(m)"
bool KsnSideShown(const KsnForm& f); // frame "側壁（港外・港内側）" with "スリット形状"
bool KsnPullOutShown(const KsnForm& f); // frame "抜け出し検討時" and column "抜出しSW"
// The block kind the form edits: kKindCaisson or kKindCellular.
int KsnFormKind(const KsnForm& f);
// The chambers whose fill thicknesses the layer table holds: each transverse chamber up to the
// chosen one with one thickness per chamber, else the one common thickness.
int ChambersInUse(const KsnForm& f);

// ---- ksn_form.cpp: loading.
// Fills the form for slot args.CurBlk: a new caisson (BlockType 2) or cellular block (3) when
// registering, else the stored block. Registering starts with no layer rows and empties the
// slit work area, so a new block takes nothing from an earlier one.
void LoadKsnForm(KsnForm& f, Project& prj, const BlockDialogArgs& args);

// ---- ksn_inputs.cpp: the handlers.
void SetKs2Text(KsnForm& f, int i, std::string_view text);   // runs the chamber sums
void SetKsRotText(KsnForm& f, int i, std::string_view text); // runs the pitch sum
void SetCboKs1(KsnForm& f, int index, int list_index);       // runs the click rule
void ClickOption1(KsnForm& f, int index);
void ClickOption2(KsnForm& f, int index);
void EnterKs2(KsnForm& f, int i); // marks the dimension
void LeaveKs2(KsnForm& f, int i); // reformats, removes the mark, distributes
void LeaveKs1(KsnForm& f, int i);
void EnterKsh(KsnForm& f, int i);
void LeaveKsh(KsnForm& f, int i);
void LeaveKsRot(KsnForm& f, int i);
// The net size a direction's chambers fill (0 across, 1 along), from the shown texts.
double KsnNetOf(const KsnForm& f, int dir);
void DistributeCellWidths(KsnForm& f);
void DistributeCellLengths(KsnForm& f);
// The sum label of direction 0 (across) or 1 (along).
void RefreshCellSum(KsnForm& f, int dir);
void RefreshPitchSum(KsnForm& f);
// Columns of the fill-layer table: the thickness of chamber A, then those of B to H, which show
// only with one thickness per chamber.
inline constexpr int kLyrColT0 = 2;
// The fill-layer table over the form's buffer.
void BuildLayerGrid(KsnForm& f);
void ReadLayerGrid(KsnForm& f);
void ShowLayerThicknessCols(KsnForm& f);
void RefreshLayerSums(KsnForm& f); // after the table's content changed
// Effective fill height from the height and bottom-slab boxes, into fill_h and its label.
void UpdateFillHeight(KsnForm& f);

// ---- ksn_store.cpp: page moves, checks and store.
// "前画面" (-1) and "次画面" (+1).
void MoveKsnPage(KsnForm& f, int step);
// "終了": the checks, each refusal shown as its warning; when all pass the block is written
// into the slot (with outline and letter place) and true returned. The caller commits a cell in
// edit into f.Dflg_Ks first.
bool ConfirmKsnForm(KsnForm& f, Project& prj, UserMessages& msg);

// ---- ksn_schematic.cpp: the section picture of page 2 in twips.
inline constexpr int kPicKs2W = 5760;
inline constexpr int kPicKs2H = 5460;
struct KsnSectionLayout {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0, pitch = 0;
};
struct KsnSchematicLayout {
  KsnSectionLayout odan;  // transverse, upper half
  KsnSectionLayout judan; // longitudinal, lower half
};
KsnSchematicLayout KsnLayout(const KsnForm& f);
// The whole picture (nothing while a top-band box has the focus), with the mark of lin_no.
void PaintKsnSchematic(const KsnForm& f, Canvas& c);
// The mark of lin_no alone, in the pen colour set by the caller.
void set_blk_lin(const KsnForm& f, const KsnSchematicLayout& lay, Canvas& c);

// ---- ksn_slit.cpp: the slit sub-dialog "スリット形状".
inline constexpr int kSlitBoxCnt = 40;
// The group of the work area each column edits (group 2 has no column).
inline constexpr std::array<int, 4> kSlitColumnGroup = {1, 3, 0, 4};
inline constexpr std::array<const char*, 4> kSlitColumnHeads = {"側壁港内側", "隔壁横断方向",
                                                                "側壁港外側", "側壁横断方向"};
struct KsnSlitForm {
  std::array<std::string, kSlitBoxCnt> Text1;
  int EndSw = 0;
};
void LoadKsnSlitForm(KsnSlitForm& f, const Arr<KsnSlitRec, 5>& buf);
// Leaving a box: a text that begins with a number shows that number with three decimals, any
// other stays.
void LeaveSlitBox(KsnSlitForm& f, int i);
// "終了": the four columns into their groups (Sw -1 when the height or a width exceeds 0.0001).
void StoreKsnSlitForm(KsnSlitForm& f, Arr<KsnSlitRec, 5>& buf);

} // namespace qlv
