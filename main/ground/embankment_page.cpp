#include "main/ground/embankment_page.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/input_numbers.h"

namespace qlv {
namespace {

constexpr const char* kPointHint = "開始点は、最上検討点の最上土圧作用点から設定して下さい。";
constexpr const char* kLayerHint = "盛土部分の上側の層から設定して下さい。（最大３層）";

struct GridLayout {
  int rows;
  std::vector<const char*> headings;
  std::vector<int> widths;
  const char* hint;
};

void LayOut(plat::GridCells& g, const GridLayout& l) {
  g.ClearAll();
  g.SetRowCount(l.rows);
  g.SetColCount(static_cast<int>(l.headings.size()));
  g.SetHeaderRows(1);
  g.SetHeaderCols(1);
  for (int c = 0; c < g.ColCount(); ++c) {
    g.SetColWidth(c, l.widths[c]);
    g.SetCellText(0, c, l.headings[c]);
    if (c > 0) {
      g.SetColHint(c, l.hint);
      g.SetColNumbers(c, "##0.000");
    }
  }
  g.SetDefaultRowHeight(270);
  g.SetLayoutCode(4);
  // Every row shows its number, also one the user has yet to fill.
  for (int r = 1; r < g.RowCount(); ++r)
    g.SetCellText(r, 0, plat::format_number(r, "#0"));
}

// The counted rows (1..DataRowCount) that hold some text outside the No. column. A wholly empty
// row among them would read as a point at (0, 0) and bend the ground surface through the origin.
std::vector<int> FilledRows(const plat::GridCells& g) {
  std::vector<int> rows;
  const int last = std::min(g.DataRowCount(), g.RowCount() - 1);
  for (int r = g.HeaderRows(); r <= last; ++r) {
    bool any = false;
    for (int c = g.HeaderCols(); c < g.ColCount() && !any; ++c)
      any = g.CellText(r, c).find_first_not_of(' ') != std::string::npos;
    if (any)
      rows.push_back(r);
  }
  return rows;
}

} // namespace

void LoadEmbankmentPage(EmbankmentForm& f, const Project& prj) {
  LayOut(f.Dflg_mkj, {kMoritsuchiMax + 1, {"No.", "X", "Y"}, {500, 1200, 1200}, kPointHint});
  const int pts = std::clamp(prj.MoritsuchiCnt, 0, kMoritsuchiMax);
  for (int k = 0; k < pts; ++k)
    f.Dflg_mkj.RowText(k + 1, plat::format_number(k + 1, "#0") + "\t" +
                                  f.Dflg_mkj.NumberText(1, prj.MoritsuchiX[k]) + "\t" +
                                  f.Dflg_mkj.NumberText(2, prj.MoritsuchiY[k]));
  // "No." needs 420 twips in the application font; the unit weights (two integer digits) give
  // them back, so the columns keep their 2900 twips inside the 3030-twip grid and no horizontal
  // bar hides the layers.
  LayOut(f.Dflg_mrd,
         {kMoritsuchiLayMax + 1, {"No.", "層上限", "γ", "γ'"}, {420, 1000, 740, 740}, kLayerHint});
  const int lays = std::clamp(prj.MoritsuchiLayCnt, 0, kMoritsuchiLayMax);
  for (int k = 0; k < lays; ++k)
    f.Dflg_mrd.RowText(k + 1, plat::format_number(k + 1, "#0") + "\t" +
                                  f.Dflg_mrd.NumberText(1, prj.MoritsuchiLayTop[k]) + "\t" +
                                  f.Dflg_mrd.NumberText(2, prj.MoritsuchiLayGamma[k]) + "\t" +
                                  f.Dflg_mrd.NumberText(3, prj.MoritsuchiLayGammaW[k]));
}

void StoreEmbankmentPoints(const plat::GridCells& g, Project& prj) {
  const std::vector<int> rows = FilledRows(g);
  const int n = std::min(static_cast<int>(rows.size()), kMoritsuchiMax);
  prj.MoritsuchiCnt = n;
  for (int k = 0; k < n; ++k) {
    prj.MoritsuchiX[k] = plat::leading_number(g.CellText(rows[k], 1));
    prj.MoritsuchiY[k] = plat::leading_number(g.CellText(rows[k], 2));
  }
}

void StoreEmbankmentPage(const EmbankmentForm& f, Project& prj) {
  StoreEmbankmentPoints(f.Dflg_mkj, prj);
  const plat::GridCells& g = f.Dflg_mrd;
  const std::vector<int> rows = FilledRows(g);
  const int n = std::min(static_cast<int>(rows.size()), kMoritsuchiLayMax);
  prj.MoritsuchiLayCnt = n;
  for (int k = 0; k < n; ++k) {
    prj.MoritsuchiLayTop[k] = plat::leading_number(g.CellText(rows[k], 1));
    prj.MoritsuchiLayGamma[k] = plat::leading_number(g.CellText(rows[k], 2));
    prj.MoritsuchiLayGammaW[k] = plat::leading_number(g.CellText(rows[k], 3));
  }
}

void EmbankmentPointsChanged(const EmbankmentForm& f, Project& prj, SectionRefresh& view) {
  StoreEmbankmentPoints(f.Dflg_mkj, prj);
  view.FitAndRepaint();
}

} // namespace qlv
