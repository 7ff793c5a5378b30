// The outline a block's sizes give, and a stored one judged against it at the precision its file
// keeps: single precision for a caisson's points, 15 significant digits for the others.
#include <gtest/gtest.h>

#include <optional>

#include "rules/block_outline.h"

namespace {

// The caisson sample: footing type 1 (both sides, horizontal) 1.0 long, 0.8 high with a 0.2
// haunch, body 12 wide and 12.5 high placed at (-1, -11.5). Its file holds these twelve points.
TEST(KsnOutline, TheCaissonSamplesOutlineAsItsFileHoldsIt) {
  eng::KsnSizes s;
  s.footing = eng::Footing::both_horizontal;
  s.b = 12.0, s.h = 12.5, s.slab = 0.8;
  s.foot_h = 0.8, s.foot_l = 1.0, s.foot_haunch = 0.2;
  s.side_x = 0.5, s.part_x = 0.2, s.haunch = 0.2, s.haunch_b = 0.2;
  s.n_x = 2;
  s.cell_x[0] = s.cell_x[1] = 5.4;
  const std::optional<eng::DerivedOutline> d = eng::ksn_outline(s, -1.0, -11.5);
  ASSERT_TRUE(d);
  const double xs[] = {-1, -1, -0.2, 0, 0, 12, 12, 12.2, 13, 13, 12, 0};
  const double ys[] = {-11.5, -10.7, -10.7, -10.5, 1, 1, -10.5, -10.7, -10.7, -11.5, -11.5, -11.5};
  ASSERT_EQ(d->counts, (std::vector<int>{12, 12 + 2 * 14}));
  for (int k = 0; k < 12; ++k) {
    EXPECT_DOUBLE_EQ(d->x[k], xs[k]) << k;
    EXPECT_DOUBLE_EQ(d->y[k], ys[k]) << k;
  }
  s.n_x = 0;
  EXPECT_FALSE(eng::ksn_outline(s, -1.0, -11.5));
}

TEST(OutlineMisfit, AtThePrecisionTheFileKeeps) {
  const eng::DerivedOutline derived = eng::rect_outline(100.001, -2.5, 3.2, 2.5);
  const auto moved = [&derived](int k, double dx, int count_change = 0) {
    eng::DerivedOutline s = derived;
    s.x[k] += dx;
    if (count_change)
      s.counts.push_back(count_change);
    return s;
  };
  // 100.001 read in single precision lies less than 0.000001 below it.
  eng::DerivedOutline single = derived;
  single.x[0] = static_cast<float>(100.001);
  EXPECT_FALSE(eng::outline_misfit(single, derived, true));
  // Within 2^-22 of the value (2.4e-5 at 100, three steps of a float there): 1.5e-5 agrees, 3e-5
  // does not.
  EXPECT_FALSE(eng::outline_misfit(moved(0, 1.5e-5), derived, true));
  const std::optional<eng::OutlineMisfit> m = eng::outline_misfit(moved(0, 3e-5), derived, true);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->point, 0);
  EXPECT_DOUBLE_EQ(m->derived_x, 100.001);
  // In double precision the step is 1e-12 of the value.
  EXPECT_FALSE(eng::outline_misfit(moved(2, 5e-11), derived, false));
  EXPECT_TRUE(eng::outline_misfit(moved(2, 2e-10), derived, false));
  EXPECT_TRUE(eng::outline_misfit(single, derived, false));
  // A count that differs is a misfit of no point.
  const std::optional<eng::OutlineMisfit> c = eng::outline_misfit(moved(0, 0.0, 7), derived, true);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->point, -1);
}

// Facing right, a catalogue shape is mirrored in its frame and its order reversed, so the outline
// keeps running clockwise.
TEST(ShbOutline, FacingRightMirrorsInTheFrameAndReverses) {
  const double ox[4] = {0, 0, 1.5, 2.5}, oy[4] = {0, 2, 2, 0};
  const eng::DerivedOutline left = eng::shb_outline(10, -3, 2.5, 0, ox, oy);
  const eng::DerivedOutline right = eng::shb_outline(10, -3, 2.5, 1, ox, oy);
  EXPECT_EQ(left.x, (std::vector<double>{10, 10, 11.5, 12.5}));
  EXPECT_EQ(right.x, (std::vector<double>{10, 11, 12.5, 12.5}));
  EXPECT_EQ(right.y, (std::vector<double>{-3, -1, -1, -3}));
}

} // namespace
