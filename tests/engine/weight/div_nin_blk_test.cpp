// Pieces of polygon and rectangular blocks: clipping at the level, unit weights of the members,
// division lines and the piece weight.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/tables.h"
#include "engine/weight/calc_jijyu.h"
#include "engine/weight/div_blk.h"
#include "engine/weight/jijyu_tables.h"
#include "tests/engine/weight/weight_fixture.h"

namespace {

using qlv_test::Pt;

class NinPieces : public qlv_test::WeightTest {
protected:
  // The piece of block slot b for the self weight (or buoyancy) at the given level, weighed.
  const eng::blk_pc_rec& piece_at(int b, double level, int buoyancy = eng::kPcSelfWeight) {
    eng::clear_blk_pc_set(set_);
    eng::div_nin_blk(b, set_, -1000.0, level, 1000.0, level, buoyancy);
    EXPECT_EQ(set_.pc_cnt, 1);
    eng::calc_pc_weight(set_.pc[0]);
    return set_.pc[0];
  }

  static std::vector<Pt> points(const eng::Outline& o) {
    std::vector<Pt> v;
    for (int i = 0; i < o.size(); ++i)
      v.emplace_back(o.x[i], o.y[i]);
    return v;
  }

  static eng::Outline outline(std::initializer_list<Pt> pts) {
    eng::Outline o;
    for (auto [x, y] : pts) {
      o.x.push_back(x);
      o.y.push_back(y);
    }
    return o;
  }

  eng::blk_pc_set set_;
};

// Members above the level carry the wet and those below the saturated unit weight; a level
// outside the block leaves one kind only; equal unit weights never cut.
TEST_F(NinPieces, MembersTakeTheUnitWeightOfTheirSideOfTheLevel) {
  struct Case {
    const char* name;
    double wet, sat, level;
    std::vector<std::pair<double, double>> gamma_and_h; // per member
  };
  const Case cases[] = {
      {"level through the block", 20.0, 22.0, 1.0, {{20.0, 2.0}, {22.0, 1.0}}},
      {"level above the block", 20.0, 22.0, 5.0, {{22.0, 3.0}}},
      {"level below the block", 20.0, 22.0, -1.0, {{20.0, 3.0}}},
      {"equal unit weights", 21.0, 21.0, 1.0, {{21.0, 3.0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rectangle(0, 0.0, 0.0, 2.0, 3.0, c.wet, c.sat);
    const eng::blk_pc_rec& pc = piece_at(0, c.level);
    ASSERT_EQ(pc.mem_cnt, static_cast<int>(c.gamma_and_h.size()));
    double w = 0;
    for (int i = 0; i < pc.mem_cnt; ++i) {
      EXPECT_DOUBLE_EQ(pc.mem[i].gamma, c.gamma_and_h[i].first);
      EXPECT_DOUBLE_EQ(pc.mem[i].h, c.gamma_and_h[i].second);
      EXPECT_DOUBLE_EQ(pc.mem[i].b, 2.0);
      EXPECT_EQ(pc.mem[i].div, 1);
      w += 2.0 * c.gamma_and_h[i].second * c.gamma_and_h[i].first;
    }
    EXPECT_NEAR(pc.w, w, 1e-9);
    EXPECT_EQ(pc.blk, 0);
    EXPECT_EQ(pc.psf_cls, 0);
    EXPECT_STREQ(pc.name, "BLKA");
  }
  // The upper member of the cut block sits at the centre of the part above the level.
  rectangle(0, 0.0, 0.0, 2.0, 3.0, 20.0, 22.0);
  const eng::blk_pc_rec& pc = piece_at(0, 1.0);
  EXPECT_DOUBLE_EQ(pc.mem[0].y, 2.0);
  EXPECT_DOUBLE_EQ(pc.mem[1].y, 0.5);
  EXPECT_DOUBLE_EQ(pc.yg, std::round((2.0 * 80.0 + 0.5 * 44.0) / 124.0 * 1000.0) / 1000.0);
}

// A vertex exactly on the level belongs to both parts and adds no crossing.
TEST_F(NinPieces, VertexOnTheLevelBelongsToBothPartsWithoutExtraCrossing) {
  const eng::Outline diamond = outline({{1, 0}, {0, 1}, {1, 2}, {2, 1}});
  EXPECT_EQ(points(eng::clip_outline(diamond, -1000, 1, 1000, 1, 1)),
            (std::vector<Pt>{{0, 1}, {1, 2}, {2, 1}}));
  EXPECT_EQ(points(eng::clip_outline(diamond, -1000, 1, 1000, 1, 0)),
            (std::vector<Pt>{{1, 0}, {0, 1}, {2, 1}}));
  // A level through edges adds one crossing per edge, in outline order.
  EXPECT_EQ(points(eng::clip_outline(diamond, -1000, 0.5, 1000, 0.5, 0)),
            (std::vector<Pt>{{1, 0}, {0.5, 0.5}, {1.5, 0.5}}));

  polygon(0, {{1, 0}, {0, 1}, {1, 2}, {2, 1}}, 20.0, 22.0);
  const eng::blk_pc_rec& pc = piece_at(0, 1.0);
  double area_wet = 0, area_sat = 0;
  for (int i = 0; i < pc.mem_cnt; ++i) {
    double a = pc.mem[i].b * pc.mem[i].h / pc.mem[i].div;
    (pc.mem[i].gamma == 20.0 ? area_wet : area_sat) += a;
  }
  EXPECT_NEAR(area_wet, 1.0, 1e-9);
  EXPECT_NEAR(area_sat, 1.0, 1e-9);
}

// A level a hair above the bottom (closer than the crossing tolerance, but not on it) keeps the
// block's weight: the crossing is not dropped in favour of a vertex on the other side.
TEST_F(NinPieces, LevelAHairOffAHorizontalEdgeKeepsTheWeight) {
  for (double level : {0.00005, 2.99995}) {
    SCOPED_TRACE(level);
    rectangle(0, 0.0, 0.0, 2.0, 3.0, 20.0, 22.0);
    const eng::blk_pc_rec& pc = piece_at(0, level);
    double expect = 2.0 * (3.0 - level) * 20.0 + 2.0 * level * 22.0;
    EXPECT_NEAR(pc.w, expect, 0.01);
  }
}

// Weight and first moments of the outline poly below (or above) the level, with unit weight gamma,
// by exact clipping: the reference for the divided pieces.
struct Moments {
  double w = 0, mx = 0, my = 0;
};
Moments part_moments(const std::vector<Pt>& poly, double level, bool below, double gamma) {
  std::vector<Pt> part;
  auto inside = [&](Pt p) { return below ? p.second <= level : p.second >= level; };
  for (size_t i = 0; i < poly.size(); ++i) {
    Pt a = poly[i], b = poly[(i + 1) % poly.size()];
    if (inside(a))
      part.push_back(a);
    if ((a.second - level) * (b.second - level) < 0) {
      double t = (level - a.second) / (b.second - a.second);
      part.emplace_back(a.first + t * (b.first - a.first), level);
    }
  }
  Moments m;
  double twice = 0;
  for (size_t i = 0; i < part.size(); ++i) {
    auto [x1, y1] = part[i];
    auto [x2, y2] = part[(i + 1) % part.size()];
    double c = x2 * y1 - x1 * y2; // clockwise outlines give a positive area
    twice += c;
    m.mx += (x1 + x2) * c / 6 * gamma;
    m.my += (y1 + y2) * c / 6 * gamma;
  }
  m.w = twice / 2 * gamma;
  return m;
}

// Block shapes of quay walls cut at levels through them, in both division directions: the
// piece weighs the part above the level with the wet and the part below with the saturated
// unit weight, and its moments are those of the two parts (up to the rounding of the members).
TEST_F(NinPieces, WeightAndMomentsOfTheCutShapeMatchTheOutline) {
  // A crown wall with a seaward lip, a crest step and a key under the front of its base.
  const std::vector<Pt> crown_wall = {
      {0, -0.8},    {0, 1.45},    {1.2, 1.45},  {1.2, 4.8}, {0.5, 5.7}, {1.15, 5.7}, {1.15, 5.45},
      {2.75, 5.45}, {2.75, 1.45}, {6.75, 1.45}, {6.75, 0},  {0.3, 0},   {0.3, -0.8}};
  const std::vector<Pt> shapes[] = {
      {{0, 0}, {0, 3}, {1, 3}, {1, 1}, {3, 1}, {3, 0}},                                 // L
      {{0, 0}, {0, 1}, {-1, 1}, {-1, 3}, {3, 3}, {3, 1}, {2, 1}, {2, 0}},               // wide top
      {{0, 0}, {0, 4}, {1, 4}, {1, 3}, {2, 3}, {2, 2}, {3, 2}, {3, 1}, {4, 1}, {4, 0}}, // steps
      {{0, 0}, {0.5, 4}, {2, 4}, {2, 3}, {3, 3}, {3.5, 0}},                 // sloped front
      {{0, 0}, {0, 2}, {0.5, 2.5}, {2.5, 2.5}, {3, 2}, {3, 0.5}, {2.5, 0}}, // chamfers
      {{0, 0}, {-0.5, 3}, {0, 3.5}, {2, 3.5}, {2, 2.5}, {3.5, 2.5}, {3.5, 1}, {4, 0}}, // nose
      {{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}},                // U
      crown_wall,
  };
  const double wet = 20.0, sat = 22.0;
  for (const auto& shape : shapes) {
    for (int dir : {0, 1}) {
      for (double level : {-0.5, 0.0, 0.6, 1.0, 1.75, 2.5, 3.2, 4.5, 6.0}) {
        SCOPED_TRACE(::testing::Message() << "shape " << (&shape - shapes) << " direction " << dir
                                          << " level " << level);
        eng::g.blk_div_dir = dir;
        polygon(0, shape, wet, sat);
        const eng::blk_pc_rec& pc = piece_at(0, level);
        Moments up = part_moments(shape, level, false, wet);
        Moments down = part_moments(shape, level, true, sat);
        double tol = 0.05 * (pc.mem_cnt + 1);
        EXPECT_NEAR(pc.sum_w, up.w + down.w, tol);
        EXPECT_NEAR(pc.sum_mx, up.mx + down.mx, 5 * tol);
        EXPECT_NEAR(pc.sum_my, up.my + down.my, 5 * tol);
      }
    }
  }
}

TEST_F(NinPieces, LengthsConvertToOneMetre) {
  rectangle(0, 0.0, 0.0, 2.0, 3.0, 24.0, 24.0);
  double w1 = piece_at(0, 0.0).w;
  EXPECT_EQ(set_.pc[0].len_sw, 0);
  eng::g.blk_tbl[0].nin_w_len = eng::g.blk_tbl[0].nin_m_len = 2.0;
  const eng::blk_pc_rec& pc = piece_at(0, 0.0);
  EXPECT_DOUBLE_EQ(pc.w, w1);
  EXPECT_DOUBLE_EQ(pc.sum_w, 2 * w1);
  EXPECT_EQ(pc.len_sw, 1);
  EXPECT_DOUBLE_EQ(pc.mem[0].l, 2.0);
}

// Division lines on the outline are not kept; lines inside it are, except the water level
// itself in the buoyancy pieces.
TEST_F(NinPieces, DivisionLinesInsideTheOutlineAreKept) {
  rectangle(0, 0.0, 0.0, 2.0, 3.0, 20.0, 20.0);
  EXPECT_EQ(piece_at(0, 1.0).div_line_cnt, 0);

  // An L shape divided with vertical cuts: the cut at x = 1 is inside.
  polygon(1, {{0, 0}, {0, 3}, {1, 3}, {1, 1}, {3, 1}, {3, 0}}, 20.0, 20.0);
  const eng::blk_pc_rec& l = piece_at(1, 1.0);
  ASSERT_EQ(l.div_line_cnt, 1);
  EXPECT_DOUBLE_EQ(l.div_line[0].x1, 1.0);
  EXPECT_DOUBLE_EQ(l.div_line[0].x2, 1.0);

  // Cut at the level: the line along the level is inside the block; the divisions of the part
  // above and of the part below each give it.
  rectangle(0, 0.0, 0.0, 2.0, 3.0, 20.0, 22.0);
  const eng::blk_pc_rec& cut = piece_at(0, 1.0);
  ASSERT_EQ(cut.div_line_cnt, 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_DOUBLE_EQ(cut.div_line[i].y1, 1.0);
    EXPECT_DOUBLE_EQ(cut.div_line[i].y2, 1.0);
  }
  EXPECT_EQ(piece_at(0, 1.0, eng::kPcBuoyancy).div_line_cnt, 0);
}

TEST_F(NinPieces, BuoyancyTakesThePartBelowTheLevel) {
  rectangle(0, 0.0, 0.0, 2.0, 3.0, 20.0, 22.0);
  const eng::blk_pc_rec& pc = piece_at(0, 1.0, eng::kPcBuoyancy);
  ASSERT_EQ(pc.mem_cnt, 1);
  EXPECT_DOUBLE_EQ(pc.mem[0].gamma, 10.1); // saturated minus submerged
  EXPECT_NEAR(pc.w, 2.0 * 1.0 * 10.1, 1e-9);

  // Wholly above the level: a piece without members and without weight.
  const eng::blk_pc_rec& dry = piece_at(0, -1.0, eng::kPcBuoyancy);
  EXPECT_EQ(dry.mem_cnt, 0);
  EXPECT_EQ(dry.w, 0.0);
  EXPECT_EQ(dry.xg, 0.0);
  EXPECT_EQ(dry.yg, 0.0);
}

// The piece weight routine: volumes by mode, rounding, centroid rules.
TEST_F(NinPieces, PieceWeightByModeAndCentroidRules) {
  eng::blk_pc_rec pc;
  auto member = [&](double b, double h, double l, int n, int d, double gamma, double x, double y) {
    int i = eng::add_pc_member(pc);
    pc.mem[i].b = b;
    pc.mem[i].h = h;
    pc.mem[i].l = l;
    pc.mem[i].n = n;
    pc.mem[i].div = d;
    pc.mem[i].gamma = gamma;
    pc.mem[i].x = x;
    pc.mem[i].y = y;
    return i;
  };

  // One member: its centroid as given, unrounded.
  eng::clear_blk_pc(pc);
  member(1.0, 1.0, 1.0, 1, 1, 10.0, 0.12345, 0.6789);
  eng::calc_pc_weight(pc);
  EXPECT_DOUBLE_EQ(pc.xg, 0.12345);
  EXPECT_DOUBLE_EQ(pc.yg, 0.6789);

  // Weightless members: centroid (0, 0).
  eng::clear_blk_pc(pc);
  member(1.0, 1.0, 1.0, 1, 1, 0.0, 3.0, 4.0);
  member(1.0, 1.0, 1.0, 1, 1, 0.0, 5.0, 6.0);
  eng::calc_pc_weight(pc);
  EXPECT_EQ(pc.xg, 0.0);
  EXPECT_EQ(pc.yg, 0.0);

  // Wedge, pyramid and a deducted member; mode 1 rounds the volumes.
  eng::clear_blk_pc(pc);
  pc.calc_mode = eng::kPcModeDimsRound;
  member(1.0, 1.0, 1.0, 1, 3, 30.0, 0.0, 0.0);  // V 0.333, W 9.99
  member(2.0, 1.0, 1.0, 2, 2, 10.0, 1.0, 1.0);  // V 2, W 20
  member(1.0, 1.0, 1.0, 1, -1, 10.0, 2.0, 2.0); // V -1, W -10
  eng::calc_pc_weight(pc);
  EXPECT_DOUBLE_EQ(pc.mem[0].v, 0.333);
  EXPECT_DOUBLE_EQ(pc.mem[0].w, 9.99);
  EXPECT_DOUBLE_EQ(pc.mem[2].w, -10.0);
  EXPECT_NEAR(pc.sum_w, 19.99, 1e-9);
  EXPECT_NEAR(pc.sum_mx, 20.0 - 20.0, 1e-9);
  EXPECT_DOUBLE_EQ(pc.xg, 0.0);
  EXPECT_DOUBLE_EQ(pc.yg, 0.0);

  // Mode 2: given volume converted per metre member by member; the piece weight is the sum.
  eng::clear_blk_pc(pc);
  pc.calc_mode = eng::kPcModeGivenV;
  pc.len = 2.0;
  int i = member(0, 0, 0, 0, 1, 22.6, 1.0, 1.0);
  pc.mem[i].v = 3.0;
  eng::calc_pc_weight(pc);
  EXPECT_DOUBLE_EQ(pc.mem[0].w, 33.9);
  EXPECT_DOUBLE_EQ(pc.w, 33.9);
}

} // namespace
