/*
 * Checks, once the input is read, that values also fit together: water levels, the crown, unit
 * weights in and out of water, given earth pressures and the support of blocks. The checks read
 * the global input g and the line numbers in notes, which must be filled through noted_relations()
 * before check_input_relations() runs. The first relation that does not hold ends the run through
 * fatal, so the order of the checks decides which one is reported. Table counts are clamped to
 * capacity before they drive a loop.
 */
#include "engine/core/check_relations.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/blk_vertex.h"
#include "engine/core/cal_labels.h"
#include "engine/core/engine_run.h"
#include "engine/core/input_relations.h"
#include "engine/core/knt_name.h"
#include "platform/numtext.h"

namespace eng {
namespace {

relation_notes notes;

// The letter follows the number in blk_no, not the slot: slot 0 holding number 2 is block C. The
// clamp keeps a number outside the table at its first or last letter.
char block_letter(int slot) {
  return static_cast<char>('A' + std::clamp(g.blk_no[slot], 0, kBlkMax - 1));
}

// "<file> の <line> 行目 <position> 番目の<item> <v> が<other> <w> <relation>。" and the row's
// reason on a second line.
[[noreturn]] void stop(const Relation& r, const char* file, int line, int position,
                       const std::string& item, double v, const std::string& other, double w,
                       const char* relation) {
  fatal(plat::fmt("%s の %d 行目 %d 番目の%s %.6g が%s %.6g %s。\n%s", file, line, position,
                  item.c_str(), v, other.c_str(), w, relation, r.because));
}

// The unit-weight array of a block, as its kind keeps it; the positions it compares are
// block_gamma_pairs'.
const double* block_gamma_array(const blk_rec& b) {
  switch (b.kind) {
  case blk_kind::polygon:
  case blk_kind::rect:
    return b.nin_gamma;
  case blk_kind::caisson:
  case blk_kind::cellular:
    return b.ksn_gamma;
  case blk_kind::l_shaped:
    return b.lbk_gamma;
  case blk_kind::layered_absorbing:
    return b.shb_gamma;
  default:
    return nullptr;
  }
}

// A material's submerged unit weight against one in air (or saturated), the submerged one at
// `position` of `line`.
void check_unit_weight(const Relation& r, const char* file, int line, int position,
                       const std::string& what, double sub, const char* air_name, double air) {
  if (!unit_weight_sound(air, sub))
    stop(r, file, line, position, what + "の水中の単位体積重量", sub,
         std::string(air_name) + "の単位体積重量", air, "以上です");
}

// wet: where the block weighs the wet unit weight of its fill, else nullptr.
void check_fill_gammas(int slot, int cnt, const double* sat, const double* wet, const double* sub) {
  for (int j = 0; j < std::clamp(cnt, 0, kFillLyrMax); ++j) {
    const std::string what =
        plat::fmt("ブロック%cの中詰め層%dの水中の単位体積重量", block_letter(slot), j + 1);
    if (!fill_gamma_sound(sat[j], sub[j]))
      stop(rel::fill_gamma, kBlkLabel, notes.fill_sub_line[slot], j + 1, what, sub[j],
           "同じ層の飽和の単位体積重量", sat[j], "以上です");
    if (wet && !unit_weight_sound(wet[j], sub[j]))
      stop(rel::fill_gamma, kBlkLabel, notes.fill_sub_line[slot], j + 1, what, sub[j],
           "同じ層の湿潤の単位体積重量", wet[j], "以上です");
  }
}

std::vector<BlockOutline> related_outlines() {
  std::vector<BlockOutline> out;
  for (int b = 0; b < kBlkMax; ++b) {
    // Skipped slots leave the list shorter than the table, so each outline carries its slot in
    // block: with slots 0 and 2 kept, entry 1 is slot 2.
    if (g.blk_tbl[b].kind < 0 || !is_related_block(b))
      continue;
    int first = 0, end = 0;
    get_blk_vertex_range(b, first, end);
    BlockOutline o;
    o.block = b;
    for (int k = first; k < end; ++k) {
      double x = 0, y = 0;
      get_blk_vertex(b, k, x, y);
      o.x.push_back(x);
      o.y.push_back(y);
    }
    out.push_back(std::move(o));
  }
  return out;
}

void check_tide_trial() {
  // Entry 0 is the low level and entry 1 the high one; the message points at the high one, item 2
  // of the line.
  if (g.tide_trial_sw == 1 && !tide_trial_ordered(g.case_tide[0], g.case_tide[1]))
    stop(rel::tide_trial_order, kJknLabel, notes.case_tide_line, 2, "H.W.L.", g.case_tide[1],
         "L.W.L.", g.case_tide[0], "より下にあります");
}

void check_pull_out_rows() {
  if (g.snaka_sw == 1)
    for (int k = 0; k < std::clamp(g.snaka_lay_cnt, 0, kSnakaLayMax); ++k)
      if (!load_row_has_height(g.snaka_top[k], g.snaka_bot[k]))
        stop(rel::pull_out_row_height, kJknLabel, notes.snaka_row_line + k, 1,
             plat::fmt("載荷重%dの上側の標高", k + 1), g.snaka_top[k], "下側の標高", g.snaka_bot[k],
             "より上にありません");
}

void check_block_gammas() {
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const blk_rec& b = g.blk_tbl[slot];
    if (const double* v = block_gamma_array(b)) {
      const BlockGammaPairs pairs = block_gamma_pairs(b.kind);
      for (int i = 0; i < pairs.count; ++i) {
        const BlockGammaPair& p = pairs.pair[i];
        // Each weight the kind pairs is held against the one submerged weight; the + 1 turns its
        // array index into a position on the line.
        if (!block_gamma_sound(v[p.air], v[kBlockGammaSub]))
          stop(rel::block_gamma, kBlkLabel, notes.blk_gamma_line[slot], kBlockGammaSub + 1,
               plat::fmt("ブロック%cの水中の単位体積重量", block_letter(slot)), v[kBlockGammaSub],
               std::string(p.name) + "の単位体積重量", v[p.air], "以上です");
      }
    }
    // Fill layers come on top of the weights above, and only these three kinds are checked for
    // them. The wet weight is passed as null where the kind does not weigh it.
    if (b.kind == blk_kind::caisson || b.kind == blk_kind::cellular)
      check_fill_gammas(slot, b.ksn_lyr_cnt, b.ksn_lyr_gamma_sat,
                        fill_wet_weighed(b.kind) ? b.ksn_lyr_gamma_wet : nullptr,
                        b.ksn_lyr_gamma_sub);
    else if (b.kind == blk_kind::l_shaped)
      check_fill_gammas(slot, b.lbk_lyr_cnt, b.lbk_lyr_gamma_sat, b.lbk_lyr_gamma_wet,
                        b.lbk_lyr_gamma_sub);
  }
}

// unit weights of every material
void check_soil_gammas() {
  // With this switch on, one set of backfill weights is checked and the layers of the study points
  // are not looked at.
  if (g.haimen_sw == 1) {
    // In a gamma row, 0 is wet, 1 submerged and 2 saturated, so the submerged weight is held
    // against both others.
    const double* v = g.haimen_dat.gamma[0];
    for (int air : {0, 2})
      check_unit_weight(rel::backfill_gamma, kJknLabel, notes.haimen_gamma_line[1], 1, "背面土",
                        v[1], air == 0 ? "湿潤" : "飽和", v[air]);
    return;
  }
  for (int k = 0; k < std::clamp(g.knt_cnt, 0, kKntMax); ++k) {
    const knt_rec& p = g.knt_tbl[k];
    if (p.no < 0)
      continue;
    // dap_n levels bound dap_n - 1 layers. Eight weights stand on a line: layer index 9 is on the
    // second line as item 2.
    for (int j = 0; j < std::clamp(p.dap_n - 1, 0, kLayMax); ++j)
      for (int air : {0, 2})
        check_unit_weight(rel::backfill_gamma, kKntLabel, notes.knt_gamma_line[k][1] + j / 8,
                          j % 8 + 1, plat::fmt("検討点%sの第%d層", knt_name_utf8(k).c_str(), j + 1),
                          p.lay.gamma[j][1], air == 0 ? "湿潤" : "飽和", p.lay.gamma[j][air]);
  }
}

void check_ground_gammas() {
  static const char* const kNames[] = {"γa", "γb", "γc"};
  for (int s = 0; s < std::clamp(g.jib_cnt, 0, kJibMax); ++s) {
    const jib_rec& j = g.jib_tbl[s];
    // Each pair holds the weight above water first and the submerged one second, hence item 2 in
    // the message.
    const double* pairs[] = {j.gamma_a, j.gamma_b, j.gamma_c};
    for (int i = 0; i < 3; ++i)
      if (notes.jib_gamma_line[s][i] > 0) // γc without its lines is γb's
        check_unit_weight(rel::ground_gamma, kJknLabel, notes.jib_gamma_line[s][i], 2,
                          plat::fmt("地盤%c断面の%s", 'A' + s, kNames[i]), pairs[i][1], "水上",
                          pairs[i][0]);
  }
}

void check_embankment_gammas() {
  if (g.moritsuchi_sw == 1)
    for (int k = 0; k < std::clamp(g.moritsuchi_lay_cnt, 0, kMoriLayMax); ++k)
      check_unit_weight(rel::embankment_gamma, kJknLabel, notes.moritsuchi_lay_line + k, 3,
                        plat::fmt("盛土の第%d層", k + 1), g.moritsuchi_lay[k].gamma_w, "水上",
                        g.moritsuchi_lay[k].gamma);
}

void check_pull_out_gammas() {
  if (g.snaka_sw == 1)
    for (int k = 0; k < std::clamp(g.snaka_lay_cnt, 0, kSnakaLayMax); ++k)
      check_unit_weight(rel::pull_out_gamma, kJknLabel, notes.snaka_row_line + k, 4,
                        plat::fmt("載荷重%d", k + 1), g.snaka_gamma_w[k], "水上", g.snaka_gamma[k]);
}

void check_given_earth_pressures() {
  // Only 1 (intensities) and 2 (forces) mean that pressures are given; with other values there is
  // no table to check.
  if (g.doatsu_input != 1 && g.doatsu_input != 2)
    return;
  const Relation& r = g.doatsu_input == 1 ? rel::given_intensity_cover : rel::given_force_cover;
  const char* what = g.doatsu_input == 1 ? "土圧強度" : "土圧";
  for (int c = 0; c < kCaseMax; ++c) {
    if (g.case_sw[c] != 1)
      continue;
    const std::string table = given_table_caption(c);
    for (int k = 0; k < std::clamp(g.knt_cnt, 0, kKntMax); ++k) {
      const knt_rec& p = g.knt_tbl[k];
      // Cases share case_rwl in threes: cases 0 to 2 use entry 0, cases 3 to 5 entry 1.
      const int layers =
          layers_with_rwl(p.dap_y, std::clamp<int>(p.dap_n, 0, kLayMax), g.case_rwl[c / 3]);
      // An intensity needs a layer to act on, so a point without layers may lack its entry. Forces
      // are required even then.
      if (g.doatsu_input == 1 && layers == 0)
        continue;
      // dap_points is a number of points and k counts from 0: with 2 points noted, k = 2 is the
      // first that is lacking.
      if (notes.dap_points[c] <= k)
        fatal(plat::fmt("%s に%s（ケース %d）の検討点%sの%sがありません。\n%s", kDapLabel,
                        table.c_str(), c, knt_name_utf8(k).c_str(), what, r.because));
      // More intervals than layers are accepted; only fewer stop the run.
      if (g.doatsu_input == 1 && notes.dap_intervals[c][k] < layers)
        fatal(plat::fmt("%s の %d 行目の%s（ケース %d）の検討点%sの区間数 %d が土層数 %d より"
                        "少なくなっています。\n%s",
                        kDapLabel, notes.dap_count_line[c][k], table.c_str(), c,
                        knt_name_utf8(k).c_str(), notes.dap_intervals[c][k], layers, r.because));
    }
  }
}

// The crown against every study plane in use, else against the wall base.
void check_crown(const std::vector<BlockOutline>& blocks) {
  bool any_point = false;
  for (int k = 0; k < std::clamp(g.knt_cnt, 0, kKntMax); ++k) {
    const knt_rec& p = g.knt_tbl[k];
    if (p.no < 0)
      continue;
    any_point = true;
    if (!crown_not_below(g.jkn_top_lv, p.y_in))
      stop(rel::crown_level, kJknLabel, notes.top_lv_line, 1, "天端高", g.jkn_top_lv,
           "検討点" + knt_name_utf8(k) + "の高さ", p.y_in, "より下にあります");
  }
  if (!any_point && !blocks.empty() && !crown_not_below(g.jkn_top_lv, g.wall_base_lv))
    stop(rel::crown_level, kJknLabel, notes.top_lv_line, 1, "天端高", g.jkn_top_lv, "壁体底面高",
         g.wall_base_lv, "より下にあります");
}

void check_support(const std::vector<BlockOutline>& blocks) {
  for (int i : unsupported_blocks(blocks)) {
    // unsupported_blocks gives places in the list, which have to be turned back into slots before
    // notes or the letter are looked up.
    const int slot = blocks[static_cast<std::size_t>(i)].block;
    fatal(plat::fmt("%s の %d 行目からのブロック%cは他のブロックにも壁体底面（マウンド）にも接して"
                    "いません。\n%s",
                    kBlkLabel, notes.blk_line[slot], block_letter(slot),
                    rel::block_support.because));
  }
}

} // namespace

// The same object the checks read: whatever is written through this reference is what the messages
// cite.
relation_notes& noted_relations() {
  return notes;
}

void check_input_relations() {
  // Built once, since both the crown and the support check need the outlines.
  const std::vector<BlockOutline> blocks = related_outlines();
  check_tide_trial();
  check_crown(blocks);
  check_given_earth_pressures();
  check_pull_out_rows();
  check_block_gammas();
  check_support(blocks);
  check_soil_gammas();
  check_ground_gammas();
  check_embankment_gammas();
  check_pull_out_gammas();
}

} // namespace eng
