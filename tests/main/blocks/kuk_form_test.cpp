// The rectangle and vertical wave-absorbing block dialog without a window: checks, the
// equivalent unit weights, the reference-point move and the outlines.
#include "main/blocks/kuk_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "main/blocks/block_presets.h"
#include "main/project/project_defaults.h"

namespace {

struct KukFormTest : ::testing::Test {
  void SetUp() override { qlv::ResetProjectData(prj); }
  std::unique_ptr<qlv::Project> owner = std::make_unique<qlv::Project>();
  qlv::Project& prj = *owner;
  qlv::KukForm f;
  qlv::MessageRecorder msg;
};

TEST_F(KukFormTest, ChecksNameTheFirstBadItem) {
  struct Case {
    const char* name;
    int type;
    std::vector<std::pair<int, const char*>> boxes;
    const char* message;
    int weight_class = -1; // the vertical block's class chosen, -1 as loaded
  };
  const Case cases[] = {
      {"rectangle without width", 1, {{4, "0"}, {5, "1"}}, "横断方向入力に誤りがあります。"},
      {"rectangle of height -1", 1, {{4, "2"}, {5, "-1"}}, "高さ方向入力に誤りがあります。"},
      {"vertical block without centroid x",
       5,
       {{1, "30"}, {2, "1"}, {3, "1"}, {4, "1"}, {5, "1"}, {7, "0"}, {8, "1"}},
       "ﾌﾞﾛｯｸ重心X入力に誤りがあります。"},
      // B 2, H 1.5 from the reference point: a centroid at x 5 lies 3 m beyond the block.
      {"vertical block with its centroid off the block",
       5,
       {{1, "30"}, {2, "1"}, {3, "2"}, {4, "1.5"}, {5, "1"}, {7, "5"}, {8, "0.7"}},
       "ﾌﾞﾛｯｸ重心がブロックの外にあります。\r\nﾌﾞﾛｯｸ重心を確認して下さい。"},
      {"vertical block without a weight class",
       5,
       {{1, "30"}, {2, "1"}, {3, "2"}, {4, "1.5"}, {5, "1"}, {7, "1"}, {8, "0.7"}},
       "部分係数を選択して下さい。"},
      {"vertical block without weight and width",
       5,
       {{1, "0"}, {3, "0"}},
       "実重量入力に誤りがあります。"},
      // The box B·H·L divides the weight: each of them 0.0001 or more, as the engine takes it.
      {"vertical block 0.00009 long",
       5,
       {{1, "30"}, {2, "1"}, {3, "2"}, {4, "1.5"}, {5, "0.00009"}},
       "縦断方向入力に誤りがあります。"},
      // unit weights of every material
      {"rectangle weighing 2.26 wet for 22.6, 12.5 in water",
       1,
       {{4, "2"}, {5, "1"}, {1, "22.6"}, {2, "2.26"}, {3, "12.5"}},
       "単位体積重量入力に誤りがあります。\r\n水中 = 12.500 が 湿潤 = 2.260 以上です。"},
      {"rectangle 22.6 in water as saturated",
       1,
       {{4, "2"}, {5, "1"}, {1, "22.6"}, {2, "22.6"}, {3, "22.6"}},
       "単位体積重量入力に誤りがあります。\r\n水中 = 22.600 が 飽和 = 22.600 以上です。"},
      {"rectangle of saturated 12 and submerged 22, swapped",
       1,
       {{4, "2"}, {5, "1"}, {1, "12"}, {2, "18"}, {3, "22"}},
       "単位体積重量入力に誤りがあります。\r\n水中 = 22.000 が 飽和 = 12.000 以上です。"},
      // 2 x 3 x 4 = 24 m3 of box for 50 m3 of concrete.
      {"vertical block of 50 m3 in a 24 m3 box",
       5,
       {{1, "200.004"}, {2, "50"}, {3, "2"}, {4, "3"}, {5, "4"}, {7, "1"}, {8, "1"}},
       "ｺﾝｸﾘｰﾄ体積入力に誤りがあります。\r\nｺﾝｸﾘｰﾄ体積 50.000 が横断方向×高さ方向×縦断方向の体積 "
       "24.000 を超えています。",
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    msg.entries.clear();
    qlv::LoadKukForm(f, prj, {0, true, c.type});
    for (auto [i, t] : c.boxes) {
      if (c.type == 1)
        f.txt_RA[i] = t;
      else
        f.txt_RB[i] = t;
    }
    if (c.weight_class >= 0)
      f.Cbo_RB_GmTp = c.weight_class;
    EXPECT_FALSE(qlv::StoreKukForm(f, prj, msg));
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_EQ(msg.entries[0].text, c.message);
    EXPECT_EQ(msg.entries[0].caption, qlv::kAppTitle);
    EXPECT_EQ(prj.BlkDat[0].Kind, qlv::kKindEmpty);
  }
}

// The neighbours store: the concrete filling its box, a rectangle block of the soil preset.
TEST_F(KukFormTest, SoundNeighboursStore) {
  qlv::LoadKukForm(f, prj, {0, true, 5});
  f.txt_RB = {"", "200.004", "24", "2", "3", "4", "0", "1", "1", "0", "0"};
  f.Cbo_RB_GmTp = 1;
  EXPECT_TRUE(qlv::StoreKukForm(f, prj, msg));
  // 0.0001 long, its least length; the concrete of 0.0006 m3 in a box of 0.0006.
  qlv::LoadKukForm(f, prj, {2, true, 5});
  f.txt_RB = {"", "0.012", "0.0006", "2", "3", "0.0001", "0", "1", "1", "0", "0"};
  f.Cbo_RB_GmTp = 1;
  EXPECT_TRUE(qlv::StoreKukForm(f, prj, msg));
  qlv::LoadKukForm(f, prj, {1, true, 1});
  qlv::KukPreset(f, 2);
  f.txt_RA[4] = "2";
  f.txt_RA[5] = "1";
  EXPECT_TRUE(qlv::StoreKukForm(f, prj, msg));
  EXPECT_TRUE(msg.entries.empty());
}

// The centroid against the block's outline within the unit its boxes are typed to (0.001 m,
// 0.01 m under MARUME.DAT): B 2, H 3 leaning 0.333 per metre, its sea face at x 0.250416 at the
// centroid's height 0.752. Typed to the millimetre, 0.250 lies within the unit of the face and is
// kept; 0.247 lies 3.2 mm off it, refused, and kept where the unit is the centimetre.
TEST_F(KukFormTest, TheCentroidOnALeaningFaceWithinTheUnit) {
  struct Case {
    const char* gx;
    int marume;
    bool stored;
  } cases[] = {{"0.250", 0, true}, {"0.247", 0, false}, {"0.247", 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.gx) + ", MARUME.DAT " + std::to_string(c.marume));
    qlv::ResetProjectData(prj);
    msg.entries.clear();
    prj.MarumeSw = c.marume;
    qlv::LoadKukForm(f, prj, {0, true, 5});
    f.txt_RB = {"", "200.004", "24", "2", "3", "4", "0.333", c.gx, "0.752", "0", "0"};
    f.Cbo_RB_GmTp = 1;
    EXPECT_EQ(qlv::StoreKukForm(f, prj, msg), c.stored);
    if (!c.stored) {
      ASSERT_EQ(msg.entries.size(), 1u);
      EXPECT_EQ(msg.entries[0].text, qlv::kCentroidOutsideRefusal);
    }
  }
}

// As the polygon's dialog: the rectangle's class is refused missing where it is read, under the
// partial-factor method.
TEST_F(KukFormTest, RectangleWithoutWeightClassIsRefusedUnderPartialFactors) {
  struct Case {
    const char* what;
    int method, cls;
    bool stored;
  } cases[] = {{"partial factors, nothing chosen", 1, -1, false},
               {"partial factors, Ｗsand", 1, 2, true},
               {"safety factors, nothing chosen", 0, -1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qlv::ResetProjectData(prj);
    msg.entries.clear();
    prj.PsfMethod = c.method;
    qlv::LoadKukForm(f, prj, {0, true, 1});
    f.txt_RA[1] = f.txt_RA[2] = "24";
    f.txt_RA[3] = "14";
    f.txt_RA[4] = "2";
    f.txt_RA[5] = "1";
    f.Cbo_RA_GmTp = c.cls;
    EXPECT_EQ(qlv::StoreKukForm(f, prj, msg), c.stored);
    if (c.stored) {
      EXPECT_EQ(prj.BlkDat[0].NinPsf, c.cls);
      continue;
    }
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_EQ(msg.entries[0].text, "部分係数を選択して下さい。");
    EXPECT_EQ(prj.BlkDat[0].Kind, qlv::kKindEmpty);
  }
}

TEST_F(KukFormTest, RectangleLengthQuestion) {
  qlv::LoadKukForm(f, prj, {0, true, 1});
  qlv::KukPreset(f, 1);
  f.txt_RA[4] = "3";
  f.txt_RA[5] = "4";
  f.txt_RA[8] = "5.0";
  msg.answers.push_back(qlv::MsgAnswer::Cancel);
  EXPECT_FALSE(qlv::StoreKukForm(f, prj, msg));
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].caption, "登録確認");
  EXPECT_EQ(prj.BlkDat[0].Kind, qlv::kKindEmpty);
  EXPECT_TRUE(qlv::StoreKukForm(f, prj, msg)); // OK this time
  EXPECT_DOUBLE_EQ(prj.BlkDat[0].NinWLen, 5);
}

// A rectangle weighed over a longer length than it is converted per: asked naming the block and
// both lengths; a shorter one is blocks spaced along the wall.
TEST_F(KukFormTest, RectangleLongerThanItsLengthPerMetreIsAsked) {
  for (const char* m_len : {"1.1", "2.0"}) {
    SCOPED_TRACE(m_len);
    qlv::ResetProjectData(prj);
    msg.entries.clear();
    qlv::LoadKukForm(f, prj, {0, true, 1});
    qlv::KukPreset(f, 1);
    f.txt_RA[4] = "3";
    f.txt_RA[5] = "4";
    f.txt_RA[8] = "1.2";
    f.txt_RA[9] = m_len;
    msg.answers.push_back(qlv::MsgAnswer::Cancel);
    const bool asks = std::string(m_len) == "1.1";
    EXPECT_EQ(qlv::StoreKukForm(f, prj, msg), !asks);
    if (!asks) {
      EXPECT_TRUE(msg.entries.empty());
      msg.answers.clear();
      continue;
    }
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_EQ(msg.entries[0].caption, "登録確認");
    EXPECT_NE(msg.entries[0].text.find("ブロックA   縦断方向 = 1.200 ,   m換算用延長 = 1.100"),
              std::string::npos)
        << msg.entries[0].text;
    EXPECT_EQ(prj.BlkDat[0].Kind, qlv::kKindEmpty);
    EXPECT_TRUE(qlv::StoreKukForm(f, prj, msg)); // OK this time
    EXPECT_DOUBLE_EQ(prj.BlkDat[0].NinMLen, 1.1);
  }
}

TEST_F(KukFormTest, EquivalentUnitWeightsAtThreeDecimals) {
  struct Case {
    const char *w, *v, *b, *h, *l;
    double gamma, gamma_sub;
  };
  // γw 10.1: 30 / 1.5 = 20, (30 - 12.12) / 1.5 = 11.92; 25 / 3.6 = 6.9444,
  // (25 - 10.1) / 3.6 = 4.13889.
  const Case cases[] = {{"30", "1.2", "1", "1.5", "1", 20.0, 11.92},
                        {"25", "1.0", "1.2", "1.5", "2", 6.944, 4.139}};
  for (const Case& c : cases) {
    qlv::LoadKukForm(f, prj, {0, true, 5});
    f.txt_RB = {"", c.w, c.v, c.b, c.h, c.l, "0", "0.5", "0.5", "0", "0"};
    f.Cbo_RB_GmTp = 1;
    ASSERT_TRUE(qlv::StoreKukForm(f, prj, msg));
    EXPECT_DOUBLE_EQ(prj.BlkDat[0].ShoGamma[0], c.gamma);
    EXPECT_DOUBLE_EQ(prj.BlkDat[0].ShoGamma[1], c.gamma_sub);
  }
}

TEST_F(KukFormTest, OutlinesAgreeWithTheDialog) {
  qlv::LoadKukForm(f, prj, {0, true, 1});
  qlv::KukPreset(f, 1);
  f.txt_RA[4] = "3";
  f.txt_RA[5] = "4";
  f.txt_RA[6] = "2";
  f.txt_RA[7] = "1";
  ASSERT_TRUE(qlv::StoreKukForm(f, prj, msg));
  const qlv::BlkRec& r = prj.BlkDat[0];
  const double rx[] = {2, 2, 5, 5}, ry[] = {1, 5, 5, 1};
  for (int k = 0; k < 4; ++k) {
    EXPECT_DOUBLE_EQ(r.NinVtxX[10 + k], rx[k]);
    EXPECT_DOUBLE_EQ(r.NinVtxY[10 + k], ry[k]);
  }
  EXPECT_DOUBLE_EQ(r.NinLabelX, 3.5);

  f = {};
  qlv::LoadKukForm(f, prj, {1, true, 5});
  f.txt_RB = {"", "30", "1", "1.2", "1.5", "1", "0.1", "0.6", "0.7", "2", "-3"};
  f.Cbo_RB_GmTp = 1;
  ASSERT_TRUE(qlv::StoreKukForm(f, prj, msg));
  const qlv::BlkRec& s = prj.BlkDat[1];
  // Top edge offset 1.5 * 0.1 = 0.15.
  const double sx[] = {2, 2.15, 3.35, 3.2}, sy[] = {-3, -1.5, -1.5, -3};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(s.ShoVtxX[k], sx[k], 1e-12);
    EXPECT_NEAR(s.ShoVtxY[k], sy[k], 1e-12);
  }
  EXPECT_DOUBLE_EQ(s.ShoLabelX, 2.6); // at the centroid
  EXPECT_EQ(prj.BlkCnt, 2);
}

TEST_F(KukFormTest, MovedReferencePointCarriesCentroidAndLetter) {
  qlv::BlkRec& b = prj.BlkDat[0];
  b.Kind = qlv::kKindRect;
  b.NinVtxX[0] = 3;
  b.NinVtxY[0] = 4;
  b.NinX = 2;
  b.NinY = 1;
  b.NinGX = 3.4;
  b.NinGY = 2.9;
  b.NinLabelX = 6; // moved by the user
  b.NinLabelY = 7;
  b.NinGamma = {18, 10, 20};
  qlv::LoadKukForm(f, prj, {0, false, 0});
  EXPECT_FALSE(f.lbl_auto);
  f.txt_RA[6] = "4";
  f.txt_RA[7] = "0";
  ASSERT_TRUE(qlv::StoreKukForm(f, prj, msg));
  EXPECT_DOUBLE_EQ(b.NinGX, 5.4);
  EXPECT_DOUBLE_EQ(b.NinGY, 1.9);
  EXPECT_DOUBLE_EQ(b.NinLabelX, 8);
  EXPECT_DOUBLE_EQ(b.NinLabelY, 6);
  EXPECT_EQ(prj.BlkCnt, 0);
}

} // namespace
