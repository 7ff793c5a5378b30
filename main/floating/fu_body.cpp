/*
 * Breaks a caisson down into rows of width, length, height, centroid and count, with x measured
 * from the sea-side edge and y from the underside of the slab. One pass over the chambers gives
 * the means that place the partition and haunch rows; the rows then go into the list in a fixed
 * order, on which FuFootingRow relies. Band rows follow when KsnHachiOn is 1, and the unit weight
 * is set last, over the whole list.
 */
#include "main/floating/fu_body.h"

#include "main/floating/fu_lists.h"
#include "main/project/block_outline.h"

namespace qlv {

namespace {

// Row labels in two widths: 12 columns for a block without a top band, 14 with one, a full-width
// character taking two.
struct BodyName {
  const char* name12;
  const char* sub12;
  const char* name14;
  const char* sub14;
};

constexpr const char* k12 = "            ";
constexpr const char* k14 = "              ";

constexpr BodyName kSlab{"底  版      ", k12, "底版          ", k14};
constexpr BodyName kSideL{"側  壁      ", "     縦断側 ", "側壁  法平    ", k14};
constexpr BodyName kSideC{"側  壁      ", "     横断側 ", "側壁  法直    ", k14};
constexpr BodyName kPartL{"隔  壁      ", "     縦断側 ", "隔壁  法平    ", k14};
constexpr BodyName kPartC{"隔  壁      ", "     横断側 ", "隔壁  法直    ", k14};
constexpr BodyName kVert{"垂直ハンチ  ", k12, "垂直ハンチ    ", k14};
// The narrow pair is empty because this row is added for lowered partitions alone, where band is
// true.
constexpr BodyName kVertPart{"", "", "垂直ハンチ    ", "      (隔壁部)"};
constexpr BodyName kHorL{"水平ハンチ  ", "     縦断側 ", "水平ハンチ    ", "       法平   "};
constexpr BodyName kHorC{"水平ハンチ  ", "     横断側 ", "水平ハンチ    ", "       法直   "};
constexpr BodyName kCorner{"隅角部ハンチ", k12, "隅角部ハンチ  ", k14};
constexpr BodyName kFoot{"フーチング  ", k12, "フーチング    ", k14};
constexpr BodyName kFootH{"フーチング  ", "     ハンチ ", "フーチング    ", "       ハンチ "};

// Weighted mean of the centres; the caisson's centre line when the weights add up to 0.
double WeightedCentre(double sumWC, double sumW, double centreLine) {
  return sumW != 0 ? sumWC / sumW : centreLine;
}

} // namespace

int FuFootingRow(const BlkRec& blk) {
  return blk.KsnHachiOn == 1 && blk.KsnHachiDrop == 1 ? 10 : 9;
}

void BuildBodyList(const BlkRec& blk, FuListRec& list, double& cellXcMean, FuCellXcArr& cellXc) {
  const double H = blk.KsnH, t = blk.KsnBottom, fh = blk.KsnFootH, B = blk.KsnB, fl = blk.KsnFootL,
               sx = blk.KsnSideX, px = blk.KsnPartX, L = blk.KsnL, sy = blk.KsnSideY,
               py = blk.KsnPartY, hv = blk.KsnHaunch, hb = blk.KsnHaunchB, fk = blk.KsnFootHaunch;
  const int nx = FuCellCntX(blk), ny = FuCellCntY(blk);
  const bool band = blk.KsnHachiOn != 0;
  const bool lowered = blk.KsnHachiOn == 1 && blk.KsnHachiDrop == 1;
  const double x0 = SeaFootingLength(blk);
  const double hw = H - t;
  const double hp = lowered ? hw - blk.KsnHachi[1] : hw;
  const double centre = x0 + B / 2;

  // Chamber and partition centres across.
  cellXc.fill(0);
  // With widths 4 and 6, sx 0.3, px 0.2 and no sea footing, the centres are 2.3 and 7.5: plain
  // mean 4.9, width-weighted mean 54.2 / 10 = 5.42, partition centre 4.4.
  double sumC = 0, sumWC = 0, sumW = 0, sumHC = 0, sumH = 0, sumQ = 0;
  double face = x0 + sx; // sea-side face of chamber i
  for (int i = 0; i < nx; ++i) {
    const double w = blk.KsnCellX[i];
    const double c = face + w / 2;
    if (i < 10)
      cellXc[i] = c;
    sumC += c;
    sumWC += w * c;
    sumW += w;
    sumHC += (w - 2 * hv) * c;
    sumH += w - 2 * hv;
    if (i < nx - 1)
      sumQ += face + w + px / 2;
    face += w + px;
  }
  const double cm = nx > 0 ? sumC / nx : centre;
  const double cw = WeightedCentre(sumWC, sumW, centre);
  const double ch = WeightedCentre(sumHC, sumH, centre);
  const double qm = nx >= 2 ? sumQ / (nx - 1) : 0.0;
  cellXcMean = cm;

  list.Cnt = 0;
  auto add = [&](const BodyName& n, double b, double l, double h, double x, double y, int num,
                 int div) {
    AppendFuRow(list, band ? n.name14 : n.name12, band ? n.sub14 : n.sub12, b, l, h, x, y, num,
                div);
  };
  add(kSlab, B, L, t, centre, t / 2, 1, 1);
  add(kSideL, sx, L, hw, centre, t + hw / 2, 2, 1);
  // Clear of the two side walls, whose row already holds the corners at full length L.
  add(kSideC, B - 2 * sx, sy, hw, centre, t + hw / 2, 2, 1);
  add(kPartL, px, L - 2 * sy, hp, qm, t + hp / 2, nx - 1, 1);
  // Centred by chamber width, since what remains between the walls and the lengthwise partitions
  // is one panel per chamber.
  add(kPartC, B - 2 * sx - (nx - 1) * px, py, hp, cw, t + hp / 2, ny - 1, 1);
  // Lowered partitions leave four haunches at full wall height; the others stop at hp. 3 by 2
  // chambers give 24, split into 4 and 20.
  add(kVert, hv, hv, hw, cm, t + hw / 2, lowered ? 4 : 4 * nx * ny, 2);
  if (lowered)
    add(kVertPart, hv, hv, hp, cm, t + hp / 2, 4 * nx * ny - 4, 2);
  add(kHorL, hb, L - 2 * sy - (ny - 1) * py - 2 * ny * hb, hb, cm, t + hb / 3, 2 * nx, 2);
  add(kHorC, B - 2 * sx - (nx - 1) * px - 2 * nx * hb, hb, hb, ch, t + hb / 3, 2 * ny, 2);
  add(kCorner, hv, hv, hv, cm, t + 3 * hb / 8, 4 * nx * ny, 3);

  const FuFooting ft = FuFootingOf(blk); // no footing: both rows stay, with Num 0
  add(kFoot, fl, L, fh, ft.X, fh / 2, ft.Num, 1);
  add(kFootH, ft.HaunchB, L, fk, ft.HaunchX, fh + fk / 3, ft.Num, 2);

  if (blk.KsnHachiOn == 1)
    AppendBandRows(blk, qm, list);
  for (int i = 0; i < list.Cnt; ++i)
    list.At(i).Gamma = blk.KsnGamma[0];
}

} // namespace qlv
