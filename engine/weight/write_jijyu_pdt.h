// Self-weight report "%02dJIJYU.PDT" and the table writers it shares with the buoyancy report:
// the piece tables of a piece set and the per-study-point tables of one case.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/weight/jijyu_tables.h"
#include "platform/text_file.h"

namespace eng {

// Writes the report (report-number entry 8) after its figure set. Returns 0; a file that
// cannot be written ends the run ("帳票-自重算定  <name> OPEN不可").
int write_jijyu_pdt();

// Piece tables of one piece set: mode 0 weight, 1 buoyancy. Pieces without weight are left out.
void write_blk_pc_pdt(plat::LineWriter& file, const blk_pc_set& set, int mode);

// Per-study-point table of one case: mode 0 weight, 1 buoyancy; heading 1 or 2 the weight
// heading of that level, 3 the buoyancy heading, 5 to 17 the buoyancy of case heading - 5.
void write_knt_jf_pdt(const knt_jf_recs& recs, int mode, int heading, plat::LineWriter& file);

// Design weights for sliding (state 0 permanent, 1 seismic, 2 receding wave); level 0 writes
// no heading of its own.
void write_jf_katsudo_pdt(const knt_jf_recs& recs, int level, int state, plat::LineWriter& file);

// Design weights for overturning (check 1) or for the mean value of the bearing check (0).
void write_jf_tento_pdt(const knt_jf_recs& recs, int check, plat::LineWriter& file);

// Inertia forces: kind 0 characteristic, 5, 6 or 8 the design values of that case.
void write_kansei_pdt(const knt_jf_recs& recs, int level, int kind, plat::LineWriter& file);

// The names of the checks whose flag is 0, in the order sliding, overturning, bearing, joined
// by "、" (UTF-8); empty when all three flags are 1.
std::string kansei_unit_text(int sliding, int overturning, int bearing);

// The names (UTF-8) of the checks whose flag is 0, in the order given, joined by "、".
std::string names_of_zero_flags(std::initializer_list<std::pair<int, const char*>> checks);

} // namespace eng
