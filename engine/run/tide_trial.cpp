#include "engine/run/tide_trial.h"

#include <cstring>

namespace eng {
namespace {

// The saved block names its fields as the tables do, so one copy serves both directions.
template <class To, class From> void copy_case_block(To& to, const From& from) {
  std::memcpy(to.case_sw, from.case_sw, sizeof to.case_sw);
  std::memcpy(to.case_flags, from.case_flags, sizeof to.case_flags);
  to.case_hwl = from.case_hwl;
  to.case_lwl = from.case_lwl;
  std::memcpy(to.case_tide, from.case_tide, sizeof to.case_tide);
  std::memcpy(to.case_rwl, from.case_rwl, sizeof to.case_rwl);
  std::memcpy(to.case_tide_nm, from.case_tide_nm, sizeof to.case_tide_nm);
  to.case_kh = from.case_kh;
  std::memcpy(to.case_ds, from.case_ds, sizeof to.case_ds);
  to.ankar_sw = from.ankar_sw;
}

} // namespace

CaseBlock save_case_block() {
  CaseBlock s;
  copy_case_block(s, g);
  return s;
}

void restore_case_block(const CaseBlock& s) {
  copy_case_block(g, s);
}

void run_tide_trial() {
  // Still empty: will step the L.W.L. tide level up to H.W.L. through the stage chain.
}

} // namespace eng
