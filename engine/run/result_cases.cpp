/*
 * Turns the global state and the result tables into what the report writers need: bounded counts,
 * case switches, required values and bearing layers. Nothing here changes a table. Apart from
 * case_active, the functions use the case number as a table index without a range test, so callers
 * pass a valid one.
 */
#include "engine/run/result_cases.h"

#include <algorithm>

#include "engine/core/engine_run.h"
#include "engine/core/result_tables.h"
#include "engine/core/tables.h"

namespace eng {

int result_knt_cnt() {
  return std::clamp(g.knt_cnt, 0, kKntMax);
}

int result_jib_cnt() {
  return std::clamp(g.jib_cnt, 0, kJibMax);
}

bool case_active(int c) {
  // The range test comes first, so case_on is not called with a case outside the table.
  return c >= 0 && c < kCaseMax && case_on(c);
}

double required_sf(int check, int c) {
  // Case 4 has state 4 % 3 = 1 and reads column 1; case 5 has state 2 and reads column 0, as case
  // 3 does.
  return require_finite(g.sf_tbl[check][case_state(c) == 1 ? 1 : 0], "所要安全率");
}

int stab_variants(int c, int j) {
  return shousa_tbl[c].sur_n[j] == 2 ? 2 : 1;
}

int reaction_rows(int c) {
  return shiji_tbl[c].row_cnt == 2 ? 2 : 1;
}

BearingSection bearing_section(int c, int s, int i) {
  const shiji_rec& r = shiji_tbl[c];
  const jib_head_rec& head = r.jib_head[s][i];
  const suna_rec& sand = r.suna[s][i];
  const nendo_rec& clay = r.nendo[s][i];
  const kairyo_rec& scp = r.kairyo[s][i];
  const ganban_rec& rock = r.ganban[s][i];
  const yugen_rec& fin = r.yugen[s][i];
  // Value-initialised, so a type outside 1 to 6 returns zeroed layers with both flags false.
  BearingSection b{};
  b.type = g.jib_tbl[i].type;
  b.form = head.spread;
  b.l1 = fin.l1_len;
  b.l2 = fin.l2_len;
  b.qg = fin.q_eq;
  // The braces fill lv, qa, p1, p2 and b in that order, so the width lands in b.
  const BearingLayer sand_upper{head.y_mb, sand.qa, sand.q1, sand.q2, sand.width};
  b.has_upper = b.type >= 1 && b.type <= 6;
  b.has_lower = b.type == 2 || b.type == 4;
  switch (b.type) {
  case 1:
  case 2:
  case 4:
    b.upper = sand_upper;
    break;
  case 3:
    b.upper = {head.y_mb, clay.qa, clay.q1, clay.q2, clay.width};
    break;
  case 5:
    b.upper = {head.y_mb, scp.qa, scp.q1, scp.q2, scp.width};
    break;
  case 6:
    b.upper = {head.y_mb, rock.qa, rock.q1, rock.q2, rock.width};
    break;
  default:
    break;
  }
  if (b.type == 2)
    b.lower = {head.y_lb, clay.qa, clay.q1, clay.q2, clay.width};
  if (b.type == 4)
    b.lower = {head.y_lb, scp.qa, scp.q1, scp.q2, scp.width};
  return b;
}

} // namespace eng
