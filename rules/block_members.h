// Each block kind's members against each other, as the weight stage builds the block from the
// sizes its record keeps: one statement per kind, by which its dialog refuses the sizes, the check
// before a run stops naming the block, the member and the values, and the engine stops before it
// weighs. A size that leaves a member of negative size, a member that cannot fit the others (a
// haunch wider than its chamber, a footing haunch longer than its footing), or a length the
// weight divides by that is no length, describes no block.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "rules/blk_dv.h"
#include "rules/footing_type.h"

namespace eng {

// The least length the weight takes as one: a block's length along the wall divides its weight to
// one metre, and a vertical wave-absorbing block's box B·H·L its weight to a unit weight.
inline constexpr double kBlockLengthMin = 0.0001;
// A member the weight forms is of negative size below this: the float noise of the subtractions
// that form it stays far above.
inline constexpr double kMemberSizeNoise = 1e-6;

// The rule of a size or a room below 0 (UTF-8).
inline constexpr const char* kRuleBelow0 = "0 未満です";

// A member the sizes cannot build: `value`, a size or the room the sizes leave, breaks `rule`.
// `what` names it by the boxes (or the letters) of the block's dialog; `on` lists the sizes it
// comes of, the first the one whose place in the file the engine names. All texts UTF-8.
template <class Item> struct MemberFault {
  struct Ref {
    Item item;
    int i = 0, j = 0;
  };
  std::string what;
  double value = 0;
  std::string rule; // "0 未満です"
  std::vector<Ref> on;
  // The box of the block's dialog that refuses it and the refusal's words (L-shaped blocks).
  int box = -1;
  std::string words;
  bool whole = false; // the value is a count
  // The sizes the value is made of, as typed ("B = 3.000 , Bb = 2.0123 , ..."); empty where the
  // value is one size itself.
  std::string given;
};

// Caissons and cellular blocks.
// The sizes of the record, by their items: heights (H, slab, footing), widths across (B,
// footing, side wall, partition), lengths along (L, side wall, partition, per-metre length), the
// haunches (vertical, bottom, footing), the chambers (i), a cellular block's openings (group i,
// chamber j) and a caisson's top band.
enum class KsnItem {
  h,
  slab,
  foot_h,
  b,
  foot_l,
  side_x,
  part_x,
  l,
  side_y,
  part_y,
  m_len,
  haunch,
  haunch_b,
  foot_haunch,
  cell_x,
  cell_y,
  slit_dist,
  slit_height,
  slit_width,
  band_h,
  band_top,
  band_haunch,
  band_side,
  band_part,
};
using KsnFault = MemberFault<KsnItem>;

// A cellular block's openings in one group of walls: 0 the sea-side wall along, 1 the
// harbour-side wall along, 3 the partitions across, 4 the side walls across (2 is no group).
inline constexpr int kKsnSlitGroups = 5;
struct KsnSlit {
  int sw = 0; // any value but 0: the group has openings
  double dist = 0, height = 0;
  double width[8] = {};
};
struct KsnSizes {
  bool caisson = true;
  Footing footing = Footing::none;
  int n_x = 1, n_y = 1;
  double h = 0, slab = 0, foot_h = 0;
  double b = 0, foot_l = 0, side_x = 0, part_x = 0;
  double l = 0, side_y = 0, part_y = 0, m_len = 0;
  double haunch = 0, haunch_b = 0, foot_haunch = 0;
  double cell_x[8] = {}, cell_y[8] = {};
  // A cellular block's side walls along (0 both, 1 the sea side's alone, 2 the harbour side's
  // alone) and its openings.
  int side_opt = 0;
  KsnSlit slit[kKsnSlitGroups];
  // A caisson's top band: its height, its top below the caisson's top, the haunch under it, its
  // widening on the side walls and on the partitions.
  bool band = false;
  double band_h = 0, band_top = 0, band_haunch = 0, band_side = 0, band_part = 0;
  // The marker file that lets the caisson dialog store zero sizes is in the program folder.
  bool zero_sizes = false;
};
// Every member the weight forms of the block that it cannot build, in the record's order: a size
// below 0 that the block has (the footing's where it has one, the partitions' where two chambers
// or more, a caisson's slab and bottom haunch); a footing's height or length not above 0, as the
// dialog refuses them (but for a caisson while the marker file admits zero sizes: the weight
// then drops the footing and keeps its haunch); a chamber in use below 0.0001 (none is a chamber);
// a chamber narrower than the two haunches in its corners (the cellular fill deducts the same
// wedges), a caisson's bottom haunches too, and the chambers across all filled by them; a
// caisson's bottom haunch other than its haunch (its dialog stores one size); a horizontal
// footing's haunch longer than the footing; a caisson's slab and bottom haunch not
// below its top by 0.0001 (the weight then loses the slab; a caisson of no height has nothing to
// lose); the per-metre length, where the length along the wall gives it, below 0.0001; a caisson's
// top band above its bottom haunch and its openings; a cellular block's openings outside the
// height of their walls or wider than the wall their chamber shows between the haunches in its
// corners, in the groups the weight deducts.
std::vector<KsnFault> ksn_member_faults(const KsnSizes& s);
// A footing's height and length as the dialog takes them where the block has a footing.
bool ksn_footing_size_sound(double v);
// The caisson dialog lifts its rule of sizes above 0 for a caisson while the marker file admits
// zero sizes; never for a cellular block.
bool ksn_zero_sizes_admitted(bool caisson, bool zero_sizes);
// ksn_footing_height: a footing of height h_f and haunch a_f below the block height h.
bool footing_below_top(double foot_h, double foot_haunch, double h);
// ksn_no_height: a height the weight forms members of; below it the block weighs nothing.
bool ksn_has_height(double h);

// L-shaped blocks.
// The sizes of the record: the rows of heights (H, Tt, Hf or the inclined front's Ha, the
// footing's Ha or Fb), lengths (L, Tz, Lf or Lz, La or Fa), widths (B, Tf) and haunches (Sh,
// Sa), each with its column i; the counterforts, and their row (cf).
enum class LbkItem { count, h, l, b, s, cf };
using LbkFault = MemberFault<LbkItem>;
struct LbkSizes {
  int shape = 1; // 1 footing horizontal, 2 trapezoidal, 3 the front wall inclined, 4 no footing
  int n = 1;     // counterforts
  double h[4] = {}, l[4] = {}, b[2] = {}, s[2] = {};
  // Two counterforts Bb apart between their centre lines, as the dialog stores them: from the
  // block's side to the outer face of the outer one (B - Bb - Tf) / 2, and the clear gap
  // between them Bb - Tf.
  double cf[2] = {};
};
// The counterfort row of two counterforts Bb apart in a block B wide, of counterforts Tf thick.
void lbk_place_counterforts(LbkSizes& s, double bb);
// The dialog's box of Bb, shown for two counterforts.
inline constexpr int kLbkBoxBb = 12;
// The captions of the dialog's dimension boxes (0 L .. 12 Bb) for the shape (UTF-8).
std::vector<std::string> lbk_box_captions(int shape);
// The sizes of the block that build no member, with the dialog's box and words of each: the
// counterforts one or two (one with the inclined front); the dialog's boxes above 0 (L, H, Tz, Tt,
// Tf, Lf or Lz, the footing's Ha) or 0 and above (Hf or Ha, Sh, La, Sa); B, the per-metre
// length, 0.0001 or more.
std::vector<LbkFault> lbk_size_faults(const LbkSizes& s);
// The members the weight forms of those sizes that it cannot build, with the dialog's box and
// words of each: the counterforts and their haunches within B; two counterforts (but for the
// inclined front, which has one) within B, (B - Bb - Tf) / 2 not below 0, and their haunches
// within the gap between them, Bb - Tf not below 2·Sh, as the drawing places them; for
// the other shapes than the inclined front, the counterfort within the slab behind the front wall
// (L - Tz - Lf) and within its height (H - Tt - Hf), the slab haunches within the slab behind the
// wall (L - Tz - Sh) and below the top (H - Tt - Sh), a horizontal footing's haunch within its
// length, the footing and its haunch below the top; for the inclined front, the heel deduction
// above the slab. The height against the slab is lbk_height's, the inclined section's build
// lbk_inclined_section's: neither is repeated here.
std::vector<LbkFault> lbk_member_faults(const LbkSizes& s);

// Polygon and rectangular blocks: the outline the weight divides (a polygon's vertices, a
// rectangle's four stored corners) encloses an area. A polygon of fewer than three vertices has
// none (its dialog stores a table of one or two rows); a count above the vertices stored reads
// the unset ones (kVertexUnset).
enum class NinItem { count, vertex };
using NinFault = MemberFault<NinItem>;
inline constexpr double kVertexUnset = 9999.0;
inline constexpr const char* kNinNoArea = "面積を持ちません（頂点が一直線上にあります）";
inline constexpr const char* kNinNarrow = "分割できません（幅 0.001 mm 程度の細い部分があります）";
inline constexpr const char* kNinNegativePiece = "分割すると負の寸法の図形ができます";
// x, y the vertices the record keeps (relative to the placement point for a polygon), of which
// the first `count` are the outline; direction the division's (blk_dv). An outline the division
// cuts into a piece of negative size (a share of the area taken away again) weighs as no member
// can.
std::vector<NinFault> nin_outline_faults(int kind, int count, std::span<const double> x,
                                         std::span<const double> y, int direction);
// A piece of the division of negative width or height: a share of the area taken away again,
// which the weight refuses as a member.
bool negative_piece(const BlkDvResult& r);

// Vertical wave-absorbing blocks: B, H and L each 0.0001 or more, so that the box divides.
bool sho_box_sized(double b, double h, double l);

} // namespace eng
