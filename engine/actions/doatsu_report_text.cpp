/*
 * Builds the study-point name, level and heading texts shared by the earth-pressure outputs.
 */
#include "engine/actions/doatsu_report_text.h"

#include "engine/core/knt_name.h"
#include "platform/cp932.h"

namespace eng {

std::string doatsu_point_name(int i) {
  // With knt_name_sw 0, index 2 gives the letter c.
  if (g.knt_name_sw == 0)
    return std::string(1, static_cast<char>('a' + i)) + plat::sj<"点">();
  return knt_sec_name(i);
}

double doatsu_point_level(int i) {
  return i >= 0 && i < kKntMax ? g.knt_tbl[i].y_in : 0.0;
}

std::string doatsu_point_heading(int i) {
  return doatsu_point_label<"00    %s < %+7.3fm 面 >">(i);
}

} // namespace eng
