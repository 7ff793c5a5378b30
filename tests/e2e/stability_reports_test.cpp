// The stability reports and the eccentric-load part of the caisson sample, by hand: the sliding
// check and the loading intensities of the L.W.L. permanent case follow from the numbers the
// reports print, and agree with the result files that the main program reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/e2e/support/sample_run.h"
#include "tests/support/report_reader.h"

namespace {

using qlv::samples::Sample;

const Sample* caisson() {
  for (const Sample& s : qlv::samples::AllSamples())
    if (std::string(s.id) == "caisson")
      return &s;
  return nullptr;
}

// The numbers of a line, in order (a '-' after a digit or ')' is an operator, not a sign).
std::vector<double> numbers(const std::string& line) {
  std::vector<double> v;
  for (size_t i = 0; i < line.size();) {
    const bool sign = line[i] == '-' && i + 1 < line.size() && isdigit(line[i + 1]) &&
                      (i == 0 || line[i - 1] == ' ' || line[i - 1] == '(' || line[i - 1] == ',');
    if (isdigit(line[i]) || sign) {
      size_t used = 0;
      v.push_back(std::stod(line.substr(i), &used));
      i += used;
    } else {
      ++i;
    }
  }
  return v;
}

std::vector<std::string>::const_iterator starting(const std::vector<std::string>& lines,
                                                  std::vector<std::string>::const_iterator from,
                                                  const std::string& head) {
  return std::find_if(from, lines.end(),
                      [&](const std::string& l) { return l.rfind(head, 0) == 0; });
}

double rounded(double v) { // to 0.001, the ordinary rule
  return std::round(v * 1000.0) / 1000.0;
}

TEST(CaissonStabilityReports, SlidingAndEccentricLoadByHandAndAsTheResultFilesHoldThem) {
  const Sample* s = caisson();
  ASSERT_NE(s, nullptr);
  const qlv_test::SampleRun run = qlv_test::run_sample(*s);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  for (const char* name : {"program/13SHOUSA.PDT", "program/14SHOUSA.PDT", "program/15HENSIN.PPP",
                           "program/各ケースの外力.CSV", "program/検討点毎の結果.CSV"})
    ASSERT_TRUE(run.outputs.count(name)) << name;

  // Sliding block of the first point of the L.W.L. permanent case (the report's first block).
  const std::vector<std::string> pf = qlv_test::utf8_lines(run.outputs.at("program/13SHOUSA.PDT"));
  const auto mu = starting(pf, pf.begin(), "01     摩擦係数");
  ASSERT_NE(mu, pf.end());
  const double mu_d = numbers(*mu).back();
  // Past the field number of each line.
  const std::vector<double> resist = numbers((mu + 1)->substr(4)); // f_d x V = r
  const std::vector<double> act = numbers((mu + 2)->substr(4));    // gamma_a x H = s
  const std::vector<double> ratio = numbers((mu + 3)->substr(4));  // r / s = ratio
  ASSERT_EQ(resist.size(), 3u);
  ASSERT_EQ(act.size(), 3u);
  ASSERT_GE(ratio.size(), 3u); // then the required 1.00 of the judgement
  EXPECT_DOUBLE_EQ(resist[0], mu_d);
  EXPECT_NEAR(resist[2], rounded(mu_d * resist[1]), 1e-9); // r = mu_d V
  EXPECT_NEAR(act[2], rounded(act[0] * act[1]), 1e-9);     // s = gamma_a H
  EXPECT_DOUBLE_EQ(ratio[0], resist[2]);
  EXPECT_DOUBLE_EQ(ratio[1], act[2]);
  // The ratio is rounded down to 0.001.
  EXPECT_NEAR(ratio[2], std::floor(ratio[0] / ratio[1] * 1000.0 + 0.001) / 1000.0, 1e-9);

  // VNQRES.DAT: case 0, the lowest point's partial-factor line (sliding, overturning ratios).
  // The caisson sample has one study point, so the report's first block is that point.
  const std::vector<std::string> res = qlv_test::utf8_lines(run.outputs.at("program/VNQRES.DAT"));
  ASSERT_GT(res.size(), 6u);
  EXPECT_DOUBLE_EQ(numbers(res[6])[0], ratio[2]);

  // Eccentric-load part, first block (L.W.L. permanent): q = V / b, qd = gamma q.
  const std::vector<std::string> ppp = qlv_test::utf8_lines(run.outputs.at("program/15HENSIN.PPP"));
  const auto width = starting(ppp, ppp.begin(), "$0  VXT_HK0");
  ASSERT_NE(width, ppp.end());
  const double v = numbers(*(width + 3))[1];
  const double q = numbers(*(width + 5))[1];
  const double b = numbers(*(width + 6))[1];
  EXPECT_NEAR(q, rounded(v / b), 1e-9);
  const auto design = starting(ppp, width + 1, "$0  VXT_HK01");
  ASSERT_NE(design, ppp.end());
  const double gamma = numbers(*(design + 1))[1];
  EXPECT_DOUBLE_EQ(numbers(*(design + 2))[1], q);
  const double qd = numbers(*(design + 3))[1];
  EXPECT_NEAR(qd, rounded(gamma * q), 1e-9);
  EXPECT_TRUE(std::find(ppp.begin(), ppp.end(), "## HSK END    00") != ppp.end());

  // VNQHSK.DAT: the first record (case 0, variant 0) hands on V, qd and b.
  const std::vector<std::string> hsk = qlv_test::utf8_lines(run.outputs.at("program/VNQHSK.DAT"));
  ASSERT_GT(hsk.size(), 2u);
  const std::vector<double> rec = numbers(hsk[2]);
  ASSERT_GE(rec.size(), 23u);
  EXPECT_DOUBLE_EQ(rec[17], qd); // q handed to the slip-circle check
  EXPECT_DOUBLE_EQ(rec[19], b);  // 2b'
  EXPECT_DOUBLE_EQ(rec[21], v);  // V of the mean-value variant
}

} // namespace
