#include "engine/checks/write_sin_ksn_kl2.h"

namespace eng {

void write_sin_file() {
  // Still empty: will write the .SIN file.
}

void write_ksn_file() {
  // Still empty: will write the .KSN file.
}

void prep_kl2() {
  // Still empty: will prepare the .KL2 values.
}

void write_kl2_file() {
  // Still empty: will write the .KL2 file.
}

} // namespace eng
