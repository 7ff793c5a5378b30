// Blocks against the study planes they are related to: the geometry by which both programs judge
// the related blocks of a study point (the rows of input_relations.h on blocks and their planes).
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "rules/relations/blocks.h"

namespace eng {

// A study plane: through the study point, inclined by incl degrees (counter-clockwise positive).
struct StudyPlane {
  double x = 0.0, y = 0.0, incl = 0.0;
  // The coordinate unit (coordinate_unit) the point and the coordinates judged against the plane
  // are kept to; 0 judges them at kRelationTol.
  double unit = 0.0;
  // Where judged_plane turned the plane onto the base of the blocks: the x of the base's landward
  // end, through which it runs as it runs through the point.
  std::optional<double> through_x = std::nullopt;
  double level_at(double at_x) const;
  // How far above or below the plane's level a point at at_x may lie and lie on the plane: each
  // coordinate of the point and of the plane's own point half a unit off (and of the base's end
  // it runs through, the part beyond the two points growing with its distance from them), at an
  // inclination that turns an error in x into one in y.
  double tolerance_at(double at_x) const;
};

// What the related blocks of one study point show against its plane; positions are those of the
// lists handed to judge_plane.
struct PlaneFindings {
  // Related blocks lying wholly at or below the plane.
  std::vector<int> below;
  // A related block (upper) standing on a used block of the other list (lower) that is not
  // wholly below the plane.
  struct LeftOut {
    int upper, lower;
  };
  std::vector<LeftOut> left_out;
  // The reverse: a used block of the other list (upper) lying wholly at or above the plane and
  // resting on a related block (lower) that is not wholly below it, where no related block stands
  // on the upper one (left_out names it then).
  std::vector<LeftOut> resting;
  // Related blocks that share no edge, directly or through other related blocks, with a block
  // standing on the plane (or on a left-out block): each group of such blocks joined among
  // themselves, its blocks in list order, the groups by their first block.
  std::vector<std::vector<int>> unjoined;
  // Gaps along the plane between where the related blocks stand on it (their edges on it and the
  // spans they cut), wider than a joint, that no group of related blocks joined by shared edges
  // stands on both sides of: the blocks standing at its seaward and at its landward end, in list
  // order, the x of its ends and its width along the plane. From the most seaward.
  struct Gap {
    std::vector<int> seaward, landward;
    double from = 0.0, to = 0.0, width = 0.0;
  };
  std::vector<Gap> gaps;
  // The seaward and the landward end of the base the wall turns about on the plane: where the
  // related blocks above it bear on a block below it (on the mound where none lies below), the
  // run that holds the study point, else the most seaward run. None without contact.
  std::optional<double> toe_x, heel_x;
};

// The plane the related blocks and the action points of a study point are judged against: its
// study plane turned about the point onto the base of the related blocks that starts there
// (base_line: through its landward end), where the two lie within kBaseInclinationTol, the
// tolerance by which base_inclination takes such a plane as that base, and the base's vertices do
// not all lie on the study plane within its unit already; else the study plane. A heel typed to
// the centimetre under an angle typed to the degree lies a fraction of a millimetre off the typed
// plane, and its block would stand clear of the plane or cut into it; a plane turned onto the
// short edge of the first block alone would miss the heel of a base in several blocks by the
// millimetre of that edge's end, grown along the base.
StudyPlane judged_plane(const std::vector<BlockOutline>& related, const StudyPlane& typed);

// related: the outlines of the study point's related blocks; others: those of the used blocks it
// leaves out. The blocks are judged against judged_plane(related, typed), at typed's unit.
PlaneFindings judge_plane(const std::vector<BlockOutline>& related,
                          const std::vector<BlockOutline>& others, const StudyPlane& typed);

// related_block_below: a related block lying wholly at or below the plane, by its outline (every
// vertex) or where the weight places it (its top placed_top at or below the plane's level over
// the outline's x range): the block's top and the plane's level there, lowest over that range.
struct BlockBelow {
  double top, plane;
};
std::optional<BlockBelow> block_below_plane(const BlockOutline& o, std::optional<double> placed_top,
                                            const StudyPlane& plane);

// uplift_toe_beyond_base: the landward end of the base the negative uplift acts under. As the
// heel of judge_plane, where the carriers (the outlines of the blocks that reach below the plane,
// each with the fill it holds) carry the related blocks' bottom edges: an upper block rests on the
// fill inside the block below it as well as on its concrete. Judged against judged_plane.
std::optional<double> uplift_heel_x(const std::vector<BlockOutline>& related,
                                    const std::vector<BlockOutline>& carriers,
                                    const StudyPlane& typed);

// block_outline_crossing: two edges of the closed outline meet other than at their common
// vertex, or two neighbouring edges fold back onto each other.
bool outline_crosses_itself(const BlockOutline& o);
// block_outline_fold: three vertices in a row on one line, the edge after the middle one turning
// straight back along the one before (the two overlap): their places in the outline, from 0.
std::optional<std::array<int, 3>> outline_fold(const BlockOutline& o);

// block_outline_winding: the outline runs counter-clockwise (y up: walking along it the block lies
// on its left), by its signed area; the division of a block's weight takes clockwise outlines.
bool outline_counter_clockwise(const BlockOutline& o);

// block_centroid: the point lies inside the outline or on it, within the coordinate unit (each
// coordinate of the point and of the outline's vertices kept to it; 0: within kRelationTol).
bool inside_or_on(const BlockOutline& o, double x, double y, double unit);

// The lowest bottom edge of the outlines that starts at (x, y) and runs landward with its block
// above it (its vertex at the point within the coordinate unit; 0: kRelationTol): its
// inclination in degrees (counter-clockwise from the horizontal positive, as a study plane's) and
// its landward end; none where no such edge starts there.
struct BaseEdge {
  double angle = 0.0;
  double x_end = 0.0, y_end = 0.0;
};
std::optional<BaseEdge> base_edge(const std::vector<BlockOutline>& related, double x, double y,
                                  double unit);
// The base that starts there: that edge, and landward of it each bottom edge of the outlines in
// line with it (across a joint or a gap), as far as they go; its inclination from the point to
// its landward end, and that end. Each vertex is taken in line within the coordinate unit of
// the line through the point and the base's end found so far (a vertex beyond that end the more
// off the farther: the end's own half unit grows with it).
std::optional<BaseEdge> base_line(const std::vector<BlockOutline>& related, double x, double y,
                                  double unit);
// base_inclination: the inclination of that base; none where no edge starts there.
std::optional<double> base_edge_angle(const std::vector<BlockOutline>& related, double x, double y,
                                      double unit);

// surcharge_over_sea: the top of the blocks over x, the highest point where the vertical through x
// meets an outline; none where no block lies under x.
std::optional<double> top_of_blocks(const std::vector<BlockOutline>& blocks, double x);

// force_point_off_wall: the distance from (x, y) to the block, 0 inside or on its outline.
double distance_to_block(const BlockOutline& o, double x, double y);

} // namespace eng
