// The result-table container: it reads as an array cleared whole while holding only the entries
// a run used.
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "engine/core/grow_table.h"

namespace {

struct Rec {
  int blk;
  double psf;
  double vals[64];
};

// The cleared state differs from zero bytes, as in the engine's piece and point records.
void clear_rec(Rec& r) {
  r = Rec{};
  r.blk = -1;
  r.psf = 1.0;
}

constexpr char kTableName[] = "test table";
using Table = eng::grow_table<Rec, 8, kTableName, clear_rec>;

TEST(GrowTable, ReadsAsClearedBeyondTheEntriesWritten) {
  Table t;
  const Table& ct = t;
  EXPECT_EQ(ct[7].blk, -1); // a read does not bring an entry in
  EXPECT_EQ(t.used(), 0);

  t[2].blk = 5; // entries 0 and 1 come in cleared
  EXPECT_EQ(t.used(), 3);
  EXPECT_EQ(ct[0].blk, -1);
  EXPECT_EQ(ct[1].psf, 1.0);
  EXPECT_EQ(ct[2].blk, 5);
  EXPECT_EQ(ct[2].psf, 1.0);

  t.clear(); // the stale entry must not show through
  EXPECT_EQ(t.used(), 0);
  EXPECT_EQ(ct[2].blk, -1);
  EXPECT_EQ(t[2].blk, -1);
  EXPECT_EQ(t[2].vals[63], 0.0);
}

// Stages hold a reference to one piece while they append the next (add_blk_pc), and a test or
// trial may copy a whole set and grow the copy.
TEST(GrowTable, ReferencesSurviveGrowthAndCopiesAreIndependent) {
  Table t;
  Rec& first = t[0];
  first.blk = 1;
  for (int i = 1; i < Table::capacity; ++i)
    t[i].blk = 10 + i;
  EXPECT_EQ(&first, &t[0]);
  EXPECT_EQ(first.blk, 1);

  t.clear();
  t[0].blk = 2;
  Table copy = t;
  Rec& c0 = copy[0];
  copy[5].blk = 7;
  EXPECT_EQ(&c0, &copy[0]);
  EXPECT_EQ(c0.blk, 2);
  EXPECT_EQ(copy.used(), 6);
  EXPECT_EQ(t.used(), 1);
  EXPECT_EQ(std::as_const(t)[5].blk, -1);
  t = copy;
  EXPECT_EQ(std::as_const(t)[5].blk, 7);
}

// An index outside the capacity never reaches past the table: the engine's top level turns the
// exception into its fatal stop.
TEST(GrowTable, IndexOutsideTheCapacityIsRefused) {
  Table t;
  const Table& ct = t;
  for (int i : {-1, Table::capacity, 1000}) {
    EXPECT_THROW(t[i], std::out_of_range) << i;
    EXPECT_THROW(ct[i], std::out_of_range) << i;
  }
  try {
    t[8];
    ADD_FAILURE() << "index 8 accepted";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "test table: index 8 outside the capacity of 8");
  }
  EXPECT_EQ(t.used(), 0);
}

} // namespace
