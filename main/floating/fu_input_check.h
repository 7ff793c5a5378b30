// What the floating-stability dialog judges before it calculates: fills that rise above the
// chambers stop it, naming the box; an arbitrary load off the caisson asks.
#pragma once

#include "main/floating/fu_records.h"
#include "main/project/project.h"
#include "platform/messages.h"

namespace qlv {

inline constexpr const char* kFuInputCaption = "入力確認";

// The box whose layer first reaches above the chamber height (KsnH − KsnBottom), or -1. asym:
// the caisson is calculated by the asymmetric calculation, which places the ballast (in the
// outermost chamber, or in half of a single chamber beside the stabilisers).
int FuFillAboveChamber(const BlkRec& blk, const FuInputs& in, bool asym);

// False when the calculation must not run: a refusal shown, or the question answered No.
bool CheckFuInputs(const BlkRec& blk, const FuInputs& in, bool asym, UserMessages& msg);

} // namespace qlv
