#include "main/project/study_point_file.h"

#include <algorithm>
#include <string>
#include <vector>

#include "layouts/knt_layout.h"
#include "main/project/layout_io.h"
#include "main/project/marker_boxes.h"
#include "main/project/statement_io.h"
#include "rules/input_codes.h"
#include "rules/relation_points.h"
#include "rules/relations/loads.h"
#include "rules/relations/passive.h"

namespace qlv {
namespace {

using namespace layout;
using lay::KntField;

static_assert(lay::kKntPoints == kKntMax && lay::kKntSlots == kBlkMax &&
              lay::kKntLayers == kApMax && lay::kKntCases == kCaseCnt);

class KntBinding {
public:
  KntBinding(Project& p, LayoutIo& io) : p_(p), io_(io) {}

  // Reading, once an element's line is read: the line of the conversion's switch.
  void after(KntField f, const lay::Ix&) {
    if (io_.reading() && f == KntField::pp_fp_conv)
      fp_conv_line_ = io_.line_no();
    if (io_.reading() && f == KntField::pp_shiji_sw)
      shiji_sw_line_ = io_.line_no();
  }

  // Reading, after the walk, as the engine holds them (no box shows either): the bearing
  // capacity's switch of the passive resistance where a point computes one, and the switch of the
  // conversion where a computed tide cuts the fill of a point that computes it.
  void Check() {
    if (!io_.reading() || !io_.ok())
      return;
    if (eng::passive_resistance_computed(p_.PpMode, StudyPointViews(p_)) &&
        !io_.FitsCodeAt(shiji_sw_line_, p_.PpShijiSw, eng::code::pp_shiji_sw))
      return;
    const eng::ItemCode& c = eng::code::pp_fp_conv;
    if (fp_conv_line_ == 0 || c.holds(p_.PpFpConv))
      return;
    const std::vector<double> tides =
        eng::passive_tides(p_.CaseTide.data(), p_.CaseSw.data(), p_.TideTrialSw, p_.TideTrialPitch);
    for (int k : eng::passive_fill_points(p_.PpMode, StudyPointViews(p_)))
      if (eng::passive_fill_cut(tides, p_.KntDat[k].Y, p_.PpDat[k].TopLv)) {
        io_.FitsCodeAt(fp_conv_line_, p_.PpFpConv, c);
        return;
      }
  }

  void bind(KntField f, const lay::Ix& x, Slot& s);

private:
  Project& p_;
  LayoutIo& io_;
  int fp_conv_line_ = 0;
  int shiji_sw_line_ = 0;
};

// The cases of the rows of the field list that name where the main program keeps the field.
#define QLV_MAIN_KNT_CASE(id, name, value, kind, dims, reset, main, engine)                        \
  QLV_LAY_COLUMN(QLV_MAIN_, (id, value), main)

void KntBinding::bind(KntField f, const lay::Ix& x, Slot& s) {
  using F = KntField;
  Project& p = p_;
  const int i = x[0], j = x[1], k = x[2];
  KntRec& knt = p.KntDat.at(i);
  PpRec& pp = p.PpDat.at(i);
  switch (f) {
    QLV_KNT_FIELDS(QLV_MAIN_KNT_CASE)
  // Held to the slots, which the statement does not bound.
  case F::rel_blk_cnt:
    return s.Put(Range(knt.RelBlkCnt, 0, kBlkMax, "関連ブロック数"));
  // The flags of a computed point, which the weight and the checks count by 1, held to their
  // codes though the page shows them.
  case F::rel_blk:
    if (io_.reading() && eng::point_computed(i, std::clamp(p.KntCnt, 0, kKntMax), knt.No))
      return s.Put(Range(knt.RelBlk.at(j), eng::code::rel_blk));
    return s.Put(I(knt.RelBlk.at(j)));
  // Its box shows only with a marker file.
  case F::pp_mode:
    return s.Put(Code(p.PpMode, eng::code::pp_mode, marker_box::PpModeShown(p)));
  }
}

void RunKnt(Project& p, LayoutIo& io) {
  KntBinding b(p, io);
  ProjectWalk<KntField, KntBinding> walk(io, b);
  lay::walk_knt(walk);
  b.Check();
  // The inclination was once counted clockwise.
  if (io.reading() && io.ok() && io.version() < 3033)
    for (KntRec& k : p.KntDat)
      k.Incl = -k.Incl;
}

} // namespace

std::vector<eng::PointView> StudyPointViews(const Project& prj) {
  std::vector<eng::PointView> out;
  for (int k = 0; k < std::clamp(prj.KntCnt, 0, kKntMax); ++k)
    out.push_back({prj.KntDat[k].No, prj.KntDat[k].Y, prj.PpDat[k].Sw, prj.KntDat[k].ApCnt});
  return out;
}

bool WriteKntFile(Project& prj, plat::LineWriter& out, FileIssue* issue) {
  return layout::WritePass(out, issue, [&](layout::LayoutIo& io) { RunKnt(prj, io); });
}

void NoteKntPlaces(Project& prj, layout::MemberPlaces& places) {
  plat::LineWriter out;
  layout::WritePass(
      out, nullptr, [&](layout::LayoutIo& io) { RunKnt(prj, io); }, &places);
}

bool ReadKntFile(Project& prj, const std::vector<std::string>& lines, int DatVersion,
                 std::string_view file_name, UserMessages& msg) {
  FileIssue issue;
  if (layout::ReadPass(lines, DatVersion, issue, [&](layout::LayoutIo& io) { RunKnt(prj, io); }))
    return true;
  layout::ShowReadError(issue, "KNT", file_name, msg);
  return false;
}

} // namespace qlv
