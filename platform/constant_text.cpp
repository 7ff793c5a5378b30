#include "platform/constant_text.h"

#include <elf.h>
#include <link.h>

#include <cstdint>
#include <vector>

namespace plat {
namespace {

struct Range {
  std::uintptr_t from, to;
};

// The segments of the program that nothing may write, found once. Only the program itself: a
// library loaded on demand may be unloaded, and something else mapped where its texts were.
const std::vector<Range>& read_only_ranges() {
  static const std::vector<Range> ranges = [] {
    std::vector<Range> r;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
          auto& out = *static_cast<std::vector<Range>*>(data);
          for (int i = 0; i < info->dlpi_phnum; ++i) {
            const auto& ph = info->dlpi_phdr[i];
            if (ph.p_type == PT_LOAD && (ph.p_flags & PF_W) == 0)
              out.push_back(
                  {info->dlpi_addr + ph.p_vaddr, info->dlpi_addr + ph.p_vaddr + ph.p_memsz});
          }
          return 1; // the program comes first
        },
        &r);
    return r;
  }();
  return ranges;
}

} // namespace

bool in_read_only_image(const void* p) {
  const auto a = reinterpret_cast<std::uintptr_t>(p);
  for (const Range& r : read_only_ranges())
    if (a >= r.from && a < r.to)
      return true;
  return false;
}

} // namespace plat
