/*
 * Builds the list of coefficients by repeated addition, after the range checks and a step count
 * have shown that the loop can end. A refusal goes through one lambda, which fills the optional
 * message and returns an empty list.
 */
#include "rules/kh_trial_steps.h"

#include <algorithm>
#include <cmath>

#include "platform/numtext.h"
#include "rules/input_domains.h"

namespace eng {
namespace {

constexpr double kTol = 0.0001;

} // namespace

std::vector<double> kh_trial_steps(double from, double to, double step, std::string* problem) {
  auto refuse = [problem](std::string text) {
    if (problem)
      *problem = std::move(text);
    return std::vector<double>{};
  };
  // Every step lies between the first and the last coefficient.
  if (const std::string t = domain_violation(from, dom::kh_trial_from); !t.empty())
    return refuse(dom::kh_trial_from.name + t + "値を確認して下さい。");
  if (const std::string t = domain_violation(to, dom::kh_trial_to); !t.empty())
    return refuse(dom::kh_trial_to.name + t + "値を確認して下さい。");
  if (step == 0.0)
    return refuse("設計震度トライアルの震度の刻みが0に設定されています。値を確認して下さい。");
  // The step count the areas were made for: trunc((end - start) / step) + 2.
  const double quotient = (to - from) / step;
  // From 0.05 to 0.20 by 0.1 the quotient is 1.5, so n is 3: 0.05, 0.15 and the clamped 0.20. An
  // infinite or NaN quotient becomes -1 and is refused below.
  const double n = std::isfinite(quotient) ? std::trunc(quotient) + 2.0 : -1.0;
  const char* never = "設計震度トライアルの開始震度・終了震度・刻みでは終了震度まで計算できません。"
                      "値を確認して下さい。";
  if (!std::isfinite(from) || !std::isfinite(to) || n < 1.0)
    return refuse(never);
  const double limit = std::min(n, static_cast<double>(kTrialStepMax));

  std::vector<double> steps;
  double kh = from;
  for (;;) {
    // Tested before the push, so the list never grows past the limit.
    if (static_cast<double>(steps.size()) >= limit)
      return refuse(n > kTrialStepMax
                        ? plat::fmt("設計震度トライアルの計算回数が上限(%d回)を超えます。"
                                    "値を確認して下さい。",
                                    kTrialStepMax)
                        : std::string(never));
    if (step > kTol) {
      if (kh > to)
        kh = to;
    } else if (kh < to) {
      kh = to;
    }
    steps.push_back(kh);
    // Repeated addition gathers rounding error, so the end is matched within kTol, not exactly.
    if (std::fabs(kh - to) < kTol)
      return steps;
    kh += step;
  }
}

} // namespace eng
