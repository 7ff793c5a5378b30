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
  void bind(KntField f, const lay::Ix& x, CalSlot& s);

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

// The cases of the rows of the field list that name where the engine keeps the field.
#define QLV_ENG_KNT_CASE(id, name, value, kind, dims, reset, main, engine)                         \
  QLV_LAY_COLUMN(QLV_ENG_, (id, value), engine)

void KntBinding::bind(KntField f, const lay::Ix& x, CalSlot& s) {
  using F = KntField;
  relation_notes& notes = noted_relations();
  const int i = x[0], j = x[1], k = x[2];
  knt_rec& knt = g.knt_tbl[i];
  switch (f) {
    QLV_KNT_FIELDS(QLV_ENG_KNT_CASE)
  // The line after it noted.
  case F::rel_blk_cnt:
    notes.knt_rel_line[i] = s.line() + 1; // the line of the blocks' flags
    s.keep(knt.rel_blk_cnt);
    return;
  // Noted and named.
  case F::ap_cnt:
    notes.knt_ap_line[i] = s.line();
    s.keep(knt.dap_n).named("土圧作用点数");
    return;
  // The first line of the run noted.
  case F::ap_y:
    if (j == 0)
      notes.dap_y_line[i] = s.line();
    s.keep(knt.dap_y[j], dom::action_point);
    return;
  // The first line of each column noted.
  case F::lyr_gamma:
    if (j == 0)
      notes.knt_gamma_line[i][k] = s.line();
    s.keep(knt.lay.gamma[j][k], dom::soil_gamma, j < layers_used(knt, i));
    return;
  // 1 not computed, 2 computed: any other value would leave the passive resistance out without
  // a word. Noted for the relations.
  case F::pp_sw:
    notes.pp_fill_line[i] = s.line();
    s.keep(knt.pp_sw);
    if (i < g.knt_cnt)
      s.code(code::pp_sw);
    return;
  }
}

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
