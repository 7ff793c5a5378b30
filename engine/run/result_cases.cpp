#include "engine/run/result_cases.h"

#include <algorithm>
#include <cstring>

#include "engine/checks/result_tables.h"
#include "engine/core/tables.h"

namespace eng {

int result_knt_cnt() {
  return std::clamp(g.knt_cnt, 0, kKntMax);
}

int result_jib_cnt() {
  return std::clamp(g.jib_cnt, 0, kJibMax);
}

bool case_active(int c) {
  return c >= 0 && c < kCaseMax && g.case_sw[c] == 1;
}

double required_sf(int check, int c) {
  return g.sf_tbl[check][case_state(c) == 1 ? 1 : 0];
}

int stab_variants(int c, int j) {
  return shousa_tbl[c].sur_n[j] == 2 ? 2 : 1;
}

int reaction_rows(int c) {
  return shiji_tbl[c].row_cnt == 2 ? 2 : 1;
}

std::string field_text(const char* field, std::size_t size) {
  const void* end = std::memchr(field, '\0', size);
  return std::string(field, end ? static_cast<const char*>(end) - field : size);
}

} // namespace eng
