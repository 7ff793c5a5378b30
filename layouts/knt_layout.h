// The study-point file (the project's ".TK2", the engine's VNQKNT.CAL): the 15 study-point
// records, their saturated unit weights and inclinations, the passive-resistance input and the
// liquefaction flags. A file of the current version always has 438 lines.
#pragma once

#include <array>

#include "layouts/layout.h"

namespace lay {

inline constexpr int kKntPoints = 15;
inline constexpr int kKntSlots = 20;  // block slots a study point relates to
inline constexpr int kKntLayers = 16; // action points and the layers between them
inline constexpr int kKntCases = 9;   // load cases of the given passive resistance

// [point] unless said otherwise.
enum class KntField {
  no, // own index while in use, -1 not in use
  x,  // the study point
  y,
  mu, // friction coefficient
  rel_blk_cnt,
  rel_blk, // [point][slot] 1 the block is related
  ap_cnt,  // earth-pressure action points
  ap_x,    // [point][action point]
  ap_y,
  spare,     // carried: the backfill's slope replaces it
  lyr_phi,   // [point][layer]
  lyr_delta, // [point][layer][0 normal, 1 seismic]
  lyr_gamma, // [point][layer][0 wet, 1 submerged, 2 saturated]
  incl,      // inclination
  pp_mode,   // passive resistance: 0 none, 1 by formula, 2 given
  pp_shiji_sw,
  pp_fp_conv,
  pp_val, // [point][case] the given passive force and its moment
  pp_val_mr,
  pp_sw,     // 2 the passive resistance computed here, 1 not
  pp_top_lv, // the fill in front of the point: its crest, widths, unit weights, angles, k'
  pp_base_w,
  pp_top_w,
  pp_gamma,
  pp_gamma_w,
  pp_phi,
  pp_delta,
  pp_kd,
  pp_spare1,
  pp_spare2,
  pp_spare3,
  lyr_liq, // [point][layer] liquefaction flag
};

enum class KntGroup {
  saturated,    // 2000: the saturated unit weights of the layers
  passive,      // 3029: the inclinations and the passive resistance
  liquefaction, // 3044: the liquefaction flags
};

constexpr Field field(KntField f) {
  switch (f) {
  case KntField::no:
    return {"KntDat.No", Kind::code, 1};
  case KntField::x:
    return {"KntDat.X", Kind::x_position, 1};
  case KntField::y:
    return {"KntDat.Y", Kind::level, 1};
  case KntField::mu:
    return {"KntDat.Mu", Kind::coefficient, 1};
  case KntField::rel_blk_cnt:
    return {"KntDat.RelBlkCnt", Kind::count, 1};
  case KntField::rel_blk:
    return {"KntDat.RelBlk", Kind::code, 2};
  case KntField::ap_cnt:
    return {"KntDat.ApCnt", Kind::count, 1};
  case KntField::ap_x:
    return {"KntDat.ApX", Kind::x_position, 2};
  case KntField::ap_y:
    return {"KntDat.ApY", Kind::level, 2};
  case KntField::spare:
    return {"KntDat.Spare", Kind::other, 1};
  case KntField::lyr_phi:
    return {"KntDat.LyrPhi", Kind::angle, 2};
  case KntField::lyr_delta:
    return {"KntDat.LyrDelta", Kind::angle, 3};
  case KntField::lyr_gamma:
    return {"KntDat.LyrGamma", Kind::unit_weight, 3};
  case KntField::incl:
    return {"KntDat.Incl", Kind::angle, 1};
  case KntField::pp_mode:
    return {"PpMode", Kind::code, 0};
  case KntField::pp_shiji_sw:
    return {"PpShijiSw", Kind::code, 0};
  case KntField::pp_fp_conv:
    return {"PpFpConv", Kind::code, 0};
  case KntField::pp_val:
    return {"PpVal", Kind::force, 2};
  case KntField::pp_val_mr:
    return {"PpValMr", Kind::force, 2};
  case KntField::pp_sw:
    return {"PpDat.Sw", Kind::code, 1};
  case KntField::pp_top_lv:
    return {"PpDat.TopLv", Kind::level, 1};
  case KntField::pp_base_w:
    return {"PpDat.BaseW", Kind::width, 1};
  case KntField::pp_top_w:
    return {"PpDat.TopW", Kind::width, 1};
  case KntField::pp_gamma:
    return {"PpDat.Gamma", Kind::unit_weight, 1};
  case KntField::pp_gamma_w:
    return {"PpDat.GammaW", Kind::unit_weight, 1};
  case KntField::pp_phi:
    return {"PpDat.Phi", Kind::angle, 1};
  case KntField::pp_delta:
    return {"PpDat.Delta", Kind::angle, 1};
  case KntField::pp_kd:
    return {"PpDat.Kd", Kind::seismic, 1};
  case KntField::pp_spare1:
    return {"PpDat.Spare1", Kind::other, 1};
  case KntField::pp_spare2:
    return {"PpDat.Spare2", Kind::other, 1};
  case KntField::pp_spare3:
    return {"PpDat.Spare3", Kind::other, 1};
  case KntField::lyr_liq:
    return {"KntDat.LyrLiq", Kind::code, 2};
  }
  return {};
}

template <class V> void walk_knt(V& v) {
  using F = KntField;
  for (int i = 0; i < kKntPoints; ++i) {
    line(v, at(F::no, i));
    line(v, at(F::x, i));
    line(v, at(F::y, i));
    line(v, at(F::mu, i));
    line(v, at(F::rel_blk_cnt, i));
    cut(v, 10, run(F::rel_blk, kKntSlots, {i, 0}, 1));
    line(v, count(F::ap_cnt, {i}, 0, kKntLayers));
    cut(v, 8, run(F::ap_x, kKntLayers, {i, 0}, 1));
    cut(v, 8, run(F::ap_y, kKntLayers, {i, 0}, 1));
    line(v, at(F::spare, i));
    cut(v, 8, run(F::lyr_phi, kKntLayers, {i, 0}, 1));
    for (int r = 0; r < 2; ++r)
      cut(v, 8, run(F::lyr_delta, kKntLayers, {i, 0, r}, 1));
    for (int r = 0; r < 2; ++r)
      cut(v, 8, run(F::lyr_gamma, kKntLayers, {i, 0, r}, 1));
  }
  if (v.since(2000, KntGroup::saturated))
    for (int i = 0; i < kKntPoints; ++i)
      cut(v, 8, run(F::lyr_gamma, kKntLayers, {i, 0, 2}, 1));
  if (v.since(3029, KntGroup::passive)) {
    for (int i = 0; i < kKntPoints; ++i)
      line(v, at(F::incl, i));
    line(v, at(F::pp_mode));
    line(v, at(F::pp_shiji_sw));
    line(v, at(F::pp_fp_conv));
    // The force and the moment of each load case alternate.
    for (int i = 0; i < kKntPoints; ++i) {
      std::array<Item<F>, 2 * kKntCases> pairs;
      for (int c = 0; c < kKntCases; ++c) {
        pairs[2 * c] = at(F::pp_val, i, c);
        pairs[2 * c + 1] = at(F::pp_val_mr, i, c);
      }
      line(v, std::span<const Item<F>>(pairs));
    }
    // k' before the three spare values.
    for (int i = 0; i < kKntPoints; ++i)
      line(v, at(F::pp_sw, i), at(F::pp_top_lv, i), at(F::pp_base_w, i), at(F::pp_top_w, i),
           at(F::pp_gamma, i), at(F::pp_gamma_w, i), at(F::pp_phi, i), at(F::pp_delta, i),
           at(F::pp_kd, i), at(F::pp_spare1, i), at(F::pp_spare2, i), at(F::pp_spare3, i));
  }
  if (v.since(3044, KntGroup::liquefaction))
    for (int i = 0; i < kKntPoints; ++i)
      line(v, run(F::lyr_liq, kKntLayers, {i, 0}, 1));
}

} // namespace lay
