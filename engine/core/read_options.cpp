#include "engine/core/read_options.h"

#include "engine/core/tables.h"

namespace eng {

void read_keson() {
  // Still empty: will read keson_sw.
}

void read_arayoko() {
  // Still empty: will read arayoko_sw.
}

void read_setzansu() {
  // Still empty: will read zansui_sw and zansui_rwl_method.
}

void read_marume() {
  // Still empty: will read marume_sw.
}

void read_setankth() {
  // Still empty: will read ankth_sw.
}

void read_kh_trial() {
  // Still empty: will read the four seismic-trial settings.
}

void read_pdt_no() {
  // Still empty: will read one report number a line; for now every run takes the missing-file
  // table.
  for (int i = 0; i < kPdtNoMax; ++i)
    g.pdt_no[i] = i;
}

void get_run_date_time() {
  // Still empty: will take the date and time from the system clock.
}

} // namespace eng
