#include "engine/core/read_knt.h"

#include <algorithm>

#include "engine/core/cal_labels.h"
#include "engine/core/cal_lines.h"
#include "engine/core/check_relations.h"
#include "engine/core/tables.h"
#include "rules/input_codes.h"
#include "rules/input_domains.h"
#include "rules/input_relations.h"
#include "rules/relation_points.h"

namespace eng {
namespace {

// A per-layer value of the 16 layers over two lines of eight; the first `used` layers are
// judged against d.
template <class F>
void read_layers(CalLines& in, F&& field, const ItemDomain& d, int used, int* line = nullptr) {
  for (int first = 0; first < kLayMax; first += 8) {
    LineItems it = in.items();
    if (line && first == 0)
      *line = in.line_no();
    for (int k = first; k < first + 8; ++k)
      it(field(k), d, k < used);
  }
}

// A study point is computed when it is counted and registered.
bool point_used(const knt_rec& k, int i) {
  return i < g.knt_cnt && k.no >= 0;
}

// The soil layers of a study point lie between its action points; the single-layer backfill of
// the conditions file replaces them all.
int layers_used(const knt_rec& k, int i) {
  return point_used(k, i) && g.haimen_sw != 1 ? std::clamp(k.dap_n - 1, 0, kLayMax) : 0;
}

void read_point(CalLines& in, knt_rec& k, int i) {
  relation_notes& notes = noted_relations();
  in.items()(k.no);
  notes.knt_line[i] = in.line_no();
  const bool used = point_used(k, i);
  in.items()(k.x_in, dom::knt_point);
  in.items()(k.y_in, dom::knt_point);
  notes.knt_y_line[i] = in.line_no();
  in.items()(k.mu, dom::mu, used);
  in.items()(k.rel_blk_cnt);
  notes.knt_rel_line[i] = in.line_no() + 1;
  in.rows(k.blk_sw, 10);
  in.items()(k.dap_n);
  notes.knt_ap_line[i] = in.line_no();
  in.check_count(k.dap_n, kLayMax, "土圧作用点数");
  in.rows(k.dap_x, 8, dom::action_point);
  noted_relations().dap_y_line[i] = in.line_no() + 1;
  in.rows(k.dap_y, 8, dom::action_point);
  // A carried value: the backfill's slope replaces it before every earth-pressure calculation.
  in.items()(k.lay.beta, dom::haimen_beta, false);
  const int lays = layers_used(k, i);
  read_layers(
      in, [&](int j) -> double& { return k.lay.phi[j]; }, dom::soil_phi, lays);
  read_layers(
      in, [&](int j) -> double& { return k.lay.delta[j][0]; }, dom::wall_delta, lays);
  read_layers(
      in, [&](int j) -> double& { return k.lay.delta[j][1]; }, dom::wall_delta, lays);
  read_layers(
      in, [&](int j) -> double& { return k.lay.gamma[j][0]; }, dom::soil_gamma, lays,
      &noted_relations().knt_gamma_line[i][0]);
  read_layers(
      in, [&](int j) -> double& { return k.lay.gamma[j][1]; }, dom::soil_gamma, lays,
      &noted_relations().knt_gamma_line[i][1]);
}

// The fill of each point that computes its passive resistance, once the method and every point's
// switch are read (line 409 + k: γ, γ', φ, δ and k' its fifth to ninth items); k' where the
// seismic state is computed.
void judge_passive_fills(const CalLines& in) {
  const bool seismic = passive_state_computed(true, g.case_sw, g.tide_trial_sw);
  for (int k : passive_fill_points(g.uragome_method, point_views())) {
    const knt_rec& p = g.knt_tbl[k];
    const int line = 409 + k;
    in.judge_at(line, 5, p.pp_val[3], dom::pp_gamma);
    in.judge_at(line, 6, p.pp_val[4], dom::pp_gamma);
    in.judge_at(line, 7, p.pp_val[5], dom::pp_phi);
    in.judge_at(line, 8, p.pp_val[6], dom::pp_delta);
    if (seismic)
      in.judge_at(line, 9, p.pp_v3, dom::pp_kd);
  }
}

} // namespace

void read_knt() {
  CalLines in("VNQKNT.CAL", kKntLabel);
  in.hold_sizes();
  for (int i = 0; i < kKntMax; ++i)
    read_point(in, g.knt_tbl[i], i);
  for (int i = 0; i < kKntMax; ++i) {
    knt_rec& k = g.knt_tbl[i];
    read_layers(
        in, [&](int j) -> double& { return k.lay.gamma[j][2]; }, dom::soil_gamma, layers_used(k, i),
        &noted_relations().knt_gamma_line[i][2]);
  }
  for (knt_rec& k : g.knt_tbl)
    in.items()(k.incl, dom::knt_incl);
  in.items()(g.uragome_method);
  in.check_code(g.uragome_method, 0, 2, "受働抵抗の扱い");
  in.items()(g.sur_react_sw);
  in.items()(g.uragome_sub_sw);
  // Force and moment of each load case alternate on the line of a study point.
  for (int k = 0; k < kKntMax; ++k) {
    LineItems it = in.items();
    for (int c = 0; c < kCaseMax; ++c)
      it(g.uragome_val1[c][k], dom::pp_value)(g.uragome_val2[c][k], dom::pp_value);
  }
  // The file puts k' before the three spare values. The switch is 1 (not computed) or 2
  // (computed); any other value would leave the passive resistance out without a word.
  for (int i = 0; i < kKntMax; ++i) {
    knt_rec& k = g.knt_tbl[i];
    // The fill's own values are judged once every point's switch is read.
    in.items()(k.pp_sw)(k.pp_val[0], dom::pp_value, false)(k.pp_val[1], dom::pp_value, false)(
        k.pp_val[2], dom::pp_value, false)(k.pp_val[3], dom::pp_gamma, false)(
        k.pp_val[4], dom::pp_gamma, false)(k.pp_val[5], dom::pp_phi, false)(k.pp_val[6],
                                                                            dom::pp_delta, false)(
        k.pp_v3, dom::pp_kd, false)(k.pp_v1, dom::pp_value)(k.pp_v2, dom::pp_value)(k.pp_i);
    if (i < g.knt_cnt)
      in.check_code(k.pp_sw, code::pp_sw);
  }
  for (knt_rec& k : g.knt_tbl)
    in.items()(k.lay.lay_sw);
  judge_passive_fills(in);
  in.end_of_file();
}

} // namespace eng
