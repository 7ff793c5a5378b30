// The captions of the nine load cases (case = 3 × tide row + state) in the eccentric-load
// windows, with the user's name of the arbitrary tide level when there is one.
#pragma once

#include <array>
#include <string>

namespace qlv {

using CaseNames = std::array<std::string, 9>;

// psf: the partial-factor method's wording (永続状態, 変動状態), else the safety-factor one.
CaseNames BuildCaseNames(bool psf, const std::string& arbitrary_tide_name);

// "上載なし" (variant 0) or "上載あり".
const char* SurchargeText(int tpj);

} // namespace qlv
