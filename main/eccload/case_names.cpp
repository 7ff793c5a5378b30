/*
 * Builds the nine case captions by pairing three tide names with three state names, and words the
 * surcharge variant.
 */
#include "main/eccload/case_names.h"

namespace qlv {

CaseNames BuildCaseNames(bool psf, const std::string& arbitrary_tide_name) {
  static constexpr std::array<const char*, 3> kStates = {" 常  時", " 地震時", " 引波時"};
  static constexpr std::array<const char*, 3> kPsfStates = {
      " 永続状態        ", " 変動状態(L1地震)", " 変動状態(引き波)"};
  const std::array<std::string, 3> tides = {
      "L.W.L.", "H.W.L.", arbitrary_tide_name.empty() ? "任意潮位" : arbitrary_tide_name};
  CaseNames names;
  // Case 5 takes tide 5 / 3 = 1 and state 5 % 3 = 2, "H.W.L. 引波時".
  for (int c = 0; c < 9; ++c)
    names[c] = tides[c / 3] + (psf ? kPsfStates : kStates)[c % 3];
  return names;
}

const char* SurchargeText(int tpj) {
  return tpj == 0 ? "上載なし" : "上載あり";
}

} // namespace qlv
