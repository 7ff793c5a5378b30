/*
 * Derives the layer values of a backfill and, from them, the seismic coefficient at both ends of
 * each layer. Levels are listed from the top down, so they fall as the index grows. kh_column
 * splits the layer that the residual water level crosses, merged_table groups the resulting
 * layers, and apparent_kh_ends reads both, so they run in that order with the same rwl. The small
 * functions before them hold one formula or test each and keep no state.
 */
#include "rules/apparent_kh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/rounding_rule.h"
#include "rules/active_range.h"
#include "rules/input_relations.h"

namespace eng {

namespace {

double round_to(double v, double unit, LayerRounding r) {
  return plat::round_by_rule(v, unit, 0, r.rule_sw, r.unit_sw, plat::RoundingForm::engine);
}

} // namespace

double layer_thickness(double top, double bottom, LayerRounding r) {
  const double dy = bottom - top;
  // Levels fall downwards, so the sign is turned: top 2.0 and bottom -1.5 give 3.5.
  return std::fabs(dy) < kThinLayer ? 0.0 : round_to(-dy, 0.001, r);
}

double layer_overburden(double thickness, double gamma, LayerRounding r) {
  return round_to(thickness * gamma, 0.001, r);
}

double layer_psi(double dx, double dy, LayerRounding r) {
  return std::fabs(dy) < kThinLayer ? 0.0 : round_to(back_face_psi(dx, dy), 0.1, r);
}

double face_x_at(double x0, double y0, double x1, double y1, double y) {
  return x0 + (x1 - x0) / (y1 - y0) * (y - y0);
}

bool joins_merged_layer(double phi_above, const double* gamma_above, double phi,
                        const double* gamma, double top, double rwl) {
  // Compared exactly, as the values stand in the files.
  return phi == phi_above && gamma[2] == gamma_above[2] && gamma[0] == gamma_above[0] &&
         gamma[1] == gamma_above[1] && top != rwl;
}

MergedOverburden merged_overburden(double thickness, const double* gamma, bool above_rwl,
                                   LayerRounding r) {
  const double wet = gamma[0], sub = gamma[1], sat = gamma[2];
  MergedOverburden m;
  if (above_rwl) {
    m.eff = m.sat = m.sub10 = round_to(thickness * wet, 0.001, r);
    return m;
  }
  m.eff = round_to(thickness * sub, 0.001, r);
  m.sat = round_to(thickness * sat, 0.001, r);
  m.sub10 = round_to(thickness * (sat - 10.0), 0.001, r);
  return m;
}

double water_over(double gamma_w, double rwl, double ground, double level) {
  // Water standing above the ground surface adds nothing.
  const double wl = rwl <= ground ? rwl : ground;
  return gamma_w * (wl - level);
}

double apparent_kh_by_water(double kh, double q, double overburden, double water) {
  // No overburden and no surcharge (the top of a submerged first layer): no ratio to take.
  if (q + overburden < 0.0001)
    return kh;
  // With kh 0.1, q 10, overburden 30 and water 20 this gives 0.1 x 60 / 40 = 0.15.
  return kh * (q + overburden + water) / (q + overburden);
}

int merged_layer_at(const double* bottoms, int cnt, double level) {
  int idx = 0;
  // Bottoms must descend. A level equal to a bottom belongs to the layer beneath: bottoms 1.0 and
  // -2.0 with level 1.0 give index 1.
  while (idx < cnt && !(bottoms[idx] < level))
    ++idx;
  return idx;
}

double apparent_kh_by_merged(double kh, double q, const double* gh_sat, const double* gh_sub10,
                             int cnt, int index) {
  double u = 0.0, v = 0.0;
  for (int l = 0; l < index; ++l) {
    u += gh_sat[l];
    v += gh_sub10[l];
  }
  // No merged layer below the level: the merged layers above count, its own terms are 0.
  const double own_sat = index < cnt ? gh_sat[index] : 0.0;
  const double own_sub = index < cnt ? gh_sub10[index] : 0.0;
  const double den = 2.0 * (v + q) + own_sub;
  if (den < 0.0001)
    return kh;
  // One layer above and the layer itself, each with sat 20 and sub10 10, under q 10 and kh 0.1
  // give 0.1 x 80 / 50 = 0.16.
  return kh * (2.0 * (u + q) + own_sat) / den;
}

bool takes_apparent_kh(double layer_bottom, double rwl) {
  return layer_bottom < rwl;
}

bool kh_continues_below_rwl(int method, int rwl_cont, int layer, double top, double rwl) {
  return layer > 0 && std::fabs(top - rwl) < 0.0001 && (method == 1 || method == 3) &&
         rwl_cont == 1;
}

double rounded_kh(double kh, int kh_digits, LayerRounding r) {
  return round_to(kh, kh_digits == 2 ? 0.01 : 0.001, r);
}

double seismic_angle(double rounded, LayerRounding r) {
  return round_to(std::atan(rounded) * 180.0 / std::numbers::pi, 0.01, r);
}

KhColumn kh_column(const double* x, const double* y, int n, const double* phi,
                   const std::array<double, 3>* gamma, double rwl, LayerRounding r) {
  KhColumn c;
  n = std::max(n, 0);
  c.x.assign(x, x + n);
  c.y.assign(y, y + n);
  for (int l = 0; l + 1 < n; ++l)
    c.source.push_back(l);
  const int j = rwl_crossing(y, n, rwl);
  if (j >= 0) {
    // Both halves keep source j and so the soil of that input layer: levels 3, -1 split at rwl 1
    // become 3, 1, -1 with sources 0, 0.
    c.x.insert(c.x.begin() + j + 1, face_x_at(x[j], y[j], x[j + 1], y[j + 1], rwl));
    // Stored as rwl itself, not computed, so the exact comparisons with it below and in
    // merged_table hold.
    c.y.insert(c.y.begin() + j + 1, rwl);
    c.source.insert(c.source.begin() + j + 1, j);
  }
  for (size_t l = 0; l + 1 < c.y.size(); ++l) {
    const int s = c.source[l];
    c.phi.push_back(phi[s]);
    c.gamma.push_back(gamma[s]);
    const double g = c.y[l + 1] >= rwl ? gamma[s][0] : gamma[s][1];
    c.overburden.push_back(layer_overburden(layer_thickness(c.y[l], c.y[l + 1], r), g, r));
    c.psi.push_back(layer_psi(c.x[l + 1] - c.x[l], c.y[l + 1] - c.y[l], r));
  }
  return c;
}

MergedTable merged_table(const KhColumn& c, double rwl, LayerRounding r) {
  MergedTable t;
  std::vector<size_t> first; // each merged layer's first layer, whose soil it takes
  for (size_t l = 0; l < c.phi.size(); ++l) {
    if (l > 0 && joins_merged_layer(c.phi[l - 1], c.gamma[l - 1].data(), c.phi[l],
                                    c.gamma[l].data(), c.y[l], rwl)) {
      // The first layer never joins, so bottom already has an entry here; joining only lowers it.
      t.bottom.back() = c.y[l + 1];
      continue;
    }
    first.push_back(l);
    t.bottom.push_back(c.y[l + 1]);
  }
  for (size_t u = 0; u < first.size(); ++u) {
    // The full height is multiplied and rounded once; summing the layers' own rounded weights
    // could give another value.
    const MergedOverburden m = merged_overburden(c.y[first[u]] - t.bottom[u],
                                                 c.gamma[first[u]].data(), t.bottom[u] >= rwl, r);
    t.sat.push_back(m.sat);
    t.sub10.push_back(m.sub10);
  }
  return t;
}

std::vector<std::array<double, 2>> apparent_kh_ends(const KhColumn& c, const MergedTable& merged,
                                                    int merged_cnt, double rwl, double q,
                                                    const KhRule& rule) {
  const size_t n = c.overburden.size();
  std::vector<std::array<double, 2>> ends(n, {0.0, 0.0});
  // Keeps the sums in apparent_kh_by_merged inside the table whatever count is passed.
  const int cnt = std::clamp(merged_cnt, 0, merged.cnt());
  for (size_t j = 0; j < n; ++j) {
    if (std::fabs(c.y[j] - c.y[j + 1]) < kThinLayer)
      continue;
    for (int e = 0; e < 2; ++e) {
      double k = rule.kh;
      if (takes_apparent_kh(c.y[j + 1], rwl)) {
        if (rule.method == 1) {
          k = rule.kh_typed;
        } else if (rule.method == 3) {
          // The lookup uses the layer's top for both ends, so method 3 gives one value over the
          // layer, unless the step below replaces the one at its top.
          k = apparent_kh_by_merged(rule.kh, q, merged.sat.data(), merged.sub10.data(), cnt,
                                    merged_layer_at(merged.bottom.data(), cnt, c.y[j]));
        } else {
          double s = 0.0;
          // j + e is both the index of this end's level and the number of layers above it.
          for (size_t l = 0; l < j + e; ++l)
            s += c.overburden[l];
          k = apparent_kh_by_water(rule.kh, q, s,
                                   water_over(rule.gamma_w, rwl, c.y[0], c.y[j + e]));
        }
      }
      // Reads the bottom value of the layer above, so layers must be done in order from the top;
      // the layer > 0 test keeps j - 1 valid.
      if (e == 0 &&
          kh_continues_below_rwl(rule.method, rule.rwl_cont, static_cast<int>(j), c.y[j], rwl))
        k = ends[j - 1][1];
      ends[j][e] = k;
    }
  }
  return ends;
}

} // namespace eng
