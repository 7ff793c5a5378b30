// Loading the caisson and cellular block dialog, and its layout by kind.
#include <algorithm>

#include "main/caisson/ksn_form.h"
#include "platform/input_numbers.h"
#include "rules/input_codes.h"

namespace qlv {

namespace {

using plat::format_number;

// Twips. With the top-band frames shown the form is 900 wider and the dimension frames start 700
// further left, so each width belongs with its own left edge.
constexpr int kWidthWide = 12000;
constexpr int kWidthNarrow = 11100;
constexpr int kFramesLeftWide = 5820;
constexpr int kFramesLeftNarrow = 6520;

std::string F3(double v) {
  return format_number(v, "###0.000");
}

// Fills the controls from the stored record. It goes through the Set functions, so each control's
// handler runs during loading too. blk_no must be set beforehand, because the fill height depends
// on it.
void LoadStored(KsnForm& f, Project& prj, const BlkRec& b) {
  const bool side_held = eng::code::ksn_side_opt.holds(b.KsnSideOpt);
  f.Option2 = side_held ? b.KsnSideOpt : -1;
  f.side_mode = side_held ? b.KsnSideOpt : 0;
  if (!side_held)
    f.side_outside = b.KsnSideOpt;
  prj.KsnSlitBuf = b.KsnSlit;
  f.txt_KS1[0] = b.KsnName;
  // Values outside the lists (a damaged file) show as the nearest entry.
  const int cx = std::clamp(b.KsnCellCntX, 1, kCellMax);
  // A stored count of 0 becomes 1, so the list index cy - 1 cannot go negative.
  const int cy = std::clamp(b.KsnCellCntY, 1, kCellMax);
  SetCboKs1(f, 0, std::clamp(IndexOfFooting(b.KsnFooting), 0, 6));
  f.txt_KS1[1] = F3(b.KsnGamma[0]);
  f.txt_KS1[2] = F3(b.KsnGamma[1]);
  SetCboKs1(f, 1, cx - 1);
  SetCboKs1(f, 2, cy - 1);
  f.txt_KS1[3] = F3(b.KsnX);
  f.txt_KS1[4] = F3(b.KsnY);
  // The letter comes from the project's BlkNo table, not from the block record.
  SetCboKs1(f, 3, std::clamp(prj.BlkNo[f.CurBlk], 0, kBlkMax - 1));
  SetCboKs1(f, 4, std::clamp(b.KsnPsf, 0, 3));
  f.txt_KS1[5] = format_number(b.KsnMLen, "0.000");
  f.cellx_idx = cx - 1;
  f.celly_idx = cy - 1;
  // Listed in box order 0 to 11. Index 7, the bottom slab, is the box LoadKsnForm hides for a
  // cellular block.
  const std::array<double, 12> dims = {b.KsnB,      b.KsnSideX, b.KsnPartX, b.KsnL,
                                       b.KsnSideY,  b.KsnPartY, b.KsnH,     b.KsnBottom,
                                       b.KsnHaunch, b.KsnFootH, b.KsnFootL, b.KsnFootHaunch};
  for (int i = 0; i < 12; ++i)
    SetKs2Text(f, i, F3(dims[i]));
  // KsnNetOf works from the shown texts, so the dimension boxes must be filled first. A negative
  // result leaves the net text as it was.
  const double nx = KsnNetOf(f, 0);
  if (nx >= 0)
    f.net[0] = format_number(nx, "#0.000");
  const double ny = KsnNetOf(f, 1);
  if (ny >= 0)
    f.net[1] = format_number(ny, "#0.000");
  // Boxes past the chamber count get zero whatever the record holds there. With cx = 3, boxes 12
  // to 14 take stored widths and 15 to 19 show "0.000".
  for (int i = 0; i < kCellMax; ++i) {
    SetKs2Text(f, kCellXBox + i, i < cx ? F3(b.KsnCellX[i]) : "0.000");
    SetKs2Text(f, kCellYBox + i, i < cy ? F3(b.KsnCellY[i]) : "0.000");
  }
  ClickOption1(f, b.KsnLyrPerCell != 0 ? 1 : 0);
  // Every stored layer gets a row, also beyond the five of the table.
  const int layers = std::clamp(b.KsnLyrCnt, 0, kLyrMax);
  // Replaces all rows, so none survive from an earlier load. The clamp turns a negative count into
  // an empty table.
  f.LyrBuf.rows.assign(layers, KsnLyrRec{});
  for (int j = 0; j < layers; ++j) {
    KsnLyrRec& r = f.LyrBuf.rows[j];
    r.Name = b.KsnLyrName[j];
    for (int k = 0; k < kCellMax; ++k)
      r.T[k] = b.KsnLyrT[j][k];
    r.GammaSat = b.KsnLyrGammaSat[j];
    r.GammaWet = b.KsnLyrGammaWet[j];
    r.GammaSub = b.KsnLyrGammaSub[j];
    r.Psf = std::clamp(b.KsnLyrPsf[j], 0, 3);
    r.Out = b.KsnLyrOut[j];
  }
  // A caisson loses its bottom slab from the fill height: H 10.0 with a bottom of 0.6 gives 9.4. A
  // cellular block uses the full height.
  f.fill_h = f.blk_no == 1 ? b.KsnH : b.KsnH - b.KsnBottom;
  BuildLayerGrid(f);
  f.lbl_auto = LabelAtDefault(b) ? -1 : 0;
  // Box order differs from record order: the record's element 1 appears in the last box. Writing
  // the boxes back needs the inverse mapping.
  const std::array<double, kKshCnt> hachi = {b.KsnHachi[0], b.KsnHachi[2], b.KsnHachi[3],
                                             b.KsnHachi[4], b.KsnHachi[1]};
  for (int i = 0; i < kKshCnt; ++i)
    f.txt_KSH[i] = format_number(hachi[i], "0.000");
  // A value outside the pair (as a file may hold it) shows neither button and is kept.
  f.Option3 = b.KsnHachiDrop == 0 || b.KsnHachiDrop == 1 ? b.KsnHachiDrop : -1;
  for (int i = 0; i < kKsRotCnt; ++i)
    SetKsRotText(f, i, format_number(b.KsnPitch[i], "0.000"));
}

void LoadNew(KsnForm& f, Project& prj) {
  f.txt_KS1[0].clear();
  // Index 3, the letter, is left out here because its start value depends on the block count.
  for (int index : {0, 1, 2, 4})
    SetCboKs1(f, index, 0);
  f.txt_KS1[1] = "24.000";
  f.txt_KS1[2] = "13.900";
  f.txt_KS1[3] = f.txt_KS1[4] = f.txt_KS1[5] = "0.000";
  // Proposes the entry after the existing blocks: with 3 blocks, index 3, the fourth letter. When
  // the slots are full it stays on the last one.
  SetCboKs1(f, 3, std::clamp(prj.BlkCnt, 0, kBlkMax - 1));
  for (int i = 0; i < kKs2Cnt; ++i)
    SetKs2Text(f, i, "0.000");
  ClickOption1(f, 0);
  f.LyrBuf.rows.clear();
  prj.KsnSlitBuf = {};
  BuildLayerGrid(f);
  f.lbl_auto = -1;
  f.side_mode = 0;
  for (auto& t : f.txt_KSH)
    t = "0.000";
  for (int i = 0; i < kKsRotCnt; ++i)
    SetKsRotText(f, i, "0.000");
  f.Option3 = 0;
}

} // namespace

std::string KsnCaption(const KsnForm& f) {
  return f.blk_no == 0 ? "ケーソン詳細設定" : "セルラー詳細設定";
}
int KsnFormWidth(const KsnForm& f) {
  return KsnHachiShown(f) ? kWidthWide : kWidthNarrow;
}
int KsnDimFrameLeft(const KsnForm& f) {
  return KsnHachiShown(f) ? kFramesLeftWide : kFramesLeftNarrow;
}
bool KsnHachiShown(const KsnForm& f) {
  return f.blk_no == 0 && f.KsnHachiOn != 0;
}
bool KsnSideShown(const KsnForm& f) {
  return f.blk_no == 1 && f.KsnSlitOn != 0;
}
bool KsnPullOutShown(const KsnForm& f) {
  return f.blk_no == 1;
}
int KsnFormKind(const KsnForm& f) {
  return f.blk_no == 1 ? kKindCellular : kKindCaisson;
}
// For example, cellx_idx 3 gives 4 chambers in mode 1, but 1 in mode 0.
int ChambersInUse(const KsnForm& f) {
  return f.lyr_mode == 1 ? f.cellx_idx + 1 : 1;
}

void LoadKsnForm(KsnForm& f, Project& prj, const BlockDialogArgs& args) {
  f.CurBlk = std::clamp(args.CurBlk, 0, kBlkMax - 1);
  f.cellx_no = kCellXBox;
  f.celly_no = kCellYBox;
  f.grid_ok = 0;
  f.fra_no = 0;
  f.KsnSlitOn = prj.KsnSlitOn;
  f.KsnHachiOn = prj.KsnHachiOn;
  f.KsnZrOn = prj.KsnZrOn;
  const BlkRec& b = prj.BlkDat[f.CurBlk];
  if (args.Register) {
    f.blk_sw = 0;
    // When registering, the type comes from the arguments, and anything other than 2 counts as
    // cellular. When editing, the stored Kind decides and BlockType is ignored.
    f.blk_no = args.BlockType == 2 ? 0 : 1;
  } else {
    f.blk_sw = 1;
    f.blk_no = b.Kind == kKindCaisson ? 0 : 1;
  }
  f.txt_KS2_visible.fill(true);
  f.txt_KS2_visible[7] = f.blk_no == 0;
  if (f.blk_sw == 1)
    LoadStored(f, prj, b);
  else
    LoadNew(f, prj);
}

} // namespace qlv
