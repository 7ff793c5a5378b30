/*
 * Turns a catalogue shape file into an index that blocks store, keeping the project's shapes as a
 * dense array with a count. Adding reads into the scratch record ShbTmp, checks it against the
 * engine's limits, then searches for an equal entry before appending. Deleting closes the gap and
 * renumbers the blocks, so ShbDat, ShbCnt and each ShbIdx have to change together.
 */
#include "main/project/shape_table.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "main/project/shb_catalog.h"
#include "main/project/text_fields.h"

namespace qlv {
namespace {

constexpr double kTol = 0.0001;

bool Near(double a, double b) {
  return std::fabs(a - b) <= kTol;
}

const char* const kMsgTableFull =
    "登録できるブロック形状は20種類までです。\nこの形状は登録できません。";
const char* const kMsgShapeTooLarge1 = "ブロック形状ファイル「";
const char* const kMsgShapeTooLarge2 =
    "」は登録できません。\n層別体積は50行、構成点と構成線分は99個、"
    "形状名と種別は63バイトまでです。";

// Within the engine's shape table: it holds fewer lines and points than a shape file may.
bool FitsEngine(const ShbRec& s) {
  return s.PtCnt >= 0 && s.PtCnt <= kShbUsePtMax && s.OlCnt >= 0 && s.OlCnt <= kShbUseOlMax &&
         s.SegCnt >= 0 && s.SegCnt <= kShbUseSegMax && TextFits(s.Name, kShbNameBytes) &&
         TextFits(s.Text, kShbTextBytes);
}

int UsedCount(const Project& prj) {
  return std::clamp(prj.ShbCnt, 0, kShbMax);
}

} // namespace

std::optional<eng::ShbLayerFault> ShbLayerTableFault(const ShbRec& s) {
  // PtCnt is kept as the file gave it, so it can be negative, or above the array size after a
  // failed read; the clamp bounds the rows examined.
  return eng::shb_layer_fault(s.PtA.data(), s.PtB.data(), s.PtC.data(),
                              std::clamp(s.PtCnt, 0, kShbPtMax), s.V);
}

bool SameShbShape(const ShbRec& a, const ShbRec& b) {
  if (a.Name != b.Name || a.Text != b.Text)
    return false;
  if (!Near(a.B, b.B) || !Near(a.L, b.L) || !Near(a.H, b.H) || !Near(a.Gx, b.Gx) ||
      !Near(a.Gy, b.Gy) || !Near(a.V, b.V))
    return false;
  if (a.Appendix != b.Appendix || a.PtCnt != b.PtCnt)
    return false;
  for (int j = 0; j < std::min(a.PtCnt, kShbPtMax); ++j) {
    if (!Near(a.PtA[j], b.PtA[j]) || !Near(a.PtB[j], b.PtB[j]) || !Near(a.PtC[j], b.PtC[j]) ||
        !Near(a.PtD[j], b.PtD[j]))
      return false;
  }
  if (a.OlCnt != b.OlCnt)
    return false;
  // Outline points and segments are stored from element 1, point lines from element 0, hence the
  // different loop bounds.
  for (int j = 1; j <= std::min(a.OlCnt, kShbOlMax); ++j) {
    if (!Near(a.OlX[j], b.OlX[j]) || !Near(a.OlY[j], b.OlY[j]))
      return false;
  }
  if (a.SegCnt != b.SegCnt)
    return false;
  for (int j = 1; j <= std::min(a.SegCnt, kShbSegMax); ++j) {
    if (a.SegFrom[j] != b.SegFrom[j] || a.SegTo[j] != b.SegTo[j])
      return false;
  }
  return true;
}

int AddShbShape(Project& prj, UserMessages& msg, std::string_view name) {
  // The reader returns -1 for success, the opposite of this function's -1. ShbTmp is overwritten
  // even when the read fails.
  if (ReadShbCatalog(prj.ShbTmp, prj.ShbFolder, name) != -1)
    return -1;
  if (!FitsEngine(prj.ShbTmp)) {
    msg.Warning(kMsgShapeTooLarge1 + std::string(name) + kMsgShapeTooLarge2);
    return -1;
  }
  const int cnt = UsedCount(prj);
  for (int i = 0; i < cnt; ++i) {
    if (SameShbShape(prj.ShbTmp, prj.ShbDat[i]))
      return i;
  }
  if (cnt >= kShbUseMax) {
    msg.Warning(kMsgTableFull);
    return -1;
  }
  prj.ShbDat[cnt] = prj.ShbTmp;
  prj.ShbCnt = cnt + 1;
  return cnt;
}

void DeleteShbShape(Project& prj, int index) {
  const int cnt = UsedCount(prj);
  if (index < 0 || index >= cnt)
    return;
  for (const BlkRec& blk : prj.BlkDat) {
    if (blk.Kind == kKindShb && blk.ShbIdx == index)
      return;
  }
  // Deleting index 1 of 4 moves entries 2 and 3 to 1 and 2; a block holding 3 must then hold 2.
  for (int i = index; i + 1 < cnt; ++i)
    prj.ShbDat[i] = prj.ShbDat[i + 1];
  prj.ShbCnt = cnt - 1;
  for (BlkRec& blk : prj.BlkDat) {
    if (blk.Kind == kKindShb && blk.ShbIdx > index)
      --blk.ShbIdx;
  }
}

} // namespace qlv
