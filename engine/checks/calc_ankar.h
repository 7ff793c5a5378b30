// Anchor method: the anchor tension each case needs, the anchor type that carries it, the
// anchor forces in the characteristic variant and the anchorage length.
#pragma once

namespace eng {

// Fills ankar_tbl and, when some state needs a tension, the anchor items of variant 0 of the
// stability table and ankar_on / ankar_sel. Stops the run when no catalogue entry carries the
// tensions or a tension cannot be found. Returns 0.
int calc_ankar();

// From tension t (kN/m) upward in steps of 0.001 until the ratio of check (0 sliding,
// 1 overturning) reaches f_req; alpha in radians, dx and dy the lever arms of the anchor point.
// The tension found goes to t_out. False when 1000 steps do not reach the ratio: t_out holds the
// last tension tried and *f_out (when given) the ratio it gave.
bool ankar_search(int check, double t, double alpha, double mu, double v, double h, double mv,
                  double mh, double dx, double dy, double f_req, double& t_out,
                  double* f_out = nullptr);

inline constexpr const char* kAnkarCaption = "アンカー工法による検討";
inline constexpr const char* kAnkarTypeCaption = "アンカー種別";
inline constexpr const char* kAnkarCancelText =
    "壁体自重で安全率を満足するため、アンカー張力を考慮した検討をキャンセルします。";
// The stop when no tension is found opens with the first line and names the study point, the
// case, the check and why before the last.
inline constexpr const char* kAnkarNoTensionText = "必要アンカー張力が求まりません。";
inline constexpr const char* kAnkarReviewText = "アンカー諸元、壁体構成等を見直して下さい。";

} // namespace eng
