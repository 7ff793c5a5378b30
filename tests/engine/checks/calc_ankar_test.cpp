// Anchor method: required tensions against their closed forms, the catalogue choice, the anchor
// forces in the re-check and the anchorage length.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

#include "engine/checks/calc_ankar.h"
#include "engine/checks/calc_shousa.h"
#include "platform/text_file.h"
#include "tests/engine/checks/ankar_fixture.h"

namespace {

using eng::ankar_tbl;
using eng::g;
using eng::shousa_tbl;
namespace item = eng::item;

constexpr double kDeg = 3.14159265358979323846 / 180.0;
using CalcAnkar = qlv_test::AnkarTest;

TEST_F(CalcAnkar, SlidingTensionByHand) {
  // ankth_sw 0: T = (Fs H - mu V) / (Fs cos a + mu sin a) = (120 - 90) / (1.039230 + 0.3)
  //   = 30 / 1.339230 = 22.40092, up to 22.401. Check: TV = 11.201 (22.401 x 0.5 = 11.2005,
  //   half up), TH = 22.401 x 0.866025 = 19.400; R = (150 + 11.201) 0.6 = 96.721,
  //   S = 100 - 19.400 = 80.600, F = 1.20001 -> 1.200: the search stops at once.
  // ankth_sw 1: T = 30 / (0.3 + 0.866025) = 25.72847, up to 25.729; TV 12.865, TH 22.282,
  //   R = 162.865 x 0.6 + 22.282 = 120.001, S = 100, F = 1.200.
  struct Case {
    const char* name;
    int ankth_sw;
    double t;
  };
  const Case cases[] = {{"horizontal part relieves the action", 0, 22.401},
                        {"horizontal part resists", 1, 25.729}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    g.ankth_sw = k.ankth_sw;
    eng::calc_ankar();
    EXPECT_NEAR(ankar_tbl.ankar_req[0][0][0][0], k.t, 1e-9);
    EXPECT_DOUBLE_EQ(ankar_tbl.ankar_req[0][0][0][1], 0.0); // Fo MH - MV < 0
    EXPECT_NEAR(ankar_tbl.ankar_t[0], k.t, 1e-9);
    EXPECT_EQ(eng::ankar_on, 1);
  }

  // The search from a start one step short: H 80, V 100, mu 0.55; at 31.197 TV 15.599 (half up
  // of 15.5985), TH 27.017, R = 115.599 x 0.55 = 63.579, S = 52.983, F = 1.19999 -> 1.199;
  // at 31.198 TV 15.599, TH 27.018, S 52.982, F = 1.20002 -> 1.200.
  double t = 0.0;
  g.ankth_sw = 0;
  eng::ankar_search(0, 31.197, 30.0 * kDeg, 0.55, 100.0, 80.0, 0.0, 0.0, 0.0, 0.0, 1.2, t);
  EXPECT_NEAR(t, 31.198, 1e-9);
}

TEST_F(CalcAnkar, AnchorForcesLengthAndRecheck) {
  // T 22.401: TV 11.201, TH 19.400, per anchor 2 x 22.401 = 44.802 (44.802 does not fit the
  // entry of exactly 44.802: the first fitting entry is the third).
  // Moments: TV dx = 11.201 x 2 = 22.402, TH dy = 19.400 x 3 = 58.200.
  // Tendon: la1 = 44.802 x 1000 / (pi 12.7 x 1.6) = 44802 / 63.8372 = 701.8 mm.
  // Body: la2 = 44802 x 2.5 / (pi 115 x 0.1) = 112005 / 36.1283 = 3100.2 mm; up to 1 m: 4.0 m,
  // above the minimum 3.0: length 4.0 m.
  eng::calc_shousa();
  EXPECT_EQ(eng::ankar_sel, 2);
  EXPECT_DOUBLE_EQ(ankar_tbl.ankar_tv[0], 11.201);
  EXPECT_DOUBLE_EQ(ankar_tbl.ankar_th[0], 19.4);
  EXPECT_DOUBLE_EQ(ankar_tbl.ankar_tt[0], 44.802);
  EXPECT_DOUBLE_EQ(ankar_tbl.ankar_la1[0], 701.8);
  EXPECT_DOUBLE_EQ(ankar_tbl.ankar_la2[0], 3100.2);
  EXPECT_DOUBLE_EQ(ankar_tbl.ankar_la_req, 4.0);
  EXPECT_DOUBLE_EQ(ankar_tbl.ankar_len, 4.0);

  const eng::shousa_row_rec& row = shousa_tbl[0].row[0];
  EXPECT_DOUBLE_EQ(row.items[item::tv][0], 11.201);
  EXPECT_DOUBLE_EQ(row.items[item::th][0], 19.4);
  EXPECT_DOUBLE_EQ(row.items[item::tv_m][0], 22.402);
  EXPECT_DOUBLE_EQ(row.items[item::th_m][0], 58.2);
  EXPECT_EQ(row.anc_on[0], 1);
  EXPECT_DOUBLE_EQ(row.items[item::tv][1], 0.0); // variant 0 only

  // The ratios before the anchor (Fs = 90 / 100 = 0.900) are kept; the re-check gives 1.200.
  // Fo = (1000 + 22.402) / (100 - 58.200) = 24.459.
  const eng::shousa_chk_rec& chk = shousa_tbl[0].chk[0];
  EXPECT_DOUBLE_EQ(chk.fs_plain[0][0], 0.9);
  EXPECT_EQ(chk.fs_plain_judge[0][0], 1);
  EXPECT_DOUBLE_EQ(chk.fs[0][0], 1.2);
  EXPECT_EQ(chk.fs_judge[0][0], 0);
  EXPECT_DOUBLE_EQ(chk.fo[0][0], 24.459);

  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].caption, eng::kAnkarTypeCaption);
  EXPECT_EQ(boxes()[0].text, "選択されたアンカー[first fit]\n\n"
                             "   常   時   44.802(kN)      Tas=  60.0(kN)    \n"
                             "   地震時    ----- (kN)");
}

// A vertical ground anchor, α 90°: its whole tension acts downward, nothing horizontal.
// V 150, MV 1000, H 100, MH 1000 with μ 0.6 and the ratios 1.2; anchor dx 2, dy 3.
// Sliding: T = (1.2 x 100 - 0.6 x 150) / (0.6 sin 90°) = 30 / 0.6 = 50.000, whichever way the
//   horizontal part counts (it is 0); check (150 + 50) 0.6 / 100 = 1.200.
// Overturning: T = (1.2 x 1000 - 1000) / (2 sin 90°) = 200 / 2 = 100.000; check
//   (1000 + 100 x 2) / 1000 = 1.200.
// Design tension 100: TV 100, TH 0, per anchor 2 x 100 = 200; moments TV dx 200, TH dy 0.
// Straight above the study point (dx 0) no tension helps against overturning: the run stops.
TEST_F(CalcAnkar, VerticalAnchorByHand) {
  g.ankar_alpha = 90.0;
  loads(0, 0, 150.0, 1000.0, 100.0, 1000.0);
  entry("carries 200", 250.0);
  for (int sw : {0, 1}) {
    SCOPED_TRACE(sw);
    g.ankth_sw = sw;
    EXPECT_EQ(fatal_text([] { eng::calc_ankar(); }), "");
    EXPECT_DOUBLE_EQ(ankar_tbl.ankar_req[0][0][0][0], 50.0);
    EXPECT_DOUBLE_EQ(ankar_tbl.ankar_req[0][0][0][1], 100.0);
    EXPECT_DOUBLE_EQ(ankar_tbl.ankar_t[0], 100.0);
    EXPECT_DOUBLE_EQ(ankar_tbl.ankar_tv[0], 100.0);
    EXPECT_DOUBLE_EQ(ankar_tbl.ankar_th[0], 0.0);
    EXPECT_DOUBLE_EQ(ankar_tbl.ankar_tt[0], 200.0);
    EXPECT_EQ(eng::ankar_sel, 4);
    const eng::shousa_row_rec& row = shousa_tbl[0].row[0];
    EXPECT_DOUBLE_EQ(row.items[item::tv_m][0], 200.0);
    EXPECT_DOUBLE_EQ(row.items[item::th_m][0], 0.0);
  }
  // Fo MH - MV = 1.2 x 1000 - 1000 = 200 against dx sin 90° + dy cos 90° = 0 x 1 + 3 x 0.
  g.ankar_x = 0.0;
  EXPECT_EQ(
      fatal_text([] { eng::calc_ankar(); }),
      std::string(eng::kAnkarNoTensionText) +
          "\n検討点aの（潮位 +0.000 m）常時、転倒：アンカーが必要です（Fo・MH − MV = "
          "200.000）が、張力の式の分母 dx・sinα + dy・cosα = 0.000 × 1.000000 + 3.000 × "
          "0.000000（アンカー設置位置 (0.000, -2.000)、検討点 (0.000, -5.000)） = 0.000000 が "
          "0.0001 以下で、アンカー張力がこの検討に抵抗しません。\n\n" +
          eng::kAnkarReviewText);
}

TEST_F(CalcAnkar, GivenTensionAndSurchargeVariants) {
  // A tension given for the seismic state stands although no seismic case is active; the
  // surcharge variant 1 (larger H) counts only with jskajyu_stab_sw 1.
  g.ankar_t[1] = 30.0;
  shousa_tbl[0].row[0].sums[eng::sum::h][0][1] = 200.0;
  eng::calc_ankar();
  EXPECT_DOUBLE_EQ(ankar_tbl.ankar_t[1], 30.0);
  EXPECT_NEAR(ankar_tbl.ankar_t[0], 22.401, 1e-9);
  EXPECT_DOUBLE_EQ(ankar_tbl.ankar_req[0][0][1][0], 0.0);

  // Variant 1: T = (240 - 90) / 1.339230 = 112.005, the largest of the normal state.
  g.jskajyu_stab_sw = 1;
  g.tibulank.push_back(g.tibulank.back());
  g.tibulank.back().tas[0] = 1000.0;
  EXPECT_EQ(fatal_text([] { eng::calc_ankar(); }), "");
  EXPECT_GT(ankar_tbl.ankar_req[0][0][1][0], 112.0);
  EXPECT_DOUBLE_EQ(ankar_tbl.ankar_t[0], ankar_tbl.ankar_req[0][0][1][0]);
}

TEST_F(CalcAnkar, StableWallCancels) {
  loads(0, 0, 500.0, 1000.0, 100.0, 100.0);
  eng::calc_shousa();
  EXPECT_EQ(eng::ankar_on, 0);
  EXPECT_EQ(eng::ankar_sel, -1);
  EXPECT_DOUBLE_EQ(shousa_tbl[0].row[0].items[item::th][0], 0.0);
  EXPECT_EQ(shousa_tbl[0].row[0].anc_on[0], 0);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, eng::kAnkarCancelText);
  EXPECT_EQ(boxes()[0].caption, eng::kAnkarCaption);
}

TEST_F(CalcAnkar, Stops) {
  // Each state's line names where its tension comes from: here the sliding of point a in the
  // normal case (22.401 by hand above, 2 x 22.401 per anchor), or the tension typed.
  // Then the tensions no entry carries, each against the largest Tas of its state and with where
  // it comes from; or that no one entry carries them all.
  const auto none = [](const std::string& normal, const std::string& unmet,
                       const std::string& receding = "   ----- (kN)") {
    return "必要張力を満足するアンカーが見つかりませんでした。\n"
           "   常   時 " +
           normal +
           "\n"
           "   地震時    ----- (kN)\n" +
           (receding.empty() ? std::string() : "   引波時 " + receding + "\n") + "\n" + unmet +
           "\n\nアンカー諸元、壁体構成等を見直して下さい。";
  };
  const std::string place = "　検討点aの（潮位 +0.000 m）常時、滑動";
  const std::string unmet =
      "どのアンカーでも満たせない張力：\n常時の張力 44.802(kN) ≧ アンカー一覧 "
      "(TIBULANK.DAT) の最大の Tas=44.8(kN)";
  const std::string sliding = none("  44.802(kN)" + place, unmet + place);
  struct Case {
    const char* name;
    void (*setup)();
    std::string text;
  };
  const Case cases[] = {
      {"no entry carries the tension",
       [] {
         g.tibulank.resize(2);
         g.case_flags[9] = 1;
       },
       sliding},
      {"empty catalogue",
       [] {
         g.tibulank.clear();
         g.case_flags[9] = 1;
       },
       none("  44.802(kN)" + place, "アンカー一覧 (TIBULANK.DAT) にアンカーがありません。")},
      {"a tension typed for the state",
       [] {
         g.tibulank.clear();
         entry("small", 40.0);
         entry("equal", 44.802);
         g.case_flags[9] = 1;
         g.ankar_t[0] = 30.0;
       },
       none("  60.000(kN)　設計張力の入力値 30.000 kN/m",
            "どのアンカーでも満たせない張力：\n常時の張力 60.000(kN) ≧ アンカー一覧 (TIBULANK.DAT) "
            "の最大の Tas=44.8(kN)　設計張力の入力値 30.000 kN/m")},
      // The receding wave not computed: its line only for a tension typed for it, which the
      // choice takes all the same (2 m x 500 = 1000 kN).
      {"a tension typed for a state without its case",
       [] {
         g.case_flags[9] = 0;
         g.ankar_t[0] = 0.0;
         g.ankar_t[2] = 500.0;
       },
       none("  44.802(kN)" + place,
            unmet + place +
                "\n引波時の張力 1000.000(kN) ≧ アンカー一覧 (TIBULANK.DAT) の最大の Tas=44.8(kN)　"
                "設計張力の入力値 500.000 kN/m",
            "1000.000(kN)　設計張力の入力値 500.000 kN/m")},
      {"no tension typed for a state without its case",
       [] {
         g.case_flags[9] = 0;
         g.ankar_t[2] = 0.0;
       },
       none("  44.802(kN)" + place, unmet + place, "")},
      // Each state's tension has an entry of its own, none carries both: A 100 kN normal but 10
      // seismic, B the other way, against 44.802 normal and 40 seismic (20 x 2).
      {"no one entry for every state",
       [] {
         g.tibulank.clear();
         entry("A", 100.0);
         entry("B", 10.0);
         g.tibulank[0].tas[1] = 10.0;
         g.tibulank[1].tas[1] = 100.0;
         g.case_flags[9] = 0;
         g.ankar_t[1] = 20.0;
       },
       "必要張力を満足するアンカーが見つかりませんでした。\n   常   時   44.802(kN)" + place +
           "\n   地震時   40.000(kN)　設計張力の入力値 20.000 kN/m\n\nアンカー一覧 "
           "(TIBULANK.DAT) に、すべての状態の張力を一本で満たすアンカーがありません。\n\nアンカー"
           "諸元、壁体構成等を見直して下さい。"},
      // Overturning: Fo MH - MV = 1200 - 1000 > 0 over dx sin a + Fo dy cos a = 0 (a 30°).
      {"anchor at the study point",
       [] {
         g.ankar_t[1] = 0.0;
         g.case_flags[9] = 1;
         g.tibulank.clear();
         entry("small", 40.0);
         entry("equal", 44.802);
         g.ankar_x = 0.0;
         g.ankar_y = -5.0;
         loads(0, 0, 500.0, 1000.0, 100.0, 1000.0);
       },
       std::string(eng::kAnkarNoTensionText) +
           "\n検討点aの（潮位 +0.000 m）常時、転倒：アンカーが必要です（Fo・MH − MV = "
           "200.000）が、張力"
           "の式の分母 dx・sinα + Fo・dy・cosα = 0.000 × 0.500000 + 1.200 × 0.000 × 0.866025（アン"
           "カー設置位置 (0.000, -5.000)、検討点 (0.000, -5.000)） = 0.000000 が 0.0001 "
           "以下で、アン"
           "カー張力がこの検討に抵抗しません。\n\n" +
           eng::kAnkarReviewText},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    k.setup();
    EXPECT_EQ(fatal_text([] { eng::calc_ankar(); }), k.text);
    EXPECT_EQ(seams_.ui.messages.back().caption, eng::kAnkarCaption);
    EXPECT_EQ(plat::read_file_bytes("mode.flg"), std::optional<std::string>("-1\r\n"));
  }

  // Of two cases the one with the larger tension is named: tide row 1's normal case with H 150
  // needs (1.2 x 150 - 90) / 1.339230 = 67.2 against the 22.4 of row 0.
  g.tibulank.resize(2);
  g.ankar_t[0] = 0.0;
  g.ankar_x = 2.0;
  g.ankar_y = -2.0;
  anchor_case(0);
  anchor_case(3);
  loads(3, 0, 150.0, 1000.0, 150.0, 100.0);
  std::strcpy(g.case_tide_nm[1], "H.W.L.");
  g.case_tide[1] = 1.5;
  const std::string text = fatal_text([] { eng::calc_ankar(); });
  EXPECT_NE(text.find("(kN)　検討点aのH.W.L.（潮位 +1.500 m）常時、滑動\n"), std::string::npos)
      << text;
  EXPECT_GT(ankar_tbl.ankar_req[3][0][0][0], 67.2);

  // A search that does not reach the ratio in its 1000 steps says so instead of returning a
  // tension that fails the check: from 0.001 up to 1.000 against the 22.401 needed. At 1.000 TV
  // 0.5, TH 0.866: R = 150.5 x 0.6 = 90.3, S = 99.134, F = 0.91089 -> 0.910.
  double t = 0.0, f = 0.0;
  EXPECT_FALSE(
      eng::ankar_search(0, 0.001, 30.0 * kDeg, 0.6, 150.0, 100.0, 0.0, 0.0, 0.0, 0.0, 1.2, t, &f));
  EXPECT_NEAR(t, 1.0, 1e-9);
  EXPECT_DOUBLE_EQ(f, 0.91);
}

} // namespace
