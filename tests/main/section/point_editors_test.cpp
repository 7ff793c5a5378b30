// The study-point, action-point and toe editors of page 5 and the deletion of a study point,
// with the shift of every per-point table.
#include <gtest/gtest.h>

#include "main/section/section_texts.h"
#include "tests/main/section/editor_fixture.h"

namespace {

using qlv::kLeftButton;

struct PointEditorsTest : qlv_test::EditorFixture, testing::Test {
  PointEditorsTest() : editors(Context()) {
    AddRect(0, 0, 0, -10, 10, 12); // vertices (0,-10) (0,2) (10,2) (10,-10)
    es.kt_mode = 0;
  }
  void Press(double X, double Y, void (qlv::SectionEditors::*edit)(int, float, float)) {
    (editors.*edit)(kLeftButton, Tx(X), Ty(Y));
  }
  void Register(double X, double Y) {
    es.opt_KT1 = 0;
    Press(X, Y, &qlv::SectionEditors::EditKntByMouse);
  }
  // Gives point p marks in every per-point table: value 100 + p (or p + 1 for flags).
  void Mark(int p) {
    const double v = 100 + p;
    prj->KntToe[p].X[0] = v;
    prj->PpVal[p][8] = v;
    prj->PpValMr[p][0] = v;
    prj->PpDat[p].TopLv = v;
    prj->KntAnkaSw[p] = 1;
    prj->GaiDat[1][4].Use[p] = 1;
    for (int c = 0; c < qlv::kCaseCnt; ++c) {
      qlv::DapRec& d = prj->DapDat[c];
      d.LevelCnt[p] = 2;
      d.Pa[p][1][0] = v;
      d.Lv[p][1][1] = -v;
      d.MH[p] = v;
    }
  }
  void ExpectMark(int slot, int p) {
    SCOPED_TRACE(testing::Message() << "slot " << slot << " holds point " << p);
    const double v = 100 + p;
    EXPECT_EQ(prj->KntToe[slot].X[0], v);
    EXPECT_EQ(prj->PpVal[slot][8], v);
    EXPECT_EQ(prj->PpValMr[slot][0], v);
    EXPECT_EQ(prj->PpDat[slot].TopLv, v);
    EXPECT_EQ(prj->GaiDat[1][4].Use[slot], 1);
    EXPECT_EQ(prj->KntAnkaSw[slot], 1);
    for (int c = 0; c < qlv::kCaseCnt; ++c) {
      EXPECT_EQ(prj->DapDat[c].LevelCnt[slot], 2);
      EXPECT_EQ(prj->DapDat[c].Pa[slot][1][0], v);
      EXPECT_EQ(prj->DapDat[c].Lv[slot][1][1], -v);
      EXPECT_EQ(prj->DapDat[c].MH[slot], v);
    }
  }
  // Three study points with marked data; GaiCnt 2 in case 4, DapDat point counts 3.
  void ThreePoints() {
    Register(0, 2);
    Register(10, 2);
    Register(10, -10);
    for (int p = 0; p < 3; ++p)
      Mark(p);
    prj->GaiCnt[4] = 2;
    for (auto& d : prj->DapDat)
      d.PointCnt = 3;
  }
  qlv::SectionEditors editors;
};

TEST_F(PointEditorsTest, RegisterSnapsToTheNearestVertexUpToFifteenPoints) {
  Register(9.2, 1.1);
  EXPECT_EQ(prj->KntCnt, 1);
  EXPECT_EQ(prj->KntDat[0].No, 0);
  EXPECT_DOUBLE_EQ(prj->KntDat[0].X, 10);
  EXPECT_DOUBLE_EQ(prj->KntDat[0].Y, 2);
  EXPECT_EQ(es.CurKnt, 0);
  EXPECT_EQ(es.kt_mode, 0);
  for (int i = 1; i < 15; ++i)
    Register(0, 2);
  EXPECT_EQ(prj->KntCnt, 15);
  EXPECT_EQ(es.CurKnt, 14);
  EXPECT_TRUE(msg.entries.empty());
  Register(0, 2);
  EXPECT_EQ(prj->KntCnt, 15);
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text,
            "検討点数が最大値( 15)に達しています。これ以上の追加はできません。");
  es.opt_KT1 = 1;
  Press(0, 2, &qlv::SectionEditors::EditKntByMouse);
  EXPECT_EQ(msg.entries.back().text,
            "検討点数が最大値( 15)に達しています。これ以上の挿入はできません。");
}

TEST_F(PointEditorsTest, InsertBeforeTheFirstPointShiftsEveryTable) {
  ThreePoints();
  prj->KntDat[0].Mu = 0.45;
  prj->KntDat[0].ApCnt = 1;
  prj->KntDat[0].RelBlk[0] = 1;
  prj->KntDat[0].RelBlkCnt = 1;
  es.CurKnt = 0;
  const int rev = es.knt_revision;
  es.opt_KT1 = 1;
  Press(0.3, -9.8, &qlv::SectionEditors::EditKntByMouse);
  EXPECT_EQ(prj->KntCnt, 4);
  EXPECT_EQ(es.knt_revision, rev + 1);
  for (int p = 0; p < 3; ++p)
    ExpectMark(p + 1, p);
  EXPECT_DOUBLE_EQ(prj->KntDat[1].Mu, 0.45);
  EXPECT_DOUBLE_EQ(prj->KntDat[3].Y, -10);
  const qlv::KntRec& k = prj->KntDat[0];
  EXPECT_EQ(k.No, 0);
  EXPECT_DOUBLE_EQ(k.X, 0);
  EXPECT_DOUBLE_EQ(k.Y, -10);
  EXPECT_DOUBLE_EQ(k.Mu, 0.6);
  EXPECT_EQ(k.ApCnt, 0);
  EXPECT_EQ(k.RelBlkCnt, 0);
  EXPECT_EQ(k.RelBlk[0], 0);
  EXPECT_EQ(prj->KntToe[0].X[0], qlv::kUnset);
  EXPECT_EQ(prj->KntAnkaSw[0], 0);
  EXPECT_EQ(prj->GaiDat[1][4].Use[0], 0);
  // The new point keeps the earth-pressure entries of the point it now precedes.
  EXPECT_EQ(prj->DapDat[2].Pa[0][1][0], 100);
  EXPECT_EQ(prj->DapDat[8].PointCnt, 4);
  EXPECT_EQ(es.CurKnt, 0);
}

TEST_F(PointEditorsTest, DeleteMovesTheFollowingPointsBack) {
  const struct {
    const char* name;
    int current;     // deleted
    bool anchors_on; // AnkaOn
    int current_after;
  } cases[] = {
      {"second of three", 1, true, 1},
      {"last of three", 2, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    qlv::ResetProjectData(*prj);
    AddRect(0, 0, 0, -10, 10, 12);
    ThreePoints();
    prj->AnkaOn = c.anchors_on ? 1 : 0;
    es.CurKnt = c.current;
    msg.entries.clear();
    editors.CmdKT1Click();
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_EQ(msg.entries[0].text, "現在表示中の検討点を削除します。");
    EXPECT_EQ(msg.entries[0].caption, "削除確認");
    EXPECT_EQ(msg.entries[0].buttons, qlv::MsgButtons::YesNo);
    EXPECT_EQ(prj->KntCnt, 2);
    EXPECT_EQ(es.CurKnt, c.current_after);
    if (c.current == 1)
      ExpectMark(1, 2);
    EXPECT_EQ(prj->KntDat[14].No, -1);
    EXPECT_EQ(prj->KntDat[14].X, qlv::kUnset);
    EXPECT_EQ(prj->KntToe[14].X[0], qlv::kUnset);
    EXPECT_EQ(prj->GaiDat[1][4].Use[14], 0);
    EXPECT_EQ(prj->PpVal[2][8], 0); // the last used row is cleared
    EXPECT_EQ(prj->DapDat[0].PointCnt, 2);
  }
}

TEST_F(PointEditorsTest, DeleteKeepsAnchorSwitchesWhileTheAnchorMethodIsOff) {
  ThreePoints();
  prj->KntAnkaSw = {1, 0, 1};
  prj->AnkaOn = 0;
  es.CurKnt = 0;
  editors.CmdKT1Click();
  EXPECT_EQ(prj->KntAnkaSw[0], 1);
  EXPECT_EQ(prj->KntAnkaSw[1], 0);
  EXPECT_EQ(prj->KntAnkaSw[2], 1);
}

TEST_F(PointEditorsTest, DeleteAskedAndRefusedOrTheOnlyPoint) {
  Register(0, 2);
  msg.answers.push_back(qlv::MsgAnswer::No);
  editors.CmdKT1Click();
  EXPECT_EQ(prj->KntCnt, 1);
  editors.CmdKT1Click();
  EXPECT_EQ(prj->KntCnt, 0);
  EXPECT_EQ(es.CurKnt, -1);
  EXPECT_FALSE(editors.knt.form.opt_KT1_enabled);
}

TEST_F(PointEditorsTest, ActionPoints) {
  Register(0, 2);
  es.opt_KT2 = 0;
  const double ys[] = {2, -10};
  for (double y : ys)
    Press(y > 0 ? 10 : 0, y, &qlv::SectionEditors::EditApByMouse);
  Press(9.9995, 2, &qlv::SectionEditors::EditApByMouse); // a duplicate within 0.001: ignored
  qlv::KntRec& k = prj->KntDat[0];
  EXPECT_EQ(k.ApCnt, 2);
  EXPECT_TRUE(msg.entries.empty());
  // The layers run top down: a vertex above the last action point is refused, naming both.
  Press(0, 2, &qlv::SectionEditors::EditApByMouse);
  EXPECT_EQ(k.ApCnt, 2);
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text,
            "次の土圧作用点が一つ前の土圧作用点より上にあります。\r\n   No.3 Y = 2.000 ,   "
            "No.2 Y = -10.000\r\n\r\n土圧作用点は上から順に設定して下さい。");
  EXPECT_EQ(msg.entries[0].icon, qlv::MsgIcon::Warning);
  EXPECT_EQ(es.CurKntSub, 1);
  EXPECT_EQ(editors.knt.form.lbl_KT2[1], "2");
  k.ApCnt = 15;
  Press(0, 2, &qlv::SectionEditors::EditApByMouse);
  EXPECT_EQ(msg.entries.back().text,
            "土圧作用点数が最大値(15)に達しています。これ以上の登録はできません。");
  // Deleting action point 2 of 4 keeps the layer values by index.
  k.ApCnt = 4;
  const double xs4[] = {0, 1, 2, 3};
  for (int i = 0; i < 4; ++i) {
    k.ApX[i] = xs4[i];
    k.ApY[i] = -i;
    k.LyrPhi[i] = 30 + i;
  }
  es.CurKntSub = 3;
  es.opt_KT2 = 1;
  Press(1.2, -1.1, &qlv::SectionEditors::EditApByMouse);
  EXPECT_EQ(k.ApCnt, 3);
  EXPECT_DOUBLE_EQ(k.ApX[1], 2);
  EXPECT_EQ(k.ApX[3], qlv::kUnset);
  EXPECT_DOUBLE_EQ(k.LyrPhi[1], 31);
  EXPECT_EQ(es.CurKntSub, 2); // the current one was the last
}

TEST_F(PointEditorsTest, MoveRelatedBlocksAndToes) {
  Register(0, 2);
  es.opt_KT1 = 2;
  Press(9, -9, &qlv::SectionEditors::EditKntByMouse);
  EXPECT_DOUBLE_EQ(prj->KntDat[0].X, 10);
  EXPECT_DOUBLE_EQ(prj->KntDat[0].Y, -10);
  es.opt_KT1 = 3;
  for (int i = 0; i < 2; ++i)
    Press(5, -4, &qlv::SectionEditors::EditKntByMouse);
  EXPECT_EQ(prj->KntDat[0].RelBlk[0], 0);
  EXPECT_EQ(prj->KntDat[0].RelBlkCnt, 0);
  Press(5, -4, &qlv::SectionEditors::EditKntByMouse);
  EXPECT_EQ(prj->KntDat[0].RelBlkCnt, 1);
  es.opt_KT4 = 1;
  Press(0.4, 1.7, &qlv::SectionEditors::EditToeByMouse);
  EXPECT_DOUBLE_EQ(prj->KntToe[0].X[1], 0);
  EXPECT_DOUBLE_EQ(prj->KntToe[0].Y[1], 2);
  EXPECT_EQ(editors.knt.form.txt_KT4[3], "2.000");
  // The right press opens the sub-page's menu.
  editors.EditToeByMouse(qlv::kRightButton, 0, 0);
  EXPECT_EQ(host.popups, std::vector<std::string>{"PopFyat"});
}

} // namespace
