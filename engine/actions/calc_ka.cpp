#include "engine/actions/calc_ka.h"

#include <cmath>
#include <iterator>
#include <numbers>
#include <string>

#include "engine/core/engine_run.h"
#include "engine/core/knt_name.h"
#include "engine/core/tables.h"
#include "engine/core/trial_questions.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "rules/active_range.h"
#include "rules/input_domains.h"

namespace eng {

int ka_incl_answer = 0;

namespace {

constexpr double kRight = std::numbers::pi / 2.0;

static_assert(std::size(kCaseStateNames) == kJotaiMax);

double deg(double rad) {
  return rad * 180.0 / std::numbers::pi;
}

// "検討ケース L.W.L. 地震時　検討点 a点　土層 -10.500～-10.700m 上端" and a line end; nothing
// without a point. The layer goes by its levels, as the report shows it: the residual water
// level the stage inserts among the action points would shift a layer's number.
std::string place_line(const KaPlace& p) {
  if (p.point < 0 || p.point >= kKntMax || p.layer < 0 || p.layer + 1 >= kLayMax || p.row < 0 ||
      p.row >= kTideMax || p.state < 0 || p.state >= kJotaiMax)
    return {};
  const knt_rec& kn = g.knt_tbl[p.point];
  std::string s = "検討ケース " + plat::sj_to_utf8_lossy(field_text(g.case_tide_nm[p.row])) + " " +
                  kCaseStateNames[p.state] + "　検討点 " +
                  plat::sj_to_utf8_lossy(knt_label(p.point)) +
                  plat::fmt("　土層 %.3f～%.3fm", kn.dap_y[p.layer], kn.dap_y[p.layer + 1]);
  if (p.end == 0 || p.end == 1)
    s += p.end == 0 ? " 上端" : " 下端";
  return s + "\n";
}

// The failure angle where t = φ + δ + ψ - β is 90°. X is then 1 whatever θ is, and the formula
// β + atan(cos t / (√X - sin t)) is 0/0. Since X - 1 vanishes wherever t does, near that place
// X - 1 ≈ X'·(t - 90°) with X' = ∂X/∂δ = cot(φ + δ) - cot(φ - β - θ); with cos t ≈ -(t - 90°)
// and sin t ≈ 1 the quotient tends to 2 / (cot a - cot b) = 2 sin a sin b / sin(b - a), where
// a = φ - β - θ and b = φ + δ.
double hokai_limit(double beta, double phi, double delta, double theta) {
  const double a = phi - beta - theta, b = phi + delta;
  const double num = 2.0 * std::sin(a) * std::sin(b), den = std::sin(b - a);
  return beta + (den == 0.0 ? std::copysign(kRight, num) : std::atan(num / den));
}

// The four range conditions, failing ones appended to head in their order; empty when all hold.
std::string range_failures(const char* head, const KaPlace& place, double beta, double phi,
                           double delta, double psi, double theta) {
  const ActiveRange range = active_range(beta, phi, delta, psi, theta);
  std::string t;
  if (!range.phi_delta)
    t += plat::fmt(" φ≧|δ|    φ=%5.2f , δ=%5.2f \n", deg(phi), deg(delta));
  if (!range.phi_beta_theta)
    t += plat::fmt(" φ＞|β+θ| φ=%5.2f , β=%5.2f , θ=%5.2f \n", deg(phi), deg(beta), deg(theta));
  if (!range.delta_psi_theta)
    t +=
        plat::fmt(" |δ+ψ+θ|＜90°  δ=%5.2f , ψ=%5.2f , θ=%5.2f\n", deg(delta), deg(psi), deg(theta));
  if (!range.psi_beta)
    t += plat::fmt(" |ψ-β|＜90°   ψ=%5.2f , β=%5.2f\n", deg(psi), deg(beta));
  return t.empty() ? std::string() : head + place_line(place) + t;
}

constexpr const char* kNegativeRoot =
    "\nこの条件では√内が負の値になります。\n"
    "断面諸元を変更するなどデータを修正し、再計算してください。\n";

constexpr BoxStyle kWarningSecond{Icon::Warning, 1};

// Yes goes on with 0.0; No ends the run, with the completion code of a failed run.
void ask_zero_or_stop(StageQuestion kind, const std::string& text) {
  if (ask_stage_question(kind, text, "Warning", Buttons::YesNo, kWarningSecond) != Answer::Yes)
    exit_with_mode_flg(-1);
}

} // namespace

int calc_ka(double beta, double phi, double delta, double psi, double theta, double& ka,
            const KaPlace& place) {
  const std::string failures = range_failures("主働土圧係数計算式の適用範囲を超えました。\n", place,
                                              beta, phi, delta, psi, theta);
  if (!failures.empty()) {
    ask_zero_or_stop(StageQuestion::ka_range,
                     failures + kNegativeRoot +
                         "または、このまま土圧係数を 0.0 として計算を続行しますか？\n"
                         "\n[はい(Y)]   土圧係数を 0.0 として計算を続行する\n"
                         "[いいえ(N)] 計算をキャンセルしデータを修正する\n");
    ka = 0.0;
    return 1;
  }
  if (phi >= psi + theta + kRight) {
    if (ka_incl_answer == 0) {
      const Answer a = ask_stage_question(
          StageQuestion::wall_incline,
          plat::fmt("壁面が傾斜しすぎているためψ=%5.2f 土圧係数の計算範囲を超えます。\n",
                    deg(psi)) +
              place_line(place) +
              "処理を選択して下さい。\n\n"
              "土圧係数を 0.0 として計算を続行する。[はい(Y)]\n"
              "この値で土圧係数の計算を続行する。[いいえ(N)]\n"
              "土圧作用点の位置を変更する等データを修正する。[キャンセル] ",
          "Warning", Buttons::YesNoCancel, BoxStyle{Icon::Warning, 2});
      if (a == Answer::Yes)
        ka_incl_answer = 1;
      else if (a == Answer::No)
        ka_incl_answer = 2;
      else {
        ka_incl_answer = 3;
        exit_with_mode_flg(-1);
      }
    }
    if (ka_incl_answer == 1) {
      ka = 0.0;
      return 1;
    }
  }
  const double x = std::sin(phi + delta) * std::sin(phi - beta - theta) /
                   (std::cos(delta + psi + theta) * std::cos(psi - beta));
  const double root = 1.0 + std::sqrt(x);
  const double c = std::cos(phi - psi - theta);
  ka = c * c /
       (std::cos(theta) * std::cos(psi) * std::cos(psi) * std::cos(delta + psi + theta) * root *
        root);
  return 0;
}

int calc_hokai(double beta, double phi, double delta, double psi, double theta, double& zeta,
               const KaPlace& place) {
  const std::string failures = range_failures("主働崩壊角計算式の適用範囲を超えました。\n", place,
                                              beta, phi, delta, psi, theta);
  double x = -1.0;
  if (failures.empty()) {
    x = std::sin(phi + delta) * std::cos(delta + psi + theta) /
        (std::cos(psi - beta) * std::sin(phi - beta - theta));
  } else {
    ask_zero_or_stop(StageQuestion::hokai_range,
                     failures + kNegativeRoot +
                         "または、このまま崩壊角を 0.0 として計算を続行しますか？\n"
                         "\n[はい(Y)]   崩壊角を 0.0 として計算を続行する\n"
                         "[いいえ(N)] 計算をキャンセルしデータを修正する\n");
  }
  const double t = phi + delta + psi - beta;
  if (x < 0.0)
    zeta = 0.0;
  else if (std::fabs(t - kRight) < 1e-8)
    zeta = hokai_limit(beta, phi, delta, theta);
  else
    zeta = beta + std::atan(1.0 / (std::sqrt(x) / std::cos(t) - std::tan(t)));
  return 0;
}

} // namespace eng
