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
// The tension found goes to t_out; a ratio not reached in 1000 steps stops the run. Returns 0.
int ankar_search(int check, double t, double alpha, double mu, double v, double h, double mv,
                 double mh, double dx, double dy, double f_req, double& t_out);

inline constexpr const char* kAnkarCaption = "アンカー工法による検討";
inline constexpr const char* kAnkarTypeCaption = "アンカー種別";
inline constexpr const char* kAnkarCancelText =
    "壁体自重で安全率を満足するため、アンカー張力を考慮した検討をキャンセルします。";
inline constexpr const char* kAnkarNoTensionText =
    "必要アンカー張力が求まりません。\n\nアンカー諸元、壁体構成等を見直して下さい。";

} // namespace eng
