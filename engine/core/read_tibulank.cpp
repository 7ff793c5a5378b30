#include "engine/core/read_tibulank.h"

namespace eng {

int read_tibulank() {
  // Still empty: will read the anchor types and derive tas from tus and ankar_tas_div.
  return 0;
}

} // namespace eng
