/*
 * Keeps trial-pass files in one list, searched by name, until a main-run write, a flush or a clear
 * removes them.
 */
#include "engine/core/pass_files.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/engine_file.h"
#include "engine/core/tables.h"
#include "platform/file_lookup.h"

namespace eng {
namespace {

struct KeptFile {
  std::string name, bytes, failure;
};
std::vector<KeptFile> kept_files; // in the order the stages first wrote them

} // namespace

void write_pass_file(const std::string& name, std::string bytes, const std::string& failure) {
  auto kept = std::find_if(kept_files.begin(), kept_files.end(),
                           [&](const KeptFile& k) { return k.name == name; });
  if (g.trial_pass != 0) {
    // A repeated name replaces the bytes but keeps the first failure text.
    if (kept == kept_files.end())
      kept_files.push_back({name, std::move(bytes), failure});
    else
      kept->bytes = std::move(bytes);
    return;
  }
  // Dropped first, so a later flush cannot overwrite this file with trial content.
  if (kept != kept_files.end())
    kept_files.erase(kept);
  write_engine_file(plat::here(name), bytes, failure);
}

void flush_pass_files() {
  // Emptied before writing, so a flush re-entered from a failed write finds nothing.
  std::vector<KeptFile> files = std::move(kept_files);
  kept_files.clear();
  for (const KeptFile& k : files)
    write_engine_file(plat::here(k.name), k.bytes, k.failure);
}

void clear_pass_files() {
  kept_files.clear();
}

} // namespace eng
