// The label point of a wall block: where its letter is drawn and picked on the canvas.
#pragma once

#include "main/project/project.h"

namespace qlv {

// Puts the label of block `slot` (0..19) at the block's centre by the rule of its kind: the mean
// of the polygon's set vertices, the middle of the rectangle, caisson, cellular and L-shaped
// block, the centroid of a wave-absorbing block (mirrored with a catalogue shape facing right).
// Writes only the label fields of the block's kind; an empty slot, a slot outside 0..19, a
// polygon without vertices (or with a count beyond its arrays) and an unknown kind are left as
// they are.
void CalcBlkLabelPoint(Project& prj, int slot);
// The same rule for one record.
void CalcBlkLabelPointOf(BlkRec& blk);

} // namespace qlv
