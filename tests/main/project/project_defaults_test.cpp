/*
 * Checks what a new project holds, what a reset restores and what it must leave alone. Tables of
 * rows reach single values through accessors; the tests spoil those values, run the reset and
 * compare. A second source of defaults, the field list of the conditions file, is expanded by
 * macros into a switch and a set of names, so each element of that file is checked and each listed
 * member must be known to one source or the other. Further tests cover state that outlives a
 * project, the carry-over into a newly constructed one, and the reset of a single block slot.
 */
#include "main/project/project_defaults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "layouts/jkn_layout.h"
#include "tests/main/project/project_files_fixture.h"
#include "tests/main/project/project_members.h"

namespace {

using qlv::Project;

// Each row names a value, reaches it in a project and gives its default. The test spoils every
// value first, so a default that the reset forgets shows up.
struct DoubleRow {
  // The text of the row's expression, such as JknKh[0]. It labels failures, and its part before
  // the first bracket or dot is the member's name for the test of missing rows.
  const char* name;
  // It yields a reference, so the same accessor spoils the value and later reads it back.
  std::function<double&(Project&)> at;
  double expect;
};
struct IntRow {
  const char* name;
  std::function<int&(Project&)> at;
  int expect;
};
struct TextRow {
  const char* name;
  std::function<std::string&(Project&)> at;
  const char* expect;
};

// Builds one row from an expression on a project: its text becomes the name and the lambda reaches
// the value. The return type auto& is needed because the accessors hand out references; plain auto
// would return a copy. The table's element type decides whether the row is a double, an int or a
// text, so an expression of another type does not compile.
#define ROW(expr, v)                                                                               \
  {                                                                                                \
#expr, [](Project & p) -> auto& {                                                              \
      return p.expr;                                                                               \
    }                                                                                              \
    , v                                                                                            \
  }

// Rows sample arrays rather than list each element, so where the elements of an array differ there
// is a row for the exceptions: JknKh is 0.1 at 0 and 2 but 0.0 at 1 and 7. A changed default needs
// its row changed here, and also in the field list if the conditions file holds it.
const std::vector<DoubleRow> kDoubles = {
    ROW(GammaW, 10.1),
    ROW(CaseTide[2], 0.0),
    ROW(TideTrialPitch, 0.1),
    ROW(JknKh[0], 0.1),
    ROW(JknKh[1], 0.0),
    ROW(JknKh[2], 0.1),
    ROW(JknKh[7], 0.0),
    ROW(DosuiRwlGamma, 20.0),
    ROW(HaimenPhi[0], 40.0),
    ROW(HaimenDelta[0][1], 15.0),
    ROW(HaimenGamma[0][0], 18.0),
    ROW(HaimenGamma[0][1], 10.0),
    ROW(HaimenGamma[0][2], 20.0),
    ROW(DoatsuRed, 1.0),
    ROW(JskajyuQ[4][8], 0.0),
    ROW(HikiOldCoef, 0.1),
    ROW(HikiOldVal[1], 0.0),
    ROW(SfSlide[0], 1.2),
    ROW(SfSlide[1], 1.0),
    ROW(SfTurn[0], 1.2),
    ROW(SfTurn[1], 1.1),
    ROW(SfSand[1], 2.5),
    ROW(SfClay[0], 1.5),
    ROW(SfScpSand[0], 2.5),
    ROW(SfScpClay[1], 2.5),
    ROW(SfToeQa[0], 400.0),
    ROW(SfToeQa[1], 400.0),
    ROW(SfHensin[1], 1.0),
    ROW(SnakaK, 0.6),
    ROW(SnakaF, 0.7),
    ROW(AnkaAlpha, 45.0),
    ROW(AnkaTauA, 1.6),
    ROW(AnkaTau, 0.1),
    ROW(AnkaFs[0], 2.5),
    ROW(AnkaFs[1], 2.0),
    ROW(AnkaFs[2], 2.5),
    ROW(AnkaRound, 0.5),
    ROW(AnkaLmin, 3.0),
    ROW(AnkaTasFs[0], 3.8),
    ROW(AnkaTasFs[1], 2.5),
    ROW(AnkaTasFs[2], 3.8),
    ROW(KhTrialFrom, 0.01),
    ROW(KhTrialTo, 0.25),
    ROW(KhTrialStep, 0.01),
    // the values a new project leaves at 0
    ROW(CaseRwl[1], 0.0),
    ROW(JknTideOld[7], 0.0),
    ROW(DosuiGroundLv, 0.0),
    ROW(HaimenBeta, 0.0),
    ROW(JskajyuX1[0], 0.0),
    ROW(JskajyuX2[4], 0.0),
    ROW(MoritsuchiX[0], 0.0),
    ROW(MoritsuchiY[15], 0.0),
    ROW(MoritsuchiSpare[0][1], 0.0),
    ROW(MoritsuchiLayTop[0], 0.0),
    ROW(MoritsuchiLayGamma[3], 0.0),
    ROW(MoritsuchiLayGammaW[0], 0.0),
    ROW(JknTopLv, 0.0),
    ROW(BaseWidth, 0.0),
    ROW(SpX[0][0], 0.0),
    ROW(SpY[49][4], 0.0),
    ROW(WaveHd[0], 0.0),
    ROW(WaveT[2], 0.0),
    ROW(WaveL[1], 0.0),
    ROW(WaveZa[0], 0.0),
    ROW(WaveZb[3], 0.0),
    ROW(HaatsuLowLv, 0.0),
    ROW(HikiOldTideLv[0], 0.0),
    ROW(SnakaTop[0], 0.0),
    ROW(SnakaBot[3], 0.0),
    ROW(SnakaGamma[0], 0.0),
    ROW(SnakaGammaW[1], 0.0),
    ROW(SnakaQ, 0.0),
    ROW(AnkaX, 0.0),
    ROW(AnkaY, 0.0),
    ROW(AnkaPitch, 0.0),
    ROW(AnkaT[0], 0.0),
    // partial factors: 1.0 unless the table says otherwise
    ROW(PsfMu[0], 1.0),
    ROW(PsfMu[1], 0.6),
    ROW(PsfMu[5], 1.0),
    ROW(PsfPh[1], 1.15),
    ROW(PsfPh[2], 1.3),
    ROW(PsfPh[3], 1.0),
    ROW(PsfPh[4], 1.15),
    ROW(PsfPv[1], 1.15),
    ROW(PsfPv[2], 1.3),
    ROW(PsfPv[4], 1.0),
    ROW(PsfRwl[0][2], 1.05),
    ROW(PsfRwl[3][2], 1.05),
    ROW(PsfRwl[1][1], 1.0),
    ROW(PsfGamma[0][1], 0.95),
    ROW(PsfGamma[0][2], 0.95),
    ROW(PsfGamma[0][3], 0.98),
    ROW(PsfGamma[1][2], 1.0),
    ROW(PsfGamma[1][3], 1.02),
    ROW(PsfGamma[2][2], 0.95),
    ROW(PsfGamma[2][3], 1.02),
    ROW(PsfGamma[3][3], 1.0),
    ROW(PsfStruct[6], 1.1),
    ROW(PsfStruct[9], 1.2),
    ROW(PsfStruct[10], 1.2),
    ROW(PsfStruct[5], 1.0),
    ROW(PsfKh[12], 1.0),
    ROW(PsfKhB[4], 1.0),
    ROW(PsfKhC[7], 1.0),
    ROW(PsfUnity[0], 1.0),
    ROW(PsfHikiWave[10], 1.0),
    ROW(PsfNegUplift[11], 1.0),
    ROW(PsfSlip[2][0], 0.7),
    ROW(PsfSlip[3][0], 0.9),
    ROW(PsfSlip[4][2], 1.2),
    ROW(PsfSlip[0][0], 1.0),
    ROW(PsfSlip[2][1], 1.0),
    ROW(PsfShallowSand[0], 0.4),
    ROW(PsfShallowSand[2], 0.4),
    ROW(PsfShallowClay[1], 0.66),
    // records
    ROW(KntDat[14].X, 9999.0),
    ROW(KntDat[0].Mu, 0.6),
    ROW(KntDat[3].ApY[15], 9999.0),
    ROW(KntDat[3].LyrPhi[5], 40.0),
    ROW(KntDat[3].LyrDelta[5][1], 15.0),
    ROW(KntDat[3].LyrGamma[5][2], 20.0),
    ROW(KntToe[7].Y[1], 9999.0),
    ROW(PpVal[14][9], 0.0),
    ROW(PpValMr[0][0], 0.0),
    ROW(PpDat[2].Gamma, 18.0),
    ROW(PpDat[2].GammaW, 10.0),
    ROW(PpDat[2].Phi, 40.0),
    ROW(PpDat[2].Delta, 15.0),
    ROW(JbDat[4].GammaA[1], 10.0),
    ROW(JbDat[4].GammaC[0], 18.0),
    ROW(JbDat[4].Beta, 0.5),
    ROW(JbDat[4].ScpGamma, 10.0),
    ROW(JbDat[4].FaiGamma[51], 10.0),
    ROW(JbDat[4].FaiGammaAll, 10.0),
    ROW(JbDat[1].ExcTl1, 0.0),
    ROW(JbEdit[1].ExcTs2, 0.0),
    ROW(GaiDat[10][9].Psf[0], 1.0),
    ROW(GaiDat[10][9].Psf[4], 1.0),
    ROW(GaiDat[3][8].V, 0.0),
    ROW(DapDat[9].Pa[16][16][1], 0.0),
    ROW(ShbDat[20].OlX[100], 0.0),
    ROW(ShbTmp.B, 0.0),
};

// Most rows expect 0. The value -1 marks an unused record where 0 is already a real number: the
// fixture's filled project uses study point No 0 and earth pressure Case 0, so a default of 0
// there would look like a record in use.
const std::vector<IntRow> kInts = {
    // the switches and counts a new project leaves at 0
    ROW(JknDate[0], 0),
    ROW(JknTime[2], 0),
    ROW(TideTrialSw, 0),
    ROW(HikiRwlRule, 0),
    ROW(DosuiGroundSw, 0),
    ROW(DosuiRwlSw, 0),
    ROW(HaimenLaySw[15], 0),
    ROW(DoatsuInput, 0),
    ROW(RwlSeisCont, 0),
    ROW(DoatsuNegZero, 0),
    ROW(ZansuiLowSw, 0),
    ROW(JskajyuCaseSw, 0),
    ROW(JskajyuBearingSw, 0),
    ROW(JskajyuStabSw, 0),
    ROW(MoritsuchiSw, 0),
    ROW(MoritsuchiCnt, 0),
    ROW(MoritsuchiAngleSw, 0),
    ROW(MoritsuchiLayCnt, 0),
    ROW(JknTopSw, 0),
    ROW(BaseWidthSw, 0),
    ROW(BlkDivDir, 0),
    ROW(SpCnt[4], 0),
    ROW(KntNameSw, 0),
    ROW(WaveFormula, 0),
    ROW(WaveLenSw[0], 0),
    ROW(UpliftOff[3], 0),
    ROW(ZansuiOff[0], 0),
    ROW(HaatsuLowSw, 0),
    ROW(PuRule, 0),
    ROW(HikiOldSw, 0),
    ROW(ENegRev, 0),
    ROW(BackAngleSw, 0),
    ROW(TentoDSw, 0),
    ROW(SnakaSw, 0),
    ROW(SnakaLayCnt, 0),
    ROW(AnkaOn, 0),
    ROW(AnkaSpare, 0),
    ROW(PpMode, 0),
    ROW(PpShijiSw, 0),
    ROW(CaseSw[0], 1),
    ROW(CaseSw[1], 1),
    ROW(CaseSw[2], 0),
    ROW(CaseSw[8], 0),
    ROW(Kijun, 1),
    ROW(JknSeismicOn, 1),
    ROW(JknHikiOn, 2),
    ROW(JknPtnOld[0], 1),
    ROW(JknPtnOld[1], 1),
    ROW(JknPtnOld[2], 0),
    ROW(JknSpare1, 2),
    ROW(JknSpare2, 2),
    ROW(HikiRwlDigits, 3),
    ROW(MikakeKhSw, 1),
    ROW(JknKhDigits, 2),
    ROW(DosuiSw, 2),
    ROW(HaimenSw, 1),
    ROW(JbCnt, 0),
    ROW(BlkCnt, 0),
    ROW(KntCnt, 0),
    ROW(GaiCnt[8], 0),
    ROW(DoatsuKeiSw, 1),
    ROW(SurWRule, 2),
    ROW(Kl2SurSw, 1),
    ROW(HikiOldTideSw[0], 1),
    ROW(HikiOldTideSw[2], 0),
    ROW(ENegAngleSw, 1),
    ROW(Jb2ReactionSw, 1),
    ROW(PsfMethod, 0),
    ROW(SfAlso, 0),
    ROW(MarumeRuleSw, 1),
    ROW(PpFpConv, 1),
    ROW(KntAnkaSw[14], 0),
    ROW(FuPdtOn, 0),
    ROW(KhTrialSw, 0),
    ROW(KntDat[2].No, -1),
    ROW(KntDat[2].ApCnt, 0),
    ROW(KntDat[2].RelBlk[19], 0),
    ROW(PpDat[14].Sw, 1),
    ROW(JbDat[0].Type, 0),
    ROW(JbDat[0].PhiFormula, 1),
    ROW(JbEdit[0].PhiFormula, 1),
    ROW(GaiDat[0][0].Use[14], 0),
    ROW(DapForm, 0),
    ROW(DapDat[0].Case, -1),
    ROW(DapDat[8].Case, -1),
    ROW(DapDat[8].PointCnt, 0),
    ROW(ShbCnt, 0),
    ROW(ShbDat[3].SegCnt, 0),
    ROW(ShbTmp.PtCnt, 0),
    ROW(BlkNo[19], 0),
    ROW(BlkFileHead, 0),
    ROW(BlkDat[19].Kind, -1),
    ROW(BlkDat[0].ShbIdx, -1),
};

// The two sets of tide names differ in order and spelling: CaseTideNm starts with the low level
// and ends its names with a dot, while HikiOldName and HikiOldTideNm start with the high level and
// have no final dot.
const std::vector<TextRow> kTexts = {
    ROW(CaseTideNm[0], "L.W.L."),   ROW(CaseTideNm[1], "H.W.L."),
    ROW(CaseTideNm[2], ""),         ROW(GyomuNm, ""),
    ROW(JknFileTitle, ""),          ROW(HikiOldName[0], "H.W.L"),
    ROW(HikiOldName[1], "L.W.L"),   ROW(HikiOldTideNm[0], "H.W.L"),
    ROW(HikiOldTideNm[1], "L.W.L"), ROW(HikiOldTideNm[2], ""),
    ROW(GaiDat[5][5].Name, ""),     ROW(ShbDat[0].Name, ""),
    ROW(ShbTmp.Text, ""),           ROW(BlkDat[7].KsnName, ""),
};

#undef ROW

// Everything is spoilt before the one reset, so a default that the reset copies from another
// member cannot pass by reading a value that was still good.
TEST(ResetProjectData, EveryDefaultOfANewProject) {
  auto prj = std::make_unique<Project>();
  // The spoiling values -777.5, -77 and "spoilt" must not be the expected value of any row; a row
  // that expected one of them would pass even if the reset skipped it.
  for (const auto& r : kDoubles)
    r.at(*prj) = -777.5;
  for (const auto& r : kInts)
    r.at(*prj) = -77;
  for (const auto& r : kTexts)
    r.at(*prj) = "spoilt";

  qlv::ResetProjectData(*prj);

  for (const auto& r : kDoubles)
    EXPECT_DOUBLE_EQ(r.at(*prj), r.expect) << r.name;
  for (const auto& r : kInts)
    EXPECT_EQ(r.at(*prj), r.expect) << r.name;
  for (const auto& r : kTexts)
    EXPECT_EQ(r.at(*prj), r.expect) << r.name;
}

// The elements of the conditions file's fields that the walk of its statement reaches with every
// count at its largest and every group of lines in the file.
class EveryElement {
public:
  using It = lay::Item<lay::JknField>;
  // Answering true lets the walk enter each group of lines that it asks about, whatever version
  // the group belongs to.
  template <class G> bool since(int, G) { return true; }
  void line(std::span<const It> runs) {
    // A run stands for several elements; it is split so that each item names exactly one, which
    // the switch on the field id can turn into one member.
    lay::each_element(runs, [this](const It& one) { items.push_back(one); });
  }
  // The length at which the line may be cut is ignored, so the elements past the cut are collected
  // too.
  void cut(std::span<const It> runs, int) { line(runs); }
  void text(lay::JknField id, const lay::Ix& ix) { items.push_back({id, ix}); }
  int value(lay::JknField, const lay::Ix&) { return 1 << 20; } // held to the count's bound
  std::vector<It> items;
};

// The items come in the order of the walk and are not made unique; an element met twice would only
// be checked twice.
std::vector<EveryElement::It> ConditionsElements() {
  EveryElement walk;
  lay::walk_jkn(walk);
  return walk.items;
}

// The member of the project that the main program writes for element ix of a field, as its row
// in the field list names it, handed to `with` with the row's reset value there; none for a field
// without a member of its own.
template <class With>
void WithMemberAndReset(Project& p, lay::JknField id, const lay::Ix& ix, With&& with) {
  using F = lay::JknField;
  // These names are the vocabulary of the member expressions in the field list: a row may write i,
  // j, k, jb, gai or p, and they resolve here. Renaming one breaks the expansion below.
  [[maybe_unused]] const int i = ix[0], j = ix[1], k = ix[2];
  // Both references are bound before the field is known, so i and j may be indices into some quite
  // different and longer array. Clamping keeps the binding inside the tables; a row that uses jb
  // or gai has indices within them and is not altered.
  [[maybe_unused]] qlv::JbRec& jb = p.JbDat[std::clamp(i, 0, qlv::kJbMax - 1)];
  [[maybe_unused]] qlv::GaiRec& gai =
      p.GaiDat[std::clamp(i, 0, qlv::kGaiMax - 1)][std::clamp(j, 0, qlv::kCaseCnt - 1)];
  switch (id) {
// Each row with a member becomes one case that passes the member itself, not a copy, so the
// callback can write to it as well as compare it.
#define QLV_RESET_member(id, reset, tag, member, ...)                                              \
  case F::id:                                                                                      \
    with(member, reset);                                                                           \
    return;
// The other kinds of row carry the member in the same position, so one expansion serves them all.
// A new kind in the field list needs a line here and one among the QLV_NAME_ macros below.
#define QLV_RESET_put QLV_RESET_member
#define QLV_RESET_code QLV_RESET_member
#define QLV_RESET_code_where QLV_RESET_member
#define QLV_RESET_count QLV_RESET_member
#define QLV_RESET_text QLV_RESET_member
#define QLV_RESET_own QLV_RESET_member
#define QLV_RESET_none(id, ...)                                                                    \
  case F::id:                                                                                      \
    return;
// Of a row's columns only the id, the reset value and the main program's part are used; the rest
// are dropped.
#define QLV_RESET_CASE(id, value, kind, reset, main, engine)                                       \
  QLV_JKN_COLUMN(QLV_RESET_, (id, reset), main)
    QLV_JKN_FIELDS(QLV_RESET_CASE)
  }
}

// The members of the project that the field list names (p.JknKh[i]: JknKh).
std::set<std::string> MembersOfTheFieldList() {
  // A set, because several fields may name elements of one member.
  std::set<std::string> names;
  auto add = [&](std::string path) {
    // For "p.JknKh[i]" the bracket is at 7, so 5 characters from position 2 give JknKh. Without a
    // bracket or dot the search gives npos, and npos - 2 is still long enough for substr to take
    // the whole rest. Paths that start otherwise, such as those through jb, add no name.
    if (path.starts_with("p."))
      names.insert(path.substr(2, path.find_first_of("[.", 2) - 2));
  };
// The # operator takes the argument's text unexpanded, so the member expression is never evaluated
// here and i, j or jb need not exist in this function.
#define QLV_NAME_member(id, reset, tag, member, ...) add(#member);
#define QLV_NAME_put QLV_NAME_member
#define QLV_NAME_code QLV_NAME_member
#define QLV_NAME_code_where QLV_NAME_member
#define QLV_NAME_count QLV_NAME_member
#define QLV_NAME_text QLV_NAME_member
#define QLV_NAME_own QLV_NAME_member
#define QLV_NAME_none(...)
#define QLV_NAME_CASE(id, value, kind, reset, main, engine)                                        \
  QLV_JKN_COLUMN(QLV_NAME_, (id, reset), main)
  QLV_JKN_FIELDS(QLV_NAME_CASE)
  return names;
}

// All three indices are printed for each field, also those that the field does not use.
std::string ElementName(const EveryElement::It& e) {
  return std::string(lay::field(e.id).name) + "[" + std::to_string(e.ix[0]) + "," +
         std::to_string(e.ix[1]) + "," + std::to_string(e.ix[2]) + "]";
}

// Every element of every field of the conditions file holds its row's reset value in a new project
// and after a reset: a member initializer that disagrees with the field list, or a member the
// reset leaves, fails naming the field and the element.
TEST(ResetProjectData, EveryElementOfTheConditionsFileHoldsItsRowsResetValue) {
  const auto elements = ConditionsElements();
  auto fresh = std::make_unique<Project>();
  auto reset = std::make_unique<Project>();
  for (const auto& e : elements)
    WithMemberAndReset(*reset, e.id, e.ix, [](auto& member, const auto&) {
      using T = std::decay_t<decltype(member)>;
      // Text needs its own branch, since -77 cannot be cast to a string. The cast in the other
      // branch serves ints, doubles and enumerations alike.
      if constexpr (std::is_same_v<T, std::string>)
        member = "spoilt";
      else
        member = static_cast<T>(-77);
    });
  qlv::ResetProjectData(*reset);
  for (Project* p : {fresh.get(), reset.get()})
    for (const auto& e : elements)
      WithMemberAndReset(*p, e.id, e.ix, [&](const auto& member, const auto& value) {
        // The comparison is exact, also for doubles: the member has to hold the very value its row
        // gives, not one rounded differently.
        EXPECT_EQ(member, value) << ElementName(e)
                                 << (p == fresh.get() ? " in a new project" : " after a reset")
                                 << " is not its row's reset value in QLV_JKN_FIELDS";
      });
}

// Every member of the design conditions and of the partial factors has a row above or a reset
// value in the field list (checked above): a field added to the project without either fails here
// by its name.
TEST(ResetProjectData, EveryMemberOfTheConditionsHasItsRow) {
  // One row is enough for a whole member: HaimenDelta[0][1] covers HaimenDelta. This test
  // therefore proves that a member was considered, not that each of its elements was checked.
  std::set<std::string> rowed = MembersOfTheFieldList();
  const auto member = [](const char* row) {
    const std::string s = row;
    return s.substr(0, s.find_first_of("[."));
  };
  for (const auto& r : kDoubles)
    rowed.insert(member(r.name));
  for (const auto& r : kInts)
    rowed.insert(member(r.name));
  for (const auto& r : kTexts)
    rowed.insert(member(r.name));
// The comma inside the macro ends each name, which lets the two lists follow one another in a
// single array.
#define QLV_MEMBER_NAME(m) #m,
  const char* const members[] = {QLV_DESIGN_CONDITIONS_MEMBERS(QLV_MEMBER_NAME)
                                     QLV_PSF_GROUP_MEMBERS(QLV_MEMBER_NAME)};
#undef QLV_MEMBER_NAME
  for (const char* m : members)
    EXPECT_TRUE(rowed.count(m)) << m << " has no row in the tables of ResetProjectData";
}

// No reset runs here. The values come from constructing the project alone, so the member
// initializers and the reset have to agree; a default changed in one place only fails in this test
// or in the one that spoils the values.
TEST(ResetProjectData, AFreshProjectAlreadyHoldsTheDefaults) {
  auto prj = std::make_unique<Project>();
  for (const auto& r : kDoubles)
    EXPECT_DOUBLE_EQ(r.at(*prj), r.expect) << r.name;
  for (const auto& r : kInts)
    EXPECT_EQ(r.at(*prj), r.expect) << r.name;
  for (const auto& r : kTexts)
    EXPECT_EQ(r.at(*prj), r.expect) << r.name;
}

// Paths, titles, the version and the like belong to the running program and must survive a new
// project. Each is given a value of its own first, so that clearing it would show.
TEST(ResetProjectData, LeavesTheProcessStateAlone) {
  auto prj = std::make_unique<Project>();
  prj->WorkDir = "/opt/qlv/";
  prj->PrjPath = "/data/岸壁A";
  prj->PrjTitle = "岸壁A";
  prj->SideTitle = "岸壁A";
  prj->AppCaption = "Harvolt2007 Ver.1.0";
  prj->DatVersion = 2100;
  // MarumeSw is kept, while the similarly named MarumeRuleSw is project data and goes back to 1,
  // as its row in the int table says.
  prj->MarumeSw = 1;
  prj->PdtNo[3] = 42;
  prj->KhTrialCancel = -1;
  prj->KhTrialAvail = -1;
  prj->KsnSlitOn = -1;
  prj->ShbFolder = "/cat/";
  prj->KsnSlitBuf[4].Width[2] = 0.3;
  prj->FuPdtOn = -1; // belongs to the project: reset
  prj->KhTrialSw = 1;

  qlv::ResetProjectData(*prj);

  EXPECT_EQ(prj->WorkDir, "/opt/qlv/");
  EXPECT_EQ(prj->PrjPath, "/data/岸壁A");
  EXPECT_EQ(prj->PrjTitle, "岸壁A");
  EXPECT_EQ(prj->SideTitle, "岸壁A");
  EXPECT_EQ(prj->AppCaption, "Harvolt2007 Ver.1.0");
  EXPECT_EQ(prj->DatVersion, 2100);
  EXPECT_EQ(prj->MarumeSw, 1);
  EXPECT_EQ(prj->PdtNo[3], 42);
  // This element was not set above: it holds 4 from construction, so a reset that cleared or
  // refilled the array would show here.
  EXPECT_EQ(prj->PdtNo[4], 4);
  EXPECT_EQ(prj->KhTrialCancel, -1);
  EXPECT_EQ(prj->KhTrialAvail, -1);
  EXPECT_EQ(prj->KsnSlitOn, -1);
  EXPECT_EQ(prj->ShbFolder, "/cat/");
  EXPECT_DOUBLE_EQ(prj->KsnSlitBuf[4].Width[2], 0.3);
  EXPECT_EQ(prj->FuPdtOn, 0);
  EXPECT_EQ(prj->KhTrialSw, 0);
}

// Complements the sampled rows by looking at arrays from end to end and at members that must equal
// one another after a reset.
TEST(ResetProjectData, WholeArraysAndCopiesAfterAPartialFactorProject) {
  auto prj = std::make_unique<Project>();
  prj->PsfMethod = 1;
  prj->SfAlso = 1;
  // PsfKh and PsfKhB get different values and PsfKhC none, so the equalities below hold only if
  // the arrays really were brought back together.
  prj->PsfKh.fill(1.4);
  prj->PsfKhB.fill(0.5);
  prj->PsfUnity.fill(3.0);
  prj->HaimenPhi.fill(30.0);
  // The two tables are spoilt on opposite sides, ExcTl1 in JbDat and ExcTs1 in JbEdit, so a reset
  // that left either table alone would make a pair differ in section 2.
  prj->JbDat[2].ExcTl1 = 4.0;
  prj->JbEdit[2].ExcTs1 = 5.0;
  prj->JbEdit[2].MoundL1 = 6.0;
  prj->ShbTmp.Name = "古い形状";
  prj->ShbTmp.OlCnt = 4;
  prj->ShbTmp.OlX[4] = 2.0;
  prj->ShbDat[20].SegLine[100] = 1;

  qlv::ResetProjectData(*prj);

  EXPECT_EQ(prj->PsfMethod, 0);
  EXPECT_EQ(prj->SfAlso, 0);
  EXPECT_EQ(prj->PsfKhB, prj->PsfKh);
  EXPECT_EQ(prj->PsfKhC, prj->PsfKh);
  for (double v : prj->PsfKh)
    EXPECT_DOUBLE_EQ(v, 1.0);
  for (double v : prj->PsfUnity)
    EXPECT_DOUBLE_EQ(v, 1.0);
  for (double v : prj->HaimenPhi)
    EXPECT_DOUBLE_EQ(v, 40.0);
  for (int j = 0; j < qlv::kJbMax; ++j) {
    EXPECT_DOUBLE_EQ(prj->JbEdit[j].ExcTl1, prj->JbDat[j].ExcTl1);
    EXPECT_DOUBLE_EQ(prj->JbEdit[j].ExcTs1, prj->JbDat[j].ExcTs1);
    EXPECT_DOUBLE_EQ(prj->JbEdit[j].MoundL1, 0.0);
  }
  EXPECT_EQ(prj->ShbTmp.Name, "");
  EXPECT_EQ(prj->ShbTmp.OlCnt, 0);
  EXPECT_DOUBLE_EQ(prj->ShbTmp.OlX[4], 0.0);
  EXPECT_EQ(prj->ShbDat[20].SegLine[100], 0);
}

// Covers elements without a row in the tables above. All the old receding wave values are emptied,
// but the spare item of a study point is no default of the project and keeps its 2.5.
TEST(ResetProjectData, LegacyRecedingWaveElementsAreClearedAndTheSpareItemKept) {
  auto prj = std::make_unique<Project>();
  prj->HikiOldVal[0] = 5.0;
  prj->HikiOldVal[2] = 6.0;
  prj->HikiOldVal[3] = 7.0;
  prj->HikiOldName[2] = "M.W.L";
  prj->HikiOldName[3] = "Y";
  prj->HikiOldTideSw[3] = 1;
  prj->HikiOldTideLv[3] = 1.5;
  prj->HikiOldTideNm[3] = "X";
  prj->KntDat[4].Spare = 2.5;

  qlv::ResetProjectData(*prj);

  for (int k : {0, 2, 3})
    EXPECT_DOUBLE_EQ(prj->HikiOldVal[k], 0.0) << k;
  EXPECT_EQ(prj->HikiOldName[2], "");
  EXPECT_EQ(prj->HikiOldName[3], "");
  EXPECT_EQ(prj->HikiOldTideSw[3], 0);
  EXPECT_DOUBLE_EQ(prj->HikiOldTideLv[3], 0.0);
  EXPECT_EQ(prj->HikiOldTideNm[3], "");
  EXPECT_DOUBLE_EQ(prj->KntDat[4].Spare, 2.5);
}

// There are two ways to a new project: reset the open one, or construct one and carry over what
// has to last. Both must give the same result, so a member newly kept by the reset has to be added
// to the carry-over too.
TEST(CarryOverToNewProject, GivesAConstructedProjectWhatAResetOfTheOpenOneKeeps) {
  // The open project: every file's data set, process state and carried elements changed.
  auto open = qlv_test::FilledProject(1);
  open->WorkDir = "/opt/qlv/";
  open->PrjTitle = "岸壁A";
  open->PdtNo[3] = 42;
  open->ShbFolder = "/cat/";
  open->HikiOldVal[3] = 7.0;
  open->HikiOldName[2] = "M.W.L";
  open->HikiOldTideNm[3] = "X";
  open->KntDat[14].Spare = 2.5;

  // The reset works on a copy, because the open project is still needed unchanged as the source of
  // the carry-over.
  auto reset = std::make_unique<Project>(*open);
  qlv::ResetProjectData(*reset);
  auto fresh = std::make_unique<Project>();
  qlv::CarryOverToNewProject(*open, *fresh);

  // Comparing the text of the four project files covers the data they hold in one step. The checks
  // after it look directly at members, among them process state such as WorkDir, for which the
  // files are not relied on.
  EXPECT_EQ(qlv_test::WriteAll(*fresh), qlv_test::WriteAll(*reset));
  EXPECT_EQ(fresh->WorkDir, "/opt/qlv/");
  EXPECT_EQ(fresh->PrjTitle, "岸壁A");
  EXPECT_EQ(fresh->PdtNo[3], 42);
  EXPECT_EQ(fresh->ShbFolder, "/cat/");
  EXPECT_EQ(fresh->HikiOldVal, reset->HikiOldVal);
  EXPECT_EQ(fresh->HikiOldName, reset->HikiOldName);
  EXPECT_EQ(fresh->HikiOldTideNm, reset->HikiOldTideNm);
  EXPECT_DOUBLE_EQ(fresh->KntDat[14].Spare, 2.5);
  // The open project had three study points and a polygon in slot 0, so these two show that its
  // file data was not carried over.
  EXPECT_EQ(fresh->KntCnt, 0);
  EXPECT_EQ(fresh->BlkDat[0].Kind, qlv::kKindEmpty);
}

// One record holds the fields of all block kinds side by side. The slot is marked as kind 2, yet
// the Nin, Sho, Lbk and Shb fields are spoilt as well and must also return to their defaults,
// since the slot may next be used for another kind.
TEST(ResetBlk, EmptySlotHasThePerKindDefaults) {
  auto prj = std::make_unique<Project>();
  // The reference names the slot itself, so the checks after the reset read the record in the
  // table.
  qlv::BlkRec& b = prj->BlkDat[6];
  b.Kind = 2;
  b.KsnFooting = qlv::Footing::sea_trapezoidal;
  b.KsnName = "ケーソン1";
  b.KsnGamma = {23.0, 12.9, 1.0};
  b.KsnLyrName[3] = "中詰砂";
  b.KsnLyrT[3][7] = 1.5;
  b.KsnVtxCnt = 40;
  b.KsnVtxX[147] = 3.0;
  b.KsnSlit[4].Sw = -1;
  b.KsnSlit[4].Width[8] = 0.2;
  b.KsnPitch[8] = 4.0;
  b.NinPsf = 2;
  b.NinWLen = 3.0;
  b.NinMLen = 2.0;
  b.NinVtxY[118] = 9999.0;
  b.ShoPsf = 0;
  b.ShoGamma[1] = 3.0;
  b.LbkShape = 3;
  b.LbkButtCnt = 2;
  b.LbkGamma = {20.0, 10.0};
  b.LbkLyrCnt = 4;
  b.LbkLyrName[0] = "裏込石";
  b.LbkLineCnt = 2;
  b.ShbPsf = 3;
  b.ShbGamma = {1.0, 2.0};
  b.ShbIdx = 4;
  b.ShbMirror = 1;
  prj->BlkNo[6] = 5;
  prj->BlkCnt = 3;

  qlv::ResetBlk(*prj, 6);

  EXPECT_EQ(b.Kind, -1);
  EXPECT_EQ(b.KsnFooting, qlv::Footing::both_horizontal);
  EXPECT_EQ(b.KsnPsf, 0);
  EXPECT_EQ(b.KsnName, "");
  EXPECT_DOUBLE_EQ(b.KsnGamma[0], 24.0);
  EXPECT_DOUBLE_EQ(b.KsnGamma[1], 13.9);
  EXPECT_DOUBLE_EQ(b.KsnGamma[2], 0.0);
  EXPECT_EQ(b.KsnLyrName[3], "");
  EXPECT_DOUBLE_EQ(b.KsnLyrT[3][7], 0.0);
  EXPECT_EQ(b.KsnVtxCnt, 0);
  EXPECT_DOUBLE_EQ(b.KsnVtxX[147], 0.0);
  EXPECT_EQ(b.KsnSlit[4].Sw, 0);
  EXPECT_DOUBLE_EQ(b.KsnSlit[4].Width[8], 0.0);
  EXPECT_DOUBLE_EQ(b.KsnPitch[8], 0.0);
  EXPECT_EQ(b.NinPsf, -1);
  EXPECT_DOUBLE_EQ(b.NinWLen, 1.0);
  EXPECT_DOUBLE_EQ(b.NinMLen, 1.0);
  EXPECT_DOUBLE_EQ(b.NinVtxY[118], 0.0);
  EXPECT_EQ(b.ShoPsf, 1);
  EXPECT_DOUBLE_EQ(b.ShoGamma[1], 0.0);
  EXPECT_EQ(b.LbkShape, 1);
  EXPECT_EQ(b.LbkButtCnt, 1);
  EXPECT_DOUBLE_EQ(b.LbkGamma[0], 24.0);
  EXPECT_DOUBLE_EQ(b.LbkGamma[1], 13.9);
  EXPECT_EQ(b.LbkLyrCnt, 0);
  EXPECT_EQ(b.LbkLyrName[0], "");
  EXPECT_EQ(b.LbkLineCnt, 0);
  EXPECT_EQ(b.ShbPsf, 1);
  EXPECT_DOUBLE_EQ(b.ShbGamma[0], 22.6);
  EXPECT_DOUBLE_EQ(b.ShbGamma[1], 12.5);
  EXPECT_EQ(b.ShbIdx, -1);
  EXPECT_EQ(b.ShbMirror, 0);
  // The numbering and the block count are outside the record and stay as they were; a caller that
  // empties a slot has to bring them up to date itself.
  EXPECT_EQ(prj->BlkNo[6], 5);
  EXPECT_EQ(prj->BlkCnt, 3);
}

// Registering the caisson here sets nothing but Kind, so switches or counts left from the previous
// block would at once apply to the new one.
TEST(ResetBlk, ReusedCaissonSlotLosesItsTopBandAndLoweredPartitions) {
  auto prj = std::make_unique<Project>();
  qlv::BlkRec& b = prj->BlkDat[0];
  b.Kind = 2;
  b.KsnHachiOn = 1;
  b.KsnHachiDrop = 1;
  b.KsnHachi = {0.5, 0.8, 0.2, 0.3, 0.4};
  b.KsnPitchCnt = 2;

  qlv::ResetBlk(*prj, 0);
  b.Kind = 2; // the dialog registers a new caisson in the slot

  EXPECT_EQ(b.KsnHachiOn, 0);
  EXPECT_EQ(b.KsnHachiDrop, 0);
  for (double v : b.KsnHachi)
    EXPECT_DOUBLE_EQ(v, 0.0);
  EXPECT_EQ(b.KsnPitchCnt, 0);
}

// Slots 19 and 0 are the neighbours of the two bad indices. If 20 or -1 were clamped into the
// table instead of refused, one of them would lose its kind 5 and read -1.
TEST(ResetBlk, SlotOutsideTheTableChangesNothing) {
  auto prj = std::make_unique<Project>();
  prj->BlkDat[19].Kind = 5;
  prj->BlkDat[0].Kind = 5;
  qlv::ResetBlk(*prj, 20);
  qlv::ResetBlk(*prj, -1);
  EXPECT_EQ(prj->BlkDat[19].Kind, 5);
  EXPECT_EQ(prj->BlkDat[0].Kind, 5);
}

} // namespace
