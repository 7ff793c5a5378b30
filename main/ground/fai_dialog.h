// The dialog "内部摩擦角の設定" (frmFai) without its window: the N-value table of one ground
// section, its input and result tables, the calculation of φ from N-values layer by layer and
// the φ-elevation plot. The widget (ui/fai_dialog.h) only shows this record.
#pragma once

#include <array>
#include <string>

#include "main/project/project.h"
#include "platform/canvas.h"
#include "platform/display_cells.h"
#include "platform/grid_cells.h"
#include "platform/messages.h"

namespace qlv {

inline constexpr const char* kFaiCaption = "内部摩擦角の設定";
inline constexpr int kFaiRowMax = 50; // rows of the input table, the top level included

// The N-value table of one section (the JbRec fields FaiCnt ... FaiPhiUse), taken by value.
struct FaiRec {
  int RowCnt = 0;
  Arr<double, kFaiMax> Lev{}, NVal{}, Thick{};
  Arr<double, kFaiMax> Gamma = Filled<double, kFaiMax>(10.0);
  Arr<double, kFaiMax> SigmaV{}, Fai{};
  double GammaAll = 10.0;
  int GammaSw = 0;
  double NSum = 0, NAvg = 0, FaiSum = 0, FaiAvg = 0, FaiAdopt = 0;
};

// A section's table; a row count outside 0..50 is taken within it, a mode other than 0 as 1
// (only a damaged file holds such values).
FaiRec FaiOfSection(const JbRec& r);
void PutFaiIntoSection(const FaiRec& f, JbRec& r);

// Dialog sizes and positions that follow the mode (twips).
struct FaiModeLayout {
  int dialog_width, frame3_left, frame2_left, frame4_left, end_left, cancel_left, grid_width;
};
FaiModeLayout FaiLayoutOf(int mode);

struct FaiForm {
  FaiRec work; // the dialog's working copy
  plat::GridCells DGrd_Fai;
  plat::DisplayCells FGrd_FaiC;
  std::string Text1, Text2;
  std::string Label2_0, Label2_1; // average φ, average N
  std::array<bool, 2> Option1{};
  int EndSw = 0;
};

// Opening with the caller's table: the mode option of its GammaSw, both tables filled.
void FaiFormLoad(FaiForm& d, const FaiRec& buf);
// The mode option: the 単重 column shows or hides; the rows typed stay.
void FaiOption1Click(FaiForm& d, int index);
void ShowFaiTables(FaiForm& d, int mode);
// Clears the computed and typed values of the working copy; RowCnt and GammaSw stay.
void ResetFaiRec(FaiRec& r);
// The input table, Text1 and the mode into r (wholly empty rows are skipped).
void ReadFaiInput(const FaiForm& d, FaiRec& r);
// Thickness, overburden, φ per layer and the averages. Returns 0, or the table row (1 based)
// of a layer whose N-value or overburden gives φ no value; r is then half computed.
int CalcFai(FaiRec& r, const std::string& text2, const Project& prj);
// "計  算": read, check, compute, show. A layer the formula cannot take is told and nothing is
// computed. False then.
bool FaiCalculate(FaiForm& d, const Project& prj, UserMessages& msg);
// Text2 changes: the adopted φ follows it.
void FaiText2Changed(FaiForm& d, const std::string& text);
// "終  了" (0) or "取 消" (1); the close box counts as "取 消". "終  了" copies the working copy
// into buf and sets EndSw -1.
void FaiCommand2Click(FaiForm& d, int index, FaiRec& buf);

// The plot on Picture2's surface (Picture1 is the white plot area inside it), in one coordinate
// system of φ (x) and level (y). Nothing is drawn for fewer than two layers of different φ.
// text_height: the height of a label line in the picture's twips.
void DrawFaiPlot(Canvas& c, const FaiRec& r, const Project& prj, double text_height = 180);
// The plot's bounds (x0, x1, y0, y1); false when there is nothing to plot.
bool FaiPlotBounds(const FaiRec& r, const Project& prj, double& x0, double& x1, double& y0,
                   double& y1);

// Sizes of the picture boxes (twips).
inline constexpr double kFaiPic2W = 4815, kFaiPic2H = 6015;
inline constexpr double kFaiPic1Left = 480, kFaiPic1Top = 360, kFaiPic1W = 3855, kFaiPic1H = 5295;

} // namespace qlv
