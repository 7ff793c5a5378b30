// What the floating-stability dialog judges before it calculates: a thickness, height, unit weight,
// tolerance or pitch below 0 that the calculation reads, and fills that rise above the chambers,
// stop it, naming the box; an arbitrary load off the caisson asks.
#pragma once

#include <vector>

#include "main/floating/fu_records.h"
#include "main/project/project.h"
#include "platform/box_findings.h"
#include "platform/messages.h"

namespace qlv {

inline constexpr const char* kFuInputCaption = "入力確認";

// The box whose layer first reaches above the chamber height (KsnH − KsnBottom), or -1. asym:
// the caisson is calculated by the asymmetric calculation, which places the ballast (in the
// outermost chamber, or in half of a single chamber beside the stabilisers).
int FuFillAboveChamber(const BlkRec& blk, const FuInputs& in, bool asym);

// The stops for the values below 0 that the calculation reads: a thickness or a height cannot be
// below 0, nor a unit weight, the tolerance of |Gx − Cx| or the search's pitch.
std::vector<BoxFinding> FindFuNegatives(const FuInputs& in, bool asym);

// False when the calculation must not run: a refusal shown, or the question answered No; box then
// holds the box it names.
bool CheckFuInputs(const BlkRec& blk, const FuInputs& in, bool asym, UserMessages& msg,
                   int* box = nullptr);

} // namespace qlv
