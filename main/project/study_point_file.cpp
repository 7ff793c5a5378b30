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

  void bind(KntField f, const lay::Ix& x, Slot& s) {
    Project& p = p_;
    switch (f) {
    case KntField::no:
      return s.Put(I(Point(x).No));
    case KntField::x:
      return s.Put(D(Point(x).X));
    case KntField::y:
      return s.Put(D(Point(x).Y));
    case KntField::mu:
      return s.Put(D(Point(x).Mu));
    case KntField::rel_blk_cnt:
      return s.Put(Range(Point(x).RelBlkCnt, 0, kBlkMax, "関連ブロック数"));
    // The flags of a computed point, which the weight and the checks count by 1.
    case KntField::rel_blk:
      if (io_.reading() && eng::point_computed(x[0], std::clamp(p.KntCnt, 0, kKntMax), Point(x).No))
        return s.Put(Range(Point(x).RelBlk.at(x[1]), eng::code::rel_blk));
      return s.Put(I(Point(x).RelBlk.at(x[1])));
    case KntField::ap_cnt:
      return s.Put(Named(Point(x).ApCnt, "土圧作用点数"));
    case KntField::ap_x:
      return s.Put(D(Point(x).ApX.at(x[1])));
    case KntField::ap_y:
      return s.Put(D(Point(x).ApY.at(x[1])));
    case KntField::spare:
      return s.Put(D(Point(x).Spare));
    case KntField::lyr_phi:
      return s.Put(D(Point(x).LyrPhi.at(x[1])));
    case KntField::lyr_delta:
      return s.Put(D(Point(x).LyrDelta.at(x[1]).at(x[2])));
    case KntField::lyr_gamma:
      return s.Put(D(Point(x).LyrGamma.at(x[1]).at(x[2])));
    case KntField::incl:
      return s.Put(D(Point(x).Incl));
    case KntField::pp_mode:
      return s.Put(Code(p.PpMode, eng::code::pp_mode, marker_box::PpModeShown(p)));
    case KntField::pp_shiji_sw:
      return s.Put(I(p.PpShijiSw));
    case KntField::pp_fp_conv:
      return s.Put(I(p.PpFpConv));
    case KntField::pp_val:
      return s.Put(D(p.PpVal.at(x[0]).at(x[1])));
    case KntField::pp_val_mr:
      return s.Put(D(p.PpValMr.at(x[0]).at(x[1])));
    case KntField::pp_sw:
      return s.Put(I(Fill(x).Sw));
    case KntField::pp_top_lv:
      return s.Put(D(Fill(x).TopLv));
    case KntField::pp_base_w:
      return s.Put(D(Fill(x).BaseW));
    case KntField::pp_top_w:
      return s.Put(D(Fill(x).TopW));
    case KntField::pp_gamma:
      return s.Put(D(Fill(x).Gamma));
    case KntField::pp_gamma_w:
      return s.Put(D(Fill(x).GammaW));
    case KntField::pp_phi:
      return s.Put(D(Fill(x).Phi));
    case KntField::pp_delta:
      return s.Put(D(Fill(x).Delta));
    case KntField::pp_kd:
      return s.Put(D(Fill(x).Kd));
    case KntField::pp_spare1:
      return s.Put(D(Fill(x).Spare1));
    case KntField::pp_spare2:
      return s.Put(D(Fill(x).Spare2));
    case KntField::pp_spare3:
      return s.Put(I(Fill(x).Spare3));
    // A layer's flag where the seismic earth pressure reads it, with the liquefaction's on; the
    // single layer of the conditions file replaces the layers.
    case KntField::lyr_liq:
      if (io_.reading() &&
          eng::point_computed(x[0], std::clamp(p.KntCnt, 0, kKntMax), Point(x).No) &&
          p.HaimenSw != 1 && x[1] < Point(x).ApCnt - 1 && p.DosuiRwlSw == 1 &&
          eng::seismic_state_computed(p.CaseSw.data(), p.TideTrialSw))
        return s.Put(Code(Point(x).LyrLiq.at(x[1]), eng::code::lyr_liq));
      return s.Put(I(Point(x).LyrLiq.at(x[1])));
    }
  }

private:
  KntRec& Point(const lay::Ix& x) { return p_.KntDat.at(x[0]); }
  PpRec& Fill(const lay::Ix& x) { return p_.PpDat.at(x[0]); }

  Project& p_;
  LayoutIo& io_;
  int fp_conv_line_ = 0;
  int shiji_sw_line_ = 0;
};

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

bool ReadKntFile(Project& prj, const std::vector<std::string>& lines, int DatVersion,
                 std::string_view file_name, UserMessages& msg) {
  FileIssue issue;
  if (layout::ReadPass(lines, DatVersion, issue, [&](layout::LayoutIo& io) { RunKnt(prj, io); }))
    return true;
  layout::ShowReadError(issue, "KNT", file_name, msg);
  return false;
}

} // namespace qlv
