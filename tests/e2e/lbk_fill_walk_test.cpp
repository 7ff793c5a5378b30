// An L-shaped block's fill layers stack down from the crest of its fill space, H - Tt above the
// base (for the inclined front wall, the crest of the back face less the haunch): layers that add
// up to more reach into the bottom slab, fewer leave a gap above it. A vertical wave-absorbing
// block's unit weights follow from its weight and volume: one lighter than the water its concrete
// displaces floats. Expectations are hand figures: the l_block sample's block A is 5.0 high on a
// 0.5 slab with layers of 1.5 and 3.0 (a space of 4.5); its record opens VNQBLK.CAL on line 3, so
// the layer thicknesses are on line 30. The block wall's block C, made a vertical wave-absorbing
// block, opens on line 77 with its weight on line 87, under water of 10.1.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "main/check/check_common.h"
#include "main/check/input_check.h"
#include "main/project/block_outline.h"
#include "main/project/project.h"
#include "platform/messages.h"
#include "rules/relations/blocks.h"
#include "rules/relations/relation.h"
#include "tests/e2e/input_domain_layout.h"
#include "tests/e2e/relation_breaches.h"
#include "tests/e2e/relation_finding.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/e2e/support/walk_projects.h"

namespace relation_test {

using qlv::Project;

// Block C of the block wall sample (a 2.4 x 2.5 rectangle from (0, 0)) as a vertical
// wave-absorbing block of 6 m³ of concrete weighing `w` kN.
void UprightBlockC(Project& p, double w) {
  qlv::BlkRec& b = p.BlkDat[2];
  b.Kind = qlv::kKindSho;
  b.ShoX = b.ShoY = 0.0;
  b.ShoB = 2.4, b.ShoH = 2.5, b.ShoL = 1.0, b.ShoSlope = 0.0;
  b.ShoW = w, b.ShoV = 6.0;
  b.ShoGamma = {w / 6.0, (w - 10.1 * 6.0) / 6.0};
  b.ShoGX = 1.2, b.ShoGY = 1.25;
  b.ShoPsf = 1;
  qlv::CalcBlkOutline(p, 2);
}

const Breaches kBlockFillWeightBreaches = {
    // The slab typed for the height: no front wall, no backfill.
    {"lbk_height",
     {{"bottom slab Tt 5.5 under a height H of 5.0", "l_block",
       [](Project& p) {
         qlv::BlkRec& k = p.BlkDat[0];
         k.LbkDimH[1] = 5.5;
         k.LbkDimH[2] = 0.0;
         k.LbkLyrCnt = 0;
         qlv::CalcBlkOutline(p, 0);
       },
       "  ブロックA   全高 H = 5.000 ,   底版厚 Tt = 5.500",
       "ブロックAの全高 H 5 が底版厚 Tt 5.5 より小さくなっています。"}}},
    {"lbk_fill_depth",
     {{"lower layer 3.5 for 3.0: 0.5 into the bottom slab", "l_block",
       [](Project& p) { p.BlkDat[0].LbkLyrT[1] = 3.5; },
       "  ブロックA   裏込め材   層厚合計 = 5.000 ,   有効層厚 = 4.500",
       "(VNQBLK.CAL) の 30 行目 1 番目のブロックAの裏込め材の層厚の合計 5 が裏込め材有効層厚 4.5 "
       "と一致しません。"},
      {"lower layer 2.0 for 3.0: a gap of 1.0 over the slab", "l_block",
       [](Project& p) { p.BlkDat[0].LbkLyrT[1] = 2.0; },
       "  ブロックA   裏込め材   層厚合計 = 3.500 ,   有効層厚 = 4.500",
       "ブロックAの裏込め材の層厚の合計 3.5 が裏込め材有効層厚 4.5 と一致しません。"}}},
    {"sho_weight",
     // 22.6 kN/m³ x 6 m³ typed in tonnes (135.6 / 9.81): lighter than 10.1 x 6 of water.
     {{"block C's weight typed in tonnes", "block_wall",
       [](Project& p) { UprightBlockC(p, 13.823); }, "   ブロックC   W = 13.823 ,   γw×V = 60.600",
       "(VNQBLK.CAL) の 87 行目 1 番目のブロックCの実重量 13.823 が水の単位体積重量×コンクリート"
       "体積 60.6 以下です。"}}},
};

} // namespace relation_test

namespace {

using qlv::Project;

// The inclined front wall's fill space against the closed form sin(atan(a / b)) = a / √(a² + b²):
// H 5, Tt 0.5, the vertical part Ha 0.7, Lz 0.9, Tz 0.4, Sh 0.25 (Lz apart from Tz + Sh, so
// that taking one for the other, or leaving Sh out, moves the crest).
TEST(LbkFillSpace, TheInclinedFrontsBackFaceCrestLessTheSlab) {
  const double sin_theta = 0.9 / std::sqrt(0.9 * 0.9 + 4.3 * 4.3);
  EXPECT_NEAR(eng::lbk_fill_space(3, 5.0, 0.5, 0.7, 0.9, 0.4, 0.25),
              5.0 - (0.4 + 0.25) * sin_theta - 0.5, 1e-12);
  // A crest the block dialog rounded (by up to 0.0009) and held the sum to (0.0001) fits; a sum
  // 3 mm off does not.
  const double space = eng::lbk_fill_space(3, 5.0, 0.5, 0.7, 0.9, 0.4, 0.25);
  EXPECT_TRUE(eng::lbk_fill_fits(space + 0.001, space));
  EXPECT_TRUE(eng::lbk_fill_fits(space - 0.001, space));
  EXPECT_FALSE(eng::lbk_fill_fits(space + 0.003, space));
  EXPECT_FALSE(eng::lbk_fill_fits(space - 0.003, space));
  // The other shapes fill H - Tt whatever their footing.
  for (int shape : {1, 2, 4})
    EXPECT_DOUBLE_EQ(eng::lbk_fill_space(shape, 5.0, 0.5, 0.7, 0.9, 0.4, 0.25), 4.5) << shape;
}

// Every fill layer of every L-shaped block in use in the walked projects, as the layout gives
// them, 0.5 m thicker and then 0.5 m thinner: a stop naming the block, and QLVCAL's check names
// the file and the line of the thicknesses.
TEST(LbkFillWalk, EveryLayerThickerOrThinnerStopsNamingTheBlock) {
  int walked = 0;
  for (const char* id : qlv_test::WalkedIds()) {
    const auto files = qlv_test::walked_input_files(id);
    ASSERT_EQ(files.size(), 4u) << id;
    const input_layout::FieldKinds kinds = input_layout::field_kinds(files);
    const std::unique_ptr<Project> p = qlv_test::build_walked(id).project;
    ASSERT_NE(p, nullptr) << id;
    for (const input_layout::LevelStack& st : input_layout::level_stacks(files)) {
      if (st.stack != input_layout::Stack::lbk_fill)
        continue;
      const int slot = st.index;
      for (const input_layout::FieldKey& item : st.items) {
        if (!kinds.fields.at(item).used)
          continue;
        const int j = std::get<2>(item) - 1, line = std::get<1>(item);
        for (const double d : {0.5, -0.5}) {
          SCOPED_TRACE(std::string(id) + ": block slot " + std::to_string(slot) + " layer " +
                       std::to_string(j + 1) + (d > 0 ? " thicker" : " thinner"));
          ++walked;
          qlv_test::ChangedSample s = qlv_test::build_walked(
              id, [slot, j, d](Project& q) { q.BlkDat[slot].LbkLyrT[j] += d; });
          ASSERT_NE(s.project, nullptr);
          qlv::MessageRecorder msg;
          EXPECT_EQ(qlv::CheckInputData(*s.project, msg), 1);
          const auto* box = qlv_test::box_of(msg, eng::rel::lbk_fill_depth);
          ASSERT_NE(box, nullptr) << "no stop of the fill layers";
          EXPECT_FALSE(box->question);
          EXPECT_NE(
              box->text.find("  " + qlv::check::BlockName(*p, slot) + "   裏込め材   層厚合計 = "),
              std::string::npos)
              << box->text;
          const qlv_test::EngineCheck c = qlv_test::check_relations_in_process(s);
          ASSERT_EQ(c.stopped, "");
          ASSERT_TRUE(c.finding);
          EXPECT_EQ(c.finding->key, "lbk_fill_depth");
          EXPECT_NE(c.finding->message.find("(VNQBLK.CAL) の " + std::to_string(line) + " 行目"),
                    std::string::npos)
              << c.finding->message;
        }
      }
    }
  }
  EXPECT_GT(walked, 0) << "no L-shaped block's fill layer in use in any walked project";
}

// Values beside the broken ones that describe a wall: no box of the row, nothing found in the
// engine.
TEST(LbkFillWalk, SoundNeighboursPass) {
  struct Case {
    const char* what;
    const eng::Relation& row;
    const char* sample;
    void (*change)(Project&);
  } cases[] = {
      {"0.7 m moved from the lower layer to the upper", eng::rel::lbk_fill_depth, "l_block",
       [](Project& p) {
         p.BlkDat[0].LbkLyrT[0] = 2.2;
         p.BlkDat[0].LbkLyrT[1] = 2.3;
       }},
      // Typing precision: a layer carried to four decimals.
      {"lower layer 3.0005", eng::rel::lbk_fill_depth, "l_block",
       [](Project& p) { p.BlkDat[0].LbkLyrT[1] = 3.0005; }},
      {"a void layer on top, the rest below it", eng::rel::lbk_fill_depth, "l_block",
       [](Project& p) {
         qlv::BlkRec& b = p.BlkDat[0];
         b.LbkLyrCnt = 3;
         b.LbkLyrName[2] = b.LbkLyrName[1], b.LbkLyrT[2] = 2.5;
         b.LbkLyrGammaSat[2] = b.LbkLyrGammaSat[1], b.LbkLyrGammaWet[2] = b.LbkLyrGammaWet[1];
         b.LbkLyrGammaSub[2] = b.LbkLyrGammaSub[1], b.LbkLyrPsf[2] = b.LbkLyrPsf[1];
         b.LbkLyrName[1] = b.LbkLyrName[0], b.LbkLyrT[1] = 1.5;
         b.LbkLyrGammaSat[1] = b.LbkLyrGammaSat[0], b.LbkLyrGammaWet[1] = b.LbkLyrGammaWet[0];
         b.LbkLyrGammaSub[1] = b.LbkLyrGammaSub[0], b.LbkLyrPsf[1] = b.LbkLyrPsf[0];
         b.LbkLyrName[0] = "空", b.LbkLyrT[0] = 0.5;
         b.LbkLyrGammaSat[0] = b.LbkLyrGammaWet[0] = b.LbkLyrGammaSub[0] = 0.0;
       }},
      {"block C of 22.6 kN/m³ concrete", eng::rel::sho_weight, "block_wall",
       [](Project& p) { relation_test::UprightBlockC(p, 22.6 * 6.0); }},
      // Lightweight concrete just heavier than the water it displaces.
      {"block C of 10.2 kN/m³", eng::rel::sho_weight, "block_wall",
       [](Project& p) { relation_test::UprightBlockC(p, 10.2 * 6.0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qlv_test::ChangedSample s = qlv_test::build_changed_sample(c.sample, c.change);
    ASSERT_NE(s.project, nullptr);
    qlv::MessageRecorder msg;
    qlv::CheckInputData(*s.project, msg);
    EXPECT_EQ(qlv_test::box_of(msg, c.row), nullptr) << qlv_test::box_of(msg, c.row)->text;
    const qlv_test::EngineCheck e = qlv_test::check_relations_in_process(s);
    ASSERT_EQ(e.stopped, "");
    if (e.finding) {
      EXPECT_NE(e.finding->key, c.row.key) << e.finding->message;
    }
  }
}

} // namespace
