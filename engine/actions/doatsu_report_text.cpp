#include "engine/actions/doatsu_report_text.h"

#include "engine/core/knt_name.h"
#include "platform/cp932.h"

namespace eng {

std::string doatsu_point_name(int i) {
  if (g.knt_name_sw == 0)
    return std::string(1, static_cast<char>('a' + i)) + plat::sj<"点">();
  return knt_sec_name(i);
}

std::string doatsu_point_label(int i, const char* utf8_format) {
  const double level = i >= 0 && i < kKntMax ? g.knt_tbl[i].y_in : 0.0;
  return sjf(utf8_format, doatsu_point_name(i).c_str(), fv(level));
}

std::string doatsu_point_heading(int i) {
  return doatsu_point_label(i, "00    %s < %+7.3fm 面 >");
}

} // namespace eng
