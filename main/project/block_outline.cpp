/*
 * Derives a wall block's outline from its kind, placement and sizes, and writes it into the point
 * arrays that kind uses. Derive picks the geometry routine and decides on refusal without touching
 * the record. FieldsOf maps a kind to its arrays and counts, and both Store and StoredOutlineOf go
 * through it, so writing and comparing address the same elements. The Calc functions differ mainly
 * in the context they hand to CalcOutline, while RebuildDepartingOutlines stores only where the
 * held outline disagrees. The ForEach walkers read stored points and derive nothing, so after a
 * size changes the outline must be recalculated before they run.
 */
#include "main/project/block_outline.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "main/project/marume.h"
#include "main/project/record_io.h"
#include "platform/numtext.h"
#include "rules/input_codes.h"

namespace qlv {

namespace {

constexpr int kShapeInclined = 3;

eng::LbkOutlineSizes LbkSizes(const BlkRec& b) {
  eng::LbkOutlineSizes s;
  s.shape = b.LbkShape;
  s.x = b.LbkX, s.y = b.LbkY;
  for (int i = 0; i < 4; ++i)
    s.dim_h[i] = b.LbkDimH[i], s.dim_l[i] = b.LbkDimL[i];
  s.dim_s[0] = b.LbkDimS[0], s.dim_s[1] = b.LbkDimS[1];
  // A negative layer count gives no layers and one beyond the array is cut to its length, so the
  // loop stays inside the four layer arrays.
  const int n = std::clamp(b.LbkLyrCnt, 0, static_cast<int>(b.LbkLyrT.size()));
  for (int j = 0; j < n; ++j)
    s.layers.push_back(
        {b.LbkLyrT[j], b.LbkLyrGammaSat[j], b.LbkLyrGammaWet[j], b.LbkLyrGammaSub[j]});
  return s;
}

// The point arrays and count fields of a record that its kind's derived outline fills.
struct OutlineFields {
  // These point into the record itself, so they hold only while that record lives and stays in
  // place. The order of counts must match the order of the derived outline's counts, since the two
  // are paired by index.
  double* x = nullptr;
  double* y = nullptr;
  std::size_t size = 0;
  std::vector<int*> counts;
};

OutlineFields FieldsOf(BlkRec& b) {
  switch (b.Kind) {
  case kKindRect:
    return {b.NinVtxX.data(), b.NinVtxY.data(), b.NinVtxX.size(), {}};
  case kKindCaisson:
  case kKindCellular:
    return {b.KsnVtxX.data(), b.KsnVtxY.data(), b.KsnVtxX.size(), {&b.KsnVtxCnt, &b.KsnDrawCnt}};
  case kKindSho:
    return {b.ShoVtxX.data(), b.ShoVtxY.data(), b.ShoVtxX.size(), {}};
  case kKindLbk:
    // The inclined shape lists one count only, so Store leaves LbkLineCnt as it was for it.
    if (b.LbkShape == kShapeInclined)
      return {b.LbkVtxX.data(), b.LbkVtxY.data(), b.LbkVtxX.size(), {&b.LbkVtxCnt}};
    return {b.LbkVtxX.data(), b.LbkVtxY.data(), b.LbkVtxX.size(), {&b.LbkVtxCnt, &b.LbkLineCnt}};
  case kKindShb:
    return {b.ShbVtxX.data(), b.ShbVtxY.data(), b.ShbVtxX.size(), {}};
  default:
    // Size 0 and no counts make the loops in Store and StoredOutlineOf do nothing, so the null
    // pointers are not followed.
    return {};
  }
}

void Store(BlkRec& blk, const eng::DerivedOutline& d) {
  const OutlineFields f = FieldsOf(blk);
  // The derived points land from element d.first on, so earlier elements keep their values; a
  // rectangle's width and height in element 0 survive this way. Points past the end of the array
  // are dropped.
  for (std::size_t k = 0; k < d.x.size() && d.first + k < f.size; ++k) {
    f.x[d.first + k] = d.x[k];
    f.y[d.first + k] = d.y[k];
  }
  for (std::size_t i = 0; i < d.counts.size() && i < f.counts.size(); ++i)
    *f.counts[i] = d.counts[i];
}

// The derived outline of a record, or why there is none: CalcBlkOutline's refusals (false) and
// the records it leaves as they are (true).
struct Derivation {
  // Read together with ok: an outline is stored, no outline with ok true leaves the points alone,
  // and ok false is a refusal.
  std::optional<eng::DerivedOutline> outline;
  bool ok = true;
};

// What a record's outline takes from its project: the rounding of the points it constructs and
// the shape table.
struct OutlineContext {
  int marume_rule = 0, marume_sw = 0;
  // Borrowed from the project, not owned. The default null goes with a count of 0, which makes
  // Derive refuse any shape index before it reads the table.
  const ShbRec* shapes = nullptr;
  int shape_cnt = 0;
};

OutlineContext ContextOf(const Project& prj) {
  return {prj.MarumeRuleSw, prj.MarumeSw, prj.ShbDat.data(), std::min(prj.ShbCnt, kShbMax)};
}

Derivation Derive(const OutlineContext& prj, const BlkRec& b) {
  switch (b.Kind) {
  case kKindRect:
    return {eng::rect_outline(b.NinX, b.NinY, b.NinVtxX[0], b.NinVtxY[0])};
  case kKindCaisson:
  case kKindCellular:
    // Tested before the sizes are gathered, so ksn_outline does not see a chamber count along x or
    // a footing type outside its range.
    if (b.KsnCellCntX < 0 || b.KsnCellCntX > kCellMax || !eng::footing_known(b.KsnFooting))
      return {std::nullopt, false};
    return {eng::ksn_outline(KsnSizesOf(b), b.KsnX,
                             b.KsnY)}; // none without chambers: nothing to draw yet
  case kKindSho:
    return {eng::sho_outline(b.ShoX, b.ShoY, b.ShoB, b.ShoH, b.ShoSlope)};
  case kKindLbk: {
    const auto round = [&prj](double v) {
      return RoundValue(v, 0.001, 0, prj.marume_rule, prj.marume_sw);
    };
    std::optional<eng::DerivedOutline> d = eng::lbk_outline(LbkSizes(b), round);
    // No outline means refusal here, unlike a caisson without chambers, which is accepted and left
    // as it is.
    return {d, d.has_value()};
  }
  case kKindShb: {
    // The index counts from 0: with 3 shapes, 0 to 2 pass and 3 is refused.
    if (b.ShbIdx < 0 || b.ShbIdx >= prj.shape_cnt)
      return {std::nullopt, false};
    const ShbRec& shape = prj.shapes[b.ShbIdx];
    double ox[4], oy[4];
    // Element 0 of the shape's outline is skipped: k = 0 takes point 1 and k = 3 takes point 4.
    for (int k = 0; k < 4; ++k)
      ox[k] = shape.OlX[k + 1], oy[k] = shape.OlY[k + 1];
    return {eng::shb_outline(b.ShbX, b.ShbY, b.ShbB, b.ShbMirror, ox, oy)};
  }
  default:
    return {}; // empty slot, polygon (its dialog stores the vertices), unknown kind
  }
}

// The branches of CalcBlkOutline for one record.
bool CalcOutline(const OutlineContext& prj, BlkRec& blk) {
  const Derivation d = Derive(prj, blk);
  if (!d.ok)
    return false;
  // Comes after the refusal test so that a refused record keeps its values. Without a footing the
  // three footing sizes are cleared, but a block with no chambers yet keeps them.
  // RebuildDepartingOutlines calls Store directly and so does not clear them.
  if ((blk.Kind == kKindCaisson || blk.Kind == kKindCellular) && blk.KsnCellCntX > 0 &&
      blk.KsnFooting == Footing::none) {
    blk.KsnFootH = 0;
    blk.KsnFootL = 0;
    blk.KsnFootHaunch = 0;
  }
  if (d.outline)
    Store(blk, *d.outline);
  return true;
}

} // namespace

// A refusal and a kind with nothing to derive both come back empty; a caller that must tell them
// apart needs the result of CalcBlkOutlineOf.
std::optional<eng::DerivedOutline> DerivedOutlineOf(const Project& prj, const BlkRec& blk) {
  return Derive(ContextOf(prj), blk).outline;
}

eng::DerivedOutline StoredOutlineOf(const BlkRec& blk, const eng::DerivedOutline& like) {
  eng::DerivedOutline s;
  s.first = like.first;
  // FieldsOf hands out writable pointers because Store needs them. The cast is acceptable only as
  // long as this function just reads through them.
  const OutlineFields f = FieldsOf(const_cast<BlkRec&>(blk));
  for (std::size_t k = 0; k < like.x.size() && like.first + k < f.size; ++k) {
    s.x.push_back(f.x[like.first + k]);
    s.y.push_back(f.y[like.first + k]);
  }
  for (int* c : f.counts)
    s.counts.push_back(*c);
  return s;
}

bool OutlineSingle(const BlkRec& blk) {
  return blk.Kind == kKindCaisson || blk.Kind == kKindCellular;
}

eng::KsnSizes KsnSizesOf(const BlkRec& b) {
  eng::KsnSizes s;
  s.caisson = b.Kind == kKindCaisson;
  s.footing = b.KsnFooting;
  s.n_x = b.KsnCellCntX, s.n_y = b.KsnCellCntY;
  s.h = b.KsnH, s.slab = b.KsnBottom, s.foot_h = b.KsnFootH;
  s.b = b.KsnB, s.foot_l = b.KsnFootL, s.side_x = b.KsnSideX, s.part_x = b.KsnPartX;
  s.l = b.KsnL, s.side_y = b.KsnSideY, s.part_y = b.KsnPartY, s.m_len = b.KsnMLen;
  s.haunch = b.KsnHaunch, s.haunch_b = b.KsnHaunchB, s.foot_haunch = b.KsnFootHaunch;
  // Copies a fixed 8 entries whatever the chamber count, so the record's arrays must hold at least
  // 8.
  std::copy(b.KsnCellX.begin(), b.KsnCellX.begin() + 8, s.cell_x);
  std::copy(b.KsnCellY.begin(), b.KsnCellY.begin() + 8, s.cell_y);
  s.side_opt = b.KsnSideOpt;
  for (int g = 0; g < eng::kKsnSlitGroups; ++g) {
    const KsnSlitRec& r = b.KsnSlit[g];
    s.slit[g].sw = r.Sw, s.slit[g].dist = r.Dist, s.slit[g].height = r.Height;
    std::copy(r.Width.begin(), r.Width.begin() + 8, s.slit[g].width);
  }
  // Only the value 1 switches the band on; any other value counts as off.
  s.band = b.KsnHachiOn == 1;
  s.band_h = b.KsnHachi[0], s.band_top = b.KsnHachi[1], s.band_haunch = b.KsnHachi[2];
  s.band_side = b.KsnHachi[3], s.band_part = b.KsnHachi[4];
  return s;
}

bool CalcBlkOutline(Project& prj, int slot) {
  if (slot < 0 || slot >= kBlkMax)
    return false;
  return CalcBlkOutlineOf(prj, prj.BlkDat[slot]);
}

bool CalcBlkOutlineOf(const Project& prj, BlkRec& blk) {
  return CalcOutline(ContextOf(prj), blk);
}

// The empty context is enough because caissons and cellular blocks use neither rounding nor the
// shape table. The branch still follows blk.Kind, so a kind-8 record passed here would be refused.
bool CalcKsnOutline(BlkRec& blk) {
  return CalcOutline({}, blk);
}

bool CalcLbkOutline(BlkRec& blk, int MarumeRuleSw, int MarumeSw) {
  return CalcOutline({MarumeRuleSw, MarumeSw}, blk);
}

void RebuildDepartingOutlines(Project& prj, UserMessages* msg) {
  for (int slot = 0; slot < kBlkMax; ++slot) {
    BlkRec& b = prj.BlkDat[slot];
    // An L-shaped block whose shape is outside its codes keeps the outline its file holds until
    // the user picks a shape: the check before a run stops on it.
    if (b.Kind == kKindLbk && !eng::code::lbk_shape.holds(b.LbkShape))
      continue;
    // So does a cellular block whose side option is outside its codes.
    if (b.Kind == kKindCellular && !eng::code::ksn_side_opt.holds(b.KsnSideOpt))
      continue;
    // Empty for polygons and empty slots, and also for records Derive refuses, so all of these
    // keep the outline they hold.
    const std::optional<eng::DerivedOutline> d = DerivedOutlineOf(prj, b);
    if (!d)
      continue;
    const std::optional<eng::OutlineMisfit> m =
        eng::outline_misfit(StoredOutlineOf(b, *d), *d, OutlineSingle(b));
    if (!m)
      continue;
    // Stored before msg is looked at, so the silent call makes the same change as the one that
    // reports it.
    Store(b, *d);
    if (!msg)
      continue;
    // This wording stands when the misfit names no point (a negative index) and lies in the
    // counts. Otherwise the point is shown counting from 1, so index 0 reads as 1.
    std::string where = "構成点の数";
    if (m->point >= 0)
      // Each pair with as many decimals as show it apart (12.0001 against 12.000).
      where = "構成点 " + std::to_string(m->point + 1) +
              " （X = " + plat::fmt_apart(m->stored_x, m->derived_x, 3) +
              " , Y = " + plat::fmt_apart(m->stored_y, m->derived_y, 3) +
              "、寸法と配置から X = " + plat::fmt_apart(m->derived_x, m->stored_x, 3) +
              " , Y = " + plat::fmt_apart(m->derived_y, m->stored_y, 3) + "）";
    // The slot's letter number is turned into a letter, 0 to A, 3 to D and 19 to T; the clamp
    // keeps a number outside that range from giving another character.
    const std::string letter =
        "ブロック" + std::string(1, static_cast<char>('A' + std::clamp(prj.BlkNo[slot], 0, 19)));
    msg->Info(letter + "の外形線の" + where +
              "が、ブロックの寸法と配置から求まるものと異なります。外形線を寸法と配置から作り直し"
              "ました。");
  }
}

void ForEachOutlineVertex(const BlkRec& blk, const std::function<void(double x, double y)>& visit) {
  // One unset coordinate is enough to leave the point out. For a polygon the test must use the raw
  // value, before the placement is added, or the marker would no longer match.
  auto set = [&](int k) { return blk.NinVtxX[k] != kUnset && blk.NinVtxY[k] != kUnset; };
  switch (blk.Kind) {
  case kKindPolygon:
    // Polygon vertices are stored relative to the placement: with NinX = 10 a stored 2.5 is
    // visited as 12.5. The other kinds hold absolute points, so nothing is added to theirs.
    for (int k = 0; k < CountIn(blk.NinVtxCnt, blk.NinVtxX); ++k)
      if (set(k))
        visit(blk.NinX + blk.NinVtxX[k], blk.NinY + blk.NinVtxY[k]);
    break;
  case kKindRect:
    for (int k = 10; k <= 13; ++k)
      if (set(k))
        visit(blk.NinVtxX[k], blk.NinVtxY[k]);
    break;
  case kKindCaisson:
  case kKindCellular:
    for (int k = 0; k < CountIn(blk.KsnVtxCnt, blk.KsnVtxX); ++k)
      visit(blk.KsnVtxX[k], blk.KsnVtxY[k]);
    break;
  case kKindSho:
    for (int k = 0; k < 4; ++k)
      visit(blk.ShoVtxX[k], blk.ShoVtxY[k]);
    break;
  case kKindLbk:
    for (int k = 0; k < CountIn(blk.LbkVtxCnt, blk.LbkVtxX); ++k)
      visit(blk.LbkVtxX[k], blk.LbkVtxY[k]);
    break;
  case kKindShb:
    for (int k = 0; k < 4; ++k)
      visit(blk.ShbVtxX[k], blk.ShbVtxY[k]);
    break;
  default:
    break;
  }
}

void ForEachFilledOutlineVertex(const BlkRec& blk,
                                const std::function<void(double x, double y)>& visit) {
  // The footing shapes' outline ends with the crest (n, n + 1), the counterfort's top end and
  // its foot at the heel (n + 2, n + 3), then the heel's end of the slab and the base (n + 4 ..
  // n + 6).
  constexpr int kShapeInclined = 3;
  const int cnt = CountIn(blk.LbkVtxCnt, blk.LbkVtxX);
  // The last seven points are n to n + 6. At least three must come before them, so fewer than 10
  // points fall back to the plain outline.
  const int n = cnt - 7;
  if (blk.Kind != kKindLbk || blk.LbkShape == kShapeInclined || blk.LbkLyrCnt <= 0 || n < 3) {
    ForEachOutlineVertex(blk, visit);
    return;
  }
  // Point n + 2 is replaced by a corner at the heel's x and the crest's height, and n + 3 is
  // dropped, so one vertex fewer is visited. With 10 points n is 3: point 5 becomes the x of point
  // 7 with the y of point 3, point 6 is skipped, and 9 are visited.
  for (int k = 0; k < cnt; ++k)
    if (k == n + 2)
      visit(blk.LbkVtxX[n + 4], blk.LbkVtxY[n]);
    else if (k != n + 3)
      visit(blk.LbkVtxX[k], blk.LbkVtxY[k]);
}

double SeaFootingLength(const BlkRec& blk) {
  return eng::footing_on_sea_side(blk.KsnFooting) ? blk.KsnFootL : 0.0;
}

} // namespace qlv
