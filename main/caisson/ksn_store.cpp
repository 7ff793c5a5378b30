// Page moves, the checks of "終了" and the store of the caisson or cellular block into its slot.
#include <algorithm>
#include <cmath>
#include <string>

#include "main/caisson/ksn_form.h"
#include "main/project/box_domains.h"
#include "main/project/record_io.h"
#include "platform/input_numbers.h"
#include "platform/numtext.h"
#include "rules/block_members.h"
#include "rules/relations/blocks.h"

namespace qlv {

namespace {

using plat::leading_number;

constexpr double kTol = 0.0001;
constexpr int kLyrTableRows = 5; // layers the store writes or clears; later ones keep theirs

double Val(std::string_view text) {
  return leading_number(text);
}

// Every size box within the table's bound, whether the block uses it or not (it is stored).
bool CheckShapeSizes(const KsnForm& f) {
  for (int i = 0; i < f.cellx_no; ++i)
    if (!BoxInDomain(f.txt_KS2[i], eng::dom::blk_size))
      return false;
  return true;
}

bool CheckShape(const KsnForm& f) {
  auto pos = [&](int i) { return Val(f.txt_KS2[i]) > 0; };
  if (!pos(0) || !pos(1) || !pos(3) || !pos(4) || !pos(6))
    return false;
  if (FootingOfIndex(f.cbo_KS1[0]) != Footing::none &&
      (!eng::ksn_footing_size_sound(Val(f.txt_KS2[9])) ||
       !eng::ksn_footing_size_sound(Val(f.txt_KS2[10]))))
    return false;
  if (f.cbo_KS1[1] >= 1 && !pos(2))
    return false;
  if (f.cbo_KS1[2] >= 1 && !pos(5))
    return false;
  return f.blk_no != 0 || pos(7);
}

// The block as the boxes, the slit work area and the top band would store it.
eng::KsnSizes SizesOf(const KsnForm& f, const Project& prj) {
  eng::KsnSizes s;
  s.caisson = f.blk_no == 0;
  s.footing = FootingOfIndex(f.cbo_KS1[0]);
  s.n_x = f.cbo_KS1[1] + 1;
  s.n_y = f.cbo_KS1[2] + 1;
  s.b = Val(f.txt_KS2[0]), s.side_x = Val(f.txt_KS2[1]), s.part_x = Val(f.txt_KS2[2]);
  s.l = Val(f.txt_KS2[3]), s.side_y = Val(f.txt_KS2[4]), s.part_y = Val(f.txt_KS2[5]);
  s.m_len = Val(f.txt_KS1[5]);
  s.h = Val(f.txt_KS2[6]), s.slab = Val(f.txt_KS2[7]);
  s.haunch = s.haunch_b = Val(f.txt_KS2[8]);
  s.foot_h = Val(f.txt_KS2[9]), s.foot_l = Val(f.txt_KS2[10]), s.foot_haunch = Val(f.txt_KS2[11]);
  for (int j = 0; j < s.n_x && j < 8; ++j)
    s.cell_x[j] = Val(f.txt_KS2[f.cellx_no + j]);
  for (int j = 0; j < s.n_y && j < 8; ++j)
    s.cell_y[j] = Val(f.txt_KS2[f.celly_no + j]);
  s.side_opt = f.side_mode;
  for (int g = 0; g < eng::kKsnSlitGroups; ++g) {
    const KsnSlitRec& r = prj.KsnSlitBuf[g];
    s.slit[g].sw = r.Sw, s.slit[g].dist = r.Dist, s.slit[g].height = r.Height;
    std::copy(r.Width.begin(), r.Width.begin() + 8, s.slit[g].width);
  }
  s.band = std::fabs(Val(f.txt_KSH[0])) >= kTol;
  s.band_h = Val(f.txt_KSH[0]), s.band_top = Val(f.txt_KSH[4]), s.band_haunch = Val(f.txt_KSH[1]);
  s.band_side = Val(f.txt_KSH[2]), s.band_part = Val(f.txt_KSH[3]);
  s.zero_sizes = f.KsnZrOn == 1;
  return s;
}

// The outer sizes, walls, haunches and footing of the block, which the shape check judges: the
// chambers, the openings and the top band come after their own boxes are judged.
bool OfTheShape(const eng::KsnFault& z) {
  for (const eng::KsnFault::Ref& r : z.on)
    if (r.item >= eng::KsnItem::cell_x)
      return false;
  return true;
}

// The first member of the block that the boxes cannot build among those `take` keeps, refused
// naming it. While the marker file lifts the shape check, a size below 0 is still refused: it
// would weigh as a negative member. A slab below 0 has a refusal of its own.
bool RefuseMember(const KsnForm& f, const Project& prj, UserMessages& msg,
                  bool (*take)(const eng::KsnFault&)) {
  for (const eng::KsnFault& z : eng::ksn_member_faults(SizesOf(f, prj))) {
    const bool slab_alone = z.on.size() == 1 && z.on.front().item == eng::KsnItem::slab;
    if (slab_alone || !take(z))
      continue;
    // Named by the boxes that hold the member: the band's, the openings', or the shape's.
    auto among = [&z](eng::KsnItem lo, eng::KsnItem hi) {
      return std::any_of(z.on.begin(), z.on.end(),
                         [&](const eng::KsnFault::Ref& r) { return r.item >= lo && r.item <= hi; });
    };
    using I = eng::KsnItem;
    const char* boxes = among(I::band_h, I::band_part)       ? "鉢巻き部"
                        : among(I::slit_dist, I::slit_width) ? "スリット形状"
                                                             : "形状寸法";
    // Six decimals hold what the boxes are typed to, without the noise of the differences.
    msg.Warning(std::string("入力に誤りがあります。(") + boxes + ")\r\n" + z.what + " = " +
                plat::shortest_double(std::round(z.value * 1e6) / 1e6) + " が " + z.rule);
    return false;
  }
  return true;
}

// Checks one direction's chambers: every one at least 0.0001, then their sum against the net.
bool CheckCells(const KsnForm& f, UserMessages& msg, int dir) {
  const int first = dir == 0 ? f.cellx_no : f.celly_no;
  const int n = f.cbo_KS1[dir == 0 ? 1 : 2] + 1;
  bool ok = true;
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    const double v = Val(f.txt_KS2[first + i]);
    ok = ok && v >= kTol && eng::in_domain(v, eng::dom::member_size);
    sum += v;
  }
  if (!ok) {
    msg.Warning(dir == 0 ? "入力値に誤りがあります。(横断室寸法)"
                         : "入力値に誤りがあります。(縦断室寸法)");
    return false;
  }
  // The partition box counts even with one chamber, where its factor is 0.
  const double expected = KsnNetOf(f, dir);
  if (!eng::chambers_fill_width(expected, sum)) {
    const std::string head =
        dir == 0 ? "横断室寸法に誤りがあります。" : "縦断室寸法に誤りがあります。";
    const std::string label = dir == 0 ? "幅－側壁/隔壁厚=" : "長さ－側壁/隔壁厚=";
    msg.Warning(head + "\r\n\r\n" + label + NumberText(expected) +
                "  入力値合計=" + NumberText(sum));
    return false;
  }
  return true;
}

// The first chamber whose layers do not fill it, named as the table's column with both sums.
bool CheckLayers(KsnForm& f, UserMessages& msg) {
  ReadLayerGrid(f);
  UpdateFillHeight(f);
  for (int i = 0; i < ChambersInUse(f); ++i) {
    double s = 0;
    for (const KsnLyrRec& l : f.LyrBuf.rows)
      s += l.T[i];
    if (!eng::fill_fills_chamber(s, f.fill_h, kTol)) {
      const std::string column =
          f.lyr_mode == 1 ? "層厚 " + std::string(1, static_cast<char>('A' + i)) + "室" : "層厚";
      msg.Warning("層厚指定に誤りがあります。\r\n\r\n" + column +
                  "  設定層厚－合計=" + NumberText(s) + "  有効層厚=" + NumberText(f.fill_h));
      return false;
    }
  }
  return true;
}

// A footing whose top (with its haunch) reaches the block's top leaves no footing to weigh.
bool CheckFootingHeight(const KsnForm& f) {
  return FootingOfIndex(f.cbo_KS1[0]) == Footing::none ||
         eng::footing_below_top(Val(f.txt_KS2[9]), Val(f.txt_KS2[11]), Val(f.txt_KS2[6]));
}

// The thicknesses of the chambers in use. Called after CheckLayers, which has read the table
// into the buffer.
bool CheckLayerThickness(const KsnForm& f) {
  for (const KsnLyrRec& l : f.LyrBuf.rows)
    for (int i = 0; i < ChambersInUse(f); ++i)
      if (!eng::in_domain(l.T[i], eng::dom::fill_t))
        return false;
  return true;
}

// The unit weights of the fill layers: below 0 a layer would lighten the wall, while a layer of
// sea water (γ' 0) or a void (all 0) is how a chamber is left partly filled or ballasted.
bool CheckLayerWeights(const KsnForm& f) {
  const eng::ItemDomain wet = FillWetWeightJudged(KsnFormKind(f))
                                  ? eng::dom::fill_gamma
                                  : eng::size_only(eng::dom::fill_gamma);
  for (const KsnLyrRec& l : f.LyrBuf.rows)
    if (!eng::in_domain(l.GammaSat, eng::dom::fill_gamma) || !eng::in_domain(l.GammaWet, wet) ||
        !eng::in_domain(l.GammaSub, eng::dom::fill_gamma))
      return false;
  return true;
}

// The top band (non-negative sizes) and the construction pitches (sizes with a sign).
bool CheckHachiAndPitch(const KsnForm& f) {
  for (const std::string& t : f.txt_KSH)
    if (!BoxInDomain(t, eng::dom::member_size))
      return false;
  for (const std::string& t : f.txt_KSRot)
    if (!BoxInDomain(t, eng::dom::blk_size))
      return false;
  return true;
}

void StoreLayers(const KsnForm& f, BlkRec& b) {
  b.KsnLyrPerCell = f.lyr_mode;
  const int cnt = static_cast<int>(f.LyrBuf.rows.size());
  b.KsnLyrCnt = cnt;
  for (int j = 0; j < kLyrMax; ++j) {
    if (j < cnt) {
      const KsnLyrRec& l = f.LyrBuf.rows[j];
      b.KsnLyrName[j] = l.Name;
      if (f.lyr_mode == 1) {
        for (int k = 0; k < kCellMax; ++k)
          b.KsnLyrT[j][k] = l.T[k];
      } else {
        for (int k = 0; k <= f.cellx_idx; ++k)
          b.KsnLyrT[j][k] = l.T[0];
      }
      b.KsnLyrGammaSat[j] = l.GammaSat;
      b.KsnLyrGammaWet[j] = l.GammaWet;
      b.KsnLyrGammaSub[j] = l.GammaSub;
      b.KsnLyrPsf[j] = l.Psf;
      b.KsnLyrOut[j] = l.Out;
    } else if (j < kLyrTableRows) {
      b.KsnLyrName[j].clear();
      for (int k = 0; k < kCellMax; ++k)
        b.KsnLyrT[j][k] = 0;
      b.KsnLyrGammaSat[j] = b.KsnLyrGammaWet[j] = b.KsnLyrGammaSub[j] = 0;
      b.KsnLyrPsf[j] = 0;
      b.KsnLyrOut[j] = 0;
    }
  }
}

void StoreHachiAndPitch(const KsnForm& f, BlkRec& b) {
  if (std::fabs(Val(f.txt_KSH[0])) < kTol) {
    b.KsnHachiOn = 0;
    b.KsnHachiDrop = 0;
    b.KsnHachi.fill(0);
  } else {
    b.KsnHachiOn = 1;
    b.KsnHachi[0] = Val(f.txt_KSH[0]);
    b.KsnHachi[1] = Val(f.txt_KSH[4]);
    b.KsnHachi[2] = Val(f.txt_KSH[1]);
    b.KsnHachi[3] = Val(f.txt_KSH[2]);
    b.KsnHachi[4] = Val(f.txt_KSH[3]);
    if (b.KsnHachi[1] <= kTol)
      b.KsnHachiDrop = 0;
    else if (f.Option3 >= 0) // no button on: the stored value stays for the check to name
      b.KsnHachiDrop = f.Option3 != 0 ? 1 : 0;
  }
  // Pitches are packed in box order; empty and zero boxes are skipped.
  b.KsnPitchCnt = 0;
  for (int j = 0; j < kPitchMax; ++j)
    b.KsnPitch[j] = 0;
  for (const std::string& t : f.txt_KSRot) {
    const double v = Val(t);
    if (std::fabs(v) > kTol)
      b.KsnPitch[b.KsnPitchCnt++] = v;
  }
}

void Store(const KsnForm& f, Project& prj) {
  BlkRec& b = prj.BlkDat[f.CurBlk];
  StoreLayers(f, b);
  b.KsnName = f.txt_KS1[0];
  b.KsnFooting = FootingOfIndex(f.cbo_KS1[0]);
  b.KsnGamma[0] = Val(f.txt_KS1[1]);
  b.KsnGamma[1] = Val(f.txt_KS1[2]);
  b.KsnCellCntX = f.cbo_KS1[1] + 1;
  b.KsnCellCntY = f.cbo_KS1[2] + 1;
  b.KsnX = Val(f.txt_KS1[3]);
  b.KsnY = Val(f.txt_KS1[4]);
  prj.BlkNo[f.CurBlk] = f.cbo_KS1[3];
  b.KsnPsf = f.cbo_KS1[4];
  b.KsnMLen = Val(f.txt_KS1[5]);
  const bool cellular = f.blk_no == 1;
  b.KsnB = Val(f.txt_KS2[0]);
  b.KsnSideX = Val(f.txt_KS2[1]);
  b.KsnPartX = b.KsnCellCntX == 1 ? 0 : Val(f.txt_KS2[2]);
  b.KsnL = Val(f.txt_KS2[3]);
  b.KsnSideY = Val(f.txt_KS2[4]);
  b.KsnPartY = b.KsnCellCntY == 1 ? 0 : Val(f.txt_KS2[5]);
  b.KsnH = Val(f.txt_KS2[6]);
  b.KsnBottom = cellular ? 0 : Val(f.txt_KS2[7]);
  b.KsnHaunch = Val(f.txt_KS2[8]);
  const bool footing = b.KsnFooting != Footing::none;
  b.KsnFootH = footing ? Val(f.txt_KS2[9]) : 0;
  b.KsnFootL = footing ? Val(f.txt_KS2[10]) : 0;
  b.KsnFootHaunch = footing ? Val(f.txt_KS2[11]) : 0;
  b.KsnInnerH = b.KsnH - b.KsnBottom;
  b.KsnHaunchB = cellular ? 0 : b.KsnHaunch;
  for (int j = 0; j < b.KsnCellCntX; ++j)
    b.KsnCellX[j] = Val(f.txt_KS2[f.cellx_no + j]);
  for (int j = 0; j < b.KsnCellCntY; ++j)
    b.KsnCellY[j] = Val(f.txt_KS2[f.celly_no + j]);
  b.Kind = KsnFormKind(f);
  b.KsnSideOpt = f.side_outside.value_or(f.side_mode);
  b.KsnSlit = prj.KsnSlitBuf;
  StoreHachiAndPitch(f, b);
  FinishBlockStore(prj, f.CurBlk, f.blk_sw == 0, f.lbl_auto == -1);
}

} // namespace

void MoveKsnPage(KsnForm& f, int step) {
  f.fra_no = ((f.fra_no + step) % 3 + 3) % 3;
  UpdateFillHeight(f);
  ReadLayerGrid(f);
  BuildLayerGrid(f);
  f.lin_no = -1;
}

bool ConfirmKsnForm(KsnForm& f, Project& prj, UserMessages& msg) {
  if (!(Val(f.txt_KS1[1]) > 0.00001) || !(Val(f.txt_KS1[2]) > 0.00001) ||
      !BoxesInDomain({&f.txt_KS1[1], &f.txt_KS1[2]}, eng::dom::blk_gamma)) {
    msg.Warning("入力に誤りがあります。(単位体積重量)");
    return false;
  }
  // 0 takes the length along the wall; below 0 the block would weigh against the wall.
  if (!BoxInDomain(f.txt_KS1[5], eng::dom::m_len)) {
    msg.Warning("入力に誤りがあります。(m換算延長)");
    return false;
  }
  if (!BoxesInDomain({&f.txt_KS1[3], &f.txt_KS1[4]}, eng::dom::blk_place)) {
    msg.Warning("入力に誤りがあります。(配置位置)");
    return false;
  }
  // The marker file lifts the dimension check for caissons only.
  const bool lifted = eng::ksn_zero_sizes_admitted(f.blk_no == 0, f.KsnZrOn == 1);
  if (!CheckShapeSizes(f) || (!lifted && !CheckShape(f))) {
    msg.Warning("入力に誤りがあります。(形状寸法)");
    return false;
  }
  if (!RefuseMember(f, prj, msg, OfTheShape))
    return false;
  // The marker admits a slab of 0, never a negative one (it would vanish from the weights).
  if (f.blk_no == 0 && Val(f.txt_KS2[7]) < 0) {
    msg.Warning("入力に誤りがあります。(底版厚さ)");
    return false;
  }
  // A caisson of height 0, which the marker admits, has no body for a footing to stand beside.
  if (!CheckFootingHeight(f)) {
    msg.Warning(
        "入力に誤りがあります。(フーチング 高さ)\r\n\r\nフーチングの高さとハンチの合計がブロックの"
        "高さ以上です。");
    return false;
  }
  if (!CheckCells(f, msg, 0) || !CheckCells(f, msg, 1))
    return false;
  if (!CheckLayers(f, msg))
    return false;
  if (!CheckLayerThickness(f)) {
    msg.Warning("入力に誤りがあります。(中詰め層の層厚)");
    return false;
  }
  if (!CheckLayerWeights(f)) {
    msg.Warning("入力に誤りがあります。(中詰め層の単位体積重量)");
    return false;
  }
  if (!CheckHachiAndPitch(f)) {
    msg.Warning("入力に誤りがあります。(鉢巻・施工ピッチ)");
    return false;
  }
  // Every member the weight forms of the boxes, as the check before a run and the engine judge it.
  if (!RefuseMember(f, prj, msg, [](const eng::KsnFault&) { return true; }))
    return false;
  const double length = Val(f.txt_KS2[3]);
  if (!AskLengthOverlap(msg, f.cbo_KS1[3], "縦断方向 長さ", length,
                        eng::ksn_per_metre_length(length, Val(f.txt_KS1[5]))))
    return false;
  Store(f, prj);
  return true;
}

} // namespace qlv
