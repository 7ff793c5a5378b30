#include "engine/checks/write_keka_csv.h"

namespace eng {

void write_case_gairyoku_csv() {
  // Still empty: will write the forces per case.
}

void write_knt_keka_csv() {
  // Still empty: will write the results per study point.
}

} // namespace eng
