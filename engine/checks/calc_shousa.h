// Sliding, overturning, eccentricity and the anchor method.
#pragma once

#include <string>

namespace eng {

// Set by the anchor method: ankar_on is 1 when a required anchor tension above zero was found in
// some state; ankar_sel is then the catalogue entry of the anchor chosen (-1 none).
extern int ankar_on;
extern int ankar_sel;

// Checks sliding and overturning of every active case, then the base width, the eccentricity
// and the eccentric-load values of the lowest study point. Returns 0.
int calc_shousa();

// Resistance, action and ratios of every active case, point and variant; first 1 also turns the
// sums by the base inclination. Returns 0.
int calc_kassou_tentou(int first);

// The anchor method's re-check where the anchor takes the whole action away: its horizontal part
// (check 0, sliding) or its moment (check 1, overturning) deducted from the action leaves 0.0001
// or less, in factor variant k and surcharge variant l of the row. There is nothing left to slide
// or overturn: the ratio is not formed, as where no horizontal force acts.
struct shousa_row_rec;
bool anchor_takes_action(const shousa_row_rec& row, int check, int k, int l);

// Base width at study point j from the block vertices on its level; a given width is the lowest
// point's, and an upper point's only where its vertices give none. 0 for an upper point without
// a vertex on its level and no width given. Stops at the lowest point (or under kijun 3).
double calc_base_width(int j);

// Eccentric-inclined-load values and their base reaction at the lowest study point.
int calc_hsk_values();
int calc_hsk_reaction();

// Texts of the stops of the stability and base-reaction checks.
inline constexpr const char* kBaseWidthText = "底面幅が計算できません。処理を中止します。";
inline constexpr const char* kZeroVText =
    "鉛直力が0のため合力位置が計算できません。処理を中止します。";

// Where a vertical force is summed: load case c, study point j, factor variant n, surcharge
// variant l.
struct VerticalAt {
  int c, j, n, l;
};

// The stop on a vertical force of 0 there: kZeroVText after the point and the case, then the
// parts of the force (UTF-8).
std::string zero_v_text(const VerticalAt& at);

// The position of the resultant, a / v; a |v| below 0.0001 stops the run naming `at`.
double resultant_x(double moment, double v, const VerticalAt& at);

} // namespace eng
