/*
 * Checks where CalcBlkLabelPoint puts a block's label, kind by kind, and when it leaves the label
 * alone. A table pairs block records with the expected point; each record is copied into one slot
 * of a shared project, and the label is read back from the fields that belong to its kind. A
 * second test gives it unusable vertex counts, an empty slot and slot numbers out of range, and
 * expects no label to change.
 */
#include "main/section/block_label.h"

#include <gtest/gtest.h>

#include "tests/main/section/section_fixture.h"

namespace {

using qlv::BlkRec;

struct LabelCase {
  const char* name;
  BlkRec blk;
  double x, y;
};

// The points are offsets from (x, y), not absolute positions. Entries past the given points stay
// kUnset, and the list must fit the record's vertex arrays, as nothing here checks its length.
BlkRec Polygon(std::vector<qlv_test::P> pts, double x, double y) {
  BlkRec b;
  b.Kind = qlv::kKindPolygon;
  b.NinX = x;
  b.NinY = y;
  b.NinVtxCnt = static_cast<int>(pts.size());
  b.NinVtxX.fill(qlv::kUnset);
  b.NinVtxY.fill(qlv::kUnset);
  for (std::size_t i = 0; i < pts.size(); ++i) {
    b.NinVtxX[i] = pts[i].x;
    b.NinVtxY[i] = pts[i].y;
  }
  return b;
}

std::vector<LabelCase> Cases() {
  std::vector<LabelCase> v;
  // The offsets average 1.5 and 1, which gives (11.5, 21) from the origin (10, 20). In the next
  // case the origin is added to each vertex before dividing: x is (10 + 10 + 13) / 4 = 8.25 and y
  // is (20 + 22 + 22) / 4 = 16.
  v.push_back({"polygon: mean of its vertices", Polygon({{0, 0}, {0, 2}, {3, 2}, {3, 0}}, 10, 20),
               11.5, 21});
  // An unset vertex is skipped but still counts in the divisor.
  v.push_back({"polygon with an unset vertex",
               Polygon({{0, 0}, {0, 2}, {3, 2}, {qlv::kUnset, 1}}, 10, 20), 8.25, 16});
  BlkRec rect;
  rect.Kind = qlv::kKindRect;
  rect.NinX = 2, rect.NinY = -5, rect.NinVtxX[0] = 3, rect.NinVtxY[0] = 4;
  // Half the size is added to the corner: 2 + 3 / 2 = 3.5 and -5 + 4 / 2 = -3.
  v.push_back({"rectangle: its centre", rect, 3.5, -3});
  BlkRec ksn;
  ksn.Kind = qlv::kKindCaisson;
  ksn.KsnX = 0, ksn.KsnY = -10, ksn.KsnB = 10, ksn.KsnH = 8, ksn.KsnFootL = 1.5;
  ksn.KsnFooting = qlv::Footing::both_horizontal;
  // The sea-side footing shifts the centre: 0 + 1.5 + 10 / 2 = 6.5. The height gives -10 + 8 / 2 =
  // -6.
  v.push_back({"caisson with a sea-side footing", ksn, 6.5, -6});
  // KsnFootL stays at 1.5 in this case and the next, yet x falls to 10 / 2 = 5: the length counts
  // only when there is a footing on the sea side.
  ksn.KsnFooting = qlv::Footing::none;
  v.push_back({"caisson without footing", ksn, 5, -6});
  ksn.KsnFooting = qlv::Footing::land_horizontal;
  ksn.Kind = qlv::kKindCellular;
  v.push_back({"cellular block with a land-side footing", ksn, 5, -6});
  BlkRec sho;
  sho.Kind = qlv::kKindSho;
  // The centroid is used as it stands; the middle of the width would give x = 1 instead of 1.25.
  sho.ShoGX = 1.25, sho.ShoGY = 3.5, sho.ShoX = 0, sho.ShoB = 2;
  v.push_back({"upright block: its centroid", sho, 1.25, 3.5});
  BlkRec lbk;
  lbk.Kind = qlv::kKindLbk;
  lbk.LbkDimL = {4, 0.6, 0.4, 1};
  lbk.LbkDimH = {5, 1, 2, 0.5};
  v.push_back({"L shape 1: depth measured behind the footing", lbk, 3, 2.5});
  lbk.LbkShape = 3;
  // Shape 3 takes half the depth, 8 / 2 = 4, with nothing added, while shape 1 above lands at 3,
  // one more than 4 / 2.
  lbk.LbkDimL = {8, 1, 3, 0.5};
  v.push_back({"L shape 3: depth measured from the toe", lbk, 4, 2.5});
  BlkRec shb;
  shb.Kind = qlv::kKindShb;
  shb.ShbX = 10, shb.ShbB = 2, shb.ShbGX = 10.5, shb.ShbGY = 0.75;
  v.push_back({"catalogue shape facing left", shb, 10.5, 0.75});
  // The centroid is reflected within the block's width: 2 * 10 + 2 - 10.5 = 11.5.
  shb.ShbMirror = 1;
  v.push_back({"catalogue shape facing right: centroid mirrored", shb, 11.5, 0.75});
  return v;
}

TEST(CalcBlkLabelPoint, CentreByKind) {
  auto prj = qlv_test::NewProject();
  for (const LabelCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    // The whole record is replaced, so a label worked out for an earlier case cannot satisfy this
    // one.
    prj->BlkDat[4] = c.blk;
    qlv::CalcBlkLabelPoint(*prj, 4);
    const BlkRec& b = prj->BlkDat[4];
    double x, y;
    // Each group of kinds keeps its label in its own fields. The default branch serves the
    // catalogue shape, the one kind in the table without a case of its own.
    switch (b.Kind) {
    case qlv::kKindPolygon:
    case qlv::kKindRect:
      x = b.NinLabelX, y = b.NinLabelY;
      break;
    case qlv::kKindCaisson:
    case qlv::kKindCellular:
      x = b.KsnLabelX, y = b.KsnLabelY;
      break;
    case qlv::kKindSho:
      x = b.ShoLabelX, y = b.ShoLabelY;
      break;
    case qlv::kKindLbk:
      x = b.LbkLabelX, y = b.LbkLabelY;
      break;
    default:
      x = b.ShbLabelX, y = b.ShbLabelY;
      break;
    }
    EXPECT_DOUBLE_EQ(x, c.x);
    EXPECT_DOUBLE_EQ(y, c.y);
  }
}

TEST(CalcBlkLabelPoint, LeavesLabelsWithoutARule) {
  auto prj = qlv_test::NewProject();
  // A polygon without vertices, or with a count beyond its arrays, keeps its label.
  for (int cnt : {0, -3, 120, 32767}) {
    prj->BlkDat[0] = Polygon({{0, 0}, {1, 1}}, 0, 0);
    // The two points are valid and would give a label at (0.5, 0.5), so a label still at (7, 8)
    // shows that the count alone stopped the calculation.
    prj->BlkDat[0].NinVtxCnt = cnt;
    prj->BlkDat[0].NinLabelX = 7;
    prj->BlkDat[0].NinLabelY = 8;
    qlv::CalcBlkLabelPoint(*prj, 0);
    EXPECT_EQ(prj->BlkDat[0].NinLabelX, 7) << cnt;
    EXPECT_EQ(prj->BlkDat[0].NinLabelY, 8) << cnt;
  }
  // An empty slot keeps every label field, and slots outside the array are ignored.
  prj->BlkDat[1].NinX = 4;
  prj->BlkDat[1].KsnB = 4;
  const BlkRec before = prj->BlkDat[1];
  qlv::CalcBlkLabelPoint(*prj, 1);
  // These two calls use the indices just below and just above the valid range, 0 to kBlkMax - 1.
  qlv::CalcBlkLabelPoint(*prj, -1);
  qlv::CalcBlkLabelPoint(*prj, qlv::kBlkMax);
  EXPECT_EQ(prj->BlkDat[1].NinLabelX, before.NinLabelX);
  EXPECT_EQ(prj->BlkDat[1].KsnLabelX, before.KsnLabelX);
}

} // namespace
