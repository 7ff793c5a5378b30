// Option files, seismic-trial settings, report numbers and the run clock.
#pragma once

namespace eng {

// "KESON", line 1, first 4 bytes into keson_sw (1 when the file is missing).
void read_keson();

// "ARAYOKO.DAT", line 1, first 4 bytes into arayoko_sw (0 when missing).
void read_arayoko();

// "SETZANSU.DAT", lines 1 and 2, first 8 bytes each, into zansui_sw and zansui_rwl_method.
void read_setzansu();

// "MARUME.DAT", line 2, first 8 bytes into marume_sw (line 1 is skipped).
void read_marume();

// "SETANKTH.DAT", line 1, first 8 bytes into ankth_sw.
void read_setankth();

// "SETKSNZR.DAT" present: ksn_zr_on 1, else 0. The caisson dialog then stores zero sizes, which
// the member rules take as it does.
void read_setksnzr();

// "KH_TRIAL.CAL": kh_trial_sw, kh_trial_from, kh_trial_to, kh_trial_step (all 0 when missing).
void read_kh_trial();

// "PDT_NO.DAT" into pdt_no; without the file entry i is i.
void read_pdt_no();

// Takes the run date and time from the system clock into run_ymd (two-digit year) and run_hms.
void get_run_date_time();

} // namespace eng
