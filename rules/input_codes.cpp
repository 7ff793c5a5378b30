/*
 * Gives access to the table of input items as a whole, builds the label by which a message names
 * an item, and answers two questions that a plain lo to hi range cannot: which block kinds exist
 * and which slit groups count. The functions are independent of each other and change no state.
 */
#include "rules/input_codes.h"

namespace eng {

// The array is static because the returned span only points at it. An item added to the header has
// to be entered here by hand, or a walk over the rows misses it.
std::span<const ItemCode* const> all_item_codes() {
  using namespace code;
  // clang-format off
  static const ItemCode* const rows[] = {
      &ground_type,
      &base_width_sw,
      &jskajyu_bearing_sw,
      &jskajyu_stab_sw,
      &jskajyu_case_sw,
      &jib2_reaction,
      &fp_bearing,
      &nq_gamma,
      &nr_nq,
      &phi_formula,
      &fai_gamma_sw,
      &gai_use,
      &pp_sw,
      &fill_pull_out,
      &ksn_cells,
      &ksn_footing,
      &shb_index,
      &uplift_off,
      &zansui_off,
      &kh_digits,
      &mikake_kh_sw,
      &rwl_seis_cont,
      &doatsu_neg_zero,
      &sur_w_rule,
      &moritsuchi_sw,
      &moritsuchi_angle_sw,
      &e_neg_rev,
      &e_neg_angle_sw,
      &back_angle_sw,
      &doatsu_kei_sw,
      &kl2_sur_sw,
      &marume_rule,
      &blk_kind,
      &pu_rule,
      &pp_fp_conv,
      &lyr_liq,
      &case_sw,
      &tide_trial_sw,
      &dosui_sw,
      &dosui_ground_sw,
      &dosui_rwl_sw,
      &haimen_sw,
      &haatsu_low_sw,
      &zansui_low_sw,
      &wave_len_sw,
      &knt_name_sw,
      &sf_also,
      &snaka_sw,
      &anka_on,
      &knt_anka_sw,
      &gai_msw,
      &blk_div_dir,
      &lbk_shape,
      &ksn_side_opt,
      &ksn_slit_sw,
      &ksn_hachi_on,
      &ksn_hachi_drop,
      &shb_mirror,
      &shb_gx_sw,
      &rel_blk,
      &pp_shiji_sw,
      &kijun,
      &doatsu_input,
      &psf_method,
      &tento_d_sw,
      &wave_formula,
      &pp_mode,
  };
  // clang-format on
  return rows;
}

std::string code_label(const ItemCode& c) {
  const std::string page = c.page ? c.page : "";
  // A page named after its box ("検討点：関連ブロック") says the box already.
  const std::string name = c.name;
  // The size test keeps the unsigned subtraction from wrapping when the page is shorter than the
  // name or empty.
  if (page.size() > name.size() && page.compare(page.size() - name.size(), name.size(), name) == 0)
    return page;
  return page + "「" + name + "」";
}

bool block_kind_known(int kind) {
  // blk_kind.holds alone would accept 6 and 7; -1, the empty block, passes.
  return kind >= code::blk_kind.lo && kind <= code::blk_kind.hi && kind != 6 && kind != 7;
}

bool slit_group_read(int side_opt, int group) {
  // With side_opt 1 group 0 is read and group 1 is not; with 0 both are.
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
