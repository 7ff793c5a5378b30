// The settlement move and the move-and-rotate tool over a project holding each kind of datum.
#include "main/blocks/data_move.h"

#include <gtest/gtest.h>

#include <memory>

#include "main/project/block_outline.h"
#include "main/project/project_defaults.h"

namespace {

// Starting data shared by the tests: block 0 is a caisson with its corner at (1, -12), block 1 a
// polygon, and one further point sits at (5, 0) with two toes. GoogleTest builds a new fixture for
// each test, so a move made in one test does not reach the next.
struct DataMoveTest : ::testing::Test {
  void SetUp() override {
    qlv::ResetProjectData(prj);
    qlv::BlkRec& k = prj.BlkDat[0];
    k.Kind = qlv::kKindCaisson;
    k.KsnFooting = qlv::Footing::none;
    k.KsnCellCntX = k.KsnCellCntY = 1;
    k.KsnX = 1;
    k.KsnY = -12;
    k.KsnB = k.KsnL = 10;
    k.KsnH = 11;
    k.KsnCellX[0] = 9;
    // The outline is derived from the fields set above, so it has to be computed after them; the
    // tests compare its vertices before and after a move.
    qlv::CalcBlkOutline(prj, 0);
    qlv::BlkRec& p = prj.BlkDat[1];
    p.Kind = qlv::kKindPolygon;
    p.NinX = 0.00005; // counts as the origin: the vertices are absolute
    p.NinY = -0.00003;
    p.NinVtxCnt = 2;
    p.NinVtxX[1] = 1;
    p.NinVtxY[1] = 2;
    prj.KntCnt = 1;
    prj.KntDat[0].X = 5;
    prj.KntDat[0].Y = 0;
    // The x of 9999 marks a toe that must stay where it is, its y included; the toe at 8 is the
    // one that moves.
    prj.KntToe[0].X = {9999, 8};
    prj.KntToe[0].Y = {-12.5, -12.5};
  }
  // Members are initialised in declaration order, so owner must stay above prj, which binds to the
  // object it holds.
  std::unique_ptr<qlv::Project> owner = std::make_unique<qlv::Project>();
  qlv::Project& prj = *owner;
};

TEST_F(DataMoveTest, SettlementMovesEachKindOfDatumByItsRule) {
  // A row whose range is typed moves, as the check and the engine count it: a row of one point
  // (3, 3) too, which loads the wall at that x; a row within 0.0001 of 0 is empty.
  prj.JskajyuX1 = {2, 3, 0, 0.00009, 0};
  prj.JskajyuX2 = {10, 3, 999, -0.00009, 0.00011};
  prj.JbDat[0].Type = 3; // clay with k 0
  prj.JbDat[0].ClayCLv = -5;
  prj.JbDat[1].Type = 2;
  prj.JbDat[1].ClayK = 2;
  prj.JbDat[1].ClayCLv = -5;
  prj.JbDat[2].Type = 6; // rock
  prj.JbDat[2].ClayK = 2;
  prj.JbDat[2].ClayCLv = -5;
  prj.PpDat[0].Sw = 1;
  prj.PpDat[0].TopLv = 1;
  prj.PpDat[1].Sw = 2;
  prj.PpDat[1].TopLv = 1;
  prj.WaveZa = {0, 0, 0, 0};
  prj.CaseSw[3 * 1 + 2] = 1; // receding wave of H.W.L. on
  prj.AnkaOn = 1;
  prj.AnkaX = 4;
  // The first amount is taken off y and the second added to x: the caisson goes from (1, -12) to
  // (1.2, -12.3).
  qlv::MoveBySettlement(prj, 0.3, 0.2);
  const qlv::BlkRec& k = prj.BlkDat[0];
  EXPECT_DOUBLE_EQ(k.KsnX, 1.2);
  EXPECT_DOUBLE_EQ(k.KsnY, -12.3);
  EXPECT_DOUBLE_EQ(k.KsnVtxX[0], 1.2); // outline rebuilt at the new place
  EXPECT_DOUBLE_EQ(k.KsnVtxY[0], -12.3);
  const qlv::BlkRec& p = prj.BlkDat[1];
  // The reference point stays, being within the tolerance of the origin, while the absolute vertex
  // (1, 2) goes to (1.2, 1.7).
  EXPECT_DOUBLE_EQ(p.NinX, 0.00005);
  EXPECT_DOUBLE_EQ(p.NinVtxX[1], 1.2);
  EXPECT_DOUBLE_EQ(p.NinVtxY[1], 1.7);
  EXPECT_DOUBLE_EQ(prj.KntToe[0].X[0], 9999);
  EXPECT_DOUBLE_EQ(prj.KntToe[0].Y[0], -12.5);
  EXPECT_DOUBLE_EQ(prj.KntToe[0].X[1], 8.2);
  EXPECT_DOUBLE_EQ(prj.KntToe[0].Y[1], -12.8);
  // Both levels start at 0; only the one whose case is switched on goes down by 0.3.
  EXPECT_DOUBLE_EQ(prj.WaveZa[0], 0);
  EXPECT_DOUBLE_EQ(prj.WaveZa[1], -0.3);
  EXPECT_DOUBLE_EQ(prj.JskajyuX1[0], 2.2);
  EXPECT_DOUBLE_EQ(prj.JskajyuX2[0], 10.2);
  EXPECT_DOUBLE_EQ(prj.JskajyuX1[1], 3.2);
  EXPECT_DOUBLE_EQ(prj.JskajyuX2[1], 3.2);
  EXPECT_DOUBLE_EQ(prj.JskajyuX1[2], 0.2);
  EXPECT_DOUBLE_EQ(prj.JskajyuX2[2], 999); // to the right edge still
  EXPECT_DOUBLE_EQ(prj.JskajyuX1[3], 0.00009);
  EXPECT_DOUBLE_EQ(prj.JskajyuX2[3], -0.00009);
  EXPECT_DOUBLE_EQ(prj.JskajyuX1[4], 0.2);
  EXPECT_DOUBLE_EQ(prj.JskajyuX2[4], 0.20011);
  // The clay level follows the settlement only in row 1, a clay with a non-zero k: -5 - 0.3 =
  // -5.3. A k of 0 or a rock type leaves it at -5.
  EXPECT_DOUBLE_EQ(prj.JbDat[0].ClayCLv, -5);
  EXPECT_DOUBLE_EQ(prj.JbDat[1].ClayCLv, -5.3);
  EXPECT_DOUBLE_EQ(prj.JbDat[2].ClayCLv, -5);
  // Sw decides here: the level of the row with 1 is kept, that of the row with 2 drops from 1 to
  // 0.7.
  EXPECT_DOUBLE_EQ(prj.PpDat[0].TopLv, 1);
  EXPECT_DOUBLE_EQ(prj.PpDat[1].TopLv, 0.7);
  EXPECT_DOUBLE_EQ(prj.AnkaX, 4.2);
}

TEST_F(DataMoveTest, SettlementDialogShiftsOnlyWhileItsRowIsShown) {
  qlv::MovXYForm f;
  EXPECT_EQ(qlv::MovXYHeight(f), 1800);
  f.Text1 = {"0.2", "0"};
  qlv::RunMovXY(f, prj); // row hidden: no shift
  EXPECT_DOUBLE_EQ(prj.KntDat[0].X, 5);
  qlv::ToggleMovXYRow(f);
  EXPECT_EQ(qlv::MovXYHeight(f), 2340);
  qlv::RunMovXY(f, prj);
  EXPECT_DOUBLE_EQ(prj.KntDat[0].X, 5.2);
  // Text that is no number becomes a zero at three decimals.
  EXPECT_EQ(qlv::MoveBoxText("abc"), "0.000");
}

TEST_F(DataMoveTest, RotationAboutABasePointThenMove) {
  struct Case {
    const char* name;
    double bx, by, mx, my, deg;
    int marume_sw;
    double x, y, want_x, want_y;
  };
  // 30° about (10, 0): (12, 0) -> (10 + 2 cos 30°, 2 sin 30°) = (11.73205, 1), then down 0.5.
  const Case cases[] = {{"30 degrees", 10, 0, 0, -0.5, 30, 0, 12, 0, 11.732, 0.5},
                        {"30 degrees to 0.01", 10, 0, 0, -0.5, 30, 1, 12, 0, 11.73, 0.5},
                        {"90 degrees, x axis", 0, 0, 0, 0, 90, 0, 1, 0, 0, 1},
                        {"90 degrees, y axis", 0, 0, 0, 0, 90, 0, 0, 1, -1, 0},
                        {"-90 degrees", 0, 0, 0, 0, -90, 0, 0, 1, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prj.MarumeSw = c.marume_sw;
    prj.KntDat[0].X = c.x;
    prj.KntDat[0].Y = c.y;
    // The turn comes first and the move second, and positive angles run counterclockwise: (1, 0)
    // turned by 90 degrees gives (0, 1). The result is rounded to 0.001, or to 0.01 with MarumeSw
    // 1, which is why 11.73205 is expected as 11.732 or 11.73.
    qlv::MoveAndRotate(prj, c.bx, c.by, c.mx, c.my, c.deg);
    EXPECT_NEAR(prj.KntDat[0].X, c.want_x, 1e-12);
    EXPECT_NEAR(prj.KntDat[0].Y, c.want_y, 1e-12);
  }
}

TEST_F(DataMoveTest, RotateTurnsRectanglesIntoPolygonsAndLeavesCaissons) {
  qlv::BlkRec& r = prj.BlkDat[2];
  r.Kind = qlv::kKindRect;
  r.NinX = 2;
  r.NinY = 1;
  // For a rectangle, element 0 holds width and height, not a vertex: 3 by 4 from (2, 1) spans x 2
  // to 5 and y 1 to 5.
  r.NinVtxX[0] = 3;
  r.NinVtxY[0] = 4;
  r.NinGX = 3.5;
  r.NinGY = 3;
  qlv::CalcBlkOutline(prj, 2);
  // A copy, not a reference, so that it keeps the values from before the move.
  const qlv::BlkRec caisson = prj.BlkDat[0];
  qlv::MovRotForm f;
  f.Txt_Rot[0] = "1";
  qlv::RunMovRot(f, prj);
  EXPECT_EQ(r.Kind, qlv::kKindPolygon);
  EXPECT_EQ(r.NinVtxCnt, 4);
  // The corners run from lower left through upper left to lower right, each 1 further in x than
  // the rectangle's own.
  const double xs[] = {3, 3, 6, 6}, ys[] = {1, 5, 5, 1};
  for (int k = 0; k < 4; ++k) {
    EXPECT_DOUBLE_EQ(r.NinVtxX[k], xs[k]);
    EXPECT_DOUBLE_EQ(r.NinVtxY[k], ys[k]);
  }
  // The vertices are now absolute, so the reference point goes back to 0; otherwise its offset
  // would count twice.
  EXPECT_DOUBLE_EQ(r.NinX, 0);
  EXPECT_DOUBLE_EQ(r.NinGX, 4.5);
  EXPECT_DOUBLE_EQ(prj.BlkDat[0].KsnX, caisson.KsnX);
  EXPECT_DOUBLE_EQ(prj.BlkDat[0].KsnVtxX[3], caisson.KsnVtxX[3]);
  EXPECT_DOUBLE_EQ(prj.KntDat[0].X, 6);
  EXPECT_DOUBLE_EQ(prj.KntToe[0].X[0], 9999);
  EXPECT_DOUBLE_EQ(prj.KntToe[0].X[1], 9);
}

} // namespace
