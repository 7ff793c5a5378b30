/*
 * Owns the shared work areas d and ardsB, which are empty until alloc_doatsu_work runs.
 */
#include "engine/actions/doatsu_work.h"

#include <algorithm>
#include <new>

#include "engine/core/engine_run.h"

namespace eng {

std::vector<doatsu_work_rec> d;
std::vector<doatsu_lay_rec> ardsB;

namespace {

template <class T> bool alloc_zeroed(std::vector<T>& area, std::size_t n) {
  try {
    area.assign(n, T{});
    return true;
  } catch (const std::bad_alloc&) {
    area.clear();
    return false;
  }
}

} // namespace

void alloc_doatsu_work() {
  // A knt_cnt of 3 gives 4 records, a negative one gives 1.
  std::size_t n = static_cast<std::size_t>(std::clamp(g.knt_cnt, 0, kKntMax)) + 1;
  if (!alloc_zeroed(d, n))
    fatal("メモリー(d)が確保できません");
  if (!alloc_zeroed(ardsB, n))
    fatal("メモリー(ardsB)が確保できません");
}

void free_doatsu_work() {
  // Swapping with an empty temporary gives up the storage, which clear() need not do.
  std::vector<doatsu_work_rec>().swap(d);
  std::vector<doatsu_lay_rec>().swap(ardsB);
}

} // namespace eng
