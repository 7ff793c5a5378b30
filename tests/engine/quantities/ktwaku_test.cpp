// The quantity report: caisson lifts, cellular and L-shaped blocks, each number against a hand
// calculation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/report_file.h"
#include "engine/core/tables.h"
#include "engine/quantities/write_ktwaku_pdt.h"
#include "engine/weight/jijyu_tables.h"
#include "platform/cp932.h"
#include "platform/text_file.h"
#include "tests/engine/weight/ksn_fixture.h"
#include "tests/engine/weight/weight_fixture.h"
#include "tests/support/program_folder.h"

namespace {

using eng::g;
using Lines = std::vector<std::string>;

constexpr char kCsv[] = "型枠の算定.CSV";

class Ktwaku : public qlv_test::WeightTest {
protected:
  void SetUp() override {
    WeightTest::SetUp();
    g.pdt_no[eng::kPdtKtwaku] = 23;
  }
  Lines file(const char* name) {
    auto l = qlv_test::read_lines_utf8(folder() / name);
    EXPECT_TRUE(l) << name;
    return l ? *l : Lines{};
  }
  Lines run() {
    eng::write_ktwaku_pdt();
    return file(kCsv);
  }
  // The lines after the first line equal to `from` (searched from `start`) up to the first line
  // that begins with `until`, inclusive.
  static Lines section(const Lines& v, const std::string& from, const std::string& until,
                       int skip = 0) {
    Lines out;
    std::size_t i = 0;
    for (int k = 0; k <= skip; ++k) {
      while (i < v.size() && v[i] != from)
        ++i;
      if (k < skip && i < v.size())
        ++i;
    }
    for (++i; i < v.size(); ++i) {
      out.push_back(v[i]);
      if (v[i].rfind(until, 0) == 0)
        break;
    }
    return out;
  }
  // The last field of each line as a number; the last line (the sum line) must equal the sum
  // of those before it.
  static void expect_adds_up(const Lines& v) {
    ASSERT_FALSE(v.empty());
    double sum = 0.0;
    for (std::size_t i = 0; i + 1 < v.size(); ++i)
      sum += std::stod(v[i].substr(v[i].rfind(',') + 1));
    EXPECT_NEAR(std::stod(v.back().substr(v.back().rfind(',') + 1)), sum, 1e-9) << v.back();
  }
};

// The caisson sample, lifts 4.5, 4.5, 3.5 (so 9.0 to 12.5 for lift 3).
eng::blk_rec& lifted_caisson(int slot) {
  eng::blk_rec& r = qlv_test::sample_caisson(slot);
  r.ksn_pitch_cnt = 3;
  r.ksn_pitch[0] = 4.5;
  r.ksn_pitch[1] = 4.5;
  r.ksn_pitch[2] = 3.5;
  return r;
}

TEST_F(Ktwaku, CaissonLiftsByHand) {
  lifted_caisson(0);
  point(0, 0.0, 0.0, {0});
  Lines csv = run();

  // Lift 3: no footing, no slab. Lc = 15 - 2 x 0.4 - 3 x 0.2 - 8 x 0.2 = 12.0,
  // Bc = 12 - 2 x 0.5 - 0.2 - 4 x 0.2 = 10.0; vertical haunch sqrt2 x 0.2 x 3.5 x 32 = 31.678.
  Lines lift3 = section(csv, ",3断面 (h = 3.500m)", ",計,,", 1);
  EXPECT_EQ(lift3,
            (Lines{",名称,算定式,面積(m2)", ",側壁  縦断側,15.000× 3.500×2,105.000",
                   ",側壁  横断側,12.000× 3.500×2,84.000", ",内側  縦断側,12.000× 3.500×4,168.000",
                   ",内側  横断側,10.000× 3.500×8,280.000",
                   ",垂直ハンチ,√2× 0.200× 3.500×32,31.678", ",計,,668.678"}));
  // Its concrete equals the plan's concrete area times the height, independent of the members:
  // (12 x 15 - 8 x (5.4 x 3.4 - 4 x 0.2 x 0.2 / 2)) x 3.5 = 33.76 x 3.5.
  Lines conc3 = section(csv, ",3断面 (h = 3.500m)", ",計,,", 0);
  EXPECT_EQ(conc3.back(), plat::fmt(",計,,%1.3f", 33.76 * 3.5));
  expect_adds_up(Lines(conc3.begin() + 1, conc3.end()));

  // Lift 1 holds the footing (1.0 high with its haunch) and the slab haunch (top 1.0):
  // outer wall 4.5 - 0.8 - 0.2 = 3.5, corner haunches sqrt3/2 x 0.2 x 0.2 x 32 = 1.109.
  Lines lift1 = section(csv, ",1断面 (h = 4.500m)", ",計,,", 1);
  EXPECT_EQ(lift1[1], ",側壁  縦断側,15.000× 3.500×2,105.000");
  EXPECT_NE(std::find(lift1.begin(), lift1.end(), ",隅角部ハンチ,1/2×√3× 0.200× 0.200×32,1.109"),
            lift1.end());
  // Inner faces stand on the slab haunch: 4.5 - 0.8 - 0.2 = 3.5 high.
  EXPECT_NE(std::find(lift1.begin(), lift1.end(), ",内側  縦断側,12.000× 3.500×4,168.000"),
            lift1.end());
  EXPECT_NE(
      std::find(lift1.begin(), lift1.end(), ",フーチングハンチ横断側,1/2× 0.200× 0.200×4,0.080"),
      lift1.end());
  expect_adds_up(Lines(lift1.begin() + 1, lift1.end()));

  // Summaries of both tables: heights add up to 12.5.
  Lines vol = section(csv, ",段,高さ,体積(m3)", ",計,");
  EXPECT_EQ(vol.size(), 4u);
  EXPECT_EQ(vol.back().rfind(",計,12.500,", 0), 0u) << vol.back();
  Lines area = section(csv, ",段,高さ,面積(m2)", ",計,");
  EXPECT_EQ(area[2], ",3断面,3.500,668.678");
  // Base: (12 + 2 x 1.0) x 15.
  EXPECT_EQ(section(csv, ",[底面型枠]", ",底面積")[1], ",底面積,14.000×15.000,210.000");

  Lines pdt = file("23KTWAKU.PDT");
  ASSERT_GE(pdt.size(), 4u);
  EXPECT_EQ(pdt[0], "型枠の算定");
  EXPECT_EQ(pdt[2], "$M0 型枠の算定");
  EXPECT_EQ(pdt[3], "$1  1行.PFM");
  EXPECT_EQ(pdt.back(), "$E");
  EXPECT_EQ(std::count(pdt.begin(), pdt.end(), "01     1断面 (h = 4.500m)"), 2);
  EXPECT_NE(std::find(pdt.begin(), pdt.end(), "02  3.500"), pdt.end());
  EXPECT_EQ(std::count(pdt.begin(), pdt.end(), "02  12.500"), 2);
}

// One lift: no titles and no summaries; the footing types choose the outer faces and footing
// rows. H 12.5, footing 0.8 high and 1.0 wide, footing haunch 0.2: hf = 11.5.
TEST_F(Ktwaku, CaissonFootingTypesInOneLift) {
  struct Case {
    int footing;
    Lines rows; // the side-wall rows and the footing rows
  };
  const Case cases[] = {
      {2,
       {",側壁  縦断側,15.000×11.500×2,345.000", ",フーチング縦断側,15.000× 0.800×2,24.000",
        ",フーチング横断側, 1.000× 0.800×4,3.200",
        ",フーチングハンチ横断側,1/2× 1.000× 0.200×4,0.400"}},
      {3,
       {",側壁  縦断側(港外側),15.000×11.500,172.500",
        ",側壁  縦断側(港内側),15.000×12.500,187.500", ",フーチング縦断側,15.000× 0.800,12.000",
        ",フーチング横断側, 1.000× 0.800×2,1.600", ",フーチングハンチ縦断側,√2× 0.200×15.000,4.243",
        ",フーチングハンチ横断側,1/2× 0.200× 0.200×2,0.040"}},
      {5, {",側壁  縦断側,15.000×12.500×2,375.000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.footing);
    eng::blk_rec& r = qlv_test::sample_caisson(0);
    r.ksn_footing = eng::footing_of(c.footing);
    point(0, 0.0, 0.0, {0});
    Lines csv = run();
    EXPECT_EQ(
        std::count_if(csv.begin(), csv.end(),
                      [](const std::string& s) { return s.find("断面") != std::string::npos; }),
        0);
    Lines lift = section(csv, ",[型枠面積]", ",計,,");
    Lines got;
    for (const std::string& s : lift)
      if (s.find("側壁  縦断") != std::string::npos || s.find("フーチング") != std::string::npos)
        got.push_back(s);
    EXPECT_EQ(got, c.rows);
    expect_adds_up(Lines(lift.begin() + 1, lift.end()));
    Lines pdt = file("23KTWAKU.PDT");
    EXPECT_EQ(std::count(pdt.begin(), pdt.end(), "$0  1行.PFM"), 3);
  }
}

// Top band 1.0 high, 0.5 below the crown, haunch 0.3, widening 0.3 at the walls and none at the
// partition, 2 x 1 chambers, one lift. Band bottom 11.0: hi = 12.5 - 1.0 - 1.3 = 10.2, hb = 1.5;
// Lc = 15 - 0.8 - 0.4 = 13.8, Lb = 13.2, Bb = 10 - 0.6 = 9.4.
TEST_F(Ktwaku, CaissonBandRowsAndMergedCorners) {
  eng::blk_rec& r = qlv_test::sample_caisson(0);
  qlv_test::set_chambers(r, 2, 1);
  qlv_test::set_band(r, 1.0, 0.5, 0.3, 0.3, 0.0, false);
  point(0, 0.0, 0.0, {0});
  Lines lift = section(run(), ",[型枠面積]", ",計,,");
  Lines band;
  for (const std::string& s : lift)
    if (s.rfind(",鉢巻部", 0) == 0 || s.rfind(",内側  縦断側", 0) == 0)
      band.push_back(s);
  const double s2 = std::sqrt(2.0);
  // Corners per chamber: (0.3, 0.3) twice and (0, 0.3) twice, so over both chambers
  // A(0.6) x4, B(0.3, 0.3) x8, A(0.3) x4, B(0.3 with w 0: type 4) x4; B(0 wide) has no area.
  EXPECT_EQ(band, (Lines{
                      ",内側  縦断側,13.800×10.200×4,563.040",
                      ",鉢巻部 内側 法平,13.200× 1.500×4,79.200",
                      ",鉢巻部 内側 法直, 9.400× 1.500×2,28.200",
                      plat::fmt(",鉢巻部 垂直ハンチ,√2× 0.200× 1.500×8,%1.3f", s2 * 0.2 * 1.5 * 8),
                      plat::fmt(",鉢巻部 水平ハンチ 法平,13.200×√( 0.300^2+ 0.300^2)×2,%1.3f",
                                13.2 * std::sqrt(0.18) * 2),
                      ",鉢巻部 水平ハンチ 法平,13.200× 0.300×2,7.920",
                      plat::fmt(",鉢巻部 水平ハンチ 法直, 9.400×√( 0.300^2+ 0.300^2)×2,%1.3f",
                                9.4 * std::sqrt(0.18) * 2),
                      plat::fmt(",鉢巻部 隅角部ハンチA,√2× 0.200×√{ 0.300^2+( 0.600/√2)^2}×4,%1.3f",
                                s2 * 0.2 * std::sqrt(0.09 + 0.18) * 4),
                      plat::fmt(",鉢巻部 隅角部ハンチB,1/2× 0.300×√( 0.300^2+ 0.300^2)×8,%1.3f",
                                0.5 * 0.3 * std::sqrt(0.18) * 8),
                      plat::fmt(",鉢巻部 隅角部ハンチA,√2× 0.200×√{ 0.300^2+( 0.300/√2)^2}×4,%1.3f",
                                s2 * 0.2 * std::sqrt(0.09 + 0.045) * 4),
                      ",鉢巻部 隅角部ハンチB,1/2× 0.300× 0.300×4,0.180",
                  }));
  expect_adds_up(Lines(lift.begin() + 1, lift.end()));
}

TEST_F(Ktwaku, AddCornerMergesEqualTypeAndSizes) {
  std::vector<eng::ktwaku_item> c;
  eng::add_ktwaku_corner(c, "A", 6, 0.2, 0.3, 0.6, 1);
  eng::add_ktwaku_corner(c, "B", 6, 0.2, 0.3, 0.60005, 1); // within 0.0001: merged, name kept
  eng::add_ktwaku_corner(c, "A", 2, 0.2, 0.3, 0.6, 1);     // other type
  eng::add_ktwaku_corner(c, "A", 6, 0.2, 0.3, 0.6002, 1);  // other size
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c[0].n, 2);
  EXPECT_EQ(c[0].name, "A");
}

// A haunch width of 0 leaves the haunch rows out; a clear length below zero (haunch 2.0: Lc =
// 15 - 0.8 - 0.6 - 16 = -2.4) is printed, so the lines still add up to the lift sum.
TEST_F(Ktwaku, ZeroAndNegativeAreas) {
  for (double a : {0.0, 2.0}) {
    SCOPED_TRACE(a);
    eng::blk_rec& r = qlv_test::sample_caisson(0);
    r.ksn_haunch[0] = a;
    point(0, 0.0, 0.0, {0});
    Lines lift = section(run(), ",[型枠面積]", ",計,,");
    const bool haunch = std::any_of(lift.begin(), lift.end(), [](const std::string& s) {
      return s.find("垂直ハンチ") != std::string::npos;
    });
    EXPECT_EQ(haunch, a > 0.0);
    if (a > 0.0) {
      EXPECT_NE(std::find(lift.begin(), lift.end(), ",内側  縦断側,-2.400× 9.700×4,-93.120"),
                lift.end());
    }
    expect_adds_up(Lines(lift.begin() + 1, lift.end()));
  }
}

// Coverage-sample cellular block: no footing, 2 x 2 chambers, B 6, L 5, H 6, walls 0.4 and
// partitions 0.3, haunch 0.15. Lc = 5 - 0.8 - 0.3 - 0.6 = 3.3, Bc = 6 - 0.8 - 0.3 - 0.6 = 4.3.
eng::blk_rec& cellular(int slot, int footing) {
  eng::blk_rec& r = g.blk_tbl[slot];
  std::memset(&r, 0, sizeof r);
  r.kind = 3;
  r.ksn_footing = eng::footing_of(footing);
  std::snprintf(r.ksn_name, sizeof r.ksn_name, "CELL");
  r.ksn_cell_cnt_x = r.ksn_cell_cnt_y = 2;
  const double h[] = {6.0, 0.0, 0.5, 0.0}, b[] = {6.0, 0.8, 0.4, 0.3}, l[] = {5.0, 0.4, 0.3, 0.0};
  const double a[] = {0.15, 0.0, 0.2, 0.0};
  for (int i = 0; i < 4; ++i) {
    r.ksn_h[i] = h[i];
    r.ksn_b[i] = b[i];
    r.ksn_l[i] = l[i];
    r.ksn_haunch[i] = a[i];
  }
  g.blk_no[slot] = slot;
  return r;
}

TEST_F(Ktwaku, CellularFormwork) {
  struct Case {
    int footing;
    Lines rows;
  };
  const Case cases[] = {
      {5,
       {",,側壁  縦断側, 5.000× 6.000×2,60.000", ",,側壁  横断側, 6.000× 6.000×2,72.000",
        ",,内側  縦断側, 3.300× 6.000×4,79.200", ",,内側  横断側, 4.300× 6.000×4,103.200",
        ",,垂直ハンチ,√2× 0.150× 6.000×16,20.365", ",,合計,,334.765"}},
      // Sea-side trapezoid: hf = 6 - 0.5 - 0.2 = 5.3.
      {4,
       {",,側壁  縦断側(海側), 5.000× 5.300,26.500", ",,側壁  縦断側(陸側), 5.000× 6.000,30.000",
        ",,側壁  横断側, 6.000× 6.000×2,72.000", ",,内側  縦断側, 3.300× 6.000×4,79.200",
        ",,内側  横断側, 4.300× 6.000×4,103.200", ",,垂直ハンチ,√2× 0.150× 6.000×16,20.365",
        ",,フーチング縦断側, 5.000× 0.500,2.500", ",,フーチング横断側, 0.800× 0.500×2,0.800",
        ",,フーチングハンチ横断側,1/2× 0.800× 0.200×2,0.160", ",,合計,,334.725"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.footing);
    cellular(1, c.footing);
    point(0, 0.0, 0.0, {1});
    Lines csv = run();
    EXPECT_EQ(csv[0], ",〔CELL〕");
    EXPECT_EQ(section(csv, ",,名称,計算式,数量 (m2)", ",,合計"), c.rows);
  }
}

// L-shaped block of shape 1 with two counterforts: H 5.0, Tt 0.5, Hf 1.0, Ha 0.5, L 3.6, Tz 0.5,
// Lf 0.4, La 0.5, B 4.0, Tf 0.35, Sh 0.2, Sa 0.2. Lt = 4.1, u = 2.7, v = 3.5, haunch not cut.
eng::blk_rec& l_block(int slot, int shape) {
  eng::blk_rec& r = g.blk_tbl[slot];
  std::memset(&r, 0, sizeof r);
  r.kind = r.lbk_kind = 5;
  r.lbk_shape = static_cast<std::int16_t>(shape);
  std::snprintf(r.lbk_name, sizeof r.lbk_name, "LBK");
  r.lbk_i1 = 2;
  const double d[4][4] = {
      {5.0, 0.5, 1.0, 0.5}, {3.6, 0.5, 0.4, 0.5}, {4.0, 0.35, 0, 0}, {0.2, 0.2, 0, 0}};
  std::memcpy(r.lbk_dim, d, sizeof d);
  g.blk_no[slot] = slot;
  return r;
}

TEST_F(Ktwaku, LBlockFormworkByHand) {
  l_block(2, 1);
  point(0, 0.0, 0.0, {2});
  Lines csv = run();
  EXPECT_EQ(section(csv, ",,名称,計算式,数量 (m2)", ",,合計"),
            (Lines{
                ",,底版(側面),3.600×0.500×2,3.600",
                ",,底版(背面),4.000×0.500,2.000",
                ",,フーチング(側面),0.500×0.500×2,0.500",
                ",,フーチング(前面),0.500×4.000,2.000",
                ",,フーチングハンチ(側面),1/2×0.200×0.200×2,0.040",
                ",,フーチングハンチ(前面),√2×0.200×4.000,1.131",
                ",,前壁(前面),4.300×4.000,17.200",
                ",,前壁(背面),2.500×4.300,10.750",
                ",,前壁(側面),0.500×4.500×2,4.500",
                ",,扶壁(側面:縦),0.200×4.300×4,3.440",
                ",,扶壁(側面:三角),1/2×2.700×3.500×4,18.900",
                ",,扶壁(側面:横),2.700×0.800×4,8.640",
                ",,扶壁(背面),0.350×1.000×2,0.700",
                ",,扶壁(背面:傾斜),√(2.700$U2$Z + 3.500$U2$Z)×0.350×2,3.094",
                ",,水平ハンチ:横断(側面),√2×0.200×2.900×4,3.281",
                ",,水平ハンチ:横断(背面),1/2×0.200×0.200×4,0.080",
                ",,水平ハンチ:縦断(側面),1/2×0.200×0.200×2,0.040",
                ",,水平ハンチ:縦断(背面),√2×0.200×2.500,0.707",
                ",,垂直ハンチ,√2×0.200×4.300×4,4.865",
                ",,隅角部ハンチ,1/2×√3×0.200×0.200×4,0.139",
                ",,合計,,85.607",
            }));
  EXPECT_EQ(section(csv, ",, [底面型枠]", ",,底 面 積")[1], ",,底 面 積,4.100×4.000,16.400");
}

// Haunch cut by the sloped back: Hf 0.1, so v = 4.4 and w = 2.7 / 4.4 x 0.1; and a sloped back of
// no height (Hf = H - Tt) with Sh above Hf, which is taken as not cut instead of dividing by 0.
TEST_F(Ktwaku, LBlockHaunchCutAndFlatBack) {
  eng::blk_rec& r = l_block(0, 1);
  r.lbk_dim[0][2] = 0.1;
  point(0, 0.0, 0.0, {0});
  Lines rows = section(run(), ",,名称,計算式,数量 (m2)", ",,合計");
  const double w = 2.7 / 4.4 * 0.1;
  EXPECT_NE(std::find(rows.begin(), rows.end(),
                      plat::fmt(",,水平ハンチ:横断(側面),√2×0.200×(2.900+%1.3f)×1/2×4,%1.3f",
                                2.9 - w, std::sqrt(2.0) * 0.2 * (2.9 + 2.9 - w) * 0.5 * 4)),
            rows.end());
  EXPECT_NE(std::find(rows.begin(), rows.end(),
                      plat::fmt(",,水平ハンチ:横断(背面),1/2×0.200×%1.3f×4,%1.3f",
                                std::sqrt(0.04 + w * w), 0.2 * 0.5 * std::sqrt(0.04 + w * w) * 4)),
            rows.end());

  r.lbk_dim[0][2] = 4.5; // Hf = H - Tt
  r.lbk_dim[3][0] = 4.6; // Sh > Hf
  rows = section(run(), ",,名称,計算式,数量 (m2)", ",,合計");
  EXPECT_NE(std::find(rows.begin(), rows.end(), ",,水平ハンチ:横断(背面),1/2×4.600×4.600×4,42.320"),
            rows.end());
}

// Shape 3 keeps other quantities in the dimension fields: its formwork is not computed.
TEST_F(Ktwaku, LBlockInclinedFrontWallHasNoFormwork) {
  l_block(0, 3);
  point(0, 0.0, 0.0, {0});
  Lines csv = run();
  EXPECT_EQ(csv, (Lines{",〔LBK〕", ",, [型  枠]  前壁傾斜形状の型枠は算定対象外", "", ""}));
  Lines pdt = file("23KTWAKU.PDT");
  EXPECT_NE(std::find(pdt.begin(), pdt.end(), "00    [型  枠]  前壁傾斜形状の型枠は算定対象外"),
            pdt.end());
}

// The concrete table of a cellular or L-shaped block comes from its main weight piece.
TEST_F(Ktwaku, ConcreteTableFromTheMainPiece) {
  cellular(0, 5);
  point(0, 0.0, 0.0, {0});
  Lines csv = run();
  EXPECT_EQ(csv[1], ",, [型  枠]"); // no main piece: no table

  eng::blk_pc_rec& other = eng::add_blk_pc(eng::jijyu_pc[0]);
  other.blk = 0;
  other.cont = 1;
  eng::blk_pc_rec& pc = eng::add_blk_pc(eng::jijyu_pc[0]);
  pc.blk = 0;
  pc.cont = 0;
  pc.mem_cnt = 2;
  std::snprintf(pc.mem[0].name, eng::kPcNameLen, "  WALL  ");
  std::snprintf(pc.mem[0].note, eng::kPcNameLen, "    ");
  pc.mem[0].div = 2;
  pc.mem[0].n = 4;
  pc.mem[0].b = 1.0, pc.mem[0].h = 2.0, pc.mem[0].l = 3.0, pc.mem[0].v = 12.0; // 6 / 2 x 4
  std::snprintf(pc.mem[1].name, eng::kPcNameLen, "SLIT");
  std::snprintf(pc.mem[1].note, eng::kPcNameLen, "A");
  pc.mem[1].div = -1;
  pc.mem[1].n = 1;
  pc.mem[1].b = 0.5, pc.mem[1].h = 2.0, pc.mem[1].l = 1.0, pc.mem[1].v = -1.0;
  pc.sum_v = 11.0;
  csv = run();
  EXPECT_EQ(Lines(csv.begin() + 1, csv.begin() + 7),
            (Lines{",, [コンクリート]", ",,名称,計算式,V (m3)",
                   ",,WALL , 1.000× 2.000× 3.000×1/2×4,12.000",
                   ",,SLIT A,- 0.500× 2.000× 1.000,-1.000", ",,合計,,11.000", ""}));
}

TEST_F(Ktwaku, TrimBlanks) {
  struct Case {
    const char* in;
    const char* out;
    int removed;
  };
  const Case cases[] = {{"  ab c  ", "ab c", 4},
                        {"abc", "abc", 0},
                        {"    ", "", 4},
                        {"", "", 0},
                        {"\x81\x40x ", "\x81\x40x", 1}}; // a full-width blank stays
  for (const Case& c : cases) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s", c.in);
    EXPECT_EQ(eng::trim_blanks(buf), c.removed) << c.in;
    EXPECT_STREQ(buf, c.out);
  }
  EXPECT_EQ(eng::trim_blanks(nullptr), -1);
}

// Only a related caisson, cellular or L-shaped block brings the report about; every such block
// is then reported in label order, related or not.
TEST_F(Ktwaku, SelectionAndOrder) {
  plat::write_file_bytes(folder() / kCsv, "old");
  rectangle(0, 0.0, 0.0, 1.0, 1.0, 24.0, 24.0);
  l_block(1, 1);
  cellular(2, 5);
  point(0, 0.0, 0.0, {0});
  eng::write_ktwaku_pdt();
  EXPECT_EQ(qlv_test::read_text(folder() / kCsv), "old");
  EXPECT_FALSE(std::filesystem::exists(folder() / "23KTWAKU.PDT"));

  g.blk_no[1] = 5; // the L-block after the cellular one
  g.knt_tbl[0].blk_sw[2] = 1;
  Lines csv = run();
  Lines titles;
  for (const std::string& s : csv)
    if (s.rfind(",〔", 0) == 0)
      titles.push_back(s);
  EXPECT_EQ(titles, (Lines{",〔CELL〕", ",〔LBK〕"}));
}

TEST_F(Ktwaku, UnwritableFileStopsTheRun) {
  qlv_test::sample_caisson(0);
  point(0, 0.0, 0.0, {0});
  std::filesystem::create_directory(folder() / kCsv);
  auto stop = stop_of([] { eng::write_ktwaku_pdt(); });
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->text, "帳票-型枠の算定  型枠の算定.CSV OPEN不可\n同じ名前のフォルダがあります。");
  EXPECT_EQ(ui().messages.back().caption, "error");
  EXPECT_EQ(stop->mode_flg, "-1\r\n");
}

} // namespace
