#include "engine/core/read_knt.h"

#include <algorithm>

#include "engine/core/cal_labels.h"
#include "engine/core/cal_lines.h"
#include "engine/core/check_relations.h"
#include "engine/core/input_codes.h"
#include "engine/core/input_domains.h"
#include "engine/core/tables.h"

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
    in.items()(k.pp_sw)(k.pp_val, dom::pp_value, false)(k.pp_v3, dom::pp_value)(
        k.pp_v1, dom::pp_value)(k.pp_v2, dom::pp_value)(k.pp_i);
    if (i < g.knt_cnt)
      in.check_code(k.pp_sw, code::pp_sw);
  }
  for (knt_rec& k : g.knt_tbl)
    in.items()(k.lay.lay_sw);
  in.end_of_file();
}

} // namespace eng
