// What the two forms of the result summary (drawn sheets and form table) take from the tables
// for one case: state names, the load components of the columns, the sums and check values of
// a presentation, the backfill values of the condition box and the fill pull-out values.
// Presentation 1 shows the partial-factor method (design values, resistance/action ratios),
// presentation 0 the safety-factor method (characteristic values, safety factors).
#pragma once

#include <string>
#include <vector>

#include "engine/checks/check_not_made.h"

namespace eng {

// "永続状態" ... or "常  時" ... (UTF-8).
const char* keka_state_name(int presentation, int state);

// Factor variant of the forces and sliding values, and of the moments and overturning values.
inline int keka_force_var(int presentation) {
  return presentation == 1 ? 1 : 0;
}
inline int keka_moment_var(int presentation) {
  return presentation == 1 ? 2 : 0;
}

// Load components of the summary columns 0 to 10: PH, PV, PW, W, FW, WH, Pdw, Q, QH, PK, PKH;
// in the receding-wave state columns 5 and 6 are Pn and Pu. Force and moment items of
// shousa_row_rec.
inline constexpr int kKekaLoadCols = 11;
inline constexpr int kKekaColQ = 7;
inline constexpr int kKekaColQH = 8;
struct KekaComponent {
  int force, moment;
};
KekaComponent keka_component(int col, int state);

// Sums of study point j in surcharge variant s: presentation 0 V, H, MV, MH and the friction
// coefficient; presentation 1 V (sliding variant), the sliding action, MV (overturning
// variant), the overturning action and the design friction coefficient.
struct KekaSums {
  double v, h, mv, mh, mu;
};
KekaSums keka_sums(int c, int j, int s, int presentation);

// Sliding and overturning check values of study point j in surcharge variant s; under the road
// and river standard the overturning value is the eccentricity e (or the distance x of the
// resultant with the distance rule).
double keka_slide(int c, int j, int s, int presentation);
double keka_over(int c, int j, int s, int presentation);
bool keka_road_river();
// Why those checks were not made; the eccentricity of the road and river standard always is.
NotMade keka_slide_not_made(int c, int j, int s, int presentation);
NotMade keka_over_not_made(int c, int j, int s, int presentation);
// A word in place of a value, right-aligned to `width` bytes (CP932).
std::string keka_word_cell(int width, const char* utf8);
// A check value in format F, or "省略" right-aligned to `width` bytes where it was not made
// (CP932): keka_check_cell<"%8.3f">(8, p1, why).
template <plat::Format F> std::string keka_check_cell(int width, double value, NotMade why) {
  return why == NotMade::made ? plat::fmt<F>(value) : keka_word_cell(width, "省略");
}
// Whether the bearing check of base-reaction row r of case c was cancelled
// (rules/bearing_cancel.h).
bool keka_bearing_cancelled(int c, int r);
// A value of the base reaction or the bearing capacity in format F, or "----" right-aligned to
// `width` bytes where it was not formed (CP932).
template <plat::Format F> std::string keka_value_cell(int width, double value, bool formed) {
  return formed ? plat::fmt<F>(value) : keka_word_cell(width, "----");
}
// One line per base-reaction row of case c whose bearing check was cancelled, with the reason
// (UTF-8): "※ 底面反力：...", the surcharge variant named where the case shows two rows.
std::vector<std::string> keka_reaction_notes(int c);
// The checks of study point j not made, one line each with the reason (UTF-8): "※ 滑動：...",
// "※ 転倒：..." and, where the fill pull-out is checked, "※ 抜け出し：...", the surcharge variant
// named where the point shows two.
std::vector<std::string> keka_not_made_notes(int c, int j, int presentation);
// Where study point j's check values of the presentation take the anchor: one line naming its
// forces (UTF-8); none where they do not.
std::vector<std::string> keka_anchor_notes(int c, int j, int presentation);
// Where the base reaction of case c (of the characteristic loads in both presentations) takes
// more than the force table's sums, the anchor or the passive resistance: one line per reaction
// row naming what (UTF-8).
std::vector<std::string> keka_reaction_terms_notes(int c);
// "B/3=" (seismic), "B/2=" (distance rule) or "B/6=".
const char* keka_allow_label(int c);

// Backfill layer of the lowest study point with its levels.
struct KekaBackfill {
  double top, bottom;
  double phi, sat, wet, sub;
};
// Single-layer backfill: the one set of values (levels 0).
KekaBackfill keka_single_backfill();
// Layered backfill: every layer of the lowest study point at least 0.0001 thick.
std::vector<KekaBackfill> keka_backfill_layers();

// Fill pull-out values of study point j in surcharge variant s by presentation: Mf or Mfd,
// MV, MH or the overturning action, and the safety factor or ratio with why it was not computed.
struct KekaPullOut {
  double mf, mv, mh, value;
  NotMade why;
};
bool keka_pull_out_at(int c, int j);
KekaPullOut keka_pull_out(int c, int j, int s, int presentation);

} // namespace eng
