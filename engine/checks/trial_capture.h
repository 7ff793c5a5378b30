// What the seismic-coefficient and tide-level trials keep of one pass of the calculation chain:
// views of the stability and base-reaction tables, so the trials store per step exactly the
// values the checks left for a case.
#pragma once

#include <array>
#include <string>

#include "engine/checks/check_not_made.h"

namespace eng {

// Sliding and overturning result of a study point and surcharge variant, with the load sums of
// the check and why a check was not made (its result then 0).
struct CheckCapture {
  double slide, over;
  double sum_h, sum_v, sum_mh, sum_mv;
  NotMade slide_why, over_why;
};

// With design_values (partial-factor method) the sliding result, ΣH and ΣV come from the sliding
// variant and the overturning result, ΣMH and ΣMV from the overturning variant; otherwise all of
// them are characteristic values (variant 0).
CheckCapture capture_check(int c, int j, int sur_var, bool design_values);

// The loads handed to the slip-circle (Bishop) check of case c and surcharge variant: horizontal
// force H, load intensity q, loading width (2b' of the partial-factor method, 2x' of the
// safety-factor method) and base width B; design values Hd and qd in the partial-factor method.
struct SlipCircleLoads {
  double h, q, width, b;
};
SlipCircleLoads capture_slip_circle(int c, int sur_var, bool partial_factors);

// Base reaction of case c and surcharge variant: toe and heel pressures and the loaded width, and
// why its bearing check was cancelled (rules/bearing_cancel.h), made where it was not.
struct ReactionCapture {
  double p1, p2, b;
  NotMade why;
  bool cancelled() const { return why != NotMade::made; }
};
ReactionCapture capture_reaction(int c, int sur_var);
// The cells of P1, P2 and b in a trial's table ("%1.3f", CP932); a cancelled reaction gives the
// reason in place of P1 and "----" for P2 and b.
std::array<std::string, 3> reaction_cells(const ReactionCapture& r);
// The same three cells, each after a comma.
std::string reaction_line_cells(const ReactionCapture& r);

// The anchor of the anchor method as the pass chose it: the catalogue entry (-1 none: the method
// off, cancelled or no tension anywhere) and the tension per anchor of each state (kN).
struct AnchorCapture {
  int sel;
  double tt[3];
};
AnchorCapture capture_anchor();
// The cells of one state in a trial's table, each after a comma: the entry's name and the
// tension per anchor ("%1.3f", CP932), or "-----" twice where no anchor acts in the state.
std::string anchor_cells(const AnchorCapture& a, int state);

// Characteristic loads of a study point with their moments about the toe.
struct LoadCapture {
  double ph, mph, pv, mpv, pw, mpw, w, mw, wh, mwh, wf, mwf, pdw, mpdw;
};
LoadCapture capture_loads(int c, int j);

} // namespace eng
