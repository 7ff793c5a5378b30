// The reactions of the caisson and cellular block dialog while the user types: chamber
// distribution and sums, option groups, the fill-layer table with its sums, top band and pitch.
#include <cmath>

#include "main/caisson/ksn_form.h"
#include "platform/input_numbers.h"

namespace qlv {

namespace {

using plat::format_number;
using plat::leading_number;

// Boxes hold three decimals, so a real mismatch is at least 0.001; anything within this bound is
// floating-point noise from adding and subtracting.
constexpr double kTol = 0.0001;
// Columns of the layer table: 0 the row number, 1 the name, 2 to 9 the thicknesses of chambers A
// to H, 10 to 12 the saturated, wet and submerged unit weights, 13 the partial factor, 14 the
// pull-out switch.
constexpr int kLyrCols = 15;
constexpr int kColName = 1;
constexpr int kColGammaSat = 10;
constexpr int kColPsf = 13;
constexpr int kColOut = 14;
// Thickness and unit weight columns hold five integer digits and three decimals; the name
// column shows the 16 half-width characters a name may have.
constexpr std::array<int, kLyrCols> kLyrColWidths = {400,  1980, 1080, 1080, 1080, 1080, 1080, 1080,
                                                     1080, 1080, 1080, 1080, 1080, 840,  720};
constexpr const char* kHeadT0 = "  層厚   A室";
constexpr const char* kHeadCommon = "層厚";

double Val(std::string_view text) {
  return leading_number(text);
}

// The pull-out cell as the store keeps it: the nearest integer, a half to the even one.
int16_t OutOfCell(std::string_view text) {
  return plat::to_int16(Val(text));
}

// First box of a direction's outer size, its chamber boxes and its count.
struct Dir {
  int outer;
  int cells;
  int sides; // side walls subtracted
};
// Direction 0 is the crosswise section with size boxes 0 to 2, direction 1 the lengthwise one with
// boxes 3 to 5; in both the side wall follows the outer size and the partition comes next. Only
// the crosswise direction can count a single side wall, when side_mode is not 0.
Dir DirOf(const KsnForm& f, int dir) {
  if (dir == 0)
    return {0, f.cellx_no, f.side_mode == 0 ? 2 : 1};
  return {3, f.celly_no, 2};
}
// The combo index counts from 0, so index 0 means one chamber and no partition.
int CountOf(const KsnForm& f, int dir) {
  return f.cbo_KS1[dir == 0 ? 1 : 2] + 1;
}

// Overwrites the chamber boxes in use with equal parts of the net size, including sizes typed by
// hand, so callers must first decide that this is wanted.
void Distribute(KsnForm& f, int dir) {
  const Dir d = DirOf(f, dir);
  const int n = CountOf(f, dir);
  const double net = KsnNetOf(f, dir);
  // With no room left, the net text is cleared together with the boxes in use, so no share of an
  // earlier size stays behind.
  if (!(net > 0)) {
    f.net[dir].clear();
    for (int i = 0; i < n; ++i)
      SetKs2Text(f, d.cells + i, "");
    return;
  }
  // Set before the boxes are written: each changed box runs RefreshCellSum, which colours the sum
  // against this text.
  f.net[dir] = format_number(net, "#0.000");
  if (n == 1) {
    SetKs2Text(f, d.cells, format_number(net, "#0.000"));
    return;
  }
  // Equal shares at three decimals; the last chamber takes the rest, so they add up to net.
  const std::string share = format_number(net / n, "#0.000");
  // The share is read back from its rounded text, so the remainder is taken from what the boxes
  // show and not from net / n.
  const double w = Val(share);
  for (int i = 0; i < n - 1; ++i)
    SetKs2Text(f, d.cells + i, share);
  // For a net of 10.000 and three chambers the shares are 3.333, 3.333 and 10 - 2 * 3.333 = 3.334.
  SetKs2Text(f, d.cells + n - 1, format_number(net - (n - 1) * w, "#0.000"));
}

void SetLayerHeading(KsnForm& f) {
  f.Dflg_Ks.SetCellText(0, kLyrColT0, f.lyr_mode == 0 ? kHeadCommon : kHeadT0);
}

// Row 0 sums and row 1 differences against fill_h of the companion grid.
void FillSumRows(KsnForm& f, const std::array<double, kCellMax>& s) {
  // Thickness columns start at 2 in both grids, hence i + 2.
  for (int i = 0; i < kCellMax; ++i) {
    f.MSFlexGrid1.SetText(0, i + 2, format_number(s[i], "0.000"));
    const std::string diff = format_number(s[i] - f.fill_h, "0.000");
    f.MSFlexGrid1.SetText(1, i + 2, diff);
    // The colour is judged on the formatted text, so a difference that shows as 0.000 is blue even
    // if it is not exactly zero.
    f.MSFlexGrid1.SetForeColor(1, i + 2, diff == "0.000" ? kSumBlue : kSumRed);
  }
}

} // namespace

// Outer size less side walls and partitions. With 10.0 outside, side walls of 0.4, partitions of
// 0.2 and three chambers this is 10 - 2 * 0.4 - 2 * 0.2 = 8.8, or 9.2 when one side wall counts.
// The result may be zero or negative; callers test for that.
double KsnNetOf(const KsnForm& f, int dir) {
  const Dir d = DirOf(f, dir);
  return Val(f.txt_KS2[d.outer]) - d.sides * Val(f.txt_KS2[d.outer + 1]) -
         (CountOf(f, dir) - 1) * Val(f.txt_KS2[d.outer + 2]);
}

// Code that changes a size box goes through here so that the chamber sum follows. Unchanged text
// returns early, and a box outside the two chamber ranges changes no sum.
void SetKs2Text(KsnForm& f, int i, std::string_view text) {
  if (i < 0 || i >= kKs2Cnt || f.txt_KS2[i] == text)
    return;
  f.txt_KS2[i] = std::string(text);
  if (i >= f.cellx_no && i < f.cellx_no + kCellMax)
    RefreshCellSum(f, 0);
  else if (i >= f.celly_no && i < f.celly_no + kCellMax)
    RefreshCellSum(f, 1);
}

void SetKsRotText(KsnForm& f, int i, std::string_view text) {
  if (i < 0 || i >= kKsRotCnt || f.txt_KSRot[i] == text)
    return;
  f.txt_KSRot[i] = std::string(text);
  RefreshPitchSum(f);
}

// Stores the choice, then updates what depends on it: index 0 is the footing type, 1 and 2 the
// chamber counts of the two directions. Other indexes are just stored.
void SetCboKs1(KsnForm& f, int index, int k) {
  if (index < 0 || index >= static_cast<int>(f.cbo_KS1.size()))
    return;
  f.cbo_KS1[index] = k;
  if (index == 0) {
    for (int i : {9, 10, 11})
      f.txt_KS2_visible[i] = FootingOfIndex(k) != Footing::none;
    return;
  }
  if (index != 1 && index != 2)
    return;
  const int dir = index - 1;
  const Dir d = DirOf(f, dir);
  // k is the count less one, so i <= k shows k + 1 boxes; hidden boxes keep their text.
  for (int i = 0; i < kCellMax; ++i)
    f.txt_KS2_visible[d.cells + i] = i <= k;
  f.txt_KS2_visible[d.outer + 2] = k > 0;
  int& last = dir == 0 ? f.cellx_idx : f.celly_idx;
  // Choosing the same count again changes nothing here. A new count renews the net text and the
  // sum but leaves the chamber sizes as they are, so the sum's colour tells whether they still
  // fit.
  if (k != last) {
    const double net = KsnNetOf(f, dir);
    if (net > 0)
      f.net[dir] = format_number(net, "#0.000");
    RefreshCellSum(f, dir);
    // cellx_idx is also read when the block is stored: a common layer thickness is copied to
    // chambers 0 to cellx_idx.
    last = k;
  }
  if (dir == 0)
    ShowLayerThicknessCols(f);
}

// Mode 0 gives a layer one thickness for all chambers, mode 1 a thickness per chamber. The mode
// must be set before the columns are shown, since the heading depends on it.
void ClickOption1(KsnForm& f, int index) {
  f.Option1 = index;
  f.lyr_mode = index == 0 ? 0 : 1;
  ShowLayerThicknessCols(f);
}

void ClickOption2(KsnForm& f, int index) {
  // Kept before side_mode is overwritten, because the test below needs both the old and the new
  // choice.
  const int previous = f.side_mode;
  f.Option2 = index;
  f.side_mode = index;
  // The store prefers side_outside over side_mode, so it is emptied to let the choice just made
  // take effect.
  f.side_outside.reset();
  // Between "港外のみ" and "港内のみ" the net width stays the same.
  if (previous == 0 || index == 0)
    DistributeCellWidths(f);
}

// Remembers the focused box for the yellow mark of the schematic and its value for LeaveKs2, which
// must be called for the same box.
void EnterKs2(KsnForm& f, int i) {
  f.lin_no = i;
  f.lin_val = Val(f.txt_KS2[i]);
}

// Normalises the text first and then compares numbers, so retyping 5.000 as 5 does not count as a
// change. Boxes 0 to 2 redistribute the widths, 3 to 5 the lengths; the later ones redistribute
// nothing.
void LeaveKs2(KsnForm& f, int i) {
  SetKs2Text(f, i, format_number(Val(f.txt_KS2[i]), "###0.000"));
  f.lin_no = -1;
  // Hand-entered chamber sizes stay until a size of their direction really changes.
  if (Val(f.txt_KS2[i]) == f.lin_val)
    return;
  if (i <= 2)
    DistributeCellWidths(f);
  else if (i <= 5)
    DistributeCellLengths(f);
}

// Unit weights (1, 2) get two decimals and the position (3, 4) three; other boxes stay as typed.
void LeaveKs1(KsnForm& f, int i) {
  if (i == 1 || i == 2)
    f.txt_KS1[i] = format_number(Val(f.txt_KS1[i]), "###0.00");
  else if (i == 3 || i == 4)
    f.txt_KS1[i] = format_number(Val(f.txt_KS1[i]), "###0.000");
}

// While this is -1 PaintKsnSchematic draws nothing, leaving the picture to the top band; LeaveKsh
// sets it back to 0.
void EnterKsh(KsnForm& f, int) {
  f.hachi_pic_on = -1;
}

void LeaveKsh(KsnForm& f, int i) {
  f.hachi_pic_on = 0;
  if (i >= 0 && i < kKshCnt)
    f.txt_KSH[i] = format_number(Val(f.txt_KSH[i]), "0.000");
}

void LeaveKsRot(KsnForm& f, int i) {
  if (i >= 0 && i < kKsRotCnt)
    SetKsRotText(f, i, format_number(Val(f.txt_KSRot[i]), "0.000"));
}

void DistributeCellWidths(KsnForm& f) {
  Distribute(f, 0);
}

void DistributeCellLengths(KsnForm& f) {
  Distribute(f, 1);
}

// Adds just the chambers in use, so text left in hidden boxes does not count. Blue means the sum
// matches the stored net text, not a freshly computed net.
void RefreshCellSum(KsnForm& f, int dir) {
  const Dir d = DirOf(f, dir);
  double s = 0;
  for (int i = 0; i < CountOf(f, dir); ++i)
    s += Val(f.txt_KS2[d.cells + i]);
  f.sum[dir].text = format_number(s, "0.000");
  f.sum[dir].color = std::fabs(s - Val(f.net[dir])) <= kTol ? kSumBlue : kSumRed;
}

// Adds the pitches and compares them with the block height in box 6. Values within the tolerance
// are skipped, as they are when the pitches are stored.
void RefreshPitchSum(KsnForm& f) {
  double p = 0;
  for (const std::string& t : f.txt_KSRot)
    if (std::fabs(Val(t)) > kTol)
      p += Val(t);
  f.lbl_KSRotA.text = format_number(p, "0.000");
  // Exact comparison works for empty boxes, because skipped values leave p at its initial 0; black
  // then means there is nothing to judge.
  if (p == 0)
    f.lbl_KSRotA.color = kSumBlack;
  else
    f.lbl_KSRotA.color = std::fabs(p - Val(f.txt_KS2[6])) <= kTol ? kSumBlue : kSumRed;
}

// Rebuilds both grids from LyrBuf, not from the cells. Typed cells are lost unless ReadLayerGrid
// has run before, which is the order MoveKsnPage keeps.
void BuildLayerGrid(KsnForm& f) {
  plat::GridCells& g = f.Dflg_Ks;
  const int rows = static_cast<int>(f.LyrBuf.rows.size());
  // Five rows to type into; a block with more layers gets a row for each.
  g.SetRowCount(1 + std::max(kLyrBufRows, rows));
  g.SetColCount(kLyrCols);
  g.SetHeaderRows(1);
  g.SetHeaderCols(1);
  const std::array<const char*, kLyrCols> heads = {"No.",          "名 称  (半角16文字)",
                                                   kHeadT0,        "  層厚   B室",
                                                   "  層厚   C室", "  層厚   D室",
                                                   "  層厚   E室", "  層厚   F室",
                                                   "  層厚   G室", "  層厚   H室",
                                                   "飽和",         "湿潤",
                                                   "水中",         "部分係数",
                                                   "抜出しSW"};
  for (int c = 0; c < kLyrCols; ++c) {
    g.SetCellText(0, c, heads[c]);
    g.SetColWidth(c, kLyrColWidths[c]);
  }
  g.SetLayoutCode(4);
  g.SetColLayoutCode(0, 4);
  g.SetRowHeight(0, 420);
  g.SetDefaultRowHeight(270);
  g.SetColCellKind(kColPsf, 1);
  g.SetColListItems(kColPsf, kPsfListItems);
  g.SetColFormat(kColOut, "0");
  // Rewrites the typed text with the conversion ReadLayerGrid uses, so the cell shows the number
  // that will be stored.
  g.SetColStoreRule(
      kColOut, [](std::string_view typed) { return plat::format_number(OutOfCell(typed), "0"); });
  g.SetColCodes(kColOut, 0, 3);
  g.SetColCodeWords(kColOut, "抜出しSW",
                    {"自重控除しない", "自重控除する,載荷重としない", "自重控除する,載荷重とする",
                     "自重控除する,土圧作用しない"});
  g.SetColMaxBytes(kColName, kTypedNameBytes);
  for (int c = kColName + 1; c < kColPsf; ++c)
    g.SetColNumbers(c, "0.000");
  g.SetColVisible(kColOut, KsnPullOutShown(f));
  for (int r = 1; r < g.RowCount(); ++r)
    g.SetCellText(r, 0, std::to_string(r));
  // Record j goes to row j + 1, below the heading. The row is one tab-separated string whose
  // fields must follow the column order of heads.
  for (int j = 0; j < rows; ++j) {
    const KsnLyrRec& l = f.LyrBuf.rows[j];
    std::string t = std::to_string(j + 1) + "\t" + l.Name;
    int c = kColName + 1;
    for (int k = 0; k < kCellMax; ++k)
      t += "\t" + g.NumberText(c++, l.T[k]);
    for (double v : {l.GammaSat, l.GammaWet, l.GammaSub})
      t += "\t" + g.NumberText(c++, v);
    t += "\t" + PsfText(l.Psf) + "\t" + std::to_string(l.Out);
    g.RowText(j + 1, t);
  }

  // The companion grid has no heading row and takes the same column widths, so its sums stand in
  // line with the thickness columns.
  plat::DisplayCells& s = f.MSFlexGrid1;
  s.SetRows(2);
  s.SetCols(kLyrCols);
  s.SetFixedRows(0);
  s.SetFixedCols(1);
  for (int c = 0; c < kLyrCols; ++c)
    s.SetColWidth(c, kLyrColWidths[c]);
  s.SetColWidth(kColOut, KsnPullOutShown(f) ? kLyrColWidths[kColOut] : 0);
  s.SetColAlignment(1, 0);
  std::array<double, kCellMax> sums{};
  for (const KsnLyrRec& l : f.LyrBuf.rows)
    for (int i = 0; i < kCellMax; ++i)
      sums[i] += l.T[i];
  s.SetText(0, 1, "  設定層厚－合計");
  s.SetText(1, 1, "  層厚差");
  // Needs a current fill_h, so UpdateFillHeight has to run before the build.
  FillSumRows(f, sums);
  // Set before the call below, which returns at once while it is 0.
  f.grid_ok = -1;
  ShowLayerThicknessCols(f);
}

// Option and combo reactions may come here before the grids are built; the guard makes those calls
// harmless, and the build ends by calling this itself.
void ShowLayerThicknessCols(KsnForm& f) {
  if (f.grid_ok == 0)
    return;
  const int m = ChambersInUse(f);
  SetLayerHeading(f);
  for (int i = 0; i < kCellMax; ++i) {
    // Columns are hidden, not emptied, so thicknesses return when the chamber count grows again.
    f.Dflg_Ks.SetColVisible(kLyrColT0 + i, i < m);
    f.MSFlexGrid1.SetColWidth(kLyrColT0 + i, i < m ? kLyrColWidths[kLyrColT0 + i] : 0);
  }
}

// Takes the cells over into LyrBuf, one record per data row, including thickness columns that are
// hidden.
void ReadLayerGrid(KsnForm& f) {
  const plat::GridCells& g = f.Dflg_Ks;
  const int cnt = g.DataRowCount();
  f.LyrBuf.rows.resize(cnt);
  for (int i = 0; i < cnt; ++i) {
    const int r = g.HeaderRows() + i;
    KsnLyrRec& l = f.LyrBuf.rows[i];
    l.Name = g.CellText(r, kColName);
    for (int k = 0; k < kCellMax; ++k)
      l.T[k] = Val(g.CellText(r, kLyrColT0 + k));
    l.GammaSat = Val(g.CellText(r, kColGammaSat));
    l.GammaWet = Val(g.CellText(r, kColGammaSat + 1));
    l.GammaSub = Val(g.CellText(r, kColGammaSat + 2));
    l.Out = OutOfCell(g.CellText(r, kColOut));
    l.Psf = PsfOfText(g.CellText(r, kColPsf));
  }
}

// Sums the cells themselves, so typed thicknesses count before ReadLayerGrid has taken them over.
void RefreshLayerSums(KsnForm& f) {
  const plat::GridCells& g = f.Dflg_Ks;
  std::array<double, kCellMax> sums{};
  for (int j = 0; j < g.DataRowCount(); ++j)
    for (int i = 0; i < kCellMax; ++i)
      sums[i] += Val(g.CellText(g.HeaderRows() + j, kLyrColT0 + i));
  FillSumRows(f, sums);
}

// A caisson (blk_no 0) loses its bottom slab from the height: 12.000 with a slab of 0.600 leaves
// 11.400. A cellular block has no slab and keeps the full height. fill_h is set first because the
// difference row is computed from it.
void UpdateFillHeight(KsnForm& f) {
  const double h = Val(f.txt_KS2[6]);
  f.fill_h = f.blk_no == 0 ? h - Val(f.txt_KS2[7]) : h;
  f.Lbl_KS3 = format_number(f.fill_h, "#0.000");
  RefreshLayerSums(f);
}

} // namespace qlv
