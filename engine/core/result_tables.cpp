#include "engine/core/result_tables.h"

#include <cstring>
#include <type_traits>

namespace eng {

shousa_rec shousa_tbl[kCaseMax];
ankar_rec ankar_tbl;
shiji_rec shiji_tbl[kCaseMax];
snaka_rec snaka_tbl[kCaseMax];

// The records hold only numbers, so zero bytes are the zero state.
static_assert(std::is_trivially_copyable_v<shousa_rec>);
static_assert(std::is_trivially_copyable_v<ankar_rec>);
static_assert(std::is_trivially_copyable_v<shiji_rec>);
static_assert(std::is_trivially_copyable_v<snaka_rec>);

void reset_result_tables() {
  std::memset(static_cast<void*>(shousa_tbl), 0, sizeof shousa_tbl);
  ankar_tbl = ankar_rec{};
  std::memset(static_cast<void*>(shiji_tbl), 0, sizeof shiji_tbl);
  std::memset(static_cast<void*>(snaka_tbl), 0, sizeof snaka_tbl);
}

} // namespace eng
