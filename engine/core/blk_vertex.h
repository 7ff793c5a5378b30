// Block vertex access and the wall levels derived from the related blocks. The accessors hide
// the kind-specific layouts of the block record: any block's outline is the vertices first to
// end - 1 of its range.
#pragma once

#include <optional>
#include <vector>

#include "rules/block_outline.h"
#include "rules/relations/blocks.h"

namespace eng {

// True when the block's flag is 1 in at least one study point in use (0 to knt_cnt - 1).
bool is_related_block(int block);

// The vertex index range of block slot 0 to 19 by its kind; for an empty slot (or any kind
// without an outline) first and end are left unchanged.
void get_blk_vertex_range(int block, int& first, int& end);

// Vertex k of the block in section coordinates: a polygon adds its base point; caisson and
// cellular vertices, kept in single precision, come back rounded to 0.001. An index outside the
// block's storage leaves x and y unchanged.
void get_blk_vertex(int block, int k, double& x, double& y);

// The outline of block slot 0 to 19 by get_blk_vertex over its range (no vertex for an empty
// slot).
BlockOutline block_outline(int block);
// Every used related block with a vertex, in slot order: the one gathering of the related
// blocks' outlines.
std::vector<BlockOutline> related_block_outlines();

// The outline a block's sizes and placement give, in its record's layout, for the kinds whose
// outline is derived (rules/block_outline.h); none for the others and for a record the main
// program builds none for (a caisson without chambers, an inclined front wall without height).
std::optional<DerivedOutline> derived_outline(int block);
// Every block whose outline in the file departs from the one its sizes and placement give, at the
// precision the file keeps it, takes the derived one: the weight is computed for the block its
// sizes describe, and the planes, corners and base widths are judged on that block, as the main
// program does once it has read the project. Needs the shape table and the rounding switches.
void rebuild_departing_outlines();

// Sets wall_base_lv to the lowest vertex of the used related blocks (999.999 when none).
void find_wall_base_level();

// Sets kl2_heel_lv to the highest vertex of a used related block other than an L-shaped one
// that lies at the rear-most x of the related L-shaped blocks (-9999.999 when none).
void find_lbk_heel_top();

} // namespace eng
