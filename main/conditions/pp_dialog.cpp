/*
 * Carries the passive earth pressure input between the project and a form made of three tide
 * tables, one soil table and three option choices. ShowPpInput rebuilds the tables and sets the
 * choices; StorePpInput reads them back by fixed column numbers, so a column moved in a fill
 * function must move in the store too. In all the tables row 0 is the heading and point p stands
 * in row p + 1.
 */
#include "main/conditions/pp_dialog.h"

#include "rules/input_domains.h"

#include "main/project/strtool.h"
#include "platform/input_numbers.h"

namespace qlv {
namespace {

constexpr int kPpPoints = kPpRows - 1;
constexpr long kPpTideEvenColor = 0xD0FFFF;
constexpr long kPpSoilEvenColor = 0xFFFFD0;

void LayOut(plat::GridCells& g, int cols) {
  g.ClearAll();
  g.SetRowCount(kPpRows);
  g.SetColCount(cols);
  g.SetHeaderRows(1);
  g.SetHeaderCols(1);
}

// The switch cell as the store keeps it: the cell shows Sw - 1, and Sw is the number read plus
// one, rounded to an integer with a half to the even one.
int16_t SwOfCell(std::string_view text) {
  return plat::to_int16(plat::leading_number(text) + 1);
}

void Shape(plat::GridCells& g) {
  g.SetLayoutCode(4);
  g.SetColLayoutCode(0, 4);
  g.SetRowHeight(0, 750);
  for (int r = 1; r < kPpRows; ++r)
    g.SetRowHeight(r, 270);
  g.SetColWidth(0, 1575);
}

} // namespace

// Point 2 is labelled "c点" or "Sec.3" depending on KntNameSw, followed by its level in brackets. A
// point with a negative No gets the bare "c" or "Sec.3" without a level.
std::string PpRowLabel(const Project& prj, int p) {
  const bool letters = prj.KntNameSw == 0;
  std::string label =
      letters ? std::string(1, static_cast<char>('a' + p)) : "Sec." + std::to_string(p + 1);
  if (prj.KntDat[p].No < 0)
    return label;
  return label + (letters ? "点" : "") + " (" + FormatFixed(prj.KntDat[p].Y, 7, 3, 0, 0) + "m)";
}

void FillPpTideGrid(plat::GridCells& g, const Project& prj, int tide) {
  static constexpr const char* kTide[] = {"LWL時", "HWL時", "任意潮位"};
  static constexpr const auto& kState = eng::kCaseStateNames;
  LayOut(g, 7);
  g.SetCellText(0, 0, "検討点");
  // Each state takes two columns, R at 1 + 2s and MR at 2 + 2s, so state 2 fills columns 5 and 6.
  for (int s = 0; s < 3; ++s)
    for (int v = 0; v < 2; ++v)
      g.SetCellText(0, 1 + 2 * s + v,
                    std::string(kTide[tide]) + "\r\n" + kState[s] + "\r\n" + (v ? "MR" : "R"));
  Shape(g);
  for (int c = 1; c < 7; ++c) {
    g.SetColWidth(c, c % 2 ? 850 : 950);
    g.SetColNumbers(c, "0.000");
  }
  for (int p = 0; p < kPpPoints; ++p) {
    std::string row = PpRowLabel(prj, p);
    // The value arrays hold three states per tide in one run: tide 1, state 2 is entry 3 * 1 + 2 =
    // 5.
    for (int s = 0; s < 3; ++s)
      row += "\t" + g.NumberText(1 + 2 * s, prj.PpVal[p][3 * tide + s]) + "\t" +
             g.NumberText(2 + 2 * s, prj.PpValMr[p][3 * tide + s]);
    g.RowText(p + 1, row);
    g.SetRowBackColor(p + 1, p % 2 == 0 ? kPpTideEvenColor : 0);
  }
}

void FillPpSoilGrid(plat::GridCells& g, const Project& prj) {
  static constexpr const char* kHead[] = {"検討点", "SW", "天端標高", "天端幅", "底面幅",
                                          "γ",      "γ'", "φ",        "δ",      "k'"};
  LayOut(g, 10);
  for (int c = 0; c < 10; ++c)
    g.SetCellText(0, c, kHead[c]);
  g.SetColFormat(1, "0");
  // The typed text goes through the same rounding as the store, so the cell shows what will be
  // kept. Typing 0.5 gives 1.5, rounded to 2 and shown as "1"; typing 1.5 gives 2.5, which also
  // rounds to 2 and shows "1".
  g.SetColStoreRule(
      1, [](std::string_view typed) { return plat::format_number(SwOfCell(typed) - 1, "0"); });
  // The cell shows Sw - 1: 0 not computed, 1 computed, as the note under the table says.
  g.SetColCodes(1, 0, 1);
  g.SetColCodeWords(1, "SW 受働土圧計算", {"計算しない", "計算する"});
  Shape(g);
  for (int c = 1; c < 10; ++c) {
    g.SetColWidth(c, 850);
    g.SetColNumbers(c, "0.000");
  }
  for (int p = 0; p < kPpPoints; ++p) {
    const PpRec& d = prj.PpDat[p];
    std::string row = PpRowLabel(prj, p) + "\t" + g.NumberText(1, d.Sw - 1);
    // The label and the switch take columns 0 and 1. The order of the list below must match kHead
    // and the column numbers read in StorePpInput.
    int c = 2;
    for (double v : {d.TopLv, d.TopW, d.BaseW, d.Gamma, d.GammaW, d.Phi, d.Delta, d.Kd})
      row += "\t" + g.NumberText(c++, v);
    g.RowText(p + 1, row);
    g.SetRowBackColor(p + 1, p % 2 == 0 ? kPpSoilEvenColor : 0);
  }
}

void ShowPpInput(PpForm& f, const Project& prj) {
  for (int tide = 0; tide < 3; ++tide)
    FillPpTideGrid(f.DGridPpA[tide], prj, tide);
  FillPpSoilGrid(f.DGridPpB, prj);
  // A stored value with no button becomes -1. A PpMode of 5, for instance, shows no choice and is
  // still 5 after the store unless the user picks one.
  f.Option3 = prj.PpMode >= 0 && prj.PpMode <= 2 ? prj.PpMode : -1;
  f.Option1 = prj.PpShijiSw == 0 || prj.PpShijiSw == 1 ? prj.PpShijiSw : -1;
  f.Option2 = prj.PpFpConv == 0 || prj.PpFpConv == 1 ? prj.PpFpConv : -1;
}

// The table values of all points are overwritten whether or not they were edited; only the three
// options can be left alone. The point names and levels shown in the labels are not read back.
void StorePpInput(const PpForm& f, Project& prj) {
  for (int tide = 0; tide < 3; ++tide) {
    const plat::GridCells& g = f.DGridPpA[tide];
    for (int p = 0; p < kPpPoints; ++p)
      for (int s = 0; s < 3; ++s) {
        // These offsets mirror FillPpTideGrid: for tide 2 and state 1, entry 7 comes from columns
        // 3 and 4 of the third table.
        prj.PpVal[p][3 * tide + s] = plat::leading_number(g.CellText(p + 1, 2 * s + 1));
        prj.PpValMr[p][3 * tide + s] = plat::leading_number(g.CellText(p + 1, 2 * s + 2));
      }
  }
  const plat::GridCells& g = f.DGridPpB;
  for (int p = 0; p < kPpPoints; ++p) {
    PpRec& d = prj.PpDat[p];
    auto v = [&](int c) { return plat::leading_number(g.CellText(p + 1, c)); };
    // The switch cannot go through v like the other fields, because the cell is one lower than the
    // stored value: cell 0 is kept as 1 and cell 1 as 2.
    d.Sw = SwOfCell(g.CellText(p + 1, 1));
    d.TopLv = v(2);
    d.TopW = v(3);
    d.BaseW = v(4);
    d.Gamma = v(5);
    d.GammaW = v(6);
    d.Phi = v(7);
    d.Delta = v(8);
    d.Kd = v(9);
  }
  // A group showing no choice (a stored value outside it) keeps the value until the user picks.
  if (f.Option3 >= 0)
    prj.PpMode = f.Option3 == 0 ? 0 : f.Option3 == 1 ? 1 : 2;
  if (f.Option1 >= 0)
    prj.PpShijiSw = f.Option1 == 0 ? 0 : 1;
  if (f.Option2 >= 0)
    prj.PpFpConv = f.Option2 == 0 ? 0 : 1;
}

} // namespace qlv
