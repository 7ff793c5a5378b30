// The conditions file (the project's ".TJ2", the engine's "VNQJKN.CAL"), stated once: every
// line, top to bottom, with the field of each item and the data version that first wrote each
// group of lines. The main program writes and reads it into its project, the engine reads it into
// its table, and the tests take its lines and fields from here.
#pragma once

#include <initializer_list>

#include "layouts/layout.h"

namespace lay {

// What an item of the file holds.
enum class JknValue {
  whole, // a whole number
  real,  // a number
  text,  // a whole line of text
  zero,  // the constant 0, written as an integer; no program keeps it
};

// The fields of the conditions file: X(id, value, kind). The indices of an element, where the
// walk gives them: [i] an element; [s] a ground section; [r, c] a row of a load case, [r, c, k]
// its element k; [k, e] a backfill layer and its column; [s, u] row u of section s's table.
#define QLV_JKN_FIELDS(X)                                                                          \
  X(DatVersion, whole, code)                                                                       \
  X(JknFileTitle, text, other)                                                                     \
  X(JknDate, whole, other)                                                                         \
  X(JknTime, whole, other)                                                                         \
  X(GyomuNm, text, other)                                                                          \
  X(Kijun, whole, code)                                                                            \
  X(JknSeismicOn, whole, code)                                                                     \
  X(JknTideOld, real, level)                                                                       \
  X(JknSpare1, whole, other)                                                                       \
  X(MikakeKhSw, whole, code)                                                                       \
  X(JknKh, real, seismic)                                                                          \
  X(HaimenSw, whole, code)                                                                         \
  X(Constant, zero, other)                                                                         \
  X(Kl2SurSw, whole, code)                                                                         \
  X(GammaW, real, unit_weight)                                                                     \
  X(JbCnt, whole, count)                                                                           \
  X(BlkCnt, whole, count)                                                                          \
  X(KntCnt, whole, count)                                                                          \
  X(GaiCnt, whole, count)                                                                          \
  X(SfSlide, real, factor)                                                                         \
  X(SfTurn, real, factor)                                                                          \
  X(SfSand, real, factor)                                                                          \
  X(SfToeQa, real, pressure)                                                                       \
  X(SfHensin, real, factor)                                                                        \
  X(JskajyuX1Short, real, x_position)                                                              \
  X(JskajyuX2Short, real, x_position)                                                              \
  X(JskajyuQShort, real, pressure)                                                                 \
  X(HaimenBeta, real, angle)                                                                       \
  X(HaimenPhi, real, angle)                                                                        \
  X(HaimenDelta, real, angle)                                                                      \
  X(HaimenGamma, real, unit_weight)                                                                \
  X(JbType, whole, code)                                                                           \
  X(JbGammaA, real, unit_weight)                                                                   \
  X(JbGammaB, real, unit_weight)                                                                   \
  X(JbDs, real, thickness)                                                                         \
  X(JbDn, real, depth)                                                                             \
  X(JbBeta, real, factor)                                                                          \
  X(JbNr, real, coefficient)                                                                       \
  X(JbNq, real, coefficient)                                                                       \
  X(JbPhi, real, angle)                                                                            \
  X(JbNAvg, real, other)                                                                           \
  X(JbPhiFormula, whole, code)                                                                     \
  X(JbClayK, real, coefficient)                                                                    \
  X(JbClayC, real, pressure)                                                                       \
  X(JbScpAlpha, real, coefficient)                                                                 \
  X(JbScpPhi, real, angle)                                                                         \
  X(JbScpGamma, real, unit_weight)                                                                 \
  X(JbScpNr, real, coefficient)                                                                    \
  X(JbScpNq, real, coefficient)                                                                    \
  X(JbScpK, real, coefficient)                                                                     \
  X(JbScpC, real, pressure)                                                                        \
  X(GaiName, text, other)                                                                          \
  X(GaiV, real, force)                                                                             \
  X(GaiH, real, force)                                                                             \
  X(GaiX, real, x_position)                                                                        \
  X(GaiY, real, level)                                                                             \
  X(MoritsuchiCnt, whole, count)                                                                   \
  X(MoritsuchiX, real, x_position)                                                                 \
  X(MoritsuchiY, real, level)                                                                      \
  X(MoritsuchiSpare, real, other)                                                                  \
  X(SpCnt, whole, count)                                                                           \
  X(SpX, real, length)                                                                             \
  X(SpY, real, level)                                                                              \
  X(JknHikiOn, whole, code)                                                                        \
  X(WaveFormula, whole, code)                                                                      \
  X(HikiOldTideSw, whole, code)                                                                    \
  X(HikiOldTideLv, real, level)                                                                    \
  X(HikiOldTideNm, text, other)                                                                    \
  X(HikiOldVal, real, other)                                                                       \
  X(HikiOldCoef, real, other)                                                                      \
  X(HikiOldSw, whole, other)                                                                       \
  X(HikiOldName, text, other)                                                                      \
  X(WaveLenSw, whole, code)                                                                        \
  X(UpliftOff, whole, code)                                                                        \
  X(ZansuiOff, whole, code)                                                                        \
  X(WaveHd, real, length)                                                                          \
  X(WaveT, real, other)                                                                            \
  X(WaveL, real, length)                                                                           \
  X(WaveZa, real, level)                                                                           \
  X(WaveZb, real, level)                                                                           \
  X(KntToeX, real, x_position)                                                                     \
  X(KntToeY, real, level)                                                                          \
  X(JbGammaC, real, unit_weight)                                                                   \
  X(DosuiSw, whole, code)                                                                          \
  X(SfClay, real, factor)                                                                          \
  X(SfScpSand, real, factor)                                                                       \
  X(DosuiGroundSw, whole, code)                                                                    \
  X(DosuiGroundLv, real, level)                                                                    \
  X(JskajyuQ2200, real, pressure)                                                                  \
  X(JknSpare2, whole, other)                                                                       \
  X(JknTopLv, real, level)                                                                         \
  X(JbClayCLv, real, level)                                                                        \
  X(JbScpCLv, real, level)                                                                         \
  X(MoritsuchiSw, whole, code)                                                                     \
  X(MoritsuchiLayCnt, whole, count)                                                                \
  X(MoritsuchiLayTop, real, level)                                                                 \
  X(MoritsuchiLayGamma, real, unit_weight)                                                         \
  X(MoritsuchiLayGammaW, real, unit_weight)                                                        \
  X(DoatsuKeiSw, whole, code)                                                                      \
  X(RwlSeisCont, whole, code)                                                                      \
  X(DoatsuNegZero, whole, code)                                                                    \
  X(SurWRule, whole, code)                                                                         \
  X(ZansuiLowSw, whole, code)                                                                      \
  X(ENegRev, whole, code)                                                                          \
  X(ENegAngleSw, whole, code)                                                                      \
  X(BackAngleSw, whole, code)                                                                      \
  X(Jb2ReactionSw, whole, code)                                                                    \
  X(HikiRwlRule, whole, code)                                                                      \
  X(HikiRwlDigits, whole, count)                                                                   \
  X(PuRule, whole, code)                                                                           \
  X(JknPtnOld, whole, code)                                                                        \
  X(JskajyuBearingSw, whole, code)                                                                 \
  X(JskajyuStabSw, whole, code)                                                                    \
  X(DoatsuInput, whole, code)                                                                      \
  X(JknTopSw, whole, code)                                                                         \
  X(TideTrialSw, whole, code)                                                                      \
  X(TideTrialPitch, real, length)                                                                  \
  X(KntNameSw, whole, code)                                                                        \
  X(MoritsuchiAngleSw, whole, code)                                                                \
  X(JbFpBearingSw, whole, code)                                                                    \
  X(JbMoundL1, real, width)                                                                        \
  X(JbMoundS1, real, width)                                                                        \
  X(JbMoundL2, real, width)                                                                        \
  X(JbMoundS2, real, width)                                                                        \
  X(JbExcTl1, real, width)                                                                         \
  X(JbExcTs1, real, width)                                                                         \
  X(JbExcTl2, real, width)                                                                         \
  X(JbExcTs2, real, width)                                                                         \
  X(JbNqGammaSw, whole, code)                                                                      \
  X(MarumeRuleSw, whole, code)                                                                     \
  X(PsfMethod, whole, code)                                                                        \
  X(PsfMu, real, factor)                                                                           \
  X(PsfPh, real, factor)                                                                           \
  X(PsfPv, real, factor)                                                                           \
  X(PsfUnity, real, factor)                                                                        \
  X(PsfRwl, real, factor)                                                                          \
  X(PsfGamma, real, factor)                                                                        \
  X(PsfStruct, real, factor)                                                                       \
  X(PsfKh, real, factor)                                                                           \
  X(PsfKhB, real, factor)                                                                          \
  X(PsfKhC, real, factor)                                                                          \
  X(PsfHikiWave, real, factor)                                                                     \
  X(PsfNegUplift, real, factor)                                                                    \
  X(BaseWidthSw, whole, code)                                                                      \
  X(BaseWidth, real, length)                                                                       \
  X(JbNrNqSw, whole, code)                                                                         \
  X(CaseSw, whole, code)                                                                           \
  X(CaseTide, real, level)                                                                         \
  X(CaseRwl, real, level)                                                                          \
  X(CaseTideNm, text, other)                                                                       \
  X(JskajyuX1, real, x_position)                                                                   \
  X(JskajyuX2, real, x_position)                                                                   \
  X(JskajyuQ, real, pressure)                                                                      \
  X(PsfSlipZero, zero, other)                                                                      \
  X(PsfSlip, real, factor)                                                                         \
  X(SnakaK, real, coefficient)                                                                     \
  X(SnakaF, real, coefficient)                                                                     \
  X(SnakaLayCnt, whole, count)                                                                     \
  X(SnakaTop, real, level)                                                                         \
  X(SnakaBot, real, level)                                                                         \
  X(SnakaGamma, real, unit_weight)                                                                 \
  X(SnakaGammaW, real, unit_weight)                                                                \
  X(SnakaQ, real, pressure)                                                                        \
  X(JskajyuCaseSw, whole, code)                                                                    \
  X(JbFaiCnt, whole, count)                                                                        \
  X(JbFaiLv, real, level)                                                                          \
  X(JbFaiN, real, other)                                                                           \
  X(JbFaiThk, real, thickness)                                                                     \
  X(JbFaiGamma, real, unit_weight)                                                                 \
  X(JbFaiPvo, real, pressure)                                                                      \
  X(JbFaiPhi, real, angle)                                                                         \
  X(JbFaiGammaSw, whole, code)                                                                     \
  X(JbFaiGammaAll, real, unit_weight)                                                              \
  X(JbFaiNSum, real, other)                                                                        \
  X(JbFaiNAvg, real, other)                                                                        \
  X(JbFaiPhiSum, real, angle)                                                                      \
  X(JbFaiPhiAvg, real, angle)                                                                      \
  X(JbFaiPhiUse, real, angle)                                                                      \
  X(HaatsuLowSw, whole, code)                                                                      \
  X(HaatsuLowLv, real, level)                                                                      \
  X(SfScpClay, real, factor)                                                                       \
  X(PsfShallowSand, real, factor)                                                                  \
  X(PsfShallowClay, real, factor)                                                                  \
  X(SfAlso, whole, code)                                                                           \
  X(GaiUse, whole, code)                                                                           \
  X(SnakaSw, whole, code)                                                                          \
  X(AnkaOn, whole, code)                                                                           \
  X(AnkaAlpha, real, angle)                                                                        \
  X(AnkaX, real, x_position)                                                                       \
  X(AnkaY, real, level)                                                                            \
  X(AnkaPitch, real, length)                                                                       \
  X(AnkaSpare, whole, other)                                                                       \
  X(BlkDivDir, whole, code)                                                                        \
  X(AnkaTauA, real, pressure)                                                                      \
  X(AnkaTau, real, pressure)                                                                       \
  X(AnkaFs, real, factor)                                                                          \
  X(AnkaRound, real, length)                                                                       \
  X(AnkaLmin, real, length)                                                                        \
  X(AnkaT, real, force)                                                                            \
  X(JbD3, real, thickness)                                                                         \
  X(DoatsuRed, real, factor)                                                                       \
  X(GaiPsf, real, factor)                                                                          \
  X(KntAnkaSw, whole, code)                                                                        \
  X(AnkaTasFs, real, factor)                                                                       \
  X(GaiMSw, whole, code)                                                                           \
  X(GaiMV, real, force)                                                                            \
  X(GaiMH, real, force)                                                                            \
  X(JknKhDigits, whole, code)                                                                      \
  X(TentoDSw, whole, code)                                                                         \
  X(JbRockQa, real, pressure)                                                                      \
  X(DosuiRwlSw, whole, code)                                                                       \
  X(DosuiRwlGamma, real, unit_weight)                                                              \
  X(HaimenLaySw, whole, code)

enum class JknField {
#define QLV_JKN_ID(id, value, kind) id,
  QLV_JKN_FIELDS(QLV_JKN_ID)
#undef QLV_JKN_ID
};

namespace detail {
struct JknFieldOf {
  Field field;
  JknValue value;
};
inline constexpr JknFieldOf kJknFields[] = {
#define QLV_JKN_INFO(id, value, kind) {{#id, Kind::kind}, JknValue::value},
    QLV_JKN_FIELDS(QLV_JKN_INFO)
#undef QLV_JKN_INFO
};
} // namespace detail

constexpr Field field(JknField f) {
  return detail::kJknFields[static_cast<int>(f)].field;
}
constexpr JknValue value_of(JknField f) {
  return detail::kJknFields[static_cast<int>(f)].value;
}

// The groups of lines, in file order, each named after its first field (the version that first
// wrote it is given where the walk meets it). The legacy layout (no line 1) held the head alone,
// or with the receding-wave lines and the overburden's weights (1130).
enum class JknGroup {
  VersionLine,
  Head,    // lines 2 to 123: every version
  HikiOld, // receding-wave items, toes
  GammaC,  // the overburden's unit weights
  DosuiSw, // DosuiSw .. the other forces of case 2
  DosuiGround,
  Surcharge2200, // the surcharge short form of cases 2..4 .. TideTrialSw
  KntNameSw,
  Gai2204, // counts and rows of cases 0..4
  MoritsuchiAngle,
  Mound,
  Excavation,
  PsfShort, // MarumeRuleSw, PsfMethod and the short partial-factor rows
  PsfHikiShort,
  BaseWidth,
  Cases, // CaseSw .. the full surcharge rows 0..2
  PsfSlipShort,
  Snaka,
  JskajyuCaseSw,
  FaiTables,
  PsfFull,
  Gai3016,
  HaatsuLow,
  SfScpClay,
  PsfShallow,
  SfAlso,
  GaiUse,
  SnakaSw,
  Anka,
  Surcharge34,
  BlkDivDir,
  AnkaTau,
  JbD3,
  DoatsuRed,
  Gai3035,
  KntAnkaSw,
  AnkaTasFs,
  GaiMoment,
  JknKhDigits,
  TentoDSw,
  RockQa,
  HaimenLaySw,
};

// The version of the legacy layout that held the group (0: none did).
constexpr int legacy_since(JknGroup g) {
  return g == JknGroup::HikiOld || g == JknGroup::GammaC ? 1130 : 0;
}

// The data version the writers write: that of the group added last.
inline constexpr int kJknVersion = 3044;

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

template <class V> void walk_jkn(V& v) {
  using F = JknField;
  using G = JknGroup;
  using It = Item<JknField>;
  // A name line and the line of V, H, X, Y of other force r of case c.
  auto gai_row = [&](int r, int c) {
    v.text(F::GaiName, {r, c});
    line(v, at(F::GaiV, r, c), at(F::GaiH, r, c), at(F::GaiX, r, c), at(F::GaiY, r, c));
  };
  // Surcharge range r in full form: its x range and the intensities of the nine cases.
  auto surcharge_row = [&](int r) {
    line(v, at(F::JskajyuX1, r), at(F::JskajyuX2, r), run(F::JskajyuQ, kJknCases, {r, 0}, 1));
  };
  auto per_section = [&](F f) { line(v, run(f, kJknSections)); };
  // Partial-factor rows of n columns: [column, row of its kind].
  auto psf_rows = [&](std::initializer_list<It> rows, int n) {
    for (const It& r : rows)
      line(v, run(r.id, n, {0, r.ix[1]}));
  };
  // The counts of the lines that follow them, and those read before.
  const It jb_cnt = count(F::JbCnt, {}, 0, kJknSections);
  auto gai_cnt = [](int c) { return count(F::GaiCnt, {c}, 0, kJknGaiRows); };

  // Line 1 and lines 2 to 123.
  if (v.since(2000, G::VersionLine))
    line(v, at(F::DatVersion));
  if (!v.since(0, G::Head))
    return;
  v.text(F::JknFileTitle, {});
  line(v, run(F::JknDate, 3));
  line(v, run(F::JknTime, 3));
  v.text(F::GyomuNm, {});
  line(v, at(F::Kijun));
  line(v, at(F::JknSeismicOn));
  line(v, run(F::JknTideOld, 8));
  line(v, at(F::JknSpare1));
  line(v, at(F::MikakeKhSw));
  line(v, run(F::JknKh, 8));
  line(v, at(F::HaimenSw));
  line(v, at(F::Constant));
  line(v, at(F::Kl2SurSw));
  line(v, at(F::GammaW));
  line(v, at(F::Constant));
  line(v, at(F::Constant));
  line(v, jb_cnt);
  line(v, at(F::BlkCnt));
  line(v, count(F::KntCnt, {}, 0, kJknPoints));
  line(v, gai_cnt(0), gai_cnt(1));
  for (F f : {F::SfSlide, F::SfTurn, F::SfSand, F::SfToeQa, F::SfHensin})
    line(v, run(f, 2));
  line(v, run(F::JskajyuX1Short, 4));
  line(v, run(F::JskajyuX2Short, 4));
  for (int c = 0; c < 2; ++c) // [range, case]
    line(v, run(F::JskajyuQShort, 4, {0, c}));
  line(v, at(F::HaimenBeta));
  cut(v, 8, run(F::HaimenPhi, kJknLayers));
  for (int e = 0; e < 2; ++e) // normal, seismic
    cut(v, 8, run(F::HaimenDelta, kJknLayers, {0, e}));
  for (int e = 0; e < 2; ++e) // wet, submerged
    cut(v, 8, run(F::HaimenGamma, kJknLayers, {0, e}));
  for (int s = 0; s < kJknSections; ++s) {
    line(v, at(F::JbType, s));
    for (F f : {F::JbGammaA, F::JbGammaB, F::JbDs, F::JbDn})
      line(v, run(f, 2, {s, 0}, 1));
    line(v, at(F::JbBeta, s), at(F::JbNr, s), at(F::JbNq, s), at(F::JbPhi, s), at(F::JbNAvg, s),
         at(F::JbPhiFormula, s));
    line(v, at(F::JbClayK, s), at(F::JbClayC, s));
    line(v, at(F::JbScpAlpha, s), at(F::JbScpPhi, s), at(F::JbScpGamma, s), at(F::JbScpNr, s),
         at(F::JbScpNq, s), at(F::JbScpK, s), at(F::JbScpC, s));
  }
  for (int c = 0; c < 2; ++c)
    for (int r = 0; r < 3; ++r)
      gai_row(r, c);
  line(v, count(F::MoritsuchiCnt, {}, 0, kJknMoriPoints));
  cut(v, 8, run(F::MoritsuchiX, kJknMoriPoints));
  cut(v, 8, run(F::MoritsuchiY, kJknMoriPoints));
  for (int r = 0; r < 2; ++r)
    cut(v, 8, run(F::MoritsuchiSpare, 16, {0, r}));
  line(v, count(F::SpCnt, {0}, 0, kJknSpPoints), count(F::SpCnt, {1}, 0, kJknSpPoints));
  for (int k = 0; k < 2; ++k) // [point, kind]
    cut(v, 10, run(F::SpX, kJknSpPoints, {0, k}));
  for (int k = 0; k < 2; ++k)
    cut(v, 10, run(F::SpY, kJknSpPoints, {0, k}));

  // Lines 124 to 161.
  if (v.since(2000, G::HikiOld)) {
    line(v, at(F::JknHikiOn));
    line(v, at(F::WaveFormula));
    line(v, run(F::HikiOldTideSw, 4));
    line(v, run(F::HikiOldTideLv, 4));
    for (int t = 0; t < 4; ++t)
      v.text(F::HikiOldTideNm, {t});
    line(v, run(F::HikiOldVal, 4));
    line(v, at(F::HikiOldCoef));
    line(v, at(F::HikiOldSw));
    for (int t = 0; t < 4; ++t)
      v.text(F::HikiOldName, {t});
    for (F f : {F::WaveLenSw, F::UpliftOff, F::ZansuiOff, F::WaveHd, F::WaveT, F::WaveL, F::WaveZa,
                F::WaveZb})
      line(v, run(f, 4));
    for (int k = 0; k < kJknPoints; ++k) // [point, front 0 or rear 1]
      line(v, at(F::KntToeX, k, 0), at(F::KntToeY, k, 0), at(F::KntToeX, k, 1),
           at(F::KntToeY, k, 1));
  }
  // Lines 162 to 166.
  if (v.since(2000, G::GammaC))
    for (int s = 0; s < kJknSections; ++s)
      line(v, run(F::JbGammaC, 2, {s, 0}, 1));
  // Lines 167 to 179.
  if (v.since(2000, G::DosuiSw)) {
    line(v, at(F::DosuiSw));
    line(v, run(F::SfClay, 2));
    line(v, run(F::SfScpSand, 2));
    cut(v, 8, run(F::HaimenGamma, kJknLayers, {0, 2})); // saturated
    line(v, gai_cnt(2));
    for (int r = 0; r < 3; ++r)
      gai_row(r, 2);
  }
  if (v.since(2133, G::DosuiGround))
    line(v, at(F::DosuiGroundSw), at(F::DosuiGroundLv));

  // Lines 180 to A + 6.
  if (v.since(2200, G::Surcharge2200)) {
    for (int n = 0; n < 3; ++n) // ranges 0..2 of cases 2, 3, 4 in the old column order: [range, n]
      line(v, run(F::JskajyuQ2200, 3, {0, n}));
    line(v, at(F::JknSpare2));
    line(v, at(F::JknTopLv));
    per_section(F::JbClayCLv);
    per_section(F::JbScpCLv);
    line(v, count(F::SpCnt, {2}, 0, kJknSpPoints), count(F::SpCnt, {3}, 0, kJknSpPoints),
         count(F::SpCnt, {4}, 0, kJknSpPoints));
    for (int k = 2; k < kJknSpKinds; ++k)
      cut(v, 10, run(F::SpX, kJknSpPoints, {0, k}));
    for (int k = 2; k < kJknSpKinds; ++k)
      cut(v, 10, run(F::SpY, kJknSpPoints, {0, k}));
    line(v, at(F::MoritsuchiSw));
    const It layers = count(F::MoritsuchiLayCnt, {}, 0, kJknMoriLayers);
    line(v, layers);
    for (int k = 0; k < count_of(v, layers); ++k)
      line(v, at(F::MoritsuchiLayTop, k), at(F::MoritsuchiLayGamma, k),
           at(F::MoritsuchiLayGammaW, k));
    // line A
    line(v, at(F::DoatsuKeiSw), at(F::RwlSeisCont), at(F::DoatsuNegZero), at(F::SurWRule),
         at(F::ZansuiLowSw));
    line(v, at(F::ENegRev), at(F::ENegAngleSw), at(F::BackAngleSw), at(F::Jb2ReactionSw),
         at(F::HikiRwlRule), at(F::HikiRwlDigits), at(F::PuRule));
    line(v, run(F::JknPtnOld, 4));
    line(v, at(F::JskajyuBearingSw), at(F::JskajyuStabSw));
    line(v, at(F::DoatsuInput));
    line(v, at(F::JknTopSw));
    line(v, at(F::TideTrialSw), at(F::TideTrialPitch));
  }

  // Line A + 7 to the end.
  if (v.since(2203, G::KntNameSw))
    line(v, at(F::KntNameSw));
  if (v.since(2204, G::Gai2204)) {
    line(v, gai_cnt(0), gai_cnt(1), gai_cnt(2), gai_cnt(3), gai_cnt(4));
    for (int c = 0; c < 5; ++c)
      for (int r = 0; r < kJknGaiRows; ++r)
        gai_row(r, c);
  }
  if (v.since(2204, G::MoritsuchiAngle))
    line(v, at(F::MoritsuchiAngleSw));
  if (v.since(2300, G::Mound))
    for (int s = 0; s < kJknSections; ++s)
      line(v, at(F::JbFpBearingSw, s), at(F::JbMoundL1, s), at(F::JbMoundS1, s),
           at(F::JbMoundL2, s), at(F::JbMoundS2, s));
  if (v.since(2301, G::Excavation))
    for (int s = 0; s < kJknSections; ++s)
      line(v, at(F::JbExcTl1, s), at(F::JbExcTs1, s), at(F::JbExcTl2, s), at(F::JbExcTs2, s),
           at(F::JbNqGammaSw, s));
  // The partial factors: [column, row] where a kind has several rows. The short form has C
  // before B, the full form B before C.
  if (v.since(3002, G::PsfShort)) {
    line(v, at(F::MarumeRuleSw));
    line(v, at(F::PsfMethod));
    psf_rows({at(F::PsfMu), at(F::PsfPh), at(F::PsfPv), at(F::PsfUnity), at(F::PsfRwl, 0, 0),
              at(F::PsfRwl, 0, 1), at(F::PsfRwl, 0, 2), at(F::PsfRwl, 0, 3), at(F::PsfGamma, 0, 0),
              at(F::PsfGamma, 0, 1), at(F::PsfGamma, 0, 2), at(F::PsfStruct), at(F::PsfKh),
              at(F::PsfKhC), at(F::PsfKhB)},
             kJknPsfShort);
  }
  if (v.since(3003, G::PsfHikiShort))
    psf_rows({at(F::PsfHikiWave), at(F::PsfNegUplift)}, kJknPsfShort);
  if (v.since(3004, G::BaseWidth)) {
    line(v, at(F::BaseWidthSw), at(F::BaseWidth));
    per_section(F::JbNrNqSw);
  }
  if (v.since(3005, G::Cases)) {
    for (int t = 0; t < kJknTideRows; ++t)
      line(v, run(F::CaseSw, 3, {3 * t}));
    line(v, run(F::CaseTide, kJknTideRows));
    line(v, run(F::CaseRwl, kJknTideRows));
    for (int t = 0; t < kJknTideRows; ++t)
      v.text(F::CaseTideNm, {t});
    for (int r = 0; r < 3; ++r)
      surcharge_row(r);
  }
  if (v.since(3006, G::PsfSlipShort)) {
    line(v, run(F::PsfSlipZero, 2));
    for (int r = 0; r < kJknSlipRows; ++r) // [column, row]
      line(v, run(F::PsfSlip, 2, {0, r}));
  }
  if (v.since(3008, G::Snaka)) {
    const It rows = count(F::SnakaLayCnt, {}, 0, kJknSnakaRows);
    line(v, at(F::SnakaK), at(F::SnakaF), rows);
    for (int k = 0; k < count_of(v, rows); ++k)
      line(v, at(F::SnakaTop, k), at(F::SnakaBot, k), at(F::SnakaGamma, k), at(F::SnakaGammaW, k));
    line(v, at(F::SnakaQ));
  }
  if (v.since(3009, G::JskajyuCaseSw))
    line(v, at(F::JskajyuCaseSw));
  if (v.since(3011, G::FaiTables))
    for (int s = 0; s < count_of(v, jb_cnt); ++s) { // [section, row]
      const It rows = count(F::JbFaiCnt, {s}, 0, kJknFaiRows);
      line(v, rows);
      for (int u = 0; u < count_of(v, rows); ++u)
        line(v, at(F::JbFaiLv, s, u), at(F::JbFaiN, s, u), at(F::JbFaiThk, s, u),
             at(F::JbFaiGamma, s, u), at(F::JbFaiPvo, s, u), at(F::JbFaiPhi, s, u));
      line(v, at(F::JbFaiGammaSw, s), at(F::JbFaiGammaAll, s), at(F::JbFaiNSum, s),
           at(F::JbFaiNAvg, s));
      line(v, at(F::JbFaiPhiSum, s), at(F::JbFaiPhiAvg, s), at(F::JbFaiPhiUse, s));
    }
  if (v.since(3013, G::PsfFull)) {
    line(v, at(F::PsfMethod));
    psf_rows({at(F::PsfMu), at(F::PsfPh), at(F::PsfPv), at(F::PsfRwl, 0, 0), at(F::PsfRwl, 0, 1),
              at(F::PsfRwl, 0, 2), at(F::PsfRwl, 0, 3), at(F::PsfGamma, 0, 0),
              at(F::PsfGamma, 0, 1), at(F::PsfGamma, 0, 2), at(F::PsfGamma, 0, 3), at(F::PsfStruct),
              at(F::PsfKh), at(F::PsfKhB), at(F::PsfKhC), at(F::PsfUnity), at(F::PsfHikiWave),
              at(F::PsfNegUplift)},
             kJknPsfCases);
    for (int r = 0; r < kJknSlipRows; ++r)
      line(v, run(F::PsfSlip, 3, {0, r}));
  }
  if (v.since(3016, G::Gai3016)) {
    line(v, gai_cnt(0), gai_cnt(1), gai_cnt(2), gai_cnt(3), gai_cnt(4), gai_cnt(5), gai_cnt(6),
         gai_cnt(7), gai_cnt(8));
    for (int c = 0; c < kJknCases; ++c)
      for (int r = 0; r < count_of(v, gai_cnt(c)); ++r)
        gai_row(r, c);
  }
  if (v.since(3017, G::HaatsuLow))
    line(v, at(F::HaatsuLowSw), at(F::HaatsuLowLv));
  if (v.since(3018, G::SfScpClay))
    line(v, run(F::SfScpClay, 2));
  if (v.since(3019, G::PsfShallow))
    line(v, run(F::PsfShallowSand, 3), run(F::PsfShallowClay, 3));
  if (v.since(3021, G::SfAlso))
    line(v, at(F::SfAlso));
  if (v.since(3022, G::GaiUse))
    for (int c = 0; c < kJknCases; ++c)
      for (int r = 0; r < count_of(v, gai_cnt(c)); ++r)
        line(v, run(F::GaiUse, kJknPoints, {r, c, 0}, 2));
  if (v.since(3023, G::SnakaSw))
    line(v, at(F::SnakaSw));
  if (v.since(3024, G::Anka)) {
    line(v, at(F::AnkaOn));
    line(v, at(F::AnkaAlpha), at(F::AnkaX), at(F::AnkaY), at(F::AnkaPitch), at(F::AnkaSpare));
  }
  if (v.since(3026, G::Surcharge34))
    for (int r = 3; r < kJknSurcharge; ++r)
      surcharge_row(r);
  if (v.since(3028, G::BlkDivDir))
    line(v, at(F::BlkDivDir));
  if (v.since(3030, G::AnkaTau)) {
    line(v, at(F::AnkaTauA), at(F::AnkaTau), run(F::AnkaFs, 3), at(F::AnkaRound), at(F::AnkaLmin));
    line(v, run(F::AnkaT, 3));
  }
  if (v.since(3031, G::JbD3))
    per_section(F::JbD3);
  if (v.since(3034, G::DoatsuRed))
    line(v, at(F::DoatsuRed));
  if (v.since(3035, G::Gai3035))
    for (int c = 0; c < kJknCases; ++c) {
      line(v, gai_cnt(c));
      for (int r = 0; r < count_of(v, gai_cnt(c)); ++r) {
        v.text(F::GaiName, {r, c});
        line(v, at(F::GaiV, r, c), at(F::GaiH, r, c), at(F::GaiX, r, c), at(F::GaiY, r, c),
             run(F::GaiPsf, 5, {r, c, 0}, 2));
        line(v, run(F::GaiUse, kJknPoints, {r, c, 0}, 2));
      }
    }
  if (v.since(3036, G::KntAnkaSw))
    line(v, run(F::KntAnkaSw, kJknPoints));
  if (v.since(3038, G::AnkaTasFs))
    line(v, run(F::AnkaTasFs, 3));
  if (v.since(3039, G::GaiMoment))
    for (int c = 0; c < kJknCases; ++c) {
      line(v, gai_cnt(c));
      for (int r = 0; r < count_of(v, gai_cnt(c)); ++r)
        line(v, at(F::GaiMSw, r, c), at(F::GaiMV, r, c), at(F::GaiMH, r, c));
    }
  if (v.since(3040, G::JknKhDigits))
    line(v, at(F::JknKhDigits));
  if (v.since(3041, G::TentoDSw))
    line(v, at(F::TentoDSw));
  if (v.since(3043, G::RockQa)) {
    per_section(F::JbRockQa);
    line(v, at(F::DosuiRwlSw), at(F::DosuiRwlGamma));
  }
  if (v.since(3044, G::HaimenLaySw))
    line(v, run(F::HaimenLaySw, kJknLayers));
}

} // namespace lay
