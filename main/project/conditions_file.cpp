#include "main/project/conditions_file.h"

#include <algorithm>
#include <span>
#include <string>

#include "engine/core/input_codes.h"
#include "engine/core/input_domains.h"
#include "engine/core/load_cases.h"
#include "layouts/jkn_layout.h"
#include "main/project/conditions_versions.h"
#include "main/project/layout_io.h"
#include "platform/input_numbers.h"
#include "platform/numtext.h"

namespace qlv {
namespace {

// The data version whose files state the surcharge layout; older ones have it derived.
constexpr int kJskajyuCaseSwSince = lay::since_of(lay::JknGroup::JskajyuCaseSw);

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
using lay::JknItem;

// A field of the project: a numeric item, or a text line with its form.
struct Bound {
  Item item{};
  std::string* text = nullptr;
  TextForm form;
};

Bound Num(Item it) {
  return {it, nullptr, {}};
}
Bound Txt(std::string& s, TextForm form) {
  return {Item{}, &s, form};
}
constexpr Item kZero{Item::Kind::Zero};

// The project's side of the conditions file: every field to its member. Groups that older files
// may lack are gated by the data version that first wrote them. A file holds every group its own
// version wrote: one that ends before a group was cut short and is refused.
class JknProject {
public:
  JknProject(Project& p, LayoutIo& io, UserMessages* msg) : p_(p), io_(io), msg_(msg) {}

  void Run() {
    lay::walk_jkn(*this);
    if (io_.reading() && io_.ok())
      CheckSurchargeFactors();
  }

  // Reading: whether the group is in the file; a group that is not gets its older-version rule.
  bool group(JknGroup g) {
    if (!io_.reading())
      return true;
    if (!io_.ok())
      return false;
    // The legacy layout tells its two forms apart by whether the file goes on after line 123.
    if (g == JknGroup::HikiOld && io_.version() < 2000)
      io_.set_version(io_.AtEnd() ? 1120 : 1130);
    const int since = io_.version() < 2000 && lay::legacy_since_of(g) > 0 ? lay::legacy_since_of(g)
                                                                           : lay::since_of(g);
    // Read as another wall, a file cut before a group of its version would lose switches
    // silently (SfAlso 1 -> 0): reading it finds the cut.
    if (io_.version() >= since)
      return true;
    JknGroupNotRead(p_, g, io_.version(), *msg_);
    return false;
  }

  void line(std::span<const JknItem> fields) {
    const JknField first = fields.front().id;
    if (first == JknField::SnakaQ && io_.reading())
      for (int k = Upto(p_.SnakaLayCnt, kSnakaLayMax); k < kSnakaLayMax; ++k)
        p_.SnakaTop[k] = p_.SnakaBot[k] = p_.SnakaGamma[k] = p_.SnakaGammaW[k] = 0.0;
    Items items;
    items.reserve(fields.size());
    for (const JknItem& x : fields)
      items.push_back(Bind(x).item);
    io_.Line(items);
    if (!io_.reading())
      return;
    switch (first) {
    case JknField::DatVersion:
      if (io_.ok())
        io_.set_version(version_);
      return;
    case JknField::PsfUnity:
      unity_line_ = io_.line_no(); // the line just read
      return;
    case JknField::JbFpBearingSw:
      if (int& sw = p_.JbDat[fields.front().i].FpBearingSw; sw == 2)
        sw = 1;
      return;
    default:
      return;
    }
  }

  void text(const JknItem& x) {
    const Bound b = Bind(x);
    io_.Text(*b.text, b.form);
  }

  int count(const JknItem& x, int max) { return Upto(*Bind(x).item.i, max); }

private:
  // A switch no box shows, each value held to the range the engine's reader holds it to.
  static Item Code(int& v, const eng::ItemCode& c, const char* name) {
    return Range(v, c.lo, c.hi, name);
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

  Bound Bind(const JknItem& x);

  Project& p_;
  LayoutIo& io_;
  UserMessages* msg_;
  int version_ = kDatVersion;
  int unity_line_ = 0; // reading: the line the surcharge's partial factors were read from last
};

Bound JknProject::Bind(const JknItem& x) {
  using F = JknField;
  Project& p = p_;
  const int i = x.i, j = x.j;
  JbRec& jb = p.JbDat[std::clamp(i, 0, kJbMax - 1)];
  GaiRec& gai = p.GaiDat[std::clamp(i, 0, kGaiMax - 1)][std::clamp(j, 0, kCaseCnt - 1)];
  switch (x.id) {
  case F::DatVersion:
    return Num(I(version_));
  case F::JknFileTitle:
    return Txt(p.JknFileTitle, kTitle);
  case F::JknDate:
    return Num(I(p.JknDate[i]));
  case F::JknTime:
    return Num(I(p.JknTime[i]));
  case F::GyomuNm:
    return Txt(p.GyomuNm, kJobName);
  case F::Kijun:
    return Num(Range(p.Kijun, 1, 3, "Kijun"));
  case F::JknSeismicOn:
    return Num(I(p.JknSeismicOn));
  case F::JknTideOld:
    return Num(D(p.JknTideOld[i]));
  case F::JknSpare1:
    return Num(I(p.JknSpare1));
  case F::MikakeKhSw:
    return Num(I(p.MikakeKhSw));
  case F::JknKh:
    return Num(D(p.JknKh[i]));
  case F::HaimenSw:
    return Num(I(p.HaimenSw));
  case F::Constant: // a floating 0 too, written the same way
  case F::PsfSlipZero:
    return Num(kZero);
  case F::Kl2SurSw:
    return Num(I(p.Kl2SurSw));
  case F::GammaW:
    return Num(D(p.GammaW));
  case F::JbCnt:
    return Num(Range(p.JbCnt, 0, kJbMax, "JbCnt"));
  case F::BlkCnt:
    return Num(Range(p.BlkCnt, 0, kBlkMax, "BlkCnt"));
  case F::KntCnt:
    return Num(Range(p.KntCnt, 0, kKntMax, "KntCnt"));
  case F::GaiCnt:
    return Num(Range(p.GaiCnt.at(i), 0, kGaiMax, "GaiCnt"));
  case F::SfSlide:
    return Num(D(p.SfSlide[i]));
  case F::SfTurn:
    return Num(D(p.SfTurn[i]));
  case F::SfSand:
    return Num(D(p.SfSand[i]));
  case F::SfToeQa:
    return Num(D(p.SfToeQa[i]));
  case F::SfHensin:
    return Num(D(p.SfHensin[i]));
  case F::SfClay:
    return Num(D(p.SfClay[i]));
  case F::SfScpSand:
    return Num(D(p.SfScpSand[i]));
  case F::SfScpClay:
    return Num(D(p.SfScpClay[i]));
  case F::JskajyuX1Short:
  case F::JskajyuX1:
    return Num(D(p.JskajyuX1.at(i)));
  case F::JskajyuX2Short:
  case F::JskajyuX2:
    return Num(D(p.JskajyuX2.at(i)));
  case F::JskajyuQShort:
  case F::JskajyuQ:
    return Num(D(p.JskajyuQ.at(i).at(j)));
  case F::JskajyuQ2200: {
    // The short surcharge lines hold the cases 3, 4, 2; the reader puts them into 2, 3, 4 (the
    // old five-column order), and files of 3005 on overwrite all three with the full form.
    constexpr int kWritten[3] = {3, 4, 2};
    constexpr int kRead[3] = {2, 3, 4};
    return Num(D(p.JskajyuQ.at(i).at(io_.reading() ? kRead[j] : kWritten[j])));
  }
  case F::HaimenBeta:
    return Num(D(p.HaimenBeta));
  case F::HaimenPhi:
    return Num(D(p.HaimenPhi.at(i)));
  case F::HaimenDelta:
    return Num(D(p.HaimenDelta.at(i).at(j)));
  case F::HaimenGamma:
    return Num(D(p.HaimenGamma.at(i).at(j)));
  case F::JbType:
    return Num(Range(jb.Type, 0, 6, "Type"));
  case F::JbGammaA:
    return Num(D(jb.GammaA[j]));
  case F::JbGammaB:
    return Num(D(jb.GammaB[j]));
  case F::JbGammaC:
    return Num(D(jb.GammaC[j]));
  case F::JbDs:
    return Num(D(jb.Ds[j]));
  case F::JbDn:
    return Num(D(jb.Dn[j]));
  case F::JbBeta:
    return Num(D(jb.Beta));
  case F::JbNr:
    return Num(D(jb.Nr));
  case F::JbNq:
    return Num(D(jb.Nq));
  case F::JbPhi:
    return Num(D(jb.Phi));
  case F::JbNAvg:
    return Num(D(jb.NAvg));
  case F::JbPhiFormula:
    return Num(I(jb.PhiFormula));
  case F::JbClayK:
    return Num(D(jb.ClayK));
  case F::JbClayC:
    return Num(D(jb.ClayC));
  case F::JbScpAlpha:
    return Num(D(jb.ScpAlpha));
  case F::JbScpPhi:
    return Num(D(jb.ScpPhi));
  case F::JbScpGamma:
    return Num(D(jb.ScpGamma));
  case F::JbScpNr:
    return Num(D(jb.ScpNr));
  case F::JbScpNq:
    return Num(D(jb.ScpNq));
  case F::JbScpK:
    return Num(D(jb.ScpK));
  case F::JbScpC:
    return Num(D(jb.ScpC));
  case F::GaiName:
    return Txt(gai.Name, kGaiName);
  case F::GaiV:
    return Num(D(gai.V));
  case F::GaiH:
    return Num(D(gai.H));
  case F::GaiX:
    return Num(D(gai.X));
  case F::GaiY:
    return Num(D(gai.Y));
  case F::GaiPsf:
    return Num(D(gai.Psf.at(x.k)));
  case F::GaiUse:
    return Num(I(gai.Use.at(x.k)));
  case F::GaiMSw:
    return Num(I(gai.MSw));
  case F::GaiMV:
    return Num(D(gai.MV));
  case F::GaiMH:
    return Num(D(gai.MH));
  case F::MoritsuchiCnt:
    return Num(Range(p.MoritsuchiCnt, 0, kMoritsuchiMax, "MoritsuchiCnt"));
  case F::MoritsuchiX:
    return Num(D(p.MoritsuchiX.at(i)));
  case F::MoritsuchiY:
    return Num(D(p.MoritsuchiY.at(i)));
  case F::MoritsuchiSpare:
    return Num(D(p.MoritsuchiSpare.at(i).at(j)));
  case F::SpCnt:
    return Num(Range(p.SpCnt.at(i), 0, kSpMax, "SpCnt"));
  case F::SpX:
    return Num(D(p.SpX.at(i).at(j)));
  case F::SpY:
    return Num(D(p.SpY.at(i).at(j)));
  case F::JknHikiOn:
    return Num(Range(p.JknHikiOn, 1, 2, "JknHikiOn"));
  case F::WaveFormula:
    return Num(Range(p.WaveFormula, 0, 1, "WaveFormula"));
  case F::HikiOldTideSw:
    return Num(I(p.HikiOldTideSw.at(i)));
  case F::HikiOldTideLv:
    return Num(D(p.HikiOldTideLv.at(i)));
  case F::HikiOldTideNm:
    return Txt(p.HikiOldTideNm.at(i), kAsStored);
  case F::HikiOldVal:
    return Num(D(p.HikiOldVal.at(i)));
  case F::HikiOldCoef:
    return Num(D(p.HikiOldCoef));
  case F::HikiOldSw:
    return Num(I(p.HikiOldSw));
  case F::HikiOldName:
    return Txt(p.HikiOldName.at(i), kAsStored);
  case F::WaveLenSw:
    return Num(I(p.WaveLenSw.at(i)));
  case F::UpliftOff:
    return Num(Code(p.UpliftOff.at(i), eng::code::uplift_off, "UpliftOff"));
  case F::ZansuiOff:
    return Num(Code(p.ZansuiOff.at(i), eng::code::zansui_off, "ZansuiOff"));
  case F::WaveHd:
    return Num(D(p.WaveHd.at(i)));
  case F::WaveT:
    return Num(D(p.WaveT.at(i)));
  case F::WaveL:
    return Num(D(p.WaveL.at(i)));
  case F::WaveZa:
    return Num(D(p.WaveZa.at(i)));
  case F::WaveZb:
    return Num(D(p.WaveZb.at(i)));
  case F::KntToeX:
    return Num(D(p.KntToe.at(i).X.at(j)));
  case F::KntToeY:
    return Num(D(p.KntToe.at(i).Y.at(j)));
  case F::DosuiSw:
    return Num(I(p.DosuiSw));
  case F::DosuiGroundSw:
    return Num(I(p.DosuiGroundSw));
  case F::DosuiGroundLv:
    return Num(D(p.DosuiGroundLv));
  case F::JknSpare2:
    return Num(I(p.JknSpare2));
  case F::JknTopLv:
    return Num(D(p.JknTopLv));
  case F::JbClayCLv:
    return Num(D(jb.ClayCLv));
  case F::JbScpCLv:
    return Num(D(jb.ScpCLv));
  case F::MoritsuchiSw:
    return Num(I(p.MoritsuchiSw));
  case F::MoritsuchiLayCnt:
    return Num(Range(p.MoritsuchiLayCnt, 0, kMoritsuchiLayMax, "MoritsuchiLayCnt"));
  case F::MoritsuchiLayTop:
    return Num(D(p.MoritsuchiLayTop.at(i)));
  case F::MoritsuchiLayGamma:
    return Num(D(p.MoritsuchiLayGamma.at(i)));
  case F::MoritsuchiLayGammaW:
    return Num(D(p.MoritsuchiLayGammaW.at(i)));
  case F::DoatsuKeiSw:
    return Num(I(p.DoatsuKeiSw));
  case F::RwlSeisCont:
    return Num(I(p.RwlSeisCont));
  case F::DoatsuNegZero:
    return Num(I(p.DoatsuNegZero));
  case F::SurWRule:
    return Num(I(p.SurWRule));
  case F::ZansuiLowSw:
    return Num(I(p.ZansuiLowSw));
  case F::ENegRev:
    return Num(I(p.ENegRev));
  case F::ENegAngleSw:
    return Num(I(p.ENegAngleSw));
  case F::BackAngleSw:
    return Num(I(p.BackAngleSw));
  case F::Jb2ReactionSw:
    return Num(I(p.Jb2ReactionSw));
  case F::HikiRwlRule:
    return Num(I(p.HikiRwlRule));
  case F::HikiRwlDigits:
    return Num(I(p.HikiRwlDigits));
  case F::PuRule:
    return Num(I(p.PuRule));
  case F::JknPtnOld:
    return Num(I(p.JknPtnOld.at(i)));
  case F::JskajyuBearingSw:
    return Num(I(p.JskajyuBearingSw));
  case F::JskajyuStabSw:
    return Num(I(p.JskajyuStabSw));
  case F::DoatsuInput:
    return Num(Range(p.DoatsuInput, 0, 2, "DoatsuInput"));
  case F::JknTopSw:
    return Num(I(p.JknTopSw));
  case F::TideTrialSw:
    return Num(I(p.TideTrialSw));
  case F::TideTrialPitch:
    return Num(D(p.TideTrialPitch));
  case F::KntNameSw:
    return Num(I(p.KntNameSw));
  case F::MoritsuchiAngleSw:
    return Num(I(p.MoritsuchiAngleSw));
  case F::JbFpBearingSw:
    return Num(I(jb.FpBearingSw));
  case F::JbMoundL1:
    return Num(D(jb.MoundL1));
  case F::JbMoundS1:
    return Num(D(jb.MoundS1));
  case F::JbMoundL2:
    return Num(D(jb.MoundL2));
  case F::JbMoundS2:
    return Num(D(jb.MoundS2));
  case F::JbExcTl1:
    return Num(D(jb.ExcTl1));
  case F::JbExcTs1:
    return Num(D(jb.ExcTs1));
  case F::JbExcTl2:
    return Num(D(jb.ExcTl2));
  case F::JbExcTs2:
    return Num(D(jb.ExcTs2));
  case F::JbNqGammaSw:
    return Num(I(jb.NqGammaSw));
  case F::MarumeRuleSw:
    return Num(Code(p.MarumeRuleSw, eng::code::marume_rule, "MarumeRuleSw"));
  case F::PsfMethod:
    return Num(Range(p.PsfMethod, 0, 1, "PsfMethod"));
  case F::PsfMu:
    return Num(D(p.PsfMu.at(i)));
  case F::PsfPh:
    return Num(D(p.PsfPh.at(i)));
  case F::PsfPv:
    return Num(D(p.PsfPv.at(i)));
  case F::PsfUnity:
    return Num(D(p.PsfUnity.at(i)));
  case F::PsfRwl:
    return Num(D(p.PsfRwl.at(j).at(i)));
  case F::PsfGamma:
    return Num(D(p.PsfGamma.at(j).at(i)));
  case F::PsfStruct:
    return Num(D(p.PsfStruct.at(i)));
  case F::PsfKh:
    return Num(D(p.PsfKh.at(i)));
  case F::PsfKhB:
    return Num(D(p.PsfKhB.at(i)));
  case F::PsfKhC:
    return Num(D(p.PsfKhC.at(i)));
  case F::PsfHikiWave:
    return Num(D(p.PsfHikiWave.at(i)));
  case F::PsfNegUplift:
    return Num(D(p.PsfNegUplift.at(i)));
  case F::PsfSlip:
    return Num(D(p.PsfSlip.at(j).at(i)));
  case F::PsfShallowSand:
    return Num(D(p.PsfShallowSand.at(i)));
  case F::PsfShallowClay:
    return Num(D(p.PsfShallowClay.at(i)));
  case F::BaseWidthSw:
    return Num(I(p.BaseWidthSw));
  case F::BaseWidth:
    return Num(D(p.BaseWidth));
  case F::JbNrNqSw:
    return Num(I(jb.NrNqSw));
  case F::CaseSw:
    return Num(I(p.CaseSw.at(i)));
  case F::CaseTide:
    return Num(D(p.CaseTide.at(i)));
  case F::CaseRwl:
    return Num(D(p.CaseRwl.at(i)));
  case F::CaseTideNm:
    return Txt(p.CaseTideNm.at(i), kAsStored);
  case F::SnakaK:
    return Num(D(p.SnakaK));
  case F::SnakaF:
    return Num(D(p.SnakaF));
  case F::SnakaLayCnt:
    return Num(Range(p.SnakaLayCnt, 0, kSnakaLayMax, "SnakaLayCnt"));
  case F::SnakaTop:
    return Num(D(p.SnakaTop.at(i)));
  case F::SnakaBot:
    return Num(D(p.SnakaBot.at(i)));
  case F::SnakaGamma:
    return Num(D(p.SnakaGamma.at(i)));
  case F::SnakaGammaW:
    return Num(D(p.SnakaGammaW.at(i)));
  case F::SnakaQ:
    return Num(D(p.SnakaQ));
  case F::JskajyuCaseSw:
    return Num(I(p.JskajyuCaseSw));
  case F::JbFaiCnt:
    return Num(Range(jb.FaiCnt, 0, kFaiMax, "FaiCnt"));
  case F::JbFaiLv:
    return Num(D(jb.FaiLv.at(j)));
  case F::JbFaiN:
    return Num(D(jb.FaiN.at(j)));
  case F::JbFaiThk:
    return Num(D(jb.FaiThk.at(j)));
  case F::JbFaiGamma:
    return Num(D(jb.FaiGamma.at(j)));
  case F::JbFaiPvo:
    return Num(D(jb.FaiPvo.at(j)));
  case F::JbFaiPhi:
    return Num(D(jb.FaiPhi.at(j)));
  case F::JbFaiGammaSw:
    return Num(I(jb.FaiGammaSw));
  case F::JbFaiGammaAll:
    return Num(D(jb.FaiGammaAll));
  case F::JbFaiNSum:
    return Num(D(jb.FaiNSum));
  case F::JbFaiNAvg:
    return Num(D(jb.FaiNAvg));
  case F::JbFaiPhiSum:
    return Num(D(jb.FaiPhiSum));
  case F::JbFaiPhiAvg:
    return Num(D(jb.FaiPhiAvg));
  case F::JbFaiPhiUse:
    return Num(D(jb.FaiPhiUse));
  case F::HaatsuLowSw:
    return Num(I(p.HaatsuLowSw));
  case F::HaatsuLowLv:
    return Num(D(p.HaatsuLowLv));
  case F::SfAlso:
    return Num(I(p.SfAlso));
  case F::SnakaSw:
    return Num(I(p.SnakaSw));
  case F::AnkaOn:
    return Num(I(p.AnkaOn));
  case F::AnkaAlpha:
    return Num(D(p.AnkaAlpha));
  case F::AnkaX:
    return Num(D(p.AnkaX));
  case F::AnkaY:
    return Num(D(p.AnkaY));
  case F::AnkaPitch:
    return Num(D(p.AnkaPitch));
  case F::AnkaSpare:
    return Num(I(p.AnkaSpare));
  case F::BlkDivDir:
    return Num(I(p.BlkDivDir));
  case F::AnkaTauA:
    return Num(D(p.AnkaTauA));
  case F::AnkaTau:
    return Num(D(p.AnkaTau));
  case F::AnkaFs:
    return Num(D(p.AnkaFs.at(i)));
  case F::AnkaRound:
    return Num(D(p.AnkaRound));
  case F::AnkaLmin:
    return Num(D(p.AnkaLmin));
  case F::AnkaT:
    return Num(D(p.AnkaT.at(i)));
  case F::JbD3:
    return Num(D(jb.D3));
  case F::DoatsuRed:
    return Num(D(p.DoatsuRed));
  case F::KntAnkaSw:
    return Num(I(p.KntAnkaSw.at(i)));
  case F::AnkaTasFs:
    return Num(D(p.AnkaTasFs.at(i)));
  case F::JknKhDigits:
    return Num(Code(p.JknKhDigits, eng::code::kh_digits, "JknKhDigits"));
  case F::TentoDSw:
    return Num(Range(p.TentoDSw, 0, 1, "TentoDSw"));
  case F::JbRockQa:
    return Num(D(jb.RockQa));
  case F::DosuiRwlSw:
    return Num(I(p.DosuiRwlSw));
  case F::DosuiRwlGamma:
    return Num(D(p.DosuiRwlGamma));
  case F::HaimenLaySw:
    return Num(I(p.HaimenLaySw.at(i)));
  }
  return Num(kZero);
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
  return layout::WritePass(out, issue,
                           [&](layout::LayoutIo& io) { JknProject(prj, io, nullptr).Run(); });
}

bool ReadJknFile(Project& prj, const std::vector<std::string>& lines, int& DatVersion,
                 std::string_view file_name, UserMessages& msg) {
  FileIssue issue;
  bool ok = layout::ReadPass(lines, DatVersion, issue, [&](layout::LayoutIo& io) {
    JknProject(prj, io, &msg).Run();
    DatVersion = io.version();
  });
  prj.LoadedPre2200 = DatVersion < 2200 ? 1 : 0;
  if (!ok)
    layout::ShowReadError(issue, "INF", file_name, msg);
  else
    EqualizeGroupedSurcharge(prj, DatVersion, msg);
  return ok;
}

} // namespace qlv
