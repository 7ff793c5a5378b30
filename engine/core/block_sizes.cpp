/*
 * Translates the index-based arrays of a block record into the named sizes that the member rules
 * take, and turns the first broken rule into a message for the user. The message function chooses
 * the checks by block kind, builds the sizes through the converters here and words whichever fault
 * comes first. Besides the record, the code reads the global tables for the block's letter, the
 * division direction and the zero-size switch.
 */
#include "engine/core/block_sizes.h"

#include <algorithm>
#include <iterator>

#include "platform/numtext.h"
#include "rules/block_members.h"
#include "rules/relations/blocks.h"

namespace eng {

KsnSizes ksn_sizes_of(const blk_rec& b) {
  KsnSizes s;
  s.caisson = b.kind == blk_kind::caisson;
  s.footing = b.ksn_footing;
  s.n_x = b.ksn_cell_cnt_x, s.n_y = b.ksn_cell_cnt_y;
  // One array mixes different members: element 0 is the overall height, 1 the slab and 2 the
  // footing height. The b, l and haunch arrays are split up by position in the same way.
  s.h = b.ksn_h[0], s.slab = b.ksn_h[1], s.foot_h = b.ksn_h[2];
  s.b = b.ksn_b[0], s.foot_l = b.ksn_b[1], s.side_x = b.ksn_b[2], s.part_x = b.ksn_b[3];
  s.l = b.ksn_l[0], s.side_y = b.ksn_l[1], s.part_y = b.ksn_l[2], s.m_len = b.ksn_l[3];
  s.haunch = b.ksn_haunch[0], s.haunch_b = b.ksn_haunch[1], s.foot_haunch = b.ksn_haunch[2];
  std::copy(std::begin(b.ksn_cell_x), std::end(b.ksn_cell_x), s.cell_x);
  std::copy(std::begin(b.ksn_cell_y), std::end(b.ksn_cell_y), s.cell_y);
  s.side_opt = b.ksn_side_opt;
  // The index g hides the global table g inside this loop, so global data cannot be read here. The
  // smaller of the two limits keeps it within both the record's and the target's arrays.
  for (int g = 0; g < std::min(kKsnSlitGroups, kKsnSlitMax); ++g) {
    const ksn_slit_rec& r = b.ksn_slit[g];
    s.slit[g].sw = r.sw, s.slit[g].dist = r.val[0], s.slit[g].height = r.val[1];
    // Of the values in val, 0 is the distance, 1 the height and 2 to 9 are the eight widths.
    std::copy(r.val + 2, r.val + 10, s.slit[g].width);
  }
  s.band = b.ksn_hachi_on == 1;
  s.band_h = b.ksn_hachi[0], s.band_top = b.ksn_hachi[1], s.band_haunch = b.ksn_hachi[2];
  s.band_side = b.ksn_hachi[3], s.band_part = b.ksn_hachi[4];
  s.zero_sizes = g.ksn_zr_on == 1;
  return s;
}

LbkSizes lbk_sizes_of(const blk_rec& b) {
  LbkSizes s;
  s.shape = b.lbk_shape;
  s.n = b.lbk_i1;
  // Rows of lbk_dim hold one group each: four heights, four lengths, then two values each for b
  // and s.
  std::copy(b.lbk_dim[0], b.lbk_dim[0] + 4, s.h);
  std::copy(b.lbk_dim[1], b.lbk_dim[1] + 4, s.l);
  std::copy(b.lbk_dim[2], b.lbk_dim[2] + 2, s.b);
  std::copy(b.lbk_dim[3], b.lbk_dim[3] + 2, s.s);
  std::copy(b.lbk_dim8[1], b.lbk_dim8[1] + 2, s.cf);
  return s;
}

std::vector<NinFault> nin_faults_of(const blk_rec& b) {
  return nin_outline_faults(b.kind, b.nin_vtx_cnt, b.nin_vtx_x, b.nin_vtx_y, g.blk_div_dir);
}

std::optional<std::string> member_fault_text(int slot) {
  if (slot < 0 || slot >= kBlkMax)
    return std::nullopt;
  const blk_rec& b = g.blk_tbl[slot];
  // Block number 0 is A, 2 is C. The clamp keeps the letter within the range for kBlkMax blocks.
  const char letter = static_cast<char>('A' + std::clamp<int>(g.blk_no[slot], 0, kBlkMax - 1));
  auto text = [letter](const std::string& what, const std::string& rule) {
    return plat::fmt("ブロック%cの%s が %s。断面が成り立たないため計算できません。\n寸法を確認し"
                     "てください。",
                     letter, what.c_str(), rule.c_str());
  };
  // Six significant digits: 0.3 prints as 0.3 and 12.3456789 as 12.3457.
  auto with_value = [](const auto& f) { return f.what + " " + plat::fmt("%.6g", f.value); };
  switch (b.kind) {
  case blk_kind::caisson:
  case blk_kind::cellular: {
    const KsnSizes s = ksn_sizes_of(b);
    if (const std::vector<KsnFault> f = ksn_member_faults(s); !f.empty())
      return text(with_value(f.front()), f.front().rule);
    // A footing whose haunch reaches the top drops out of the members.
    if (s.footing != Footing::none && !footing_below_top(s.foot_h, s.foot_haunch, s.h))
      return text(plat::fmt("フーチングの高さ（ハンチ %.6g を含む） %.6g", s.foot_haunch,
                            s.foot_h + s.foot_haunch),
                  plat::fmt("高さ %.6g 以上です", s.h));
    break;
  }
  case blk_kind::l_shaped: {
    const LbkSizes s = lbk_sizes_of(b);
    // The total height is checked against the slab before the other sizes, and the members are
    // examined only once the sizes themselves show no fault.
    if (lbk_height_judged(b.kind, b.lbk_shape) && !lbk_height_sound(s.h[0], s.h[1]))
      return text(plat::fmt("全高 H %.6g", s.h[0]),
                  plat::fmt("底版厚 Tt %.6g より小さくなっています", s.h[1]));
    std::vector<LbkFault> f = lbk_size_faults(s);
    if (f.empty())
      f = lbk_member_faults(s);
    if (!f.empty())
      return text(with_value(f.front()), f.front().rule);
    break;
  }
  case blk_kind::polygon:
  case blk_kind::rect:
    if (const std::vector<NinFault> f = nin_faults_of(b); !f.empty())
      return text(f.front().what, f.front().rule);
    break;
  default:
    break;
  }
  // Reached when the checks of the kind found nothing, and for kinds that have none.
  return std::nullopt;
}

} // namespace eng
