#include "main/blocks/sho_form.h"

#include <algorithm>

#include "main/project/box_domains.h"
#include "main/project/marume.h"
#include "main/project/shape_table.h"
#include "main/project/shb_catalog.h"
#include "platform/box_findings.h"
#include "platform/input_numbers.h"
#include "rules/input_codes.h"

namespace qlv {

namespace {

using plat::format_number;
using plat::leading_number;

constexpr double kNominalGamma = 22.6; // the nominal weight of a block is taken at this

std::string F3(double v) {
  return format_number(v, "###0.000");
}

double Val(const std::string& t) {
  return leading_number(t);
}

std::string N3(double v) {
  return format_number(v, "0.000");
}

// The stop for a volume-by-layer table that describes no block: its row, its figures, why.
BoxFinding LayerTableStop(const std::string& file, const ShbRec& s, const eng::ShbLayerFault& f) {
  const int k = f.row;
  const std::string row = "第" + std::to_string(k + 1) + "層";
  BoxFinding out{-1, true, "", {}, ""};
  switch (f.what) {
  case eng::ShbLayerFault::height:
    out.head = "形状ファイル[" + file + "]の層別体積の高さが下から順に高くなっていません。";
    out.lines = {k == 0 ? BoxValueLine(row + " 高さ", s.PtA[k])
                        : BoxValueLine(row + " 高さ", s.PtA[k]) + " ,   第" + std::to_string(k) +
                              "層 高さ = " + N3(s.PtA[k - 1])};
    break;
  case eng::ShbLayerFault::running_sum:
  case eng::ShbLayerFault::layer_volume:
    out.head = "形状ファイル[" + file + "]の層別体積の V が ⊿V を下から足した値と一致しません。";
    out.lines = {BoxValueLine(row + " V", s.PtC[k]) + " ,   ⊿V の計 = " + N3(f.sum)};
    break;
  case eng::ShbLayerFault::total:
    out.head = "形状ファイル[" + file + "]の層別体積の V がコンクリート体積 V と一致しません。";
    out.lines = {BoxValueLine(row + " V", s.PtC[k]) + " ,   コンクリート体積 V = " + N3(s.V)};
    break;
  }
  out.because = "水位で切られたブロックの体積と浮力が、ブロックの体積と異なる表から計算されます。"
                "形状ファイルを確認して下さい。";
  return out;
}

} // namespace

void LoadShoForm(ShoForm& f, const Project& prj, const BlockDialogArgs& args) {
  f.CurBlk = std::clamp(args.CurBlk, 0, kBlkMax - 1);
  f.shb_nm.clear();
  f.blk_sw = args.Register ? 0 : 1;
  if (f.blk_sw == 0) {
    f.Txt_SHB = {"", "0.000", "0.000", "22.600", "12.500"};
    f.TLbl_SHB.fill("0.000");
    f.Opt_SHB = 0;
    f.cbo_SHB = std::clamp(prj.BlkCnt, 0, kBlkMax - 1);
    f.cbo_SHB_GmTp = 1;
    f.lbl_auto = true;
    f.shb_old = -1;
    return;
  }
  const BlkRec& b = prj.BlkDat[f.CurBlk];
  f.Txt_SHB = {b.ShbName, F3(b.ShbX), F3(b.ShbY), F3(b.ShbGamma[0]), F3(b.ShbGamma[1])};
  f.TLbl_SHB = {F3(b.ShbV), F3(b.ShbB),           F3(b.ShbH),
                F3(b.ShbL), F3(b.ShbGX - b.ShbX), F3(b.ShbGY - b.ShbY)};
  // A facing outside the pair (as a file may hold it) shows neither button.
  f.Opt_SHB = eng::code::shb_mirror.holds(b.ShbMirror) ? b.ShbMirror : -1;
  f.shb_old = b.ShbIdx;
  f.cbo_SHB = std::clamp(prj.BlkNo[f.CurBlk], 0, kBlkMax - 1);
  f.cbo_SHB_GmTp = std::clamp(b.ShbPsf, 0, 3);
  f.lbl_auto = LabelAtDefault(b);
}

void TakeShbChoice(ShoForm& f, const Project& prj, const std::string& name) {
  if (name.empty())
    return;
  f.shb_nm = name;
  ShbRec r;
  if (ReadShbCatalog(r, prj.ShbFolder, name) == 0)
    return;
  f.Txt_SHB[0] = r.Name;
  const double v[] = {r.V, r.B, r.H, r.L, r.Gx, r.Gy};
  for (int i = 0; i < 6; ++i)
    f.TLbl_SHB[i] = format_number(v[i], "0.000");
}

void LeaveShoBox(ShoForm& f, int i) {
  if (i >= 1 && i < static_cast<int>(f.Txt_SHB.size()))
    f.Txt_SHB[i] = F3(Val(f.Txt_SHB[i]));
}

bool ConfirmShoForm(ShoForm& f, Project& prj, UserMessages& msg) {
  BlkRec& b = prj.BlkDat[f.CurBlk];
  const double x = Val(f.Txt_SHB[1]), y = Val(f.Txt_SHB[2]);
  // A unit weight of 0 or below would lighten the wall.
  if (!BoxesInDomain({&f.Txt_SHB[3], &f.Txt_SHB[4]}, eng::dom::blk_gamma)) {
    msg.Warning("入力に誤りがあります。(単位体積重量)");
    return false;
  }
  if (!BoxesInDomain({&f.Txt_SHB[1], &f.Txt_SHB[2]}, eng::dom::blk_place)) {
    msg.Warning("入力に誤りがあります。(配置位置)");
    return false;
  }
  if (!f.shb_nm.empty()) {
    ShbRec check;
    FileIssue issue;
    if (ReadShbCatalog(check, prj.ShbFolder, f.shb_nm, &issue) == 0) {
      msg.Warning("形状ファイル[" + f.shb_nm + ".CSV]を読めません。\r\n" + issue.Text());
      return false;
    }
    // The weight per metre is the volume over the length: a shape without size has none, and the
    // length divides as any block's length along the wall.
    if (!eng::in_domain(check.B, eng::dom::piece_size) ||
        !eng::in_domain(check.H, eng::dom::piece_size) ||
        !eng::in_domain(check.V, eng::dom::piece_size) ||
        !eng::in_domain(check.L, eng::dom::piece_length)) {
      msg.Warning("形状ファイル[" + f.shb_nm + ".CSV]の寸法に誤りがあります。");
      return false;
    }
    // The buoyancy of a block that the water level cuts is read from this table: its heights and
    // V, not the ΔV.
    if (const std::optional<eng::ShbLayerFault> fault = ShbLayerTableFault(check);
        fault && fault->what != eng::ShbLayerFault::layer_volume) {
      TellBoxFindings(msg, {LayerTableStop(f.shb_nm + ".CSV", check, *fault)}, kAppTitle);
      return false;
    }
    // The new shape enters the table first; the block changes only once it has its entry.
    const int idx = AddShbShape(prj, msg, f.shb_nm);
    if (idx < 0)
      return false;
    const ShbRec& s = prj.ShbDat[idx];
    b.Kind = kKindShb;
    b.ShbIdx = idx;
    b.ShbName = s.Name;
    b.ShbW = RoundValue(s.V * kNominalGamma, 0.001, 0, prj.MarumeRuleSw, prj.MarumeSw);
    b.ShbV = s.V;
    b.ShbB = s.B;
    b.ShbH = s.H;
    b.ShbL = s.L;
    b.ShbSlope = 0;
    b.ShbGX = x + s.Gx;
    b.ShbGY = y + s.Gy;
    b.ShbX = x;
    b.ShbY = y;
    // The old shape goes unless another block still uses it (re-chosen, it is this one's).
    if (f.blk_sw == 1 && f.shb_old >= 0 && f.shb_old != idx)
      DeleteShbShape(prj, f.shb_old);
  } else {
    if (f.blk_sw == 0) {
      msg.Warning("形状を選択して下さい。");
      return false;
    }
    b.ShbX = x;
    b.ShbY = y;
    b.ShbGX = Val(f.TLbl_SHB[4]) + b.ShbX;
    b.ShbGY = Val(f.TLbl_SHB[5]) + b.ShbY;
    b.ShbName = f.Txt_SHB[0];
  }
  if (f.Opt_SHB >= 0) // otherwise kept until the user picks one
    b.ShbMirror = f.Opt_SHB == 0 ? 0 : 1;
  b.ShbGamma[0] = Val(f.Txt_SHB[3]);
  b.ShbGamma[1] = Val(f.Txt_SHB[4]);
  prj.BlkNo[f.CurBlk] = f.cbo_SHB;
  b.ShbPsf = f.cbo_SHB_GmTp;
  FinishBlockStore(prj, f.CurBlk, f.blk_sw == 0, f.lbl_auto);
  return true;
}

} // namespace qlv
