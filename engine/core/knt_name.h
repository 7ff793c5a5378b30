// Names of the study points in reports and figures.
#pragma once

#include <string>

#include "engine/core/field_text.h"
#include "engine/core/tables.h"
#include "platform/cp932.h"
#include "platform/numtext.h"

namespace eng {

// "Sec.3": the prefix and the number of study point i, used when points are not lettered.
inline std::string knt_sec_name(int i) {
  return field_text(g.sec_prefix) + plat::fmt<"%d">(i + 1);
}

// The label of study point i in CP932 as the switch chooses: "a点" or "Sec.1".
inline std::string knt_label(int i) {
  return g.knt_name_sw == 0 ? std::string(1, static_cast<char>('a' + i)) + plat::sj<"点">()
                            : knt_sec_name(i);
}

// Study point i as the messages name it, as UTF-8: "a" or "Sec.3" as the switch chooses.
inline std::string knt_name_utf8(int i) {
  if (g.knt_name_sw == 0)
    return std::string(1, static_cast<char>('a' + i));
  return plat::sj_to_utf8_lossy(knt_sec_name(i));
}

// Where a stop of the calculation is, as UTF-8: study point i in tide row `row` and state 0 to
// 2, "検討点aのL.W.L.（潮位 +0.000 m）常時".
inline std::string point_case_text(int i, int row, int state) {
  static constexpr const char* kStates[] = {"常時", "地震時", "引波時"};
  return plat::fmt<"検討点%sの%s（潮位 %+.3f m）%s">(
      knt_name_utf8(i).c_str(), plat::sj_to_utf8_lossy(field_text(g.case_tide_nm[row])).c_str(),
      g.case_tide[row], kStates[state]);
}

// The label with the point's level: "a点(-3.000m)".
inline std::string knt_level_label(int i) {
  return knt_label(i) + plat::fmt<"(%+7.3fm)">(g.knt_tbl[i].y);
}

} // namespace eng
