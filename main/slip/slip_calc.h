// The straight-line slip calculation: per row, the wall's loads with the weight and seismic
// force of the mound wedge and of the foot-protection block, resolved along the plane from the
// rear edge of the bearing width down to the toe of the sea-side slope.
#pragma once

#include <vector>

#include "main/slip/slip_records.h"

namespace qlv {

// Overwrites SblRes and SblResOn of the rows 0 to SblRowCnt - 1 from SblInp and SblRows.
// A row whose angle or safety factor cannot be formed (L3 = 0, a zero denominator, a term that
// is not finite) keeps a cleared result; the slots of such rows are returned in order. A row
// whose bearing check the engine cancelled keeps a cleared result too, and is not returned.
std::vector<int> CalcStraightSlip(SblData& d, int MarumeRuleSw, int MarumeSw);

} // namespace qlv
