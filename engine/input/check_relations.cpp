#include "engine/input/check_relations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/blk_vertex.h"
#include "engine/core/block_sizes.h"
#include "engine/core/engine_run.h"
#include "engine/core/field_text.h"
#include "engine/core/knt_name.h"
#include "engine/input/cal_labels.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "rules/blk_dv.h"
#include "rules/block_members.h"
#include "rules/block_planes.h"
#include "rules/kh_trial_steps.h"
#include "rules/relation_points.h"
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
#include "rules/water_cut.h"

namespace eng {
namespace {

relation_notes notes;

// What a check finds: the first broken relation, nothing while every relation holds.
using Finding = std::optional<RelationFinding>;

[[nodiscard]] Finding found(const Relation& r, const std::string& text) {
  return RelationFinding{r.key, text};
}

char block_letter(int slot) {
  return static_cast<char>('A' + std::clamp(g.blk_no[slot], 0, kBlkMax - 1));
}

// The ground sections the bearing check reads.
int sections_read() {
  return ground_sections_read(g.jib_cnt, point_views());
}

// The blocks a point's plane is judged against, over the slots' kinds and the point's relations.
PlaneBlocks plane_blocks_of(const knt_rec& p) {
  std::vector<int> kinds;
  for (const blk_rec& b : g.blk_tbl)
    kinds.push_back(b.kind);
  return plane_blocks(kinds, std::vector<int>(p.blk_sw, p.blk_sw + kBlkMax));
}

// The study points the calculation computes, up to the first that f finds a relation of broken
// at.
template <class F> [[nodiscard]] Finding each_computed_point(F&& f) {
  for (int k : computed_points(point_views()))
    if (Finding r = f(k, g.knt_tbl[k]))
      return r;
  return std::nullopt;
}

// "<file> の <line> 行目 <position> 番目の<item> <v> が<other> <w> <relation>。" and the row's
// reason on a second line.
[[nodiscard]] Finding stop(const Relation& r, const char* file, int line, int position,
                           const std::string& item, double v, const std::string& other, double w,
                           const char* relation) {
  return found(r, plat::fmt("%s の %d 行目 %d 番目の%s %.6g が%s %.6g %s。\n%s", file, line,
                            position, item.c_str(), v, other.c_str(), w, relation, r.because));
}

// The unit-weight array block_weights names for a block; the positions it compares are
// block_gamma_pairs'.
const double* block_gamma_array(const blk_rec& b) {
  switch (block_weights(b.kind).gamma) {
  case GammaArray::nin:
    return b.nin_gamma;
  case GammaArray::ksn:
    return b.ksn_gamma;
  case GammaArray::lbk:
    return b.lbk_gamma;
  case GammaArray::shb:
    return b.shb_gamma;
  case GammaArray::none:
    break;
  }
  return nullptr;
}

// A material's submerged unit weight against one in air (or saturated), the submerged one at
// `position` of `line`.
[[nodiscard]] Finding check_unit_weight(const Relation& r, const char* file, int line, int position,
                                        const std::string& what, double sub, const char* air_name,
                                        double air) {
  if (!unit_weight_sound(air, sub))
    return stop(r, file, line, position, what + "の水中の単位体積重量", sub,
                std::string(air_name) + "の単位体積重量", air, "以上です");
  return std::nullopt;
}

// wet: where the block weighs the wet unit weight of its fill, else nullptr.
// layer: what the block calls its layers ("中詰め層", the L-shaped block's "裏込め層").
[[nodiscard]] Finding check_fill_gammas(int slot, const char* layer, int cnt, const double* sat,
                                        const double* wet, const double* sub) {
  for (int j = 0; j < std::clamp(cnt, 0, kFillLyrMax); ++j) {
    const std::string what =
        plat::fmt("ブロック%cの%s%dの水中の単位体積重量", block_letter(slot), layer, j + 1);
    if (!fill_gamma_sound(sat[j], sub[j]))
      return stop(rel::fill_gamma, kBlkLabel, notes.fill_sub_line[slot], j + 1, what, sub[j],
                  "同じ層の飽和の単位体積重量", sat[j], "以上です");
    if (wet && !unit_weight_sound(wet[j], sub[j]))
      return stop(rel::fill_gamma, kBlkLabel, notes.fill_sub_line[slot], j + 1, what, sub[j],
                  "同じ層の湿潤の単位体積重量", wet[j], "以上です");
  }
  return std::nullopt;
}

// "検討潮位(H.W.L.)": tide row t by the name it carries into the reports, or by its place.
std::string tide_row_label(int t) {
  const std::string name = plat::sj_to_utf8_lossy(field_text(g.case_tide_nm[t]));
  return "検討潮位(" + (name.empty() ? std::string(kTideNames[t]) : name) + ")";
}

// A file that holds the load cases switches one on, or the tide-level trial computes its own.
[[nodiscard]] Finding check_load_cases() {
  if (notes.case_sw_line == 0 || load_case_computed(g.case_sw, g.tide_trial_sw))
    return std::nullopt;
  return found(fixed_rule::load_cases,
               plat::fmt("%s の %d 行目から %d 行目の検討ケースがどれも 1 ではなく、潮位の検討"
                         "もありません。\n%s",
                         kJknLabel, notes.case_sw_line, notes.case_sw_line + 2,
                         fixed_rule::load_cases.because));
}

[[nodiscard]] Finding check_tide_trial() {
  if (g.tide_trial_sw == 1 && !tide_trial_ordered(g.case_tide[0], g.case_tide[1]))
    return stop(rel::tide_trial_order, kJknLabel, notes.case_tide_line, 2, tide_row_label(1),
                g.case_tide[1], tide_row_label(0), g.case_tide[0], "より下にあります");
  return std::nullopt;
}

[[nodiscard]] Finding check_pull_out_rows() {
  if (g.snaka_sw == 1)
    for (int k = 0; k < std::clamp(g.snaka_lay_cnt, 0, kSnakaLayMax); ++k)
      if (!load_row_has_height(g.snaka_top[k], g.snaka_bot[k]))
        return stop(rel::pull_out_row_height, kJknLabel, notes.snaka_row_line + k, 1,
                    plat::fmt("載荷重%dの上側の標高", k + 1), g.snaka_top[k], "下側の標高",
                    g.snaka_bot[k], "より上にありません");
  return std::nullopt;
}

[[nodiscard]] Finding check_block_gammas() {
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const blk_rec& b = g.blk_tbl[slot];
    if (const double* v = block_gamma_array(b)) {
      const BlockGammaPairs pairs = block_gamma_pairs(b.kind);
      for (int i = 0; i < pairs.count; ++i) {
        const BlockGammaPair& p = pairs.pair[i];
        if (!block_gamma_sound(v[p.air], v[kBlockGammaSub]))
          return stop(rel::block_gamma, kBlkLabel, notes.blk_gamma_line[slot], kBlockGammaSub + 1,
                      plat::fmt("ブロック%cの水中の単位体積重量", block_letter(slot)),
                      v[kBlockGammaSub], std::string(p.name) + "の単位体積重量", v[p.air],
                      "以上です");
      }
    }
    const BlockWeights w = block_weights(b.kind);
    Finding f;
    if (w.fill == FillLayers::ksn)
      f = check_fill_gammas(slot, "中詰め層", b.ksn_lyr_cnt, b.ksn_lyr_gamma_sat,
                            w.fill_wet ? b.ksn_lyr_gamma_wet : nullptr, b.ksn_lyr_gamma_sub);
    else if (w.fill == FillLayers::lbk)
      f = check_fill_gammas(slot, "裏込め層", b.lbk_lyr_cnt, b.lbk_lyr_gamma_sat,
                            w.fill_wet ? b.lbk_lyr_gamma_wet : nullptr, b.lbk_lyr_gamma_sub);
    if (f)
      return f;
  }
  return std::nullopt;
}

// unit weights of every material
[[nodiscard]] Finding check_soil_gammas() {
  for (const BackfillLayer& l : backfill_layers(g.haimen_sw, point_views())) {
    const int k = l.point, j = l.layer;
    const bool single = k < 0;
    const double* v = single ? g.haimen_dat.gamma[0] : g.knt_tbl[k].lay.gamma[j];
    const std::string what =
        single ? "背面土" : plat::fmt("検討点%sの第%d層", knt_name_utf8(k).c_str(), j + 1);
    for (int air : {0, 2})
      if (Finding f = check_unit_weight(
              rel::backfill_gamma, single ? kJknLabel : kKntLabel,
              single ? notes.haimen_gamma_line[1] : notes.knt_gamma_line[k][1] + j / 8,
              single ? 1 : j % 8 + 1, what, v[1], air == 0 ? "湿潤" : "飽和", v[air]))
        return f;
  }
  return std::nullopt;
}

// A file without the overburden's lines gives γc the values of γb: judged there.
[[nodiscard]] Finding check_ground_gammas() {
  static const char* const kNames[] = {"γa", "γb", "γc"};
  for (int s = 0, n = sections_read(); s < n; ++s) {
    const jib_rec& j = g.jib_tbl[s];
    const double* pairs[] = {j.gamma_a, j.gamma_b, j.gamma_c};
    const double air[] = {j.gamma_a[0], j.gamma_b[0], j.gamma_c[0]};
    const double sub[] = {j.gamma_a[1], j.gamma_b[1], j.gamma_c[1]};
    const GroundGammasRead read = ground_gammas_judged(j.type, j.d3, air, sub);
    for (int i = 0; i < 3; ++i) {
      if (!read.pair[i])
        continue;
      const int at = notes.jib_gamma_line[s][i] > 0 ? i : 1;
      if (Finding f = check_unit_weight(rel::ground_gamma, kJknLabel, notes.jib_gamma_line[s][at],
                                        2, plat::fmt("地盤%c断面の%s", 'A' + s, kNames[at]),
                                        pairs[i][1], "水上", pairs[i][0]))
        return f;
    }
  }
  return std::nullopt;
}

[[nodiscard]] Finding check_embankment_gammas() {
  if (g.moritsuchi_sw == 1)
    for (int k = 0; k < std::clamp(g.moritsuchi_lay_cnt, 0, kMoriLayMax); ++k)
      if (Finding f =
              check_unit_weight(rel::embankment_gamma, kJknLabel, notes.moritsuchi_lay_line + k, 3,
                                plat::fmt("盛土の第%d層", k + 1), g.moritsuchi_lay[k].gamma_w,
                                "水上", g.moritsuchi_lay[k].gamma))
        return f;
  return std::nullopt;
}

[[nodiscard]] Finding check_pull_out_gammas() {
  if (g.snaka_sw == 1)
    for (int k = 0; k < std::clamp(g.snaka_lay_cnt, 0, kSnakaLayMax); ++k)
      if (Finding f = check_unit_weight(rel::pull_out_gamma, kJknLabel, notes.snaka_row_line + k, 4,
                                        plat::fmt("載荷重%d", k + 1), g.snaka_gamma_w[k], "水上",
                                        g.snaka_gamma[k]))
        return f;
  return std::nullopt;
}

// The fill of the passive resistance where it is computed, on its line of the study-point file:
// the crown the second item, γ' the sixth.
[[nodiscard]] Finding check_passive_fill_gammas() {
  const std::vector<double> tides =
      passive_tides(g.case_tide, g.case_sw, g.tide_trial_sw, g.tide_trial_pitch);
  for (int k : passive_fill_points(g.uragome_method, point_views())) {
    const knt_rec& p = g.knt_tbl[k];
    // The weight in air against the submerged one where a tide weighs the fill with it.
    if (passive_gamma_read(tides, p.y_in, p.pp_val[0], g.uragome_sub_sw))
      if (Finding f = check_unit_weight(rel::passive_fill_gamma, kKntLabel, notes.pp_fill_line[k],
                                        6, "検討点" + knt_name_utf8(k) + "の受働抵抗の埋土",
                                        p.pp_val[4], "水上", p.pp_val[3]))
        return f;
    if (!passive_fill_has_height(p.pp_val[0], p.y_in))
      return stop(rel::passive_fill_crown, kKntLabel, notes.pp_fill_line[k], 2,
                  "検討点" + knt_name_utf8(k) + "の受働抵抗の埋土の天端標高", p.pp_val[0],
                  "検討点の高さ", p.y_in, "以下です");
  }
  for (int k : passive_fill_points(g.uragome_method, point_views())) {
    const knt_rec& p = g.knt_tbl[k];
    if (!passive_sub_missing(p.pp_val[4]))
      continue;
    for (double tide : tides)
      if (passive_water(tide, p.y_in, p.pp_val[0], g.uragome_sub_sw) == PassiveWater::converted)
        return found(
            rel::passive_fill_sub_zero,
            plat::fmt("%s の %d 行目 6 番目の検討点%sの受働抵抗の埋土の水中の単位体積重量 %.6g "
                      "では、潮位 %.6g（検討面 %.6g と埋土の天端 %.6g の間）の水上部分の高さを "
                      "γ/γ' で換算できません。\n%s",
                      kKntLabel, notes.pp_fill_line[k], knt_name_utf8(k).c_str(), p.pp_val[4], tide,
                      p.y_in, p.pp_val[0], rel::passive_fill_sub_zero.because));
  }
  return std::nullopt;
}

// The weight class of a block's own pieces, in the part of its kind.
int own_weight_class(const blk_rec& b) {
  switch (b.kind) {
  case blk_kind::caisson:
  case blk_kind::cellular:
    return b.ksn_psf;
  case blk_kind::upright_absorbing:
    return b.sho_psf;
  case blk_kind::l_shaped:
    return b.lbk_psf;
  case blk_kind::layered_absorbing:
    return b.shb_psf;
  default:
    return b.nin_psf;
  }
}

// The partial-factor method weighs every piece of a related block by the factor of its class:
// the block's own on the third line of its record, its fill layers' on their line of the trailer.
[[nodiscard]] Finding check_weight_classes() {
  if (g.psf_method != 1)
    return std::nullopt;
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const blk_rec& b = g.blk_tbl[slot];
    if (b.kind < 0 || !is_related_block(slot))
      continue;
    const auto judge = [&](int cls, int line, int position, const std::string& what) -> Finding {
      if (!weight_class_chosen(cls))
        return found(
            rel::block_weight_class,
            plat::fmt("%s の %d 行目 %d 番目のブロック%cの%s部分係数（重量区分） %d は、ＷRC、"
                      "ＷNC、Ｗsand、Ｗ（0～%d）のどれでもありません。\n%s",
                      kBlkLabel, line, position, block_letter(slot), what.c_str(), cls,
                      kWeightClasses - 1, rel::block_weight_class.because));
      return std::nullopt;
    };
    if (Finding f = judge(own_weight_class(b), notes.blk_line[slot] + 2, 1, ""))
      return f;
    const BlockWeights w = block_weights(b.kind);
    const bool lbk = w.fill == FillLayers::lbk;
    const int cnt = w.fill == FillLayers::none ? 0 : lbk ? b.lbk_lyr_cnt : b.ksn_lyr_cnt;
    for (int j = 0; j < std::clamp(cnt, 0, kFillLyrMax); ++j)
      if (Finding f = judge(lbk ? b.lbk_lyr_psf[j] : b.ksn_lyr_psf[j], notes.fill_psf_line[slot],
                            j + 1, plat::fmt("%s%dの", lbk ? "裏込め層" : "中詰め層", j + 1)))
        return f;
  }
  return std::nullopt;
}

[[nodiscard]] Finding check_given_earth_pressures() {
  std::vector<GivenTableView> tables;
  for (int c = 0; c < kCaseMax; ++c)
    tables.push_back({notes.dap_points[c],
                      {std::begin(notes.dap_intervals[c]), std::end(notes.dap_intervals[c])}});
  std::vector<ActionPointsView> points;
  for (int k = 0; k < std::clamp(g.knt_cnt, 0, kKntMax); ++k)
    points.push_back({g.knt_tbl[k].dap_y, g.knt_tbl[k].dap_n});
  const TideTrialView trial{g.tide_trial_sw == 1, g.case_tide[0], g.case_tide[1],
                            g.tide_trial_pitch, g.marume_rule_sw};
  const std::vector<GivenCoverGap> gaps =
      given_cover_gaps(g.doatsu_input, g.case_sw, g.case_rwl, tables, points, trial);
  if (gaps.empty())
    return std::nullopt;
  const GivenCoverGap& gap = gaps.front();
  const Relation& r = g.doatsu_input == 1 ? rel::given_intensity_cover : rel::given_force_cover;
  const std::string table = given_table_caption(gap.case_no);
  const std::string name = knt_name_utf8(gap.point);
  const char* what = g.doatsu_input == 1 ? "土圧強度" : "土圧";
  if (gap.no_row && !gap.trial)
    return found(r, plat::fmt("%s に%s（ケース %d）の検討点%sの%sがありません。\n%s", kDapLabel,
                              table.c_str(), gap.case_no, name.c_str(), what, r.because));
  if (gap.no_row)
    return found(
        r, plat::fmt("%s に%s（ケース %d）の検討点%sの%sがありません。L.W.L.からH.W.L.までの"
                     "検討は、このケースを潮位 %.6g の残留水位 %.6g から %d 回計算します。\n%s",
                     kDapLabel, table.c_str(), gap.case_no, name.c_str(), what, gap.tide, gap.rwl,
                     gap.steps, r.because));
  const int line = notes.dap_count_line[gap.case_no][gap.point];
  if (!gap.trial)
    return found(r, plat::fmt("%s の %d 行目の%s（ケース %d）の検討点%sの区間数 %d が土層数 %d より"
                              "少なくなっています。\n%s",
                              kDapLabel, line, table.c_str(), gap.case_no, name.c_str(),
                              gap.intervals, gap.layers, r.because));
  return found(r,
               plat::fmt("%s の %d 行目の%s（ケース %d）の検討点%sの区間数 %d が、L.W.L.からH.W.L."
                         "までの検討で潮位 %.6g の残留水位 %.6g の土層数 %d より少なくなっています"
                         "（%d 回のうち %d 回）。\n%s",
                         kDapLabel, line, table.c_str(), gap.case_no, name.c_str(), gap.intervals,
                         gap.tide, gap.rwl, gap.layers, gap.steps, gap.misfit, r.because));
  return std::nullopt;
}

// The crown against every study plane in use, else against the wall base.
[[nodiscard]] Finding check_crown(const std::vector<BlockOutline>& blocks) {
  const CrownBreaches found =
      crown_breaches(g.jkn_top_lv, point_views(),
                     blocks.empty() ? std::nullopt : std::optional<double>(g.wall_base_lv));
  if (!found.points.empty()) {
    const int k = found.points.front();
    const double y = g.knt_tbl[k].y_in;
    // With the crown taken from the blocks the study point is what the user set.
    if (g.jkn_top_sw == 0)
      return stop(rel::study_point_above_blocks, kKntLabel, notes.knt_y_line[k], 1,
                  "検討点" + knt_name_utf8(k) + "の高さ", y, "ブロック上端", g.jkn_top_lv,
                  "より上にあります");
    return stop(rel::crown_level, kJknLabel, notes.top_lv_line, 1, "天端高", g.jkn_top_lv,
                "検討点" + knt_name_utf8(k) + "の高さ", y, "より下にあります");
  }
  if (found.base)
    return stop(rel::crown_level, kJknLabel, notes.top_lv_line, 1, "天端高", g.jkn_top_lv,
                "壁体底面高", g.wall_base_lv, "より下にあります");
  return std::nullopt;
}

// Blocks and their study planes.

// "<file> の <line> 行目からのブロック<letter>": where a block's record opens.
std::string block_at(int slot) {
  return plat::fmt("%s の %d 行目からのブロック%c", kBlkLabel, notes.blk_line[slot],
                   block_letter(slot));
}

// An outline that folds back on one line, then one that crosses itself otherwise.
[[nodiscard]] Finding check_outline_crossings() {
  for (int slot = 0; slot < kBlkMax; ++slot) {
    if (!outline_crossing_judged(g.blk_tbl[slot].kind))
      continue;
    if (const std::optional<std::array<int, 3>> f = outline_fold(block_outline(slot)))
      return found(
          rel::block_outline_fold,
          plat::fmt("%sの外形線で、構成点 %d , %d , %d が一直線上に並び、外形線が折り返して"
                    "います。\n%s",
                    block_at(slot).c_str(), (*f)[0] + 1, (*f)[1] + 1, (*f)[2] + 1,
                    rel::block_outline_fold.because));
  }
  for (int slot = 0; slot < kBlkMax; ++slot)
    if (outline_crossing_judged(g.blk_tbl[slot].kind) &&
        outline_crosses_itself(block_outline(slot)))
      return found(rel::block_outline_crossing,
                   plat::fmt("%sの外形線が交差しています。\n%s", block_at(slot).c_str(),
                             rel::block_outline_crossing.because));
  return std::nullopt;
}

// The division of the weight takes the outlines of polygons and rectangles clockwise; a crossing
// outline is the crossing's stop.
[[nodiscard]] Finding check_outline_windings() {
  for (int slot = 0; slot < kBlkMax; ++slot) {
    if (!outline_winding_judged(g.blk_tbl[slot].kind))
      continue;
    const BlockOutline o = block_outline(slot);
    if (!outline_crosses_itself(o) && outline_counter_clockwise(o))
      return found(rel::block_outline_winding,
                   plat::fmt("%sの外形線の構成点が左回り（反時計回り）に並んでいます。\n%s",
                             block_at(slot).c_str(), rel::block_outline_winding.because));
  }
  return std::nullopt;
}

// The levels the weight stages cut the blocks at, as the run's tables give them.
WaterLevelsView water_levels(const std::vector<BlockOutline>& blocks) {
  constexpr int kPsfRowRwl = 3; // rows 3 to 5: the R.W.L. factor of tide rows 0 to 2
  WaterLevelsView v;
  v.case_sw = g.case_sw;
  for (int t = 0; t < kTideUsed; ++t) {
    const auto r = static_cast<std::size_t>(t);
    v.tide[r] = g.case_tide[t];
    v.rwl[r] = g.case_rwl[t];
    for (int c = 0; c < kRwlFactorCases; ++c)
      v.rwl_factor[r][static_cast<std::size_t>(c)] = g.psf_tbl[kPsfRowRwl + t][c];
    // The run takes the characteristic column as 1.0 under the safety factors.
    if (g.psf_method == 0)
      v.rwl_factor[r][0] = 1.0;
  }
  v.rwl_method = g.zansui_rwl_method;
  v.rule_sw = g.marume_rule_sw;
  v.unit_sw = g.marume_sw;
  if (!blocks.empty())
    v.wall_base = g.wall_base_lv;
  v.trial = {g.tide_trial_sw == 1, g.case_tide[0], g.case_tide[1], g.tide_trial_pitch,
             g.marume_rule_sw};
  return v;
}

// The weight divides every polygon related to a study point, whole or cut at each water level
// the run cuts it at: every part the division takes is judged.
[[nodiscard]] Finding check_block_divisions(const std::vector<BlockOutline>& blocks) {
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const blk_rec& b = g.blk_tbl[slot];
    if (!outline_division_judged(b.kind, is_related_block(slot)))
      continue;
    const BlockOutline o = block_outline(slot);
    const bool self_weight = self_weight_cut(b.nin_gamma[0], b.nin_gamma[2]);
    const std::optional<DivisionMisfit> m = division_misfit(
        {o.x, o.y}, g.blk_div_dir, self_weight, water_cuts(water_levels(blocks), self_weight));
    if (m)
      return found(
          rel::block_division_count,
          plat::fmt("%sの外形線（構成点 %d 点）%sは、%sで分割すると図形 %d 個、分割線 %d 本に"
                    "なります（図形 %d 個、分割線 %d 本まで）。\n%s",
                    block_at(slot).c_str(), static_cast<int>(o.x.size()),
                    division_part_text(*m).c_str(), g.blk_div_dir == 1 ? "横切り" : "縦切り",
                    m->count.pieces, m->count.lines, kBlkDvMaxPieces, kBlkDvMaxLines,
                    rel::block_division_count.because));
  }
  return std::nullopt;
}

std::optional<AbsorbingSource> absorbing_source_of(const blk_rec& b) {
  return absorbing_source(b.kind, b.shb_idx, g.shb_cnt, kShbMax);
}

[[nodiscard]] Finding check_centroids() {
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const blk_rec& b = g.blk_tbl[slot];
    const std::optional<AbsorbingSource> a = absorbing_source_of(b);
    if (!a)
      continue;
    PlacedPoint c{b.sho_gx, b.sho_gy};
    if (!a->own) {
      const shb_rec& s = g.shb_tbl[a->shape_row];
      c = layered_centroid(b.shb_x, b.shb_y, s.sh_b, s.sh_gx, s.sh_gy, b.shb_mirror);
    }
    const int line = a->own ? notes.blk_centroid_line[slot] : notes.shb_size_line[a->shape_row];
    if (!inside_or_on(block_outline(slot), c.x, c.y, coordinate_unit(g.marume_sw)))
      return found(
          rel::block_centroid,
          plat::fmt("%s の %d 行目のブロック%cの重心 (%.6g, %.6g) がブロックの外にあります。\n%s",
                    kBlkLabel, line, block_letter(slot), c.x, c.y, rel::block_centroid.because));
  }
  return std::nullopt;
}

[[nodiscard]] Finding check_sho_volumes() {
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const blk_rec& b = g.blk_tbl[slot];
    const std::optional<AbsorbingSource> a = absorbing_source_of(b);
    if (!a)
      continue;
    // A layered block's volume and box are its shape row's, on that row's line.
    struct {
      double v, b, h, l;
      int line, position;
    } box{b.sho_v, b.sho_b, b.sho_h, b.sho_l, notes.blk_volume_line[slot], 1};
    if (!a->own) {
      const shb_rec& s = g.shb_tbl[a->shape_row];
      box = {s.sh_v, s.sh_b, s.sh_h, s.sh_l, notes.shb_size_line[a->shape_row], 4};
    }
    if (!sho_volume_fits(box.v, box.b, box.h, box.l))
      return stop(rel::sho_volume, kBlkLabel, box.line, box.position,
                  plat::fmt("ブロック%cのコンクリート体積", block_letter(slot)), box.v,
                  "幅×高さ×延長", box.b * box.h * box.l, "を超えています");
  }
  return std::nullopt;
}

// Where the weight places a block: from its placement point and height, as its stage builds it.
std::optional<double> placed_top_of(int slot) {
  const blk_rec& b = g.blk_tbl[slot];
  switch (b.kind) {
  case blk_kind::caisson:
  case blk_kind::cellular:
    return placed_block_top(b.kind, b.ksn_y, b.ksn_h[0]);
  case blk_kind::upright_absorbing:
    return placed_block_top(b.kind, b.sho_y, b.sho_h);
  case blk_kind::l_shaped:
    return placed_block_top(b.kind, b.lbk_y, b.lbk_dim[0][0]);
  case blk_kind::layered_absorbing:
    if (const std::optional<int> row = shape_row(b.kind, b.shb_idx, g.shb_cnt, kShbMax))
      return placed_block_top(b.kind, b.shb_y, g.shb_tbl[*row].sh_h);
    return std::nullopt;
  default:
    return std::nullopt;
  }
}

[[nodiscard]] Finding check_related_below() {
  return each_computed_point([](int k, const knt_rec& p) -> Finding {
    StudyPlane plane{p.x_in, p.y_in, p.incl};
    plane.unit = coordinate_unit(g.marume_sw);
    for (int b : plane_blocks_of(p).related) {
      const std::optional<BlockBelow> below =
          block_below_plane(block_outline(b), placed_top_of(b), plane);
      if (!below)
        continue;
      return found(
          rel::related_block_below,
          plat::fmt("%s の %d 行目の検討点%sの関連ブロック%cの上端 %.6g が検討面の高さ %.6g "
                    "以下です。\n%s",
                    kKntLabel, notes.knt_rel_line[k], knt_name_utf8(k).c_str(), block_letter(b),
                    below->top, below->plane, rel::related_block_below.because));
    }
    return std::nullopt;
  });
}

// The base width the base reaction and the bearing check take from the related blocks' corners at
// the point's level, where no width is typed.
[[nodiscard]] Finding check_base_widths() {
  const std::vector<PointView> points = point_views();
  for (int k : base_width_points(g.kijun, g.base_width_sw, points)) {
    const knt_rec& p = g.knt_tbl[k];
    std::vector<BlockOutline> related;
    for (int b : plane_blocks_of(p).related)
      related.push_back(block_outline(b));
    const std::optional<BaseWidthMiss> miss =
        base_width_miss(related, p.x_in, points[static_cast<std::size_t>(k)]);
    if (!miss)
      continue;
    std::string hint;
    if (const std::optional<BaseEdge>& e = miss->edge)
      hint = plat::fmt("（関連ブロックの底面 X = %.6g ～ %.6g、長さ %.6g）", p.x_in, e->x_end,
                       std::hypot(e->x_end - p.x_in, e->y_end - p.y_in));
    return found(
        rel::base_width_corners,
        plat::fmt("%s の %d 行目の検討点%sの高さ %.6g に関連ブロックの底面の両端がなく、底面幅が"
                  "求まりません%s。\n%s",
                  kKntLabel, notes.knt_y_line[k], knt_name_utf8(k).c_str(), p.y_in, hint.c_str(),
                  rel::base_width_corners.because));
  }
  return std::nullopt;
}

// The fill pull-out check's stack on every counted study point, as the check builds it.
[[nodiscard]] Finding check_pull_out_stacks() {
  if (g.snaka_sw != 1)
    return std::nullopt;
  for (int k = 0; k < std::clamp(g.knt_cnt, 0, kKntMax); ++k) {
    const knt_rec& p = g.knt_tbl[k];
    std::vector<CellularPlace> cells;
    std::vector<int> slot;
    for (int b : plane_blocks_of(p).related) {
      const blk_rec& r = g.blk_tbl[b];
      if (r.kind != blk_kind::cellular)
        continue;
      cells.push_back(cellular_place(r.ksn_x, r.ksn_y, r.ksn_footing, r.ksn_b[1], r.ksn_h[0]));
      slot.push_back(b);
    }
    const CellularStack s = cellular_stack(cells, p.y_in);
    if (s.base < 0 || s.loose.empty())
      continue;
    const auto at = [&](int i) { return static_cast<std::size_t>(i); };
    const CellularPlace& loose = cells[at(s.loose.front())];
    const CellularPlace& top = cells[at(s.top_down.front())];
    return found(
        rel::pull_out_stack,
        plat::fmt("%s の %d 行目の検討点%sの関連ブロック%c（X = %.6g, Y = %.6g）は、検討面に立つ"
                  "ブロック%cから積み上げたブロック%cの上端の海側の端 (X = %.6g, Y = %.6g) に"
                  "ありません。\n%s",
                  kKntLabel, notes.knt_rel_line[k], knt_name_utf8(k).c_str(),
                  block_letter(slot[at(s.loose.front())]), loose.x, loose.y,
                  block_letter(slot[at(s.base)]), block_letter(slot[at(s.top_down.front())]),
                  top.top_x, top.top_y, rel::pull_out_stack.because));
  }
  return std::nullopt;
}

// Every counted study point before the last is registered: the calculation takes each one with
// whatever its record holds.
[[nodiscard]] Finding check_deleted_points() {
  const std::vector<int> deleted = deleted_points(point_views());
  if (deleted.empty())
    return std::nullopt;
  const int k = deleted.front();
  return found(fixed_rule::study_point_deleted,
               plat::fmt("%s の %d 行目の検討点%sは削除されていますが、検討点数 %d に含まれています"
                         "（高さ %.6g）。\n%s",
                         kKntLabel, notes.knt_y_line[k], knt_name_utf8(k).c_str(),
                         std::clamp(g.knt_cnt, 0, kKntMax), g.knt_tbl[k].y_in,
                         fixed_rule::study_point_deleted.because));
  return std::nullopt;
}

// The later stages take the last study point as the wall base: no point the check before a run
// judges lies below it, whatever the last one's own registration.
[[nodiscard]] Finding check_study_point_order() {
  const std::vector<int> below = points_below_last(point_views());
  if (below.empty())
    return std::nullopt;
  const int k = below.front(), last = std::clamp(g.knt_cnt, 0, kKntMax) - 1;
  return stop(fixed_rule::study_point_order, kKntLabel, notes.knt_y_line[k], 1,
              "検討点" + knt_name_utf8(k) + "の高さ", g.knt_tbl[k].y_in,
              "最後の検討点" + knt_name_utf8(last) + "の高さ", g.knt_tbl[last].y_in,
              "より下にあります");
  return std::nullopt;
}

// The fixed rules 5, 6 and 10 of the check before a run.
[[nodiscard]] Finding check_fixed_rules() {
  if (Finding f = each_computed_point([](int k, const knt_rec& p) -> Finding {
        if (plane_blocks_of(p).related.empty())
          return found(fixed_rule::related_blocks,
                       plat::fmt("%s の %d 行目の検討点%sの関連ブロックがありません。\n%s",
                                 kKntLabel, notes.knt_rel_line[k], knt_name_utf8(k).c_str(),
                                 fixed_rule::related_blocks.because));
        if (p.dap_n <= 1)
          return found(
              fixed_rule::action_points,
              plat::fmt("%s の %d 行目の検討点%sの土圧作用点数 %d が2より少なくなっています。\n%s",
                        kKntLabel, notes.knt_ap_line[k], knt_name_utf8(k).c_str(), p.dap_n,
                        fixed_rule::action_points.because));
        return std::nullopt;
      }))
    return f;
  for (int r = 0; r < kSurRangeMax; ++r) {
    const double a = g.jskajyu_x1[r], b = g.jskajyu_x2[r];
    if (std::fabs(a - b) >= kRelationTol && a > b)
      return stop(fixed_rule::surcharge_ends, kJknLabel, notes.surcharge_line[r], 1,
                  plat::fmt("上載荷重%dの開始位置", r + 1), a, "終了位置", b, "より陸側にあります");
  }
  return std::nullopt;
}

// Levels in their order, lengths that add up.
[[nodiscard]] Finding check_pull_out_overlaps() {
  if (g.snaka_sw != 1)
    return std::nullopt;
  const int n = std::clamp(g.snaka_lay_cnt, 0, kSnakaLayMax);
  for (int a = 0; a < n; ++a)
    for (int b = a + 1; b < n; ++b)
      if (load_rows_overlap(g.snaka_top[a], g.snaka_bot[a], g.snaka_top[b], g.snaka_bot[b]))
        return found(
            rel::pull_out_row_overlap,
            plat::fmt("%s の %d 行目の載荷重%dの標高 %.6g ～ %.6g が載荷重%dの標高 %.6g ～ "
                      "%.6g と重なっています。\n%s",
                      kJknLabel, notes.snaka_row_line + b, b + 1, g.snaka_top[b], g.snaka_bot[b],
                      a + 1, g.snaka_top[a], g.snaka_bot[a], rel::pull_out_row_overlap.because));
  return std::nullopt;
}

[[nodiscard]] Finding check_tide_trial_steps() {
  if (g.tide_trial_sw == 1 &&
      !tide_trial_steps_fit(g.case_tide[0], g.case_tide[1], g.tide_trial_pitch))
    return found(
        rel::tide_trial_steps,
        plat::fmt("%s の %d 行目 2 番目の検討ピッチ %.6g ではL.W.L. %.6g からH.W.L. %.6g まで"
                  "の検討回数が上限(%d回)を超えます。\n%s",
                  kJknLabel, notes.tide_pitch_line, g.tide_trial_pitch, g.case_tide[0],
                  g.case_tide[1], kTrialStepMax, rel::tide_trial_steps.because));
  return std::nullopt;
}

// A member of the block in slot that its sizes cannot build, named at the line and position of
// the first size it comes of: "... 番目のブロックAの<member> <value> が<rule>。"
template <class Item>
[[nodiscard]] Finding member_stop(const Relation& r, int slot, ItemPlace at,
                                  const MemberFault<Item>& f, bool value = true) {
  const std::string given = f.given.empty() ? std::string() : "（" + f.given + "）";
  return found(r, plat::fmt("%s の %d 行目 %d 番目のブロック%cの%s%s が %s%s。\n%s", kBlkLabel,
                            at.line, at.position, block_letter(slot), f.what.c_str(),
                            value ? (" " + plat::fmt("%.6g", f.value)).c_str() : "", f.rule.c_str(),
                            given.c_str(), r.because));
}

// Where the block file puts a caisson's or cellular block's size.
ItemPlace ksn_place(int slot, const KsnFault::Ref& r) {
  using I = KsnItem;
  const int h = notes.ksn_h_line[slot];
  const int g = std::clamp(r.i, 0, kKsnSlitMax - 1);
  switch (r.item) {
  case I::h:
    return {h, 1};
  case I::slab:
    return {h, 2};
  case I::foot_h:
    return {h, 3};
  case I::b:
    return {h + 1, 1};
  case I::foot_l:
    return {h + 1, 2};
  case I::side_x:
    return {h + 1, 3};
  case I::part_x:
    return {h + 1, 4};
  case I::l:
    return {h + 2, 1};
  case I::side_y:
    return {h + 2, 2};
  case I::part_y:
    return {h + 2, 3};
  case I::m_len:
    return {h + 2, 4};
  case I::haunch:
    return {notes.ksn_haunch_line[slot], 1};
  case I::haunch_b:
    return {notes.ksn_haunch_line[slot], 2};
  case I::foot_haunch:
    return {notes.ksn_haunch_line[slot], 3};
  case I::cell_x:
    return {notes.ksn_cell_x_line[slot], r.i + 1};
  case I::cell_y:
    return {notes.ksn_cell_y_line[slot], r.i + 1};
  case I::slit_dist:
    return {notes.ksn_slit_line[slot][g], 2};
  case I::slit_height:
    return {notes.ksn_slit_line[slot][g], 3};
  case I::slit_width:
    return {notes.ksn_slit_line[slot][g], 4 + r.j};
  case I::band_h:
    return {notes.ksn_band_line[slot], 2};
  case I::band_haunch:
    return {notes.ksn_band_line[slot], 3};
  case I::band_side:
    return {notes.ksn_band_line[slot], 4};
  case I::band_part:
    return {notes.ksn_band_line[slot], 5};
  case I::band_top:
    return {notes.ksn_band_top_line[slot], 1};
  }
  return {h, 1};
}

// Caissons and cellular blocks in any slot, as the main program judges them.
[[nodiscard]] Finding check_ksn_sizes() {
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const blk_rec& b = g.blk_tbl[slot];
    if (b.kind != 2 && b.kind != 3)
      continue;
    const char c = block_letter(slot);
    if (const std::vector<KsnFault> f = ksn_member_faults(ksn_sizes_of(b)); !f.empty())
      return member_stop(rel::ksn_member_size, slot, ksn_place(slot, f.front().on.front()),
                         f.front());
    const double h = b.ksn_h[0], slab = b.ksn_h[1], foot_h = b.ksn_h[2];
    const double foot_haunch = b.ksn_haunch[2];
    if (b.ksn_footing != Footing::none && !footing_below_top(foot_h, foot_haunch, h))
      return stop(rel::ksn_footing_height, kBlkLabel, notes.ksn_h_line[slot], 3,
                  plat::fmt("ブロック%cのフーチングの高さ（ハンチ %.6g を含む）", c, foot_haunch),
                  foot_h + foot_haunch, "高さ", h, "以上です");
    const int n = std::clamp<int>(b.ksn_cell_cnt_x, 0, kKsnCellMax);
    const double fill_h = h - (b.kind == 2 ? slab : 0.0);
    for (int i = 0; i < n; ++i) {
      double sum = 0;
      for (int j = 0; j < std::clamp<int>(b.ksn_lyr_cnt, 0, kFillLyrMax); ++j)
        sum += b.ksn_lyr_t[j][i];
      if (!fill_fills_chamber(sum, fill_h))
        return stop(
            rel::ksn_fill_depth, kBlkLabel, notes.ksn_lyr_t_line[slot], i + 1,
            plat::fmt("ブロック%cの%c室の中詰め層の層厚の合計", c, static_cast<char>('A' + i)), sum,
            "有効層厚", fill_h, "と一致しません");
    }
    // Across, a cellular block may have one side wall; along the wall there are always two.
    const int sides = b.kind == 3 && b.ksn_side_opt != 0 ? 1 : 2;
    const ChamberSum across =
        chamber_sum(b.ksn_cell_x, n, b.ksn_b[0], sides, b.ksn_b[2], b.ksn_b[3]);
    if (across.off)
      return stop(rel::ksn_chamber_width, kBlkLabel, notes.ksn_cell_x_line[slot], 1,
                  plat::fmt("ブロック%cの横断方向の各室寸法の合計", c), across.sum,
                  "幅－側壁/隔壁厚", across.net, "と一致しません");
    const ChamberSum along =
        chamber_sum(b.ksn_cell_y, std::clamp<int>(b.ksn_cell_cnt_y, 0, kKsnCellMax), b.ksn_l[0], 2,
                    b.ksn_l[1], b.ksn_l[2]);
    if (along.off)
      return stop(rel::ksn_chamber_length, kBlkLabel, notes.ksn_cell_y_line[slot], 1,
                  plat::fmt("ブロック%cの縦断方向の各室寸法の合計", c), along.sum,
                  "長さ－側壁/隔壁厚", along.net, "と一致しません");
  }
  return std::nullopt;
}

// Every study point below knt_cnt, as for the action points' levels.
[[nodiscard]] Finding check_action_point_order() {
  for (int k = 0; k < std::clamp(g.knt_cnt, 0, kKntMax); ++k) {
    const knt_rec& p = g.knt_tbl[k];
    for (int a = 1; a < std::clamp<int>(p.dap_n, 0, kLayMax); ++a)
      if (!action_points_ordered(p.dap_y[a - 1], p.dap_y[a]))
        return stop(rel::action_point_order, kKntLabel, notes.dap_y_line[k] + a / 8, a % 8 + 1,
                    plat::fmt("検討点%sの土圧作用点No.%dの高さ", knt_name_utf8(k).c_str(), a + 1),
                    p.dap_y[a], plat::fmt("No.%dの高さ", a), p.dap_y[a - 1], "より上にあります");
  }
  return std::nullopt;
}

// Every study point counted, in every tide row a computed case takes and in every step of the
// tide-level trial, as the earth-pressure stage inserts the residual water level.
[[nodiscard]] Finding check_action_points_rwl() {
  if (g.doatsu_input == 2)
    return std::nullopt;
  for (int k = 0; k < std::clamp(g.knt_cnt, 0, kKntMax); ++k) {
    const knt_rec& p = g.knt_tbl[k];
    const int n = std::clamp<int>(p.dap_n, 0, kLayMax);
    for (int t = 0; t < kCaseMax / 3; ++t)
      if (tide_row_on(t) && !rwl_boundary_fits(p.dap_y, n, kLayMax, g.case_rwl[t]))
        return found(rel::action_points_rwl,
                     plat::fmt("%s の %d 行目の検討点%sの土圧作用点 %d 点の間に、%sの残留水位 %.6g "
                               "があります。\n%s",
                               kKntLabel, notes.knt_ap_line[k], knt_name_utf8(k).c_str(), n,
                               plat::sj_to_utf8_lossy(field_text(g.case_tide_nm[t])).c_str(),
                               g.case_rwl[t], rel::action_points_rwl.because));
    if (g.tide_trial_sw != 1)
      continue;
    const TrialRwlMisfit m = trial_rwl_misfit(p.dap_y, n, kLayMax, g.case_tide[0], g.case_tide[1],
                                              g.tide_trial_pitch, g.marume_rule_sw);
    if (m.misfit > 0)
      return found(
          rel::action_points_rwl,
          plat::fmt("%s の %d 行目の検討点%sの土圧作用点 %d 点の間に、L.W.L.からH.W.L.までの検討"
                    "で潮位 %.6g の残留水位 %.6g があります（%d 回のうち %d 回）。\n%s",
                    kKntLabel, notes.knt_ap_line[k], knt_name_utf8(k).c_str(), n, m.tide, m.rwl,
                    m.steps, m.misfit, rel::action_points_rwl.because));
  }
  return std::nullopt;
}

// The embankment's layers reach from each top down to the next layer's, the last one down to
// the first action point of every study point.
[[nodiscard]] Finding check_embankment_layers() {
  const int n = std::clamp(g.moritsuchi_lay_cnt, 0, kMoriLayMax);
  if (g.moritsuchi_sw != 1 || n == 0)
    return std::nullopt;
  for (int m = 1; m < n; ++m)
    if (!embankment_layer_has_depth(g.moritsuchi_lay[m - 1].top, g.moritsuchi_lay[m].top))
      return stop(rel::embankment_layer_order, kJknLabel, notes.moritsuchi_lay_line + m, 1,
                  plat::fmt("盛土の第%d層の層上限", m + 1), g.moritsuchi_lay[m].top,
                  plat::fmt("第%d層の層上限", m), g.moritsuchi_lay[m - 1].top, "より上にあります");
  const double last = g.moritsuchi_lay[n - 1].top;
  return each_computed_point([&](int k, const knt_rec& p) -> Finding {
    if (p.dap_n > 0 && !embankment_layer_has_depth(last, p.dap_y[0]))
      return stop(rel::embankment_layer_order, kJknLabel, notes.moritsuchi_lay_line + n - 1, 1,
                  plat::fmt("盛土の第%d層の層上限", n), last,
                  plat::fmt("検討点%sの開始土圧作用点の高さ", knt_name_utf8(k).c_str()), p.dap_y[0],
                  "より下にあります");
    return std::nullopt;
  });
}

// Waves that can exist: every receding-wave row the standing-wave formula computes.
[[nodiscard]] Finding check_waves() {
  for (int r = 0; r < kTideUsed; ++r) {
    if (!case_on(r, 2))
      continue;
    const WaveRow w{g.case_tide[r],   g.wave_hd[r], g.wave_t[r],      g.wave_l[r],
                    g.wave_za[r],     g.wave_zb[r], g.wave_len_sw[r], g.wave_formula,
                    g.marume_rule_sw, g.marume_sw};
    const WaveValues s = wave_values(w);
    const std::string tide = given_table_caption(3 * r + 2) + "の";
    const int line = notes.wave_hd_line;
    if (s.standing && s.h < kRelationTol)
      return found(
          rel::wave_depth,
          plat::fmt("%s の %d 行目 %d 番目の%sA位置の標高 %.6g が潮位 %.6g 以上です（水深 h = "
                    "%.3f m）。\n%s",
                    kJknLabel, notes.wave_za_line, r + 1, tide.c_str(), w.za, w.tide, s.h,
                    rel::wave_depth.because));
    if (!wave_depth_sound(s)) {
      const bool given = w.len_sw != 0;
      // A value above 0 whose length the wave stage rounds to 0.000 says so.
      const double v = given ? w.l : w.t;
      const char* what = v <= 0  ? "が0です"
                         : given ? "は0.001 m 単位に丸めると0です"
                                 : "から求めた波長Lは0.001 m 単位に丸めると0です";
      return found(
          rel::wave_depth,
          plat::fmt("%s の %d 行目 %d 番目の%s%s %s %s（波長SW %d 行目 %d 番目：%s）。\n%s",
                    kJknLabel, given ? notes.wave_l_line : notes.wave_t_line, r + 1, tide.c_str(),
                    given ? "波長L" : "周期T", plat::plain_number(v).c_str(), what,
                    notes.wave_len_sw_line, r + 1, given ? "L直接入力" : "Tより計算",
                    rel::wave_depth.because));
    }
    if (wave_trough_sound(w.hd, s))
      continue;
    // A trough the rounding of δ0 alone closes names the value rounded.
    if (w.hd - s.delta0_unrounded >= kRelationTol)
      return found(rel::wave_trough,
                   plat::fmt("%s の %d 行目 %d 番目の%s設計波高 %.6g が、波圧の計算で丸めた δ0 %.6g"
                             "（丸める前 %.6g）以下です。\n%s",
                             kJknLabel, line, r + 1, tide.c_str(), w.hd, s.delta0,
                             s.delta0_unrounded, rel::wave_trough.because));
    return stop(rel::wave_trough, kJknLabel, line, r + 1, tide + "設計波高", w.hd, "δ0", s.delta0,
                "以下です");
  }
  return std::nullopt;
}

// Passive fill, bearing and seismic coefficients. The fill's line as for its unit weights: the
// widths d1 and d2 the third and fourth items, k' the ninth.
[[nodiscard]] Finding check_passive_fill_sizes() {
  for (int k : passive_fill_points(g.uragome_method, point_views())) {
    const knt_rec& p = g.knt_tbl[k];
    const std::string fill = "検討点" + knt_name_utf8(k) + "の受働抵抗の埋土の";
    for (int i : {1, 2})
      if (typed_negative(p.pp_val[i]))
        return stop(rel::passive_fill_width, kKntLabel, notes.pp_fill_line[k], i + 2,
                    fill + (i == 1 ? "底面幅" : "天端幅"), p.pp_val[i], "", 0.0,
                    "より小さくなっています");
  }
  return std::nullopt;
}

// The fill's line as for its unit weights: φ the seventh item, δ the eighth, k' the ninth.
[[nodiscard]] Finding check_passive_formula() {
  for (int k : passive_fill_points(g.uragome_method, point_views())) {
    const knt_rec& p = g.knt_tbl[k];
    for (const PassiveFormulaMisfit& m :
         passive_formula_misfits(p.pp_val[5], p.pp_val[6], p.pp_v3, g.case_sw, g.tide_trial_sw))
      return found(rel::passive_formula,
                   plat::fmt("%s の %d 行目 7〜9 番目：%s\n%s", kKntLabel, notes.pp_fill_line[k],
                             passive_formula_text(knt_name_utf8(k), m.seismic, p.pp_val[5],
                                                  p.pp_val[6], p.pp_v3, m.f)
                                 .c_str(),
                             rel::passive_formula.because));
  }
  return std::nullopt;
}

// Where the bearing check computes Nγ and Nq from a sandy section's φ (the fourth item of its
// line).
[[nodiscard]] Finding check_ground_phi() {
  for (int s = 0, n = sections_read(); s < n; ++s) {
    const jib_rec& j = g.jib_tbl[s];
    if (sand_factors_computed(j.type, j.nr_nq_sw) && !sand_phi_has_factors(j.phi))
      return found(
          rel::ground_phi_formula,
          plat::fmt(
              "%s の %d 行目 4 番目の地盤%c断面の内部摩擦角 φ %.6g が 90/1.4 = %s… 以上で、"
              "1.4φ = %s° の tan 1.4φ から支持力係数 Nγ が求まりません。\n%s",
              kJknLabel, notes.jib_phi_line[s], 'A' + s, j.phi, sand_phi_formula_max_text().c_str(),
              plat::fmt_apart(1.4 * j.phi, 90.0, 3).c_str(), rel::ground_phi_formula.because));
  }
  return std::nullopt;
}

[[nodiscard]] Finding check_ground_depths() {
  static const char* const kNames[] = {"DS1", "DS2", "DN1", "DN2"};
  for (int s = 0, n = sections_read(); s < n; ++s) {
    const jib_rec& j = g.jib_tbl[s];
    const double v[] = {j.ds[0], j.ds[1], j.dn[0], j.dn[1]};
    const GroundDepthUse use = ground_depths_used(j.type);
    for (int i = 0; i < 4; ++i)
      if (use.used[i] && typed_negative(v[i]))
        return stop(rel::ground_depth, kJknLabel, notes.jib_depth_line[s][i / 2], i % 2 + 1,
                    plat::fmt("地盤%c断面の%s", 'A' + s, kNames[i]), v[i], "", 0.0,
                    "より小さくなっています");
  }
  return std::nullopt;
}

// The ground sections in use, as the selections the main program shares view them.
std::vector<GroundView> ground_views() {
  std::vector<GroundView> out;
  for (int s = 0, n = sections_read(); s < n; ++s) {
    const jib_rec& j = g.jib_tbl[s];
    out.push_back({j.type,
                   {j.ds[0], j.ds[1]},
                   {j.dn[0], j.dn[1]},
                   {j.clay_c, j.clay_k, j.clay_c_lv},
                   {j.scp_c, j.scp_k, j.scp_c_lv},
                   j.d3});
  }
  return out;
}

// The cohesion at the clay's top. The domains hold c0 and k at 0 or above, so a cohesion below 0
// comes of a reference level below the top: it is named.
[[nodiscard]] Finding check_clay_cohesion() {
  for (const ClayRead& y : cohesion_sign_breaches(clays_read(ground_views(), point_views())))
    return stop(rel::ground_cohesion_sign, kJknLabel, notes.cohesion_lv_line[y.scp ? 1 : 0],
                y.s + 1,
                plat::fmt("地盤%c断面の%s粘着力基準高", 'A' + y.s, y.scp ? "砂杭間粘性土の" : ""),
                y.h.level, "粘性土の上面", y.top,
                plat::fmt("より下にあり、上面の粘着力が %.6g になります", y.c).c_str());
  return std::nullopt;
}

// Under the port standard the practical formula divides by that cohesion, rounded as the bearing
// check rounds it.
[[nodiscard]] Finding check_clay_port() {
  for (const PortBreach& b : port_cohesion_breaches(g.kijun, g.marume_rule_sw, g.marume_sw,
                                                    clays_read(ground_views(), point_views()))) {
    const ClayRead& y = b.clay;
    return found(
        rel::ground_cohesion_port,
        plat::fmt("%s の %d 行目 %d 番目の地盤%c断面の%s粘着力基準高 %.6g から求まる粘性土の上面 "
                  "%.6g での粘着力 %.6g（c %.6g、k %.6g）が、港湾基準で0以下です。\n%s",
                  kJknLabel, notes.cohesion_lv_line[y.scp ? 1 : 0], y.s + 1, 'A' + y.s,
                  y.scp ? "砂杭間粘性土の" : "", y.h.level, y.top, b.c_rounded, y.h.c0, y.h.k,
                  rel::ground_cohesion_port.because));
  }
  return std::nullopt;
}

// The fill's coefficients of the pull-out check, where it is computed: K and f on the line
// before the first load row.
[[nodiscard]] Finding check_pull_out_coefficients() {
  if (g.snaka_sw != 1)
    return std::nullopt;
  const double v[] = {g.snaka_k, g.snaka_f};
  const char* const names[] = {"土圧係数 K", "摩擦係数 f"};
  for (int i = 0; i < 2; ++i)
    if (!coefficient_not_negative(v[i]))
      return stop(rel::pull_out_coefficient_sign, kJknLabel, notes.snaka_row_line - 1, i + 1,
                  std::string("セルラー抜け出しの検討の") + names[i], v[i], "", 0.0, "未満です");
  return std::nullopt;
}

// The partial factors no box shows, as the dialog's 終了 stores them: the characteristic value of
// every row, the surcharge's row where a state is computed.
[[nodiscard]] Finding check_psf_fixed_ones() {
  FactorUse u{.kijun = g.kijun, .psf_method = g.psf_method};
  for (int c = 0; c < kCaseMax; ++c)
    u.add_case(c, case_on(c));
  if (!partial_factor_used(0, u))
    return std::nullopt;
  for (int r = 0; r < kPsfRowMax; ++r)
    for (int n = 0; n < kPsfCaseMax; ++n) {
      const double v = g.psf_tbl[r][n];
      const bool fixed = n == 0 || (r == kPsfSurchargeRow && partial_factor_used(n, u));
      if (fixed && notes.psf_line[r] > 0 && !psf_fixed_value_sound(v))
        return found(rel::psf_fixed_one,
                     plat::fmt("%s の %d 行目 %d 番目の%s %s は、1.0 に定まる値ですが 1.0 ではあり"
                               "ません。\n%s",
                               kJknLabel, notes.psf_line[r], n + 1, dom::psf_rows[r].name,
                               plat::plain_number(v).c_str(), rel::psf_fixed_one.because));
    }
  return std::nullopt;
}

// The uplift's toe points and the embankment's shape.
[[nodiscard]] Finding check_uplift_toes() {
  if (!uplift_computed(g.case_sw, g.uplift_off))
    return std::nullopt;
  return each_computed_point([](int k, const knt_rec&) -> Finding {
    const neg_uplift_rec& t = g.neg_uplift_pt[k];
    if (toe_point_set(t.x_front, t.y_front) && toe_point_set(t.x_rear, t.y_rear) &&
        !uplift_toes_ordered(t.x_front, t.x_rear))
      return stop(rel::uplift_toe_order, kJknLabel, notes.toe_line[k], 1,
                  "検討点" + knt_name_utf8(k) + "の負の揚圧力の前趾点X", t.x_front, "後趾点X",
                  t.x_rear, "より陸側にあります");
    return std::nullopt;
  });
}

[[nodiscard]] Finding check_embankment_points() {
  if (g.moritsuchi_sw != 1)
    return std::nullopt;
  const int n = std::clamp(g.moritsuchi_cnt, 0, kMoriPtMax);
  for (int i = 1; i < n; ++i)
    if (!embankment_points_ordered(g.moritsuchi_x[i - 1], g.moritsuchi_x[i]))
      return stop(rel::embankment_point_order, kJknLabel, notes.moritsuchi_x_line + i / 8,
                  i % 8 + 1, plat::fmt("盛土形状の構成点%dのX", i + 1), g.moritsuchi_x[i],
                  plat::fmt("構成点%dのX", i), g.moritsuchi_x[i - 1], "より海側にあります");
  return std::nullopt;
}

// Each layer u (from 1) of the φ tables of the sections whose sandy formula takes φ from them, row
// 0 the top of the profile.
[[nodiscard]] Finding check_fai_tables() {
  for (int s = 0, n = sections_read(); s < n; ++s) {
    const jib_rec& j = g.jib_tbl[s];
    for (int u = 1; u < fai_rows_read(j.type, j.phi_formula, j.fai_cnt); ++u)
      if (!fai_thickness_fits(j.fai_lv[u - 1], j.fai_lv[u], j.fai_thk[u]))
        return stop(rel::fai_thickness, kJknLabel, notes.fai_row_line[s] + u, 3,
                    plat::fmt("地盤%c断面のφ算定%d行目の層厚", 'A' + s, u + 1), j.fai_thk[u],
                    "標高の差", j.fai_lv[u - 1] - j.fai_lv[u], "と一致しません");
  }
  return std::nullopt;
}

// L-shaped blocks with an inclined front in any slot, as the main program judges them.
[[nodiscard]] Finding check_lbk_sections() {
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const blk_rec& b = g.blk_tbl[slot];
    if (!lbk_section_judged(b.kind, b.lbk_shape))
      continue;
    const auto& h = b.lbk_dim[0];
    const auto& l = b.lbk_dim[1];
    const LbkInclinedSection s =
        lbk_inclined_section({h[0], h[1], h[2], h[3], l[0], l[1], l[2], l[3], b.lbk_dim[3][0]});
    if (const std::optional<LbkInclinedWords> w = lbk_inclined_words(s))
      return found(
          rel::lbk_inclined_section,
          plat::fmt("%s の %d 行目からのブロック%cのL型ブロック(前壁傾斜)の寸法では断面が成り立"
                    "ちません。%s（%s %.6g、%s %.6g）。\n%s",
                    kBlkLabel, notes.lbk_dim_line[slot], block_letter(slot), w->words, w->value,
                    s.value, w->bound, s.bound, rel::lbk_inclined_section.because));
  }
  return std::nullopt;
}

// L-shaped blocks in any slot, as the weight stage judges them.
[[nodiscard]] Finding check_lbk_heights() {
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const blk_rec& b = g.blk_tbl[slot];
    if (lbk_height_judged(b.kind, b.lbk_shape) &&
        !lbk_height_sound(b.lbk_dim[0][0], b.lbk_dim[0][1]))
      return stop(rel::lbk_height, kBlkLabel, notes.lbk_dim_line[slot], 1,
                  plat::fmt("ブロック%cの全高 H", block_letter(slot)), b.lbk_dim[0][0], "底版厚 Tt",
                  b.lbk_dim[0][1], "より小さくなっています");
  }
  return std::nullopt;
}

// Where the block file puts an L-shaped block's size: its rows of dimensions follow one another.
ItemPlace lbk_place(int slot, const LbkFault::Ref& r) {
  switch (r.item) {
  case LbkItem::count:
    return {notes.lbk_butt_line[slot], 1};
  case LbkItem::h:
    return {notes.lbk_dim_line[slot], r.i + 1};
  case LbkItem::l:
    return {notes.lbk_dim_line[slot] + 1, r.i + 1};
  case LbkItem::b:
    return {notes.lbk_dim_line[slot] + 2, r.i + 1};
  case LbkItem::s:
    return {notes.lbk_dim_line[slot] + 3, r.i + 1};
  case LbkItem::cf: // after the spare row
    return {notes.lbk_dim_line[slot] + 5, r.i + 1};
  }
  return {notes.lbk_dim_line[slot], 1};
}

// L-shaped blocks in any slot, as the main program and the weight stage judge them.
[[nodiscard]] Finding check_lbk_members() {
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const blk_rec& b = g.blk_tbl[slot];
    if (b.kind != blk_kind::l_shaped)
      continue;
    const LbkSizes s = lbk_sizes_of(b);
    std::vector<LbkFault> faults = lbk_size_faults(s);
    if (faults.empty())
      faults = lbk_member_faults(s);
    if (!faults.empty())
      return member_stop(rel::lbk_member_size, slot, lbk_place(slot, faults.front().on.front()),
                         faults.front());
  }
  return std::nullopt;
}

// Polygons and rectangles in any slot: the outline the weight divides; a polygon related to a
// study point, the parts the water levels cut it into too.
[[nodiscard]] Finding check_block_vertices(const std::vector<BlockOutline>& blocks) {
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const std::vector<NinFault> faults = nin_faults_of(g.blk_tbl[slot]);
    if (faults.empty())
      continue;
    // Named at the vertex count, which the outline is read by.
    return member_stop(rel::block_vertices, slot, {notes.nin_vtx_line[slot], 1}, faults.front(),
                       false);
  }
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const blk_rec& b = g.blk_tbl[slot];
    if (!outline_division_judged(b.kind, is_related_block(slot)))
      continue;
    const BlockOutline o = block_outline(slot);
    if (outline_crosses_itself(o) || outline_counter_clockwise(o))
      continue;
    const bool self_weight = self_weight_cut(b.nin_gamma[0], b.nin_gamma[2]);
    if (const std::optional<CutDivisionFault> f = cut_division_fault(
            {o.x, o.y}, g.blk_div_dir, water_cuts(water_levels(blocks), self_weight)))
      return found(rel::block_vertices, plat::fmt("%sの%s（%s）。\n%s", block_at(slot).c_str(),
                                                  cut_division_fault_text(*f).c_str(),
                                                  g.blk_div_dir == 1 ? "横切り" : "縦切り",
                                                  rel::block_vertices.because));
  }
  return std::nullopt;
}

// The centroid of each layer of a shape a layered block takes with its switch 1, against the
// shape's outline up to the layer's top.
[[nodiscard]] Finding check_shb_layer_centroids() {
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const blk_rec& b = g.blk_tbl[slot];
    const std::optional<int> row = shape_row(b.kind, b.shb_idx, g.shb_cnt, kShbMax);
    if (!row || g.shb_tbl[*row].sh_i != 1)
      continue;
    const shb_rec& s = g.shb_tbl[*row];
    const int corners = std::clamp<int>(s.sh_ol_cnt, 0, kShapeCorners);
    for (int k = 0; corners >= 3 && k < std::clamp<int>(s.sh_pt_cnt, 0, kShPtMax); ++k) {
      const XRange r = shape_width_below(&s.sh_ol_x[1], &s.sh_ol_y[1], corners, s.sh_pt_a[k]);
      if (!shape_centroid_within(s.sh_pt_d[k], r))
        return found(
            rel::shb_layer_centroid,
            plat::fmt("%s の %d 行目のブロック%cの形状の第%d層の重心位置 %s が、高さ %s "
                      "までのブロックの x %s ～ %s の外にあります。\n%s",
                      kBlkLabel, notes.shb_gx_line[*row] + 1 + k, block_letter(slot), k + 1,
                      plat::plain_number(s.sh_pt_d[k]).c_str(),
                      plat::plain_number(s.sh_pt_a[k]).c_str(), plat::plain_number(r.left).c_str(),
                      plat::plain_number(r.right).c_str(), rel::shb_layer_centroid.because));
    }
  }
  return std::nullopt;
}

// L-shaped blocks in any slot, as the main program judges them.
[[nodiscard]] Finding check_lbk_fill_depths() {
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const blk_rec& b = g.blk_tbl[slot];
    if (b.kind != blk_kind::l_shaped)
      continue;
    double sum = 0;
    for (int j = 0; j < std::clamp<int>(b.lbk_lyr_cnt, 0, kFillLyrMax); ++j)
      sum += b.lbk_lyr_t[j];
    const double space =
        lbk_fill_space(b.lbk_shape, b.lbk_dim[0][0], b.lbk_dim[0][1], b.lbk_dim[0][2],
                       b.lbk_dim[1][2], b.lbk_dim[1][1], b.lbk_dim[3][0]);
    if (!lbk_fill_fits(sum, space))
      return stop(rel::lbk_fill_depth, kBlkLabel, notes.lbk_lyr_t_line[slot], 1,
                  plat::fmt("ブロック%cの裏込め材の層厚の合計", block_letter(slot)), sum,
                  "裏込め材有効層厚", space, "と一致しません");
  }
  return std::nullopt;
}

// The table of every shape row a layered block takes: the row's size line, its count, then its
// layers (height, ΔV, V).
[[nodiscard]] Finding check_shb_layer_tables() {
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const blk_rec& b = g.blk_tbl[slot];
    const std::optional<int> row = shape_row(b.kind, b.shb_idx, g.shb_cnt, kShbMax);
    if (!row)
      continue;
    const shb_rec* s = &g.shb_tbl[*row];
    const int n = std::clamp<int>(s->sh_pt_cnt, 0, kShPtMax);
    const std::optional<ShbLayerFault> f =
        shb_layer_fault(s->sh_pt_a, s->sh_pt_b, s->sh_pt_c, n, s->sh_v);
    if (!f)
      continue;
    const int k = f->row, line = notes.shb_size_line[*row] + 2 + k;
    const std::string what = plat::fmt("ブロック%cの形状の第%d層の", block_letter(slot), k + 1);
    switch (f->what) {
    case ShbLayerFault::height:
      if (k == 0)
        return stop(rel::shb_layer_table, kBlkLabel, line, 1, what + "高さ", s->sh_pt_a[k],
                    "ブロック底面の高さ", 0.0, "より下です");
      return stop(rel::shb_layer_table, kBlkLabel, line, 1, what + "高さ", s->sh_pt_a[k],
                  plat::fmt("第%d層の高さ", k), s->sh_pt_a[k - 1], "以下です");
    case ShbLayerFault::running_sum:
      return stop(rel::shb_layer_table, kBlkLabel, line, 3, what + "V", s->sh_pt_c[k], "⊿V の計",
                  f->sum, "と一致しません");
    case ShbLayerFault::total:
      return stop(rel::shb_layer_table, kBlkLabel, line, 3, what + "V", s->sh_pt_c[k],
                  "形状のコンクリート体積 V", s->sh_v, "と一致しません");
    case ShbLayerFault::layer_volume:
      break; // the question of a ΔV, which the calculation does not read
    }
  }
  return std::nullopt;
}

[[nodiscard]] Finding check_sho_weights() {
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const blk_rec& b = g.blk_tbl[slot];
    if (b.kind == blk_kind::upright_absorbing && !sho_weight_sound(b.sho_w, b.sho_v, g.gamma_w))
      return stop(rel::sho_weight, kBlkLabel, notes.sho_w_line[slot], 1,
                  plat::fmt("ブロック%cの実重量", block_letter(slot)), b.sho_w,
                  "水の単位体積重量×コンクリート体積", g.gamma_w * b.sho_v, "以下です");
  }
  return std::nullopt;
}

} // namespace

std::vector<PointView> point_views() {
  std::vector<PointView> out;
  for (int k = 0; k < std::clamp(g.knt_cnt, 0, kKntMax); ++k)
    out.push_back({g.knt_tbl[k].no, g.knt_tbl[k].y_in, g.knt_tbl[k].pp_sw, g.knt_tbl[k].dap_n});
  return out;
}

relation_notes& noted_relations() {
  return notes;
}

std::optional<RelationFinding> find_input_relations() {
  const std::vector<BlockOutline> blocks = related_block_outlines();
  const std::function<Finding()> checks[] = {
      check_load_cases,
      check_deleted_points,
      check_study_point_order,
      check_tide_trial,
      [&] { return check_crown(blocks); },
      check_given_earth_pressures,
      check_pull_out_rows,
      check_block_gammas,
      check_soil_gammas,
      check_ground_gammas,
      check_embankment_gammas,
      check_pull_out_gammas,
      check_passive_fill_gammas,
      check_weight_classes,
      check_lbk_sections,
      check_lbk_heights,
      check_lbk_members,
      [&] { return check_block_vertices(blocks); },
      check_outline_crossings,
      check_outline_windings,
      [&] { return check_block_divisions(blocks); },
      check_centroids,
      check_sho_volumes,
      check_shb_layer_tables,
      check_shb_layer_centroids,
      check_related_below,
      check_fixed_rules,
      check_base_widths,
      check_pull_out_stacks,
      check_pull_out_overlaps,
      check_ksn_sizes,
      check_action_point_order,
      check_action_points_rwl,
      check_embankment_layers,
      check_tide_trial_steps,
      check_waves,
      check_passive_fill_sizes,
      check_passive_formula,
      check_ground_phi,
      check_ground_depths,
      check_clay_cohesion,
      check_clay_port,
      check_psf_fixed_ones,
      check_pull_out_coefficients,
      check_uplift_toes,
      check_embankment_points,
      check_fai_tables,
      check_lbk_fill_depths,
      check_sho_weights,
  };
  for (const std::function<Finding()>& check : checks)
    if (Finding f = check())
      return f;
  return std::nullopt;
}

void check_input_relations() {
  if (const std::optional<RelationFinding> f = find_input_relations())
    fatal(f->message);
}

} // namespace eng
