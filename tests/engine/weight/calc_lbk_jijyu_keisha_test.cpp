// L-shaped block with an inclined front wall: the body and the backfill against section areas
// worked out from the outline, the rows by input, the levels at the layer edges, and the body
// buoyancy over a sweep of levels against the submerged concrete integrated over the height.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/tables.h"
#include "engine/weight/calc_jijyu.h"
#include "engine/weight/div_blk.h"
#include "engine/weight/jijyu_tables.h"
#include "platform/cp932.h"
#include "tests/engine/weight/ksn_fixture.h"
#include "tests/engine/weight/lbk_fixture.h"
#include "tests/engine/weight/weight_fixture.h"

namespace {

using qlv_test::utf8;

// The block: H 5.0, Tt 0.5, Ha 1.7 (vertical foot), Lz 0.9625, so the face leans by
// tan = 0.9625 / 3.3 = 7/24 (sin 0.28, cos 0.96); Tz 0.5, L 3.5, B 2.0, Tf 0.4, Sh 0.2, heel
// deduction Fa 0.5 x Fb 0.6, one counterfort, 24.0 / 14.0, base (2.0, -4.0).
constexpr double H = 5.0, Tt = 0.5, Ha = 1.7, Lz = 0.9625, Tz = 0.5, L = 3.5, B = 2.0, Tf = 0.4,
                 Sh = 0.2, Fa = 0.5, Fb = 0.6;
constexpr double sn = 0.28, cs = 0.96, tn = 7.0 / 24.0;
// Points of the section worked out from the dimensions (x from the foot of the face, z from
// the base): back face at the crest P3, haunch line at the counterfort crest P4 (z4), the back
// face at the slab top (x11) and at z4 (x14), the deduction's lower end z16.
constexpr double x3 = Lz + Tz * cs, z3 = H - Tz * sn;                   // 1.4425, 4.86
constexpr double x4 = Lz + (Tz + Sh) * cs, z4 = H - (Tz + Sh) * sn;     // 1.6345, 4.804
constexpr double x11 = x3 - (z3 - Tt) * tn, x14 = x11 + (z4 - Tt) * tn; // 0.17083, 1.42617
constexpr double z16 = z4 - Fb, wh = Sh / cs, s3 = Sh * tn, x12 = x4 - (z4 - Tt - Sh) * tn;

// A section for the level sweep: dimensions and the lean (sin, cos), then the points above.
struct Dims {
  double H, Tt, Ha, Lz, Tz, L, B, Tf, Sh, Fa, Fb, sn, cs;
};
struct Sec : Dims {
  double tn, x3, z3, x4, z4, x11, z16, wh, s3, x12;
};
Sec derive(const Dims& d) {
  Sec c{d, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  c.tn = d.sn / d.cs;
  c.x3 = d.Lz + d.Tz * d.cs;
  c.z3 = d.H - d.Tz * d.sn;
  c.x4 = d.Lz + (d.Tz + d.Sh) * d.cs;
  c.z4 = d.H - (d.Tz + d.Sh) * d.sn;
  c.x11 = c.x3 - (c.z3 - d.Tt) * c.tn;
  c.z16 = c.z4 - d.Fb;
  c.wh = d.Sh / d.cs;
  c.s3 = d.Sh * c.tn;
  c.x12 = c.x4 - (c.z4 - d.Tt - d.Sh) * c.tn;
  return c;
}
const Sec kSec = derive({H, Tt, Ha, Lz, Tz, L, B, Tf, Sh, Fa, Fb, sn, cs});
// Steeper (tan 0.75) with a larger haunch, so that the bands around the counterfort crest
// hold volumes well above the rounding of the rows.
const Sec kSteep = derive({5.0, 0.5, 1.2, 2.85, 0.5, 4.0, 2.0, 0.5, 0.5, 0.6, 0.8, 0.6, 0.8});

// Backfill layers: thickness, with 20.0 / 18.0 / 10.0.
struct Layer {
  const char* name;
  double t;
};

double shoelace(const std::vector<std::pair<double, double>>& p) {
  double a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const auto& [xa, za] = p[i];
    const auto& [xb, zb] = p[(i + 1) % p.size()];
    a += xa * zb - xb * za;
  }
  return std::fabs(a) / 2;
}

// x at height z on the line through (xa, za) and (xb, zb).
double along(double xa, double za, double xb, double zb, double z) {
  return xa + (xb - xa) * (z - za) / (zb - za);
}

class LbkKeisha : public qlv_test::LbkTest {
protected:
  eng::blk_rec& block(std::vector<Layer> layers = {}, const Sec& c = kSec) {
    const double dim[4][4] = {
        {c.H, c.Tt, c.Ha, c.Fb}, {c.L, c.Tz, c.Lz, c.Fa}, {c.B, c.Tf, 0, 0}, {c.Sh, 0, 0, 0}};
    std::vector<qlv_test::LbkLayer> with_weights;
    for (const Layer& l : layers)
      with_weights.push_back({l.name, l.t, 20.0, 18.0, 10.0});
    return lbk_block(3, "LBK3", 2.0, -4.0, 1, dim, with_weights);
  }

  std::vector<std::string> names(const eng::blk_pc_rec& pc) {
    std::vector<std::string> out;
    for (int i = 0; i < pc.mem_cnt; ++i)
      out.push_back(utf8(pc.mem[i].name));
    return out;
  }
};

// Haunches by their closed forms: along the back face Sh^2/2 over its slant length hc / cos, the
// pyramid above the crest s3 Sh^2/3, along the slab Sh^2/2 x (L - x12) and its pyramid under
// the inclined haunch line s3 Sh^2/3, along the front wall wh Sh/2 x (B - 2 Sh - Tf), the corner
// wh Sh^2/3 (each of the first four and the corner on both sides of the counterfort).
double haunches() {
  return 2 * (Sh * Sh / 2 * (z4 - Tt) / cs + s3 * Sh * Sh / 3 + Sh * Sh / 2 * (L - x12) +
              s3 * Sh * Sh / 3 + wh * Sh * Sh / 3) +
         wh * Sh / 2 * (B - 2 * Sh - Tf);
}

// Body by the outline: front wall (0, Tt) (x11, Tt) P3 P2 P1 x B, slab, counterfort P11 P7 P16
// P15 P4 P3 x Tf, haunches; 4.1946 + 3.5 + 4.5932 + 0.3355 = 12.623 m3 per 2.0 m.
TEST_F(LbkKeisha, BodyByTheOutline) {
  block();
  const eng::blk_pc_set& s = pieces(10.0, 0);
  ASSERT_EQ(s.pc_cnt, 1);
  const double wall = shoelace({{0, Tt}, {x11, Tt}, {x3, z3}, {Lz, H}, {0, Ha}}) * B;
  const double fort = shoelace({{x11, Tt}, {L, Tt}, {L, z16}, {L - Fa, z4}, {x4, z4}, {x3, z3}});
  const double v = wall + L * Tt * B + fort * Tf + haunches();
  EXPECT_NEAR(v, 12.623, 0.0005);
  EXPECT_EQ(s.pc[0].mem_cnt, 16);
  EXPECT_NEAR(s.pc[0].sum_v, v, 0.003); // rows rounded to 0.001 in size and volume
  EXPECT_NEAR(s.pc[0].w, s.pc[0].sum_v * 24.0 / B, 1e-9);
  // The inclined wall: 0.5 x |P1 P13| = 0.5 x 3.16 / 0.96 = 0.5 x 3.292 (stored) x 2.0.
  EXPECT_EQ(utf8(s.pc[0].mem[0].name), "前  壁  １      ");
  EXPECT_DOUBLE_EQ(s.pc[0].mem[0].h, 3.292);
  EXPECT_DOUBLE_EQ(s.pc[0].mem[0].v, 3.292);
  EXPECT_NEAR(s.pc[0].mem[0].x, 2.0 + 0.721, 1e-9); // (0 + 1.4425) / 2
  EXPECT_NEAR(s.pc[0].mem[0].y, -4.0 + 3.28, 1e-9); // (4.86 + 1.7) / 2
}

TEST_F(LbkKeisha, BodyRowsByInput) {
  struct Case {
    const char* name;
    double ha, fa, fb;
    std::vector<std::string> left_out;
  } cases[] = {
      {"all rows", Ha, Fa, Fb, {}},
      {"no vertical foot", Tt + 0.00005, Fa, Fb, {"前  壁  ３      ", "前  壁  ４      "}},
      {"no deduction height", Ha, Fa, 0.0, {"扶  壁  三角３  ", "扶  壁  四角２  "}},
      {"no deduction length", Ha, 0.0, Fb, {"扶  壁  三角３  ", "扶  壁  四角２  "}},
  };
  const std::vector<std::string> all = {
      "前  壁  １      ", "前  壁  ２      ", "前  壁  ３      ", "前  壁  ４      ",
      "底  版          ", "扶  壁  四角    ", "扶  壁  三角１  ", "扶  壁  三角２  ",
      "扶  壁  三角３  ", "扶  壁  四角２  ", "ハンチ前壁/扶壁1", "ハンチ前壁/扶壁2",
      "ハンチ扶壁/底版1", "ハンチ扶壁/底版2", "ハンチ前壁/底版 ", "ハンチ隅角部    "};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::blk_rec& r = block();
    r.lbk_dim[0][2] = c.ha;
    r.lbk_dim[1][3] = c.fa;
    r.lbk_dim[0][3] = c.fb;
    std::vector<std::string> want;
    for (const std::string& n : all)
      if (std::find(c.left_out.begin(), c.left_out.end(), n) == c.left_out.end())
        want.push_back(n);
    const eng::blk_pc_set& s = pieces(10.0, 0);
    EXPECT_EQ(names(s.pc[0]), want);
  }
  // Without the deduction the counterfort rectangle reaches the heel: L - x14 = 2.074.
  block().lbk_dim[0][3] = 0.0;
  EXPECT_DOUBLE_EQ(pieces(10.0, 0).pc[0].mem[5].b, 2.074);
}

// One layer from the crest z4 down to the slab top: the space between the back face and the
// heel less the counterfort below z4 and the haunches in it, by the outline.
double backfill_below(double z) {
  const double space = shoelace({{x11, Tt}, {L, Tt}, {L, z4}, {x14, z4}}) * B;
  const double fort = shoelace({{x11, Tt}, {L, Tt}, {L, z16}, {L - Fa, z4}, {x14, z4}}) * Tf;
  const double vert = Sh * Sh / 2 * (z4 - Tt) / cs * 2;
  const double slab = haunches() - 2 * (Sh * Sh / 2 * (z4 - Tt) / cs + s3 * Sh * Sh / 3);
  const double whole = space - fort - vert - slab;
  if (z >= z4)
    return whole;
  // Above z (over the slab haunches) lie a trapezoid of the space, the counterfort's part of
  // it and the back-face haunch.
  const double xz = x11 + (z - Tt) * tn;
  const double fort_above =
      z <= z16 ? shoelace({{xz, z}, {L, z}, {L, z16}, {L - Fa, z4}, {x14, z4}})
               : shoelace({{xz, z}, {along(L, z16, L - Fa, z4, z), z}, {L - Fa, z4}, {x14, z4}});
  const double above = shoelace({{xz, z}, {L, z}, {L, z4}, {x14, z4}}) * B - fort_above * Tf -
                       Sh * Sh / 2 * (z4 - z) / cs * 2;
  return whole - above;
}

TEST_F(LbkKeisha, BackfillByTheOutline) {
  block({{"裏込石", 4.304}});
  const eng::blk_pc_set& s = pieces(10.0, 0);
  ASSERT_EQ(s.pc_cnt, 2);
  EXPECT_EQ(utf8(s.pc[1].name), "裏込石");
  EXPECT_EQ(s.pc[1].mem_cnt, 11); // two gross rows, four counterfort and haunch rows, four slab
  EXPECT_NEAR(s.pc[1].sum_v, backfill_below(z4), 0.004);
  EXPECT_EQ(s.pc[1].psf_cls, 2);

  // The level at 3.0 above the base cuts it: above with the wet weight, below saturated; in
  // buoyancy only the part below, saturated less submerged.
  const eng::blk_pc_set& w = pieces(-4.0 + 3.0, 0);
  ASSERT_EQ(w.pc_cnt, 3);
  EXPECT_EQ(utf8(w.pc[1].name), "裏込石-水上");
  EXPECT_EQ(utf8(w.pc[2].name), "裏込石-水中");
  EXPECT_NEAR(w.pc[2].sum_v, backfill_below(3.0), 0.004);
  EXPECT_NEAR(w.pc[1].sum_v + w.pc[2].sum_v, backfill_below(z4), 0.006);
  EXPECT_NEAR(w.pc[2].w, w.pc[2].sum_v * 20.0 / B, 1e-9);
  const eng::blk_pc_set& b = pieces(-4.0 + 3.0, 1);
  ASSERT_EQ(b.pc_cnt, 2);
  EXPECT_EQ(utf8(b.pc[1].name), "裏込石-水中");
  EXPECT_NEAR(b.pc[1].w, b.pc[1].sum_v * 10.0 / B, 1e-9);
  EXPECT_NEAR(b.pc[1].sum_v, backfill_below(3.0), 0.004);
}

// Layers stack from the counterfort crest; the last one ends on the slab top whatever its
// thickness; a layer bottom exactly at the level counts as above it, its top as below it.
TEST_F(LbkKeisha, LayersAndLevels) {
  struct Case {
    const char* name;
    double level; // above the base
    int mode;
    std::vector<std::string> pieces;
  } cases[] = {
      {"weight, level below the slab top", 0.2, 0, {"LBK3", "A", "B"}},
      {"weight, level at a layer bottom", z4 - 1.0, 0, {"LBK3", "A", "B"}},
      {"weight, level inside", z4 - 0.5, 0, {"LBK3", "A-水上", "A-水中", "B"}},
      {"buoyancy, at the slab top", Tt, 1, {"LBK3"}},
      {"buoyancy, at a layer bottom", z4 - 1.0, 1, {"LBK3", "B"}},
      {"buoyancy, at the crest", z4, 1, {"LBK3", "A", "B"}},
  };
  block({{"A", 1.0}, {"B", 1.0}}); // B stretched to the slab top
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const eng::blk_pc_set& s = pieces(-4.0 + c.level, c.mode);
    std::vector<std::string> got;
    for (int p = 0; p < s.pc_cnt; ++p)
      got.push_back(utf8(s.pc[p].name));
    EXPECT_EQ(got, c.pieces);
  }
  // Both layers weigh as the one layer of the same space.
  const eng::blk_pc_set& s = pieces(10.0, 0);
  EXPECT_NEAR(s.pc[1].sum_v + s.pc[2].sum_v, backfill_below(z4), 0.006);
  EXPECT_NEAR(s.pc[1].sum_v, backfill_below(z4) - backfill_below(z4 - 1.0), 0.004);
}

// Thin layers at the bottom share the slab haunches out instead of deducting them each time.
TEST_F(LbkKeisha, SlabHaunchesDeductedOnce) {
  auto backfill = [&](std::vector<Layer> layers) {
    block(layers);
    return backfill_volume();
  };
  const double whole = backfill({{"A", 4.304}});
  const double split = backfill({{"A", 4.154}, {"B", 0.05}, {"C", 0.05}, {"D", 0.05}});
  EXPECT_NEAR(split, whole, 0.01); // the slab haunches alone are 0.155 m3
}

// The concrete below height z, by its plan area integrated over the height.
double submerged_concrete(const Sec& c, double z_top) {
  const double H = c.H, Tt = c.Tt, Ha = c.Ha, Lz = c.Lz, L = c.L, B = c.B, Tf = c.Tf, Sh = c.Sh,
               Fa = c.Fa, cs = c.cs, tn = c.tn, x3 = c.x3, z3 = c.z3, x4 = c.x4, z4 = c.z4,
               x11 = c.x11, z16 = c.z16, wh = c.wh, s3 = c.s3, x12 = c.x12;
  const double k_vert = wh * Sh / 2; // plan of the back-face haunch
  auto area = [&](double z) {
    if (z < Tt)
      return L * B;
    double a = 0;
    // Front wall between its front and back faces, up to the crest.
    if (z <= H) {
      const double front = z < Ha ? 0.0 : along(0, Ha, Lz, H, z);
      const double back = z <= z3 ? x11 + (z - Tt) * tn : along(x3, z3, Lz, H, z);
      a += (back - front) * B;
    }
    // Counterfort between the back face and the heel or the deduction, or the crest edge.
    if (z <= z3) {
      const double left = x11 + (z - Tt) * tn;
      const double right = z <= z16  ? L
                           : z <= z4 ? along(L, z16, L - Fa, z4, z)
                                     : along(x4, z4, x3, z3, z);
      a += (right - left) * Tf;
    }
    // Back-face haunch, and above the crest its pyramid: at depth d from the face its width is
    // Sh - d, out to k Sh where the level meets the crest edge.
    if (z <= z4) {
      a += 2 * k_vert;
    } else if (z <= z3) {
      const double k = (z3 - z) / (z3 - z4);
      a += 2 * (k * Sh * Sh - k * k * Sh * Sh / 2) / cs;
    }
    if (z < Tt + Sh) {
      const double r = 1 - (z - Tt) / Sh; // slab haunches shrink to nothing at their top
      a += 2 * (L - x12) * Sh * r + 2 * s3 * Sh * r * r + wh * r * (B - 2 * Sh - Tf) +
           2 * wh * r * Sh * r;
    }
    return a;
  };
  return qlv_test::integrate_heights(area, {0, Tt, Tt + Sh, Ha, z16, z4, z3, H}, z_top);
}

// Buoyancy of the body x B / (24.0 - 14.0) against the submerged concrete over every band: in
// the slab, the slab haunches, the vertical foot, the inclined wall, the heel deduction, the
// counterfort crest, the triangle under the crest of the wall and above it.
TEST_F(LbkKeisha, BodyBuoyancyFollowsTheSubmergedConcrete) {
  EXPECT_NEAR(submerged_concrete(kSec, 10.0), 12.623, 0.0005); // the body by the outline
  for (const Sec& c : {kSec, kSteep}) {
    block({}, c);
    const std::vector<double> levels = {0.3,         c.Tt,
                                        c.Tt + 0.05, c.Tt + c.Sh * 0.6,
                                        c.Tt + c.Sh, (c.Tt + c.Ha) / 2,
                                        c.Ha,        (c.Ha + c.z16) / 2,
                                        c.z16,       (c.z16 + c.z4) / 2,
                                        c.z4,        c.z4 + (c.z3 - c.z4) * 0.3,
                                        c.z3,        (c.z3 + c.H) / 2,
                                        c.H,         c.H + 0.5};
    for (double z : levels) {
      SCOPED_TRACE(testing::Message() << "H " << c.H << " Sh " << c.Sh << " z " << z);
      const eng::blk_pc_set& s = pieces(-4.0 + z, 1);
      ASSERT_EQ(s.pc_cnt, 1);
      const double v = s.pc[0].w * c.B / 10.0;
      EXPECT_NEAR(v, submerged_concrete(c, z), 0.003); // rows rounded to 0.001
    }
  }
  EXPECT_EQ(pieces(-4.0, 1).pc_cnt, 0);
  EXPECT_EQ(rc_, -1);
}

// At the counterfort crest the whole counterfort is submerged and nothing above it: the
// triangle under the crest of the wall, the crest triangle and its haunch drop out.
TEST_F(LbkKeisha, LevelAtTheCounterfortCrest) {
  block();
  const eng::blk_pc_set& s = pieces(-4.0 + z4, 1);
  const std::vector<std::string> got = names(s.pc[0]);
  for (const char* n : {"前  壁  ２      ", "扶  壁  三角２  ", "ハンチ前壁/扶壁2"})
    EXPECT_EQ(std::count(got.begin(), got.end(), n), 0) << n;
  EXPECT_EQ(std::count(got.begin(), got.end(), "扶  壁  三角３  "), 1);
  // The cut inclined wall is centred on its own part: ((0 + x14) / 2, (Ha + z4) / 2).
  EXPECT_NEAR(s.pc[0].mem[0].x, 2.0 + 0.713, 1e-9);
  EXPECT_NEAR(s.pc[0].mem[0].y, -4.0 + 3.252, 1e-9);
}

// Dimensions that close no section stop the run naming the block and what does not build,
// instead of weighing negative members: one case for each of the five conditions.
TEST_F(LbkKeisha, ImpossibleSectionStops) {
  struct Change {
    int row, col;
    double value;
  };
  struct Case {
    const char* name;
    std::vector<Change> changes; // lbk_dim[row][col]
    const char* words;
  } cases[] = {
      {"front face leaning down: Ha 5.5 above H",
       {{0, 2, 5.5}},
       "Ha:前壁鉛直部高がH：全高以上で、前壁が傾斜しません"},
      {"vertical foot 0.4 below the slab top 0.5",
       {{0, 2, 0.4}},
       "Ha:前壁鉛直部高がTt：底版厚より小さく、前壁の傾斜部が底版の中から始まります"},
      // Ha 3.0: tan θ = 0.48125, the back face reaches the slab 0.65 m in front of the foot.
      {"back face crossing the front face above the slab",
       {{0, 2, 3.0}},
       "Lz:前壁水平距離、Ha:前壁鉛直部高、Tz：前壁厚では、前壁の背面が底版の上面で前壁の前面より海"
       "側に出ます"},
      // Tt and Ha 4.9: the haunch line's top at 5.0 - 0.7 sin θ = 4.304.
      {"counterfort crest below the slab top",
       {{0, 1, 4.9}, {0, 2, 4.9}},
       "Tz：前壁厚、Sh：ﾊﾝﾁ幅、Lz:前壁水平距離では、ハンチ線の上端が底版の上面より上にありません"},
      // L - Fa = 1.0 in front of x14 = 1.426.
      {"heel deduction reaching the back face",
       {{1, 3, 2.5}},
       "Lz:前壁水平距離、Tz：前壁厚、Sh：ﾊﾝﾁ幅では、扶壁天端での前壁背面がL：全奥行－Fa：扶壁控除長"
       "さより陸側にあります"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::blk_rec& b = block();
    for (const Change& ch : c.changes)
      b.lbk_dim[ch.row][ch.col] = ch.value;
    auto stop = stop_of([&] { pieces(10.0, 0); });
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->text,
              std::string("ブロックAのL型ブロック(前壁傾斜)の寸法では断面が成り立ちません。") +
                  c.words + "。");
    EXPECT_EQ(stop->mode_flg, "-1\r\n");
  }
}

} // namespace
