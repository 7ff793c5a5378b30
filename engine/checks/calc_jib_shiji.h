// Ground reaction below the base: the base reaction spread through the rubble mound and the
// upper ground layer, and the critical shoulder width that decides whether the mound counts as
// a finite upper layer.
#pragma once

#include <string>

#include "engine/core/result_tables.h"

namespace eng {

// Runs every ground section of kind 1 to 6 for one case and surcharge variant whose base
// reaction is not negative. Returns 0.
int calc_jib_shiji(int tide, int state, int mirror, int k, int j, shiji_rec& s);

// The bearing records of variant k, section s back to zero.
void clear_jib_records(shiji_rec& s, int k, int sec);

// Weight of the layers the reaction is spread through: the sum of the parts h·γ.
double bunsan_weight(const bunsan_rec& b);

// Level 0: the base reaction spread down to the bottom of the mound.
int calc_bunsan_mound(int sec, int tide, int mirror, int j, bunsan_rec& b, const hanryoku_rec& r);
// Level 1 from level 0, through the upper ground layer.
int calc_bunsan_layer(int sec, int tide, bunsan_rec& b, const hanryoku_rec& r,
                      const bunsan_rec& lv0);
// Level 1 straight from the base reaction, through the mound and the upper layer.
int calc_bunsan_layer_base(int sec, int tide, int mirror, int j, bunsan_rec& b,
                           const hanryoku_rec& r);

// Critical shoulder width on sandy and on clay lower ground; return the judgement 1, 2 or 3,
// also written with the spread switch into the header.
int calc_genkai_suna(int sec, int tide, int state, int mirror, int j, jib_head_rec& head,
                     const hanryoku_rec& r, genkai_rec& gk);
int calc_genkai_nendo(int sec, int tide, int state, int mirror, int j, jib_head_rec& head,
                      const hanryoku_rec& r, genkai_rec& gk);
int calc_kata_width(int sec, int mirror, const jib_head_rec& head, genkai_rec& gk);

// Reaction of a finite upper layer spread over the mound shoulders.
int calc_yugen(int sec, int tide, int state, int mirror, int j, const jib_head_rec& head,
               const hanryoku_rec& r, yugen_rec& y);

// Stop of the port standard's practical clay formula (k B / c above 4.0).
inline constexpr const char* kClayRangeText = "実用式の範囲外のため処理を中止します";
// The stop's whole text: kClayRangeText, the section (sec 0 for A; scp: the clay between the sand
// piles), c, k, the loaded width B and k·B/c against 4, and what the formula covers (UTF-8).
std::string clay_range_text(int sec, bool scp, double c, double k, double width);

// An overburden zone [bottom, top] split by the water level w: state 0 all submerged, 1 split,
// 2 all above water; p = gw h + gs hs.
struct Zone {
  int state;
  double h, hs;
  double p;
};
Zone overburden_zone(double bottom, double top, double w, double gw, double gs);
// Pressure of an overburden: gw h + gs hs.
double overburden_pressure(double gw, double h, double gs, double hs);

// Whether the clay capacity is multiplied by the clay resistance factor: the port standard's
// partial-factor form. Every other standard divides by the clay safety factor in both methods, as
// the safety-factor method does: a resistance factor below 1 as a divisor would raise the capacity.
bool clay_resistance_factor();
// Whether the allowable bearing capacity of a layer of ground type `type` (its lower layer for
// types 2 and 4 when `lower`) is the partial-factor design value, multiplied by a resistance
// factor, rather than a capacity divided by a safety factor (SCP ground always, rock given).
bool qa_is_design_value(int type, bool lower);

// Nq and Ngamma of phi (degrees), each rounded to 0.01. Returns 0.
int calc_nq_ngamma(double phi, double& n_gamma, double& n_q);
// phi from the average N by formula `form` (sqrt(a N) + b, 0.1); formula 6 gives phi itself.
double phi_from_n(int form, double n, double phi, int& a, int& b);

// Allowable bearing capacity (design value in the partial-factor method) of sandy ground, clay
// and ground improved by sand compaction piles, with the reaction compared. Return 0; the clay
// formulas stop the run outside the port standard's practical range.
int calc_shiji_suna(int sec, int tide, int state, int mirror, int j, suna_rec& su,
                    const jib_head_rec& head, const bunsan_rec& b, const yugen_rec& y);
int calc_shiji_nendo(int sec, int tide, int state, int mirror, int j, nendo_rec& n,
                     const jib_head_rec& head, const bunsan_rec& b, const yugen_rec& y);
int calc_shiji_kairyo(int sec, int tide, int state, int mirror, int j, kairyo_rec& kr,
                      const jib_head_rec& head, const bunsan_rec& b);

} // namespace eng
