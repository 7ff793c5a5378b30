// The earth-pressure file (the project's ".TD2", the engine's VNQDAP.CAL): the given
// earth-pressure tables of the load cases, in the form the conditions file's switch names.
#pragma once

#include <string>

#include "layouts/layout.h"

namespace lay {

inline constexpr int kDapTables = 9;  // one per load case
inline constexpr int kDapPoints = 16; // study points of a table
inline constexpr int kDapLevels = 16; // intervals of a study point

enum class DapField {
  none,        // the single 0 of a file without tables
  tables,      // how many tables follow
  case_no,     // the load case a table gives (0..8)
  old_case_no, // the same in the numbering of files below 3005
  keyword,     // files below 3015: "D_KYODO" intensities, "DOATSU" forces
  points,      // [case] study points of the table
  v,           // [case][point] the force form: V, H, MV, MH
  h,
  mv,
  mh,
  intervals, // [case][point] the intensity form's intervals (the file holds them plus one)
  lv_upper,  // [case][point][interval] the interval's upper and lower level
  lv_lower,
  pa_upper, // [case][point][interval] the intensity at the upper and the lower level
  pa_lower,
};

enum class DapGroup {
  file,         // 2200: projects older have no such file
  counted,      // 3015: the count of tables; older files name the form by a keyword
  case_numbers, // 3005: tables numbered by load case
};

constexpr Field field(DapField f) {
  switch (f) {
  case DapField::none:
    return {"constant", Kind::other, 0};
  case DapField::tables:
    return {"tables", Kind::count, 0};
  case DapField::case_no:
    return {"Case", Kind::code, 1};
  case DapField::old_case_no:
    return {"Case (old number)", Kind::code, 1};
  case DapField::keyword:
    return {"form keyword", Kind::other, 0};
  case DapField::points:
    return {"PointCnt", Kind::count, 1};
  case DapField::v:
    return {"V", Kind::force, 2};
  case DapField::h:
    return {"H", Kind::force, 2};
  case DapField::mv:
    return {"MV", Kind::force, 2};
  case DapField::mh:
    return {"MH", Kind::force, 2};
  case DapField::intervals:
    return {"LevelCnt + 1", Kind::count, 2};
  case DapField::lv_upper:
    return {"Lv upper", Kind::level, 3};
  case DapField::lv_lower:
    return {"Lv lower", Kind::level, 3};
  case DapField::pa_upper:
    return {"Pa upper", Kind::pressure, 3};
  case DapField::pa_lower:
    return {"Pa lower", Kind::pressure, 3};
  }
  return {};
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
