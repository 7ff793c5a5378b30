// The dimension-line change points of page 6.
#include <gtest/gtest.h>

#include "tests/main/section/editor_fixture.h"

namespace {

struct DimPointsTest : qlv_test::EditorFixture, testing::Test {
  DimPointsTest() {
    AddRect(0, 0, 0, 0, 10, 5); // vertices (0,0) (0,5) (10,5) (10,0)
    es.sn_mode = 0;
  }
  void Press(int option, double X, double Y, int button = qlv::kLeftButton) {
    es.opt_SP = option;
    qlv::EditDimPointByMouse(Context(), button, Tx(X), Ty(Y));
  }
};

TEST_F(DimPointsTest, RegisterWithinOneMetreOfAVertexOncePerKind) {
  Press(0, 11.5, 0); // 1.5 m from (10, 0)
  EXPECT_EQ(prj->SpCnt[0], 0);
  Press(0, 10.8, 0); // 0.8 m
  ASSERT_EQ(prj->SpCnt[0], 1);
  EXPECT_DOUBLE_EQ(prj->SpX[0][0], 10);
  Press(0, 10.2, 0.2); // the same vertex again
  EXPECT_EQ(prj->SpCnt[0], 1);
  Press(8, 10.2, 0.2); // another kind takes it
  EXPECT_EQ(prj->SpCnt[4], 1);
  EXPECT_EQ(es.sn_mode, 0);
  // A right press only puts the state back; the page has no menu.
  es.sn_mode = 3;
  Press(0, 0, 0, qlv::kRightButton);
  EXPECT_EQ(es.sn_mode, 0);
  EXPECT_TRUE(host.popups.empty());
}

TEST_F(DimPointsTest, TheFiftyFirstPointShowsTheLimit) {
  prj->SpCnt[2] = 50;
  Press(4, 0, 5);
  EXPECT_EQ(prj->SpCnt[2], 50);
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text,
            "寸法線用変化点数が最大値(50)に達しています。これ以上の登録はできません。");
  Press(6, 0, 5); // kind 3 still takes points
  EXPECT_EQ(prj->SpCnt[3], 1);
}

TEST_F(DimPointsTest, ClearingOneAndAll) {
  const double xs[] = {0, 0, 10, 10}, ys[] = {0, 5, 5, 0};
  for (int i = 0; i < 4; ++i)
    Press(2, xs[i], ys[i]);
  Press(3, 0.3, 4.6); // clears point 2 (0, 5)
  ASSERT_EQ(prj->SpCnt[1], 3);
  EXPECT_DOUBLE_EQ(prj->SpX[1][1], 10);
  EXPECT_DOUBLE_EQ(prj->SpY[1][1], 5);
  EXPECT_DOUBLE_EQ(prj->SpX[3][1], 0);
  qlv::ClearDimPoints(Context(), 0); // no point of kind 0: nothing asked
  EXPECT_TRUE(msg.entries.empty());
  msg.answers.push_back(qlv::MsgAnswer::No);
  qlv::ClearDimPoints(Context(), 1);
  EXPECT_EQ(prj->SpCnt[1], 3);
  qlv::ClearDimPoints(Context(), 1);
  EXPECT_EQ(prj->SpCnt[1], 0);
  EXPECT_EQ(prj->SpX[0][1], 0);
  ASSERT_EQ(msg.entries.size(), 2u);
  EXPECT_EQ(msg.entries[0].text, "全ての下部構成点を削除します。");
  EXPECT_EQ(msg.entries[0].caption, "削除確認");
}

} // namespace
