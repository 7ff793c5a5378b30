// Block vertex access and the wall levels derived from the related blocks.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/blk_vertex.h"
#include "engine/core/tables.h"
#include "engine/input/engine_reset.h"
#include "tests/engine/support/new_project.h"

namespace {

using eng::blk_rec;
using eng::g;

// Checks how block outlines are read through one interface although each kind stores them
// differently, and how two wall levels are derived from those outlines. The tests write block
// records straight into the global table, relate them to study points by a flag, and call the
// engine functions, which answer through reference arguments or in fields of g. Because that state
// is shared, the tables are loaded fresh before a test and reset after it.
class BlkVertex : public ::testing::Test {
protected:
  void SetUp() override {
    qlv_test::load_new_project(); // every block slot empty
  }
  void TearDown() override { eng::reset_engine_data(); }

  // Block b related to study point k.
  static void relate(int b, int k = 0) { g.knt_tbl[k].blk_sw[b] = 1; }
};

// Sets every outline slot of a block of its kind to a box (x0..x1, y0..y1), in the way each kind
// stores it.
void box(blk_rec& b, int kind, double x0, double y0, double x1, double y1) {
  // Corners run from (x0, y0) round to (x0, y1), so the first vertex and the one two further on
  // are opposite corners and together fix the box.
  const double xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
  b.kind = static_cast<std::int16_t>(kind);
  for (int k = 0; k < 4; ++k) {
    switch (kind) {
    case 0: // relative to the base point (x0, y0)
      b.nin_x = x0, b.nin_y = y0;
      b.nin_vtx_cnt = 4;
      // Stored as offsets, so reading must add the base point again: x1 = 4.25 with base 1.5 is
      // kept as 2.75.
      b.nin_vtx_x[k] = xs[k] - x0, b.nin_vtx_y[k] = ys[k] - y0;
      break;
    case 1:
      b.nin_x = 1000, b.nin_y = 1000; // not added for a rectangle
      // A rectangle's corners start at slot 10 of the same arrays that kind 0 fills from slot 0.
      b.nin_vtx_x[10 + k] = xs[k], b.nin_vtx_y[10 + k] = ys[k];
      break;
    case 2:
    case 3:
      b.ksn_vtx_cnt = 4;
      b.ksn_vtx_x[k] = static_cast<float>(xs[k]), b.ksn_vtx_y[k] = static_cast<float>(ys[k]);
      break;
    case 4:
      b.sho_vtx_x[k] = xs[k], b.sho_vtx_y[k] = ys[k];
      break;
    case 5:
      b.lbk_vtx_cnt = 4;
      b.lbk_vtx_x[k] = xs[k], b.lbk_vtx_y[k] = ys[k];
      break;
    case 8:
      b.shb_vtx_x[k] = xs[k], b.shb_vtx_y[k] = ys[k];
      break;
    }
  }
}

TEST_F(BlkVertex, RangeAndVerticesOfEveryKind) {
  struct Row {
    int kind, first, end;
  };
  const Row rows[] = {{0, 0, 4}, {1, 10, 14}, {2, 0, 4}, {3, 0, 4},
                      {4, 0, 4}, {5, 0, 4},   {8, 0, 4}};
  for (const Row& r : rows) {
    SCOPED_TRACE("kind " + std::to_string(r.kind));
    blk_rec& b = g.blk_tbl[7];
    // The same slot serves each kind in turn; clearing it keeps counts and vertices of the
    // previous kind from hiding an error.
    b = blk_rec{};
    box(b, r.kind, 1.5, -3.2, 4.25, 2.125);
    // Start values that no row expects, so an output left unwritten shows up. The end is
    // exclusive: 10 to 14 is four corners.
    int first = -7, end = -7;
    eng::get_blk_vertex_range(7, first, end);
    EXPECT_EQ(first, r.first);
    EXPECT_EQ(end, r.end);
    double x = 0, y = 0;
    eng::get_blk_vertex(7, first, x, y);
    EXPECT_DOUBLE_EQ(x, 1.5);
    EXPECT_DOUBLE_EQ(y, -3.2);
    eng::get_blk_vertex(7, first + 2, x, y);
    EXPECT_DOUBLE_EQ(x, 4.25);
    EXPECT_DOUBLE_EQ(y, 2.125);
  }
}

TEST_F(BlkVertex, CountsDecideTheRangesOfTheirKinds) {
  blk_rec& b = g.blk_tbl[0];
  int first = 0, end = 0;
  b.kind = 0, b.nin_vtx_cnt = eng::kNinVtxMax;
  eng::get_blk_vertex_range(0, first, end);
  EXPECT_EQ(end, eng::kNinVtxMax);
  b.kind = 1; // a rectangle is four corners whatever the count says
  eng::get_blk_vertex_range(0, first, end);
  EXPECT_EQ(end, 14);
  b.kind = 3, b.ksn_vtx_cnt = eng::kKsnVtxMax;
  eng::get_blk_vertex_range(0, first, end);
  EXPECT_EQ(end, eng::kKsnVtxMax);
  // A count of zero gives the empty range 0 to 0, so a loop from first to end does not run.
  b.kind = 5, b.lbk_vtx_cnt = 0;
  eng::get_blk_vertex_range(0, first, end);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(end, 0);
}

TEST_F(BlkVertex, AnEmptySlotHasNoRange) {
  for (int kind : {-1, 6, 7}) {
    g.blk_tbl[2].kind = static_cast<std::int16_t>(kind);
    // Two different start values show that neither output is touched. A caller must therefore set
    // both before asking about a slot that may be empty.
    int first = -7, end = -9;
    eng::get_blk_vertex_range(2, first, end);
    EXPECT_EQ(first, -7) << kind;
    EXPECT_EQ(end, -9) << kind;
  }
}

TEST_F(BlkVertex, CaissonVerticesComeBackAtAThousandth) {
  blk_rec& b = g.blk_tbl[0];
  b.kind = 2;
  b.ksn_vtx_cnt = 2;
  b.ksn_vtx_x[0] = 3.2f; // 3.2000000476837158
  b.ksn_vtx_y[0] = -2.5f;
  // Tells rounding from cutting off, which would give 12.345.
  b.ksn_vtx_x[1] = 12.345678f;
  double x = 0, y = 0;
  eng::get_blk_vertex(0, 0, x, y);
  // Compared exactly: the float widened to double is not 3.2, so the value must have been rounded
  // on reading.
  EXPECT_EQ(x, 3.2);
  EXPECT_EQ(y, -2.5);
  eng::get_blk_vertex(0, 1, x, y);
  EXPECT_DOUBLE_EQ(x, 12.346);
}

TEST_F(BlkVertex, AnIndexOutsideTheStorageLeavesTheOutputs) {
  g.blk_tbl[0].kind = 4;
  g.blk_tbl[1].kind = 2;
  for (int b : {0, 1})
    for (int k : {-1, 4 + 144 * b}) {
      double x = 8, y = 9;
      eng::get_blk_vertex(b, k, x, y);
      EXPECT_EQ(x, 8);
      EXPECT_EQ(y, 9);
    }
}

TEST_F(BlkVertex, WallBaseIsTheLowestVertexOfTheUsedRelatedBlocks) {
  // Points 0 and 1 are in use, so the blocks with bases 3 and -5 count and the one at -9 does not.
  g.knt_cnt = 2;
  box(g.blk_tbl[0], 2, 0, -5, 10, 3);
  box(g.blk_tbl[1], 1, 0, 3, 10, 6);
  box(g.blk_tbl[2], 5, 0, -9, 10, -8); // related only to a point not in use
  relate(0, 1);
  relate(1, 0);
  relate(2, 2);
  relate(3, 0); // an empty slot: its zero vertices do not count
  eng::find_wall_base_level();
  EXPECT_DOUBLE_EQ(g.wall_base_lv, -5);

  // Point 2 comes into use and brings the block at -9 with it.
  g.knt_cnt = 3;
  eng::find_wall_base_level();
  EXPECT_DOUBLE_EQ(g.wall_base_lv, -9);

  // With no point in use no block is looked at, and the result is 999.999, which callers must not
  // take for a real level.
  g.knt_cnt = 0;
  eng::find_wall_base_level();
  EXPECT_EQ(g.wall_base_lv, 999.999);
}

TEST_F(BlkVertex, HeelTopIsTheHighestVertexAtTheRearOfTheLBlocks) {
  struct Case {
    const char* name;
    // Runs after the common blocks and relations are in place, so a case can change or undo them.
    std::function<void()> setup;
    double heel;
  };
  const Case cases[] = {
      {"block on the heel", [] { box(g.blk_tbl[1], 2, 6, 2, 10, 7); }, 7},
      {"face 0.001 further back", [] { box(g.blk_tbl[1], 2, 6.001, 2, 10.001, 7); }, -9999.999},
      {"face within the tolerance", [] { box(g.blk_tbl[1], 1, 6, 2, 10.00005, 5.5); }, 5.5},
      {"block not related",
       [] {
         box(g.blk_tbl[1], 2, 6, 2, 10, 7);
         g.knt_tbl[0].blk_sw[1] = 0;
       },
       -9999.999},
      {"another L-block does not count", [] { box(g.blk_tbl[1], 5, 6, 2, 10, 7); }, -9999.999},
      {"highest of two blocks",
       [] {
         box(g.blk_tbl[1], 4, 8, 2, 10, 4);
         box(g.blk_tbl[4], 0, 8, 4, 10, 6.5);
         relate(4);
       },
       6.5},
      {"no L-block at all",
       [] {
         // Without an L-block the rear position compared with is -999.999, so the vertices at that
         // x give 7 and those at x = 10 are ignored.
         g.blk_tbl[0].kind = -1;
         box(g.blk_tbl[1], 2, -999.999, 2, 10, 7);
       },
       7},
  };
  for (const Case& c : cases) {
    // The framework calls SetUp once per test, not per case; without this call blocks and
    // relations such as slot 4 would carry over into the next case.
    SetUp();
    g.knt_cnt = 1;
    box(g.blk_tbl[0], 5, 0, 0, 10, 2); // L-block, rear face at x = 10
    relate(0);
    relate(1);
    c.setup();
    eng::find_lbk_heel_top();
    EXPECT_DOUBLE_EQ(g.kl2_heel_lv, c.heel) << c.name;
  }
}

} // namespace
