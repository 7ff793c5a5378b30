#include "main/project/conditions_file.h"

#include <algorithm>
#include <string>

#include "layouts/jkn_layout.h"
#include "main/project/conditions_versions.h"
#include "main/project/layout_io.h"
#include "main/project/statement_io.h"
#include "platform/input_numbers.h"
#include "platform/numtext.h"
#include "rules/input_codes.h"
#include "rules/input_domains.h"
#include "rules/input_relations.h"
#include "rules/load_cases.h"

namespace qlv {
namespace {

// The data version whose files state the surcharge layout; older ones have it derived.
constexpr int kJskajyuCaseSwSince = 3009;
// The data version whose files hold the full partial-factor rows.
constexpr int kPsfFullSince = 3013;

using namespace layout;

constexpr TextForm kTitle{TextForm::Title};
constexpr TextForm kJobName{TextForm::Trimmed, 64};
constexpr TextForm kGaiName{TextForm::Trimmed, 22};
constexpr TextForm kAsStored{TextForm::AsStored};

static_assert(lay::kJknSections == kJbMax && lay::kJknCases == kCaseCnt &&
              lay::kJknGaiRows == kGaiMax && lay::kJknPoints == kKntMax &&
              lay::kJknSpPoints == kSpMax && lay::kJknMoriPoints == kMoritsuchiMax &&
              lay::kJknMoriLayers == kMoritsuchiLayMax && lay::kJknSnakaRows == kSnakaLayMax &&
              lay::kJknFaiRows == kFaiMax && lay::kJknPsfCases == kPsfCases &&
              lay::kJknTideRows == kTideCnt && kDatVersion == lay::kJknVersion);

using lay::JknField;
using lay::JknGroup;

constexpr Item kZero{Item::Kind::Zero};

// The project's side of the conditions file: every field to its member. Groups that older files
// may lack are gated by the data version that first wrote them. A file holds every group its own
// version wrote: one that ends before a group was cut short and is refused.
class JknBinding {
public:
  JknBinding(Project& p, LayoutIo& io, UserMessages* msg, JknLaterLines* later)
      : p_(p), io_(io), msg_(msg), later_(later ? later : &own_later_) {}

  void bind(JknField id, const lay::Ix& ix, Slot& s);

  // Reading: whether the group is in the file; a group that is not gets its older-version rule.
  bool group(int since, JknGroup g) {
    if (!io_.reading())
      return true;
    if (!io_.ok())
      return false;
    // Line 1 held the data version.
    if (g == JknGroup::Head && io_.version() >= 2000)
      io_.set_version(version_);
    // The legacy layout tells its two forms apart by whether the file goes on after line 123.
    if (g == JknGroup::HikiOld && io_.version() < 2000)
      io_.set_version(io_.AtEnd() ? 1120 : 1130);
    if (io_.version() < 2000 && lay::legacy_since(g) > 0)
      since = lay::legacy_since(g);
    // Read as another wall, a file cut before a group of its version would lose switches
    // silently (SfAlso 1 -> 0): reading it finds the cut.
    if (io_.version() >= since)
      return true;
    JknGroupNotRead(p_, g, io_.version(), *msg_);
    return false;
  }

  // Reading, once an element's line is read.
  void after(JknField id, const lay::Ix& ix) {
    if (!io_.reading())
      return;
    if (int* line = NotedLine(id))
      *line = io_.line_no(); // the line just read
    if (id == JknField::PsfMethod && psf_copy_line_ == 0)
      psf_copy_line_ = io_.line_no();
    if (id == JknField::JbFpBearingSw)
      if (int& sw = p_.JbDat[ix[0]].FpBearingSw; sw == 2)
        sw = 1;
  }

  // Reading, after the walk.
  void Check() {
    if (io_.reading() && io_.ok())
      CheckSurchargeFactors();
    // The method's copy outside its codes, unlike the value the box shows: the engine refuses
    // it, and a save would write the box's value over it.
    if (io_.reading() && io_.ok() && psf_copy_line_ > 0 && psf_copy_ != p_.PsfMethod &&
        !eng::code::psf_method.holds(psf_copy_))
      io_.FailAt(psf_copy_line_, RangeText(eng::code::psf_method, psf_copy_));
  }

private:
  // The line of an item judged once later lines or files are read.
  int* NotedLine(JknField id) {
    switch (id) {
    case JknField::PsfUnity:
      return &unity_line_;
    case JknField::DoatsuKeiSw:
      return &later_->doatsu_kei_sw;
    case JknField::Kl2SurSw:
      return &later_->kl2_sur_sw;
    case JknField::BlkDivDir:
      return &later_->blk_div_dir;
    default:
      return nullptr;
    }
  }

  // A switch of ground section i held to its codes as it is read, where the section is in use
  // and the bearing check reads it.
  Item SectionCode(int& v, int i, bool read, const eng::ItemCode& c) const {
    return CodeWhere(i < Upto(p_.JbCnt, kJbMax) && read, v, c);
  }
  Item TideRowCode(int& v, int row, const eng::ItemCode& c) const {
    return row < eng::kTideUsed ? Code(v, c) : Range(v, c);
  }
  // A code held to its codes as it is read where a calculation reads it, as the engine reads it;
  // any value elsewhere.
  Item CodeWhere(bool read, int& v, const eng::ItemCode& c) const {
    return io_.reading() && read ? Code(v, c) : I(v);
  }

  // The surcharge's row of the partial-factor table, which no window sets (its dialog stores
  // 1.0): the engine holds it above 0 in the method and the states a run computes, as the other
  // rows, and to its size elsewhere; no box being there to mend it, it is judged here.
  void CheckSurchargeFactors() {
    if (unity_line_ == 0)
      return;
    eng::FactorUse u{.kijun = p_.Kijun, .psf_method = p_.PsfMethod};
    for (int c = 0; c < kCaseCnt; ++c)
      u.add_case(c, eng::case_on(p_.CaseSw.data(), c));
    for (int n = 0; n < kPsfCases; ++n) {
      const eng::ItemDomain& used = eng::dom::psf_rows[15];
      const eng::ItemDomain row = eng::partial_factor_used(n, u) ? used : eng::size_only(used);
      if (!eng::in_domain(p_.PsfUnity[n], row))
        return io_.FailAt(unity_line_, std::to_string(n + 1) + " 番目の" + row.name +
                                           eng::domain_violation(p_.PsfUnity[n], row));
    }
  }

  Project& p_;
  LayoutIo& io_;
  UserMessages* msg_;
  JknLaterLines own_later_; // where the caller takes none
  JknLaterLines* later_;
  int version_ = kDatVersion;
  // Reading: the line the surcharge's partial factors were read from last.
  int unity_line_ = 0;
  // Reading a file with two lines of the method: the first one's value and line (-1 before).
  int psf_copy_ = 0, psf_copy_line_ = -1;
};

void JknBinding::bind(JknField id, const lay::Ix& ix, Slot& s) {
  using F = JknField;
  Project& p = p_;
  const int i = ix[0], j = ix[1], k = ix[2];
  JbRec& jb = p.JbDat[std::clamp(i, 0, kJbMax - 1)];
  GaiRec& gai = p.GaiDat[std::clamp(i, 0, kGaiMax - 1)][std::clamp(j, 0, kCaseCnt - 1)];
  switch (id) {
  case F::DatVersion:
    s.Put(I(version_));
    return;
  case F::JknFileTitle:
    s.Text(p.JknFileTitle, kTitle);
    return;
  case F::JknDate:
    s.Put(I(p.JknDate[i]));
    return;
  case F::JknTime:
    s.Put(I(p.JknTime[i]));
    return;
  case F::GyomuNm:
    s.Text(p.GyomuNm, kJobName);
    return;
  case F::Kijun:
    s.Put(Code(p.Kijun, eng::code::kijun));
    return;
  case F::JknSeismicOn:
    s.Put(I(p.JknSeismicOn));
    return;
  case F::JknTideOld:
    s.Put(D(p.JknTideOld[i]));
    return;
  case F::JknSpare1:
    s.Put(I(p.JknSpare1));
    return;
  case F::MikakeKhSw:
    s.Put(I(p.MikakeKhSw));
    return;
  case F::JknKh:
    s.Put(D(p.JknKh[i]));
    return;
  case F::HaimenSw:
    s.Put(Code(p.HaimenSw, eng::code::haimen_sw));
    return;
  case F::Constant: // a floating 0 too, written the same way
  case F::PsfSlipZero:
    s.Put(kZero);
    return;
  case F::Kl2SurSw:
    s.Put(I(p.Kl2SurSw));
    return;
  case F::GammaW:
    s.Put(D(p.GammaW));
    return;
  case F::JbCnt:
    s.Put(Named(p.JbCnt, "検討断面数"));
    return;
  case F::BlkCnt:
    s.Put(Range(p.BlkCnt, 0, kBlkMax, "ブロック数"));
    return;
  case F::KntCnt:
    s.Put(Named(p.KntCnt, "検討点数"));
    return;
  case F::GaiCnt:
    s.Put(Named(p.GaiCnt.at(i), "他外力の数"));
    return;
  case F::SfSlide:
    s.Put(D(p.SfSlide[i]));
    return;
  case F::SfTurn:
    s.Put(D(p.SfTurn[i]));
    return;
  case F::SfSand:
    s.Put(D(p.SfSand[i]));
    return;
  case F::SfToeQa:
    s.Put(D(p.SfToeQa[i]));
    return;
  case F::SfHensin:
    s.Put(D(p.SfHensin[i]));
    return;
  case F::SfClay:
    s.Put(D(p.SfClay[i]));
    return;
  case F::SfScpSand:
    s.Put(D(p.SfScpSand[i]));
    return;
  case F::SfScpClay:
    s.Put(D(p.SfScpClay[i]));
    return;
  case F::JskajyuX1Short:
  case F::JskajyuX1:
    s.Put(D(p.JskajyuX1.at(i)));
    return;
  case F::JskajyuX2Short:
  case F::JskajyuX2:
    s.Put(D(p.JskajyuX2.at(i)));
    return;
  case F::JskajyuQShort:
  case F::JskajyuQ:
    s.Put(D(p.JskajyuQ.at(i).at(j)));
    return;
  case F::JskajyuQ2200: {
    // The short surcharge lines hold the cases 3, 4, 2; the reader puts them into 2, 3, 4 (the
    // old five-column order), and files of 3005 on overwrite all three with the full form.
    constexpr int kWritten[3] = {3, 4, 2};
    constexpr int kRead[3] = {2, 3, 4};
    s.Put(D(p.JskajyuQ.at(i).at(io_.reading() ? kRead[j] : kWritten[j])));
    return;
  }
  case F::HaimenBeta:
    s.Put(D(p.HaimenBeta));
    return;
  case F::HaimenPhi:
    s.Put(D(p.HaimenPhi.at(i)));
    return;
  case F::HaimenDelta:
    s.Put(D(p.HaimenDelta.at(i).at(j)));
    return;
  case F::HaimenGamma:
    s.Put(D(p.HaimenGamma.at(i).at(j)));
    return;
  case F::JbType:
    s.Put(Range(jb.Type, 0, eng::code::ground_type.hi, eng::code::ground_type));
    return;
  case F::JbGammaA:
    s.Put(D(jb.GammaA[j]));
    return;
  case F::JbGammaB:
    s.Put(D(jb.GammaB[j]));
    return;
  case F::JbGammaC:
    s.Put(D(jb.GammaC[j]));
    return;
  case F::JbDs:
    s.Put(D(jb.Ds[j]));
    return;
  case F::JbDn:
    s.Put(D(jb.Dn[j]));
    return;
  case F::JbBeta:
    s.Put(D(jb.Beta));
    return;
  case F::JbNr:
    s.Put(D(jb.Nr));
    return;
  case F::JbNq:
    s.Put(D(jb.Nq));
    return;
  case F::JbPhi:
    s.Put(D(jb.Phi));
    return;
  case F::JbNAvg:
    s.Put(D(jb.NAvg));
    return;
  case F::JbPhiFormula:
    s.Put(SectionCode(jb.PhiFormula, i, eng::sandy_phi_used(jb.Type), eng::code::phi_formula));
    return;
  case F::JbClayK:
    s.Put(D(jb.ClayK));
    return;
  case F::JbClayC:
    s.Put(D(jb.ClayC));
    return;
  case F::JbScpAlpha:
    s.Put(D(jb.ScpAlpha));
    return;
  case F::JbScpPhi:
    s.Put(D(jb.ScpPhi));
    return;
  case F::JbScpGamma:
    s.Put(D(jb.ScpGamma));
    return;
  case F::JbScpNr:
    s.Put(D(jb.ScpNr));
    return;
  case F::JbScpNq:
    s.Put(D(jb.ScpNq));
    return;
  case F::JbScpK:
    s.Put(D(jb.ScpK));
    return;
  case F::JbScpC:
    s.Put(D(jb.ScpC));
    return;
  case F::GaiName:
    s.Text(gai.Name, kGaiName);
    return;
  case F::GaiV:
    s.Put(D(gai.V));
    return;
  case F::GaiH:
    s.Put(D(gai.H));
    return;
  case F::GaiX:
    s.Put(D(gai.X));
    return;
  case F::GaiY:
    s.Put(D(gai.Y));
    return;
  case F::GaiPsf:
    s.Put(D(gai.Psf.at(k)));
    return;
  case F::GaiUse:
    s.Put(I(gai.Use.at(k)));
    return;
  // Read where the force counts at a counted point of a computed case, as the engine reads it;
  // the page's list stores no other value.
  case F::GaiMSw: {
    bool considered = false;
    for (int n = 0; n < std::clamp(p.KntCnt, 0, kKntMax); ++n)
      considered = considered || gai.Use.at(n) != 0;
    s.Put(CodeWhere(considered && eng::gai_case_computed(j, p.CaseSw.data(), p.TideTrialSw),
                    gai.MSw, eng::code::gai_msw));
    return;
  }
  case F::GaiMV:
    s.Put(D(gai.MV));
    return;
  case F::GaiMH:
    s.Put(D(gai.MH));
    return;
  case F::MoritsuchiCnt:
    s.Put(Named(p.MoritsuchiCnt, "盛土形状の構成点数"));
    return;
  case F::MoritsuchiX:
    s.Put(D(p.MoritsuchiX.at(i)));
    return;
  case F::MoritsuchiY:
    s.Put(D(p.MoritsuchiY.at(i)));
    return;
  case F::MoritsuchiSpare:
    s.Put(D(p.MoritsuchiSpare.at(i).at(j)));
    return;
  case F::SpCnt:
    s.Put(Named(p.SpCnt.at(i), "寸法線の変化点数"));
    return;
  case F::SpX:
    s.Put(D(p.SpX.at(i).at(j)));
    return;
  case F::SpY:
    s.Put(D(p.SpY.at(i).at(j)));
    return;
  case F::JknHikiOn:
    s.Put(Range(p.JknHikiOn, 1, 2, "設計条件-１「引波時の検討」"));
    return;
  case F::WaveFormula:
    s.Put(Code(p.WaveFormula, eng::code::wave_formula));
    return;
  case F::HikiOldTideSw:
    s.Put(I(p.HikiOldTideSw.at(i)));
    return;
  case F::HikiOldTideLv:
    s.Put(D(p.HikiOldTideLv.at(i)));
    return;
  case F::HikiOldTideNm:
    s.Text(p.HikiOldTideNm.at(i), kAsStored);
    return;
  case F::HikiOldVal:
    s.Put(D(p.HikiOldVal.at(i)));
    return;
  case F::HikiOldCoef:
    s.Put(D(p.HikiOldCoef));
    return;
  case F::HikiOldSw:
    s.Put(I(p.HikiOldSw));
    return;
  case F::HikiOldName:
    s.Text(p.HikiOldName.at(i), kAsStored);
    return;
  case F::WaveLenSw:
    s.Put(I(p.WaveLenSw.at(i)));
    return;
  // The spare fourth row, which the page does not show, is held to the codes as it is read.
  case F::UpliftOff:
    s.Put(TideRowCode(p.UpliftOff.at(i), i, eng::code::uplift_off));
    return;
  case F::ZansuiOff:
    s.Put(TideRowCode(p.ZansuiOff.at(i), i, eng::code::zansui_off));
    return;
  case F::WaveHd:
    s.Put(D(p.WaveHd.at(i)));
    return;
  case F::WaveT:
    s.Put(D(p.WaveT.at(i)));
    return;
  case F::WaveL:
    s.Put(D(p.WaveL.at(i)));
    return;
  case F::WaveZa:
    s.Put(D(p.WaveZa.at(i)));
    return;
  case F::WaveZb:
    s.Put(D(p.WaveZb.at(i)));
    return;
  case F::KntToeX:
    s.Put(D(p.KntToe.at(i).X.at(j)));
    return;
  case F::KntToeY:
    s.Put(D(p.KntToe.at(i).Y.at(j)));
    return;
  case F::DosuiSw:
    s.Put(I(p.DosuiSw));
    return;
  case F::DosuiGroundSw:
    s.Put(I(p.DosuiGroundSw));
    return;
  case F::DosuiGroundLv:
    s.Put(D(p.DosuiGroundLv));
    return;
  case F::JknSpare2:
    s.Put(I(p.JknSpare2));
    return;
  case F::JknTopLv:
    s.Put(D(p.JknTopLv));
    return;
  case F::JbClayCLv:
    s.Put(D(jb.ClayCLv));
    return;
  case F::JbScpCLv:
    s.Put(D(jb.ScpCLv));
    return;
  case F::MoritsuchiSw:
    s.Put(Code(p.MoritsuchiSw, eng::code::moritsuchi_sw));
    return;
  case F::MoritsuchiLayCnt:
    s.Put(Named(p.MoritsuchiLayCnt, "盛土の土層数"));
    return;
  case F::MoritsuchiLayTop:
    s.Put(D(p.MoritsuchiLayTop.at(i)));
    return;
  case F::MoritsuchiLayGamma:
    s.Put(D(p.MoritsuchiLayGamma.at(i)));
    return;
  case F::MoritsuchiLayGammaW:
    s.Put(D(p.MoritsuchiLayGammaW.at(i)));
    return;
  case F::DoatsuKeiSw:
    s.Put(I(p.DoatsuKeiSw));
    return;
  case F::RwlSeisCont:
    s.Put(I(p.RwlSeisCont));
    return;
  case F::DoatsuNegZero:
    s.Put(I(p.DoatsuNegZero));
    return;
  case F::SurWRule:
    s.Put(I(p.SurWRule));
    return;
  case F::ZansuiLowSw:
    s.Put(Code(p.ZansuiLowSw, eng::code::zansui_low_sw));
    return;
  case F::ENegRev:
    s.Put(Code(p.ENegRev, eng::code::e_neg_rev));
    return;
  case F::ENegAngleSw:
    s.Put(Code(p.ENegAngleSw, eng::code::e_neg_angle_sw));
    return;
  case F::BackAngleSw:
    s.Put(Code(p.BackAngleSw, eng::code::back_angle_sw));
    return;
  case F::Jb2ReactionSw: {
    bool read = false;
    for (int n = 0; n < Upto(p.JbCnt, kJbMax); ++n)
      read = read || eng::second_layer_reaction_read(p.JbDat[n].Type);
    s.Put(CodeWhere(read, p.Jb2ReactionSw, eng::code::jib2_reaction));
    return;
  }
  case F::HikiRwlRule:
    s.Put(I(p.HikiRwlRule));
    return;
  case F::HikiRwlDigits:
    s.Put(I(p.HikiRwlDigits));
    return;
  case F::PuRule:
    s.Put(I(p.PuRule));
    return;
  case F::JknPtnOld:
    s.Put(I(p.JknPtnOld.at(i)));
    return;
  case F::JskajyuBearingSw:
    s.Put(Code(p.JskajyuBearingSw, eng::code::jskajyu_bearing_sw));
    return;
  case F::JskajyuStabSw:
    s.Put(Code(p.JskajyuStabSw, eng::code::jskajyu_stab_sw));
    return;
  case F::DoatsuInput:
    s.Put(Range(p.DoatsuInput, eng::code::doatsu_input));
    return;
  case F::JknTopSw:
    s.Put(I(p.JknTopSw));
    return;
  case F::TideTrialSw:
    s.Put(Code(p.TideTrialSw, eng::code::tide_trial_sw));
    return;
  case F::TideTrialPitch:
    s.Put(D(p.TideTrialPitch));
    return;
  case F::KntNameSw:
    s.Put(Code(p.KntNameSw, eng::code::knt_name_sw));
    return;
  // Where the embankment's wedges of the computed earth pressure read it.
  case F::MoritsuchiAngleSw:
    s.Put(CodeWhere(p.MoritsuchiSw == 1 && p.DoatsuInput == 0, p.MoritsuchiAngleSw,
                    eng::code::moritsuchi_angle_sw));
    return;
  case F::JbFpBearingSw:
    s.Put(SectionCode(jb.FpBearingSw, i, eng::fp_bearing_read(p.Kijun, jb.Type),
                      eng::code::fp_bearing));
    return;
  case F::JbMoundL1:
    s.Put(D(jb.MoundL1));
    return;
  case F::JbMoundS1:
    s.Put(D(jb.MoundS1));
    return;
  case F::JbMoundL2:
    s.Put(D(jb.MoundL2));
    return;
  case F::JbMoundS2:
    s.Put(D(jb.MoundS2));
    return;
  case F::JbExcTl1:
    s.Put(D(jb.ExcTl1));
    return;
  case F::JbExcTs1:
    s.Put(D(jb.ExcTs1));
    return;
  case F::JbExcTl2:
    s.Put(D(jb.ExcTl2));
    return;
  case F::JbExcTs2:
    s.Put(D(jb.ExcTs2));
    return;
  case F::JbNqGammaSw:
    s.Put(SectionCode(jb.NqGammaSw, i, eng::nq_gamma_read(p.Kijun, jb.Type, jb.FpBearingSw),
                      eng::code::nq_gamma));
    return;
  case F::MarumeRuleSw:
    s.Put(Code(p.MarumeRuleSw, eng::code::marume_rule));
    return;
  case F::PsfMethod:
    // A file with the full partial-factor rows holds the method again there, which the box
    // shows: the first line is a copy, judged after the walk.
    if (io_.reading() && psf_copy_line_ < 0 && io_.version() >= kPsfFullSince) {
      s.Put(I(psf_copy_));
      psf_copy_line_ = 0;
    } else {
      s.Put(Code(p.PsfMethod, eng::code::psf_method));
    }
    return;
  case F::PsfMu:
    s.Put(D(p.PsfMu.at(i)));
    return;
  case F::PsfPh:
    s.Put(D(p.PsfPh.at(i)));
    return;
  case F::PsfPv:
    s.Put(D(p.PsfPv.at(i)));
    return;
  case F::PsfUnity:
    s.Put(D(p.PsfUnity.at(i)));
    return;
  case F::PsfRwl:
    s.Put(D(p.PsfRwl.at(j).at(i)));
    return;
  case F::PsfGamma:
    s.Put(D(p.PsfGamma.at(j).at(i)));
    return;
  case F::PsfStruct:
    s.Put(D(p.PsfStruct.at(i)));
    return;
  case F::PsfKh:
    s.Put(D(p.PsfKh.at(i)));
    return;
  case F::PsfKhB:
    s.Put(D(p.PsfKhB.at(i)));
    return;
  case F::PsfKhC:
    s.Put(D(p.PsfKhC.at(i)));
    return;
  case F::PsfHikiWave:
    s.Put(D(p.PsfHikiWave.at(i)));
    return;
  case F::PsfNegUplift:
    s.Put(D(p.PsfNegUplift.at(i)));
    return;
  case F::PsfSlip:
    s.Put(D(p.PsfSlip.at(j).at(i)));
    return;
  case F::PsfShallowSand:
    s.Put(D(p.PsfShallowSand.at(i)));
    return;
  case F::PsfShallowClay:
    s.Put(D(p.PsfShallowClay.at(i)));
    return;
  case F::BaseWidthSw:
    s.Put(Code(p.BaseWidthSw, eng::code::base_width_sw));
    return;
  case F::BaseWidth:
    s.Put(D(p.BaseWidth));
    return;
  case F::JbNrNqSw:
    s.Put(SectionCode(jb.NrNqSw, i, eng::sandy_phi_used(jb.Type), eng::code::nr_nq));
    return;
  case F::CaseSw:
    s.Put(Code(p.CaseSw.at(i), eng::code::case_sw));
    return;
  case F::CaseTide:
    s.Put(D(p.CaseTide.at(i)));
    return;
  case F::CaseRwl:
    s.Put(D(p.CaseRwl.at(i)));
    return;
  case F::CaseTideNm:
    s.Text(p.CaseTideNm.at(i), kAsStored);
    return;
  case F::SnakaK:
    s.Put(D(p.SnakaK));
    return;
  case F::SnakaF:
    s.Put(D(p.SnakaF));
    return;
  case F::SnakaLayCnt:
    s.Put(Named(p.SnakaLayCnt, "中詰め抜け出しの載荷重の数"));
    return;
  case F::SnakaTop:
    s.Put(D(p.SnakaTop.at(i)));
    return;
  case F::SnakaBot:
    s.Put(D(p.SnakaBot.at(i)));
    return;
  case F::SnakaGamma:
    s.Put(D(p.SnakaGamma.at(i)));
    return;
  case F::SnakaGammaW:
    s.Put(D(p.SnakaGammaW.at(i)));
    return;
  case F::SnakaQ:
    if (io_.reading())
      for (int r = Upto(p.SnakaLayCnt, kSnakaLayMax); r < kSnakaLayMax; ++r)
        p.SnakaTop[r] = p.SnakaBot[r] = p.SnakaGamma[r] = p.SnakaGammaW[r] = 0.0;
    s.Put(D(p.SnakaQ));
    return;
  case F::JskajyuCaseSw:
    s.Put(Code(p.JskajyuCaseSw, eng::code::jskajyu_case_sw));
    return;
  case F::JbFaiCnt:
    s.Put(Named(jb.FaiCnt, "φ算定の行数"));
    return;
  case F::JbFaiLv:
    s.Put(D(jb.FaiLv.at(j)));
    return;
  case F::JbFaiN:
    s.Put(D(jb.FaiN.at(j)));
    return;
  case F::JbFaiThk:
    s.Put(D(jb.FaiThk.at(j)));
    return;
  case F::JbFaiGamma:
    s.Put(D(jb.FaiGamma.at(j)));
    return;
  case F::JbFaiPvo:
    s.Put(D(jb.FaiPvo.at(j)));
    return;
  case F::JbFaiPhi:
    s.Put(D(jb.FaiPhi.at(j)));
    return;
  case F::JbFaiGammaSw:
    s.Put(SectionCode(jb.FaiGammaSw, i, eng::fai_table_read(jb.Type, jb.PhiFormula),
                      eng::code::fai_gamma_sw));
    return;
  case F::JbFaiGammaAll:
    s.Put(D(jb.FaiGammaAll));
    return;
  case F::JbFaiNSum:
    s.Put(D(jb.FaiNSum));
    return;
  case F::JbFaiNAvg:
    s.Put(D(jb.FaiNAvg));
    return;
  case F::JbFaiPhiSum:
    s.Put(D(jb.FaiPhiSum));
    return;
  case F::JbFaiPhiAvg:
    s.Put(D(jb.FaiPhiAvg));
    return;
  case F::JbFaiPhiUse:
    s.Put(D(jb.FaiPhiUse));
    return;
  // Where the wave pressure of a receding-wave case reads it.
  case F::HaatsuLowSw:
    s.Put(CodeWhere(eng::state_on(p.CaseSw.data(), 2), p.HaatsuLowSw, eng::code::haatsu_low_sw));
    return;
  case F::HaatsuLowLv:
    s.Put(D(p.HaatsuLowLv));
    return;
  // Read with the partial-factor method alone, as the engine reads it.
  case F::SfAlso:
    s.Put(CodeWhere(p.PsfMethod == 1, p.SfAlso, eng::code::sf_also));
    return;
  case F::SnakaSw:
    s.Put(Code(p.SnakaSw, eng::code::snaka_sw));
    return;
  case F::AnkaOn:
    s.Put(Code(p.AnkaOn, eng::code::anka_on));
    return;
  case F::AnkaAlpha:
    s.Put(D(p.AnkaAlpha));
    return;
  case F::AnkaX:
    s.Put(D(p.AnkaX));
    return;
  case F::AnkaY:
    s.Put(D(p.AnkaY));
    return;
  case F::AnkaPitch:
    s.Put(D(p.AnkaPitch));
    return;
  case F::AnkaSpare:
    s.Put(I(p.AnkaSpare));
    return;
  case F::BlkDivDir:
    s.Put(I(p.BlkDivDir));
    return;
  case F::AnkaTauA:
    s.Put(D(p.AnkaTauA));
    return;
  case F::AnkaTau:
    s.Put(D(p.AnkaTau));
    return;
  case F::AnkaFs:
    s.Put(D(p.AnkaFs.at(i)));
    return;
  case F::AnkaRound:
    s.Put(D(p.AnkaRound));
    return;
  case F::AnkaLmin:
    s.Put(D(p.AnkaLmin));
    return;
  case F::AnkaT:
    s.Put(D(p.AnkaT.at(i)));
    return;
  case F::JbD3:
    s.Put(D(jb.D3));
    return;
  case F::DoatsuRed:
    s.Put(D(p.DoatsuRed));
    return;
  // Read at the counted points with the anchor method on, as the engine reads it.
  case F::KntAnkaSw:
    s.Put(CodeWhere(p.AnkaOn == 1 && i < std::clamp(p.KntCnt, 0, kKntMax), p.KntAnkaSw.at(i),
                    eng::code::knt_anka_sw));
    return;
  case F::AnkaTasFs:
    s.Put(D(p.AnkaTasFs.at(i)));
    return;
  case F::JknKhDigits:
    s.Put(Code(p.JknKhDigits, eng::code::kh_digits));
    return;
  case F::TentoDSw:
    s.Put(Code(p.TentoDSw, eng::code::tento_d_sw));
    return;
  case F::JbRockQa:
    s.Put(D(jb.RockQa));
    return;
  // Where the seismic earth and hydrodynamic pressures read it.
  case F::DosuiRwlSw:
    s.Put(CodeWhere(eng::seismic_state_computed(p.CaseSw.data(), p.TideTrialSw), p.DosuiRwlSw,
                    eng::code::dosui_rwl_sw));
    return;
  case F::DosuiRwlGamma:
    s.Put(D(p.DosuiRwlGamma));
    return;
  // The single layer's flag where the seismic earth pressure reads it, with the liquefaction's on.
  case F::HaimenLaySw:
    if (io_.reading() && i == 0 && p.HaimenSw == 1 && p.DosuiRwlSw == 1 &&
        eng::seismic_state_computed(p.CaseSw.data(), p.TideTrialSw))
      s.Put(Code(p.HaimenLaySw.at(i), eng::code::lyr_liq));
    else
      s.Put(I(p.HaimenLaySw.at(i)));
    return;
  }
}

// The conditions file's statement walked over the project.
void WalkJkn(Project& prj, LayoutIo& io, UserMessages* msg, JknLaterLines* later = nullptr) {
  JknBinding b(prj, io, msg, later);
  ProjectWalk<JknField, JknBinding> walk(io, b);
  lay::walk_jkn(walk);
  b.Check();
}

constexpr const char* kGroupedSurchargeHead =
    "上載荷重は「ケースでまとめる」ですが、H.W.L. 時または任意潮位時の作用力が L.W.L. 時と"
    "異なる行がありました。設計条件の画面と同じく、L.W.L. 時の作用力をすべての潮位に用います。";
constexpr const char* kSurchargeStates[3] = {"常  時", "地震時", "引波時"};
constexpr const char* kSurchargeTides[3] = {"L.W.L. 時", "H.W.L. 時", "任意潮位時"};

// A file that states the grouped layout is read as the page shows it. The layout of an older
// file is derived from its columns and so holds for them.
void EqualizeGroupedSurcharge(Project& prj, int DatVersion, UserMessages& msg) {
  if (DatVersion < kJskajyuCaseSwSince || prj.JskajyuCaseSw != 0)
    return;
  std::string changed;
  for (size_t r = 0; r < prj.JskajyuQ.size(); ++r) {
    auto& q = prj.JskajyuQ[r];
    for (int s = 0; s < 3; ++s)
      for (int t = 1; t < 3; ++t)
        if (q[3 * t + s] != q[s])
          changed +=
              plat::fmt("\n  No.%d %s %s %s → %s", static_cast<int>(r) + 1, kSurchargeStates[s],
                        kSurchargeTides[t], plat::format_number(q[3 * t + s], "0.000").c_str(),
                        plat::format_number(q[s], "0.000").c_str());
    SpreadStateSurcharge(q);
  }
  if (!changed.empty())
    msg.Info(kGroupedSurchargeHead + changed);
}

} // namespace

void SpreadStateSurcharge(Arr<double, kCaseCnt>& q) {
  for (int s = 0; s < 3; ++s)
    q[s + 3] = q[s + 6] = q[s];
}

bool WriteJknFile(Project& prj, plat::LineWriter& out, FileIssue* issue) {
  return layout::WritePass(out, issue, [&](layout::LayoutIo& io) { WalkJkn(prj, io, nullptr); });
}

bool ReadJknFile(Project& prj, const std::vector<std::string>& lines, int& DatVersion,
                 std::string_view file_name, UserMessages& msg, JknLaterLines* later) {
  FileIssue issue;
  bool ok = layout::ReadPass(lines, DatVersion, issue, [&](layout::LayoutIo& io) {
    WalkJkn(prj, io, &msg, later);
    DatVersion = io.version();
  });
  prj.LoadedPre2200 = DatVersion < 2200 ? 1 : 0;
  if (!ok)
    layout::ShowReadError(issue, "INF", file_name, msg);
  else
    EqualizeGroupedSurcharge(prj, DatVersion, msg);
  return ok;
}

BlockUse BlockUseOf(const Project& prj) {
  const int points = std::clamp(prj.KntCnt, 0, kKntMax);
  BlockUse u;
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const int kind = prj.BlkDat[slot].Kind;
    const bool related = eng::related_to_a_point(
        slot, points, [&prj](int k) { return prj.KntDat[k].RelBlk.data(); });
    u.divided = u.divided || eng::outline_division_judged(kind, related);
    u.exported = u.exported || (kind == eng::blk_kind::l_shaped && related);
  }
  return u;
}

bool CheckJknAfterBlocks(const Project& prj, const JknLaterLines& later, std::string_view file_name,
                         UserMessages& msg) {
  const auto [divided, exported] = BlockUseOf(prj);
  auto fits = [&](bool read, int line, int v, const eng::ItemCode& c) {
    if (!read || line == 0 || c.box || c.holds(v))
      return true;
    layout::ShowReadError(FileIssue{line, layout::RangeText(c, v)}, "INF", file_name, msg);
    return false;
  };
  return fits(exported, later.kl2_sur_sw, prj.Kl2SurSw, eng::code::kl2_sur_sw) &&
         fits(exported && prj.DoatsuInput == 2, later.doatsu_kei_sw, prj.DoatsuKeiSw,
              eng::code::doatsu_kei_sw) &&
         fits(divided, later.blk_div_dir, prj.BlkDivDir, eng::code::blk_div_dir);
}

} // namespace qlv
