// The project's table of block shapes (ShbDat / ShbCnt) used by layered wave-absorbing blocks.
// Blocks share an entry when they use the same catalogue shape; an entry stays as long as a
// kind-8 block refers to it.
#pragma once

#include <optional>
#include <string_view>

#include "main/project/project.h"
#include "platform/messages.h"
#include "rules/relations/blocks.h"

namespace qlv {

// True when two shapes count as the same: equal name and kind text, B, L, H, Gx, Gy, V and every
// point line (all four values) and outline point within 0.0001, equal counts, appendix and
// segment point numbers. The line styles of the segments are not compared.
bool SameShbShape(const ShbRec& a, const ShbRec& b);

// Reads the catalogue shape `name` from prj.ShbFolder into prj.ShbTmp and returns the index of
// its entry in ShbDat: the first equal entry, else a new one appended. -1 when the file cannot be
// read (no message; the caller decides), and -1 with a message when the shape is beyond what the
// calculation engine takes (more than 50 point lines, 99 outline points or 99 segments, a
// negative count, a name or kind text over 63 bytes) or when the table already holds 20 shapes.
// The table is unchanged whenever the result is -1.
int AddShbShape(Project& prj, UserMessages& msg, std::string_view name);

// The volume-by-layer table of a shape against its block, by the rule the check before a run and
// the engine judge it by (eng::shb_layer_fault): the first row that breaks it, or nothing.
std::optional<eng::ShbLayerFault> ShbLayerTableFault(const ShbRec& s);

// Removes entry `index` unless a kind-8 block still refers to it; later entries move down and
// the blocks' ShbIdx follow. An index outside 0..ShbCnt-1 does nothing.
void DeleteShbShape(Project& prj, int index);

} // namespace qlv
