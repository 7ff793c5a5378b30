// Items of one line into the narrower fields of the block tables.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/core/cal_lines.h"

namespace {

TEST(LineItems, ShortIntegersKeepTheLow16Bits) {
  std::int16_t v[4] = {5, 5, 5, 5};
  eng::LineItems("70000,-32769,-2,x")(v);
  EXPECT_EQ(v[0], 4464);
  EXPECT_EQ(v[1], 32767);
  EXPECT_EQ(v[2], -2);
  EXPECT_EQ(v[3], 5); // not converted: left as it was
}

TEST(LineItems, FloatsAreParsedInSinglePrecision) {
  // Just above the midpoint between 1 and the next float: through a double it would round to 1.
  float f[3] = {9, 9, 9};
  eng::LineItems("1.000000059604644775390625001,100.001;2")(f);
  EXPECT_EQ(f[0], std::nextafter(1.0f, 2.0f));
  EXPECT_EQ(f[1], 100.001f);
  EXPECT_EQ(f[2], 9.0f); // only a comma separates items
}

} // namespace
