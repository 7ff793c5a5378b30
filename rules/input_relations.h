// The relations between input values: values each possible on its own whose combination
// describes no wall (a buoyancy that pulls down, an earth pressure taken from a table that is not
// there, a block standing in the air). One row per relation, judged by every program from here:
// the main program's check before a run stops or asks as the row says, naming the page; the
// engine stops where a hand-edited calculation-input file carries a relation that the main
// program stops on, and computes on where the main program only asks (as the answer Yes would).
// Each row lives in the header of its topic under rules/relations/, with the rule it judges by;
// this header includes every topic and lists every row, for the few that walk them all.
#pragma once

#include "rules/block_members.h"
#include "rules/kh_trial_steps.h"
#include "rules/relations/blocks.h"
#include "rules/relations/factors.h"
#include "rules/relations/fixed_rules.h"
#include "rules/relations/ground.h"
#include "rules/relations/levels.h"
#include "rules/relations/loads.h"
#include "rules/relations/passive.h"
#include "rules/relations/points.h"
#include "rules/relations/relation.h"
#include "rules/relations/waves.h"

namespace eng {

// Every row, in the order the main program judges them.
inline constexpr const Relation* kRelations[] = {
    &rel::tide_trial_order,
    &rel::crown_level,
    &rel::given_intensity_cover,
    &rel::given_force_cover,
    &rel::pull_out_row_height,
    &rel::block_gamma,
    &rel::fill_gamma,
    &rel::fill_gamma_dry,
    &rel::fill_gamma_sub_zero,
    &rel::fill_layer_weightless,
    &rel::block_overlap,
    // Unit weights of every material.
    &rel::backfill_gamma,
    &rel::ground_gamma,
    &rel::embankment_gamma,
    &rel::pull_out_gamma,
    &rel::pull_out_gamma_dry,
    &rel::passive_fill_gamma,
    &rel::passive_fill_crown,
    &rel::passive_fill_sub_zero,
    &rel::passive_fill_gamma_dry,
    &rel::passive_fill_sub_missing,
    &rel::block_buoyancy,
    &rel::unit_weight_size,
    &rel::value_reach,
    &rel::block_weight_class,
    // Blocks and their study planes.
    &rel::lbk_inclined_section,
    &rel::lbk_height,
    &rel::lbk_member_size,
    &rel::block_vertices,
    &rel::block_outline_fold,
    &rel::block_outline_crossing,
    &rel::block_outline_winding,
    &rel::block_division_count,
    &rel::block_centroid,
    &rel::sho_volume,
    &rel::shb_layer_table,
    &rel::shb_layer_dv,
    &rel::shb_layer_centroid,
    &rel::block_length_overlap,
    &rel::block_weight_section,
    &rel::related_block_below,
    &rel::study_point_above_blocks,
    &rel::related_block_left_out,
    &rel::unrelated_block_on_related,
    &rel::related_block_contact,
    &rel::related_block_gap,
    &rel::study_point_toe,
    &rel::base_inclination,
    &rel::base_width_corners,
    &rel::pull_out_stack,
    // Levels in their order, lengths that add up, given tables that fit.
    &rel::pull_out_row_overlap,
    &rel::pull_out_row_above_crown,
    &rel::ksn_member_size,
    &rel::ksn_footing_height,
    &rel::ksn_no_height,
    &rel::ksn_fill_depth,
    &rel::ksn_chamber_width,
    &rel::ksn_chamber_length,
    &rel::action_point_order,
    &rel::action_points_rwl,
    // After the stops on the study points' levels and their action points' order.
    &rel::action_point_level,
    &rel::embankment_layer_order,
    &rel::rwl_below_tide,
    &rel::rwl_design_below,
    &rel::hwl_below_lwl,
    &rel::water_above_crown,
    &rel::tide_trial_steps,
    &rel::given_intensity_extra,
    &rel::given_intensity_levels,
    // Waves that can exist; points and levels against the wall and the water.
    &rel::wave_depth,
    &rel::wave_trough,
    &rel::wave_breaking,
    &rel::wave_height_zero,
    &rel::wave_height_depth,
    &rel::wave_low_level,
    &rel::dosui_ground_level,
    &rel::surcharge_in_front,
    &rel::surcharge_over_sea,
    &rel::force_point_off_wall,
    &rel::anchor_head_off_wall,
    &rel::anchor_lever,
    // other forces
    &rel::gai_moment_given,
    &rel::gai_point_missing,
    &rel::gai_unused,
    &rel::gai_factor_zero,
    // Passive fill, bearing and seismic coefficients.
    &rel::passive_fill_width,
    &rel::passive_formula,
    &rel::passive_delta_phi,
    &rel::passive_fill_above_crown,
    &rel::ground_phi_formula,
    &rel::ground_beta,
    &rel::ground_beta_strip,
    &rel::ground_depth,
    &rel::ground_cohesion_sign,
    &rel::ground_cohesion_port,
    &rel::ground_seabed,
    &rel::ground_cohesion_level,
    &rel::seismic_inertia_zero,
    &rel::seismic_all_zero,
    &rel::apparent_kh_below,
    &rel::phi_size,
    &rel::active_formula_range,
    // Factors on the unsafe side of 1; the pull-out check's and the study points' coefficients.
    &rel::safety_factor_side,
    &rel::psf_fixed_one,
    &rel::partial_factor_side,
    &rel::anchor_factor_side,
    &rel::anchor_bond_zero,
    &rel::pull_out_coefficient_sign,
    &rel::pull_out_coefficient_size,
    &rel::friction_size,
    &rel::earth_pressure_reduction,
    // The wave against the water in front, the uplift's toe points, the embankment's shape.
    &rel::wave_dry_front,
    &rel::uplift_toe_order,
    &rel::uplift_toe_beyond_base,
    &rel::embankment_point_order,
    &rel::embankment_point_below,
    // The φ table of N values and the forced overburden.
    &rel::fai_thickness,
    &rel::ground_d3,
    // The L-shaped block's fill, the vertical wave-absorbing block's weight.
    &rel::lbk_fill_depth,
    &rel::sho_weight,
};

} // namespace eng
