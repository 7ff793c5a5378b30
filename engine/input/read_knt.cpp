#include "engine/input/read_knt.h"

#include <algorithm>
#include <vector>

#include "engine/core/blk_vertex.h"
#include "engine/core/tables.h"
#include "engine/input/cal_labels.h"
#include "engine/input/cal_layout.h"
#include "engine/input/cal_lines.h"
#include "engine/input/check_relations.h"
#include "layouts/knt_layout.h"
#include "rules/input_codes.h"
#include "rules/input_domains.h"
#include "rules/relation_points.h"
#include "rules/relations/blocks.h"
#include "rules/relations/loads.h"
#include "rules/relations/passive.h"

namespace eng {
namespace {

using lay::KntField;

static_assert(lay::kKntPoints == kKntMax && lay::kKntSlots == kBlkMax &&
              lay::kKntLayers == kLayMax && lay::kKntCases == kCaseMax);

// Its number is read before any value judged by it.
bool point_used(const knt_rec& k, int i) {
  return point_computed(i, std::clamp(g.knt_cnt, 0, kKntMax), k.no);
}

// The soil layers of a study point lie between its action points; the single-layer backfill of
// the conditions file replaces them all.
int layers_used(const knt_rec& k, int i) {
  return point_used(k, i) && g.haimen_sw != 1 ? std::clamp(k.dap_n - 1, 0, kLayMax) : 0;
}

// The study points into knt_tbl, the passive resistance's method and given values into g; the
// lines the relations name are noted as they are read.
class KntBinding {
public:
  void bind(KntField f, const lay::Ix& x, CalSlot& s) {
    relation_notes& notes = noted_relations();
    const int i = x[0];
    knt_rec& k = g.knt_tbl[i];
    switch (f) {
    case KntField::no:
      notes.knt_line[i] = s.line();
      s.keep(k.no);
      return;
    case KntField::x:
      s.keep(k.x_in, dom::knt_point);
      return;
    case KntField::y:
      notes.knt_y_line[i] = s.line();
      s.keep(k.y_in, dom::knt_point);
      return;
    case KntField::mu:
      s.keep(k.mu, dom::mu, point_used(k, i));
      return;
    case KntField::rel_blk_cnt:
      notes.knt_rel_line[i] = s.line() + 1; // the line of the blocks' flags
      s.keep(k.rel_blk_cnt);
      return;
    // The weight and the checks count the blocks flagged 1 of a computed point.
    case KntField::rel_blk:
      s.keep(k.blk_sw[x[1]]);
      if (point_used(k, i))
        s.code(code::rel_blk);
      return;
    case KntField::ap_cnt:
      notes.knt_ap_line[i] = s.line();
      s.keep(k.dap_n).named("土圧作用点数");
      return;
    case KntField::ap_x:
      s.keep(k.dap_x[x[1]], dom::action_point);
      return;
    case KntField::ap_y:
      if (x[1] == 0)
        notes.dap_y_line[i] = s.line();
      s.keep(k.dap_y[x[1]], dom::action_point);
      return;
    case KntField::spare:
      // A carried value: the backfill's slope replaces it before every earth-pressure calculation.
      s.keep(k.lay.beta, dom::haimen_beta, false);
      return;
    case KntField::lyr_phi:
      s.keep(k.lay.phi[x[1]], dom::soil_phi, x[1] < layers_used(k, i));
      return;
    case KntField::lyr_delta:
      s.keep(k.lay.delta[x[1]][x[2]], dom::wall_delta, x[1] < layers_used(k, i));
      return;
    case KntField::lyr_gamma:
      if (x[1] == 0)
        notes.knt_gamma_line[i][x[2]] = s.line();
      s.keep(k.lay.gamma[x[1]][x[2]], dom::soil_gamma, x[1] < layers_used(k, i));
      return;
    case KntField::incl:
      s.keep(k.incl, dom::knt_incl);
      return;
    case KntField::pp_mode:
      s.keep(g.uragome_method).code(code::pp_mode);
      return;
    // Judged once every point's switch tells whether a passive resistance is computed.
    case KntField::pp_shiji_sw:
      shiji_sw_ = s.place();
      s.keep(g.sur_react_sw);
      return;
    // Judged once the fills tell whether a tide cuts one.
    case KntField::pp_fp_conv:
      fp_conv_ = s.place();
      s.keep(g.uragome_sub_sw);
      return;
    case KntField::pp_val:
      s.keep(g.uragome_val1[x[1]][i], dom::pp_value);
      return;
    case KntField::pp_val_mr:
      s.keep(g.uragome_val2[x[1]][i], dom::pp_value);
      return;
    case KntField::pp_sw:
      notes.pp_fill_line[i] = s.line();
      // 1 not computed, 2 computed: any other value would leave the passive resistance out
      // without a word.
      s.keep(k.pp_sw);
      if (i < g.knt_cnt)
        s.code(code::pp_sw);
      return;
    // The fill's own values are judged once every point's switch is read.
    case KntField::pp_top_lv:
      s.keep(k.pp_val[0], dom::pp_value, false);
      return;
    case KntField::pp_base_w:
      s.keep(k.pp_val[1], dom::pp_value, false);
      return;
    case KntField::pp_top_w:
      s.keep(k.pp_val[2], dom::pp_value, false);
      return;
    case KntField::pp_gamma:
      fill_[i][0] = s.place();
      s.keep(k.pp_val[3], dom::pp_gamma, false);
      return;
    case KntField::pp_gamma_w:
      fill_[i][1] = s.place();
      s.keep(k.pp_val[4], dom::pp_gamma, false);
      return;
    case KntField::pp_phi:
      fill_[i][2] = s.place();
      s.keep(k.pp_val[5], dom::pp_phi, false);
      return;
    case KntField::pp_delta:
      fill_[i][3] = s.place();
      s.keep(k.pp_val[6], dom::pp_delta, false);
      return;
    case KntField::pp_kd:
      fill_[i][4] = s.place();
      s.keep(k.pp_v3, dom::pp_kd, false);
      return;
    case KntField::pp_spare1:
      s.keep(k.pp_v1, dom::pp_value);
      return;
    case KntField::pp_spare2:
      s.keep(k.pp_v2, dom::pp_value);
      return;
    case KntField::pp_spare3:
      s.keep(k.pp_i);
      return;
    // Read by the seismic earth pressure of a layer below the residual water level, with the
    // liquefaction's on.
    case KntField::lyr_liq:
      s.keep(k.lay.lay_sw[x[1]]);
      if (x[1] < layers_used(k, i) && g.dosui_rwl_sw == 1 &&
          seismic_state_computed(g.case_sw, g.tide_trial_sw))
        s.code(code::lyr_liq);
      return;
    }
  }

  // Once the method and every point's switch are read: the bearing capacity's switch of the
  // passive resistance where a point computes one; the switch of the conversion where a computed
  // tide cuts a fill; then the fill of each point that computes it: γ where a computed tide weighs
  // the fill above the water with it, γ', φ, δ, and k' where the seismic state is computed.
  void judge_passive_fills(const CalLines& in) const {
    const bool seismic = passive_state_computed(true, g.case_sw, g.tide_trial_sw);
    const std::vector<double> tides =
        passive_tides(g.case_tide, g.case_sw, g.tide_trial_sw, g.tide_trial_pitch);
    if (passive_resistance_computed(g.uragome_method, point_views()))
      in.check_code_at(shiji_sw_, g.sur_react_sw, code::pp_shiji_sw);
    const std::vector<int> fills = passive_fill_points(g.uragome_method, point_views());
    for (int k : fills)
      if (passive_fill_cut(tides, g.knt_tbl[k].y_in, g.knt_tbl[k].pp_val[0])) {
        in.check_code_at(fp_conv_, g.uragome_sub_sw, code::pp_fp_conv);
        break;
      }
    static const ItemDomain* const kRows[5] = {&dom::pp_gamma, &dom::pp_gamma, &dom::pp_phi,
                                               &dom::pp_delta, &dom::pp_kd};
    for (int k : fills) {
      const knt_rec& p = g.knt_tbl[k];
      const double values[5] = {p.pp_val[3], p.pp_val[4], p.pp_val[5], p.pp_val[6], p.pp_v3};
      const bool dry = passive_gamma_read(tides, p.y_in, p.pp_val[0], g.uragome_sub_sw);
      for (int v = dry ? 0 : 1; v < (seismic ? 5 : 4); ++v)
        in.judge_at(fill_[k][v].line, fill_[k][v].position, values[v], *kRows[v]);
    }
  }

private:
  ItemPlace fill_[kKntMax][5] = {};
  ItemPlace fp_conv_;
  ItemPlace shiji_sw_;
};

} // namespace

void read_knt() {
  CalLines in("VNQKNT.CAL", kKntLabel);
  in.hold_sizes();
  KntBinding b;
  CalWalk<KntField, KntBinding> walk(in, b);
  lay::walk_knt(walk);
  b.judge_passive_fills(in);
  in.end_of_file();
  // The conditions file's codes whose use the study points tell, in the order of its lines: the
  // slope-stability export's switches where a point counts an L-shaped block, the blocks'
  // division where the weight divides a polygon that a point counts.
  const relation_notes& n = noted_relations();
  bool divided = false, exported = false;
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const bool related = is_related_block(slot);
    divided = divided || outline_division_judged(g.blk_tbl[slot].kind, related);
    exported = exported || (g.blk_tbl[slot].kind == blk_kind::l_shaped && related);
  }
  auto judge = [](bool read, const ItemPlace& at, int value, const ItemCode& c) {
    if (read)
      CalLines::check_code_in("VNQJKN.CAL", kJknLabel, at, value, c);
  };
  judge(exported, n.kl2_sur_sw_at, g.kl2_sur_sw, code::kl2_sur_sw);
  judge(exported && g.doatsu_input == 2, n.doatsu_kei_sw_at, g.doatsu_kei_sw, code::doatsu_kei_sw);
  judge(divided, n.blk_div_dir_at, g.blk_div_dir, code::blk_div_dir);
}

} // namespace eng
