// The rows of one table entry: they read as an array zeroed at its last clear while holding only
// the rows a pass wrote.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/grow_rows.h"

namespace {

struct Row {
  char name[8];
  int n;
  double x, y;
};

constexpr char kRowsName[] = "test rows";
using Rows = eng::grow_rows<Row, 6, kRowsName>;

// The text of the error an index raises; empty when none.
template <class F> std::string index_error(F f) {
  try {
    f();
  } catch (const std::out_of_range& e) {
    return e.what();
  }
  return "";
}

TEST(GrowRows, ReadsAsZeroBeyondTheRowsWritten) {
  Rows r;
  const Rows& cr = r;
  EXPECT_EQ(cr[0].x, 0.0); // the single-member forms read row 0 of an empty list
  EXPECT_EQ(r.used(), 0);  // a read does not bring a row in

  r[3].x = 2.0; // rows 0 to 2 come in zeroed
  r[3].name[0] = 'A';
  EXPECT_EQ(r.used(), 4);
  EXPECT_EQ(cr[1].n, 0);
  EXPECT_EQ(cr[3].x, 2.0);
  EXPECT_EQ(cr[3].y, 0.0);

  // A later pass writing fewer rows sees nothing of the earlier one, written or read.
  r.clear();
  r[0].n = 1;
  EXPECT_EQ(cr[3].x, 0.0);
  EXPECT_EQ(r[3].x, 0.0);
  EXPECT_STREQ(r[3].name, "");
  EXPECT_EQ(cr[0].n, 1);
}

// A piece set is copied entry by entry: the copy's rows are its own.
TEST(GrowRows, CopiesAreIndependent) {
  Rows r;
  r[0].x = 1.0;
  Rows copy = r;
  copy[0].x = 5.0;
  copy[2].y = 7.0;
  EXPECT_EQ(std::as_const(r)[0].x, 1.0);
  EXPECT_EQ(std::as_const(r)[2].y, 0.0);
  EXPECT_EQ(r.used(), 1);

  r = copy;
  copy.clear();
  EXPECT_EQ(std::as_const(r)[0].x, 5.0);
  EXPECT_EQ(std::as_const(r)[2].y, 7.0);
}

// An index outside the capacity never reaches past the rows: the engine's top level turns the
// exception into its fatal stop.
TEST(GrowRows, IndexOutsideTheCapacityIsRefused) {
  Rows r;
  const Rows& cr = r;
  for (int i : {-1, Rows::capacity, 1000}) {
    // The user reads which table, which index and how far it goes.
    const std::string want = "test rows: index " + std::to_string(i) + " outside the capacity of 6";
    EXPECT_EQ(index_error([&] { r[i]; }), want);
    EXPECT_EQ(index_error([&] { cr[i]; }), want);
  }
  EXPECT_EQ(r.used(), 0);
}

} // namespace
