// The step limit of the tide-level trial at its edge: trunc((H.W.L. - L.W.L.) / pitch) + 2 steps,
// 10 000 at most, judged alike by the check before a run and by the trial itself. The pitch is
// 2^-12 m so that every quotient is exact.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/run/tide_trial.h"
#include "rules/input_relations.h"

namespace {

constexpr double kPitch = 1.0 / 4096.0;

TEST(TideTrialStepLimit, TenThousandStepsRunAndOneMoreStops) {
  // 9 998 pitches: 10 000 steps; the levels run 0, p, ..., 9 998 p and end on H.W.L.
  const double fits = 9998 * kPitch;
  EXPECT_TRUE(eng::tide_trial_steps_fit(0.0, fits, kPitch));
  std::string problem;
  const std::vector<double> levels = eng::tide_trial_levels(0.0, fits, kPitch, &problem);
  EXPECT_EQ(problem, "");
  ASSERT_EQ(levels.size(), 9999u);
  EXPECT_EQ(levels.back(), fits);

  // 9 999 pitches: 10 001 steps.
  const double breach = 9999 * kPitch;
  EXPECT_FALSE(eng::tide_trial_steps_fit(0.0, breach, kPitch));
  EXPECT_TRUE(eng::tide_trial_levels(0.0, breach, kPitch, &problem).empty());
  EXPECT_NE(problem.find("上限(10000回)を超えます"), std::string::npos) << problem;
}

} // namespace
