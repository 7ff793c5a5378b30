#include "engine/input/read_options.h"

#include <ctime>

#include "engine/core/tables.h"
#include "engine/input/cal_lines.h"
#include "rules/option_text.h"

namespace eng {
namespace {

// Line k of the option file cut after width bytes; missing_value when there is no such file.
int option_setting(std::string_view file, size_t k, size_t width, int missing_value) {
  auto lines = read_option_lines(file);
  return lines ? option_line_int(*lines, k, width) : missing_value;
}

} // namespace

void read_keson() {
  g.keson_sw = option_setting("KESON", 0, 4, 1);
}

void read_arayoko() {
  g.arayoko_sw = option_setting("ARAYOKO.DAT", 0, 4, 0);
}

void read_setzansu() {
  auto lines = read_option_lines("SETZANSU.DAT");
  g.zansui_sw = lines ? option_line_int(*lines, 0, 8) : 0;
  g.zansui_rwl_method = zansui_rwl_method_of(lines);
}

void read_marume() {
  g.marume_sw = option_setting("MARUME.DAT", 1, 8, 0);
}

void read_setankth() {
  g.ankth_sw = option_setting("SETANKTH.DAT", 0, 8, 0);
}

void read_setksnzr() {
  g.ksn_zr_on = read_option_lines("SETKSNZR.DAT") ? 1 : 0;
}

void read_kh_trial() {
  g.kh_trial_sw = 0;
  g.kh_trial_from = g.kh_trial_to = g.kh_trial_step = 0.0;
  // Written by the main program's trial dialog, a record line each; absent for an ordinary
  // calculation.
  if (!read_option_lines("KH_TRIAL.CAL"))
    return;
  CalLines in("KH_TRIAL.CAL", "震度トライアル設定ファイル (KH_TRIAL.CAL)");
  in.items()(g.kh_trial_sw);
  in.items()(g.kh_trial_from);
  in.items()(g.kh_trial_to);
  in.items()(g.kh_trial_step);
  in.end_of_file();
}

void read_pdt_no() {
  parse_pdt_no(read_option_lines("PDT_NO.DAT"), g.pdt_no);
}

void get_run_date_time() {
  std::tm t = run_clock_now();
  g.run_ymd[0] = t.tm_year % 100;
  g.run_ymd[1] = t.tm_mon + 1;
  g.run_ymd[2] = t.tm_mday;
  g.run_hms[0] = t.tm_hour;
  g.run_hms[1] = t.tm_min;
  g.run_hms[2] = t.tm_sec;
}

} // namespace eng
