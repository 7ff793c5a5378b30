#include "rules/tide_trial_steps.h"

#include <cmath>

#include "platform/numtext.h"
#include "platform/rounding_rule.h"
#include "rules/kh_trial_steps.h"

namespace eng {
namespace {

constexpr double kTol = 0.0001;

} // namespace

std::string unset_value_text(double v) {
  return v == 0.0 ? "0.0" : plat::fmt_least(v, 3);
}

std::string tide_trial_pitch_text(double pitch) {
  return "L.W.L.からH.W.L.まで検討する際のピッチが" + unset_value_text(pitch) +
         "に設定されています。値を確認して下さい。";
}

std::vector<double> tide_trial_levels(double lwl, double hwl, double pitch, std::string* problem) {
  auto refuse = [problem](std::string text) {
    if (problem)
      *problem = std::move(text);
    return std::vector<double>{};
  };
  if (!(pitch > kTol))
    return refuse(tide_trial_pitch_text(pitch));
  const double quotient = (hwl - lwl) / pitch;
  if (!std::isfinite(quotient) || !std::isfinite(lwl))
    return refuse("L.W.L.またはH.W.L.の値が正しくありません。値を確認して下さい。");
  // The step count the area is made for: trunc((H.W.L. - L.W.L.) / pitch) + 2.
  const double m = std::trunc(quotient) + 2.0;
  if (m < 1.0)
    return {}; // H.W.L. lies too far below L.W.L.: no trial
  if (m > kTrialStepMax)
    return refuse(plat::fmt("L.W.L.からH.W.L.までの検討回数が上限(%d回)を超えます。"
                            "ピッチを確認して下さい。",
                            kTrialStepMax));

  std::vector<double> levels;
  double tide = lwl;
  // With a pitch above 0.0001 the levels reach H.W.L. within m steps.
  while (static_cast<double>(levels.size()) < m) {
    if (tide > hwl)
      tide = hwl;
    levels.push_back(tide);
    if (std::fabs(tide - hwl) < kTol)
      break;
    tide += pitch;
  }
  return levels;
}

double tide_trial_rwl(double tide, double hwl, int rule_sw) {
  // The unit switch turns only a unit of 0.001 into 0.01.
  return plat::round_by_rule(tide + (hwl - tide) * 1 / 3, 0.01, 0, rule_sw, 0,
                             plat::RoundingForm::engine);
}

} // namespace eng
