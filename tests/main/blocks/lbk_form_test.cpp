// The L-shaped block dialog without a window: effective backfill thickness, counterforts,
// layer checks, what each shape kind stores, and the outline of a stored block.
#include "main/blocks/lbk_form.h"

#include <gtest/gtest.h>

#include <memory>

#include "main/project/project_defaults.h"

namespace {

struct LbkFormTest : ::testing::Test {
  void SetUp() override { qlv::ResetProjectData(prj); }
  void Register() { qlv::LoadLbkForm(f, prj, {0, true, 4}); }
  // Shape 1 of the examples: L 4, H 5, B 10, Tz 0.6, Tt 1, Tf 0.5, Lf 0.4, Hf 2, Sh 0.3, La 1,
  // Ha 0.5, Sa 0.2; layers 2.5 and 1.5 fill H - Tt = 4.
  void EnterExample() {
    f.txt_LB2 = {"4", "5", "10", "0.6", "1", "0.5", "0.4", "2", "0.3", "1", "0.5", "0.2", "0"};
    Layer(1, "裏込石", "2.5");
    Layer(2, "埋土", "1.5");
  }
  void Layer(int row, const char* name, const char* t) {
    f.Dflg_LB.Commit(row, 1, name);
    f.Dflg_LB.Commit(row, 2, t);
    f.Dflg_LB.Commit(row, 3, "20");
    f.Dflg_LB.Commit(row, 4, "18");
    f.Dflg_LB.Commit(row, 5, "10");
  }
  std::unique_ptr<qlv::Project> owner = std::make_unique<qlv::Project>();
  qlv::Project& prj = *owner;
  qlv::LbkForm f;
  qlv::MessageRecorder msg;
};

TEST_F(LbkFormTest, InclinedFrontEffectiveThickness) {
  Register();
  f.txt_LB2 = {"4", "10", "10", "0.6", "1.0", "0.5", "0.8", "2", "0.3", "0", "0", "0", "0"};
  qlv::SetCboLb1(f, 2);
  // θ = atan(0.8 / 8); 10 - 0.6 sin θ - 0.3 sin θ = 9.91045 -> 9.910; less Tt 1.
  EXPECT_EQ(f.Lbl_LB3[1], "8.910");
  EXPECT_EQ(f.txt_LB1[3], "1");
  EXPECT_FALSE(f.txt_LB1_3_enabled);
  EXPECT_EQ(f.lbl_LB2[6], "Lz:前壁水平距離");
  EXPECT_FALSE(f.row_visible[11]);
  f.txt_LB2[7] = "10"; // vertical part as high as the block: θ undefined
  qlv::LbkShapeRefresh(f);
  EXPECT_EQ(f.Lbl_LB3[1], "8.910");
  EXPECT_FALSE(qlv::ConfirmLbkForm(f, prj, msg));
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text, "入力に誤りがあります。(Ha:前壁鉛直部高)\r\n"
                                 "Ha:前壁鉛直部高がH：全高以上で、前壁が傾斜しません。");
}

TEST_F(LbkFormTest, CounterfortsPlacedAcrossTheWidth) {
  struct Case {
    const char* count;
    const char* bb;
    bool stored;
    double butt0, butt1;
    const char* refusal = "";
  };
  // B 10, Tf 0.5: two at Bb 4 leave (10 - 4 - 0.5) / 2 = 2.75 outside and 4 - 0.5 = 3.5
  // between; one stands at (10 - 0.5) / 2 = 4.75 and keeps the stored gap.
  const Case cases[] = {
      {"2", "4", true, 2.75, 3.5},
      {"1", "4", true, 4.75, 9},
      {"3", "4", false, 0, 9, "入力に誤りがあります。(扶壁数)\r\n1 または 2 を入力して下さい。"},
      {"2", "0.4", false, 0, 9,
       "入力に誤りがあります。(Bb：扶壁間隔)"
       "\r\n2×Sh：ﾊﾝﾁ幅＋Tf：扶壁厚がBb：扶壁間隔を超えています。"},
      {"2", "9.6", false, 0, 9,
       "入力に誤りがあります。(Bb：扶壁間隔)"
       "\r\nBb：扶壁間隔＋Tf：扶壁厚がB：全幅を超えています。"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.count) + " at " + c.bb);
    qlv::ResetProjectData(prj);
    prj.BlkDat[0].LbkButt[1] = 9;
    msg.entries.clear();
    f = {};
    Register();
    EnterExample();
    f.txt_LB1[3] = c.count;
    f.txt_LB2[12] = c.bb;
    EXPECT_EQ(qlv::ConfirmLbkForm(f, prj, msg), c.stored);
    if (c.stored) {
      EXPECT_DOUBLE_EQ(prj.BlkDat[0].LbkButt[0], c.butt0);
      EXPECT_DOUBLE_EQ(prj.BlkDat[0].LbkButt[1], c.butt1);
    } else {
      ASSERT_EQ(msg.entries.size(), 1u);
      EXPECT_EQ(msg.entries[0].text, c.refusal);
    }
  }
  msg.entries.clear();
  f.txt_LB1[3] = "3";
  qlv::LeaveLb1(f, 3, msg);
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text, "扶壁数は、1 or 2 を指定して下さい。");
  EXPECT_EQ(msg.entries[0].caption, "ERROR");
  EXPECT_EQ(f.txt_LB1[3], "3");
}

TEST_F(LbkFormTest, HeightBelowTheSlabIsRefused) {
  // H 0.8 below Tt 1 on shapes 1, 2 and 4: the block's own message, before the layer sum.
  for (int shape : {0, 1, 3}) {
    SCOPED_TRACE(shape);
    qlv::ResetProjectData(prj);
    msg.entries.clear();
    f = {};
    Register();
    EnterExample();
    qlv::SetCboLb1(f, shape);
    f.txt_LB2[1] = "0.8";
    EXPECT_FALSE(qlv::ConfirmLbkForm(f, prj, msg));
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_EQ(msg.entries[0].text,
              "入力に誤りがあります。(H：全高)\r\nH：全高はTt：底版厚以上の値を入力して下さい。");
    EXPECT_EQ(prj.BlkCnt, 0);
  }
}

// Each rule of the confirm names the box it refuses, by its caption on the page, and the rule
// it breaks, on the example of shape 1 with one value changed.
TEST_F(LbkFormTest, EachRefusalNamesItsBoxAndItsRule) {
  const struct {
    const char* what;
    int page; // 1: txt_LB1, 2: txt_LB2
    int box;
    const char* typed;
    const char* refusal;
  } cases[] = {
      {"front wall thicker than the block is deep", 2, 3, "5",
       "(L：全奥行)\r\nTz：前壁厚＋Lf:扶壁天端長がL：全奥行を超えています。"},
      {"no depth", 2, 0, "0", "(L：全奥行)\r\n0より大きい値を入力して下さい。"},
      {"counterfort height below 0", 2, 7, "-1", "(Hf:扶壁背面高)\r\n0以上の値を入力して下さい。"},
      {"footing without height", 2, 10, "0", "(Ha：ﾌｰﾁﾝｸﾞ高)\r\n0より大きい値を入力して下さい。"},
      {"footing haunch below 0", 2, 11, "-0.1", "(Sa：ﾌｰﾁﾝｸﾞﾊﾝﾁ)\r\n0以上の値を入力して下さい。"},
      {"no unit weight in water", 1, 2, "0",
       "(単位体積重量 水中)\r\n0より大きい値を入力して下さい。"},
      {"counterfort higher than the wall above the slab", 2, 7, "4.5",
       "(H：全高)\r\nTt：底版厚＋Hf:扶壁背面高がH：全高を超えています。"},
      {"haunch deeper than the slab behind the wall", 2, 8, "3.5",
       "(L：全奥行)\r\nTz：前壁厚＋Sh：ﾊﾝﾁ幅がL：全奥行を超えています。"},
      {"haunches wider than the block", 2, 8, "5",
       "(B：全幅)\r\n扶壁数×（2×Sh：ﾊﾝﾁ幅＋Tf：扶壁厚）がB：全幅を超えています。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    qlv::ResetProjectData(prj);
    msg.entries.clear();
    f = {};
    Register();
    EnterExample();
    std::string& box =
        c.page == 1 ? f.txt_LB1[static_cast<size_t>(c.box)] : f.txt_LB2[static_cast<size_t>(c.box)];
    box = c.typed;
    EXPECT_FALSE(qlv::ConfirmLbkForm(f, prj, msg));
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_EQ(msg.entries[0].text, std::string("入力に誤りがあります。") + c.refusal);
    EXPECT_EQ(prj.BlkCnt, 0);
  }
}

TEST_F(LbkFormTest, LayerChecks) {
  struct Case {
    const char* name;
    const char* t2;
    const char* name2;
    const char* message;
  };
  const Case cases[] = {
      {"sum 0.00005 off", "1.50005", "埋土", nullptr},
      {"sum 0.0002 off", "1.5002", "埋土", "層厚指定に誤りがあります。"},
      {"a layer without name", "1.5", "", "裏込め土層データに誤りがあります。"},
      {"a layer of thickness 0", "0", "埋土", "裏込め土層データに誤りがあります。"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qlv::ResetProjectData(prj);
    msg.entries.clear();
    f = {};
    Register();
    EnterExample();
    // The check judges what the table holds; typed, a thickness rounds to the column's three
    // decimals.
    f.Dflg_LB.SetCellText(2, 2, c.t2);
    f.Dflg_LB.Commit(2, 1, c.name2);
    f.Dflg_LB.Commit(2, 3, "19"); // keeps the row in the table when its name is empty
    EXPECT_EQ(qlv::ConfirmLbkForm(f, prj, msg), c.message == nullptr);
    if (c.message) {
      ASSERT_EQ(msg.entries.size(), 1u);
      EXPECT_EQ(msg.entries[0].text, c.message);
    }
  }
}

TEST_F(LbkFormTest, ShapeKindsStoreTheirFootings) {
  for (int k : {3, 2}) {
    SCOPED_TRACE(k);
    qlv::ResetProjectData(prj);
    prj.BlkDat[0].LbkDimS[1] = 0.7; // Sa of an earlier store
    f = {};
    Register();
    EnterExample();
    qlv::SetCboLb1(f, k);
    if (k == 2) { // inclined front: H 5, Ha 2, Lz 0.4 -> keep the layers fitting
      double t = 0;
      ASSERT_TRUE(qlv::LbkEffectiveThickness(f, t));
      f.Dflg_LB.Commit(2, 2, std::to_string(t - 2.5));
    }
    ASSERT_TRUE(qlv::ConfirmLbkForm(f, prj, msg))
        << (msg.entries.empty() ? "" : msg.entries[0].text);
    const qlv::BlkRec& b = prj.BlkDat[0];
    EXPECT_EQ(b.LbkShape, k + 1);
    if (k == 3) {
      EXPECT_DOUBLE_EQ(b.LbkDimL[3], 0);
      EXPECT_DOUBLE_EQ(b.LbkDimH[3], 0);
      EXPECT_DOUBLE_EQ(b.LbkDimS[1], 0);
    } else {
      EXPECT_DOUBLE_EQ(b.LbkDimL[3], 1);
      EXPECT_DOUBLE_EQ(b.LbkDimS[1], 0.7);
    }
  }
}

TEST_F(LbkFormTest, StoredOutlineOfShape1) {
  Register();
  EnterExample();
  ASSERT_TRUE(qlv::ConfirmLbkForm(f, prj, msg));
  const qlv::BlkRec& b = prj.BlkDat[0];
  EXPECT_EQ(b.Kind, qlv::kKindLbk);
  EXPECT_EQ(prj.BlkCnt, 1);
  EXPECT_EQ(b.LbkLyrCnt, 2);
  EXPECT_EQ(b.LbkLyrName[1], "埋土");
  const std::vector<std::pair<double, double>> want = {{0, 0}, {0, 0.5}, {0.8, 0.5}, {1, 0.7},
                                                       {1, 5}, {1.6, 5}, {2, 5},     {5, 3},
                                                       {5, 1}, {5, 0},   {1, 0}};
  ASSERT_GE(b.LbkVtxCnt, static_cast<int>(want.size()));
  for (size_t k = 0; k < want.size(); ++k) {
    EXPECT_NEAR(b.LbkVtxX[k], want[k].first, 1e-9) << k;
    EXPECT_NEAR(b.LbkVtxY[k], want[k].second, 1e-9) << k;
  }
  // Letter: X + L / 2 + La, Y + H / 2.
  EXPECT_DOUBLE_EQ(b.LbkLabelX, 3);
  EXPECT_DOUBLE_EQ(b.LbkLabelY, 2.5);
}

TEST_F(LbkFormTest, StoredBlockWithSevenLayersGetsARowEach) {
  qlv::BlkRec& b = prj.BlkDat[2];
  b.Kind = qlv::kKindLbk;
  b.LbkLyrCnt = 7;
  for (int j = 0; j < 7; ++j) {
    b.LbkLyrName[j] = "層" + std::to_string(j + 1);
    b.LbkLyrT[j] = 0.5;
    b.LbkLyrPsf[j] = 2;
  }
  qlv::LoadLbkForm(f, prj, {2, false, 0});
  EXPECT_EQ(f.Dflg_LB.CellText(7, 1), "層7");
  EXPECT_EQ(f.Dflg_LB.CellText(7, 6), "Ｗsand");
  EXPECT_EQ(f.Lbl_LB3[3], "3.500");
  qlv::ReadLbkLayerGrid(f);
  EXPECT_EQ(f.LyrBuf.rows.size(), 7u);
}

} // namespace
