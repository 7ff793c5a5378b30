/*
 * Builds the concrete body of a caisson as edges and triangles and formats them as CSV lines.
 * BuildKsnModel scales the block record to millimetres, adds the inner surfaces of each chamber,
 * then the outer profile, the top faces, the end faces and the long sides, all through one Builder
 * that fills the model. The profile keeps a fixed set of 12 points whatever the footing, so the
 * face code can address them by index. WriteKsnModel turns the finished model into lines, in the
 * order in which the parts were added.
 */
#include "main/output/ksn_model.h"

#include <algorithm>

#include "main/project/block_outline.h"
#include "platform/numtext.h"

namespace qlv {
namespace {

using P = KsnPoint;

// Appends to a model it does not own, so the order of the calls is the order of the lines in the
// files. It does not check or correct the turning sense of a face.
class Builder {
public:
  explicit Builder(KsnModel& m) : m_(m) {}
  void Edge(const P& a, const P& b) { m_.edges.push_back({a, b}); }
  void Tri(const P& a, const P& b, const P& c) { m_.triangles.push_back({a, b, c}); }
  // A quadrilateral face (A, B, C, D) is the triangles (A, B, C) and (C, D, A).
  void Quad(const P& a, const P& b, const P& c, const P& d) {
    // Both triangles keep the sense of the quadrilateral and share the diagonal A-C, so the
    // corners must be given counter-clockwise as seen from outside the concrete.
    Tri(a, b, c);
    Tri(c, d, a);
  }

private:
  KsnModel& m_;
};

std::string N(double v) {
  return plat::general_number(v);
}

std::string Xyz(const P& p) {
  return N(p.x) + "," + N(p.y) + "," + N(p.z);
}

} // namespace

KsnModel BuildKsnModel(const BlkRec& blk) {
  KsnModel m;
  Builder g(m);
  // Every length in millimetres before any other arithmetic.
  const int nx = std::clamp(blk.KsnCellCntX, 0, 8), ny = std::clamp(blk.KsnCellCntY, 0, 8);
  const double B = 1000 * blk.KsnB, L = 1000 * blk.KsnL, H = 1000 * blk.KsnH;
  const double T = 1000 * blk.KsnBottom, tx = 1000 * blk.KsnSideX, px = 1000 * blk.KsnPartX;
  const double ty = 1000 * blk.KsnSideY, py = 1000 * blk.KsnPartY, h = 1000 * blk.KsnHaunch;
  const double fh = 1000 * blk.KsnFootH, fl = 1000 * blk.KsnFootL, fk = 1000 * blk.KsnFootHaunch;
  const Footing ft = blk.KsnFooting;
  const bool sea_footing = eng::footing_on_sea_side(ft),
             land_footing = eng::footing_on_land_side(ft);
  std::array<double, 9> cx{}, cy{};
  for (int i = 0; i < 9; ++i) {
    cx[i] = 1000 * blk.KsnCellX[i];
    cy[i] = 1000 * blk.KsnCellY[i];
  }
  const double x0 = 1000 * SeaFootingLength(blk); // the sea-side wall face
  const double xb = x0 + B;                       // the land-side wall face

  // Sea-side abscissa of column i and end-face ordinate of row j.
  auto column_x = [&](int i) {
    // Adds the side wall, then a chamber and a partition per column passed. With x0 = 0, tx = 400,
    // chambers of 4000 and px = 200, column 1 starts at 400 + 4000 + 200 = 4600.
    double X = x0 + tx;
    for (int m2 = 0; m2 < i; ++m2)
      X += cx[m2] + px;
    return X;
  };
  auto row_y = [&](int j) {
    double Y = ty;
    for (int n2 = 0; n2 < j; ++n2)
      Y += cy[n2] + py;
    return Y;
  };

  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < ny; ++j) {
      const double X = column_x(i), Y = row_y(j), a = cx[i], b = cy[j];
      // Points 0 to 7 are the octagon at the wall top, 8 to 15 the same octagon where the floor
      // haunch begins, 16 to 19 the floor rectangle, set in by the haunch. With no haunch the
      // corner points coincide, and the same number of edges and triangles is still written, some
      // without length or area.
      std::array<P, 20> p;
      const std::array<std::array<double, 2>, 8> oct = {{{X, Y + h},
                                                         {X + h, Y},
                                                         {X + a - h, Y},
                                                         {X + a, Y + h},
                                                         {X + a, Y + b - h},
                                                         {X + a - h, Y + b},
                                                         {X + h, Y + b},
                                                         {X, Y + b - h}}};
      for (int k = 0; k < 8; ++k) {
        p[k] = {oct[k][0], oct[k][1], H};
        p[k + 8] = {oct[k][0], oct[k][1], T + h};
      }
      p[16] = {X + h, Y + h, T};
      p[17] = {X + a - h, Y + h, T};
      p[18] = {X + a - h, Y + b - h, T};
      p[19] = {X + h, Y + b - h, T};
      // The chamber corners before the haunch cuts them off; needed only for the small top faces
      // of the haunches.
      const P c0{X, Y, H}, c1{X + a, Y, H}, c2{X + a, Y + b, H}, c3{X, Y + b, H};

      for (int k = 0; k < 8; ++k)
        g.Edge(p[k], p[(k + 1) % 8]);
      for (int k = 0; k < 8; ++k)
        g.Edge(p[8 + k], p[8 + (k + 1) % 8]);
      for (int k = 0; k < 4; ++k)
        g.Edge(p[16 + k], p[16 + (k + 1) % 4]);
      for (int k = 0; k < 8; ++k)
        g.Edge(p[k], p[k + 8]);
      // Two neighbouring octagon points lead to one floor corner, hence k / 2: points 8 and 9 go
      // to 16, 10 and 11 to 17.
      for (int k = 0; k < 8; ++k)
        g.Edge(p[8 + k], p[16 + k / 2]);

      // The four cut corners, then the four flat walls. Outside the concrete means inside the
      // chamber here, so these faces look towards the chamber's middle.
      g.Quad(p[0], p[1], p[9], p[8]);
      g.Quad(p[2], p[3], p[11], p[10]);
      g.Quad(p[4], p[5], p[13], p[12]);
      g.Quad(p[6], p[7], p[15], p[14]);
      g.Quad(p[1], p[2], p[10], p[9]);
      g.Quad(p[3], p[4], p[12], p[11]);
      g.Quad(p[5], p[6], p[14], p[13]);
      g.Quad(p[7], p[0], p[8], p[15]);
      // The floor haunch: four sloping strips, then the four triangles that close it at the
      // corners, then the floor itself.
      g.Quad(p[9], p[10], p[17], p[16]);
      g.Quad(p[11], p[12], p[18], p[17]);
      g.Quad(p[13], p[14], p[19], p[18]);
      g.Quad(p[15], p[8], p[16], p[19]);
      g.Tri(p[8], p[9], p[16]);
      g.Tri(p[10], p[11], p[17]);
      g.Tri(p[12], p[13], p[18]);
      g.Tri(p[14], p[15], p[19]);
      g.Quad(p[16], p[17], p[18], p[19]);
      // The chamber haunches reach up to the wall top, so each leaves a triangle of concrete
      // there, which the top strips further down do not cover.
      g.Tri(c0, p[1], p[0]);
      g.Tri(c1, p[3], p[2]);
      g.Tri(c2, p[5], p[4]);
      g.Tri(c3, p[7], p[6]);
    }

  // The outer profile at y = 0; the points of an absent footing fall on the foot of the face.
  const bool sea_flat = sea_footing && eng::footing_horizontal(ft),
             land_flat = land_footing && eng::footing_horizontal(ft);
  // Starts as all zeros, which is why only the land side needs a branch for an absent footing.
  std::array<std::array<double, 2>, 12> xz{};
  // With fl = 1500, fk = 200 and fh = 600 the flat top runs from (0, 600) to (1300, 600) and rises
  // to (1500, 800). The sloping form doubles a point instead, to keep the numbering.
  if (sea_flat)
    xz[0] = {0, 0}, xz[1] = {0, fh}, xz[2] = {fl - fk, fh}, xz[3] = {fl, fh + fk};
  else if (sea_footing)
    xz[0] = {0, 0}, xz[1] = {0, fh}, xz[2] = {fl, fh + fk}, xz[3] = {fl, fh + fk};
  xz[4] = {x0, H};
  xz[5] = {xb, H};
  if (land_flat)
    xz[6] = {xb, fh + fk}, xz[7] = {xb + fk, fh}, xz[8] = {xb + fl, fh}, xz[9] = {xb + fl, 0};
  else if (land_footing)
    xz[6] = {xb, fh + fk}, xz[7] = {xb, fh + fk}, xz[8] = {xb + fl, fh}, xz[9] = {xb + fl, 0};
  else
    xz[6] = xz[7] = xz[8] = xz[9] = {xb, 0};
  xz[10] = {xb, 0};
  xz[11] = {x0, 0};
  // Point k + 12 is point k moved to the far end, y = L.
  std::array<P, 24> S;
  for (int k = 0; k < 12; ++k) {
    S[k] = {xz[k][0], 0, xz[k][1]};
    S[k + 12] = {xz[k][0], L, xz[k][1]};
  }
  // The wall faces at footing height, at both ends; they split a footing's end face into a
  // rectangle and the part above it.
  const P F{x0, 0, fh}, F2{x0, L, fh}, G{xb, 0, fh}, G2{xb, L, fh};

  // Doubled profile points give edges without length here; they are written like the others.
  for (int k = 0; k < 12; ++k)
    g.Edge(S[k], S[(k + 1) % 12]);
  for (int k = 0; k < 12; ++k)
    g.Edge(S[12 + k], S[12 + (k + 1) % 12]);
  for (int k = 0; k < 12; ++k)
    g.Edge(S[k], S[k + 12]);

  // The inner faces of the side walls. Their top strips run the full length, while those of the
  // end walls stop at xi and xo, so that none overlap.
  const double xi = x0 + tx, xo = xb - tx;
  g.Quad(S[4], {xi, 0, H}, {xi, L, H}, S[16]);
  g.Quad(S[5], S[17], {xo, L, H}, {xo, 0, H});
  g.Quad({xi, 0, H}, {xo, 0, H}, {xo, ty, H}, {xi, ty, H});
  g.Quad({xi, L, H}, {xi, L - ty, H}, {xo, L - ty, H}, {xo, L, H});
  for (int k = 1; k < nx; ++k) {
    // Start of the partition before column k. With x0 = 0, tx = 400, chambers of 4000 and px = 200
    // the first one covers 4400 to 4600, ending where column_x(1) begins.
    double xk = x0 + tx + (k - 1) * px;
    for (int m2 = 0; m2 < k; ++m2)
      xk += cx[m2];
    g.Quad({xk, ty, H}, {xk + px, ty, H}, {xk + px, L - ty, H}, {xk, L - ty, H});
  }
  // The partitions across the other direction are cut into one piece per column, because the
  // strips above already cover the crossings.
  for (int i = 0; i < nx; ++i) {
    const double Xi = column_x(i);
    for (int k = 1; k < ny; ++k) {
      double yk = ty + (k - 1) * py;
      for (int n2 = 0; n2 < k; ++n2)
        yk += cy[n2];
      g.Quad({Xi, yk, H}, {Xi + cx[i], yk, H}, {Xi + cx[i], yk + py, H}, {Xi, yk + py, H});
    }
  }
  // The end faces of the wall without its footings. The second lists its corners the other way
  // round, since it is seen from the opposite side.
  g.Quad(S[11], S[10], S[5], S[4]);
  g.Quad(S[16], S[17], S[22], S[23]);
  // The end faces of the sea-side footing, first at y = 0, then at y = L: two triangles up to
  // height fh, then one above, which is just the haunch on a flat footing and the whole slope on a
  // sloping one.
  if (sea_footing) {
    g.Tri(S[11], S[1], S[0]);
    g.Tri(S[11], F, S[1]);
    if (sea_flat)
      g.Tri(F, S[3], S[2]);
    else
      g.Tri(F, S[3], S[1]);
    g.Tri(S[12], S[13], S[23]);
    g.Tri(S[23], S[13], F2);
    if (sea_flat)
      g.Tri(S[14], S[15], F2);
    else
      g.Tri(S[13], S[15], F2);
  }
  // The land-side counterpart, split at G and G2.
  if (land_footing) {
    g.Tri(S[10], S[9], S[8]);
    g.Tri(S[10], S[8], G);
    if (land_flat)
      g.Tri(G, S[7], S[6]);
    else
      g.Tri(G, S[8], S[7]);
    g.Tri(S[22], S[20], S[21]);
    g.Tri(S[22], G2, S[20]);
    if (land_flat)
      g.Tri(G2, S[18], S[19]);
    else
      g.Tri(G2, S[19], S[20]);
  }
  // The long faces from the toe up to the wall top. A sloping footing has one quadrilateral fewer,
  // because points 2 and 3 coincide and the face between them would have no area.
  if (sea_flat) {
    g.Quad(S[0], S[1], S[13], S[12]);
    g.Quad(S[1], S[2], S[14], S[13]);
    g.Quad(S[2], S[3], S[15], S[14]);
    g.Quad(S[3], S[4], S[16], S[15]);
  } else if (sea_footing) {
    g.Quad(S[0], S[1], S[13], S[12]);
    g.Quad(S[1], S[2], S[14], S[13]);
    g.Quad(S[3], S[4], S[16], S[15]);
  } else {
    g.Quad(S[0], S[4], S[16], S[12]);
  }
  // The same for the land side, where a sloping footing doubles points 6 and 7.
  if (land_flat) {
    g.Quad(S[8], S[9], S[21], S[20]);
    g.Quad(S[7], S[8], S[20], S[19]);
    g.Quad(S[6], S[7], S[19], S[18]);
    g.Quad(S[5], S[6], S[18], S[17]);
  } else if (land_footing) {
    g.Quad(S[8], S[9], S[21], S[20]);
    g.Quad(S[7], S[8], S[20], S[19]);
    g.Quad(S[5], S[6], S[18], S[17]);
  } else {
    g.Quad(S[5], S[9], S[21], S[17]);
  }
  // The base in one piece, footings included, with its corners ordered to face down.
  g.Quad(S[9], S[0], S[12], S[21]);
  return m;
}

std::string WriteKsnModelLine(const KsnPoint& p, const KsnPoint& q) {
  return "\"DRAW-LINE\"," + Xyz(p) + "," + Xyz(q) + ",\"1\",\"0\"";
}

std::string WriteKsnModelTriangle(const KsnPoint& p, const KsnPoint& q, const KsnPoint& r) {
  return "\"DRAW-POLYGON\"," + Xyz(p) + "," + Xyz(q) + "," + Xyz(r) + ",\"1\",\"0\"";
}

void WriteKsnModel(const BlkRec& blk, std::vector<std::string>& line_file,
                   std::vector<std::string>& polygon_file) {
  const KsnModel m = BuildKsnModel(blk);
  // Only the edge file gets a name line; in the triangle file the caissons follow one another
  // without a mark.
  line_file.push_back(">>> [" + blk.KsnName + "]");
  for (const auto& e : m.edges)
    line_file.push_back(WriteKsnModelLine(e[0], e[1]));
  for (const auto& t : m.triangles)
    polygon_file.push_back(WriteKsnModelTriangle(t[0], t[1], t[2]));
}

} // namespace qlv
