// The piece and study-point records keep their storage from pass to pass and clear only what a
// pass wrote: nothing of an earlier pass shows through in a reused entry.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/weight/jijyu_tables.h"

namespace {

TEST(JijyuTables, ReusedPieceStartsWithoutTheEarlierMembers) {
  eng::blk_pc_set set{};
  eng::clear_blk_pc_set(set);
  eng::blk_pc_rec& pc = eng::add_blk_pc(set);
  pc.blk = 3;
  pc.calc_mode = eng::kPcModeGivenV;
  for (int k = 0; k < 3; ++k) {
    const int i = eng::add_pc_member(pc);
    pc.mem[i].b = 1.0 + k;
    pc.mem[i].v = 2.0;
    pc.mem[i].x = 5.0;
    std::strcpy(pc.mem[i].name, "M");
  }
  eng::add_pc_div_line(pc, 1.0, 2.0, 3.0, 4.0);
  pc.sum_w = 9.0;
  pc.len = 2.0;

  eng::clear_blk_pc_set(set);
  eng::blk_pc_rec& again = eng::add_blk_pc(set);
  ASSERT_EQ(&again, &pc); // the storage is kept
  EXPECT_EQ(again.blk, -1);
  EXPECT_EQ(again.psf_cls, -1);
  EXPECT_EQ(again.calc_mode, 0);
  EXPECT_EQ(again.mem_cnt, 0);
  EXPECT_EQ(again.div_line_cnt, 0);
  EXPECT_EQ(again.sum_w, 0.0);
  EXPECT_EQ(again.len, 1.0);
  EXPECT_EQ(again.mem[0].x, 0.0); // the single-member forms read member 0
  for (int k = 0; k < 3; ++k) {
    const int i = eng::add_pc_member(again);
    EXPECT_EQ(again.mem[i].b, 0.0) << i;
    EXPECT_EQ(again.mem[i].v, 0.0) << i;
    EXPECT_EQ(again.mem[i].x, 0.0) << i;
    EXPECT_STREQ(again.mem[i].name, "") << i;
  }
}

TEST(JijyuTables, ReusedPointRecordReadsClearedInEveryRow) {
  eng::knt_jf_recs recs;
  eng::knt_jf_rec& r = recs[0];
  auto add_rows = [&](int n) {
    for (int k = 0; k < n; ++k) {
      const int j = eng::add_knt_jf_row(r);
      r.blk[j] = 2;
      r.psf[j] = 1.2;
      r.wd[j] = 5.0;
      std::strcpy(r.name[j], "P");
    }
  };
  add_rows(3);
  r.pc_cnt = 0; // the sums start a point over without a clear
  add_rows(1);
  r.sum_wd = 15.0;
  r.kh_psf = 1.1;

  recs.clear();
  eng::knt_jf_rec& again = recs[0];
  ASSERT_EQ(&again, &r);
  EXPECT_EQ(again.pc_cnt, 0);
  EXPECT_EQ(again.sum_wd, 0.0);
  EXPECT_EQ(again.kh_psf, 1.0);
  for (int j = 0; j < eng::kJfRowMax; ++j) {
    EXPECT_EQ(again.blk[j], -1) << j;
    EXPECT_EQ(again.psf[j], 1.0) << j;
    EXPECT_EQ(again.wd[j], 0.0) << j;
    EXPECT_STREQ(again.name[j], "") << j;
  }
}

} // namespace
