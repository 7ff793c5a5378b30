// Eccentric-load report part: the engine's half of the eccentric inclined load report, which the
// main program completes with the slip-circle results at the marker lines.
#pragma once

#include <string>

#include "engine/checks/calc_shiji.h"
#include "engine/core/result_tables.h"
#include "platform/text_file.h"

namespace eng {

// Writes "%02dHENSIN.PPP" (entry 15). Returns 0; a file that cannot be written ends the run
// naming it.
int write_hensin_ppp();

// The base-reaction section of the safety-factor method from one record and what its reaction
// takes beyond the force table's sums. Returns 0.
int write_hensin_reaction(plat::LineWriter& file, const hsk_reaction_rec& record,
                          const ReactionTerms& terms);

// "## HSK END   %2d%1d": the marker of case c and surcharge variant k. The main program puts the
// slip-circle result of that case and variant in its place.
std::string hsk_end_marker(int c, int k);

} // namespace eng
