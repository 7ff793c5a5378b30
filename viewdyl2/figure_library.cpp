/*
 * Serves figures by upper-case name from one map. The constructor fills it from the folder's .PZA
 * sets; find falls back to a .PZK file. Entries are never erased and map nodes stay put, so
 * returned pointers last as long as the library.
 */
#include "viewdyl2/figure_library.h"

#include <algorithm>
#include <vector>

#include "platform/file_lookup.h"

namespace viewdyl2 {

bool is_form_figure(const std::string& name) {
  const std::string u = ascii_upper(name);
  return u.rfind("VXT_", 0) == 0 || u.rfind("VNB_", 0) == 0 || u.rfind("VNQ_", 0) == 0;
}

FigureLibrary::FigureLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {
  // With ec, a folder that cannot be opened leaves the library empty instead of throwing.
  std::error_code ec;
  std::vector<std::filesystem::path> sets;
  for (const auto& e : std::filesystem::directory_iterator(folder_, ec))
    if (e.is_regular_file(ec) && ends_with_nocase(e.path().filename().string(), ".PZA"))
      sets.push_back(e.path());
  // Directory order is unspecified, and emplace keeps the first figure of a name; sorting makes
  // the winner among duplicates predictable.
  std::sort(sets.begin(), sets.end());
  for (const auto& p : sets) {
    auto set = read_pza(p);
    if (!set)
      continue;
    // A damaged set still gives every figure it could read.
    for (auto& f : set->figures)
      figures_.emplace(ascii_upper(f.name), std::move(f));
  }
}

const Figure* FigureLibrary::find(const std::string& name) {
  const std::string key = ascii_upper(name);
  if (auto it = figures_.find(key); it != figures_.end())
    return &it->second;
  // Marked before the read, so a name that fails is not looked for on disk again.
  if (!tried_.emplace(key, true).second)
    return nullptr;
  if (!ends_with_nocase(key, ".PZK") || name.find('/') != std::string::npos)
    return nullptr;
  const std::filesystem::path p = plat::find_nocase(folder_, name);
  auto one = read_pzk(p);
  if (!one || one->figures.empty())
    return nullptr;
  // Stored under the name asked for, not the figure's own, so the next find hits the map.
  return &figures_.emplace(key, std::move(one->figures.front())).first->second;
}

} // namespace viewdyl2
