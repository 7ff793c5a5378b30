/*
 * Builds the input check list in three passes that hand their results on through files. The first
 * writes every input page as marked text, the second reads that text back and counts the lines of
 * each page, and the third uses the counts to cut the same text into one template per page and
 * then writes the report that places them. Each pass needs the files of the one before, so their
 * order is fixed. The page functions here take their values from the shared state g and only
 * append to the writer they are given. A failed read or write ends the run, so no pass reports an
 * error to its caller.
 */
#include "engine/echo/write_chklst.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/chk_lines.h"
#include "engine/core/engine_file.h"
#include "engine/core/engine_run.h"
#include "engine/core/report_file.h"
#include "engine/core/tables.h"
#include "engine/echo/chk_blk_forms.h"
#include "engine/echo/chk_input_pages.h"
#include "engine/echo/chklst_texts.h"
#include "engine/echo/write_psf_list.h"
#include "platform/file_lookup.h"
#include "report_files/report_text.h"

namespace eng {
namespace {

namespace T = chk_text;

// Every file of the list is checked: a list with a page missing would pass for a complete one.
[[noreturn]] void fail(std::string_view name) {
  // A string_view need not end in a null character, so the name is copied into a string before its
  // pointer is handed to the formatter.
  fatal(plat::fmt(T::kReportFailure, std::string(name).c_str()));
}

void write_or_fail(std::string_view name, const plat::LineWriter& w) {
  write_engine_file(plat::here(name), w.bytes(), T::kReportFailure);
}

std::vector<std::string> read_or_fail(std::string_view name) {
  auto lines = plat::read_lines(plat::here(name));
  if (!lines)
    fail(name);
  // fail does not return, so lines holds a value here and can be moved out without copying the
  // text.
  return std::move(*lines);
}

// Only the first character decides, so no text line of a page may begin with '@': it would be
// counted as the start of another page. An empty line is page text.
bool is_page_mark(const std::string& line) {
  return !line.empty() && line[0] == '@';
}

void jkn_page1(plat::LineWriter& file) {
  chk_page_start(file, T::kPageMark, T::kJkn1);
  TextLines t(file);
  t.line(T::kJobName, field_text(g.gyomu_nm).c_str());
  t.put(T::kKijun);
  // Values 1 and 2 select the first two names; every other value falls to the third.
  t.line(T::kKijunNames[g.kijun == 1 ? 0 : g.kijun == 2 ? 1 : 2]);
  t.put(T::kPsfMethod);
  t.line(g.psf_method == 1 ? T::kKentoSuru : T::kKentoShinai);
  t.blank();

  t.line(T::kCaseSwHead1);
  t.line(T::kCaseSwHead2);
  // case_sw is flat with three switches per row, so row 2 reads entries 6, 7 and 8.
  for (int r = 0; r < kTideUsed; ++r)
    t.line(T::kCaseSwRows[r], g.case_sw[3 * r], g.case_sw[3 * r + 1], g.case_sw[3 * r + 2],
           g.case_tide[r], g.case_rwl[r]);
  t.line(T::kTideName, field_text(g.case_tide_nm[2]).c_str());
  t.blank();

  t.line(T::kKh);
  t.line(T::kKhDoatsu, g.kh_doatsu);
  t.line(T::kKhKansei, g.kh_kansei);
  // Only 1 prints a value and only 3 has its own text; all other settings share the last line.
  if (g.mikake_kh_sw == 1)
    t.line(T::kMikakeGiven, g.kh_mikake);
  else if (g.mikake_kh_sw == 3)
    t.line(T::kMikakeArayoko);
  else
    t.line(T::kMikakeNiken);
  t.blank();

  // This line depends on the seismic switch, but the ground level after it is printed in either
  // case.
  if (g.jkn_seismic_on == 1) {
    t.put(T::kDosui);
    t.line(g.dosui_sw == 1 ? T::kKoryoSuru : T::kKoryoShinai);
  }
  t.put(T::kDosuiGround);
  if (g.dosui_ground_sw == 0)
    t.line(T::kDosuiGroundBase);
  else
    t.line(T::kDosuiGroundGiven, g.dosui_ground_lv);
  t.blank();

  t.line(T::kGammaW, g.gamma_w);
  t.put(T::kTop);
  if (g.jkn_top_sw == 0)
    t.line(T::kTopAuto);
  else
    t.line(T::kTopGiven, g.jkn_top_lv);
  t.put(T::kBaseWidth);
  if (g.base_width_sw == 0)
    t.line(T::kBaseWidthAuto);
  else {
    t.line(T::kBaseWidthGiven, g.base_width);
    t.line(T::kBaseWidthGivenUse);
  }
  t.put(T::kHatsuLow);
  if (g.hatsu_low_sw == 0)
    t.line(T::kHatsuLowAuto);
  else
    t.line(T::kHatsuLowGiven, g.hatsu_low_lv);
  t.blank();

  t.put(T::kDoatsuInput);
  // 0 and 1 have their own names and all else takes the third. Any value but 0 also adds the page
  // of chk_dap_page in write_chklist_tmp.
  t.line(T::kDoatsuInputNames[g.doatsu_input == 0 ? 0 : g.doatsu_input == 1 ? 1 : 2]);
  t.put(T::kTideTrial);
  if (g.tide_trial_sw == 0)
    t.line(T::kTideTrialOff);
  else
    t.line(T::kTideTrialOn, g.tide_trial_pitch);
  for (const auto& s : T::kPage1Tail)
    chk_switch_line(t, s);
  // Stricter than the name at the top of the page, which uses its third entry for any value other
  // than 1 and 2.
  if (g.kijun == 3)
    chk_switch_line(t, T::kTento);
}

void jkn_page2(plat::LineWriter& file) {
  chk_page_start(file, T::kPageMark, T::kJkn2);
  TextLines t(file);
  t.line(T::kSfHead);
  for (int i = 0; i < kSfRowMax; ++i)
    t.line(T::kSfRows[i], g.sf_tbl[i][0], g.sf_tbl[i][1]);
  t.line(T::kSfHensin, g.sf_hensin[0], g.sf_hensin[1]);
  t.blank();

  // All five ranges are listed, used or not.
  t.line(T::kSur);
  // With the switch at 0 a range has three loads and fits on one row; otherwise it has nine and
  // takes three rows.
  if (g.jskajyu_case_sw == 0) {
    for (const char* s : T::kSurByState)
      t.line(s);
    for (int j = 0; j < kSurRangeMax; ++j)
      t.line(T::kSurByStateRow, g.jskajyu_x1[j], g.jskajyu_x2[j], g.jskajyu_q[j][0],
             g.jskajyu_q[j][1], g.jskajyu_q[j][2]);
  } else {
    for (const char* s : T::kSurByCase)
      t.line(s);
    for (int j = 0; j < kSurRangeMax; ++j) {
      const double* q = g.jskajyu_q[j];
      // The range limits stand on the first of the three rows only; the second row continues with
      // q[3] to q[5] and the third with q[6] to q[8].
      t.line(T::kSurByCaseRows[0], g.jskajyu_x1[j], g.jskajyu_x2[j], q[0], q[1], q[2]);
      t.line(T::kSurByCaseRows[1], q[3], q[4], q[5]);
      t.line(T::kSurByCaseRows[2], q[6], q[7], q[8]);
    }
  }
  t.blank();

  t.put(T::kSurBearing);
  t.line(g.jskajyu_bearing_sw != 0 ? T::kKeisanSuru : T::kKeisanShinai);
  t.put(T::kSurStab);
  t.line(g.jskajyu_stab_sw != 0 ? T::kKeisanSuru : T::kKeisanShinai);
  t.blank();
  t.line(g.moritsuchi_sw != 0 ? T::kMoriEmbank : T::kMoriStraight);
  t.line(g.moritsuchi_angle_sw != 0 ? T::kMoriAngle90 : T::kMoriAngleLayer);
}

void jkn_page3(plat::LineWriter& file) {
  chk_page_start(file, T::kPageMark, T::kJkn3);
  TextLines t(file);
  for (const auto& s : T::kPage3Head)
    chk_switch_line(t, s);
  t.put(T::kSurW);
  if (g.sur_w_rule == 0) {
    t.line(T::kSurWLayer);
  } else if (g.sur_w_rule == 1) {
    t.line(T::kSurWPlane);
  } else {
    t.line(T::kSurWLowest);
    t.line(T::kSurWLowest2);
  }
  chk_switch_line(t, T::kZansuiLow);
}

void jkn_page4(plat::LineWriter& file) {
  chk_page_start(file, T::kPageMark, T::kJkn4);
  TextLines t(file);
  for (const auto& s : T::kPage4)
    chk_switch_line(t, s);
  t.put(T::kPuRule);
  t.line(T::kPuRuleNames[g.pu_rule == 0 ? 0 : g.pu_rule == 1 ? 1 : 2]);
}

void jkn_page5(plat::LineWriter& file) {
  chk_page_start(file, T::kPageMark, T::kJkn5);
  TextLines t(file);
  // The pull-out and anchor values are listed whether their check is on or not.
  t.line(T::kSnaka);
  t.put(T::kCheckSw);
  t.line(g.snaka_sw == 0 ? T::kCheckOff : T::kCheckOn);
  t.line(T::kSnakaK, g.snaka_k);
  t.line(T::kSnakaF, g.snaka_f);
  t.line(T::kSnakaQ, g.snaka_q);
  // The count is held to the size of the layer arrays, so the loop cannot read past them; a
  // negative count is listed as no load.
  int lays = std::clamp(g.snaka_lay_cnt, 0, kSnakaLayMax);
  if (lays == 0) {
    // put leaves the line open, so the text for no load follows the label on the same line, while
    // the table below gives the label a line of its own.
    t.put(T::kSnakaLoad);
    t.line(T::kSnakaLoadNone);
  } else {
    t.line(T::kSnakaLoad);
    t.line(T::kSnakaLoadHead);
    for (int k = 0; k < lays; ++k)
      t.line(T::kSnakaLoadRow, k + 1, g.snaka_top[k], g.snaka_bot[k], g.snaka_gamma[k],
             g.snaka_gamma_w[k]);
  }
  t.blank();

  t.line(T::kAnkar);
  t.put(T::kCheckSw);
  t.line(g.ankar_sw == 0 ? T::kCheckOff : T::kCheckOn);
  t.line(T::kAnkarXy, g.ankar_x, g.ankar_y);
  t.line(T::kAnkarAlpha, g.ankar_alpha);
  t.line(T::kAnkarPitch, g.ankar_pitch);
  t.blank();
  for (int s = 0; s < kJotaiMax; ++s)
    t.line(T::kAnkarT[s], g.ankar_t[s]);
  t.blank();
  t.line(T::kAnkarTauA, g.ankar_tau_a);
  t.line(T::kAnkarTau, g.ankar_tau);
  t.line(T::kAnkarSf[0], g.ankar_sf[0]);
  t.line(T::kAnkarSf[1], g.ankar_sf[1]);
  t.line(T::kAnkarLenUnit, g.ankar_len_unit);
  t.line(T::kAnkarLenMin, g.ankar_len_min);
  t.blank();
  chk_switch_line(t, T::kBlkDiv);
  t.blank();
}

} // namespace

// These pages come first in the list, so their order also fixes the numbers of their templates,
// which count up from 0.
void chk_jkn_pages(plat::LineWriter& file) {
  jkn_page1(file);
  jkn_page2(file);
  jkn_page3(file);
  jkn_page4(file);
  jkn_page5(file);
}

int write_chklist_tmp() {
  plat::LineWriter file;
  chk_jkn_pages(file);
  chk_jib_pages(file);
  chk_knt_page(file);
  chk_gai_page(file);
  chk_sunpo_page(file);
  // The optional pages stand last, so leaving one out shifts only the template numbers of the
  // optional pages after it.
  if (g.wave_sw == 1)
    chk_wave_page(file);
  if (g.moritsuchi_sw == 1)
    chk_moritsuchi_page(file);
  if (g.doatsu_input != 0)
    chk_dap_page(file);
  write_or_fail(T::kTmpFile, file);
  return 0;
}

// A page's count is written when the next mark arrives, so the last page is written after the
// loop. The lines "@", "a", "", "@", "b" give the counts 2 and 1. The text must open with a mark,
// because write_chklst_pdt takes its first line as one.
int count_chklist_pages() {
  std::vector<std::string> lines = read_or_fail(T::kTmpFile);
  plat::LineWriter counts;
  bool started = false;
  int n = 0;
  // A page's count leaves out its mark and includes its empty lines.
  for (const std::string& line : lines) {
    if (is_page_mark(line)) {
      if (started)
        counts.fmt<"%d">(n);
      started = true;
      n = 0;
    } else {
      ++n;
    }
  }
  if (started)
    counts.fmt<"%d">(n);
  write_or_fail(T::kCntFile, counts);
  return 0;
}

int write_chklst_pdt() {
  std::vector<std::string> counts = read_or_fail(T::kCntFile);
  std::vector<std::string> lines = read_or_fail(T::kTmpFile);
  size_t pos = 0;
  int n = 0;
  for (const std::string& count : counts) {
    // A negative count becomes 0, which also keeps the cast to size_t below from turning it into a
    // huge number.
    const long m = std::max(0L, plat::to_int(count));
    // pos may now lie past the end, so the test below checks that first; only then can the
    // subtraction not wrap. With 5 lines and pos at 4, a count of 1 passes and 2 fails.
    ++pos; // the page mark
    // The counts were taken from this very file; a page it lacks means the file was changed.
    if (pos > lines.size() || static_cast<size_t>(m) > lines.size() - pos)
      fail(T::kTmpFile);
    const std::string name = forms::chklst(n).str();
    plat::LineWriter templ;
    // A template holds its own name, then its line count, then that many lines.
    templ.raw(name);
    templ.fmt<"%ld">(m);
    for (long i = 0; i < m; ++i)
      templ.raw(lines[pos++]);
    write_or_fail(name, templ);
    ++n;
  }

  // Started only after all templates are written, so a template that cannot be written ends the
  // run before this point.
  PdtReport rep(kPdtChklst, T::kReportWord, plat::sj(T::kReportTitle));
  plat::LineWriter& out = rep.out();
  pdt_title_heading(out, 0, plat::sj(T::kReportHeading));
  for (int k = 0; k < n; ++k)
    pdt_template(out, kPlaceNormal, forms::chklst(k));
  chk_blk_forms(out);
  if (g.psf_method == 1)
    write_psf_list(out, 0);
  if (g.ankar_sw == 1)
    write_tibulank_list(out);
  // This report has no closing directive: it ends with its last record line.
  rep.finish_without_end(T::kReportFailure);
  return 0;
}

// The return values are not looked at: each step returns 0 or does not return.
int write_chklst() {
  write_chklist_tmp();
  count_chklist_pages();
  write_chklst_pdt();
  return 0;
}

} // namespace eng
