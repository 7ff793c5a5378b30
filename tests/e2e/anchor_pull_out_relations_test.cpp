// The anchor's head judged for each study point that takes the anchor, and the pull-out check's
// load rows and coefficients, in the coverage sample: its anchor acts at (4.5, 2.0) on the cap's
// top at both study points, Sec.1 on plane 0.0 under the cap (x 2.5 to 6.0, 0.0 to 2.0, its back
// face at x 6.0) and the wave-absorbing block, Sec.2 on plane -6.0 under the cellular block as
// well (x 0 to 6.0, -6.0 to 0.0); the crown is 2.0 and the pull-out load row runs from 2.0 down to
// 0.0. Each case's box as the check before a run shows it, in the process (the engine's side is
// the relation table's end-to-end test).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/check/relation_check.h"
#include "main/project/project.h"
#include "platform/messages.h"
#include "rules/relations/loads.h"
#include "rules/relations/relation.h"
#include "tests/e2e/support/changed_sample.h"

namespace {

using qlv::Project;

struct Case {
  const char* what;
  void (*change)(Project&);
  std::vector<std::string> lines; // each listed in the row's box; empty: no box
  std::vector<std::string> not_listed = {};
};

std::string BoxOf(const qlv::MessageRecorder& msg, const eng::Relation& r) {
  for (const auto& e : msg.entries)
    if (e.caption == r.caption && e.text.rfind(r.head, 0) == 0)
      return e.text;
  return "";
}

void Check(const eng::Relation& r, const Case& c) {
  SCOPED_TRACE(std::string(r.key) + ": " + c.what);
  const qlv_test::ChangedSample s = qlv_test::build_changed_sample("coverage", c.change);
  ASSERT_NE(s.project, nullptr);
  qlv::MessageRecorder msg;
  const int result = qlv::CheckInputRelations(*s.project, msg);
  const std::string box = BoxOf(msg, r);
  if (c.lines.empty()) {
    EXPECT_EQ(box, "");
    return;
  }
  for (const std::string& line : c.lines)
    EXPECT_NE(box.find("\r\n" + line + "\r\n"), std::string::npos) << line << "\n" << box;
  for (const std::string& part : c.not_listed)
    EXPECT_EQ(box.find(part), std::string::npos) << part << "\n" << box;
  EXPECT_EQ(result, r.judgement == eng::Judgement::stop ? 1 : 0) << "every question answered Yes";
}

void Head(Project& p, double x, double y) {
  p.AnkaX = x;
  p.AnkaY = y;
}

TEST(AnchorHeadRelation, EachStudyPointJudgesTheHeadAgainstItsOwnPlaneAndBlocks) {
  const Case cases[] = {
      // 5.9 m below Sec.1's plane, inside the cellular block of Sec.2: asked at Sec.1 alone.
      {"head at y -5.9 inside the cellular block",
       [](Project& p) { Head(p, 4.5, -5.9); },
       {"  検討点 Sec.1   設置位置 (4.500, -5.900) ,   関連ブロックからの距離 = 5.900 ,   "
        "検討面の高さ = 0.000"},
       {"Sec.2"}},
      // On a wale against the cellular block's back face, 0.5 m below the cap's corner (6, 0):
      // sqrt(0.05² + 0.5²) = 0.502 from Sec.1's blocks.
      {"head on a wale 0.5 m below Sec.1's plane",
       [](Project& p) { Head(p, 6.05, -0.5); },
       {"  検討点 Sec.1   設置位置 (6.050, -0.500) ,   関連ブロックからの距離 = 0.502 ,   "
        "検討面の高さ = 0.000"},
       {"Sec.2"}},
      // 2.01 m behind the cap's back face, on both points' blocks.
      {"head just beyond the reach",
       [](Project& p) { Head(p, 8.01, 1.0); },
       {"  検討点 Sec.1   設置位置 (8.010, 1.000) ,   関連ブロックからの距離 = 2.010",
        "  検討点 Sec.2   設置位置 (8.010, 1.000) ,   関連ブロックからの距離 = 2.010"},
       {"検討面の高さ"}},
      {"head just beyond the reach, Sec.2 alone taking the anchor",
       [](Project& p) {
         Head(p, 8.01, 1.0);
         p.KntAnkaSw[0] = 0;
       },
       {"  検討点 Sec.2   設置位置 (8.010, 1.000) ,   関連ブロックからの距離 = 2.010"},
       {"Sec.1"}},
      {"head just inside the reach", [](Project& p) { Head(p, 7.99, 1.0); }, {}},
      {"head on a wale 0.05 m behind the cap's back face",
       [](Project& p) { Head(p, 6.05, 1.0); },
       {}},
      {"head on the cap's back face", [](Project& p) { Head(p, 6.0, 1.5); }, {}},
      {"head at Sec.1's plane on the back face", [](Project& p) { Head(p, 6.0, 0.0); }, {}},
      {"head on a wale below Sec.1's plane, Sec.2 alone taking the anchor",
       [](Project& p) {
         Head(p, 6.05, -0.5);
         p.KntAnkaSw[0] = 0;
       },
       {}},
      {"head far off with the anchor method off",
       [](Project& p) {
         Head(p, 30.0, -30.0);
         p.AnkaOn = 0;
       },
       {}},
  };
  for (const Case& c : cases)
    Check(eng::rel::anchor_head_off_wall, c);
}

TEST(AnchorHeadRelation, TheReachAndThePlaneAtTheirBounds) {
  EXPECT_EQ(eng::rel::kWallPointReach, 2.0);
  struct Bound {
    double head_y, plane, tolerance, distance;
    bool sound;
  } cases[] = {
      {1.0, 0.0, 0.0001, 2.0, true},      {1.0, 0.0, 0.0001, 2.0001, false},
      {1.0, 0.0, 0.0001, 0.0, true},      {-0.00005, 0.0, 0.0001, 0.0, true},
      {-0.0002, 0.0, 0.0001, 0.0, false}, {-0.0009, 0.0, 0.001, 0.0, true},
      {-0.0011, 0.0, 0.001, 0.0, false},  {-5.9, 0.0, 0.0001, 0.0, false},
      {-5.9, -6.0, 0.0001, 0.0, true},
  };
  for (const Bound& b : cases)
    EXPECT_EQ(eng::anchor_head_sound(b.head_y, b.plane, b.tolerance, b.distance), b.sound)
        << b.head_y << " " << b.plane << " " << b.distance;
}

TEST(PullOutRelations, ARowReachingAboveTheCrownAsksByItsTop) {
  const Case cases[] = {
      {"row from +5 down to 0 under the crown 2.0",
       [](Project& p) { p.SnakaTop[0] = 5.0; },
       {"  載荷重1 (5.000 ～ 0.000)   天端高 = 2.000"}},
      {"row topped 0.01 above the crown",
       [](Project& p) { p.SnakaTop[0] = 2.01; },
       {"  載荷重1 (2.010 ～ 0.000)   天端高 = 2.000"}},
      {"row topped at the crown", [](Project&) {}, {}},
      {"two rows under the crown",
       [](Project& p) {
         p.SnakaBot[0] = 1.0;
         p.SnakaLayCnt = 2;
         p.SnakaTop[1] = 1.0, p.SnakaBot[1] = 0.0;
         p.SnakaGamma[1] = 20.0, p.SnakaGammaW[1] = 10.0;
       },
       {}},
  };
  for (const Case& c : cases)
    Check(eng::rel::pull_out_row_above_crown, c);
  EXPECT_TRUE(eng::load_row_above_crown(2.0002, 2.0));
  EXPECT_FALSE(eng::load_row_above_crown(2.00005, 2.0));
}

TEST(PullOutRelations, ANegativeCoefficientStopsOneAbove1Asks) {
  const Case signs[] = {
      {"K -0.6",
       [](Project& p) { p.SnakaK = -0.6; },
       {"  土圧係数 K = -0.600"},
       {"  摩擦係数 f ="}},
      {"f -0.7",
       [](Project& p) { p.SnakaF = -0.7; },
       {"  摩擦係数 f = -0.700"},
       {"  土圧係数 K ="}},
      {"K and f both negative",
       [](Project& p) { p.SnakaK = -0.6, p.SnakaF = -0.7; },
       {"  土圧係数 K = -0.600", "  摩擦係数 f = -0.700"}},
      // Just below 0 beyond the tolerance: a bound moved toward -0.5 or to 0 tells them apart.
      {"K -0.001",
       [](Project& p) { p.SnakaK = -0.001; },
       {"  土圧係数 K = -0.001"},
       {"  摩擦係数 f ="}},
      {"f -0.001",
       [](Project& p) { p.SnakaF = -0.001; },
       {"  摩擦係数 f = -0.001"},
       {"  土圧係数 K ="}},
      // No fill pressure or no wall friction: the fill resists nothing, on the safe side.
      {"K and f 0", [](Project& p) { p.SnakaK = p.SnakaF = 0.0; }, {}},
      {"K 0 beside f 0.7", [](Project& p) { p.SnakaK = 0.0; }, {}},
      {"f 0 beside K 0.6", [](Project& p) { p.SnakaF = 0.0; }, {}},
      {"K -0.6 with the check off",
       [](Project& p) {
         p.SnakaK = -0.6;
         p.SnakaSw = 0;
       },
       {}},
  };
  for (const Case& c : signs)
    Check(eng::rel::pull_out_coefficient_sign, c);
  const Case sizes[] = {
      {"K 1.2", [](Project& p) { p.SnakaK = 1.2; }, {"  土圧係数 K = 1.200"}, {"  摩擦係数 f ="}},
      {"f 1.05", [](Project& p) { p.SnakaF = 1.05; }, {"  摩擦係数 f = 1.050"}, {"  土圧係数 K ="}},
      {"K and f 1.0", [](Project& p) { p.SnakaK = p.SnakaF = 1.0; }, {}},
      {"the sample's K 0.6 and f 0.7", [](Project&) {}, {}},
      {"K 1.2 with the check off",
       [](Project& p) {
         p.SnakaK = 1.2;
         p.SnakaSw = 0;
       },
       {}},
  };
  for (const Case& c : sizes)
    Check(eng::rel::pull_out_coefficient_size, c);
}

} // namespace
