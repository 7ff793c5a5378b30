#include "main/ground/fai_dialog.h"

#include <algorithm>
#include <cmath>

#include "main/project/marume.h"
#include "platform/input_numbers.h"
#include "platform/mark_range.h"

namespace qlv {
namespace {

constexpr int kInputCols = 3;
constexpr long kInputStripeBgr = 0xD0FFFF;        // RGB(255, 255, 208)
constexpr plat::Rgb kResultStripe{208, 255, 255}; // RGB(208, 255, 255)
constexpr Rgb kLevelGrid{220, 220, 220}, kFaiGrid{191, 191, 191};
constexpr Rgb kBlack{0, 0, 0}, kWhite{255, 255, 255}, kPointBlue{0, 0, 255},
    kAdoptMagenta{255, 0, 255};

double Round(const Project& prj, double v, double unit, int mode) {
  return RoundValue(v, unit, mode, prj.MarumeRuleSw, prj.MarumeSw);
}

std::string Fmt(double v, const char* pattern) {
  return plat::format_number(v, pattern);
}

bool Blank(const std::string& s) {
  return s.find_first_not_of(' ') == std::string::npos;
}

// A bound rounded outward to a multiple of 5: lower bounds down, upper bounds up, in the sense
// the rounding routine gives its modes for values at or below zero.
double OutwardLower(const Project& prj, double b) {
  return Round(prj, b, 5, b > 0.0001 ? 1 : 2);
}
double OutwardUpper(const Project& prj, double b) {
  return Round(prj, b, 5, b > 0.0001 ? 2 : 1);
}

} // namespace

FaiRec FaiOfSection(const JbRec& r) {
  FaiRec f;
  f.RowCnt = std::clamp(r.FaiCnt, 0, kFaiRowMax);
  f.Lev = r.FaiLv;
  f.NVal = r.FaiN;
  f.Thick = r.FaiThk;
  f.Gamma = r.FaiGamma;
  f.SigmaV = r.FaiPvo;
  f.Fai = r.FaiPhi;
  f.GammaAll = r.FaiGammaAll;
  f.GammaSw = r.FaiGammaSw;
  f.NSum = r.FaiNSum;
  f.NAvg = r.FaiNAvg;
  f.FaiSum = r.FaiPhiSum;
  f.FaiAvg = r.FaiPhiAvg;
  f.FaiAdopt = r.FaiPhiUse;
  return f;
}

void PutFaiIntoSection(const FaiRec& f, JbRec& r) {
  r.FaiCnt = f.RowCnt;
  r.FaiLv = f.Lev;
  r.FaiN = f.NVal;
  r.FaiThk = f.Thick;
  r.FaiGamma = f.Gamma;
  r.FaiPvo = f.SigmaV;
  r.FaiPhi = f.Fai;
  r.FaiGammaAll = f.GammaAll;
  r.FaiGammaSw = f.GammaSw;
  r.FaiNSum = f.NSum;
  r.FaiNAvg = f.NAvg;
  r.FaiPhiSum = f.FaiSum;
  r.FaiPhiAvg = f.FaiAvg;
  r.FaiPhiUse = f.FaiAdopt;
}

FaiModeLayout FaiLayoutOf(int mode) {
  if (mode == 1)
    return {11780, 3020, 6080, 3860, 8660, 10100, 2750};
  return {10980, 2220, 5280, 3060, 7860, 9300, 1950};
}

void FaiFormLoad(FaiForm& d, const FaiRec& buf) {
  d.work = buf;
  d.EndSw = 0;
  // A mode outside the two (as a file may hold it) shows neither button and is kept.
  d.Option1 = {};
  FaiOption1Click(d, d.work.GammaSw);
  ShowFaiTables(d, d.work.GammaSw);
}

void FaiOption1Click(FaiForm& d, int index) {
  if (index != 0 && index != 1)
    return;
  d.Option1 = {index == 0, index == 1};
  d.DGrd_Fai.SetColCount(kInputCols);
  d.DGrd_Fai.SetColVisible(2, index == 1);
}

void ShowFaiTables(FaiForm& d, int mode) {
  const FaiRec& w = d.work;
  plat::GridCells& in = d.DGrd_Fai;
  in.SetRowCount(kFaiRowMax + 1);
  in.SetColCount(kInputCols);
  in.SetHeaderRows(1);
  in.SetHeaderCols(0);
  in.SetCellText(0, 0, "標高");
  in.SetCellText(0, 1, "Ｎ値");
  in.SetCellText(0, 2, "単重");
  const char* formats[kInputCols] = {"0.00", "0.0", "0.00"};
  for (int c = 0; c < kInputCols; ++c) {
    in.SetColWidth(c, 800);
    in.SetColFormat(c, formats[c]);
  }
  in.SetRowHeight(0, 400);
  in.SetLayoutCode(4);
  in.SetDefaultRowHeight(270);
  in.SetColVisible(2, mode == 1);
  for (int k = 0; k < w.RowCnt; ++k) {
    const bool top = k == 0;
    in.RowText(k + 1, in.NumberText(0, w.Lev[k]) + "\t" +
                          (top ? "---" : in.NumberText(1, w.NVal[k])) + "\t" +
                          (top ? "---" : in.NumberText(2, w.Gamma[k])));
  }
  // Rows behind the table read are empty or were skipped as empty: left standing they would
  // come back as layers at the next calculation.
  for (int r = w.RowCnt + 1; r <= kFaiRowMax; ++r)
    in.RowText(r, "\t\t");
  for (int r = 2; r <= kFaiRowMax; r += 2)
    in.SetRowBackColor(r, kInputStripeBgr);

  plat::DisplayCells& out = d.FGrd_FaiC;
  out = plat::DisplayCells{};
  out.SetRows(kFaiRowMax + 1);
  out.SetCols(kInputCols);
  out.SetFixedRows(1);
  out.SetFixedCols(0);
  const char* heads[kInputCols] = {"層厚", "有効土被り圧", "φ"};
  // "有効土被り圧" stands on one line rather than breaking inside the word; the other two
  // columns give up the room, their values being short.
  const int widths[kInputCols] = {700, 1000, 700};
  for (int c = 0; c < kInputCols; ++c) {
    out.SetText(0, c, heads[c]);
    out.SetColWidth(c, widths[c]);
    out.SetFixedAlignment(c, plat::kAlignCentre);
    out.SetText(1, c, "---");
  }
  for (int k = 1; k < w.RowCnt; ++k) {
    out.SetText(k + 1, 0, Fmt(w.Thick[k], "0.00"));
    out.SetText(k + 1, 1, Fmt(w.SigmaV[k], "0.00"));
    out.SetText(k + 1, 2, Fmt(w.Fai[k], "0.0"));
  }
  for (int r = 2; r <= kFaiRowMax; r += 2)
    for (int c = 0; c < kInputCols; ++c)
      out.SetBackColor(r, c, kResultStripe);

  d.Text1 = Fmt(w.GammaAll, "0.00");
  FaiText2Changed(d, Fmt(w.FaiAdopt, "0.0"));
  d.Label2_0 = Fmt(w.FaiAvg, "0.0");
  d.Label2_1 = Fmt(w.NAvg, "0.0");
}

void ResetFaiRec(FaiRec& r) {
  const int rows = r.RowCnt, sw = r.GammaSw;
  r = FaiRec();
  r.RowCnt = rows;
  r.GammaSw = sw;
}

void ReadFaiInput(const FaiForm& d, FaiRec& r) {
  ResetFaiRec(r);
  const plat::GridCells& in = d.DGrd_Fai;
  r.RowCnt = 0;
  const int last = std::min(in.DataRowCount(), kFaiRowMax);
  for (int row = 1; row <= last && r.RowCnt < kFaiRowMax; ++row) {
    const std::string lev = in.CellText(row, 0), n = in.CellText(row, 1), g = in.CellText(row, 2);
    // An empty row between layers would read as a layer at level 0 with N 0.
    if (Blank(lev) && Blank(n) && Blank(g))
      continue;
    r.Lev[r.RowCnt] = plat::leading_number(lev);
    r.NVal[r.RowCnt] = plat::leading_number(n);
    r.Gamma[r.RowCnt] = plat::leading_number(g);
    ++r.RowCnt;
  }
  r.GammaAll = plat::leading_number(d.Text1);
  if (d.Option1[0]) {
    r.GammaSw = 0;
    for (int k = 0; k < r.RowCnt; ++k)
      r.Gamma[k] = r.GammaAll;
  } else if (d.Option1[1]) {
    r.GammaSw = 1;
  }
}

int CalcFai(FaiRec& r, const std::string& text2, const Project& prj) {
  r.FaiSum = 0;
  r.NSum = 0;
  for (int k = 1; k < r.RowCnt; ++k) {
    r.Thick[k] = r.Lev[k - 1] - r.Lev[k];
    // The overburden sums the rounded values, and φ uses the rounded overburden.
    r.SigmaV[k] = Round(prj, r.Thick[k] * r.Gamma[k] + r.SigmaV[k - 1], 0.01, 0);
    if (r.NVal[k] < 0 || r.SigmaV[k] + 70 <= 0)
      return k + 1;
    r.Fai[k] = Round(prj, 25 + 3.2 * std::sqrt(100 * r.NVal[k] / (r.SigmaV[k] + 70)), 0.1, 0);
    r.FaiSum += r.Fai[k];
    r.NSum += r.NVal[k];
  }
  if (r.RowCnt < 2) {
    r.FaiAvg = 0;
    r.NAvg = 0;
  } else {
    r.FaiAvg = Round(prj, r.FaiSum / (r.RowCnt - 1), 0.1, 0);
    r.NAvg = Round(prj, r.NSum / (r.RowCnt - 1), 0.1, 0);
  }
  r.FaiAdopt = plat::leading_number(text2);
  return 0;
}

bool FaiCalculate(FaiForm& d, const Project& prj, UserMessages& msg) {
  FaiRec r = d.work;
  ReadFaiInput(d, r);
  if (int row = CalcFai(r, d.Text2, prj); row != 0) {
    msg.Show(std::to_string(row) +
                 "行目のN値または有効土被り圧が正しくないため、φを計算できません。",
             kFaiCaption, MsgIcon::Warning);
    return false;
  }
  d.work = r;
  ShowFaiTables(d, d.work.GammaSw);
  return true;
}

void FaiText2Changed(FaiForm& d, const std::string& text) {
  d.Text2 = text;
  d.work.FaiAdopt = plat::leading_number(text);
}

void FaiCommand2Click(FaiForm& d, int index, FaiRec& buf) {
  d.EndSw = 0;
  if (index == 0) {
    buf = d.work;
    d.EndSw = -1;
  }
}

bool FaiPlotBounds(const FaiRec& r, const Project& prj, double& x0, double& x1, double& y0,
                   double& y1) {
  if (r.RowCnt < 2)
    return false;
  double fmax = r.Fai[1], fmin = r.Fai[1];
  for (int k = 1; k < r.RowCnt; ++k) {
    fmax = std::max(fmax, r.Fai[k]);
    fmin = std::min(fmin, r.Fai[k]);
  }
  double lmax = r.Lev[0], lmin = r.Lev[0];
  for (int k = 0; k < r.RowCnt; ++k) {
    lmax = std::max(lmax, r.Lev[k]);
    lmin = std::min(lmin, r.Lev[k]);
  }
  if (fmax - fmin < 0.0001)
    return false;
  x0 = OutwardLower(prj, fmin - 2.5);
  x1 = OutwardUpper(prj, fmax + 2.5);
  y0 = OutwardLower(prj, lmin - 2.5);
  y1 = OutwardUpper(prj, lmax + 2.5);
  return x1 > x0 && y1 > y0;
}

void DrawFaiPlot(Canvas& c, const FaiRec& r, const Project& prj, double text_height) {
  c.Clear();
  double x0, x1, y0, y1;
  if (!FaiPlotBounds(r, prj, x0, x1, y0, y1))
    return;
  const double sx = (x1 - x0) / kFaiPic1W, sy = (y1 - y0) / kFaiPic1H;
  // A range no scale can show (a level of 1e308) leaves the picture empty.
  if (!plat::drawable_scale(sx) || !plat::drawable_scale(sy) || !plat::drawable_scale(1 / sx) ||
      !plat::drawable_scale(1 / sy))
    return;
  // Picture2 reaches 480 twips left and right and 360 above and below the plot area.
  c.SetScale(x0 - kFaiPic1Left * sx, y1 + kFaiPic1Top * sy, x1 + kFaiPic1Left * sx,
             y0 - kFaiPic1Top * sy);
  c.SetPenWidth(1);
  c.SetPenColor(kWhite);
  c.FillRect(x0, y1, x1, y0);
  const double h = text_height * sy;
  // Half-width digits are about half as wide as a line is high.
  auto width_of = [&](const std::string& s) { return s.size() * text_height / 2 * sx; };
  // Grid lines and labels every 5 only while they fit the plot (one per twip at most): a level
  // of -1e17 keeps the profile and leaves the grid out.
  if (plat::marks_fit(y1, y0, -5, kFaiPic1H)) {
    c.SetPenColor(kLevelGrid);
    plat::MarkLimit lines(kFaiPic1H), labels(kFaiPic1H + 1);
    for (double y = y1 - 5; y > y0 + 0.0001 && lines(y); y -= 5)
      c.Line(x0, y, x1, y);
    c.SetPenColor(kBlack);
    for (double y = y1; y >= y0 - 0.0001 && labels(y); y -= 5) {
      const std::string t = Fmt(y, "0") + " ";
      c.MoveTo(x0 - width_of(t), y + h / 2);
      c.Print(t);
    }
  }
  if (plat::marks_fit(x0, x1, 5, kFaiPic1W)) {
    c.SetPenColor(kFaiGrid);
    plat::MarkLimit lines(kFaiPic1W), labels(kFaiPic1W + 1);
    for (double x = x0 + 5; x < x1 - 0.0001 && lines(x); x += 5)
      c.Line(x, y1, x, y0);
    c.SetPenColor(kBlack);
    for (double x = x0; x <= x1 + 0.0001 && labels(x); x += 5) {
      const std::string t = Fmt(x, "0");
      c.MoveTo(x - width_of(t) / 2, y1 + 1.5 * h);
      c.Print(t);
    }
  }
  for (int k = 2; k < r.RowCnt; ++k)
    c.Line(r.Fai[k - 1], r.Lev[k - 1], r.Fai[k], r.Lev[k]);
  c.SetPenWidth(4);
  for (int k = 1; k < r.RowCnt; ++k)
    c.Point(r.Fai[k], r.Lev[k], kPointBlue);
  // Picture1 clips: an adopted φ outside the plot shows no line.
  if (r.FaiAdopt < x0 || r.FaiAdopt > x1)
    return;
  c.SetPenWidth(2);
  c.SetPenColor(kAdoptMagenta);
  c.Line(r.FaiAdopt, y1, r.FaiAdopt, y0);
}

} // namespace qlv
