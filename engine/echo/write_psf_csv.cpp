/*
 * Writes the partial factors held in g as comma-separated text: two heading lines, one row per
 * factor, then the three-value rows in two groups. Small row tables give the printed order and
 * labels, which differ from the storage order. The text is gathered in memory and goes to disk in
 * a single write after the last row.
 */
#include "engine/echo/write_psf_csv.h"

#include <string>

#include "engine/core/chk_lines.h"
#include "engine/core/engine_file.h"
#include "engine/core/engine_run.h"
#include "engine/core/tables.h"
#include "platform/file_lookup.h"
#include "report_files/check_files.h"

namespace eng {
namespace {

constexpr char kFailure[] = "部分係数CSV  %s OPEN不可";

constexpr char kStateHead[] = ",,,常時,,,,地震時,,,,引波時";
// A row has an empty cell, a label and then the table's columns: column 0 falls under 特性値 and
// columns 1 to 12 form three groups of four, each state name standing over the first of its group.
constexpr char kCheckHead[] = ",,特性値,滑  動,転  倒,平均値,支持力,滑  動,転  倒,平均値,支持力,"
                              "滑  動,転  倒,平均値,支持力";

struct FactorRow {
  const char* label;
  // Index into psf_tbl, not the place in the listing.
  int row;
};

// The structural analysis factor (row 11) is listed after the surcharge (row 15).
constexpr FactorRow kFactorRows[] = {
    {",摩擦係数", 0},    {",水平土圧", 1},        {",鉛直土圧", 2},     {",潮位 L.W.L.", 3},
    {",潮位 H.W.L.", 4}, {",潮位 任意", 5},       {",潮位 予備", 6},    {",自重 鉄筋C", 7},
    {",自重 無筋C", 8},  {",自重 中詰砂", 9},     {",自重 その他", 10}, {",照査用震度", 12},
    {",動水圧", 13},     {",上載荷重慣性力", 14}, {",上載荷重", 15},    {",構造解析係数", 11},
    {",引き波波力", 16}, {",負の揚圧力", 17},
};

struct MuRow {
  // Carries the label as well, and must take exactly the three values that mu_line passes.
  const char* format;
  int row;
};

constexpr MuRow kMuRows[] = {
    {",上載荷重 q,%1.3f,%1.3f,%1.3f", 1},     {",水平土圧 Ph,%1.3f,%1.3f,%1.3f", 0},
    {",照査用震度 Kh,%1.3f,%1.3f,%1.3f", 2},  {",残留水位 RWL,%1.3f,%1.3f,%1.3f", 3},
    {",引き波波圧 pn,%1.3f,%1.3f,%1.3f", 4},  {",分割片重量w',%1.3f,%1.3f,%1.3f", 5},
    {",tanφ',%1.3f,%1.3f,%1.3f", 6},          {",粘着力c',%1.3f,%1.3f,%1.3f", 7},
    {",構造解析係数γa,%1.3f,%1.3f,%1.3f", 8},
};

// Kept apart from kMuRows so that a blank line can be put between the groups.
constexpr MuRow kResistanceRows[] = {
    {",砂質土地盤のγR,%1.3f,%1.3f,%1.3f", 9},
    {",粘性土地盤のγR,%1.3f,%1.3f,%1.3f", 10},
};

void mu_line(TextLines& t, const MuRow& r) {
  const double* v = g.psf_mu[r.row];
  for (int k = 0; k < 3; ++k)
    require_finite(v[k], "部分係数");
  t.line(r.format, v[0], v[1], v[2]);
}

} // namespace

// The 34 lines are 3 of heading, 18 factor rows, a blank, 9 rows, a blank and 2 rows.
void write_psf_csv() {
  plat::LineWriter file;
  TextLines t(file);
  t.blank();
  t.line(kStateHead);
  t.line(kCheckHead);
  for (const FactorRow& r : kFactorRows) {
    t.put(r.label);
    for (double v : g.psf_tbl[r.row])
      t.put<",%1.3f">(require_finite(v, "部分係数"));
    t.end();
  }
  t.blank();
  for (const MuRow& r : kMuRows)
    mu_line(t, r);
  t.blank();
  for (const MuRow& r : kResistanceRows)
    mu_line(t, r);
  // Nothing reads the file, but a run that claims to have written it must have done so.
  write_engine_file(plat::here(kPsfCsv), file.bytes(), kFailure);
}

} // namespace eng
