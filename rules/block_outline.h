// The outlines a block's sizes and placement give, for the kinds whose outline a record stores as
// derived points (rectangle, caisson, cellular block, both wave-absorbing blocks, L-shaped block):
// the main program builds them whenever a block is stored, and both programs take them in place of
// a file's outline that disagrees with its sizes, so that the outline the planes, corners and base
// widths are judged on is the block the weight is computed for. Every point is absolute
// (placement point added); outlines start at the bottom-left corner and run clockwise with y up.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "rules/block_members.h"
#include "rules/footing_type.h"

namespace eng {

// The points a record stores from element `first` of its vertex arrays on, in storage order: the
// outline, then the further points its drawing takes (a caisson's chambers, an L-shaped block's
// inner lines). counts: the record's count fields in the order of its layout (a caisson's vertex
// and drawn counts, an L-shaped block's vertex and, for the footing shapes, layer-line counts).
struct DerivedOutline {
  int first = 0;
  std::vector<double> x, y;
  std::vector<int> counts;
};

// Rectangle: its four corners in elements 10 to 13 from its placement point, width and height.
DerivedOutline rect_outline(double x, double y, double b, double h);
// Vertical wave-absorbing block: a parallelogram whose faces lean by slope.
DerivedOutline sho_outline(double x, double y, double b, double h, double slope);
// Layered wave-absorbing block: outline points 1 to 4 of its shape (ol_x, ol_y), facing left as
// defined (mirror 0) or mirrored about the middle of its b-wide frame in reverse order.
DerivedOutline shb_outline(double x, double y, double b, int mirror, const double (&ol_x)[4],
                           const double (&ol_y)[4]);

// Caisson or cellular block, as the dialog stores it, placed at (x, y): the sizes the weight takes
// (its top band's values whether or not the band is on). The outer outline with its footings,
// then per chamber across the caisson's closed inner outline (14 points) or the cellular block's
// faces and haunch edges (8 points). None for a chamber count outside 1 to 8 or a footing of no
// known type.
std::optional<DerivedOutline> ksn_outline(const KsnSizes& s, double x, double y);

// L-shaped block, as its dialog stores it.
struct LbkLayer {
  double t = 0, gamma_sat = 0, gamma_wet = 0, gamma_sub = 0;
};
struct LbkOutlineSizes {
  int shape = 1; // 1 footing level, 2 footing sloping, 3 front wall inclined, 4 no footing
  double x = 0, y = 0;
  double dim_h[4] = {}, dim_l[4] = {}, dim_s[2] = {};
  std::vector<LbkLayer> layers; // top down
};
// Shapes 1, 2 and 4: the outline, the inner lines and the backfill layer lines held on the base
// slab. Shape 3: the outline and the points its drawing constructs, those rounded by round_point
// (the project's rounding to 0.001 m); none where the front face has no height above its foot.
std::optional<DerivedOutline> lbk_outline(const LbkOutlineSizes& s,
                                          const std::function<double(double)>& round_point);

// Where a record's stored outline (read into the derived one's layout) departs from the one its
// sizes give, at the precision the file keeps it: single precision for a caisson's or cellular
// block's points (single), the 15 significant digits of a project file for the others. point:
// the derived outline's index of the first point that departs; -1 where a count does.
struct OutlineMisfit {
  int point = -1;
  double stored_x = 0, stored_y = 0, derived_x = 0, derived_y = 0;
};
std::optional<OutlineMisfit> outline_misfit(const DerivedOutline& stored,
                                            const DerivedOutline& derived, bool single);

} // namespace eng
