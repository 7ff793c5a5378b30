// Outline computation of the wall blocks: turns a block's placement point and dimensions into the
// vertex lists of its record, which the project files and the calculation-input file carry to
// the engine and which the canvas draws. Every computed vertex is absolute (placement point
// added); outlines start at the bottom-left corner and run clockwise with y up, without repeating
// the first vertex.
#pragma once

#include <functional>
#include <optional>

#include "main/project/project.h"
#include "platform/messages.h"
#include "rules/block_outline.h"

namespace qlv {

// The sizes a caisson's or cellular block's record keeps, as the weight and the outline take them.
eng::KsnSizes KsnSizesOf(const BlkRec& b);

// Recomputes the vertex lists of block `slot` (0..19) from its other fields:
//   kind 1  NinVtxX/Y 10..13 from NinX, NinY and the width and height in element 0
//   kind 2, 3  KsnVtxX/Y, KsnVtxCnt, KsnDrawCnt (caisson and cellular block)
//   kind 4  ShoVtxX/Y 0..3
//   kind 5  LbkVtxX/Y, LbkVtxCnt, LbkLineCnt (L-shaped block)
//   kind 8  ShbVtxX/Y 0..3 from outline points 1..4 of shape ShbDat[ShbIdx]
// An empty slot, a polygon and any other kind are left as they are, so callers may run it over
// all slots. Shows nothing. Returns false, with the record untouched, when the record cannot be
// built without leaving its arrays or dividing by zero (a slot outside 0..19, a chamber count
// outside 0..8, a footing type outside 1..7, a shape index outside the shape table, an inclined
// front wall whose height equals the height of its vertical part); true otherwise.
bool CalcBlkOutline(Project& prj, int slot);
// The same for a record of the project (its shape table and rounding rule).
bool CalcBlkOutlineOf(const Project& prj, BlkRec& blk);

// The outline the block's sizes and placement give, in its record's layout (rules/
// block_outline.h): none for a kind whose outline is not derived (an empty slot, a polygon) and
// where CalcBlkOutline refuses the record or leaves it (a caisson without chambers yet).
std::optional<eng::DerivedOutline> DerivedOutlineOf(const Project& prj, const BlkRec& blk);
// The record's stored points and counts in the layout of `like`.
eng::DerivedOutline StoredOutlineOf(const BlkRec& blk, const eng::DerivedOutline& like);
// A caisson's or cellular block's points are compared at single precision, as the engine keeps
// them (and older files stored them).
bool OutlineSingle(const BlkRec& blk);
// Every block whose stored outline departs from the one its sizes and placement give, at the
// precision the file keeps it, gets the derived outline, with a notice naming the block and the
// first point that departs: the calculation weighs the block its sizes describe, and both
// programs judge the planes, corners and base widths on that block. Without msg, silently.
void RebuildDepartingOutlines(Project& prj, UserMessages* msg);

// The outline of a block as view fitting and the engine take it, vertex by vertex in absolute
// coordinates: kind 0 NinVtx 0..NinVtxCnt-1 plus (NinX, NinY), kind 1 NinVtx 10..13, kinds 2
// and 3 KsnVtx 0..KsnVtxCnt-1, kinds 4 and 8 their four corners, kind 5 LbkVtx 0..LbkVtxCnt-1;
// without the inner drawing points that follow, unset polygon and rectangle vertices (9999)
// left out, counts bounded by the arrays. Nothing for an empty slot or another kind.
void ForEachOutlineVertex(const BlkRec& blk, const std::function<void(double x, double y)>& visit);

// The same with the backfill an L-shaped block holds on its base slab: the fill stands level with
// the crest from the back of the front wall to the heel, over the counterforts' slope (the
// inclined front wall's outline runs along the fill's crest already). Other blocks, and an
// L-shaped block without backfill layers, as ForEachOutlineVertex.
void ForEachFilledOutlineVertex(const BlkRec& blk,
                                const std::function<void(double x, double y)>& visit);

// How far the sea-side face of a caisson or cellular block's body lies from its x: the footing
// length with a footing on the sea side, else 0.
double SeaFootingLength(const BlkRec& blk);

// The branches of CalcBlkOutline for one record, with the same refusals.
bool CalcKsnOutline(BlkRec& blk);
// The rounding rule and unit switch are those of the project (shape 3 rounds its constructed
// points to 0.001 m, or 0.01 m with MarumeSw 1).
bool CalcLbkOutline(BlkRec& blk, int MarumeRuleSw, int MarumeSw);

} // namespace qlv
