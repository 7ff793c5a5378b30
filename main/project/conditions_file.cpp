#include "main/project/conditions_file.h"

#include <string>

#include "main/project/conditions_versions.h"
#include "main/project/layout_io.h"
#include "platform/input_numbers.h"
#include "platform/numtext.h"
#include "rules/input_codes.h"
#include "rules/input_domains.h"
#include "rules/load_cases.h"

namespace qlv {
namespace {

// The data version whose files state the surcharge layout; older ones have it derived.
constexpr int kJskajyuCaseSwSince = 3009;

using namespace layout;

constexpr TextForm kTitle{TextForm::Title};
constexpr TextForm kJobName{TextForm::Trimmed, 64};
constexpr TextForm kGaiName{TextForm::Trimmed, 22};
constexpr TextForm kAsStored{TextForm::AsStored};

// The conditions file, top to bottom. Groups that older files may lack are gated by the data
// version that first wrote them. A file holds every group its own version wrote: one that ends
// before a group was cut short and is refused.
class JknLayout {
public:
  JknLayout(Project& p, LayoutIo& io, UserMessages* msg) : p_(p), io_(io), msg_(msg) {}

  void Run() {
    Head();
    if (Group(2000, JknGroup::HikiOld))
      HikiOld();
    if (Group(2000, JknGroup::DosuiSw))
      Dosui();
    if (Group(2133, JknGroup::DosuiGround))
      io_.Line(I(p_.DosuiGroundSw), D(p_.DosuiGroundLv));
    if (Group(2200, JknGroup::Surcharge2200))
      Middle2200();
    Tail();
    if (io_.reading() && io_.ok())
      CheckSurchargeFactors();
  }

private:
  // Reading: whether the group is in the file; a group that is not gets its older-version rule.
  bool Group(int since, JknGroup g) {
    if (!io_.reading())
      return true;
    if (!io_.ok())
      return false;
    // The legacy layout tells its two forms apart by whether the file goes on after line 123.
    if (g == JknGroup::HikiOld && io_.version() < 2000)
      io_.set_version(io_.AtEnd() ? 1120 : 1130);
    int since_here = g == JknGroup::HikiOld && io_.version() < 2000 ? 1130 : since;
    // Read as another wall, a file cut before a group of its version would lose switches
    // silently (SfAlso 1 -> 0): reading it finds the cut.
    if (io_.version() >= since_here)
      return true;
    JknGroupNotRead(p_, g, io_.version(), *msg_);
    return false;
  }

  Item GaiCount(int j) { return Range(p_.GaiCnt.at(j), 0, kGaiMax, "GaiCnt"); }
  int GaiRows(int j) const { return Upto(p_.GaiCnt.at(j), kGaiMax); }
  Item SpCount(int k) { return Range(p_.SpCnt.at(k), 0, kSpMax, "SpCnt"); }

  // A switch no box shows, each value held to the range the engine's reader holds it to.
  static Item Code(int& v, const eng::ItemCode& c, const char* name) {
    return Range(v, c.lo, c.hi, name);
  }
  template <std::size_t N>
  static Items Codes(Arr<int, N>& a, const eng::ItemCode& c, const char* name) {
    Items v;
    for (int& x : a)
      v.push_back(Code(x, c, name));
    return v;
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

  // A name line and the line of V, H, X, Y.
  void GaiRow(GaiRec& g) {
    io_.Text(g.Name, kGaiName);
    io_.Line(D(g.V), D(g.H), D(g.X), D(g.Y));
  }

  // The short form of the surcharge: rows from..from+n-1 of case column c.
  Items SurchargeColumn(int c, int n) { return ColDs(p_.JskajyuQ, c, 0, n); }
  // The full form of surcharge row r: its range and the values of all nine cases.
  void SurchargeRow(int r) {
    io_.Line(D(p_.JskajyuX1.at(r)), D(p_.JskajyuX2.at(r)), Ds(p_.JskajyuQ.at(r), 0, kCaseCnt));
  }

  // One value of every ground section.
  template <class F> Items PerSection(F field) {
    Items v;
    for (JbRec& jb : p_.JbDat)
      v.push_back(field(jb));
    return v;
  }

  void Head() {
    Project& p = p_;
    int version = kDatVersion;
    if (!io_.reading() || io_.version() >= 2000) {
      io_.Line(I(version));
      if (io_.reading() && io_.ok())
        io_.set_version(version);
    }
    io_.Text(p.JknFileTitle, kTitle);
    io_.Line(Is(p.JknDate, 0, 3));
    io_.Line(Is(p.JknTime, 0, 3));
    io_.Text(p.GyomuNm, kJobName);
    io_.Line(Range(p.Kijun, 1, 3, "Kijun"));
    io_.Line(I(p.JknSeismicOn));
    io_.Line(Ds(p.JknTideOld, 0, 8));
    io_.Line(I(p.JknSpare1));
    io_.Line(I(p.MikakeKhSw));
    io_.Line(Ds(p.JknKh, 0, 8));
    io_.Line(I(p.HaimenSw));
    io_.Line(Zeros(1));
    io_.Line(I(p.Kl2SurSw));
    io_.Line(D(p.GammaW));
    io_.Line(Zeros(1));
    io_.Line(Zeros(1)); // a floating 0, written the same way
    io_.Line(Range(p.JbCnt, 0, kJbMax, "JbCnt"));
    io_.Line(Range(p.BlkCnt, 0, kBlkMax, "BlkCnt"));
    io_.Line(Range(p.KntCnt, 0, kKntMax, "KntCnt"));
    io_.Line(GaiCount(0), GaiCount(1));
    io_.Line(Ds(p.SfSlide, 0, 2));
    io_.Line(Ds(p.SfTurn, 0, 2));
    io_.Line(Ds(p.SfSand, 0, 2));
    io_.Line(Ds(p.SfToeQa, 0, 2));
    io_.Line(Ds(p.SfHensin, 0, 2));
    io_.Line(Ds(p.JskajyuX1, 0, 4));
    io_.Line(Ds(p.JskajyuX2, 0, 4));
    io_.Line(SurchargeColumn(0, 4));
    io_.Line(SurchargeColumn(1, 4));
    io_.Line(D(p.HaimenBeta));
    io_.Cut(Ds(p.HaimenPhi, 0, 16), 8);
    for (int r = 0; r < 2; ++r)
      io_.Cut(ColDs(p.HaimenDelta, r, 0, 16), 8);
    for (int r = 0; r < 2; ++r)
      io_.Cut(ColDs(p.HaimenGamma, r, 0, 16), 8);
    for (JbRec& jb : p.JbDat) {
      io_.Line(Range(jb.Type, 0, 6, "Type"));
      io_.Line(Ds(jb.GammaA, 0, 2));
      io_.Line(Ds(jb.GammaB, 0, 2));
      io_.Line(Ds(jb.Ds, 0, 2));
      io_.Line(Ds(jb.Dn, 0, 2));
      io_.Line(D(jb.Beta), D(jb.Nr), D(jb.Nq), D(jb.Phi), D(jb.NAvg), I(jb.PhiFormula));
      io_.Line(D(jb.ClayK), D(jb.ClayC));
      io_.Line(D(jb.ScpAlpha), D(jb.ScpPhi), D(jb.ScpGamma), D(jb.ScpNr), D(jb.ScpNq), D(jb.ScpK),
               D(jb.ScpC));
    }
    for (int j = 0; j < 2; ++j)
      for (int r = 0; r < 3; ++r)
        GaiRow(p.GaiDat[r][j]);
    io_.Line(Range(p.MoritsuchiCnt, 0, kMoritsuchiMax, "MoritsuchiCnt"));
    io_.Cut(Ds(p.MoritsuchiX, 0, 16), 8);
    io_.Cut(Ds(p.MoritsuchiY, 0, 16), 8);
    for (int r = 0; r < 2; ++r)
      io_.Cut(ColDs(p.MoritsuchiSpare, r, 0, 16), 8);
    io_.Line(SpCount(0), SpCount(1));
    for (int k = 0; k < 2; ++k)
      io_.Cut(ColDs(p.SpX, k, 0, kSpMax), 10);
    for (int k = 0; k < 2; ++k)
      io_.Cut(ColDs(p.SpY, k, 0, kSpMax), 10);
  }

  void HikiOld() {
    Project& p = p_;
    io_.Line(Range(p.JknHikiOn, 1, 2, "JknHikiOn"));
    io_.Line(Range(p.WaveFormula, 0, 1, "WaveFormula"));
    io_.Line(Is(p.HikiOldTideSw, 0, 4));
    io_.Line(Ds(p.HikiOldTideLv, 0, 4));
    for (std::string& nm : p.HikiOldTideNm)
      io_.Text(nm, kAsStored);
    io_.Line(Ds(p.HikiOldVal, 0, 4));
    io_.Line(D(p.HikiOldCoef));
    io_.Line(I(p.HikiOldSw));
    for (std::string& nm : p.HikiOldName)
      io_.Text(nm, kAsStored);
    io_.Line(Is(p.WaveLenSw, 0, 4));
    io_.Line(Codes(p.UpliftOff, eng::code::uplift_off, "UpliftOff"));
    io_.Line(Codes(p.ZansuiOff, eng::code::zansui_off, "ZansuiOff"));
    io_.Line(Ds(p.WaveHd, 0, 4));
    io_.Line(Ds(p.WaveT, 0, 4));
    io_.Line(Ds(p.WaveL, 0, 4));
    io_.Line(Ds(p.WaveZa, 0, 4));
    io_.Line(Ds(p.WaveZb, 0, 4));
    for (KntToeRec& toe : p.KntToe)
      io_.Line(D(toe.X[0]), D(toe.Y[0]), D(toe.X[1]), D(toe.Y[1]));
    for (JbRec& jb : p.JbDat)
      io_.Line(Ds(jb.GammaC, 0, 2));
  }

  void Dosui() {
    Project& p = p_;
    io_.Line(I(p.DosuiSw));
    io_.Line(Ds(p.SfClay, 0, 2));
    io_.Line(Ds(p.SfScpSand, 0, 2));
    io_.Cut(ColDs(p.HaimenGamma, 2, 0, 16), 8);
    io_.Line(GaiCount(2));
    for (int r = 0; r < 3; ++r)
      GaiRow(p.GaiDat[r][2]);
  }

  // Lines 180 .. A+6.
  void Middle2200() {
    Project& p = p_;
    // The short surcharge lines hold the cases 3, 4, 2; the reader puts them into 2, 3, 4 (the
    // old five-column order), and files of 3005 on overwrite all three with the full form.
    constexpr int kWritten[3] = {3, 4, 2};
    constexpr int kRead[3] = {2, 3, 4};
    for (int n = 0; n < 3; ++n)
      io_.Line(SurchargeColumn(io_.reading() ? kRead[n] : kWritten[n], 3));
    io_.Line(I(p.JknSpare2));
    io_.Line(D(p.JknTopLv));
    io_.Line(PerSection([](JbRec& jb) { return D(jb.ClayCLv); }));
    io_.Line(PerSection([](JbRec& jb) { return D(jb.ScpCLv); }));
    io_.Line(SpCount(2), SpCount(3), SpCount(4));
    for (int k = 2; k < 5; ++k)
      io_.Cut(ColDs(p.SpX, k, 0, kSpMax), 10);
    for (int k = 2; k < 5; ++k)
      io_.Cut(ColDs(p.SpY, k, 0, kSpMax), 10);
    io_.Line(I(p.MoritsuchiSw));
    io_.Line(Range(p.MoritsuchiLayCnt, 0, kMoritsuchiLayMax, "MoritsuchiLayCnt"));
    for (int k = 0; k < Upto(p.MoritsuchiLayCnt, kMoritsuchiLayMax); ++k)
      io_.Line(D(p.MoritsuchiLayTop[k]), D(p.MoritsuchiLayGamma[k]), D(p.MoritsuchiLayGammaW[k]));
    // line A
    io_.Line(I(p.DoatsuKeiSw), I(p.RwlSeisCont), I(p.DoatsuNegZero), I(p.SurWRule),
             I(p.ZansuiLowSw));
    io_.Line(I(p.ENegRev), I(p.ENegAngleSw), I(p.BackAngleSw), I(p.Jb2ReactionSw), I(p.HikiRwlRule),
             I(p.HikiRwlDigits), I(p.PuRule));
    io_.Line(Is(p.JknPtnOld, 0, 4));
    io_.Line(I(p.JskajyuBearingSw), I(p.JskajyuStabSw));
    io_.Line(Range(p.DoatsuInput, 0, 2, "DoatsuInput"));
    io_.Line(I(p.JknTopSw));
    io_.Line(I(p.TideTrialSw), D(p.TideTrialPitch));
  }

  // The partial-factor rows: the first n elements of each.
  void PsfRows(int n, bool full) {
    Project& p = p_;
    io_.Line(Ds(p.PsfMu, 0, n));
    io_.Line(Ds(p.PsfPh, 0, n));
    io_.Line(Ds(p.PsfPv, 0, n));
    if (!full) {
      io_.Line(Ds(p.PsfUnity, 0, n));
      unity_line_ = io_.line_no(); // the line just read
    }
    for (int r = 0; r < 4; ++r)
      io_.Line(Ds(p.PsfRwl[r], 0, n));
    for (int r = 0; r < (full ? 4 : 3); ++r)
      io_.Line(Ds(p.PsfGamma[r], 0, n));
    io_.Line(Ds(p.PsfStruct, 0, n));
    io_.Line(Ds(p.PsfKh, 0, n));
    // The short form has C before B, the full form B before C.
    io_.Line(Ds(full ? p.PsfKhB : p.PsfKhC, 0, n));
    io_.Line(Ds(full ? p.PsfKhC : p.PsfKhB, 0, n));
    if (full) {
      io_.Line(Ds(p.PsfUnity, 0, n));
      unity_line_ = io_.line_no(); // the line just read
      io_.Line(Ds(p.PsfHikiWave, 0, n));
      io_.Line(Ds(p.PsfNegUplift, 0, n));
    }
  }

  // Line A+7 to the end.
  void Tail() {
    Project& p = p_;
    if (Group(2203, JknGroup::KntNameSw))
      io_.Line(I(p.KntNameSw));
    if (Group(2204, JknGroup::Gai2204)) {
      io_.Line(GaiCount(0), GaiCount(1), GaiCount(2), GaiCount(3), GaiCount(4));
      for (int j = 0; j < 5; ++j)
        for (int r = 0; r < kGaiMax; ++r)
          GaiRow(p.GaiDat[r][j]);
    }
    if (Group(2204, JknGroup::MoritsuchiAngle))
      io_.Line(I(p.MoritsuchiAngleSw));
    if (Group(2300, JknGroup::Mound)) {
      for (JbRec& jb : p.JbDat) {
        io_.Line(I(jb.FpBearingSw), D(jb.MoundL1), D(jb.MoundS1), D(jb.MoundL2), D(jb.MoundS2));
        if (io_.reading() && jb.FpBearingSw == 2)
          jb.FpBearingSw = 1;
      }
    }
    if (Group(2301, JknGroup::Excavation))
      for (JbRec& jb : p.JbDat)
        io_.Line(D(jb.ExcTl1), D(jb.ExcTs1), D(jb.ExcTl2), D(jb.ExcTs2), I(jb.NqGammaSw));
    if (Group(3002, JknGroup::PsfShort)) {
      io_.Line(Code(p.MarumeRuleSw, eng::code::marume_rule, "MarumeRuleSw"));
      io_.Line(Range(p.PsfMethod, 0, 1, "PsfMethod"));
      PsfRows(6, false);
    }
    if (Group(3003, JknGroup::PsfHikiShort)) {
      io_.Line(Ds(p.PsfHikiWave, 0, 6));
      io_.Line(Ds(p.PsfNegUplift, 0, 6));
    }
    if (Group(3004, JknGroup::BaseWidth)) {
      io_.Line(I(p.BaseWidthSw), D(p.BaseWidth));
      io_.Line(PerSection([](JbRec& jb) { return I(jb.NrNqSw); }));
    }
    if (Group(3005, JknGroup::Cases)) {
      for (int t = 0; t < kTideCnt; ++t)
        io_.Line(Is(p.CaseSw, 3 * t, 3));
      io_.Line(Ds(p.CaseTide, 0, kTideCnt));
      io_.Line(Ds(p.CaseRwl, 0, kTideCnt));
      for (std::string& nm : p.CaseTideNm)
        io_.Text(nm, kAsStored);
      for (int r = 0; r < 3; ++r)
        SurchargeRow(r);
    }
    if (Group(3006, JknGroup::PsfSlipShort)) {
      io_.Line(Zeros(2));
      for (auto& row : p.PsfSlip)
        io_.Line(Ds(row, 0, 2));
    }
    if (Group(3008, JknGroup::Snaka))
      Snaka();
    if (Group(kJskajyuCaseSwSince, JknGroup::JskajyuCaseSw))
      io_.Line(I(p.JskajyuCaseSw));
    if (Group(3011, JknGroup::FaiTables))
      for (int s = 0; s < Upto(p.JbCnt, kJbMax); ++s)
        FaiTable(p.JbDat[s]);
    if (Group(3013, JknGroup::PsfFull)) {
      io_.Line(Range(p.PsfMethod, 0, 1, "PsfMethod"));
      PsfRows(kPsfCases, true);
      for (auto& row : p.PsfSlip)
        io_.Line(Ds(row, 0, 3));
    }
    if (Group(3016, JknGroup::Gai3016)) {
      Items counts;
      for (int j = 0; j < kCaseCnt; ++j)
        counts.push_back(GaiCount(j));
      io_.Line(counts);
      for (int j = 0; j < kCaseCnt; ++j)
        for (int r = 0; r < GaiRows(j); ++r)
          GaiRow(p.GaiDat[r][j]);
    }
    if (Group(3017, JknGroup::HaatsuLow))
      io_.Line(I(p.HaatsuLowSw), D(p.HaatsuLowLv));
    if (Group(3018, JknGroup::SfScpClay))
      io_.Line(Ds(p.SfScpClay, 0, 2));
    if (Group(3019, JknGroup::PsfShallow))
      io_.Line(Ds(p.PsfShallowSand, 0, 3), Ds(p.PsfShallowClay, 0, 3));
    if (Group(3021, JknGroup::SfAlso))
      io_.Line(I(p.SfAlso));
    if (Group(3022, JknGroup::GaiUse))
      for (int j = 0; j < kCaseCnt; ++j)
        for (int r = 0; r < GaiRows(j); ++r)
          io_.Line(Is(p.GaiDat[r][j].Use, 0, kKntMax));
    if (Group(3023, JknGroup::SnakaSw))
      io_.Line(I(p.SnakaSw));
    if (Group(3024, JknGroup::Anka)) {
      io_.Line(I(p.AnkaOn));
      io_.Line(D(p.AnkaAlpha), D(p.AnkaX), D(p.AnkaY), D(p.AnkaPitch), I(p.AnkaSpare));
    }
    if (Group(3026, JknGroup::Surcharge34))
      for (int r = 3; r < 5; ++r)
        SurchargeRow(r);
    if (Group(3028, JknGroup::BlkDivDir))
      io_.Line(I(p.BlkDivDir));
    if (Group(3030, JknGroup::AnkaTau)) {
      io_.Line(D(p.AnkaTauA), D(p.AnkaTau), Ds(p.AnkaFs, 0, 3), D(p.AnkaRound), D(p.AnkaLmin));
      io_.Line(Ds(p.AnkaT, 0, 3));
    }
    if (Group(3031, JknGroup::JbD3))
      io_.Line(PerSection([](JbRec& jb) { return D(jb.D3); }));
    if (Group(3034, JknGroup::DoatsuRed))
      io_.Line(D(p.DoatsuRed));
    if (Group(3035, JknGroup::Gai3035))
      for (int j = 0; j < kCaseCnt; ++j) {
        io_.Line(GaiCount(j));
        for (int r = 0; r < GaiRows(j); ++r) {
          GaiRec& g = p.GaiDat[r][j];
          io_.Text(g.Name, kGaiName);
          io_.Line(D(g.V), D(g.H), D(g.X), D(g.Y), Ds(g.Psf, 0, 5));
          io_.Line(Is(g.Use, 0, kKntMax));
        }
      }
    if (Group(3036, JknGroup::KntAnkaSw))
      io_.Line(Is(p.KntAnkaSw, 0, kKntMax));
    if (Group(3038, JknGroup::AnkaTasFs))
      io_.Line(Ds(p.AnkaTasFs, 0, 3));
    if (Group(3039, JknGroup::GaiMoment))
      for (int j = 0; j < kCaseCnt; ++j) {
        io_.Line(GaiCount(j));
        for (int r = 0; r < GaiRows(j); ++r) {
          GaiRec& g = p.GaiDat[r][j];
          io_.Line(I(g.MSw), D(g.MV), D(g.MH));
        }
      }
    if (Group(3040, JknGroup::JknKhDigits))
      io_.Line(Code(p.JknKhDigits, eng::code::kh_digits, "JknKhDigits"));
    if (Group(3041, JknGroup::TentoDSw))
      io_.Line(Range(p.TentoDSw, 0, 1, "TentoDSw"));
    if (Group(3043, JknGroup::RockQa)) {
      io_.Line(PerSection([](JbRec& jb) { return D(jb.RockQa); }));
      io_.Line(I(p.DosuiRwlSw), D(p.DosuiRwlGamma));
    }
    if (Group(3044, JknGroup::HaimenLaySw))
      io_.Line(Is(p.HaimenLaySw, 0, 16));
  }

  // Lines A+158 .. B.
  void Snaka() {
    Project& p = p_;
    io_.Line(D(p.SnakaK), D(p.SnakaF), Range(p.SnakaLayCnt, 0, kSnakaLayMax, "SnakaLayCnt"));
    const int ns = Upto(p.SnakaLayCnt, kSnakaLayMax);
    for (int k = 0; k < ns; ++k)
      io_.Line(D(p.SnakaTop[k]), D(p.SnakaBot[k]), D(p.SnakaGamma[k]), D(p.SnakaGammaW[k]));
    if (io_.reading())
      for (int k = ns; k < kSnakaLayMax; ++k)
        p.SnakaTop[k] = p.SnakaBot[k] = p.SnakaGamma[k] = p.SnakaGammaW[k] = 0.0;
    io_.Line(D(p.SnakaQ));
  }

  // The table of φ from N values of one ground section in use.
  void FaiTable(JbRec& jb) {
    io_.Line(Range(jb.FaiCnt, 0, kFaiMax, "FaiCnt"));
    for (int u = 0; u < Upto(jb.FaiCnt, kFaiMax); ++u)
      io_.Line(D(jb.FaiLv[u]), D(jb.FaiN[u]), D(jb.FaiThk[u]), D(jb.FaiGamma[u]), D(jb.FaiPvo[u]),
               D(jb.FaiPhi[u]));
    io_.Line(I(jb.FaiGammaSw), D(jb.FaiGammaAll), D(jb.FaiNSum), D(jb.FaiNAvg));
    io_.Line(D(jb.FaiPhiSum), D(jb.FaiPhiAvg), D(jb.FaiPhiUse));
  }

  Project& p_;
  LayoutIo& io_;
  UserMessages* msg_;
  int unity_line_ = 0; // reading: the line the surcharge's partial factors were read from last
};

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
                           [&](layout::LayoutIo& io) { JknLayout(prj, io, nullptr).Run(); });
}

bool ReadJknFile(Project& prj, const std::vector<std::string>& lines, int& DatVersion,
                 std::string_view file_name, UserMessages& msg) {
  FileIssue issue;
  bool ok = layout::ReadPass(lines, DatVersion, issue, [&](layout::LayoutIo& io) {
    JknLayout(prj, io, &msg).Run();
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
