// The piece and study-point records keep their storage from pass to pass and clear only what a
// pass wrote: nothing of an earlier pass shows through in a reused entry.
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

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
  auto expect_cleared_row = [](const eng::knt_jf_row& w, int j) {
    EXPECT_EQ(w.blk, -1) << j;
    EXPECT_EQ(w.psf_cls, -1) << j;
    EXPECT_EQ(w.psf, 1.0) << j;
    EXPECT_EQ(w.wd, 0.0) << j;
    EXPECT_EQ(w.mh_b, 0.0) << j;
    EXPECT_STREQ(w.name, "") << j;
    EXPECT_STREQ(w.blk_chr, "") << j;
  };
  auto add_rows = [&](eng::knt_jf_rec& rec, int n) {
    for (int k = 0; k < n; ++k) {
      const int j = eng::add_knt_jf_row(rec);
      expect_cleared_row(rec.row(j), j);
      eng::knt_jf_row& w = rec.row(j);
      w.blk = 2;
      w.psf_cls = 1;
      w.psf = 1.2;
      w.wd = 5.0;
      w.mh_b = 3.0;
      std::strcpy(w.name, "P");
      std::strcpy(w.blk_chr, "C");
    }
  };
  add_rows(r, 3);
  r.pc_cnt = 0; // the sums start a point over without a clear
  add_rows(r, 1);
  EXPECT_EQ(r.pc_cnt, 1);
  r.sum_wd = 15.0;
  r.kh_psf = 1.1;

  recs.clear();
  eng::knt_jf_rec& again = recs[0];
  ASSERT_EQ(&again, &r);
  EXPECT_EQ(again.pc_cnt, 0);
  EXPECT_EQ(again.sum_wd, 0.0);
  EXPECT_EQ(again.kh_psf, 1.0);
  EXPECT_THROW(again.row(0), std::out_of_range); // the earlier rows are no part of it
  add_rows(again, eng::kJfRowMax);               // each added row is cleared, storage grown
  EXPECT_EQ(again.pc_cnt, eng::kJfRowMax);
  const eng::knt_jf_row* storage = &again.row(0);
  recs.clear();
  add_rows(recs[0], eng::kJfRowMax);
  EXPECT_EQ(&recs[0].row(0), storage); // a later pass reuses the storage
}

// A copy of the records (a trial saves and restores them) holds the rows themselves: what the
// original writes later does not reach it, and a restore brings back exactly the saved rows.
TEST(JijyuTables, CopiedPointRecordsKeepTheirOwnRows) {
  eng::knt_jf_recs recs;
  for (int k = 0; k < 3; ++k) {
    eng::knt_jf_rec& r = recs[k];
    for (int n = 0; n <= k; ++n)
      r.row(eng::add_knt_jf_row(r)).wd = 10.0 * k + n;
    r.sum_wd = k;
  }
  const eng::knt_jf_recs saved = recs;

  recs.clear();
  eng::knt_jf_rec& r0 = recs[0];
  r0.row(eng::add_knt_jf_row(r0)).wd = -1.0;
  r0.row(eng::add_knt_jf_row(r0)).wd = -2.0;
  ASSERT_EQ(saved.used(), 3);
  EXPECT_EQ(saved[0].pc_cnt, 1);
  EXPECT_EQ(saved[0].row(0).wd, 0.0);

  recs = saved;
  EXPECT_EQ(recs.used(), 3);
  for (int k = 0; k < 3; ++k) {
    ASSERT_EQ(recs[k].pc_cnt, k + 1) << k;
    EXPECT_EQ(recs[k].sum_wd, k);
    for (int n = 0; n <= k; ++n)
      EXPECT_EQ(recs[k].row(n).wd, 10.0 * k + n) << k << " " << n;
  }
}

} // namespace
