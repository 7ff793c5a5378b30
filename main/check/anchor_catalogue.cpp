/*
 * Reads the catalogue's lines into entries with one allowable load per state, and rounds a typed
 * tension under the same project rounding settings, so that the two figures can be compared.
 */
#include "main/check/anchor_catalogue.h"

#include "main/project/marume.h"
#include "platform/cp932.h"
#include "platform/file_lookup.h"
#include "platform/input_numbers.h"
#include "platform/text_file.h"

namespace qlv {

std::optional<std::vector<CatalogueAnchor>> ReadAnchorCatalogue(const Project& prj) {
  const auto lines = plat::read_lines(plat::find_nocase(prj.WorkDir, "TIBULANK.DAT"));
  if (!lines || lines->size() < 3 || !plat::begins_with_number((*lines)[2]))
    return std::nullopt;
  const double count = plat::leading_number((*lines)[2]);
  // Checked before the cast below, which is undefined for a negative double. A count of 0 passes
  // and gives an empty list, which is not the same result as nullopt.
  if (count < 0 || count > 10000)
    return std::nullopt;
  std::vector<CatalogueAnchor> out;
  for (size_t k = 0; k < static_cast<size_t>(count); ++k) {
    // Indices are zero-based: entry 1 has its name at index 5 and its values at 6. One entry cut
    // short rejects the whole catalogue.
    const size_t name = 3 + 2 * k, values = name + 1;
    if (values >= lines->size() || !plat::begins_with_number((*lines)[values]))
      return std::nullopt;
    const double tus = plat::leading_number((*lines)[values]);
    CatalogueAnchor a{plat::sj_to_utf8_lossy((*lines)[name]), {}};
    for (int s = 0; s < 3; ++s)
      a.tas[s] = prj.AnkaTasFs[s] > 0
                     ? RoundValue(tus / prj.AnkaTasFs[s], 0.1, 0, prj.MarumeRuleSw, prj.MarumeSw)
                     : 0.0;
    out.push_back(std::move(a));
  }
  return out;
}

double TensionPerAnchor(const Project& prj, double t) {
  return RoundValue(prj.AnkaPitch * t, 0.001, 2, prj.MarumeRuleSw, prj.MarumeSw);
}

} // namespace qlv
