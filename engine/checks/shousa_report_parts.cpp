/*
 * Builds the headings and row counts shared by several reports, reading the global input and the
 * load tables without changing them.
 */
#include "engine/checks/shousa_report_parts.h"

#include "engine/actions/calc_gairyoku.h"
#include "engine/actions/calc_jskajyu.h"
#include "engine/core/chk_lines.h"
#include "engine/core/engine_run.h"
#include "engine/core/field_text.h"
#include "engine/core/tables.h"

namespace eng {

// The index is not checked, so state must be 0 to 2; the returned text is static and must not be
// freed.
const char* state_heading(int state, bool psf) {
  static const char* const kPsf[3] = {"$M1 永続状態", "$M1 レベル1地震動に関する変動状態",
                                      "$M1 波浪に関する変動状態(引波時)"};
  static const char* const kPlain[3] = {"$M1 常  時", "$M1 地震時", "$M1 引波時"};
  return (psf ? kPsf : kPlain)[state];
}

std::string case_heading(int row) {
  return sjf<"$M2 %s時%+7.3fm">(field_text(g.case_tide_nm[row]).c_str(),
                                require_finite(g.case_tide[row], "潮位"));
}

int other_force_rows(int c, int j) {
  const gairyoku_pt_rec& p = gairyoku_tbl[c].pt[j];
  return within(p.nh, kGaiEntryMax) + within(p.nv, kGaiEntryMax);
}

int stab_sur_count(int c) {
  return g.jskajyu_stab_sw == 1 && jskajyu_tbl[c].present == 1 ? 2 : 1;
}

} // namespace eng
