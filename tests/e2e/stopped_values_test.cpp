// After a stop, no question on the same value. Every walked project passes the check before a run
// without a box; one of its values put outside its row of the input domains (each side of the
// row, and beyond the size any value may have) is stopped naming its page, and no question asks
// about it: neither a row of the relation table nor a numbered question (the wall's slope, the
// study points and action points off the blocks). A question there could only be on that value.
// The same for the values a numbered rule stops in their place (a base width or a given k' below
// 0.0001, a friction coefficient of 0).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "main/check/input_check.h"
#include "main/check/input_domains.h"
#include "main/project/project.h"
#include "platform/messages.h"
#include "rules/input_domains.h"
#include "tests/e2e/support/walk_projects.h"

namespace {

using eng::Domain;
using eng::ItemDomain;

// Values outside a row: each side of its domain, a side without a bound beyond the size.
std::vector<double> OutsideValues(const ItemDomain& d) {
  const double big = eng::kInputMagnitudeMax;
  switch (d.kind) {
  case Domain::positive:
    return {0.0, -1.0, big};
  case Domain::non_negative:
    return {-0.3, big};
  case Domain::open_range:
    return {d.lo, d.hi};
  case Domain::closed_open:
    return {d.lo - 0.01, d.hi};
  case Domain::open_closed:
    return {d.lo, d.hi + 0.01};
  case Domain::closed_range:
    return {d.lo - 0.01, d.hi + 0.01};
  case Domain::at_least:
    return {d.lo / 2, big};
  case Domain::zero_or_at_least:
    return {d.lo / 2, -d.lo, big};
  case Domain::whole_number:
    return {0.5, big};
  case Domain::finite:
    break;
  }
  return {big, -big};
}

// The questions of the check (every question answered Yes), as "caption: first line".
std::vector<std::string> Questions(qlv::Project& p) {
  qlv::MessageRecorder msg;
  qlv::CheckInputData(p, msg);
  std::vector<std::string> out;
  for (const auto& e : msg.entries)
    if (e.question)
      out.push_back(e.caption + ": " + e.text.substr(0, e.text.find('\r')));
  return out;
}

class StoppedValues : public ::testing::TestWithParam<const char*> {};

TEST_P(StoppedValues, NoQuestionAsksOnAValueAStopHolds) {
  const qlv_test::ChangedSample base = qlv_test::build_walked(GetParam());
  ASSERT_NE(base.project, nullptr);
  // One working copy, set back to the project before each try: the project's values sit in its
  // arrays, so the places found in the copy hold across the resets, and a fresh copy of the
  // whole project at each try cost more than the check.
  auto p = std::make_unique<qlv::Project>(*base.project);
  ASSERT_EQ(Questions(*p), std::vector<std::string>{}) << "the project asks already";
  int tried = 0;
  for (const qlv::DomainBinding& b : qlv::InputDomainBindings()) {
    std::vector<qlv::DomainValue> values;
    b.values(*base.project, values);
    *p = *base.project;
    std::vector<qlv::DomainValue> in_p;
    b.values(*p, in_p);
    ASSERT_EQ(in_p.size(), values.size()) << b.row->name;
    for (size_t i = 0; i < values.size(); ++i) {
      const ItemDomain row = values[i].used ? *b.row : eng::size_only(*b.row);
      std::vector<double> tries = OutsideValues(row);
      if (b.ruled && values[i].used)
        for (double v : {0.0, 0.00005})
          if (b.ruled(*base.project, v))
            tries.push_back(v);
      for (double v : tries) {
        *p = *base.project;
        *in_p[i].value = v;
        const std::vector<std::string> asked = Questions(*p);
        ++tried;
        EXPECT_EQ(asked, std::vector<std::string>{})
            << values[i].label << " = " << v << " (" << b.row->name << ")";
      }
    }
  }
  EXPECT_GT(tried, 100);
}

INSTANTIATE_TEST_SUITE_P(Projects, StoppedValues, ::testing::ValuesIn(qlv_test::WalkedIds()),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
