/*
 * Checks what the two clearing calls on the global engine tables wipe and what they leave. Each
 * test dirties chosen entries, makes the call and compares whole tables byte by byte. The tables
 * are shared by the process, so both tests start from a reset.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/tables.h"
#include "engine/input/engine_reset.h"

namespace {

// True when every byte of the object is zero.
template <class T> bool all_zero(const T& v) {
  // Looking at raw bytes covers every field without naming it, but also padding and the sign of a
  // zero: a -0.0 would count as not zero.
  const unsigned char* p = reinterpret_cast<const unsigned char*>(&v);
  for (size_t i = 0; i < sizeof v; ++i)
    if (p[i] != 0)
      return false;
  return true;
}

TEST(EngineTables, ResetReturnsEveryTableToZero) {
  eng::reset_engine_data();
  // The values sit at low and high indexes and in fields of several types, so a clear that stops
  // short is noticed.
  eng::g.knt_cnt = 7;
  eng::g.marume_rule_sw = 1;
  eng::g.marume_sw = 1;
  eng::g.blk_tbl[19].kind = 5;
  eng::g.blk_tbl[19].lbk_vtx_y[eng::kLbkVtxMax - 1] = 3.5;
  eng::g.blk_tbl[0].ksn_vtx_x[0] = 1.25f;
  std::strcpy(eng::g.shb_tbl[3].sh_name, "shape");
  eng::g.knt_tbl[14].lay.gamma[15][2] = 20.0;
  eng::g.gai_tbl[9][8].use[14] = 1;
  eng::g.dap_in_tbl[8][15].res[3] = -1.0;
  eng::g.pdt_no[63] = 63;
  eng::g.case_ds[1][8] = 8;
  eng::g.neg_reaction = 1;
  eng::g.tibulank_cnt = 1;
  eng::g.tibulank.push_back(eng::tibulank_rec{});

  eng::reset_engine_data();

  EXPECT_EQ(eng::g.knt_cnt, 0);
  EXPECT_EQ(eng::g.marume_rule_sw, 0);
  EXPECT_EQ(eng::g.marume_sw, 0);
  EXPECT_TRUE(all_zero(eng::g.blk_tbl));
  EXPECT_TRUE(all_zero(eng::g.shb_tbl));
  EXPECT_TRUE(all_zero(eng::g.knt_tbl));
  EXPECT_TRUE(all_zero(eng::g.gai_tbl));
  EXPECT_TRUE(all_zero(eng::g.dap_in_tbl));
  EXPECT_TRUE(all_zero(eng::g.pdt_no));
  EXPECT_TRUE(all_zero(eng::g.case_ds));
  EXPECT_EQ(eng::g.neg_reaction, 0);
  EXPECT_EQ(eng::g.tibulank_cnt, 0);
  // The bytes of a vector do not tell whether it is empty, so this member is asked directly.
  EXPECT_TRUE(eng::g.tibulank.empty());
}

TEST(EngineTables, ClearShbTablesEmptiesOnlyTheShapeTable) {
  eng::reset_engine_data();
  std::strcpy(eng::g.shb_tbl[0].sh_name, "a");
  std::strcpy(eng::g.shb_tbl[19].sh_text, "b");
  eng::g.shb_tbl[19].sh_seg_c[99] = 1;
  eng::g.shb_cnt = 20;
  eng::g.blk_tbl[0].shb_idx = 3;

  eng::clear_shb_tables();

  EXPECT_TRUE(all_zero(eng::g.shb_tbl));
  // The count stays at 20 over an emptied table, and the block keeps its index 3; after this call
  // neither proves that a shape is there.
  EXPECT_EQ(eng::g.shb_cnt, 20);
  EXPECT_EQ(eng::g.blk_tbl[0].shb_idx, 3);
  eng::reset_engine_data();
}

} // namespace
