/*
 * Checks how the work areas d and ardsB are sized from knt_cnt, zeroed and released. Both are
 * global, so they are freed before and after each test.
 */
#include <gtest/gtest.h>

#include "engine/actions/doatsu_work.h"
#include "engine/core/tables.h"
#include "engine/input/engine_reset.h"

namespace {

class DoatsuWork : public ::testing::Test {
protected:
  void SetUp() override {
    eng::reset_engine_data();
    eng::free_doatsu_work();
  }
  void TearDown() override {
    eng::reset_engine_data();
    eng::free_doatsu_work();
  }
};

// Looks at the raw bytes, so padding must be zero too.
template <class T> bool all_zero(const T& v) {
  const auto* p = reinterpret_cast<const unsigned char*>(&v);
  for (std::size_t i = 0; i < sizeof v; ++i)
    if (p[i] != 0)
      return false;
  return true;
}

TEST_F(DoatsuWork, OneRecordPerStudyPointInUsePlusASpare) {
  struct Row {
    int knt_cnt;
    std::size_t records;
  };
  // Counts outside 0 to 15 are limited: -2 gives 1 record and 40 gives 16.
  const Row rows[] = {{15, 16}, {3, 4}, {0, 1}, {-2, 1}, {40, 16}};
  for (const Row& r : rows) {
    eng::g.knt_cnt = r.knt_cnt;
    eng::alloc_doatsu_work();
    EXPECT_EQ(eng::d.size(), r.records) << r.knt_cnt;
    EXPECT_EQ(eng::ardsB.size(), r.records) << r.knt_cnt;
  }
}

TEST_F(DoatsuWork, EveryRunStartsFromZeroedAreas) {
  eng::g.knt_cnt = 15;
  eng::alloc_doatsu_work();
  // The marks go into the first and the last record, so a partial clearing would leave one behind.
  eng::d[15].zeta_tbl[15][15] = 1.5;
  eng::d[0].sur_cnt = 2;
  eng::ardsB[15].sgh_sub10[15] = 3.0;

  eng::alloc_doatsu_work();
  for (const auto& r : eng::d)
    EXPECT_TRUE(all_zero(r));
  for (const auto& r : eng::ardsB)
    EXPECT_TRUE(all_zero(r));

  eng::free_doatsu_work();
  EXPECT_TRUE(eng::d.empty());
  EXPECT_TRUE(eng::ardsB.empty());
}

} // namespace
