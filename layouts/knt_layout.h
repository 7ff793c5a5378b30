// The study-point file (the project's ".TK2", the engine's VNQKNT.CAL): the 15 study-point
// records, their saturated unit weights and inclinations, the passive-resistance input and the
// liquefaction flags. Its lines depend on no value of the file, only on the data version.
#pragma once

#include <array>

#include "layouts/layout.h"

namespace lay {

inline constexpr int kKntPoints = 15;
inline constexpr int kKntSlots = 20;  // block slots a study point relates to
inline constexpr int kKntLayers = 16; // action points and the layers between them
inline constexpr int kKntCases = 9;   // load cases of the given passive resistance

// The fields of the study-point file, FIELD(id, name, value, kind, dims, reset, main, engine),
// [i] a study point unless said otherwise, [i, j] its element j, [i, j, k] element k of that.
//   name    the main program's name: "KntDat.X" the member X of the records KntDat
//   value, kind, reset, main, engine   as in the conditions file's list (jkn_layout.h); the
//           bindings' names: p the project, knt the point's record (KntDat[i] in the main
//           program, g.knt_tbl[i] in the engine), pp its passive fill (PpDat[i]); notes, the
//           engine's noted lines, and point_used, layers_used, where the engine judges a value.
#define QLV_KNT_FIELDS(FIELD)                                                                      \
  /* own index while in use, -1 not in use */                                                      \
  FIELD(no, "KntDat.No", whole, code, 1, -1, (put, knt.No), (noted, notes.knt_line[i], knt.no))    \
  FIELD(x, "KntDat.X", real, x_position, 1, 9999.0, (put, knt.X),                                  \
        (keep, knt.x_in, dom::knt_point))                                                          \
  FIELD(y, "KntDat.Y", real, level, 1, 9999.0, (put, knt.Y),                                       \
        (noted, notes.knt_y_line[i], knt.y_in, dom::knt_point))                                    \
  FIELD(mu, "KntDat.Mu", real, coefficient, 1, 0.6, (put, knt.Mu),                                 \
        (keep, knt.mu, dom::mu, point_used(knt, i)))                                               \
  FIELD(rel_blk_cnt, "KntDat.RelBlkCnt", whole, count, 1, 0, (own, knt.RelBlkCnt), (own))          \
  /* [i, slot] 1 the block is related */                                                           \
  FIELD(rel_blk, "KntDat.RelBlk", whole, code, 2, 0, (own, knt.RelBlk.at(j)),                      \
        (code_where, knt.blk_sw[j], rel_blk, point_used(knt, i)))                                  \
  /* earth-pressure action points, [i, point] */                                                   \
  FIELD(ap_cnt, "KntDat.ApCnt", whole, count, 1, 0, (count, knt.ApCnt, "土圧作用点数"), (own))     \
  FIELD(ap_x, "KntDat.ApX", real, x_position, 2, 9999.0, (put, knt.ApX.at(j)),                     \
        (keep, knt.dap_x[j], dom::action_point))                                                   \
  FIELD(ap_y, "KntDat.ApY", real, level, 2, 9999.0, (put, knt.ApY.at(j)), (own))                   \
  /* carried: the backfill's slope replaces it before every earth-pressure calculation */          \
  FIELD(spare, "KntDat.Spare", real, other, 1, 0, (put, knt.Spare),                                \
        (keep, knt.lay.beta, dom::haimen_beta, false))                                             \
  /* [i, layer], [i, layer, 0 normal or 1 seismic], [i, layer, 0 wet, 1 submerged, 2 saturated] */ \
  FIELD(lyr_phi, "KntDat.LyrPhi", real, angle, 2, 40.0, (put, knt.LyrPhi.at(j)),                   \
        (keep, knt.lay.phi[j], dom::soil_phi, j < layers_used(knt, i)))                            \
  FIELD(lyr_delta, "KntDat.LyrDelta", real, angle, 3, 15.0, (put, knt.LyrDelta.at(j).at(k)),       \
        (keep, knt.lay.delta[j][k], dom::wall_delta, j < layers_used(knt, i)))                     \
  FIELD(lyr_gamma, "KntDat.LyrGamma", real, unit_weight, 3, lay::by_index(k, {18.0, 10.0, 20.0}),  \
        (put, knt.LyrGamma.at(j).at(k)), (own))                                                    \
  FIELD(incl, "KntDat.Incl", real, angle, 1, 0, (put, knt.Incl), (keep, knt.incl, dom::knt_incl))  \
  /* passive resistance: 0 none, 1 by formula, 2 given */                                          \
  FIELD(pp_mode, "PpMode", whole, code, 0, 0, (own, p.PpMode), (code, g.uragome_method, pp_mode))  \
  /* judged once every point's switch tells whether a passive resistance is computed */            \
  FIELD(pp_shiji_sw, "PpShijiSw", whole, code, 0, 0, (put, p.PpShijiSw),                           \
        (noted, shiji_sw_, g.sur_react_sw))                                                        \
  /* judged once the fills tell whether a tide cuts one */                                         \
  FIELD(pp_fp_conv, "PpFpConv", whole, code, 0, 1, (put, p.PpFpConv),                              \
        (noted, fp_conv_, g.uragome_sub_sw))                                                       \
  /* [i, case] the given passive force and its moment */                                           \
  FIELD(pp_val, "PpVal", real, force, 2, 0, (put, p.PpVal.at(i).at(j)),                            \
        (keep, g.uragome_val1[i][j], dom::pp_value))                                               \
  FIELD(pp_val_mr, "PpValMr", real, force, 2, 0, (put, p.PpValMr.at(i).at(j)),                     \
        (keep, g.uragome_val2[i][j], dom::pp_value))                                               \
  /* 2 the passive resistance computed here, 1 not */                                              \
  FIELD(pp_sw, "PpDat.Sw", whole, code, 1, 1, (put, pp.Sw), (own))                                 \
  /* the fill in front of the point, its own values judged once every point's switch is read */    \
  FIELD(pp_top_lv, "PpDat.TopLv", real, level, 1, 0, (put, pp.TopLv),                              \
        (keep, knt.pp_val[0], dom::pp_value, false))                                               \
  FIELD(pp_base_w, "PpDat.BaseW", real, width, 1, 0, (put, pp.BaseW),                              \
        (keep, knt.pp_val[1], dom::pp_value, false))                                               \
  FIELD(pp_top_w, "PpDat.TopW", real, width, 1, 0, (put, pp.TopW),                                 \
        (keep, knt.pp_val[2], dom::pp_value, false))                                               \
  FIELD(pp_gamma, "PpDat.Gamma", real, unit_weight, 1, 18.0, (put, pp.Gamma),                      \
        (noted, fill_[i][0], knt.pp_val[3], dom::pp_gamma, false))                                 \
  FIELD(pp_gamma_w, "PpDat.GammaW", real, unit_weight, 1, 10.0, (put, pp.GammaW),                  \
        (noted, fill_[i][1], knt.pp_val[4], dom::pp_gamma, false))                                 \
  FIELD(pp_phi, "PpDat.Phi", real, angle, 1, 40.0, (put, pp.Phi),                                  \
        (noted, fill_[i][2], knt.pp_val[5], dom::pp_phi, false))                                   \
  FIELD(pp_delta, "PpDat.Delta", real, angle, 1, 15.0, (put, pp.Delta),                            \
        (noted, fill_[i][3], knt.pp_val[6], dom::pp_delta, false))                                 \
  /* k' before the three spare values */                                                           \
  FIELD(pp_kd, "PpDat.Kd", real, seismic, 1, 0, (put, pp.Kd),                                      \
        (noted, fill_[i][4], knt.pp_v3, dom::pp_kd, false))                                        \
  FIELD(pp_spare1, "PpDat.Spare1", real, other, 1, 0, (put, pp.Spare1),                            \
        (keep, knt.pp_v1, dom::pp_value))                                                          \
  FIELD(pp_spare2, "PpDat.Spare2", real, other, 1, 0, (put, pp.Spare2),                            \
        (keep, knt.pp_v2, dom::pp_value))                                                          \
  FIELD(pp_spare3, "PpDat.Spare3", whole, other, 1, 0, (put, pp.Spare3), (keep, knt.pp_i))         \
  /* [i, layer] liquefaction flag, read by the seismic earth pressure of a layer below the */      \
  /* residual water level; the single layer of the conditions file replaces the layers */          \
  FIELD(                                                                                           \
      lyr_liq, "KntDat.LyrLiq", whole, code, 2, 0,                                                 \
      (code_where, knt.LyrLiq.at(j), lyr_liq,                                                      \
       eng::liquefaction_judged(                                                                   \
           eng::point_computed(i, std::clamp(p.KntCnt, 0, kKntMax), knt.No) && p.HaimenSw != 1 &&  \
               j < knt.ApCnt - 1,                                                                  \
           p.DosuiRwlSw, p.CaseSw.data(), p.TideTrialSw)),                                         \
      (code_where, knt.lay.lay_sw[j], lyr_liq,                                                     \
       liquefaction_judged(j < layers_used(knt, i), g.dosui_rwl_sw, g.case_sw, g.tide_trial_sw)))

enum class KntField {
#define QLV_KNT_ID(id, ...) id,
  QLV_KNT_FIELDS(QLV_KNT_ID)
#undef QLV_KNT_ID
};

enum class KntGroup {
  saturated,    // 2000: the saturated unit weights of the layers
  passive,      // 3029: the inclinations and the passive resistance
  liquefaction, // 3044: the liquefaction flags
};

namespace detail {
struct KntFieldOf {
  Field field;
  Value value;
};
inline constexpr KntFieldOf kKntFields[] = {
#define QLV_KNT_INFO(id, name, value, kind, dims, ...) {{name, Kind::kind, dims}, Value::value},
    QLV_KNT_FIELDS(QLV_KNT_INFO)
#undef QLV_KNT_INFO
};
} // namespace detail

constexpr Field field(KntField f) {
  return detail::kKntFields[static_cast<int>(f)].field;
}
constexpr Value value_of(KntField f) {
  return detail::kKntFields[static_cast<int>(f)].value;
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
