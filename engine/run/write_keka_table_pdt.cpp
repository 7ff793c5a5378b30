#include "engine/run/write_keka_table_pdt.h"

namespace eng {

int write_keka_table_pdt(int presentation) {
  // Still empty: will fill the summary templates per active case.
  (void)presentation;
  return 0;
}

} // namespace eng
