// Small projects and point comparisons for the cross-section tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "main/project/project.h"

namespace qlv_test {

struct P {
  double x, y;
};

// A fresh project on the heap (the record is large).
inline std::unique_ptr<qlv::Project> NewProject() {
  return std::make_unique<qlv::Project>();
}

// Expects the points of (xs, ys) from `first` to equal `want` within 1e-9.
template <class A>
void ExpectPoints(const A& xs, const A& ys, int first, const std::vector<P>& want,
                  double tol = 1e-9) {
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "point " << first + static_cast<int>(i));
    EXPECT_NEAR(xs[first + i], want[i].x, tol);
    EXPECT_NEAR(ys[first + i], want[i].y, tol);
  }
}

} // namespace qlv_test
