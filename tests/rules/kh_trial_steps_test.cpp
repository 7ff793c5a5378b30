// The steps of the seismic-coefficient trial against hand-counted coefficients: from the first
// by the step, the last clamped to the end, and the settings that make no trial with their reason.
#include "rules/kh_trial_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/numtext.h"
#include "tests/rules/values_text.h"

namespace {

// A step that would pass the end is replaced by the end itself: 0.1 to 0.25 by 0.1 gives 0.1, 0.2,
// then 0.25 rather than 0.3. Both range ends, 0 and 1, are accepted.
TEST(KhTrialSteps, FromTheFirstCoefficientByTheStep) {
  struct Case {
    const char* what;
    double from, to, step;
    std::vector<double> steps;
  } cases[] = {
      {"the last step ends on the end", 0.1, 0.2, 0.05, {0.1, 0.15, 0.2}},
      {"the last step clamped to the end", 0.1, 0.25, 0.1, {0.1, 0.2, 0.25}},
      {"downward", 0.3, 0.1, -0.1, {0.3, 0.2, 0.1}},
      {"downward, clamped", 0.3, 0.05, -0.1, {0.3, 0.2, 0.1, 0.05}},
      {"the first on the end: one step", 0.15, 0.15, 0.05, {0.15}},
      {"the range's ends", 0.0, 1.0, 0.5, {0.0, 0.5, 1.0}},
      // 0.000315 lies within 0.0001 of the end: the trial ends there, unclamped.
      {"a step within the tolerance of the end",
       0.0,
       0.00035,
       0.000105,
       {0.0, 0.000105, 0.00021, 0.000315}},
  };
  for (const Case& c : cases) {
    std::string problem;
    const std::vector<double> got = eng::kh_trial_steps(c.from, c.to, c.step, &problem);
    const std::string what = std::string(c.what) + ": from " + plat::fmt("%g", c.from) + " to " +
                             plat::fmt("%g", c.to) + " by " + plat::fmt("%g", c.step);
    EXPECT_EQ(problem, "") << what;
    // This must stop the test on a mismatch, since the loop below indexes the expected steps by
    // the size of the result.
    ASSERT_EQ(got.size(), c.steps.size()) << what << ": " << qlv_test::values_text(got);
    // Decimal steps such as 0.05 have no exact binary value, so the sums are compared within
    // 1e-12.
    for (size_t k = 0; k < got.size(); ++k)
      EXPECT_NEAR(got[k], c.steps[k], 1e-12) << what << ": " << qlv_test::values_text(got);
  }
}

// Each refusal must show twice, as an empty list and as a message. The wrong-way row uses binary
// fractions, so (0.25 − 0.5) / 0.125 is exactly −2 and rounding cannot change the truncated count.
TEST(KhTrialSteps, SettingsThatMakeNoTrialAreRefusedWithTheirReason) {
  const std::string never = "終了震度まで計算できません";
  struct Case {
    const char* what;
    double from, to, step;
    std::string problem; // a part of the message
  } cases[] = {
      {"a first coefficient above 1", 1.5, 0.2, 0.1, "設計震度トライアルの開始震度"},
      {"a first coefficient below 0", -0.1, 0.2, 0.1, "設計震度トライアルの開始震度"},
      {"an end above 1", 0.1, 1.01, 0.1, "設計震度トライアルの終了震度"},
      {"a step of 0", 0.1, 0.2, 0.0, "刻みが0に設定されています"},
      // trunc(-2) + 2 = 0 steps.
      {"two steps the wrong way", 0.5, 0.25, 0.125, never},
      {"no number", NAN, 0.2, 0.1, "設計震度トライアルの開始震度"},
  };
  // NAN compares false with everything, so a range test that only asks for below 0 or above 1
  // would let it through.
  for (const Case& c : cases) {
    // A fresh string for each row keeps an earlier message from satisfying the search.
    std::string problem;
    const std::vector<double> got = eng::kh_trial_steps(c.from, c.to, c.step, &problem);
    const std::string what = std::string(c.what) + ": from " + plat::fmt("%g", c.from) + " to " +
                             plat::fmt("%g", c.to) + " by " + plat::fmt("%g", c.step);
    EXPECT_TRUE(got.empty()) << what << ": " << qlv_test::values_text(got);
    EXPECT_NE(problem.find(c.problem), std::string::npos) << what << ": \"" << problem << "\"";
  }
}

} // namespace
