#include "engine/run/tide_trial.h"

#include <cstring>

namespace eng {

CaseBlock save_case_block() {
  CaseBlock s;
  std::memcpy(s.case_sw, g.case_sw, sizeof s.case_sw);
  std::memcpy(s.case_flags, g.case_flags, sizeof s.case_flags);
  s.case_hwl = g.case_hwl;
  s.case_lwl = g.case_lwl;
  std::memcpy(s.case_tide, g.case_tide, sizeof s.case_tide);
  std::memcpy(s.case_rwl, g.case_rwl, sizeof s.case_rwl);
  std::memcpy(s.case_tide_nm, g.case_tide_nm, sizeof s.case_tide_nm);
  s.case_kh = g.case_kh;
  std::memcpy(s.case_ds, g.case_ds, sizeof s.case_ds);
  s.ankar_sw = g.ankar_sw;
  return s;
}

void restore_case_block(const CaseBlock& s) {
  std::memcpy(g.case_sw, s.case_sw, sizeof s.case_sw);
  std::memcpy(g.case_flags, s.case_flags, sizeof s.case_flags);
  g.case_hwl = s.case_hwl;
  g.case_lwl = s.case_lwl;
  std::memcpy(g.case_tide, s.case_tide, sizeof s.case_tide);
  std::memcpy(g.case_rwl, s.case_rwl, sizeof s.case_rwl);
  std::memcpy(g.case_tide_nm, s.case_tide_nm, sizeof s.case_tide_nm);
  g.case_kh = s.case_kh;
  std::memcpy(g.case_ds, s.case_ds, sizeof s.case_ds);
  g.ankar_sw = s.ankar_sw;
}

void run_tide_trial() {
  // Still empty: will step the L.W.L. tide level up to H.W.L. through the stage chain.
}

} // namespace eng
