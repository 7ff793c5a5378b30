// The conditions file (the project's ".TJ2", the engine's "VNQJKN.CAL"), stated once: every
// line, top to bottom, with the field of each item and the data version that first wrote each
// group of lines. The main program writes and reads it into its project, the engine reads it into
// its table, and the tests take its lines and fields from here.
#pragma once

#include <iterator>

#include "layouts/layout_items.h"

namespace lay {

// The fields of the conditions file: X(id, type). The indices of an item are given where the id
// is used in walk_jkn: (i) an element; (s) a ground section; (r, c) a row of a load case; (k, e)
// a backfill layer and its column.
#define QLV_JKN_FIELDS(X)                                                                          \
  X(DatVersion, Int)                                                                               \
  X(JknFileTitle, Text)                                                                            \
  X(JknDate, Int)                                                                                  \
  X(JknTime, Int)                                                                                  \
  X(GyomuNm, Text)                                                                                 \
  X(Kijun, Int)                                                                                    \
  X(JknSeismicOn, Int)                                                                             \
  X(JknTideOld, Real)                                                                              \
  X(JknSpare1, Int)                                                                                \
  X(MikakeKhSw, Int)                                                                               \
  X(JknKh, Real)                                                                                   \
  X(HaimenSw, Int)                                                                                 \
  X(Constant, Zero)                                                                                \
  X(Kl2SurSw, Int)                                                                                 \
  X(GammaW, Real)                                                                                  \
  X(JbCnt, Int)                                                                                    \
  X(BlkCnt, Int)                                                                                   \
  X(KntCnt, Int)                                                                                   \
  X(GaiCnt, Int)                                                                                   \
  X(SfSlide, Real)                                                                                 \
  X(SfTurn, Real)                                                                                  \
  X(SfSand, Real)                                                                                  \
  X(SfToeQa, Real)                                                                                 \
  X(SfHensin, Real)                                                                                \
  X(JskajyuX1Short, Real)                                                                          \
  X(JskajyuX2Short, Real)                                                                          \
  X(JskajyuQShort, Real)                                                                           \
  X(HaimenBeta, Real)                                                                              \
  X(HaimenPhi, Real)                                                                               \
  X(HaimenDelta, Real)                                                                             \
  X(HaimenGamma, Real)                                                                             \
  X(JbType, Int)                                                                                   \
  X(JbGammaA, Real)                                                                                \
  X(JbGammaB, Real)                                                                                \
  X(JbDs, Real)                                                                                    \
  X(JbDn, Real)                                                                                    \
  X(JbBeta, Real)                                                                                  \
  X(JbNr, Real)                                                                                    \
  X(JbNq, Real)                                                                                    \
  X(JbPhi, Real)                                                                                   \
  X(JbNAvg, Real)                                                                                  \
  X(JbPhiFormula, Int)                                                                             \
  X(JbClayK, Real)                                                                                 \
  X(JbClayC, Real)                                                                                 \
  X(JbScpAlpha, Real)                                                                              \
  X(JbScpPhi, Real)                                                                                \
  X(JbScpGamma, Real)                                                                              \
  X(JbScpNr, Real)                                                                                 \
  X(JbScpNq, Real)                                                                                 \
  X(JbScpK, Real)                                                                                  \
  X(JbScpC, Real)                                                                                  \
  X(GaiName, Text)                                                                                 \
  X(GaiV, Real)                                                                                    \
  X(GaiH, Real)                                                                                    \
  X(GaiX, Real)                                                                                    \
  X(GaiY, Real)                                                                                    \
  X(MoritsuchiCnt, Int)                                                                            \
  X(MoritsuchiX, Real)                                                                             \
  X(MoritsuchiY, Real)                                                                             \
  X(MoritsuchiSpare, Real)                                                                         \
  X(SpCnt, Int)                                                                                    \
  X(SpX, Real)                                                                                     \
  X(SpY, Real)                                                                                     \
  X(JknHikiOn, Int)                                                                                \
  X(WaveFormula, Int)                                                                              \
  X(HikiOldTideSw, Int)                                                                            \
  X(HikiOldTideLv, Real)                                                                           \
  X(HikiOldTideNm, Text)                                                                           \
  X(HikiOldVal, Real)                                                                              \
  X(HikiOldCoef, Real)                                                                             \
  X(HikiOldSw, Int)                                                                                \
  X(HikiOldName, Text)                                                                             \
  X(WaveLenSw, Int)                                                                                \
  X(UpliftOff, Int)                                                                                \
  X(ZansuiOff, Int)                                                                                \
  X(WaveHd, Real)                                                                                  \
  X(WaveT, Real)                                                                                   \
  X(WaveL, Real)                                                                                   \
  X(WaveZa, Real)                                                                                  \
  X(WaveZb, Real)                                                                                  \
  X(KntToeX, Real)                                                                                 \
  X(KntToeY, Real)                                                                                 \
  X(JbGammaC, Real)                                                                                \
  X(DosuiSw, Int)                                                                                  \
  X(SfClay, Real)                                                                                  \
  X(SfScpSand, Real)                                                                               \
  X(DosuiGroundSw, Int)                                                                            \
  X(DosuiGroundLv, Real)                                                                           \
  X(JskajyuQ2200, Real)                                                                            \
  X(JknSpare2, Int)                                                                                \
  X(JknTopLv, Real)                                                                                \
  X(JbClayCLv, Real)                                                                               \
  X(JbScpCLv, Real)                                                                                \
  X(MoritsuchiSw, Int)                                                                             \
  X(MoritsuchiLayCnt, Int)                                                                         \
  X(MoritsuchiLayTop, Real)                                                                        \
  X(MoritsuchiLayGamma, Real)                                                                      \
  X(MoritsuchiLayGammaW, Real)                                                                     \
  X(DoatsuKeiSw, Int)                                                                              \
  X(RwlSeisCont, Int)                                                                              \
  X(DoatsuNegZero, Int)                                                                            \
  X(SurWRule, Int)                                                                                 \
  X(ZansuiLowSw, Int)                                                                              \
  X(ENegRev, Int)                                                                                  \
  X(ENegAngleSw, Int)                                                                              \
  X(BackAngleSw, Int)                                                                              \
  X(Jb2ReactionSw, Int)                                                                            \
  X(HikiRwlRule, Int)                                                                              \
  X(HikiRwlDigits, Int)                                                                            \
  X(PuRule, Int)                                                                                   \
  X(JknPtnOld, Int)                                                                                \
  X(JskajyuBearingSw, Int)                                                                         \
  X(JskajyuStabSw, Int)                                                                            \
  X(DoatsuInput, Int)                                                                              \
  X(JknTopSw, Int)                                                                                 \
  X(TideTrialSw, Int)                                                                              \
  X(TideTrialPitch, Real)                                                                          \
  X(KntNameSw, Int)                                                                                \
  X(MoritsuchiAngleSw, Int)                                                                        \
  X(JbFpBearingSw, Int)                                                                            \
  X(JbMoundL1, Real)                                                                               \
  X(JbMoundS1, Real)                                                                               \
  X(JbMoundL2, Real)                                                                               \
  X(JbMoundS2, Real)                                                                               \
  X(JbExcTl1, Real)                                                                                \
  X(JbExcTs1, Real)                                                                                \
  X(JbExcTl2, Real)                                                                                \
  X(JbExcTs2, Real)                                                                                \
  X(JbNqGammaSw, Int)                                                                              \
  X(MarumeRuleSw, Int)                                                                             \
  X(PsfMethod, Int)                                                                                \
  X(PsfMu, Real)                                                                                   \
  X(PsfPh, Real)                                                                                   \
  X(PsfPv, Real)                                                                                   \
  X(PsfUnity, Real)                                                                                \
  X(PsfRwl, Real)                                                                                  \
  X(PsfGamma, Real)                                                                                \
  X(PsfStruct, Real)                                                                               \
  X(PsfKh, Real)                                                                                   \
  X(PsfKhB, Real)                                                                                  \
  X(PsfKhC, Real)                                                                                  \
  X(PsfHikiWave, Real)                                                                             \
  X(PsfNegUplift, Real)                                                                            \
  X(BaseWidthSw, Int)                                                                              \
  X(BaseWidth, Real)                                                                               \
  X(JbNrNqSw, Int)                                                                                 \
  X(CaseSw, Int)                                                                                   \
  X(CaseTide, Real)                                                                                \
  X(CaseRwl, Real)                                                                                 \
  X(CaseTideNm, Text)                                                                              \
  X(JskajyuX1, Real)                                                                               \
  X(JskajyuX2, Real)                                                                               \
  X(JskajyuQ, Real)                                                                                \
  X(PsfSlipZero, Zero)                                                                             \
  X(PsfSlip, Real)                                                                                 \
  X(SnakaK, Real)                                                                                  \
  X(SnakaF, Real)                                                                                  \
  X(SnakaLayCnt, Int)                                                                              \
  X(SnakaTop, Real)                                                                                \
  X(SnakaBot, Real)                                                                                \
  X(SnakaGamma, Real)                                                                              \
  X(SnakaGammaW, Real)                                                                             \
  X(SnakaQ, Real)                                                                                  \
  X(JskajyuCaseSw, Int)                                                                            \
  X(JbFaiCnt, Int)                                                                                 \
  X(JbFaiLv, Real)                                                                                 \
  X(JbFaiN, Real)                                                                                  \
  X(JbFaiThk, Real)                                                                                \
  X(JbFaiGamma, Real)                                                                              \
  X(JbFaiPvo, Real)                                                                                \
  X(JbFaiPhi, Real)                                                                                \
  X(JbFaiGammaSw, Int)                                                                             \
  X(JbFaiGammaAll, Real)                                                                           \
  X(JbFaiNSum, Real)                                                                               \
  X(JbFaiNAvg, Real)                                                                               \
  X(JbFaiPhiSum, Real)                                                                             \
  X(JbFaiPhiAvg, Real)                                                                             \
  X(JbFaiPhiUse, Real)                                                                             \
  X(HaatsuLowSw, Int)                                                                              \
  X(HaatsuLowLv, Real)                                                                             \
  X(SfScpClay, Real)                                                                               \
  X(PsfShallowSand, Real)                                                                          \
  X(PsfShallowClay, Real)                                                                          \
  X(SfAlso, Int)                                                                                   \
  X(GaiUse, Int)                                                                                   \
  X(SnakaSw, Int)                                                                                  \
  X(AnkaOn, Int)                                                                                   \
  X(AnkaAlpha, Real)                                                                               \
  X(AnkaX, Real)                                                                                   \
  X(AnkaY, Real)                                                                                   \
  X(AnkaPitch, Real)                                                                               \
  X(AnkaSpare, Int)                                                                                \
  X(BlkDivDir, Int)                                                                                \
  X(AnkaTauA, Real)                                                                                \
  X(AnkaTau, Real)                                                                                 \
  X(AnkaFs, Real)                                                                                  \
  X(AnkaRound, Real)                                                                               \
  X(AnkaLmin, Real)                                                                                \
  X(AnkaT, Real)                                                                                   \
  X(JbD3, Real)                                                                                    \
  X(DoatsuRed, Real)                                                                               \
  X(GaiPsf, Real)                                                                                  \
  X(KntAnkaSw, Int)                                                                                \
  X(AnkaTasFs, Real)                                                                               \
  X(GaiMSw, Int)                                                                                   \
  X(GaiMV, Real)                                                                                   \
  X(GaiMH, Real)                                                                                   \
  X(JknKhDigits, Int)                                                                              \
  X(TentoDSw, Int)                                                                                 \
  X(JbRockQa, Real)                                                                                \
  X(DosuiRwlSw, Int)                                                                               \
  X(DosuiRwlGamma, Real)                                                                           \
  X(HaimenLaySw, Int)

enum class JknField {
#define QLV_JKN_ID(id, type) id,
  QLV_JKN_FIELDS(QLV_JKN_ID)
#undef QLV_JKN_ID
};

namespace detail {
struct JknFieldInfo {
  const char* name;
  ItemType type;
};
inline constexpr JknFieldInfo kJknFields[] = {
#define QLV_JKN_INFO(id, type) {#id, ItemType::type},
    QLV_JKN_FIELDS(QLV_JKN_INFO)
#undef QLV_JKN_INFO
};
} // namespace detail

// The field's name as the enum spells it, and what its items are.
constexpr const char* name_of(JknField f) {
  return detail::kJknFields[static_cast<int>(f)].name;
}
constexpr ItemType type_of(JknField f) {
  return detail::kJknFields[static_cast<int>(f)].type;
}

// The groups of lines that an older data version may lack, in file order, each named after its
// first field; since_of gives the data version that first wrote it. The legacy layout (no line
// 1) held the head alone or the head and the receding-wave lines (1130).
#define QLV_JKN_GROUPS(X)                                                                          \
  X(VersionLine, 2000)                                                                             \
  X(Head, 0)             /* lines 2 to 123: every version */                                      \
  X(HikiOld, 2000)       /* receding-wave items, toes */                                         \
  X(GammaC, 2000)        /* the overburden's unit weights */                                     \
  X(DosuiSw, 2000)       /* DosuiSw .. the other forces of case 2 */                              \
  X(DosuiGround, 2133)                                                                             \
  X(Surcharge2200, 2200) /* the surcharge short form of cases 2..4 .. TideTrialSw */              \
  X(KntNameSw, 2203)                                                                               \
  X(Gai2204, 2204) /* counts and rows of cases 0..4 */                                           \
  X(MoritsuchiAngle, 2204)                                                                         \
  X(Mound, 2300)                                                                                   \
  X(Excavation, 2301)                                                                              \
  X(PsfShort, 3002) /* MarumeRuleSw, PsfMethod and the short partial-factor rows */              \
  X(PsfHikiShort, 3003)                                                                            \
  X(BaseWidth, 3004)                                                                               \
  X(Cases, 3005) /* CaseSw .. the full surcharge rows 0..2 */                                    \
  X(PsfSlipShort, 3006)                                                                            \
  X(Snaka, 3008)                                                                                   \
  X(JskajyuCaseSw, 3009)                                                                           \
  X(FaiTables, 3011)                                                                               \
  X(PsfFull, 3013)                                                                                 \
  X(Gai3016, 3016)                                                                                 \
  X(HaatsuLow, 3017)                                                                               \
  X(SfScpClay, 3018)                                                                               \
  X(PsfShallow, 3019)                                                                              \
  X(SfAlso, 3021)                                                                                  \
  X(GaiUse, 3022)                                                                                  \
  X(SnakaSw, 3023)                                                                                 \
  X(Anka, 3024)                                                                                    \
  X(Surcharge34, 3026)                                                                             \
  X(BlkDivDir, 3028)                                                                               \
  X(AnkaTau, 3030)                                                                                 \
  X(JbD3, 3031)                                                                                    \
  X(DoatsuRed, 3034)                                                                               \
  X(Gai3035, 3035)                                                                                 \
  X(KntAnkaSw, 3036)                                                                               \
  X(AnkaTasFs, 3038)                                                                               \
  X(GaiMoment, 3039)                                                                               \
  X(JknKhDigits, 3040)                                                                             \
  X(TentoDSw, 3041)                                                                                \
  X(RockQa, 3043)                                                                                  \
  X(HaimenLaySw, 3044)

enum class JknGroup {
#define QLV_JKN_GROUP_ID(id, since) id,
  QLV_JKN_GROUPS(QLV_JKN_GROUP_ID)
#undef QLV_JKN_GROUP_ID
};

namespace detail {
struct JknGroupInfo {
  const char* name;
  int since;
};
inline constexpr JknGroupInfo kJknGroups[] = {
#define QLV_JKN_GROUP_INFO(id, since) {#id, since},
    QLV_JKN_GROUPS(QLV_JKN_GROUP_INFO)
#undef QLV_JKN_GROUP_INFO
};
} // namespace detail

constexpr const char* name_of(JknGroup g) {
  return detail::kJknGroups[static_cast<int>(g)].name;
}
constexpr int since_of(JknGroup g) {
  return detail::kJknGroups[static_cast<int>(g)].since;
}
// The version of the legacy layout that first held the group (0: none did).
constexpr int legacy_since_of(JknGroup g) {
  return g == JknGroup::HikiOld || g == JknGroup::GammaC ? 1130 : 0;
}

// The data version the writers write: that of the group added last.
inline constexpr int kJknVersion =
    detail::kJknGroups[std::size(detail::kJknGroups) - 1].since;

// The sizes of the file's tables.
inline constexpr int kJknSections = 5;  // ground sections
inline constexpr int kJknCases = 9;     // load cases
inline constexpr int kJknTideRows = 3;  // tide rows of the load cases
inline constexpr int kJknGaiRows = 10;  // other external forces per load case
inline constexpr int kJknPoints = 15;   // study points
inline constexpr int kJknLayers = 16;   // backfill layers
inline constexpr int kJknSpKinds = 5;   // dimension-line kinds
inline constexpr int kJknSpPoints = 50; // construction points per dimension-line kind
inline constexpr int kJknMoriPoints = 16;
inline constexpr int kJknMoriLayers = 3;
inline constexpr int kJknSnakaRows = 3;
inline constexpr int kJknFaiRows = 52;
inline constexpr int kJknPsfCases = 13;
inline constexpr int kJknPsfShort = 6; // columns of the short partial-factor rows
inline constexpr int kJknSlipRows = 5;
inline constexpr int kJknSurcharge = 5; // surcharge ranges

using JknItem = Item<JknField>;
using JknRow = Row<JknField>;

// The visitor v gives:
//   bool group(JknGroup g)                         whether the group's lines are there
//   void line(std::span<const JknItem> items)      one item line
//   void text(const JknItem& item)                 one text line
//   int count(const JknItem& item, int max)        a count read or written before, 0..max
template <class V> void walk_jkn(V& v) {
  using F = JknField;
  using G = JknGroup;
  auto line = [&v](const auto&... parts) { v.line(JknRow(parts...).items()); };
  auto cut = [&v](const JknRow& all, int per) { lay::cut(v, all, per); };
  // A name line and the line of V, H, X, Y of other force r of case c.
  auto gai_row = [&](int r, int c) {
    v.text(JknItem(F::GaiName, r, c));
    line(JknItem(F::GaiV, r, c), JknItem(F::GaiH, r, c), JknItem(F::GaiX, r, c),
         JknItem(F::GaiY, r, c));
  };
  // Surcharge range r in full form: its x range and the intensities of the nine cases.
  auto surcharge_row = [&](int r) {
    line(JknItem(F::JskajyuX1, r), JknItem(F::JskajyuX2, r), run_j(F::JskajyuQ, r, kJknCases));
  };
  auto per_section = [&](F f) { line(run(f, kJknSections)); };
  auto psf_rows = [&](std::initializer_list<JknItem> rows, int n) {
    for (const JknItem& r : rows)
      line(run(r.id, n, 0, r.j));
  };

  // Lines 1 to 123.
  if (v.group(G::VersionLine))
    line(F::DatVersion);
  if (!v.group(G::Head))
    return;
  v.text(F::JknFileTitle);
  line(run(F::JknDate, 3));
  line(run(F::JknTime, 3));
  v.text(F::GyomuNm);
  line(F::Kijun);
  line(F::JknSeismicOn);
  line(run(F::JknTideOld, 8));
  line(F::JknSpare1);
  line(F::MikakeKhSw);
  line(run(F::JknKh, 8));
  line(F::HaimenSw);
  line(F::Constant);
  line(F::Kl2SurSw);
  line(F::GammaW);
  line(F::Constant);
  line(F::Constant);
  line(F::JbCnt);
  line(F::BlkCnt);
  line(F::KntCnt);
  line(run(F::GaiCnt, 2));
  for (F f : {F::SfSlide, F::SfTurn, F::SfSand, F::SfToeQa, F::SfHensin})
    line(run(f, 2));
  line(run(F::JskajyuX1Short, 4));
  line(run(F::JskajyuX2Short, 4));
  for (int c = 0; c < 2; ++c)
    line(run(F::JskajyuQShort, 4, 0, c)); // (range, case)
  line(F::HaimenBeta);
  cut(JknRow(run(F::HaimenPhi, kJknLayers)), 8);
  for (int e = 0; e < 2; ++e) // normal, seismic
    cut(JknRow(run(F::HaimenDelta, kJknLayers, 0, e)), 8);
  for (int e = 0; e < 2; ++e) // wet, submerged
    cut(JknRow(run(F::HaimenGamma, kJknLayers, 0, e)), 8);
  for (int s = 0; s < kJknSections; ++s) {
    line(JknItem(F::JbType, s));
    for (F f : {F::JbGammaA, F::JbGammaB, F::JbDs, F::JbDn})
      line(run_j(f, s, 2));
    line(JknItem(F::JbBeta, s), JknItem(F::JbNr, s), JknItem(F::JbNq, s), JknItem(F::JbPhi, s),
         JknItem(F::JbNAvg, s), JknItem(F::JbPhiFormula, s));
    line(JknItem(F::JbClayK, s), JknItem(F::JbClayC, s));
    line(JknItem(F::JbScpAlpha, s), JknItem(F::JbScpPhi, s), JknItem(F::JbScpGamma, s),
         JknItem(F::JbScpNr, s), JknItem(F::JbScpNq, s), JknItem(F::JbScpK, s),
         JknItem(F::JbScpC, s));
  }
  for (int c = 0; c < 2; ++c)
    for (int r = 0; r < 3; ++r)
      gai_row(r, c);
  line(F::MoritsuchiCnt);
  cut(JknRow(run(F::MoritsuchiX, kJknMoriPoints)), 8);
  cut(JknRow(run(F::MoritsuchiY, kJknMoriPoints)), 8);
  for (int r = 0; r < 2; ++r)
    cut(JknRow(run(F::MoritsuchiSpare, 16, 0, r)), 8);
  line(run(F::SpCnt, 2));
  for (int k = 0; k < 2; ++k) // (point, kind)
    cut(JknRow(run(F::SpX, kJknSpPoints, 0, k)), 10);
  for (int k = 0; k < 2; ++k)
    cut(JknRow(run(F::SpY, kJknSpPoints, 0, k)), 10);

  // Lines 124 to 161.
  if (v.group(G::HikiOld)) {
    line(F::JknHikiOn);
    line(F::WaveFormula);
    line(run(F::HikiOldTideSw, 4));
    line(run(F::HikiOldTideLv, 4));
    for (int t = 0; t < 4; ++t)
      v.text(JknItem(F::HikiOldTideNm, t));
    line(run(F::HikiOldVal, 4));
    line(F::HikiOldCoef);
    line(F::HikiOldSw);
    for (int t = 0; t < 4; ++t)
      v.text(JknItem(F::HikiOldName, t));
    for (F f : {F::WaveLenSw, F::UpliftOff, F::ZansuiOff, F::WaveHd, F::WaveT, F::WaveL,
                F::WaveZa, F::WaveZb})
      line(run(f, 4));
    for (int k = 0; k < kJknPoints; ++k) // front, then rear
      line(JknItem(F::KntToeX, k, 0), JknItem(F::KntToeY, k, 0), JknItem(F::KntToeX, k, 1),
           JknItem(F::KntToeY, k, 1));
  }
  // Lines 162 to 166.
  if (v.group(G::GammaC))
    for (int s = 0; s < kJknSections; ++s)
      line(run_j(F::JbGammaC, s, 2));
  // Lines 167 to 179.
  if (v.group(G::DosuiSw)) {
    line(F::DosuiSw);
    line(run(F::SfClay, 2));
    line(run(F::SfScpSand, 2));
    cut(JknRow(run(F::HaimenGamma, kJknLayers, 0, 2)), 8); // saturated
    line(JknItem(F::GaiCnt, 2));
    for (int r = 0; r < 3; ++r)
      gai_row(r, 2);
  }
  if (v.group(G::DosuiGround))
    line(F::DosuiGroundSw, F::DosuiGroundLv);

  // Lines 180 to A + 6.
  if (v.group(G::Surcharge2200)) {
    for (int n = 0; n < 3; ++n) // ranges 0..2 of cases 2, 3, 4 in the old column order
      line(run(F::JskajyuQ2200, 3, 0, n));
    line(F::JknSpare2);
    line(F::JknTopLv);
    per_section(F::JbClayCLv);
    per_section(F::JbScpCLv);
    line(run(F::SpCnt, 3, 2));
    for (int k = 2; k < kJknSpKinds; ++k)
      cut(JknRow(run(F::SpX, kJknSpPoints, 0, k)), 10);
    for (int k = 2; k < kJknSpKinds; ++k)
      cut(JknRow(run(F::SpY, kJknSpPoints, 0, k)), 10);
    line(F::MoritsuchiSw);
    line(F::MoritsuchiLayCnt);
    for (int k = 0, n = v.count(F::MoritsuchiLayCnt, kJknMoriLayers); k < n; ++k)
      line(JknItem(F::MoritsuchiLayTop, k), JknItem(F::MoritsuchiLayGamma, k),
           JknItem(F::MoritsuchiLayGammaW, k));
    // line A
    line(F::DoatsuKeiSw, F::RwlSeisCont, F::DoatsuNegZero, F::SurWRule, F::ZansuiLowSw);
    line(F::ENegRev, F::ENegAngleSw, F::BackAngleSw, F::Jb2ReactionSw, F::HikiRwlRule,
         F::HikiRwlDigits, F::PuRule);
    line(run(F::JknPtnOld, 4));
    line(F::JskajyuBearingSw, F::JskajyuStabSw);
    line(F::DoatsuInput);
    line(F::JknTopSw);
    line(F::TideTrialSw, F::TideTrialPitch);
  }

  // Line A + 7 to the end.
  if (v.group(G::KntNameSw))
    line(F::KntNameSw);
  if (v.group(G::Gai2204)) {
    line(run(F::GaiCnt, 5));
    for (int c = 0; c < 5; ++c)
      for (int r = 0; r < kJknGaiRows; ++r)
        gai_row(r, c);
  }
  if (v.group(G::MoritsuchiAngle))
    line(F::MoritsuchiAngleSw);
  if (v.group(G::Mound))
    for (int s = 0; s < kJknSections; ++s)
      line(JknItem(F::JbFpBearingSw, s), JknItem(F::JbMoundL1, s), JknItem(F::JbMoundS1, s),
           JknItem(F::JbMoundL2, s), JknItem(F::JbMoundS2, s));
  if (v.group(G::Excavation))
    for (int s = 0; s < kJknSections; ++s)
      line(JknItem(F::JbExcTl1, s), JknItem(F::JbExcTs1, s), JknItem(F::JbExcTl2, s),
           JknItem(F::JbExcTs2, s), JknItem(F::JbNqGammaSw, s));
  // The partial factors: (column, row) where a kind has several rows. The short form has C
  // before B, the full form B before C.
  if (v.group(G::PsfShort)) {
    line(F::MarumeRuleSw);
    line(F::PsfMethod);
    psf_rows({{F::PsfMu}, {F::PsfPh}, {F::PsfPv}, {F::PsfUnity}, {F::PsfRwl, 0, 0},
              {F::PsfRwl, 0, 1}, {F::PsfRwl, 0, 2}, {F::PsfRwl, 0, 3}, {F::PsfGamma, 0, 0},
              {F::PsfGamma, 0, 1}, {F::PsfGamma, 0, 2}, {F::PsfStruct}, {F::PsfKh}, {F::PsfKhC},
              {F::PsfKhB}},
             kJknPsfShort);
  }
  if (v.group(G::PsfHikiShort))
    psf_rows({{F::PsfHikiWave}, {F::PsfNegUplift}}, kJknPsfShort);
  if (v.group(G::BaseWidth)) {
    line(F::BaseWidthSw, F::BaseWidth);
    per_section(F::JbNrNqSw);
  }
  if (v.group(G::Cases)) {
    for (int t = 0; t < kJknTideRows; ++t)
      line(run(F::CaseSw, 3, 3 * t));
    line(run(F::CaseTide, kJknTideRows));
    line(run(F::CaseRwl, kJknTideRows));
    for (int t = 0; t < kJknTideRows; ++t)
      v.text(JknItem(F::CaseTideNm, t));
    for (int r = 0; r < 3; ++r)
      surcharge_row(r);
  }
  if (v.group(G::PsfSlipShort)) {
    line(run(F::PsfSlipZero, 2));
    for (int r = 0; r < kJknSlipRows; ++r)
      line(run(F::PsfSlip, 2, 0, r));
  }
  if (v.group(G::Snaka)) {
    line(F::SnakaK, F::SnakaF, F::SnakaLayCnt);
    for (int k = 0, n = v.count(F::SnakaLayCnt, kJknSnakaRows); k < n; ++k)
      line(JknItem(F::SnakaTop, k), JknItem(F::SnakaBot, k), JknItem(F::SnakaGamma, k),
           JknItem(F::SnakaGammaW, k));
    line(F::SnakaQ);
  }
  if (v.group(G::JskajyuCaseSw))
    line(F::JskajyuCaseSw);
  if (v.group(G::FaiTables))
    for (int s = 0, sections = v.count(F::JbCnt, kJknSections); s < sections; ++s) {
      line(JknItem(F::JbFaiCnt, s));
      for (int u = 0, n = v.count(JknItem(F::JbFaiCnt, s), kJknFaiRows); u < n; ++u)
        line(JknItem(F::JbFaiLv, s, u), JknItem(F::JbFaiN, s, u), JknItem(F::JbFaiThk, s, u),
             JknItem(F::JbFaiGamma, s, u), JknItem(F::JbFaiPvo, s, u), JknItem(F::JbFaiPhi, s, u));
      line(JknItem(F::JbFaiGammaSw, s), JknItem(F::JbFaiGammaAll, s), JknItem(F::JbFaiNSum, s),
           JknItem(F::JbFaiNAvg, s));
      line(JknItem(F::JbFaiPhiSum, s), JknItem(F::JbFaiPhiAvg, s), JknItem(F::JbFaiPhiUse, s));
    }
  if (v.group(G::PsfFull)) {
    line(F::PsfMethod);
    psf_rows({{F::PsfMu}, {F::PsfPh}, {F::PsfPv}, {F::PsfRwl, 0, 0}, {F::PsfRwl, 0, 1},
              {F::PsfRwl, 0, 2}, {F::PsfRwl, 0, 3}, {F::PsfGamma, 0, 0}, {F::PsfGamma, 0, 1},
              {F::PsfGamma, 0, 2}, {F::PsfGamma, 0, 3}, {F::PsfStruct}, {F::PsfKh}, {F::PsfKhB},
              {F::PsfKhC}, {F::PsfUnity}, {F::PsfHikiWave}, {F::PsfNegUplift}},
             kJknPsfCases);
    for (int r = 0; r < kJknSlipRows; ++r)
      line(run(F::PsfSlip, 3, 0, r));
  }
  if (v.group(G::Gai3016)) {
    line(run(F::GaiCnt, kJknCases));
    for (int c = 0; c < kJknCases; ++c)
      for (int r = 0, n = v.count(JknItem(F::GaiCnt, c), kJknGaiRows); r < n; ++r)
        gai_row(r, c);
  }
  if (v.group(G::HaatsuLow))
    line(F::HaatsuLowSw, F::HaatsuLowLv);
  if (v.group(G::SfScpClay))
    line(run(F::SfScpClay, 2));
  if (v.group(G::PsfShallow))
    line(run(F::PsfShallowSand, 3), run(F::PsfShallowClay, 3));
  if (v.group(G::SfAlso))
    line(F::SfAlso);
  if (v.group(G::GaiUse))
    for (int c = 0; c < kJknCases; ++c)
      for (int r = 0, n = v.count(JknItem(F::GaiCnt, c), kJknGaiRows); r < n; ++r)
        line(run_k(F::GaiUse, r, c, kJknPoints));
  if (v.group(G::SnakaSw))
    line(F::SnakaSw);
  if (v.group(G::Anka)) {
    line(F::AnkaOn);
    line(F::AnkaAlpha, F::AnkaX, F::AnkaY, F::AnkaPitch, F::AnkaSpare);
  }
  if (v.group(G::Surcharge34))
    for (int r = 3; r < kJknSurcharge; ++r)
      surcharge_row(r);
  if (v.group(G::BlkDivDir))
    line(F::BlkDivDir);
  if (v.group(G::AnkaTau)) {
    line(F::AnkaTauA, F::AnkaTau, run(F::AnkaFs, 3), F::AnkaRound, F::AnkaLmin);
    line(run(F::AnkaT, 3));
  }
  if (v.group(G::JbD3))
    per_section(F::JbD3);
  if (v.group(G::DoatsuRed))
    line(F::DoatsuRed);
  if (v.group(G::Gai3035))
    for (int c = 0; c < kJknCases; ++c) {
      line(JknItem(F::GaiCnt, c));
      for (int r = 0, n = v.count(JknItem(F::GaiCnt, c), kJknGaiRows); r < n; ++r) {
        v.text(JknItem(F::GaiName, r, c));
        line(JknItem(F::GaiV, r, c), JknItem(F::GaiH, r, c), JknItem(F::GaiX, r, c),
             JknItem(F::GaiY, r, c), run_k(F::GaiPsf, r, c, 5));
        line(run_k(F::GaiUse, r, c, kJknPoints));
      }
    }
  if (v.group(G::KntAnkaSw))
    line(run(F::KntAnkaSw, kJknPoints));
  if (v.group(G::AnkaTasFs))
    line(run(F::AnkaTasFs, 3));
  if (v.group(G::GaiMoment))
    for (int c = 0; c < kJknCases; ++c) {
      line(JknItem(F::GaiCnt, c));
      for (int r = 0, n = v.count(JknItem(F::GaiCnt, c), kJknGaiRows); r < n; ++r)
        line(JknItem(F::GaiMSw, r, c), JknItem(F::GaiMV, r, c), JknItem(F::GaiMH, r, c));
    }
  if (v.group(G::JknKhDigits))
    line(F::JknKhDigits);
  if (v.group(G::TentoDSw))
    line(F::TentoDSw);
  if (v.group(G::RockQa)) {
    per_section(F::JbRockQa);
    line(F::DosuiRwlSw, F::DosuiRwlGamma);
  }
  if (v.group(G::HaimenLaySw))
    line(run(F::HaimenLaySw, kJknLayers));
}

} // namespace lay
