// The body of the floating-stability report: component tables, draft, freeboard, installation
// margin, moment balance, inertia and GM judgement, then the figure. The dialog writes the two
// header lines; the report has no end line.
#pragma once

#include <string>

#include "main/floating/fu_calc.h"

namespace qlv {

// Kinds of component table.
enum FuTableKind { kFuTblBody, kFuTblBallast, kFuTblStab1, kFuTblDisp, kFuTblStab2 };

// One section of the symmetric check; stage 0 the caisson bare, else with stabiliser.
void WriteFloatingReportSym(const FuCalcCtx& c, const FuState& st, const FuInputs& in, int stage);
// The one section of the asymmetric check.
void WriteFloatingReportAsym(const FuCalcCtx& c, const FuState& st, const FuInputs& in);

// One component table; nothing for an empty list. mat: for the note under the buoyancy table.
void WriteFuListTable(plat::LineWriter& out, const FuListRec& list, int kind, const FuFillRec& fill,
                      const FuInputs& in, const FuListRec& mat);
void WriteFuMatTable(plat::LineWriter& out, const FuListRec& mat);
void WriteFuSumTable(plat::LineWriter& out, const FuSumRec& sum);

// The figure of one section: "M_FU<slot><stage>.PZK" in the program folder and its report line.
// A figure file that cannot be written is named in a message; the section then has no figure.
// A value that is no number writes no figure and no message: the report is refused for it.
void WriteFuFigure(const FuCalcCtx& c, const FuState& st, int stage);
std::string FuFigureName(int slot, int stage);

} // namespace qlv
