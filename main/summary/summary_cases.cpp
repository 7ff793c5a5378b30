/*
 * Builds the nine case names by joining a tide level with a state whose wording follows the
 * partial-factor option. An empty tide name in the project falls back to "任意潮位".
 */
#include "main/summary/summary_cases.h"

#include "main/output/report_text.h"

namespace qlv {

std::array<std::string, kMtmCaseCnt> SummaryCaseNames(const Project& prj) {
  const bool psf = prj.PsfMethod == 1;
  const char* states[3] = {psf ? " 永続状態" : " 常  時",
                           psf ? " レベル1地震時に関する変動状態" : " 地震時",
                           psf ? " 波浪に関する変動状態(引波時)" : " 引波時"};
  const std::string name = ReportName(prj.CaseTideNm[2]);
  const std::string arbitrary = name.empty() ? "任意潮位" : name;
  const std::string tides[3] = {"L.W.L.", "H.W.L.", arbitrary};
  std::array<std::string, kMtmCaseCnt> out;
  // Case 5 has tide 5 / 3 = 1 and state 5 % 3 = 2: "H.W.L." with the third state.
  for (int c = 0; c < kMtmCaseCnt; ++c)
    out[c] = tides[c / 3] + states[c % 3];
  return out;
}

} // namespace qlv
