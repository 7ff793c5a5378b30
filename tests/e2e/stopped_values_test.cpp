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

#include "engine/core/input_domains.h"
#include "main/project/project.h"
#include "main/shell/input_check.h"
#include "main/shell/input_domains.h"
#include "platform/messages.h"
#include "tests/e2e/support/walk_projects.h"

namespace {

using eng::Domain;
using eng::ItemDomain;

// Values outside a row: each side of its domain and each side of the size bound.
std::vector<double> OutsideValues(const ItemDomain& d) {
  const double big = eng::kInputMagnitudeMax;
  std::vector<double> v{big, -big};
  switch (d.kind) {
  case Domain::positive:
    v.insert(v.end(), {0.0, -1.0});
    break;
  case Domain::non_negative:
    v.push_back(-0.3);
    break;
  case Domain::open_range:
    v.insert(v.end(), {d.lo, d.hi});
    break;
  case Domain::closed_open:
    v.insert(v.end(), {d.lo - 0.01, d.hi});
    break;
  case Domain::open_closed:
    v.insert(v.end(), {d.lo, d.hi + 0.01});
    break;
  case Domain::closed_range:
    v.insert(v.end(), {d.lo - 0.01, d.hi + 0.01});
    break;
  case Domain::whole_number:
    v.push_back(0.5);
    break;
  case Domain::finite:
    break;
  }
  return v;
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
  {
    auto p = std::make_unique<qlv::Project>(*base.project);
    ASSERT_EQ(Questions(*p), std::vector<std::string>{}) << "the project asks already";
  }
  int tried = 0;
  for (const qlv::DomainBinding& b : qlv::InputDomainBindings()) {
    std::vector<qlv::DomainValue> values;
    b.values(*base.project, values);
    for (size_t i = 0; i < values.size(); ++i) {
      const ItemDomain row = values[i].used ? *b.row : eng::size_only(*b.row);
      std::vector<double> tries = OutsideValues(row);
      if (b.ruled && values[i].used)
        for (double v : {0.0, 0.00005})
          if (b.ruled(*base.project, v))
            tries.push_back(v);
      for (double v : tries) {
        auto p = std::make_unique<qlv::Project>(*base.project);
        std::vector<qlv::DomainValue> in_p;
        b.values(*p, in_p);
        *in_p.at(i).value = v;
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
