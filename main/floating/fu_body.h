// Take-off of a caisson into the body list: bottom slab, walls, partitions, haunches and
// footing, then the top band with its corner pieces when the block has one.
#pragma once

#include "main/floating/fu_records.h"
#include "main/project/project.h"

namespace qlv {

// Appends the body rows (11, or 12 with lowered partitions under a top band), then the band
// rows, and sets Gamma on all of them. cellXcMean gets the mean of the chamber centres, cellXc
// the centres of the chambers and 0 beyond them. Nothing is rounded.
void BuildBodyList(const BlkRec& blk, FuListRec& list, double& cellXcMean, FuCellXcArr& cellXc);

// Index of the footing row of the body list (the footing-haunch row follows it): one further
// with the partition-part vertical haunch row of lowered partitions.
int FuFootingRow(const BlkRec& blk);

// Adds one corner piece to the groups: it joins the first group of its Kind whose B, L, H and
// Y each lie within 0.0001 of its own; a piece lower than 0.0001 is left out.
void AddBandCornerPiece(FuCornerList& groups, const FuCornerRec& piece);

// The band rows of a block with a top band: eight straight rows, then the grouped corner
// pieces by Kind. qm is the mean of the partition centres of the body take-off.
void AppendBandRows(const BlkRec& blk, double qm, FuListRec& list);

} // namespace qlv
