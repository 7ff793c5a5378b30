// The apparent seismic coefficient k' that the earth pressure of a seismic case takes below the
// residual water level, with the layer values it comes from: typed (method 1), or by a formula
// from the weights over the level (2 by the water over it, 3 by the merged layers holding it).
// The engine's earth pressure computes it here, and the check before a run computes it alike to
// foresee where the angle atan k' leaves the range of the coefficient's formulas.
#pragma once

#include <array>
#include <vector>

namespace eng {

// How the earth pressure rounds the values it derives: the project's rule A or B, and the unit
// switch that turns a unit of 0.001 into 0.01.
struct LayerRounding {
  int rule_sw = 0;
  int unit_sw = 0;
};

// Action points closer than this in level bound no layer.
inline constexpr double kThinLayer = 0.0001;

// A layer's thickness between its top and bottom action point, to 0.001; 0 for a thin one.
double layer_thickness(double top, double bottom, LayerRounding r);
// Its weight over a unit area, thickness x γ, to 0.001.
double layer_overburden(double thickness, double gamma, LayerRounding r);
// The back face's angle ψ between two action points dx, dy apart (back_face_psi) to 0.1°; 0 for
// a thin layer.
double layer_psi(double dx, double dy, LayerRounding r);
// The x where the back face from (x0, y0) down to (x1, y1) crosses level y.
double face_x_at(double x0, double y0, double x1, double y1, double y);

// The merged layers of method 3: consecutive layers of equal φ and unit weights (wet, submerged,
// saturated) form one, and the residual water level always starts a new one.
bool joins_merged_layer(double phi_above, const double* gamma_above, double phi,
                        const double* gamma, double top, double rwl);
// A merged layer's weights over a unit area, each to 0.001: above the residual water level all
// three by the wet γ; below it the effective one by the submerged γ, the others by the
// saturated γ and by the saturated γ less 10 (fixed, not the design conditions' γw).
struct MergedOverburden {
  double eff = 0.0, sat = 0.0, sub10 = 0.0;
};
MergedOverburden merged_overburden(double thickness, const double* gamma, bool above_rwl,
                                   LayerRounding r);

// Method 2 at a level: the water pressure over it, γw x (the lower of the residual water level
// and the ground surface, less the level), before rounding; and k' = kh (q + s + pw) / (q + s)
// for the surcharge q and the overburden s above it, kh where there is neither.
double water_over(double gamma_w, double rwl, double ground, double level);
double apparent_kh_by_water(double kh, double q, double overburden, double water);
// Method 3 at a level: the merged layer that holds it, the first whose bottom lies below it (cnt
// where none does); and k' = kh (2 (u + q) + sat) / (2 (v + q) + sub10), u and v the sums of
// the merged layers above it, sat and sub10 its own (0 for cnt), kh where the divisor vanishes.
int merged_layer_at(const double* bottoms, int cnt, double level);
double apparent_kh_by_merged(double kh, double q, const double* gh_sat, const double* gh_sub10,
                             int cnt, int index);

// Where k' stands in for kh: a layer whose bottom lies below the residual water level.
bool takes_apparent_kh(double layer_bottom, double rwl);
// Where the top of a layer (not the first) takes the value at the bottom of the layer above: its
// top at the residual water level, k' typed or by method 3, and the strength continuous there.
bool kh_continues_below_rwl(int method, int rwl_cont, int layer, double top, double rwl);

// A seismic coefficient as the earth pressure takes it (to two or three decimals by the design
// conditions' digits), and its angle atan k in degrees to 0.01.
double rounded_kh(double kh, int kh_digits, LayerRounding r);
double seismic_angle(double rounded_kh, LayerRounding r);

// One study point's backfill in one case as the earth pressure takes it: its action points, the
// residual water level inserted where the back face crosses it, and each layer's soil.
struct KhColumn {
  std::vector<double> x, y;
  std::vector<int> source;                  // per layer: the layer of the input it lies in
  std::vector<double> phi;                  // per layer
  std::vector<std::array<double, 3>> gamma; // per layer: wet, submerged, saturated
  std::vector<double> overburden;           // per layer: wet above, submerged below the level
  std::vector<double> psi;                  // per layer, degrees
};
KhColumn kh_column(const double* x, const double* y, int n, const double* phi,
                   const std::array<double, 3>* gamma, double rwl, LayerRounding r);

// The merged layers of a column: their bottoms and weights.
struct MergedTable {
  std::vector<double> bottom, sat, sub10;
  int cnt() const { return static_cast<int>(bottom.size()); }
};
MergedTable merged_table(const KhColumn& c, double rwl, LayerRounding r);

// What k' is taken from in a seismic case.
struct KhRule {
  int method = 1;        // 1 typed, 2 by the water, 3 by the merged layers
  double kh = 0.0;       // of the earth pressure
  double kh_typed = 0.0; // k' typed
  double gamma_w = 0.0;
  int rwl_cont = 0; // 1: methods 1 and 3 take kh at the top of a layer that starts at the level
  int kh_digits = 3;
  LayerRounding rounding;
};
// The coefficient at the top [0] and bottom [1] of every layer of the column under the surcharge
// q, as the earth pressure's last pass takes it before rounding: kh for a layer whose bottom lies
// at or above the residual water level, k' below it. Method 3 reads the merged layers of
// `merged`, their count taken as merged_cnt. A thin layer is not computed and holds 0.
std::vector<std::array<double, 2>> apparent_kh_ends(const KhColumn& c, const MergedTable& merged,
                                                    int merged_cnt, double rwl, double q,
                                                    const KhRule& rule);

} // namespace eng
