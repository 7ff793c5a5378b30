/*
 * Holds the form list's run-time side: refusal of bad family numbers, and spans over static
 * arrays.
 */
#include "report_files/form_names.h"

#include <stdexcept>

namespace eng {

// Not constexpr, so a constant bad number, such as vxt_bk(4), fails to compile.
void FormFamily::refuse(int n) const {
  throw std::out_of_range("form template family " + std::string(prefix) + " has no number " +
                          std::to_string(n));
}

std::span<const FormName> forms::singles() {
#define QLV_FORM_ENTRY(name) name,
  static constexpr FormName list[] = {QLV_INSTALLED_FORMS(QLV_FORM_ENTRY)};
#undef QLV_FORM_ENTRY
  return list;
}

std::span<const FormFamily* const> forms::families() {
  // Kept by hand, unlike singles(): a new family must be added here too.
  static constexpr const FormFamily* list[] = {&vxt_bk, &vxt_sj, &vnq_chk, &vxt_tbl, &vnq_ib,
                                               &vnq_ke, &lines,  &lines_z, &chklst};
  return list;
}

} // namespace eng
