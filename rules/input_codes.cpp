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
      &knt_name_sw,
      &sf_also,
      &snaka_sw,
      &anka_on,
      &knt_anka_sw,
      &gai_msw,
      &blk_div_dir,
  };
  // clang-format on
  return rows;
}

bool block_kind_known(int kind) {
  return kind >= code::blk_kind.lo && kind <= code::blk_kind.hi && kind != 6 && kind != 7;
}

} // namespace eng
