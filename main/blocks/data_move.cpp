/*
 * Shifts or turns the stored cross-section of a project in place. RunMovXY and RunMovRot turn the
 * box texts of the two dialogs into numbers and call the matching mover. Both movers pass a point
 * map to the same two templates, for study points and for forces and marks, and treat the blocks
 * themselves. The settlement move also covers plain levels that have no x, which a rotation could
 * not map. Only the rotation rounds the coordinates it writes.
 */
#include "main/blocks/data_move.h"

#include <cmath>

#include "main/project/block_outline.h"
#include "main/project/marume.h"
#include "platform/input_numbers.h"
#include "platform/pi.h"
#include "rules/load_cases.h"
#include "rules/surcharge_rows.h"

namespace qlv {

namespace {

using plat::leading_number;

constexpr double kTol = 0.0001;
constexpr double kSurchargeToRight = 998; // a surcharge end at or beyond runs to the right edge
constexpr int kSpKinds = 5;
constexpr int kRowHidden = 1800, kRowShown = 2340;

// An unset toe point has to be skipped: adding an offset to kUnset would make it look like an
// entered coordinate.
bool Set(double x, double y) {
  return x != kUnset && y != kUnset;
}

// A point map over every datum both tools move the same way.
template <class Map> void MoveStudyPoints(Project& prj, Map map) {
  for (int i = 0; i < std::min(prj.KntCnt, kKntMax); ++i) {
    KntRec& k = prj.KntDat[i];
    map(k.X, k.Y);
    for (int a = 0; a < std::min(k.ApCnt, kApMax); ++a)
      map(k.ApX[a], k.ApY[a]);
    KntToeRec& t = prj.KntToe[i];
    for (int j = 0; j < 2; ++j)
      if (Set(t.X[j], t.Y[j]))
        map(t.X[j], t.Y[j]);
  }
}

template <class Map> void MoveForcesAndMarks(Project& prj, Map map) {
  for (int c = 0; c < kCaseCnt; ++c)
    for (int r = 0; r < std::min(prj.GaiCnt[c], static_cast<int>(prj.GaiDat.size())); ++r)
      map(prj.GaiDat[r][c].X, prj.GaiDat[r][c].Y);
  for (int kind = 0; kind < kSpKinds; ++kind)
    for (int p = 0; p < std::min(prj.SpCnt[kind], kSpMax); ++p)
      map(prj.SpX[p][kind], prj.SpY[p][kind]);
  if (prj.AnkaOn == 1)
    map(prj.AnkaX, prj.AnkaY);
}

} // namespace

void MoveBySettlement(Project& prj, double settlement, double shift) {
  // Positive settlement goes down: with 0.150 a level of 3.000 becomes 2.850.
  const double h = shift, v = -settlement;
  auto pt = [&](double& x, double& y) {
    x += h;
    y += v;
  };
  auto lv = [&](double& y) { y += v; };
  for (int s = 0; s < kBlkMax; ++s) {
    BlkRec& b = prj.BlkDat[s];
    switch (b.Kind) {
    case kKindPolygon:
      // With a reference point away from the origin the vertices are offsets from it and follow by
      // themselves; moving them too would shift the block twice.
      if (std::fabs(b.NinX) >= kTol || std::fabs(b.NinY) >= kTol) {
        pt(b.NinX, b.NinY);
      } else {
        // Vertices at the origin's base point are absolute: they move themselves.
        for (int k = 0; k < std::min(b.NinVtxCnt, static_cast<int>(b.NinVtxX.size())); ++k)
          pt(b.NinVtxX[k], b.NinVtxY[k]);
      }
      pt(b.NinLabelX, b.NinLabelY);
      pt(b.NinGX, b.NinGY);
      break;
    case kKindRect:
      // NinVtxX[0] and NinVtxY[0] hold the rectangle's width and height, so only its positions
      // change here.
      pt(b.NinX, b.NinY);
      pt(b.NinLabelX, b.NinLabelY);
      pt(b.NinGX, b.NinGY);
      break;
    case kKindCaisson:
    case kKindCellular:
      pt(b.KsnX, b.KsnY);
      pt(b.KsnLabelX, b.KsnLabelY);
      pt(b.KsnGX, b.KsnGY);
      break;
    case kKindSho:
      pt(b.ShoX, b.ShoY);
      pt(b.ShoLabelX, b.ShoLabelY);
      pt(b.ShoGX, b.ShoGY);
      break;
    case kKindLbk:
      pt(b.LbkX, b.LbkY);
      pt(b.LbkLabelX, b.LbkLabelY);
      pt(b.LbkGX, b.LbkGY);
      break;
    case kKindShb:
      pt(b.ShbX, b.ShbY);
      pt(b.ShbLabelX, b.ShbLabelY);
      pt(b.ShbGX, b.ShbGY);
      break;
    default:
      break;
    }
    CalcBlkOutline(prj, s);
  }
  MoveStudyPoints(prj, pt);
  // A zero WaveZa counts as a level only while its case is on; otherwise both values stay as they
  // are.
  for (int t = 0; t < 3; ++t)
    if (std::fabs(prj.WaveZa[t]) > kTol || eng::case_on(prj.CaseSw.data(), t, 2)) {
      lv(prj.WaveZa[t]);
      lv(prj.WaveZb[t]);
    }
  MoveForcesAndMarks(prj, pt);
  for (int i = 0; i < std::min(prj.MoritsuchiCnt, kMoritsuchiMax); ++i)
    pt(prj.MoritsuchiX[i], prj.MoritsuchiY[i]);
  for (int i = 0; i < std::min(prj.MoritsuchiLayCnt, kMoritsuchiLayMax); ++i)
    lv(prj.MoritsuchiLayTop[i]);
  if (prj.JknTopSw == 1)
    lv(prj.JknTopLv);
  if (prj.HaatsuLowSw == 1)
    lv(prj.HaatsuLowLv);
  if (prj.DosuiGroundSw == 1)
    lv(prj.DosuiGroundLv);
  if (prj.SnakaSw == 1)
    for (int i = 0; i < std::min(prj.SnakaLayCnt, kSnakaLayMax); ++i) {
      lv(prj.SnakaTop[i]);
      lv(prj.SnakaBot[i]);
    }
  // The ranges lie along x, so settlement does not touch them. With a shift of 0.5 a row from 2 to
  // 12 becomes 2.5 to 12.5, and one from 2 to 999 becomes 2.5 to 999.
  for (int r = 0; r < static_cast<int>(prj.JskajyuX1.size()); ++r) {
    if (!eng::surcharge_row_typed(prj.JskajyuX1[r], prj.JskajyuX2[r]))
      continue;
    prj.JskajyuX1[r] += h;
    // An end running to the right edge keeps its marker value.
    if (prj.JskajyuX2[r] < kSurchargeToRight)
      prj.JskajyuX2[r] += h;
  }
  for (JbRec& j : prj.JbDat) {
    if ((j.Type == 2 || j.Type == 3) && std::fabs(j.ClayK) > kTol)
      lv(j.ClayCLv);
    else if ((j.Type == 4 || j.Type == 5) && std::fabs(j.ScpK) > kTol)
      lv(j.ScpCLv);
  }
  for (PpRec& p : prj.PpDat)
    if (p.Sw > 1)
      lv(p.TopLv);
}

void MoveAndRotate(Project& prj, double bx, double by, double mx, double my, double angle_deg) {
  const double c = std::cos(angle_deg * plat::kPiMainProgram / 180),
               s = std::sin(angle_deg * plat::kPiMainProgram / 180);
  auto R = [&](double z) { return RoundValue(z, 0.001, 0, prj.MarumeRuleSw, prj.MarumeSw); };
  // Both results are computed before either is written, because y2 still needs the old x. Turning
  // (2, 0) by 90 degrees about (0, 0) and moving it by (1, 0) gives (1, 2).
  auto T = [&](double& x, double& y) {
    const double x2 = R(mx + bx + c * (x - bx) - s * (y - by));
    const double y2 = R(my + by + s * (x - bx) + c * (y - by));
    x = x2;
    y = y2;
  };
  for (BlkRec& b : prj.BlkDat) {
    if (b.Kind == kKindPolygon) {
      for (int k = 0; k < std::min(b.NinVtxCnt, static_cast<int>(b.NinVtxX.size())); ++k) {
        // The offsets become absolute before the turn; the reference point is zeroed below so that
        // it is not added a second time.
        b.NinVtxX[k] += b.NinX;
        b.NinVtxY[k] += b.NinY;
        T(b.NinVtxX[k], b.NinVtxY[k]);
      }
    } else if (b.Kind == kKindRect) {
      // The corners become the polygon: base corner, up, across, down.
      b.Kind = kKindPolygon;
      b.NinVtxCnt = 4;
      for (int k = 0; k < 4; ++k) {
        // Slots 10 to 13 are taken as absolute corners, so NinX and NinY are not added. They must
        // be up to date when the rotation starts.
        b.NinVtxX[k] = b.NinVtxX[10 + k];
        b.NinVtxY[k] = b.NinVtxY[10 + k];
        T(b.NinVtxX[k], b.NinVtxY[k]);
      }
    } else {
      continue;
    }
    // A zero reference point is what tells MoveBySettlement that the vertices are absolute.
    b.NinX = 0;
    b.NinY = 0;
    T(b.NinLabelX, b.NinLabelY);
    T(b.NinGX, b.NinGY);
  }
  MoveStudyPoints(prj, T);
  MoveForcesAndMarks(prj, T);
}

int MovXYHeight(const MovXYForm& f) {
  return f.yoko_sw == 0 ? kRowHidden : kRowShown;
}

void ToggleMovXYRow(MovXYForm& f) {
  f.yoko_sw = f.yoko_sw == 0 ? 1 : 0;
}

namespace {

// A box counts with the value it shows once left, however the dialog was closed: a move by more
// decimals than the boxes show puts the levels it moves off those it leaves, and the section then
// no longer closes.
double ShownMoveValue(const std::string& text) {
  return leading_number(MoveBoxText(text));
}

} // namespace

void RunMovXY(const MovXYForm& f, Project& prj) {
  // The text of a hidden shift row is kept in the form but counts as 0.
  const double shift = f.yoko_sw == 1 ? ShownMoveValue(f.Text1[0]) : 0;
  MoveBySettlement(prj, ShownMoveValue(f.Text1[1]), shift);
}

void RunMovRot(const MovRotForm& f, Project& prj) {
  auto v = [&](int i) { return ShownMoveValue(f.Txt_Rot[i]); };
  // The base point sits in boxes 3 and 4 but comes first in the call, ahead of the move and the
  // angle.
  MoveAndRotate(prj, v(3), v(4), v(0), v(1), v(2));
}

std::string MoveBoxText(const std::string& text) {
  return plat::format_number(leading_number(text), "0.000");
}

} // namespace qlv
