#include "main/blocks/lbk_form.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "main/project/box_domains.h"
#include "main/project/marume.h"
#include "platform/input_numbers.h"
#include "platform/numtext.h"
#include "rules/block_members.h"
#include "rules/input_codes.h"
#include "rules/relations/blocks.h"
#include "rules/relations/relation.h"

namespace qlv {

namespace {

using plat::format_number;
using plat::leading_number;

constexpr double kTol = 0.0001;
constexpr int kBoxBb = eng::kLbkBoxBb;

double Val(const std::string& t) {
  return leading_number(t);
}

std::string F3(double v) {
  return format_number(v, "###0.000");
}

constexpr const char* kGuideFooting =
    "扶壁天端長／扶壁背面高の寸法がない場合、ハンチ幅を入力して下さい。";
constexpr const char* kGuideInclined =
    "前壁鉛直部高は「底版厚＋ハンチ幅」までの値を入力して下さい。\r\n"
    "扶壁控除がない場合0.0を入力して下さい。";

// H - Tt; for the inclined front the height less the wall's slope at the top, rounded as the
// project rounds, less Tt. The inclined front needs H different from Ha.
double EffectiveThickness(const LbkForm& f) {
  auto v = [&](int i) { return Val(f.txt_LB2[i]); };
  const double H = v(1), Tt = v(4);
  if (f.cbo_LB1 != kLbkShapeInclined)
    return H - Tt;
  const double crest = eng::lbk_fill_space(eng::kLbkInclinedFront, H, 0.0, v(7), v(6), v(3), v(8));
  return RoundValue(crest, 0.001, 0, f.MarumeRuleSw, f.MarumeSw) - Tt;
}

// A box as the refusal names it: its caption on the page, without the leading blank.
std::string Caption(const LbkForm& f, int i) {
  const std::string& c = f.lbl_LB2[i];
  return c.substr(std::min(c.find_first_not_of(' '), c.size()));
}

std::string Refusal(const std::string& box, const std::string& rule) {
  return "入力に誤りがあります。(" + box + ")\r\n" + rule;
}

// A box outside its domain: what the domain admits.
std::string OutOfDomain(const std::string& box, double v, const eng::ItemDomain& d) {
  return Refusal(box, eng::domain_words(v, d) + "を入力して下さい。");
}

// The block as the boxes would store it: the counterfort count typed (0 for one that is not 1 or
// 2, which the store would not keep as typed).
eng::LbkSizes SizesOf(const LbkForm& f) {
  auto v = [&](int i) { return Val(f.txt_LB2[i]); };
  eng::LbkSizes s;
  s.shape = f.cbo_LB1 + 1;
  const double n = Val(f.txt_LB1[3]);
  s.n = n == 1 || n == 2 ? static_cast<int>(n) : 0;
  s.h[0] = v(1), s.h[1] = v(4), s.h[2] = v(7), s.h[3] = v(10);
  s.l[0] = v(0), s.l[1] = v(3), s.l[2] = v(6), s.l[3] = v(9);
  s.b[0] = v(2), s.b[1] = v(5);
  s.s[0] = v(8), s.s[1] = v(11);
  if (s.n == 2)
    eng::lbk_place_counterforts(s, v(kBoxBb));
  return s;
}

// The first fault of the statement, as the dialog refuses it: the box and the rule.
std::string FirstRefusal(const LbkForm& f, const std::vector<eng::LbkFault>& faults) {
  if (faults.empty())
    return {};
  const eng::LbkFault& z = faults.front();
  return Refusal(z.box < 0 ? std::string("扶壁数") : Caption(f, z.box), z.words);
}

// The dimension boxes within the size the files hold, then the sizes the statement of the block
// takes: the counterforts, the main members above 0, B the per-metre length.
std::string CheckDims(const LbkForm& f) {
  for (int i = 0; i < kLb2Cnt; ++i) {
    const double v = Val(f.txt_LB2[i]);
    if (!eng::in_domain(v, eng::dom::blk_size))
      return OutOfDomain(Caption(f, i), v, eng::dom::blk_size);
  }
  return FirstRefusal(f, eng::lbk_size_faults(SizesOf(f)));
}

// The boxes of page 1 that the store reads as numbers.
std::string CheckGeneral(const LbkForm& f) {
  const struct {
    int box;
    const char* caption;
    const eng::ItemDomain& row;
  } boxes[] = {{1, "単位体積重量 水上", eng::dom::blk_gamma},
               {2, "単位体積重量 水中", eng::dom::blk_gamma},
               {4, "配置基準 Ｘ", eng::dom::blk_place},
               {5, "配置基準 Ｙ", eng::dom::blk_place}};
  for (const auto& b : boxes) {
    const double v = Val(f.txt_LB1[b.box]);
    if (!eng::in_domain(v, b.row))
      return OutOfDomain(b.caption, v, b.row);
  }
  return {};
}

// What the outline needs: a block not lower than its slab (the inclined front's rule is its
// section's, CheckMembers, and so are the counterforts' places).
std::string CheckBuildable(const LbkForm& f) {
  const std::string H = Caption(f, 1), Tt = Caption(f, 4);
  if (f.cbo_LB1 != kLbkShapeInclined &&
      !eng::lbk_height_sound(Val(f.txt_LB2[1]), Val(f.txt_LB2[4])))
    return Refusal(H, H + "は" + Tt + "以上の値を入力して下さい。");
  return {};
}

// The inclined front where the weight stage would stop on its section, then the members the
// weight stage forms from the boxes, as the check before a run and the engine judge them.
std::string CheckMembers(const LbkForm& f) {
  auto v = [&](int i) { return Val(f.txt_LB2[i]); };
  if (f.cbo_LB1 == kLbkShapeInclined) {
    const eng::LbkInclinedSection sec =
        eng::lbk_inclined_section({v(1), v(4), v(7), v(10), v(0), v(3), v(6), v(9), v(8)});
    if (const std::optional<eng::LbkInclinedWords> w = eng::lbk_inclined_words(sec))
      return Refusal(Caption(f, w->box), std::string(w->words) + "。");
  }
  return FirstRefusal(f, eng::lbk_member_faults(SizesOf(f)));
}

void Store(const LbkForm& f, Project& prj) {
  BlkRec& b = prj.BlkDat[f.CurBlk];
  auto v = [&](int i) { return Val(f.txt_LB2[i]); };
  b.LbkShape = f.cbo_LB1 + 1;
  b.LbkName = f.txt_LB1[0];
  b.LbkGamma[0] = Val(f.txt_LB1[1]);
  b.LbkGamma[1] = Val(f.txt_LB1[2]);
  b.LbkButtCnt = plat::leading_int16(f.txt_LB1[3]);
  b.LbkX = Val(f.txt_LB1[4]);
  b.LbkY = Val(f.txt_LB1[5]);
  prj.BlkNo[f.CurBlk] = f.cbo_LBNo;
  b.LbkPsf = f.Cbo_LB_GmTp;
  b.LbkDimL[0] = v(0);
  b.LbkDimH[0] = v(1);
  b.LbkDimB[0] = v(2);
  b.LbkDimL[1] = v(3);
  b.LbkDimH[1] = v(4);
  b.LbkDimB[1] = v(5);
  b.LbkDimL[2] = v(6);
  b.LbkDimH[2] = v(7);
  b.LbkDimS[0] = v(8);
  if (b.LbkShape == 4) {
    b.LbkDimL[3] = b.LbkDimH[3] = b.LbkDimS[1] = 0;
  } else {
    b.LbkDimL[3] = v(9);
    b.LbkDimH[3] = v(10);
    if (b.LbkShape != 3) // the inclined front keeps its stored footing haunch
      b.LbkDimS[1] = v(11);
  }
  if (b.LbkButtCnt == 2) {
    eng::LbkSizes s;
    s.b[0] = v(2), s.b[1] = v(5);
    eng::lbk_place_counterforts(s, v(kBoxBb));
    b.LbkButt[0] = s.cf[0];
    b.LbkButt[1] = s.cf[1];
  } else {
    b.LbkButt[0] = (v(2) - v(5)) * 0.5;
  }
  const int n = static_cast<int>(f.LyrBuf.rows.size());
  b.LbkLyrCnt = n;
  for (int j = 0; j < n; ++j) {
    const KsnLyrRec& l = f.LyrBuf.rows[j];
    b.LbkLyrName[j] = l.Name;
    b.LbkLyrT[j] = l.T[0];
    b.LbkLyrGammaSat[j] = l.GammaSat;
    b.LbkLyrGammaWet[j] = l.GammaWet;
    b.LbkLyrGammaSub[j] = l.GammaSub;
    b.LbkLyrPsf[j] = l.Psf;
  }
  b.Kind = kKindLbk;
  FinishBlockStore(prj, f.CurBlk, f.blk_sw == 0, f.lbl_auto);
}

} // namespace

std::array<std::string, kLb2Cnt> LbkDimCaptions(int k) {
  const std::vector<std::string> captions = eng::lbk_box_captions(k + 1);
  std::array<std::string, kLb2Cnt> c;
  std::copy_n(captions.begin(), kLb2Cnt, c.begin());
  return c;
}

void LoadLbkForm(LbkForm& f, const Project& prj, const BlockDialogArgs& args) {
  f.CurBlk = std::clamp(args.CurBlk, 0, kBlkMax - 1);
  f.MarumeRuleSw = prj.MarumeRuleSw;
  f.MarumeSw = prj.MarumeSw;
  f.fra_no = 0;
  f.blk_sw = args.Register ? 0 : 1;
  f.LyrBuf.rows.clear();
  const BlkRec& b = prj.BlkDat[f.CurBlk];
  if (f.blk_sw == 0) {
    f.txt_LB1 = {"", "24.000", "13.900", "1", "0.000", "0.000"};
    f.txt_LB2.fill("0.000");
    f.cbo_LBNo = std::clamp(prj.BlkCnt, 0, kBlkMax - 1);
    f.Cbo_LB_GmTp = 0;
    // A free slot holds no layers: the table starts empty.
    BuildLbkLayerGrid(f, BlkRec{});
    f.lbl_auto = true;
    SetCboLb1(f, 0);
    return;
  }
  f.txt_LB1 = {b.LbkName,  F3(b.LbkGamma[0]), F3(b.LbkGamma[1]), format_number(b.LbkButtCnt, "0"),
               F3(b.LbkX), F3(b.LbkY)};
  f.txt_LB2 = {F3(b.LbkDimL[0]),
               F3(b.LbkDimH[0]),
               F3(b.LbkDimB[0]),
               F3(b.LbkDimL[1]),
               F3(b.LbkDimH[1]),
               F3(b.LbkDimB[1]),
               F3(b.LbkDimL[2]),
               F3(b.LbkDimH[2]),
               F3(b.LbkDimS[0]),
               F3(b.LbkDimL[3]),
               F3(b.LbkDimH[3]),
               F3(b.LbkDimS[1]),
               F3(b.LbkButt[1] + b.LbkDimB[1])};
  f.cbo_LBNo = std::clamp(prj.BlkNo[f.CurBlk], 0, kBlkMax - 1);
  f.Cbo_LB_GmTp = std::clamp(b.LbkPsf, 0, 3);
  BuildLbkLayerGrid(f, b);
  f.lbl_auto = LabelAtDefault(b);
  // A shape outside the list (as a file may hold it) shows none and every dimension row.
  SetCboLb1(f, eng::code::lbk_shape.holds(b.LbkShape) ? b.LbkShape - 1 : -1);
  RefreshLbkSums(f);
}

void SetCboLb1(LbkForm& f, int k) {
  f.cbo_LB1 = k;
  LbkShapeRefresh(f);
}

void LbkShapeRefresh(LbkForm& f) {
  const int k = f.cbo_LB1;
  f.txt_LB1_3_enabled = k != kLbkShapeInclined;
  if (k == kLbkShapeInclined)
    f.txt_LB1[3] = "1";
  const int n = plat::leading_int16(f.txt_LB1[3]);
  static constexpr int kPic2One[4] = {6, 5, 7, 8};
  static constexpr int kPic2Two[4] = {10, 9, 7, 11};
  if (k >= 0 && k < 4) {
    f.pic_LB2 = n == 1 ? kPic2One[k] : kPic2Two[k];
    f.pic_LB3 = k + 1;
  }
  f.row_visible.fill(true);
  f.row_visible[kBoxBb] = n == 2 && k != kLbkShapeInclined;
  f.lbl_LB2 = LbkDimCaptions(k);
  if (k < 0)
    return;
  f.Lbl_Msg = kGuideFooting;
  if (k == kLbkShapeInclined) {
    f.row_visible[11] = false;
    f.Lbl_Msg = kGuideInclined;
  } else if (k == 3) {
    f.row_visible[9] = f.row_visible[10] = f.row_visible[11] = false;
  }
  double t = 0;
  if (LbkEffectiveThickness(f, t)) {
    const std::string text = F3(t);
    if (text != f.Lbl_LB3[1]) {
      f.Lbl_LB3[1] = text;
      RefreshLbkSums(f);
    }
  }
}

bool LbkEffectiveThickness(const LbkForm& f, double& value) {
  if (f.cbo_LB1 == kLbkShapeInclined &&
      (Val(f.txt_LB2[7]) == Val(f.txt_LB2[1]) || Val(f.txt_LB2[6]) < 0.001))
    return false;
  value = EffectiveThickness(f);
  return true;
}

void MoveLbkPage(LbkForm& f, int step) {
  f.fra_no = ((f.fra_no + step) % 3 + 3) % 3;
  LbkShapeRefresh(f);
}

void LeaveLb1(LbkForm& f, int i, UserMessages& msg) {
  if (i == 3) {
    const double n = Val(f.txt_LB1[3]);
    if (n < 1 || n > 2)
      msg.Warning("扶壁数は、1 or 2 を指定して下さい。", "ERROR");
    f.txt_LB1[3] = format_number(n, "0");
  } else if (i >= 1 && i < kLb1Cnt) {
    f.txt_LB1[i] = F3(Val(f.txt_LB1[i]));
  }
}

void LeaveLb2(LbkForm& f, int i) {
  if (i >= 0 && i < kLb2Cnt)
    f.txt_LB2[i] = F3(Val(f.txt_LB2[i]));
}

bool ConfirmLbkForm(LbkForm& f, Project& prj, UserMessages& msg) {
  f.FocusRow = -1;
  // The dimensions mean and are checked by the shape: none stored without one.
  if (f.cbo_LB1 < 0) {
    msg.Warning("形状タイプを選択して下さい。");
    return false;
  }
  for (auto check : {CheckDims, CheckGeneral, CheckBuildable, CheckMembers})
    if (const std::string refusal = check(f); !refusal.empty()) {
      msg.Warning(refusal);
      return false;
    }
  ReadLbkLayerGrid(f);
  double sum = 0;
  for (const KsnLyrRec& l : f.LyrBuf.rows) {
    // A layer below 0 would push the wall with a negative soil; one of water or a void (0) leaves
    // the space above the backfill as it is.
    if (l.Name.empty() || !(l.T[0] > 0) || !eng::in_domain(l.T[0], eng::dom::fill_t) ||
        !eng::in_domain(l.GammaSat, eng::dom::fill_gamma) ||
        !eng::in_domain(l.GammaWet, eng::dom::fill_gamma) ||
        !eng::in_domain(l.GammaSub, eng::dom::fill_gamma)) {
      msg.Warning("裏込め土層データに誤りがあります。");
      return false;
    }
    sum += l.T[0];
  }
  // The submerged weight below the other two, as the check before a run compares them: the
  // layer's row and its 水中 cell are named.
  for (size_t j = 0; j < f.LyrBuf.rows.size(); ++j) {
    const KsnLyrRec& l = f.LyrBuf.rows[j];
    const bool sat = eng::fill_gamma_sound(l.GammaSat, l.GammaSub);
    if (sat && eng::unit_weight_sound(l.GammaWet, l.GammaSub))
      continue;
    msg.Warning(plat::fmt("裏込め土層データに誤りがあります。\r\n第%d層 %s : 水中 = %.3f が %s = "
                          "%.3f 以上です。",
                          static_cast<int>(j + 1), l.Name.c_str(), l.GammaSub,
                          sat ? "湿潤" : "飽和", sat ? l.GammaWet : l.GammaSat));
    f.FocusRow = f.Dflg_LB.HeaderRows() + static_cast<int>(j);
    return false;
  }
  // Defined: an inclined front as high as its vertical part was refused above.
  if (std::fabs(sum - EffectiveThickness(f)) > kTol) {
    msg.Warning("層厚指定に誤りがあります。");
    return false;
  }
  Store(f, prj);
  return true;
}

} // namespace qlv
