// The earth-pressure file (the project's ".TD2", the engine's VNQDAP.CAL): the given
// earth-pressure tables of the load cases, in the form the conditions file's switch names.
#pragma once

#include <string>

#include "layouts/layout.h"

namespace lay {

inline constexpr int kDapTables = 9;  // one per load case
inline constexpr int kDapPoints = 16; // study points of a table
inline constexpr int kDapLevels = 16; // intervals of a study point

// The fields of the earth-pressure file, FIELD(id, name, value, kind, dims, reset, main, engine):
// [q] the q-th table of the file, [c] load case c's table, [c, i] its study point i, [c, i, j]
// interval j of that point. The columns as in the conditions file's list (jkn_layout.h), in the
// bindings' names: Table(c) the main program's table of case c (reading makes it active), t the
// engine's record of the point (g.dap_in_tbl[c][i]), notes its noted counts and lines.
#define QLV_DAP_FIELDS(FIELD)                                                                      \
  /* the single 0 of a file without tables */                                                      \
  FIELD(none, "constant", zero, other, 0, 0, (none), (pass_real))                                  \
  /* the tables written or read: the main program's active ones */                                 \
  FIELD(tables, "tables", whole, count, 0, 0, (count, tables_, "表の数"),                          \
        (count, tables_, "土圧の表の数"))                                                          \
  /* [q] the load case a table gives (0..8) */                                                     \
  FIELD(case_no, "Case", whole, code, 1, 0, (count, CaseOf(i), "ケース番号"),                      \
        (count, case_, "ケース番号"))                                                              \
  /* [q] the same in the numbering of files below 3005, which the engine never reads */            \
  FIELD(old_case_no, "Case (old number)", whole, code, 1, 0, (put, CaseOf(i)), (pass_real))        \
  /* files below 3015: "D_KYODO" intensities, "DOATSU" forces */                                   \
  FIELD(keyword, "form keyword", text, other, 0, "", (text, keyword_, TextForm{}), (pass_real))    \
  FIELD(points, "PointCnt", whole, count, 1, 0, (count, Table(i).PointCnt, "検討点数"),            \
        (count, notes.dap_points[i], "検討点数"))                                                  \
  /* [c, i] the force form: the file's V, H, MV, MH go to the engine's res as H, V, MH, MV */      \
  FIELD(v, "V", real, force, 2, 0, (put, Table(i).V.at(j)), (keep, t.res[1], dom::given_force))    \
  FIELD(h, "H", real, force, 2, 0, (put, Table(i).H.at(j)), (keep, t.res[0], dom::given_force))    \
  FIELD(mv, "MV", real, force, 2, 0, (put, Table(i).MV.at(j)), (keep, t.res[3], dom::given_force)) \
  FIELD(mh, "MH", real, force, 2, 0, (put, Table(i).MH.at(j)), (keep, t.res[2], dom::given_force)) \
  /* [c, i] the intensity form's intervals (the file holds them plus one) */                       \
  FIELD(intervals, "LevelCnt + 1", whole, count, 2, 0,                                             \
        (count, Table(i).LevelCnt.at(j), "区間数+1"), (own))                                       \
  /* [c, i, j] the interval's upper and lower level and the intensities there */                   \
  FIELD(lv_upper, "Lv upper", real, level, 3, 0, (put, Table(i).Lv.at(j).at(k)[0]),                \
        (keep, t.lv[k][0], dom::given_level))                                                      \
  FIELD(lv_lower, "Lv lower", real, level, 3, 0, (put, Table(i).Lv.at(j).at(k)[1]),                \
        (keep, t.lv[k][1], dom::given_level))                                                      \
  FIELD(pa_upper, "Pa upper", real, pressure, 3, 0, (put, Table(i).Pa.at(j).at(k)[0]),             \
        (keep, t.p[k][0], dom::given_intensity))                                                   \
  FIELD(pa_lower, "Pa lower", real, pressure, 3, 0, (put, Table(i).Pa.at(j).at(k)[1]),             \
        (keep, t.p[k][1], dom::given_intensity))

enum class DapField {
#define QLV_DAP_ID(id, ...) id,
  QLV_DAP_FIELDS(QLV_DAP_ID)
#undef QLV_DAP_ID
};

enum class DapGroup {
  file,         // 2200: projects older have no such file
  counted,      // 3015: the count of tables; older files name the form by a keyword
  case_numbers, // 3005: tables numbered by load case
};

namespace detail {
struct DapFieldOf {
  Field field;
  Value value;
};
inline constexpr DapFieldOf kDapFields[] = {
#define QLV_DAP_INFO(id, name, value, kind, dims, ...) {{name, Kind::kind, dims}, Value::value},
    QLV_DAP_FIELDS(QLV_DAP_INFO)
#undef QLV_DAP_INFO
};
} // namespace detail

constexpr Field field(DapField f) {
  return detail::kDapFields[static_cast<int>(f)].field;
}
constexpr Value value_of(DapField f) {
  return detail::kDapFields[static_cast<int>(f)].value;
}

// The load case a table number of a file below 3005 names: the old scheme numbered two tides by
// state; 0 stands for every number it did not use.
constexpr int dap_case_of_old_number(int old_case) {
  constexpr int kNewCase[] = {0, 1, 3, 4, 2, 5, 8};
  return old_case < 1 || old_case > 6 ? 0 : kNewCase[old_case];
}

// One table: its load case, its study-point count and the study points' lines.
template <class V> void walk_dap_table(V& v, int q, bool strengths, bool case_numbers) {
  using F = DapField;
  int c = 0;
  if (case_numbers) {
    const auto k = count(F::case_no, {q}, 0, kDapTables - 1);
    line(v, k);
    c = count_of(v, k);
  } else {
    line(v, key(F::old_case_no, {q}));
    c = dap_case_of_old_number(v.value(F::old_case_no, {q}));
  }
  const auto points = count(F::points, {c}, 0, kDapPoints);
  line(v, points);
  for (int i = 0; i < count_of(v, points); ++i) {
    if (!strengths) {
      line(v, at(F::v, c, i), at(F::h, c, i), at(F::mv, c, i), at(F::mh, c, i));
      continue;
    }
    const auto intervals = count(F::intervals, {c, i}, 1, kDapLevels + 1, 1);
    line(v, intervals);
    for (int j = 0; j < count_of(v, intervals); ++j)
      line(v, at(F::lv_upper, c, i, j), at(F::lv_lower, c, i, j), at(F::pa_upper, c, i, j),
           at(F::pa_lower, c, i, j));
  }
}

// The file, in the form `form` of the conditions file: 0 no tables, 1 intensities, any other the
// forces.
template <class V> void walk_dap(V& v, int form) {
  using F = DapField;
  if (!v.since(2200, DapGroup::file))
    return;
  if (!v.since(3015, DapGroup::counted)) {
    // A keyword names the form; the tables follow without their count up to the file's end.
    const std::string word = v.word(F::keyword, {});
    const bool strengths = word == "D_KYODO";
    if (!strengths && word != "DOATSU")
      return;
    const bool case_numbers = v.since(3005, DapGroup::case_numbers);
    for (int q = 0; v.more(); ++q)
      walk_dap_table(v, q, strengths, case_numbers);
    return;
  }
  if (form == 0)
    return line(v, at(F::none));
  const auto tables = count(F::tables, {}, 0, kDapTables);
  line(v, tables);
  for (int q = 0; q < count_of(v, tables); ++q)
    walk_dap_table(v, q, form == 1, true);
}

} // namespace lay
