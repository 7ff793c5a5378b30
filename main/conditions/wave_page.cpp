#include "main/conditions/wave_page.h"

#include <string>

#include "platform/input_numbers.h"

namespace qlv {
namespace {

constexpr int kCols = 10;
constexpr const char* kHeadings[kCols] = {"",
                                          "潮位(m)",
                                          "設計波高   HD(m)",
                                          "波長SW",
                                          "  周期     Ｔ(s)",
                                          "  波長     Ｌ(m)",
                                          " A位置   標高(m)",
                                          " B位置   標高(m)",
                                          "揚圧力SW",
                                          "残留水圧SW"};
constexpr const char* kLenChoices[] = {"Tより計算", "L直接入力"};
constexpr const char* kOffChoices[] = {"考慮する", "考慮しない"};
constexpr const char* kHintZa = "「直立壁前面における海面高さ」を入力します。";
constexpr const char* kHintZb =
    "「根固め工、又はマウンド被覆工天端のいずれか高い方の海底高さ」を入力します。";

// The list text of a switch: 0 the first choice, 1 the second; none for a value outside them (as
// a file may hold it, which the check before a run names), kept until the user picks one.
const char* Choice(const char* const* choices, int v) {
  return v == 0 || v == 1 ? choices[v] : "";
}
void StoreChoice(const char* const* choices, const std::string& text, int& v) {
  if (text == choices[0])
    v = 0;
  else if (text == choices[1])
    v = 1;
}

} // namespace

void LoadWavePage(WaveForm& f, const Project& prj) {
  f.opt_gm10 = prj.WaveFormula == 0 || prj.WaveFormula == 1 ? prj.WaveFormula : -1;
  plat::GridCells& g = f.Dflg_Fnami;
  g.ClearAll();
  g.SetRowCount(4);
  g.SetColCount(kCols);
  g.SetHeaderRows(1);
  g.SetHeaderCols(2);
  for (int c = 0; c < kCols; ++c)
    g.SetCellText(0, c, kHeadings[c]);
  // The tide level is centred as the tide name is: both are labels, not boxes typed into.
  for (int c : {0, 1, 3, 8, 9})
    g.SetColLayoutCode(c, 4);
  g.SetLayoutCode(4);
  g.SetRowHeight(0, 750);
  g.SetDefaultRowHeight(250);
  for (int c = 0; c < kCols; ++c)
    g.SetColWidth(c, c == 0 || c == 3 || c == 8 || c == 9 ? 1100 : kWaveGridDefaultColWidth);
  for (int c : {3, 8, 9})
    g.SetColCellKind(c, 1);
  // The tide's level (a label column) shows in the pattern of the values typed beside it.
  for (int c : {1, 2, 4, 5, 6, 7})
    g.SetColNumbers(c, "###0.000");
  g.SetColListItems(3, "Tより計算|L直接入力");
  g.SetColListItems(8, "考慮する|考慮しない");
  g.SetColListItems(9, "考慮する|考慮しない");
  g.LockColumnWhen(4, 3, kLenChoices[1]);
  g.LockColumnWhen(5, 3, kLenChoices[0]);
  g.SetColHint(6, kHintZa);
  g.SetColHint(7, kHintZb);
  for (int t = 0; t < kTideCnt; ++t) {
    // Each number in its column's pattern, as a commit shows it.
    auto n = [&](int c, double v) { return g.NumberText(c, v) + "\t"; };
    const std::string row = prj.CaseTideNm[t] + "\t" + n(1, prj.CaseTide[t]) + n(2, prj.WaveHd[t]) +
                            Choice(kLenChoices, prj.WaveLenSw[t]) + "\t" + n(4, prj.WaveT[t]) +
                            n(5, prj.WaveL[t]) + n(6, prj.WaveZa[t]) + n(7, prj.WaveZb[t]) +
                            Choice(kOffChoices, prj.UpliftOff[t]) + "\t" +
                            Choice(kOffChoices, prj.ZansuiOff[t]);
    g.RowText(t + 1, row);
  }
}

void StoreWavePage(const WaveForm& f, Project& prj) {
  if (f.opt_gm10 == 0 || f.opt_gm10 == 1)
    prj.WaveFormula = f.opt_gm10;
  const plat::GridCells& g = f.Dflg_Fnami;
  auto num = [&](int r, int c) { return plat::leading_number(g.CellText(r, c)); };
  for (int t = 0; t < kTideCnt; ++t) {
    const int r = t + 1;
    prj.WaveHd[t] = num(r, 2);
    StoreChoice(kLenChoices, g.CellText(r, 3), prj.WaveLenSw[t]);
    prj.WaveT[t] = num(r, 4);
    prj.WaveL[t] = num(r, 5);
    prj.WaveZa[t] = num(r, 6);
    prj.WaveZb[t] = num(r, 7);
    StoreChoice(kOffChoices, g.CellText(r, 8), prj.UpliftOff[t]);
    StoreChoice(kOffChoices, g.CellText(r, 9), prj.ZansuiOff[t]);
  }
}

} // namespace qlv
