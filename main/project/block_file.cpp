#include "main/project/block_file.h"

#include <algorithm>
#include <string>

#include "layouts/blk_layout.h"
#include "main/project/block_outline.h"
#include "main/project/layout_io.h"
#include "main/project/marker_boxes.h"
#include "main/project/statement_io.h"
#include "rules/input_codes.h"

namespace qlv {
namespace {

using namespace layout;
using lay::BlkField;
using lay::BlkGroup;

constexpr TextForm kBlkName{TextForm::Trimmed, 16};
constexpr TextForm kLyrName{TextForm::Trimmed, 24};
constexpr TextForm kAsStored{TextForm::AsStored};

static_assert(lay::kBlkSlots == kBlkMax && lay::kBlkShapes == kShbUseMax &&
              lay::kShapePoints == kShbUsePtMax && lay::kShapeOutline == kShbUseOlMax &&
              lay::kShapeSegments == kShbUseSegMax && lay::kFillLayers == kLyrMax &&
              lay::kChambers == kCellMax && lay::kPitches == kPitchMax);

// Which file of the family is read: the project's own (its L-shaped record, the repairs of
// older files) or the breakwater product's.
enum class BlkFileOf { project, breakwater };

constexpr int kNever = 1 << 30;

// The breakwater product numbers its versions otherwise from the chamber thicknesses on, and has
// nothing after the slits that this program takes.
int BreakwaterSince(BlkGroup g, int since) {
  switch (g) {
  case BlkGroup::chamber_t:
    return 3009;
  case BlkGroup::nin_len:
    return 3011;
  case BlkGroup::shape_appendix:
    return 3013;
  case BlkGroup::slits:
    return 3015;
  case BlkGroup::hachi:
  case BlkGroup::hachi_drop:
  case BlkGroup::slit4:
  case BlkGroup::seg_line:
  case BlkGroup::lbk_record:
    return kNever;
  case BlkGroup::ksn_vtx_148:
  case BlkGroup::letters:
  case BlkGroup::fill_psf:
  case BlkGroup::lyr_out:
    return since;
  }
  return since;
}

// The head fields every kind shares, in the part of the block's kind (an empty slot, any other
// kind and an L-shaped block of the breakwater product's file in the polygon's).
struct BlkHead {
  int* psf;
  std::string* name;
  double *x, *y, *extra;
  Arr<double, 7>* gamma;
  double *label_x, *label_y, *gx, *gy;
};

BlkHead HeadOf(BlkRec& b, bool lbk_record) {
  if (b.Kind == kKindCaisson || b.Kind == kKindCellular)
    return {&b.KsnPsf,   &b.KsnName,   &b.KsnX,      &b.KsnY,  &b.KsnSpare,
            &b.KsnGamma, &b.KsnLabelX, &b.KsnLabelY, &b.KsnGX, &b.KsnGY};
  if (b.Kind == kKindSho)
    return {&b.ShoPsf,   &b.ShoName,   &b.ShoX,      &b.ShoY,  &b.ShoV,
            &b.ShoGamma, &b.ShoLabelX, &b.ShoLabelY, &b.ShoGX, &b.ShoGY};
  if (b.Kind == kKindLbk && lbk_record)
    return {&b.LbkPsf,   &b.LbkName,   &b.LbkX,      &b.LbkY,  &b.LbkSpare,
            &b.LbkGamma, &b.LbkLabelX, &b.LbkLabelY, &b.LbkGX, &b.LbkGY};
  if (b.Kind == kKindShb)
    return {&b.ShbPsf,   &b.ShbName,   &b.ShbX,      &b.ShbY,  &b.ShbV,
            &b.ShbGamma, &b.ShbLabelX, &b.ShbLabelY, &b.ShbGX, &b.ShbGY};
  return {&b.NinPsf,   &b.NinName,   &b.NinX,      &b.NinY,  &b.NinSpare,
          &b.NinGamma, &b.NinLabelX, &b.NinLabelY, &b.NinGX, &b.NinGY};
}

// The blocks and shapes of the project, with the repairs and conversions older files need.
class BlkBinding {
public:
  BlkBinding(Project& p, LayoutIo& io, BlkFileOf file)
      : p_(p), io_(io), project_(file == BlkFileOf::project) {}

  void bind(BlkField f, const lay::Ix& x, Slot& s);

  void after(BlkField f, const lay::Ix& x) {
    switch (f) {
    case BlkField::kind:
      return Kind(x[0]);
    case BlkField::footing:
      Blk(x).KsnFooting = eng::footing_of(footing_);
      return;
    case BlkField::shb_idx:
      shb_idx_line_[x[0]] = io_.line_no(); // the line just read
      return;
    case BlkField::shape_appendix:
      appendix_line_[x[0]] = io_.line_no();
      return;
    case BlkField::lbk_line_cnt:
      return LbkRead(x[0]);
    default:
      return;
    }
  }

  // A group is in a file of its version or later. Reading a file without it, the data get what
  // that version had instead.
  bool group(int since, BlkGroup g) {
    const bool in = io_.version() >= (project_ ? since : BreakwaterSince(g, since));
    if (g == BlkGroup::fill_psf && io_.ok())
      // The shape table ends here whatever the version: the layered blocks' shape numbers are
      // judged against it.
      CheckShapeIndexes();
    if (in || !io_.reading())
      return in;
    switch (g) {
    case BlkGroup::letters: {
      // Older files have no letters: the blocks are lettered in slot order.
      int n = 0;
      for (int slot = 0; slot < kBlkMax; ++slot)
        if (p_.BlkDat[slot].Kind >= 0)
          p_.BlkNo[slot] = n++;
      return false;
    }
    case BlkGroup::chamber_t:
      // One thickness per layer for all chambers.
      for (BlkRec& b : p_.BlkDat)
        if (b.Kind == kKindCaisson || b.Kind == kKindCellular) {
          for (int j = 0; j < Upto(b.KsnLyrCnt, kLyrMax); ++j)
            for (int k = 1; k < Upto(b.KsnCellCntX, kCellMax); ++k)
              b.KsnLyrT[j][k] = b.KsnLyrT[j][0];
          b.KsnLyrPerCell = 0;
        }
      return false;
    case BlkGroup::nin_len:
      for (BlkRec& b : p_.BlkDat)
        if (b.Kind == kKindPolygon || b.Kind == kKindRect)
          b.NinWLen = b.NinMLen = 1.0;
      return false;
    case BlkGroup::ksn_vtx_148:
    case BlkGroup::fill_psf:
    case BlkGroup::lyr_out:
    case BlkGroup::shape_appendix:
    case BlkGroup::slits:
    case BlkGroup::hachi:
    case BlkGroup::hachi_drop:
    case BlkGroup::slit4:
    case BlkGroup::seg_line:
    case BlkGroup::lbk_record:
      return false;
    }
    return false;
  }

private:
  // A code no box shows (`shown` false), held to its codes where read as the engine holds it: the
  // file is refused naming the line. Written as it stands.
  Item Code(int& v, const eng::ItemCode& c, bool shown = false) {
    return io_.reading() ? layout::Code(v, c, shown) : I(v);
  }

  BlkRec& Blk(const lay::Ix& x) { return p_.BlkDat.at(x[0]); }
  ShbRec& Shape(const lay::Ix& x) { return p_.ShbDat.at(x[0]); }
  int Outline(const lay::Ix& x) { return Upto(Shape(x).OlCnt, kShbUseOlMax); }

  // The record that follows is laid out by the kind, as the engine reads it too: a project file
  // holds no other.
  void Kind(int slot) {
    const BlkRec& b = p_.BlkDat[slot];
    if (project_ && io_.reading() && io_.ok() && !eng::block_kind_known(b.Kind))
      return io_.FailItem(eng::code_label(eng::code::blk_kind) + " の値 " + std::to_string(b.Kind) +
                          " はブロックの種類（-1、0～5、8）ではありません。");
    if (io_.reading() && io_.ok() && b.Kind >= 0)
      ++p_.BlkCnt;
  }

  void LbkRead(int slot) {
    BlkRec& b = p_.BlkDat[slot];
    if (!io_.reading() || !io_.ok())
      return;
    // Files of an inclined front wall may lack the two points of its foot.
    if (b.LbkShape == 3) {
      auto fill = [](double& c, double v) {
        if (c == kUnset)
          c = v;
      };
      fill(b.LbkVtxX[15], b.LbkVtxX[5] - b.LbkDimL[3]);
      fill(b.LbkVtxY[15], b.LbkVtxY[5]);
      fill(b.LbkVtxX[16], b.LbkVtxX[5]);
      fill(b.LbkVtxY[16], b.LbkVtxY[5] - b.LbkDimH[3]);
    }
    if (io_.version() < 3000)
      CalcBlkOutline(p_, slot);
  }

  // The index into the table the program holds; -1, no shape, the check before a run names.
  void CheckShapeIndexes() {
    for (int slot = 0; slot < kBlkMax; ++slot) {
      const BlkRec& b = p_.BlkDat[slot];
      if (b.Kind == kKindShb && (b.ShbIdx < -1 || b.ShbIdx >= p_.ShbCnt))
        return io_.FailAt(shb_idx_line_[slot], "消波ブロック「" + b.ShbName + "」の形状番号 " +
                                                   std::to_string(b.ShbIdx) + " が形状の表（" +
                                                   std::to_string(p_.ShbCnt) +
                                                   " 形状）にありません。");
    }
  }

public:
  // The centroid switch of a shape a layered block uses, which the engine's weight and check list
  // read, held to its codes once the file has read; a file without it holds 0.
  void CheckShapeSwitches() {
    const eng::ItemCode& c = eng::code::shb_gx_sw;
    for (int slot = 0; slot < kBlkMax; ++slot) {
      const BlkRec& b = p_.BlkDat[slot];
      if (b.Kind != kKindShb || b.ShbIdx < 0 || b.ShbIdx >= p_.ShbCnt)
        continue;
      if (!io_.FitsCodeAt(appendix_line_[b.ShbIdx], p_.ShbDat[b.ShbIdx].Appendix, c))
        return;
    }
  }

private:
  Project& p_;
  LayoutIo& io_;
  const bool project_;
  int footing_ = 0;
  int shb_idx_line_[kBlkMax] = {};
  int appendix_line_[kShbMax] = {};
};

// The cases of the rows of the field list that name where the main program keeps the field.
#define QLV_MAIN_BLK_CASE(id, name, value, kind, reset, main, engine)                              \
  QLV_LAY_COLUMN(QLV_MAIN_, (id, value), main)

void BlkBinding::bind(BlkField f, const lay::Ix& x, Slot& s) {
  using F = BlkField;
  Project& p = p_;
  const int i = x[0], j = x[1], k = x[2];
  BlkRec& b = p.BlkDat.at(std::clamp(i, 0, kBlkMax - 1));
  ShbRec& sh = p.ShbDat.at(std::clamp(i, 0, kShbMax - 1));
  const BlkHead hd = HeadOf(b, project_);
  switch (f) {
    QLV_BLK_FIELDS(QLV_MAIN_BLK_CASE)
  case F::footing:
    // The footing type goes through the file as its code; a code of no type is kept as read.
    footing_ = eng::footing_code(b.KsnFooting);
    return s.Put(I(footing_));
  // Held to the chambers, which the statement does not bound.
  case F::ksn_cell_cnt_x:
    return s.Put(Range(b.KsnCellCntX, 0, kCellMax, eng::code::ksn_cells));
  case F::ksn_cell_cnt_y:
    return s.Put(Range(b.KsnCellCntY, 0, kCellMax, eng::code::ksn_cells));
  // Held to the outline's points and the layers, which the statement does not bound.
  case F::ksn_draw_cnt:
    return s.Put(Range(b.KsnDrawCnt, 0, lay::kKsnVertices, "ケーソンの作図点数"));
  case F::lbk_line_cnt:
    return s.Put(Range(b.LbkLineCnt, 0, kLyrMax, "L型ブロックの線の数"));
  // Held to the slots.
  case F::blk_no:
    return s.Put(Range(p.BlkNo.at(i), 0, kBlkMax - 1, "ブロックの記号番号"));
  // A segment joins two points of the outline.
  case F::shape_seg_from:
    return s.Put(Range(sh.SegFrom.at(j), 1, Outline(x), "線分の始点番号"));
  case F::shape_seg_to:
    return s.Put(Range(sh.SegTo.at(j), 1, Outline(x), "線分の終点番号"));
  // Their boxes show only with a marker file.
  case F::ksn_side_opt:
    return s.Put(Code(b.KsnSideOpt, eng::code::ksn_side_opt, marker_box::KsnSideOptShown(p, b)));
  case F::ksn_hachi_drop:
    return s.Put(
        Code(b.KsnHachiDrop, eng::code::ksn_hachi_drop, marker_box::KsnHachiDropShown(p, b)));
  }
}

void RunBlk(Project& p, LayoutIo& io, BlkFileOf file = BlkFileOf::project) {
  if (io.reading())
    p.BlkCnt = 0;
  BlkBinding b(p, io, file);
  ProjectWalk<BlkField, BlkBinding> walk(io, b);
  lay::walk_blk(walk);
  if (io.reading() && io.ok())
    b.CheckShapeSwitches();
  // Older files held the submerged unit weight of these blocks otherwise.
  if (file == BlkFileOf::project && io.reading() && io.ok() && io.version() <= 3031)
    for (BlkRec& b : p.BlkDat)
      if (b.Kind == kKindShb)
        b.ShbGamma[1] = b.ShbGamma[0] - p.GammaW;
}

} // namespace

bool WriteBlkFile(Project& prj, plat::LineWriter& out, FileIssue* issue) {
  return layout::WritePass(out, issue, [&](layout::LayoutIo& io) { RunBlk(prj, io); });
}

void NoteBlkPlaces(Project& prj, layout::MemberPlaces& places) {
  plat::LineWriter out;
  layout::WritePass(
      out, nullptr, [&](layout::LayoutIo& io) { RunBlk(prj, io); }, &places);
}

bool ReadBlkFile(Project& prj, const std::vector<std::string>& lines, int DatVersion,
                 std::string_view file_name, UserMessages& msg) {
  FileIssue issue;
  if (layout::ReadPass(lines, DatVersion, issue, [&](layout::LayoutIo& io) { RunBlk(prj, io); }))
    return true;
  layout::ShowReadError(issue, "BLK", file_name, msg);
  return false;
}

bool ReadBreakwaterBlkFile(Project& prj, const std::vector<std::string>& lines, int V,
                           FileIssue& issue) {
  // The breakwater product's file goes on with parts this program does not take. Users keep it
  // as a table, which a spreadsheet may have saved.
  return layout::ReadPass(
      lines, V, issue, [&](layout::LayoutIo& io) { RunBlk(prj, io, BlkFileOf::breakwater); },
      layout::FileEnd::MayGoOn, RowForm::Table);
}

} // namespace qlv
