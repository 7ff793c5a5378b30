// One line, one format: how the calculation-input readers take the items of a line.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/cal_input.h"

namespace {

TEST(LineItems, ItemsAreTakenLikeScanf) {
  struct Row {
    const char* line;
    double want[3]; // 7 = left as it was
  };
  const Row rows[] = {
      {"1.5,-2,3e2", {1.5, -2, 300}},
      {"1.5,abc,2", {1.5, 7, 7}},        // conversion stops at the first bad item
      {"1.5;2,3", {1.5, 7, 7}},          // only a comma separates
      {"1.5 ,2,3", {1.5, 7, 7}},         // not even a blank before it
      {" .5, 1E-05,+4", {0.5, 1e-5, 4}}, // blanks before a number are skipped
      {"", {7, 7, 7}},
      {"1,2,3,4,5", {1, 2, 3}}, // items beyond the format are ignored
  };
  for (const Row& r : rows) {
    double v[3] = {7, 7, 7};
    eng::LineItems it(r.line);
    it.take(v);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(v[i], r.want[i]) << '"' << r.line << "\" item " << i;
  }
}

TEST(LineItems, IntegersAndMixedLines) {
  std::int16_t a = 5, b = 5, c = 5;
  {
    eng::LineItems it("70000,-32769,2");
    it.take(a);
    it.take(b);
    it.take(c);
  }
  EXPECT_EQ(a, 4464); // read as 32 bits, kept in the low 16
  EXPECT_EQ(b, 32767);
  EXPECT_EQ(c, 2);

  std::int32_t sw = 9, tail = 9;
  double val = 9;
  eng::LineItems it("3.7,2");
  it.take(sw);
  it.take(val);
  it.take(tail);
  EXPECT_EQ(sw, 3); // ".7" is no comma: nothing more converts
  EXPECT_EQ(val, 9);
  EXPECT_EQ(tail, 9);
}

} // namespace
