/*
 * Edits one block slot through a two-page record of texts, where blk_no picks the rectangle or the
 * vertical wave-absorbing block. LoadKukForm fixes the slot, the page and whether the block is
 * new, then fills the boxes; presets and box formatting change only the form. StoreKukForm runs
 * the page's check before its store, so a refusal or a cancelled question leaves the project
 * untouched. Load and store must mirror each other in the order of the unit weights and in
 * centroids shown relative to the reference point.
 */
#include "main/blocks/kuk_form.h"

#include <algorithm>
#include <cmath>

#include "main/blocks/block_presets.h"
#include "main/project/box_domains.h"
#include "platform/input_numbers.h"
#include "rules/block_planes.h"

namespace qlv {

namespace {

using plat::format_number;
using plat::leading_number;

constexpr double kTol = 0.0001;

double Val(const std::string& t) {
  return leading_number(t);
}

std::string F3(double v) {
  return format_number(v, "###0.000");
}

// A unit weight at three decimals, as its ".000" text reads back.
double Round3(double v) {
  return leading_number(format_number(v, ".000"));
}

// A stored class outside 0 to 3, such as 7, shows as -1, the same empty selection a new block
// starts with.
int Class(int psf) {
  return psf >= 0 && psf <= 3 ? psf : -1;
}

bool CheckRect(KukForm& f, const Project& prj, UserMessages& msg) {
  // The size must be above 0 besides lying in its domain; the negated comparison also refuses a
  // NaN.
  if (!(Val(f.txt_RA[4]) > 0) || !BoxInDomain(f.txt_RA[4], eng::dom::blk_size)) {
    msg.Warning("横断方向入力に誤りがあります。");
    return false;
  }
  if (!(Val(f.txt_RA[5]) > 0) || !BoxInDomain(f.txt_RA[5], eng::dom::blk_size)) {
    msg.Warning("高さ方向入力に誤りがあります。");
    return false;
  }
  if (!BoxesInDomain({&f.txt_RA[6], &f.txt_RA[7]}, eng::dom::blk_place)) {
    msg.Warning("基準点入力に誤りがあります。");
    return false;
  }
  if (const UnitWeightFinding w = JudgeUnitWeights(f.txt_RA[1], f.txt_RA[2], f.txt_RA[3]);
      !w.text.empty()) {
    msg.Warning(w.text);
    // The finding counts its boxes from 0 while the weights start at txt_RA[1], so its box 2 (水中)
    // is text box 3.
    f.FocusBox = 1 + w.box;
    return false;
  }
  // The weight is taken over the length along the wall and divided by the length per metre: at
  // 0 or below either gives a weight that no block has.
  if (!BoxInDomain(f.txt_RA[8], eng::dom::nin_len)) {
    msg.Warning("縦断方向入力に誤りがあります。");
    return false;
  }
  if (!BoxInDomain(f.txt_RA[9], eng::dom::nin_len)) {
    msg.Warning("m換算用延長入力に誤りがあります。");
    return false;
  }
  if (WeightClassMissing(prj.PsfMethod, f.Cbo_RA_GmTp)) {
    msg.Warning(kNoWeightClassRefusal);
    return false;
  }
  // Asked only once the refusals above are passed: 5.000 along the wall with a per-metre length of
  // 1.000 brings the question, and Cancel keeps the dialog open. Either answer returns without the
  // overlap check below.
  if (std::fabs(Val(f.txt_RA[8]) - 1) > kTol && std::fabs(Val(f.txt_RA[9]) - 1) < kTol) {
    const std::string q =
        "[縦断方向の寸法]が設定されていますが、[m換算用延長]が1.0mとなっています。\r\n"
        "このまま登録しますか？\r\n"
        "通常、[m換算用延長]は[縦断方向の寸法]と同じ値を設定します。";
    return msg.Ask(q, kLengthAskCaption, MsgButtons::OkCancel, MsgIcon::None) == MsgAnswer::Ok;
  }
  return AskLengthOverlap(msg, f.cbo_RA, "縦断方向", Val(f.txt_RA[8]), Val(f.txt_RA[9]));
}

bool CheckSho(const KukForm& f, const Project& prj, UserMessages& msg) {
  struct Check {
    int box;
    const char* word;
    const eng::ItemDomain& row;
  };
  const Check checks[] = {
      {1, "実重量", eng::dom::piece_size},     {2, "ｺﾝｸﾘｰﾄ体積", eng::dom::piece_size},
      {3, "横断方向", eng::dom::piece_length}, {4, "高さ方向", eng::dom::piece_length},
      {5, "縦断方向", eng::dom::piece_length}, {6, "勾配", eng::dom::blk_size},
      {7, "ﾌﾞﾛｯｸ重心X", eng::dom::piece_size}, {8, "ﾌﾞﾛｯｸ重心Y", eng::dom::piece_size},
      {9, "基準点X", eng::dom::blk_place},     {10, "基準点Y", eng::dom::blk_place}};
  for (const Check& c : checks)
    if (!BoxInDomain(f.txt_RB[c.box], c.row)) {
      msg.Warning(std::string(c.word) + "入力に誤りがあります。");
      return false;
    }
  // The weight acts at the centroid and the letter stands there: both belong on the block's
  // outline as the store will draw it, taken from the reference point, within the unit the
  // boxes are typed to.
  const double b = Val(f.txt_RB[3]), h = Val(f.txt_RB[4]), lean = h * Val(f.txt_RB[6]);
  // Corners relative to the reference point, leaned by height times slope: B 2, H 3 and slope 0.5
  // give (0, 0), (1.5, 3), (3.5, 3) and (2, 0). The centroid boxes are relative too, so boxes 9
  // and 10 stay out of the test.
  eng::BlockOutline box;
  box.x = {0.0, lean, lean + b, b};
  box.y = {0.0, h, h, 0.0};
  if (!eng::inside_or_on(box, Val(f.txt_RB[7]), Val(f.txt_RB[8]),
                         eng::coordinate_unit(prj.MarumeSw))) {
    msg.Warning(kCentroidOutsideRefusal);
    return false;
  }
  // Without a class the partial-factor method has no factor for the block's weight.
  if (f.Cbo_RB_GmTp < 0) {
    msg.Warning(kNoWeightClassRefusal);
    return false;
  }

  // The concrete lies within the block's box: a larger volume would buoy the block by more than
  // its weight.
  const double box_volume = Val(f.txt_RB[3]) * Val(f.txt_RB[4]) * Val(f.txt_RB[5]);
  if (!eng::sho_volume_fits(Val(f.txt_RB[2]), Val(f.txt_RB[3]), Val(f.txt_RB[4]),
                            Val(f.txt_RB[5]))) {
    msg.Warning("ｺﾝｸﾘｰﾄ体積入力に誤りがあります。\r\nｺﾝｸﾘｰﾄ体積 " + F3(Val(f.txt_RB[2])) +
                " が横断方向×高さ方向×縦断方向の体積 " + F3(box_volume) + " を超えています。");
    return false;
  }
  return true;
}

void StoreRect(const KukForm& f, Project& prj) {
  BlkRec& b = prj.BlkDat[f.CurBlk];
  b.Kind = kKindRect;
  b.NinName = f.txt_RA[0];
  // NinGamma runs wet, submerged, saturated while the boxes run saturated, wet, submerged; the
  // third preset is stored as 18, 10, 20.
  b.NinGamma[0] = Val(f.txt_RA[2]);
  b.NinGamma[1] = Val(f.txt_RA[3]);
  b.NinGamma[2] = Val(f.txt_RA[1]);
  // For a rectangle, vertex slot 0 carries the width and height, not a point.
  b.NinVtxX[0] = Val(f.txt_RA[4]);
  b.NinVtxY[0] = Val(f.txt_RA[5]);
  prj.BlkNo[f.CurBlk] = f.cbo_RA;
  b.NinPsf = f.Cbo_RA_GmTp;
  // Centroid and letter move with the reference point.
  const double x = Val(f.txt_RA[6]), y = Val(f.txt_RA[7]);
  // Both differences need the old NinX, so it is overwritten last: going from 2 to 5 takes a
  // centroid at 3.5 to 6.5.
  b.NinGX += x - b.NinX;
  b.NinLabelX += x - b.NinX;
  b.NinX = x;
  b.NinGY += y - b.NinY;
  b.NinLabelY += y - b.NinY;
  b.NinY = y;
  b.NinWLen = Val(f.txt_RA[8]);
  b.NinMLen = Val(f.txt_RA[9]);
}

void StoreSho(const KukForm& f, Project& prj) {
  BlkRec& b = prj.BlkDat[f.CurBlk];
  b.Kind = kKindSho;
  b.ShoName = f.txt_RB[0];
  b.ShoW = Val(f.txt_RB[1]);
  b.ShoV = Val(f.txt_RB[2]);
  b.ShoB = Val(f.txt_RB[3]);
  b.ShoH = Val(f.txt_RB[4]);
  b.ShoL = Val(f.txt_RB[5]);
  b.ShoSlope = Val(f.txt_RB[6]);
  // The boxes give the centroid from the reference point, the record keeps it absolute: 1.5 with X
  // at 10 is stored as 11.5.
  b.ShoGX = Val(f.txt_RB[7]) + Val(f.txt_RB[9]);
  b.ShoGY = Val(f.txt_RB[8]) + Val(f.txt_RB[10]);
  prj.BlkNo[f.CurBlk] = f.cbo_RB;
  b.ShoPsf = f.Cbo_RB_GmTp;
  b.ShoX = Val(f.txt_RB[9]);
  b.ShoY = Val(f.txt_RB[10]);
  const double d = b.ShoB * b.ShoH * b.ShoL;
  // The weight is spread over the enclosing box, not over the concrete. W 480, V 20 and a box of 2
  // x 3 x 5 with GammaW 10 give 480 / 30 = 16.000 and, less the buoyancy, (480 - 200) / 30 =
  // 9.333.
  b.ShoGamma[0] = Round3(b.ShoW / d);
  b.ShoGamma[1] = Round3((b.ShoW - prj.GammaW * b.ShoV) / d);
}

} // namespace

std::string KukCaption(const KukForm& f) {
  return f.blk_no == 0 ? "矩形形状ブロックの詳細設定" : "直立消波ブロックの詳細設定";
}

void LoadKukForm(KukForm& f, const Project& prj, const BlockDialogArgs& args) {
  f.CurBlk = std::clamp(args.CurBlk, 0, kBlkMax - 1);
  const BlkRec& b = prj.BlkDat[f.CurBlk];
  f.blk_sw = args.Register ? 0 : 1;
  // A new block takes its page from the requested type, an existing one from its kind.
  f.blk_no = args.Register ? (args.BlockType == 1 ? 0 : 1) : (b.Kind == kKindRect ? 0 : 1);
  if (f.blk_sw == 0) {
    if (f.blk_no == 0) {
      f.txt_RA[0].clear();
      for (int i = 1; i <= 7; ++i)
        f.txt_RA[i] = "0.000";
      // With 1.000 along the wall the length question of CheckRect does not come up for an
      // untouched box.
      f.txt_RA[8] = f.txt_RA[9] = "1.000";
      f.cbo_RA = std::clamp(prj.BlkCnt, 0, kBlkMax - 1);
      f.Cbo_RA_GmTp = -1;
    } else {
      f.txt_RB[0].clear();
      for (int i = 1; i < kRbBoxCnt; ++i)
        f.txt_RB[i] = "0.000";
      f.cbo_RB = std::clamp(prj.BlkCnt, 0, kBlkMax - 1);
      f.Cbo_RB_GmTp = -1;
    }
    f.lbl_auto = true;
    return;
  }
  const int letter = std::clamp(prj.BlkNo[f.CurBlk], 0, kBlkMax - 1);
  if (f.blk_no == 0) {
    f.txt_RA = {b.NinName,
                F3(b.NinGamma[2]),
                F3(b.NinGamma[0]),
                F3(b.NinGamma[1]),
                F3(b.NinVtxX[0]),
                F3(b.NinVtxY[0]),
                F3(b.NinX),
                F3(b.NinY),
                format_number(b.NinWLen, "0.000"),
                format_number(b.NinMLen, "0.000")};
    f.cbo_RA = letter;
    f.Cbo_RA_GmTp = Class(b.NinPsf);
  } else {
    f.txt_RB = {b.ShoName,  F3(b.ShoW),     F3(b.ShoV),           F3(b.ShoB),           F3(b.ShoH),
                F3(b.ShoL), F3(b.ShoSlope), F3(b.ShoGX - b.ShoX), F3(b.ShoGY - b.ShoY), F3(b.ShoX),
                F3(b.ShoY)};
    f.cbo_RB = letter;
    f.Cbo_RB_GmTp = Class(b.ShoPsf);
  }
  f.lbl_auto = LabelAtDefault(b);
}

void KukPreset(KukForm& f, int button) {
  if (button < 0 || button >= static_cast<int>(kUnitWeightPresets.size()))
    return;
  const UnitWeightPreset& p = kUnitWeightPresets[button];
  f.txt_RA[1] = p.sat;
  f.txt_RA[2] = p.wet;
  f.txt_RA[3] = p.sub;
  f.Cbo_RA_GmTp = p.psf;
}

// Box 0 is the name and is left out, as number formatting would destroy its text.
void LeaveKukBox(KukForm& f, int i) {
  if (f.blk_no == 0 && i >= 1 && i < kRaBoxCnt)
    f.txt_RA[i] = F3(Val(f.txt_RA[i]));
  else if (f.blk_no == 1 && i >= 1 && i < kRbBoxCnt)
    f.txt_RB[i] = F3(Val(f.txt_RB[i]));
}

bool StoreKukForm(KukForm& f, Project& prj, UserMessages& msg) {
  // Cleared first so that a box named by an earlier refusal does not linger.
  f.FocusBox = -1;
  if (f.blk_no == 0) {
    if (!CheckRect(f, prj, msg))
      return false;
    StoreRect(f, prj);
  } else {
    if (!CheckSho(f, prj, msg))
      return false;
    StoreSho(f, prj);
  }
  // Has to follow the page's store, as it finishes the block just written; blk_sw 0 tells it the
  // block is new.
  FinishBlockStore(prj, f.CurBlk, f.blk_sw == 0, f.lbl_auto);
  return true;
}

} // namespace qlv
