// The numbers of the dialogs' boxes judged by their rows of the table of input domains, which the
// engine's readers and the check before a run share: a box refuses what the engine would refuse.
#pragma once

#include <initializer_list>
#include <string>

#include "main/project/project.h"
#include "platform/input_numbers.h"
#include "rules/input_domains.h"

namespace qlv {

// The number a box's text reads as lies in the row's domain (a text without a leading number
// reads as 0 and is judged like a typed one).
inline bool BoxInDomain(const std::string& text, const eng::ItemDomain& d) {
  return eng::in_domain(plat::leading_number(text), d);
}

inline bool BoxesInDomain(std::initializer_list<const std::string*> texts,
                          const eng::ItemDomain& d) {
  for (const std::string* t : texts)
    if (!BoxInDomain(*t, d))
      return false;
  return true;
}

// A fill layer's wet weight is judged against its row in a cellular block only: a caisson weighs
// its fill by the saturated weight alone, so there the wet weight is held to its size.
inline bool FillWetWeightJudged(int kind) {
  return kind == kKindCellular;
}

} // namespace qlv
