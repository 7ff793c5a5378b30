/*
 * Collects the corners of the wall blocks in two parallel vectors and writes them as numbered
 * rows. WritePointTableAndSdw checks the section boxes, has WritePointTable gather and write the
 * points, and then runs the per-case export even when the table could not be written. Points pass
 * through AddUniquePoint, so a corner shared by two blocks is listed once.
 */
#include "main/slope_export/point_table.h"

#include <cerrno>
#include <cmath>

#include "main/project/record_io.h"
#include "main/slope_export/export_input.h"
#include "platform/text_file.h"
#include "platform/write_failure.h"

namespace qlv {
namespace {

constexpr int kChamberPoints = 14; // per transverse chamber, as the outline routine lays them out
constexpr int kCellPoints = 4;     // per chamber of a cellular block

// Takes indexes from up to but not including to. Indexes outside vx and points with an unset
// coordinate are skipped; vy must be as long as vx.
template <class A>
void AddStored(std::vector<double>& xs, std::vector<double>& ys, const A& vx, const A& vy, int from,
               int to) {
  for (int j = from; j < to && j < static_cast<int>(vx.size()); ++j)
    if (j >= 0 && vx[j] != kUnset && vy[j] != kUnset)
      AddUniquePoint(xs, ys, vx[j], vy[j]);
}

} // namespace

void AddUniquePoint(std::vector<double>& xs, std::vector<double>& ys, double x, double y) {
  // The first point met is kept: beside (1, 2), a point (1.00005, 2) is dropped and (1.0002, 2) is
  // added.
  for (size_t i = 0; i < xs.size(); ++i)
    if (std::fabs(xs[i] - x) < 0.0001 && std::fabs(ys[i] - y) < 0.0001)
      return;
  xs.push_back(x);
  ys.push_back(y);
}

void GatherBlockPoints(const Project& prj, std::vector<double>& xs, std::vector<double>& ys) {
  for (const BlkRec& b : prj.BlkDat) {
    switch (b.Kind) {
    case 0:
      // These corners are relative to the block's origin, so kUnset is tested before the origin is
      // added.
      for (int j = 0; j < b.NinVtxCnt && j < static_cast<int>(b.NinVtxX.size()); ++j)
        if (b.NinVtxX[j] != kUnset && b.NinVtxY[j] != kUnset)
          AddUniquePoint(xs, ys, b.NinX + b.NinVtxX[j], b.NinY + b.NinVtxY[j]);
      break;
    case 1:
      AddStored(xs, ys, b.NinVtxX, b.NinVtxY, 10, 14);
      break;
    case 2:
    case 3: {
      AddStored(xs, ys, b.KsnVtxX, b.KsnVtxY, 0, b.KsnVtxCnt);
      const int per = b.Kind == 2 ? kChamberPoints : kCellPoints;
      // Chamber points follow the outline points: with KsnVtxCnt 8 and 14 per chamber, chamber 1
      // takes indexes 22 to 35.
      for (int k = 0; k < b.KsnCellCntX; ++k)
        AddStored(xs, ys, b.KsnVtxX, b.KsnVtxY, b.KsnVtxCnt + per * k, b.KsnVtxCnt + per * (k + 1));
      break;
    }
    case 4:
      AddStored(xs, ys, b.ShoVtxX, b.ShoVtxY, 0, 4);
      break;
    case kKindShb: {
      if (b.ShbIdx < 0 || b.ShbIdx >= static_cast<int>(prj.ShbDat.size()))
        break;
      const ShbRec& s = prj.ShbDat[b.ShbIdx];
      // Segments and points count from 1. Going by segments leaves out points that no segment
      // uses.
      for (int j = 1; j <= s.SegCnt && j <= kShbSegMax; ++j)
        for (int p : {s.SegFrom[j], s.SegTo[j]}) {
          if (p < 1 || p > s.OlCnt || p > kShbOlMax)
            continue; // a segment naming no point of the shape
          // Mirroring measures from the far edge: with B = 5, an OlX of 1 becomes 4.
          const double x = b.ShbMirror != 0 ? b.ShbX + (s.B - s.OlX[p]) : b.ShbX + s.OlX[p];
          AddUniquePoint(xs, ys, x, b.ShbY + s.OlY[p]);
        }
      break;
    }
    default:
      break;
    }
  }
}

bool WritePointTable(const Project& prj) {
  std::vector<double> xs, ys;
  GatherBlockPoints(prj, xs, ys);
  RecordWriter w;
  for (size_t i = 0; i < xs.size(); ++i) {
    w.Int(static_cast<long>(i + 1));
    w.Dbl(xs[i]);
    w.Dbl(ys[i]);
    w.EndLine();
  }
  if (!w.ok())
    return false;
  return plat::write_file_atomic(std::filesystem::path(prj.WorkDir) / kPointTableName, w.bytes());
}

void WritePointTableAndSdw(const HarbourExportInput& in, const Project& prj, UserMessages& msg) {
  if (!SdwInputsSound(in, prj, msg))
    return;
  errno = 0;
  if (!WritePointTable(prj))
    msg.Show(plat::with_write_failure_reason(
                 std::string("ファイル [") + kPointTableName + "] が作成できません。", errno,
                 std::filesystem::path(prj.WorkDir) / kPointTableName, "\r\n"),
             "Error", MsgIcon::Error);
  WriteBishopSdw(0, in, prj, msg, true);
}

} // namespace qlv
