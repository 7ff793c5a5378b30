// The symmetric and asymmetric calculations against closed forms of a box caisson and against
// the fill cases of the haunch zone.
#include "main/floating/fu_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "main/project/block_outline.h"
#include "main/project/project_defaults.h"
#include "platform/input_numbers.h"
#include "platform/text_file.h"
#include "tests/main/floating/fu_fixture.h"
#include "tests/support/program_folder.h"

namespace {

using qlv::FuInputs;
using qlv::FuListRec;
using qlv::FuResult;

struct FuCalcTest : ::testing::Test {
  void SetUp() override {
    qlv::ResetProjectData(prj);
    prj.WorkDir = dir.path().string();
    SetBlock(qlv_test::BoxCaisson());
    in = qlv::FuDefaultInputs();
  }
  void SetBlock(const qlv::BlkRec& b) {
    prj.BlkDat[0] = b;
    ASSERT_TRUE(qlv::CalcKsnOutline(prj.BlkDat[0]));
  }
  std::multiset<std::string> FigureTexts(const char* name) {
    std::multiset<std::string> t;
    const auto lines =
        qlv_test::read_lines_utf8(dir.path() / name).value_or(std::vector<std::string>{});
    for (size_t i = 2; i + 1 < lines.size(); ++i)
      if (lines[i].rfind("K", 0) == 0)
        t.insert(lines[++i]);
    return t;
  }
  qlv::FuCalcCtx Ctx() { return {prj, 0, mod, report, msg, qlv::FuRound::Of(prj)}; }
  std::unique_ptr<qlv::Project> owner = std::make_unique<qlv::Project>();
  qlv::Project& prj = *owner;
  qlv_test::TempDir dir;
  qlv::FuModule mod;
  plat::LineWriter report;
  qlv::MessageRecorder msg;
  FuInputs in;
};

// The box (10 × 12 × 12, γw 10.1) unrounded by closed forms: GM = KB + BM − KG with KB = d/2,
// BM = I/(Bc·Lc·d), KG from the body's moment 29752.013 (slab 1728·0.3, walls 4640.256·6.3) and a
// stabiliser layer of t in the 9.2 × 11.2 chamber at 0.6 + t/2.
struct BoxState {
  double W, KG, d, GM;
};
BoxState Box(double t) {
  const double Ws = 9.2 * 11.2 * t * 18;
  const double W = 6368.256 + Ws;
  const double KG = (29752.013 + Ws * (0.6 + t / 2)) / W;
  const double d = W / (10 * 12 * 10.1);
  return {W, KG, d, d / 2 + 1000 / (120 * d) - KG};
}

TEST_F(FuCalcTest, BoxSearchesStabiliserUntilGMExceedsTheLimit) {
  const BoxState s0 = Box(0), s58 = Box(0.58), s59 = Box(0.59);
  EXPECT_NEAR(s0.GM, -0.4588, 1e-4);
  EXPECT_LT(s58.GM, 0.05 * s58.d); // 0.3024 < 0.3071
  EXPECT_GT(s59.GM, 0.05 * s59.d); // 0.3139 > 0.3079

  FuResult after{}, before{};
  ASSERT_EQ(qlv::CalcFloatingSym(Ctx(), in, after, before), qlv::kFuStabilised);
  // Stage 0: d = 6368.256 / 1212 = 5.2543 → 5.254, V 630.48, Cy 2.627,
  // GM = 1000/630.48 − (4.672 − 2.627) = −0.459 against 0.263.
  const FuResult want0{-0.459, 0.263, 5.254, 5, 4.672, 5, 2.627, 0, 0, 0, 12 - 5.254, -5.254};
  for (int i = 0; i < qlv::kFuResultCnt; ++i)
    EXPECT_NEAR(before[i], want0[i], 1e-9) << i;
  EXPECT_NEAR(before[qlv::kFuResGM], s0.GM, 0.001);
  // After: 0.59 m, W 7462.548, Gy 4.118, d 6.157, Cy 3.079, GM 0.314 > 0.308.
  const FuResult want1{0.314, 0.308, 6.157, 5, 4.118, 5, 3.079, 0, 0.59, 0, 5.843, -6.157};
  for (int i = 0; i < qlv::kFuResultCnt; ++i)
    EXPECT_NEAR(after[i], want1[i], 1e-9) << i;
  EXPECT_NEAR(after[qlv::kFuResGM], s59.GM, 0.001);
  EXPECT_NEAR(after[qlv::kFuResGy], s59.KG, 0.0005);
  EXPECT_NEAR(mod.FuStab1.SumW + mod.FuBody.SumW, 7462.548, 1e-9);
  EXPECT_TRUE(msg.entries.empty());
  // Two sections, each with its figure; the second shows the layer in the chamber.
  EXPECT_EQ(FigureTexts("M_FU000.PZK").count("0.590m"), 0u);
  EXPECT_EQ(FigureTexts("M_FU001.PZK").count("0.590m"), 1u);
}

TEST_F(FuCalcTest, SymmetricCasesOfTheSearch) {
  FuResult after{}, before{};
  {
    SCOPED_TRACE("GM equal to the limit places stabiliser");
    // 903.744 kN on the centre line at y −0.0186: W 7272, d 6.000, Cy 3.000, Gy 4.089,
    // GM = 1000/720 − 1.089 = 0.29989 → 0.300 = 0.05·6.
    in.FuInput[qlv::kFuInLoadW] = 903.744;
    in.FuInput[qlv::kFuInLoadX] = 5;
    in.FuInput[qlv::kFuInLoadY] = -0.0186;
    ASSERT_EQ(qlv::CalcFloatingSym(Ctx(), in, after, before), qlv::kFuStabilised);
    EXPECT_DOUBLE_EQ(before[qlv::kFuResGM], 0.3);
    EXPECT_DOUBLE_EQ(before[qlv::kFuResGMLim], 0.3);
  }
  {
    SCOPED_TRACE("a given thickness evaluates once");
    in = qlv::FuDefaultInputs();
    in.FuInput[qlv::kFuInStab1T] = 0.2;
    // A ballast is not placed in this check: said so, and item 7 holds none.
    in.FuInput[qlv::kFuInBallastT] = 0.7;
    ASSERT_EQ(qlv::CalcFloatingSym(Ctx(), in, after, before), qlv::kFuStabilised);
    EXPECT_DOUBLE_EQ(after[qlv::kFuResStab1T], 0.2);
    EXPECT_DOUBLE_EQ(after[qlv::kFuResBallastT], 0.0);
    EXPECT_LT(after[qlv::kFuResGM], after[qlv::kFuResGMLim]);
    EXPECT_EQ(mod.FuBallast.Cnt, 0);
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_NE(msg.entries[0].text.find("入力されたバラスト材 0.700 m は投入しません。"),
              std::string::npos);
    msg.entries.clear();
  }
  {
    SCOPED_TRACE("a search that cannot succeed stops at the chamber top");
    in = qlv::FuDefaultInputs();
    in.FuInput[qlv::kFuInLoadW] = 3000; // high on the centre line
    in.FuInput[qlv::kFuInLoadX] = 5;
    in.FuInput[qlv::kFuInLoadY] = 200;
    in.FuInput[qlv::kFuInPitch] = -0.05;    // no forward step: the default 0.01
    in.FuInput[qlv::kFuInStab1Gamma] = 1.0; // a fill light enough to keep the box afloat
    ASSERT_EQ(qlv::CalcFloatingSym(Ctx(), in, after, before), qlv::kFuStabilised);
    EXPECT_NEAR(after[qlv::kFuResStab1T], 11.41, 1e-6); // first above 12 − 0.6
    EXPECT_LT(after[qlv::kFuResD], 12);
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_EQ(msg.entries[0].text, qlv::kFuAutoFailed);
    EXPECT_NE(report.bytes().find("$1  2"), std::string::npos);
  }
  {
    SCOPED_TRACE("a search that sinks the box stops where it sinks");
    // W = 9368.256 + 18·round(9.2·11.2·t): t 2.79 gives 14542.932, d 11.99912 → 11.999;
    // t 2.80 gives 14561.472, d 12.01441 → 12.014, the box's height reached.
    msg.entries.clear();
    report = plat::LineWriter{};
    in.FuInput[qlv::kFuInStab1Gamma] = 18;
    ASSERT_EQ(qlv::CalcFloatingSym(Ctx(), in, after, before), qlv::kFuStabilised);
    EXPECT_NEAR(after[qlv::kFuResStab1T], 2.80, 1e-6);
    EXPECT_DOUBLE_EQ(after[qlv::kFuResD], 12.014);
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_EQ(msg.entries[0].text, "ブロックAのケーソンは、この荷重と投入材では沈みます。\r\n"
                                   "喫水 d 12.014 m がケーソン高さ 12.000 m に達します。\r\n"
                                   "GM は判定しません。");
    EXPECT_NE(report.bytes().find("$1  2"), std::string::npos);
  }
  {
    SCOPED_TRACE("no displaced volume: no stage, no state");
    msg.entries.clear();
    report = plat::LineWriter{};
    in = qlv::FuDefaultInputs();
    in.FuInput[qlv::kFuInLoadW] = -6368.256;
    in.FuInput[qlv::kFuInLoadX] = 5;
    EXPECT_EQ(qlv::CalcFloatingSym(Ctx(), in, after, before), qlv::kFuNoState);
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_EQ(msg.entries[0].text, qlv::kFuNoVolume);
    EXPECT_TRUE(report.bytes().empty());
  }
}

// The box on a friction mat 0.5 thick of 20.2 kN/m³, as wide as the box (no footing): 1212 kN at
// 0.25 above the mat's underside, which is now the bottom of what floats. W 7580.256; the body's
// Gy 4.672 is lifted to 5.172 (moment 32936.620), so Gy = 33239.620 / 7580.256 = 4.385;
// d = 7580.256 / 1212 = 6.254, V 750.48, Cy 3.127, GM = 1000/750.48 − 1.258 = 0.074 against
// 0.313. The top stands 12 + 0.5 above the mat's underside: freeboard 6.246.
TEST_F(FuCalcTest, FrictionMatCountsInDraftAndFreeboard) {
  in.FuInput[qlv::kFuInMatT] = 0.5;
  in.FuInput[qlv::kFuInMatGamma] = 20.2;
  in.FuInput[qlv::kFuInMoundDepth] = 7;
  in.MatOpt = 1;
  FuResult after{}, before{};
  ASSERT_EQ(qlv::CalcFloatingSym(Ctx(), in, after, before), qlv::kFuStabilised);
  const FuResult want{0.074, 0.313, 6.254, 5, 4.385, 5, 3.127, 0, 0, 0, 6.246, 0.746};
  for (int i = 0; i < qlv::kFuResultCnt; ++i)
    EXPECT_NEAR(before[i], want[i], 1e-9) << i;
}

// One chamber row of a fill list.
struct FillRow {
  const char* name;
  double B, L, H, Y;
  int Num, Div;
};

void ExpectFill(const FuListRec& l, std::initializer_list<FillRow> rows) {
  ASSERT_EQ(l.Cnt, static_cast<int>(rows.size()));
  int i = 0;
  for (const FillRow& r : rows) {
    SCOPED_TRACE(i);
    const qlv::FuRow& g = l.Row[i++];
    EXPECT_EQ(g.Name, r.name);
    EXPECT_NEAR(g.B, r.B, 1e-12);
    EXPECT_NEAR(g.L, r.L, 1e-12);
    EXPECT_NEAR(g.H, r.H, 1e-12);
    EXPECT_NEAR(g.Y, r.Y, 1e-12);
    EXPECT_EQ(g.Num, r.Num);
    EXPECT_EQ(g.Div, r.Div);
  }
}

TEST(BuildSymFillList, LayersOfTheHaunchZone) {
  // Slab 0.5, haunch 0.3; chambers 3.0, 4.5, 3.0 across and 4.0, 4.0 along.
  qlv::BlkRec b = qlv_test::BoxCaisson();
  b.KsnBottom = 0.5;
  b.KsnHaunch = b.KsnHaunchB = 0.3;
  qlv_test::SetCells(b, {3.0, 4.5, 3.0}, {4.0, 4.0});
  const qlv::FuCellXcArr xc{1, 5, 9};
  FuListRec l;
  const double r2 = std::sqrt(2.0);
  {
    SCOPED_TRACE("case 4: from the floor past the zone");
    qlv::BuildSymFillList(b, l, 0.5, "砂", 18, 0, xc, 5);
    ExpectFill(l, {{"砂", 3.0, 4.0, 0.5, 0.75, 4, 1},
                   {"砂", 4.5, 4.0, 0.5, 0.75, 2, 1},
                   {"    垂直ハンチ", 0.3, 0.3, 0.5, 0.75, 24, -2},
                   {"  水平横ハンチ", 2.4, 0.3, 0.3, 0.6, 8, -2},
                   {"  水平横ハンチ", 3.9, 0.3, 0.3, 0.6, 4, -2},
                   {"  水平縦ハンチ", 0.3, 3.4, 0.3, 0.6, 12, -2},
                   {"  隅角部ハンチ", 0.3, 0.3, 0.3, 0.6125, 24, -3}});
    EXPECT_DOUBLE_EQ(l.Row[0].X, 5); // chambers 1 and 3: (1 + 9)/2
    EXPECT_DOUBLE_EQ(l.Row[1].X, 5);
    EXPECT_DOUBLE_EQ(l.Row[0].Gamma, 18);
  }
  {
    SCOPED_TRACE("case 3: from the floor into the zone, chambers narrowed by 0.2");
    qlv::BuildSymFillList(b, l, 0.2, "砂", 18, 0, xc, 5);
    ExpectFill(l, {{"砂", 2.8, 3.8, 0.2, 0.6, 4, 1},
                   {"砂", 4.3, 3.8, 0.2, 0.6, 2, 1},
                   {"    垂直ハンチ", 0.2, 0.2, 0.2, 0.6, 24, -2},
                   {"  水平横ハンチ", 2.4, 0.2, 0.2, 0.5 + 0.2 / 3, 8, -2},
                   {"  水平横ハンチ", 3.9, 0.2, 0.2, 0.5 + 0.2 / 3, 4, -2},
                   {"  水平縦ハンチ", 0.2, 3.4, 0.2, 0.5 + 0.2 / 3, 12, -2},
                   {"  隅角部ハンチ", 0.2, 0.2, 0.2, 0.575, 24, -3}});
  }
  {
    SCOPED_TRACE("case 2: 0.5 on 0.2, legs 0.1, corner parts with s 0.1 and e 0.3");
    qlv::BuildSymFillList(b, l, 0.5, "コンクリート", 22.6, 0.2, xc, 5);
    const double s = 0.1, L = s / r2;
    ExpectFill(l, {{"コンクリート", 3.0, 4.0, 0.5, 0.95, 4, 1},
                   {"コンクリート", 4.5, 4.0, 0.5, 0.95, 2, 1},
                   {"    垂直ハンチ", 0.3, 0.3, 0.5, 0.95, 24, -2},
                   {"  水平横ハンチ", 2.4, 0.1, 0.1, 0.7 + 0.1 / 3, 8, -2},
                   {"  水平横ハンチ", 3.9, 0.1, 0.1, 0.7 + 0.1 / 3, 4, -2},
                   {"  水平縦ハンチ", 0.1, 3.4, 0.1, 0.7 + 0.1 / 3, 12, -2},
                   {" 隅角部ハンチA", s, L, L, 0.7 + 3 * s / 8, 48, -3},
                   {" 隅角部ハンチB", s, L, r2 * 0.3 - 2 * L, 0.7 + s / 3, 24, -2}});
  }
  {
    SCOPED_TRACE("no haunch: chamber rows only");
    b.KsnHaunch = b.KsnHaunchB = 0.0001;
    qlv::BuildSymFillList(b, l, 0.2, "砂", 18, 0, xc, 5);
    ExpectFill(l, {{"砂", 3.0, 4.0, 0.2, 0.6, 4, 1}, {"砂", 4.5, 4.0, 0.2, 0.6, 2, 1}});
  }
  qlv::BuildSymFillList(b, l, 0.00009, "砂", 18, 0, xc, 5);
  EXPECT_EQ(l.Cnt, 0);
}

TEST(BuildSymFillList, SixtyFourDistinctChambers) {
  qlv::BlkRec b = qlv_test::BoxCaisson();
  qlv_test::SetCells(b, {1, 2, 3, 4, 5, 6, 7, 8}, {1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5});
  FuListRec l;
  qlv::BuildSymFillList(b, l, 1.0, "砂", 18, 0, qlv::FuCellXcArr{}, 0);
  ASSERT_EQ(l.Cnt, 64); // no haunch: one row per (width, length) pair
  // Lengths outer, widths inner: pair k = iL·8 + iB.
  EXPECT_DOUBLE_EQ(l.Row[9].B, 2);
  EXPECT_DOUBLE_EQ(l.Row[9].L, 2.5);
  EXPECT_EQ(l.Row[63].Num, 1);
}

TEST(CountDistinct, FirstAppearanceOrderAndPairs) {
  const double w[] = {3.0, 4.5, 3.0};
  const double len[] = {4.0, 4.0};
  const auto dw = qlv::CountDistinct(w, 3), dl = qlv::CountDistinct(len, 2);
  ASSERT_EQ(dw.size(), 2u);
  EXPECT_EQ(dw[0].Count, 2);
  EXPECT_EQ(dw[1].Value, 4.5);
  const auto p = qlv::PairDistinct(dw, dl);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].Count, 4);
  EXPECT_EQ(p[1].Count, 2);
  EXPECT_EQ(p[1].B, 4.5);
}

TEST_F(FuCalcTest, NegativeDraftStopsWithoutAState) {
  // The sample caisson with γ 0.1: W = 13589.688 / 240 = 56.624 against the footing's buoyancy
  // 24.6 · 10.1 = 248.46, so d = (56.624 − 248.46) / 1818 = −0.106, which was judged "OK".
  qlv::BlkRec b = qlv_test::SampleCaisson();
  b.KsnGamma[0] = 0.1;
  SetBlock(b);
  FuResult after{}, before{};
  EXPECT_EQ(qlv::CalcFloatingSym(Ctx(), in, after, before), qlv::kFuNoState);
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text, "ブロックAの喫水が負となるため計算できません。");
  EXPECT_TRUE(report.bytes().empty()); // no stage
  EXPECT_EQ(before[qlv::kFuResD], 0);

  msg.entries.clear();
  EXPECT_EQ(qlv::CalcFloatingAsym(Ctx(), in, after), qlv::kFuNoState);
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text, "ブロックAの喫水が負となるため計算できません。");
  EXPECT_TRUE(report.bytes().empty());
  EXPECT_EQ(after[qlv::kFuResD], 0);
}

// Around a draft of 0: W = 566.237·γ against Fb = 248.46 on 1818 per metre of draft. γ 0.438
// gives d = (248.012 − 248.46)/1818 = −0.00025, which rounds to −0.000 but is below 0 in both
// checks; γ 0.441 gives d = +0.0007.
TEST_F(FuCalcTest, DraftSignIsTakenBeforeRounding) {
  const struct {
    double gamma;
    bool negative;
  } cases[] = {{0.438, true}, {0.441, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gamma);
    qlv::BlkRec b = qlv_test::SampleCaisson();
    b.KsnGamma[0] = c.gamma;
    SetBlock(b);
    for (bool sym : {true, false}) {
      msg.entries.clear();
      FuResult after{}, before{};
      const int r = sym ? qlv::CalcFloatingSym(Ctx(), in, after, before)
                        : qlv::CalcFloatingAsym(Ctx(), in, after);
      bool told = false;
      for (const auto& e : msg.entries)
        told = told || e.text == "ブロックAの喫水が負となるため計算できません。";
      EXPECT_EQ(told, c.negative) << (sym ? "symmetric" : "asymmetric");
      if (c.negative) {
        EXPECT_EQ(r, qlv::kFuNoState) << (sym ? "symmetric" : "asymmetric");
      }
    }
  }
}

TEST_F(FuCalcTest, AsymmetricChoosesTheLightSide) {
  struct Case {
    const char* what;
    int F;
    std::vector<double> w;
    int chamber, half;
  };
  const Case cases[] = {
      // A sea-side footing puts G on the sea side: ballast in the chamber farthest from it.
      {"footing 3, two chambers", 3, {5.4, 5.4}, 2, 0},
      {"footing 3, one chamber", 3, {11.0}, 1, 2},
      {"footing 6, one chamber", 6, {11.0}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qlv::BlkRec b = qlv_test::SampleCaisson();
    b.KsnFooting = eng::footing_of(c.F);
    b.KsnPartX = c.w.size() == 1 ? 0 : 0.2;
    qlv_test::SetCells(b, {}, {3.4, 3.4, 3.4, 3.4});
    b.KsnCellCntX = static_cast<int>(c.w.size());
    for (size_t i = 0; i < c.w.size(); ++i)
      b.KsnCellX[i] = c.w[i];
    SetBlock(b);
    in.FuInput[qlv::kFuInPitch] = 0; // the default 0.01
    FuResult r{};
    ASSERT_EQ(qlv::CalcFloatingAsym(Ctx(), in, r), qlv::kFuAsymmetric);
    EXPECT_EQ(mod.FuFill.Chamber, c.chamber);
    EXPECT_EQ(mod.FuFill.Half, c.half);
    // The figure of the section (stage 1) labels the ballast where it lies.
    const auto texts = FigureTexts("M_FU001.PZK");
    EXPECT_EQ(texts.count(plat::format_number(r[qlv::kFuResBallastT], "0.000") + "m"), 1u);
    EXPECT_DOUBLE_EQ(mod.FuFill.Pitch, 0.01);
    EXPECT_GT(r[qlv::kFuResBallastT], 0);
  }
}

TEST_F(FuCalcTest, AsymmetricPassesOfTheSample) {
  SetBlock(qlv_test::SampleCaisson());
  FuResult r{};
  {
    SCOPED_TRACE("balanced and stable: one pass, nothing added, no message, nothing rounded");
    ASSERT_EQ(qlv::CalcFloatingAsym(Ctx(), in, r), qlv::kFuAsymmetric);
    EXPECT_EQ(mod.FuFill.Chamber, 0);
    EXPECT_EQ(r[qlv::kFuResBallastT], 0);
    EXPECT_EQ(r[qlv::kFuResStab1T], 0);
    EXPECT_TRUE(msg.entries.empty());
    // d = (13589.688 − 24.6·10.1) / (12·15·10.1) = 13341.228 / 1818.
    EXPECT_NEAR(r[qlv::kFuResD], 13341.228 / 1818, 1e-12);
    EXPECT_DOUBLE_EQ(r[qlv::kFuResGMLim], 0.05 * r[qlv::kFuResD]);
    // V: box 12·15·7.33841… → 1320.914, footings 24 + 0.6; Cy: box 13341.231 at 3.669,
    // footings 242.4 at 0.4 and 6.06 at 0.867: 49051.191 / 13589.691 → 3.609.
    EXPECT_NEAR(r[qlv::kFuResGM], 2160 / 1345.514 - (4.763 - 3.609), 1e-12); // 0.4513
  }
  {
    SCOPED_TRACE("given thicknesses: one pass, the message only on a miss");
    in.FuInput[qlv::kFuInStab1T] = 0.1;
    ASSERT_EQ(qlv::CalcFloatingAsym(Ctx(), in, r), qlv::kFuAsymmetric);
    EXPECT_DOUBLE_EQ(r[qlv::kFuResStab1T], 0.1);
    EXPECT_TRUE(msg.entries.empty());
    in.FuInput[qlv::kFuInLoadW] = 500; // off the centre line: G moves, nothing balances it
    in.FuInput[qlv::kFuInLoadX] = 11;
    ASSERT_EQ(qlv::CalcFloatingAsym(Ctx(), in, r), qlv::kFuAsymmetric);
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_EQ(msg.entries[0].text, qlv::kFuGivenFailed);
  }
  {
    SCOPED_TRACE("a pass over the draft limit reports the thicknesses it evaluated");
    msg.entries.clear();
    in = qlv::FuDefaultInputs();
    in.FuInput[qlv::kFuInStab1T] = 5.0; // 8 chambers of 5.4·3.4·5 at 18: d ≈ 15.4 > 11.5
    ASSERT_EQ(qlv::CalcFloatingAsym(Ctx(), in, r), qlv::kFuAsymmetric);
    EXPECT_GT(r[qlv::kFuResD], 12.5 - 1.0);
    EXPECT_DOUBLE_EQ(r[qlv::kFuResStab1T], 5.0);
    EXPECT_DOUBLE_EQ(mod.FuFill.Stab1T, 5.0);
    // The draft passes the height of 12.5: the caisson sinks, which is said rather than a miss.
    EXPECT_GT(r[qlv::kFuResD], 12.5);
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_EQ(msg.entries[0].text,
              "ブロックAのケーソンは、この荷重と投入材では沈みます。\r\n喫水 d " +
                  plat::format_number(r[qlv::kFuResD], "0.000") +
                  " m がケーソン高さ 12.500 m に達します。\r\nGM は判定しません。");
  }
  {
    SCOPED_TRACE("a search whose load sinks the caisson stops and says so");
    msg.entries.clear();
    in = qlv::FuDefaultInputs();
    // 30 000 kN more: d > (13341.228 + 30000) / 1818 = 23.8, far above the height.
    in.FuInput[qlv::kFuInLoadW] = 30000;
    in.FuInput[qlv::kFuInLoadX] = 7;
    in.FuInput[qlv::kFuInLoadY] = 1;
    ASSERT_EQ(qlv::CalcFloatingAsym(Ctx(), in, r), qlv::kFuAsymmetric);
    EXPECT_GT(r[qlv::kFuResD], 12.5);
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_NE(msg.entries[0].text.find("のケーソンは、この荷重と投入材では沈みます。"),
              std::string::npos)
        << msg.entries[0].text;
  }
  {
    SCOPED_TRACE("no ballast chamber: the ballast never grows");
    msg.entries.clear();
    in = qlv::FuDefaultInputs();
    in.FuInput[qlv::kFuInLoadW] = 3000; // high on the centre line: unstable
    in.FuInput[qlv::kFuInLoadX] = 7;
    in.FuInput[qlv::kFuInLoadY] = 30;
    ASSERT_EQ(qlv::CalcFloatingAsym(Ctx(), in, r), qlv::kFuAsymmetric);
    EXPECT_EQ(mod.FuFill.Chamber, 0);
    EXPECT_EQ(r[qlv::kFuResBallastT], 0);
    EXPECT_EQ(mod.FuBallast.Cnt, 0);
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_EQ(msg.entries[0].text, qlv::kFuAutoFailed);
  }
}

} // namespace
