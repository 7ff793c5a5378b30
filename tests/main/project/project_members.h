// Every member of the project and of its records by name, so that a comparison of two projects
// names each element that differs ("JbDat[1].Nr: 4.5, expected 2.25") where operator== alone
// says only that they differ. Each list is held to its record's member count at compile time: a
// member added to a record without its line here does not compile.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "main/project/project.h"
#include "platform/numtext.h"

// clang-format off
#define QLV_SLIT_MEMBERS(M)                                                                        \
  M(Sw) M(Dist) M(Height) M(Width)

// The names must be those of qlv::BlkRec, since each is expanded to got.m and want.m further down.
// Their order here is the order in which differences are reported; the compile-time count does not
// depend on it.
#define QLV_BLK_MEMBERS(M)                                                                         \
  M(Kind) M(KsnFooting) M(KsnPsf) M(KsnName) M(KsnX) M(KsnY) M(KsnSpare) M(KsnGamma)               \
  M(KsnLabelX) M(KsnLabelY) M(KsnGX) M(KsnGY) M(KsnCellCntX) M(KsnCellCntY) M(KsnH)                \
  M(KsnBottom) M(KsnFootH) M(KsnInnerH) M(KsnB) M(KsnFootL) M(KsnSideX) M(KsnPartX) M(KsnL)        \
  M(KsnSideY) M(KsnPartY) M(KsnMLen) M(KsnHaunch) M(KsnHaunchB) M(KsnFootHaunch) M(KsnSpare2)      \
  M(KsnCellX) M(KsnCellY) M(KsnLyrCnt) M(KsnLyrName) M(KsnLyrT) M(KsnLyrGammaSat)                  \
  M(KsnLyrGammaWet) M(KsnLyrGammaSub) M(KsnLyrPsf) M(KsnVtxCnt) M(KsnVtxX) M(KsnVtxY)              \
  M(KsnDrawCnt) M(KsnLyrOut) M(KsnLyrPerCell) M(KsnSideOpt) M(KsnSlit) M(KsnHachiOn)               \
  M(KsnHachiDrop) M(KsnHachi) M(KsnPitchCnt) M(KsnPitch) M(NinName) M(NinPsf) M(NinX) M(NinY)      \
  M(NinSpare) M(NinGamma) M(NinLabelX) M(NinLabelY) M(NinGX) M(NinGY) M(NinVtxCnt) M(NinSpare2)    \
  M(NinVtxX) M(NinVtxY) M(NinWLen) M(NinMLen) M(ShoName) M(ShoPsf) M(ShoX) M(ShoY) M(ShoV)         \
  M(ShoGamma) M(ShoLabelX) M(ShoLabelY) M(ShoGX) M(ShoGY) M(ShoW) M(ShoB) M(ShoH) M(ShoL)          \
  M(ShoVtxX) M(ShoVtxY) M(ShoSlope) M(LbkShape) M(LbkPsf) M(LbkName) M(LbkX) M(LbkY)               \
  M(LbkSpare) M(LbkGamma) M(LbkLabelX) M(LbkLabelY) M(LbkGX) M(LbkGY) M(LbkButtCnt)                \
  M(LbkSpare2) M(LbkDimH) M(LbkDimL) M(LbkDimB) M(LbkDimS) M(LbkSpare3) M(LbkButt) M(LbkLyrCnt)    \
  M(LbkLyrName) M(LbkLyrT) M(LbkLyrGammaSat) M(LbkLyrGammaWet) M(LbkLyrGammaSub) M(LbkLyrPsf)      \
  M(LbkVtxCnt) M(LbkVtxX) M(LbkVtxY) M(LbkLineCnt) M(ShbName) M(ShbPsf) M(ShbX) M(ShbY) M(ShbV)    \
  M(ShbGamma) M(ShbLabelX) M(ShbLabelY) M(ShbGX) M(ShbGY) M(ShbW) M(ShbB) M(ShbH) M(ShbL)          \
  M(ShbVtxX) M(ShbVtxY) M(ShbSlope) M(ShbIdx) M(ShbMirror)

#define QLV_KNT_MEMBERS(M)                                                                         \
  M(No) M(X) M(Y) M(Mu) M(RelBlkCnt) M(RelBlk) M(ApCnt) M(ApX) M(ApY) M(Spare) M(LyrPhi)           \
  M(LyrDelta) M(LyrGamma) M(LyrLiq) M(Incl)

// The shortest list shows how the check works: its two names expand to 0 +1 +1 = 2, and
// MemberCount must find that KntToeRec takes two initializers and refuses a third.
#define QLV_KNT_TOE_MEMBERS(M)                                                                     \
  M(X) M(Y)

#define QLV_PP_MEMBERS(M)                                                                          \
  M(Sw) M(TopLv) M(BaseW) M(TopW) M(Gamma) M(GammaW) M(Phi) M(Delta) M(Spare1) M(Spare2)           \
  M(Spare3) M(Kd)

#define QLV_JB_MEMBERS(M)                                                                          \
  M(Type) M(GammaA) M(GammaB) M(GammaC) M(Ds) M(Dn) M(D3) M(Beta) M(Nr) M(Nq) M(NrNqSw) M(Phi)     \
  M(NAvg) M(PhiFormula) M(ClayK) M(ClayC) M(ClayCLv) M(ScpAlpha) M(ScpPhi) M(ScpGamma) M(ScpNr)    \
  M(ScpNq) M(ScpK) M(ScpC) M(ScpCLv) M(MoundL1) M(MoundS1) M(MoundL2) M(MoundS2) M(FpBearingSw)    \
  M(ExcTl1) M(ExcTs1) M(ExcTl2) M(ExcTs2) M(NqGammaSw) M(FaiCnt) M(FaiLv) M(FaiN) M(FaiThk)        \
  M(FaiGamma) M(FaiPvo) M(FaiPhi) M(FaiGammaAll) M(FaiGammaSw) M(FaiNSum) M(FaiNAvg)               \
  M(FaiPhiSum) M(FaiPhiAvg) M(FaiPhiUse) M(RockQa)

#define QLV_GAI_MEMBERS(M)                                                                         \
  M(Name) M(V) M(H) M(X) M(Y) M(MSw) M(MV) M(MH) M(Psf) M(Use)

#define QLV_DAP_MEMBERS(M)                                                                         \
  M(Case) M(PointCnt) M(LevelCnt) M(Pa) M(Lv) M(V) M(H) M(MV) M(MH)

#define QLV_SHB_MEMBERS(M)                                                                         \
  M(Name) M(Text) M(B) M(L) M(H) M(Gx) M(Gy) M(V) M(Appendix) M(PtCnt) M(PtA) M(PtB) M(PtC)        \
  M(PtD) M(OlCnt) M(OlX) M(OlY) M(SegCnt) M(SegFrom) M(SegTo) M(SegLine)

// Unlike the other lists, this one is compared only on request, through the process_state argument
// of ProjectDifferences. A member moved between ProcessState and another base of Project has to
// move between the lists too, or both counts fail.
#define QLV_PROCESS_STATE_MEMBERS(M)                                                               \
  M(WorkDir) M(PrjPath) M(PrjTitle) M(SidePath) M(SideTitle) M(LastDlgPath) M(PrjDlgDir)           \
  M(ImportDlgDir) M(AppCaption) M(DatVersion) M(LoadedPre2200) M(PdtNo) M(MarumeSw)                \
  M(ZansuiRwlMethod) M(KhTrialCancel) M(KsnSlitOn) M(KsnHachiOn) M(KntLvRotOn) M(KhTrialAvail)     \
  M(KsnZrOn) M(ShbFolder) M(KsnSlitBuf)

#define QLV_PSF_GROUP_MEMBERS(M)                                                                   \
  M(PsfMethod) M(PsfMu) M(PsfPh) M(PsfPv) M(PsfRwl) M(PsfGamma) M(PsfStruct) M(PsfKh) M(PsfKhB)    \
  M(PsfKhC) M(PsfUnity) M(PsfHikiWave) M(PsfNegUplift) M(PsfSlip) M(PsfShallowSand)                \
  M(PsfShallowClay) M(SfAlso)

#define QLV_DESIGN_CONDITIONS_MEMBERS(M)                                                           \
  M(FuPdtOn) M(KhTrialSw) M(KhTrialFrom) M(KhTrialTo) M(KhTrialStep) M(JknFileTitle) M(JknDate)    \
  M(JknTime) M(GyomuNm) M(Kijun) M(CaseSw) M(CaseTide) M(CaseRwl) M(CaseTideNm) M(JknSeismicOn)    \
  M(JknHikiOn) M(JknPtnOld) M(JknTideOld) M(JknSpare1) M(JknSpare2) M(TideTrialSw)                 \
  M(TideTrialPitch) M(HikiRwlRule) M(HikiRwlDigits) M(JknKh) M(MikakeKhSw) M(JknKhDigits)          \
  M(GammaW) M(DosuiSw) M(DosuiGroundSw) M(DosuiGroundLv) M(DosuiRwlSw) M(DosuiRwlGamma)            \
  M(HaimenSw) M(HaimenBeta) M(HaimenPhi) M(HaimenDelta) M(HaimenGamma) M(HaimenLaySw) M(JbCnt)     \
  M(BlkCnt) M(KntCnt) M(GaiCnt) M(DoatsuInput) M(DoatsuRed) M(DoatsuKeiSw) M(RwlSeisCont)          \
  M(DoatsuNegZero) M(SurWRule) M(ZansuiLowSw) M(JskajyuCaseSw) M(JskajyuX1) M(JskajyuX2)           \
  M(JskajyuQ) M(JskajyuBearingSw) M(JskajyuStabSw) M(Kl2SurSw) M(MoritsuchiSw) M(MoritsuchiCnt)    \
  M(MoritsuchiX) M(MoritsuchiY) M(MoritsuchiSpare) M(MoritsuchiAngleSw) M(MoritsuchiLayCnt)        \
  M(MoritsuchiLayTop) M(MoritsuchiLayGamma) M(MoritsuchiLayGammaW) M(JknTopSw) M(JknTopLv)         \
  M(BaseWidthSw) M(BaseWidth) M(BlkDivDir) M(SpCnt) M(SpX) M(SpY) M(KntNameSw) M(WaveFormula)      \
  M(WaveLenSw) M(UpliftOff) M(ZansuiOff) M(WaveHd) M(WaveT) M(WaveL) M(WaveZa) M(WaveZb)           \
  M(HaatsuLowSw) M(HaatsuLowLv) M(PuRule) M(HikiOldSw) M(HikiOldVal) M(HikiOldName)                \
  M(HikiOldCoef) M(HikiOldTideSw) M(HikiOldTideLv) M(HikiOldTideNm) M(ENegRev) M(ENegAngleSw)      \
  M(BackAngleSw) M(Jb2ReactionSw) M(TentoDSw) M(SfSlide) M(SfTurn) M(SfSand) M(SfClay)             \
  M(SfScpSand) M(SfScpClay) M(SfToeQa) M(SfHensin) M(MarumeRuleSw) M(SnakaSw) M(SnakaK)            \
  M(SnakaF) M(SnakaLayCnt) M(SnakaTop) M(SnakaBot) M(SnakaGamma) M(SnakaGammaW) M(SnakaQ)          \
  M(AnkaOn) M(AnkaAlpha) M(AnkaX) M(AnkaY) M(AnkaPitch) M(AnkaSpare) M(AnkaT) M(AnkaTauA)          \
  M(AnkaTau) M(AnkaFs) M(AnkaRound) M(AnkaLmin) M(AnkaTasFs) M(KntAnkaSw) M(PpMode)                \
  M(PpShijiSw) M(PpFpConv)

// Only the members Project declares itself belong here. Those it inherits from ProcessState,
// DesignConditions and PsfGroup stand in their own lists; naming one here as well would break the
// count and report its differences twice.
#define QLV_PROJECT_MEMBERS(M)                                                                     \
  M(BlkDat) M(BlkNo) M(BlkFileHead) M(KntDat) M(KntToe) M(PpVal) M(PpValMr) M(PpDat) M(JbDat)      \
  M(JbEdit) M(GaiDat) M(DapDat) M(DapForm) M(ShbDat) M(ShbCnt) M(ShbTmp)
// clang-format on

namespace qlv_test {

namespace members {

// Stands for any member in an aggregate initialization, so that the members can be counted.
struct AnyMember {
  // Declared without a body because it is named only inside a requires expression, which is
  // checked but never run. Converting to any T lets one placeholder fill a number, a string, a
  // std::array or a nested record alike.
  template <class T> constexpr operator T() const noexcept;
};

// Counts by trial: starting with no initializers, it adds one AnyMember at a time until T no
// longer accepts the braces, and returns how many fitted. An aggregate accepts fewer initializers
// than it has members but not more, so for a record of X and Y one and two fit, three fail, and
// the result is 2. This holds only while T is an aggregate; with a constructor of its own, the
// braces would be matched against the constructor's parameters instead.
template <class T, class... A> constexpr std::size_t MemberCount() {
  // The requires expression turns a failed initialization into false rather than a compile error,
  // which is what ends the recursion. A std::array member takes one placeholder as a whole, so it
  // counts once whatever its length; a built-in array cannot be the target of a conversion and
  // would take one placeholder for each element.
  if constexpr (requires { T{A{}..., AnyMember{}}; })
    return MemberCount<T, A..., AnyMember>();
  else
    return sizeof...(A);
}

// The name itself is dropped: each M(name) of a list becomes +1, so that a whole list after a
// leading 0 forms a constant sum.
#define QLV_MEMBER_ONE(m) +1
// Compares numbers only, so it fails for a list that is too long as well as for one that is too
// short. Whether each name really exists in the record is settled later, where Record expands the
// same list to member accesses.
#define QLV_MEMBERS_COUNTED(Rec, LIST)                                                             \
  static_assert(MemberCount<qlv::Rec>() == 0 LIST(QLV_MEMBER_ONE),                                 \
                #Rec " has a member that " #LIST " does not name");
// A new record type needs three things to take part in the comparison: a member list, a line here,
// and a Record overload in Differences.
QLV_MEMBERS_COUNTED(KsnSlitRec, QLV_SLIT_MEMBERS)
QLV_MEMBERS_COUNTED(BlkRec, QLV_BLK_MEMBERS)
QLV_MEMBERS_COUNTED(KntRec, QLV_KNT_MEMBERS)
QLV_MEMBERS_COUNTED(KntToeRec, QLV_KNT_TOE_MEMBERS)
QLV_MEMBERS_COUNTED(PpRec, QLV_PP_MEMBERS)
QLV_MEMBERS_COUNTED(JbRec, QLV_JB_MEMBERS)
QLV_MEMBERS_COUNTED(GaiRec, QLV_GAI_MEMBERS)
QLV_MEMBERS_COUNTED(DapRec, QLV_DAP_MEMBERS)
QLV_MEMBERS_COUNTED(ShbRec, QLV_SHB_MEMBERS)
QLV_MEMBERS_COUNTED(ProcessState, QLV_PROCESS_STATE_MEMBERS)
QLV_MEMBERS_COUNTED(PsfGroup, QLV_PSF_GROUP_MEMBERS)
QLV_MEMBERS_COUNTED(DesignConditions, QLV_DESIGN_CONDITIONS_MEMBERS)
// The project's three bases count as members of its initialization.
static_assert(MemberCount<qlv::Project>() == 3 QLV_PROJECT_MEMBERS(QLV_MEMBER_ONE),
              "Project has a member that QLV_PROJECT_MEMBERS does not name");
#undef QLV_MEMBERS_COUNTED
#undef QLV_MEMBER_ONE

// Collects the elements that differ, each named by its path.
class Differences {
public:
  // Keeps a reference, not a copy: the caller's vector must outlive this object, and differences
  // are appended to whatever it already holds.
  explicit Differences(std::vector<std::string>& out) : out_(out) {}

  // Walks down by type: a number, enum or string is compared on the spot, an indexable container
  // element by element, and anything else is handed to the Record overload for its type, which
  // calls back here for each member. The name grows on the way: "JbDat" becomes "JbDat[1]", then
  // the prefix "JbDat[1].", then "JbDat[1].Nr".
  template <class T> void Compare(const std::string& name, const T& got, const T& want) {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
      // Equality is exact, with no tolerance, so a value that lost its last digit is reported. A
      // NaN is reported even when both sides hold one, while 0.0 and -0.0 count as equal.
      if (!(got == want))
        out_.push_back(name + ": " + Text(got) + ", expected " + Text(want));
    } else if constexpr (std::is_same_v<T, std::string>) {
      // Strings must be caught before the container branch below: they too have size() and an
      // index, and would otherwise be reported character by character.
      if (got != want)
        out_.push_back(name + ": \"" + got + "\", expected \"" + want + "\"");
    } else if constexpr (requires {
                           got.size();
                           got[0];
                         }) {
      // The length is taken from got alone and want is indexed with it, so both must have the same
      // number of elements. For a std::array the shared type T already guarantees this.
      for (std::size_t i = 0; i < got.size(); ++i)
        Compare(name + "[" + std::to_string(i) + "]", got[i], want[i]);
    } else {
      // An empty name stands for a base of Project and gives an empty prefix, so that its members
      // are reported as "JknKh" and not ".JknKh". A type without a Record overload stops the build
      // here.
      Record(name.empty() ? name : name + ".", got, want);
    }
  }

private:
  // Enums are cast because std::to_string does not take a scoped enum. Floating-point values avoid
  // std::to_string because its usual six decimals would print 0.1234561 and 0.1234562 both as
  // 0.123456, leaving a reported difference that shows two equal numbers.
  template <class T> static std::string Text(const T& v) {
    if constexpr (std::is_enum_v<T>)
      return std::to_string(static_cast<long long>(v));
    else if constexpr (std::is_floating_point_v<T>)
      return plat::shortest_double(v);
    else
      return std::to_string(v);
  }
// Relies on the names prefix, got and want of the function it is expanded in. With prefix
// "JbDat[1]." the entry M(Nr) becomes Compare("JbDat[1]." "Nr" joined, got.Nr, want.Nr); the
// closing semicolon is part of the macro, so the lists are expanded without one.
#define QLV_MEMBER_COMPARE(m) Compare(prefix + #m, got.m, want.m);
  // One overload for each record type, chosen by the static type Compare was instantiated with.
  // Compare can call them although they come later, since member function bodies see the whole
  // class.
  void Record(const std::string& prefix, const qlv::KsnSlitRec& got, const qlv::KsnSlitRec& want) {
    QLV_SLIT_MEMBERS(QLV_MEMBER_COMPARE)
  }
  void Record(const std::string& prefix, const qlv::BlkRec& got, const qlv::BlkRec& want) {
    QLV_BLK_MEMBERS(QLV_MEMBER_COMPARE)
  }
  void Record(const std::string& prefix, const qlv::KntRec& got, const qlv::KntRec& want) {
    QLV_KNT_MEMBERS(QLV_MEMBER_COMPARE)
  }
  void Record(const std::string& prefix, const qlv::KntToeRec& got, const qlv::KntToeRec& want) {
    QLV_KNT_TOE_MEMBERS(QLV_MEMBER_COMPARE)
  }
  void Record(const std::string& prefix, const qlv::PpRec& got, const qlv::PpRec& want) {
    QLV_PP_MEMBERS(QLV_MEMBER_COMPARE)
  }
  void Record(const std::string& prefix, const qlv::JbRec& got, const qlv::JbRec& want) {
    QLV_JB_MEMBERS(QLV_MEMBER_COMPARE)
  }
  void Record(const std::string& prefix, const qlv::GaiRec& got, const qlv::GaiRec& want) {
    QLV_GAI_MEMBERS(QLV_MEMBER_COMPARE)
  }
  void Record(const std::string& prefix, const qlv::DapRec& got, const qlv::DapRec& want) {
    QLV_DAP_MEMBERS(QLV_MEMBER_COMPARE)
  }
  void Record(const std::string& prefix, const qlv::ShbRec& got, const qlv::ShbRec& want) {
    QLV_SHB_MEMBERS(QLV_MEMBER_COMPARE)
  }
  // This overload and the next two take the bases of Project, so a whole Project passed to Record
  // would match all three equally well and not compile.
  void Record(const std::string& prefix, const qlv::ProcessState& got,
              const qlv::ProcessState& want) {
    QLV_PROCESS_STATE_MEMBERS(QLV_MEMBER_COMPARE)
  }
  void Record(const std::string& prefix, const qlv::PsfGroup& got, const qlv::PsfGroup& want) {
    QLV_PSF_GROUP_MEMBERS(QLV_MEMBER_COMPARE)
  }
  void Record(const std::string& prefix, const qlv::DesignConditions& got,
              const qlv::DesignConditions& want){QLV_DESIGN_CONDITIONS_MEMBERS(QLV_MEMBER_COMPARE)}
#undef QLV_MEMBER_COMPARE

  // Shared by every level of the recursion, which is why entries come out in the order the members
  // are visited.
  std::vector<std::string>& out_;
};

} // namespace members

// The elements of got whose value differs from want's, each named by its path and given with
// both values, in member order: the project's data (its design conditions, partial factors and
// records), and its process state where `process_state` is set.
inline std::vector<std::string>
ProjectDifferences(const qlv::Project& got, const qlv::Project& want, bool process_state = false) {
  std::vector<std::string> out;
  members::Differences d(out);
  // Off by default, because this state includes values such as WorkDir that depend on where a
  // project was opened: two projects with the same data but different program folders would
  // otherwise differ.
  if (process_state)
    d.Compare<qlv::ProcessState>("", got, want);
  // The template argument is spelled out to view both projects as this one base. Deduced, T would
  // be Project itself, for which there is no single matching Record overload.
  d.Compare<qlv::DesignConditions>("", got, want);
  d.Compare<qlv::PsfGroup>("", got, want);
// Defined anew without a prefix, since the project's own members start the path: the entry BlkDat
// is reported as "BlkDat" followed by its index or member.
#define QLV_MEMBER_COMPARE(m) d.Compare(#m, got.m, want.m);
  QLV_PROJECT_MEMBERS(QLV_MEMBER_COMPARE)
#undef QLV_MEMBER_COMPARE
  return out;
}

// The first `shown` differences, one a line, and how many more there are.
inline std::string DifferencesText(const std::vector<std::string>& diffs, std::size_t shown = 12) {
  // Each entry starts with its own line break, so the text can follow directly after a heading in
  // a failure message. With no differences the result is empty.
  std::string s;
  for (std::size_t i = 0; i < diffs.size() && i < shown; ++i)
    s += "\n  " + diffs[i];
  // With the default of 12, fifteen differences give twelve lines and "... and 3 more"; exactly
  // twelve give no closing line. The strict comparison also keeps the unsigned subtraction from
  // wrapping.
  if (diffs.size() > shown)
    s += "\n  ... and " + std::to_string(diffs.size() - shown) + " more";
  return s;
}

} // namespace qlv_test
