// Nearest-object searches of the canvas editors (world metres) and the uniform access to the
// vertices of any wall block. Pure functions of their arguments and the project data.
//
// Every search takes the nearest candidate within the tolerance (a square test first, then the
// distance); of candidates at exactly the same distance the last one scanned wins.
#pragma once

#include "main/project/project.h"

namespace qlv {

// Vertex indexes [first, end) of block `slot` for GetBlkVertex:
//   kind 0 polygon      0 .. NinVtxCnt
//   kind 1 rectangle    10 .. 14
//   kinds 2, 3          0 .. KsnDrawCnt (outline and chamber points)
//   kind 4              0 .. 4
//   kind 5              0 .. LbkVtxCnt for shape 3, else LbkVtxCnt + 3 * LbkLineCnt + 4
//   kind 8              1 .. OlCnt + 1 of its shape (every point of the shape, inner ones too)
// The end never passes the block's arrays. False, with the empty range 0..0, for an empty slot, a
// slot outside 0..19, an unknown kind or a shape index outside the shape table.
bool GetBlkVertexRange(const Project& prj, int slot, int& first, int& end);

// Absolute coordinates of vertex k of block `slot`; (9999, 9999) for an unset polygon or
// rectangle vertex. False, with (9999, 9999), for an index outside the block's arrays, a slot
// outside 0..19 or a shape index outside the shape table.
bool GetBlkVertex(const Project& prj, int slot, int k, double& x, double& y);

// The used block slot whose label point is nearest (x, y), or -1.
int HitTestBlockLabel(const Project& prj, double x, double y, double tolerance);

// The block vertex nearest (x, y) into (vx, vy): 1 found, -1 none (vx, vy unchanged). `block` is
// a slot to search alone, or -1 for every used slot. Unset vertices (a coordinate 9999) are
// skipped.
int SnapToBlockVertex(const Project& prj, double x, double y, double tolerance, double& vx,
                      double& vy, int block);

// The earth-pressure action point of study point `CurKnt` nearest (x, y), or -1 (also when
// CurKnt is no study point).
int HitTestActionPoint(const Project& prj, int CurKnt, double x, double y, double tolerance);

// The dimension-line change point of `kind` (0..4) nearest (x, y), or -1.
int HitTestDimPoint(const Project& prj, double x, double y, double tolerance, int kind);

} // namespace qlv
