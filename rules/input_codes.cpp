#include "rules/input_codes.h"

namespace eng {

std::span<const ItemCode* const> all_item_codes() {
  using namespace code;
  // clang-format off
  static const ItemCode* const rows[] = {
      &ground_type,
      &gai_use,
      &pp_sw,
      &fill_pull_out,
      &ksn_cells,
      &ksn_footing,
      &shb_index,
      &uplift_off,
      &zansui_off,
      &kh_digits,
      &marume_rule,
      &blk_kind,
      &pu_rule,
      &pp_fp_conv,
      &lyr_liq,
      &lbk_shape,
      &ksn_side_opt,
      &ksn_slit_sw,
      &ksn_hachi_on,
      &ksn_hachi_drop,
      &shb_mirror,
      &rel_blk,
      &pp_shiji_sw,
  };
  // clang-format on
  return rows;
}

bool block_kind_known(int kind) {
  return kind >= code::blk_kind.lo && kind <= code::blk_kind.hi && kind != 6 && kind != 7;
}

bool slit_group_read(int side_opt, int group) {
  switch (group) {
  case 0:
    return side_opt != 2;
  case 1:
    return side_opt != 1;
  case 3:
  case 4:
    return true;
  default:
    return false;
  }
}

} // namespace eng
