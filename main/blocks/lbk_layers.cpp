// The backfill layer table of the L-shaped block dialog and its sum labels.
#include <algorithm>

#include "main/blocks/lbk_form.h"
#include "platform/input_numbers.h"

namespace qlv {

namespace {
using plat::format_number;
using plat::leading_number;
constexpr int kCols = 7;
constexpr int kColName = 1, kColT = 2, kColPsf = 6;
} // namespace

// Lays out the table, then fills it from the stored block. LyrBuf is not touched here;
// ReadLbkLayerGrid takes the cells into it.
void BuildLbkLayerGrid(LbkForm& f, const BlkRec& b) {
  plat::GridCells& g = f.Dflg_LB;
  // The stored count is cut to 0..kLyrMax before it sizes the table and indexes the layer arrays
  // of the record.
  const int layers = std::clamp(b.LbkLyrCnt, 0, kLyrMax);
  // Five rows to type into; a stored block with more layers gets a row for each.
  g.SetRowCount(1 + std::max(kLyrBufRows, layers));
  g.SetColCount(kCols);
  g.SetHeaderRows(1);
  g.SetHeaderCols(1);
  const char* heads[kCols] = {"No.",     "名 称  (半角16文字)", "層厚", "飽和", "湿潤", "水中",
                              "部分係数"};
  // Thickness and unit weights hold five integer digits and three decimals, the name its 16
  // half-width characters; the grid scrolls.
  const int widths[kCols] = {400, 1980, 1080, 1080, 1080, 1080, 840};
  for (int c = 0; c < kCols; ++c) {
    g.SetCellText(0, c, heads[c]);
    g.SetColWidth(c, widths[c]);
  }
  g.SetLayoutCode(4);
  g.SetColLayoutCode(0, 4);
  g.SetRowHeight(0, 400);
  g.SetDefaultRowHeight(270);
  g.SetColCellKind(kColPsf, 1);
  g.SetColListItems(kColPsf, kPsfListItems);
  g.SetColMaxBytes(kColName, kTypedNameBytes);
  for (int c = kColName + 1; c < kColPsf; ++c)
    g.SetColNumbers(c, "0.000");
  // Every data row gets its number, also the empty ones below the stored layers.
  for (int r = 1; r < g.RowCount(); ++r)
    g.SetCellText(r, 0, std::to_string(r));
  for (int j = 0; j < layers; ++j)
    g.RowText(j + 1, std::to_string(j + 1) + "\t" + b.LbkLyrName[j] + "\t" +
                         g.NumberText(kColName + 1, b.LbkLyrT[j]) + "\t" +
                         g.NumberText(kColName + 2, b.LbkLyrGammaSat[j]) + "\t" +
                         g.NumberText(kColName + 3, b.LbkLyrGammaWet[j]) + "\t" +
                         g.NumberText(kColName + 4, b.LbkLyrGammaSub[j]) + "\t" +
                         PsfText(b.LbkLyrPsf[j]));
}

// Rebuilds LyrBuf from the cells, one record per data row. Assigning fresh records first drops
// rows from an earlier read and leaves fields without a column at their defaults.
void ReadLbkLayerGrid(LbkForm& f) {
  const plat::GridCells& g = f.Dflg_LB;
  const int n = g.DataRowCount();
  f.LyrBuf.rows.assign(n, KsnLyrRec{});
  for (int i = 0; i < n; ++i) {
    const int r = g.HeaderRows() + i;
    KsnLyrRec& l = f.LyrBuf.rows[i];
    l.Name = g.CellText(r, kColName);
    l.T[0] = leading_number(g.CellText(r, kColT));
    l.GammaSat = leading_number(g.CellText(r, 3));
    l.GammaWet = leading_number(g.CellText(r, 4));
    l.GammaSub = leading_number(g.CellText(r, kLbkColSub));
    l.Psf = PsfOfText(g.CellText(r, kColPsf));
  }
}

// Sums the thickness cells of the table itself, so LyrBuf need not be read first. Lbl_LB3[1] must
// already hold its figure, since the difference is taken from that text.
void RefreshLbkSums(LbkForm& f) {
  const plat::GridCells& g = f.Dflg_LB;
  double sum = 0;
  for (int i = 0; i < g.DataRowCount(); ++i)
    sum += leading_number(g.CellText(g.HeaderRows() + i, kColT));
  // With "2.000" in label 1 and layers of 1.5 and 1.0, label 3 shows "2.500" and this one "0.500";
  // thinner layers give a negative figure.
  f.Lbl_LB3[5] = format_number(sum - leading_number(f.Lbl_LB3[1]), "###0.000");
  f.Lbl_LB3[3] = format_number(sum, "###0.000");
}

} // namespace qlv
