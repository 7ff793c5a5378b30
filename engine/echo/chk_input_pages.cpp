/*
 * Prints the stored input data as fixed-width Japanese text for the input check list. Each public
 * page function opens with chk_page_start, puts its own TextLines on the same writer and prints
 * fields of the global g through the formats of chk_text; g is only read, so it must be filled
 * first. Small helpers print the parts: jib_section picks the blocks for a ground type, sunpo_pair
 * sets two lists side by side, and kWaveRows drives the wave table. Stored counts pass through
 * within with the array's limit before they bound a loop. put and blanks build up a line, while
 * line and end finish it.
 */
#include "engine/echo/chk_input_pages.h"

#include <algorithm>

#include "engine/core/chk_lines.h"
#include "engine/core/tables.h"
#include "engine/echo/chklst_texts.h"
#include "rules/input_domains.h"

namespace eng {
namespace {

namespace T = chk_text;

// Study points are named by letter on these pages, whatever the naming switch says.
int letter(int point) {
  // Point 0 gives 'a' and point 3 gives 'd'. The result stays an int, which is what a %c
  // conversion takes.
  return 'a' + point;
}

// Finishes the caption with the chosen bearing method. The nonzero choice needs two lines, and the
// second text carries its own leading blanks.
void fp_method(TextLines& t, const jib_rec& j) {
  t.put(T::kJibFpMethod);
  if (j.fp_bearing_sw == 0) {
    t.line(T::kJibFpOld);
  } else {
    t.line(T::kJibFpLimit);
    t.line(T::kJibFpLimit2);
  }
}

void mound_widths(TextLines& t, const jib_rec& j) {
  t.line(T::kJibWidths[0], j.mound_l1, j.mound_s1);
  t.line(T::kJibWidths[1], j.mound_l2, j.mound_s2);
  t.line(T::kJibWidths[2], j.exc_tl1, j.exc_ts1);
  t.line(T::kJibWidths[3], j.exc_tl2, j.exc_ts2);
}

// Serves ground types 1, 2 and 4. The block with the bearing method and mound widths is held to
// type 1, because the layered types go on to jib_clay or jib_scp.
void jib_sandy(TextLines& t, const jib_rec& j) {
  t.line(T::kJibBeta, j.beta);
  t.line(T::kJibNAvg, j.n_avg);
  t.put(T::kJibPhiFormula);
  // Codes 1 to 6 index the names from 0, so code 6 picks entry 5, the entered value. The range
  // test keeps any other code, 0 included, from reading outside the table.
  if (j.phi_formula >= 1 && j.phi_formula <= 6) {
    t.line(T::kJibPhiFormulas[j.phi_formula - 1]);
  } else {
    t.line(T::kJibMeyerhof);
    t.line(T::kJibMeyerhof2);
  }
  t.line(T::kJibPhi, j.phi);
  if (j.phi_formula == 7) {
    t.line(T::kJibFaiHead);
    t.line(T::kJibFaiCols);
    t.line(T::kJibFaiTop, j.fai_lv[0]);
    int rows = within(j.fai_cnt, kFaiMax);
    // Entry 0 holds just the top level, already printed, so the layer rows start at 1: a count of
    // 4 gives rows 1 to 3.
    for (int r = 1; r < rows; ++r)
      t.line(T::kJibFaiRow, j.fai_lv[r], j.fai_n[r], j.fai_gamma[r], j.fai_thk[r], j.fai_pvo[r],
             j.fai_phi[r]);
    t.line(T::kJibFaiAvg, j.fai_n_avg, j.fai_phi_avg);
  }
  t.blank();

  // The factors are printed when they were entered. For calculated ones the line names the method
  // alone, since nothing is computed here.
  if (j.nr_nq_sw == 0) {
    t.line(T::kJibNrNqGiven);
    t.line(T::kJibNrNq, j.nr, j.nq);
  } else {
    t.line(T::kJibNrNqCalc);
  }
  if (j.type == 1 && g.kijun == 2) {
    fp_method(t, j);
    t.put(T::kJibNqGamma);
    if (j.nq_gamma_sw == 0) {
      t.line(T::kJibNqGammaRubble);
    } else {
      t.line(T::kJibNqGammaSmaller);
      t.line(T::kJibNqGammaSmaller2);
    }
    mound_widths(t, j);
  }
}

// Type 2 arrives here after jib_sandy, type 3 comes straight here. The method and widths are held
// to type 3, as jib_sandy holds them to type 1, so no section prints them twice.
void jib_clay(TextLines& t, const jib_rec& j) {
  t.line(T::kJibClayK, j.clay_k);
  t.line(T::kJibClayC, j.clay_c);
  t.line(T::kJibClayLv, j.clay_c_lv);
  if (j.type == 3 && g.kijun == 2) {
    fp_method(t, j);
    mound_widths(t, j);
  }
}

void jib_scp(TextLines& t, const jib_rec& j) {
  t.line(T::kJibScpAlpha, j.scp_alpha);
  t.line(T::kJibScpPhi, j.scp_phi);
  t.line(T::kJibScpGamma, j.scp_gamma);
  t.line(T::kJibScpNrNq, j.scp_nr, j.scp_nq);
  t.line(T::kJibScpK, j.scp_k);
  t.line(T::kJibScpC, j.scp_c);
  t.line(T::kJibScpLv, j.scp_c_lv);
}

// Routes one section by its ground type. Types 2 and 4 are layered and print the sandy values
// first, then the clay or improved ground; type 5 has jib_scp alone and type 6 a single rock
// value. An unknown type gets no kind heading and prints just the gamma_a line.
void jib_section(TextLines& t, const jib_rec& j) {
  const int kind = j.type;
  if (kind >= 1 && kind <= 6) {
    t.blank();
    t.line(T::kJibKinds[kind - 1]);
  }
  switch (kind) {
  case 1:
  case 5:
    t.line(T::kJibDs, j.ds[0], j.ds[1]);
    break;
  case 2:
  case 4:
    t.line(T::kJibDs, j.ds[0], j.ds[1]);
    t.line(T::kJibDnBelow, j.dn[0], j.dn[1]);
    break;
  case 3:
    // The same dn fields are labelled as the depth of the foundation itself here, but as the depth
    // below the foundation for types 2 and 4.
    t.line(T::kJibDnClay, j.dn[0], j.dn[1]);
    break;
  case 6:
    t.line(T::kJibDsRock, j.ds[0]);
    break;
  default:
    break;
  }
  t.line(T::kJibGammaA, j.gamma_a[0], j.gamma_a[1]);
  if (kind >= 1 && kind <= 4) {
    t.line(T::kJibGammaB, j.gamma_b[0], j.gamma_b[1]);
    t.line(T::kJibGammaC, j.gamma_c[0], j.gamma_c[1]);
  }
  if (kind == 1 || kind == 2 || kind == 4)
    jib_sandy(t, j);
  if (kind == 2 || kind == 3)
    jib_clay(t, j);
  if (kind == 4 || kind == 5)
    jib_scp(t, j);
  if (kind == 6)
    t.line(T::kJibRockQa, j.rock_qa);
}

// Merges two point lists into one table. With 3 points on the left and 5 on the right it writes 5
// rows, and the last two start with blanks as wide as a left point, so the right column stays in
// place. A missing right point simply ends the line early.
void sunpo_pair(TextLines& t, const char* heading, int left, int right) {
  const int nl = within(g.sunpo_cnt[left], kSunpoPtMax);
  const int nr = within(g.sunpo_cnt[right], kSunpoPtMax);
  t.line(heading);
  t.put(nl > 0 ? T::kSunpoLeftXy : T::kSunpoLeftNone);
  t.put(nr > 0 ? T::kSunpoRightXy : T::kSunpoRightNone);
  t.end();
  for (int i = 0; i < std::max(nl, nr); ++i) {
    if (i < nl)
      t.put(T::kSunpoLeftRow, g.sunpo_x[i][left], g.sunpo_y[i][left]);
    else
      t.blanks(T::kSunpoLeftEmpty);
    if (i < nr)
      t.put(T::kSunpoRightRow, g.sunpo_x[i][right], g.sunpo_y[i][right]);
    t.end();
  }
}

// One row of the wave table: its caption and the column of a tide row whose receding-wave case
// is on.
struct WaveRow {
  const char* caption;
  // Prints one cell, not the whole row; chk_wave_page calls it once per tide. The lambdas in
  // kWaveRows capture nothing, which is what lets them convert to this plain function pointer.
  void (*column)(TextLines& t, int r);
};

void wave_value(TextLines& t, double v) {
  t.put(T::kWaveValue, v);
}

// The stored flags turn an effect off, so 0 prints the considered text. A flag with the opposite
// sense would invert the row.
void wave_switch(TextLines& t, int off) {
  t.put(off != 0 ? T::kWaveNotConsidered : T::kWaveConsidered);
}

// The rows print in this order. Period and length stand in for each other: with wave_len_sw at 0
// the period is shown and the length dashed, at 1 the reverse.
const WaveRow kWaveRows[] = {
    {T::kWaveHd, [](TextLines& t, int r) { wave_value(t, g.wave_hd[r]); }},
    {T::kWaveLenSw,
     [](TextLines& t, int r) {
       t.put(g.wave_len_sw[r] != 0 ? T::kWaveLenGiven : T::kWaveLenFromT);
     }},
    {T::kWaveT,
     [](TextLines& t, int r) {
       if (g.wave_len_sw[r] == 1)
         t.put(T::kWaveOff);
       else
         wave_value(t, g.wave_t[r]);
     }},
    {T::kWaveL,
     [](TextLines& t, int r) {
       if (g.wave_len_sw[r] != 0)
         wave_value(t, g.wave_l[r]);
       else
         t.put(T::kWaveOff);
     }},
    {T::kWaveZa, [](TextLines& t, int r) { wave_value(t, g.wave_za[r]); }},
    {T::kWaveZb, [](TextLines& t, int r) { wave_value(t, g.wave_zb[r]); }},
    {T::kWaveUplift, [](TextLines& t, int r) { wave_switch(t, g.uplift_off[r]); }},
    {T::kWaveZansui, [](TextLines& t, int r) { wave_switch(t, g.zansui_off[r]); }},
};

} // namespace

// Every line is finished before returning, so the caller's own TextLines starts at the beginning
// of a line.
void chk_page_start(plat::LineWriter& file, const char* mark, const char* heading) {
  TextLines t(file);
  t.line(mark);
  t.blank();
  t.blank();
  if (heading)
    t.line(heading);
  t.blank();
}

void chk_switch_line(TextLines& t, const chk_text::SwitchLine& s) {
  t.put(s.caption);
  // s.sw is taken first, then .* and then the comparison, so no parentheses are needed around the
  // member access.
  t.line(g.*s.sw != 0 ? s.on : s.off);
}

// The first section shares the page opened by chk_page_start; later ones start with a bare page
// mark and no page heading. The count line shows jib_cnt as stored, while the loop uses the
// limited count.
void chk_jib_pages(plat::LineWriter& file) {
  chk_page_start(file, T::kPageMark, T::kJib);
  TextLines t(file);
  t.line(T::kJibCount, g.jib_cnt);
  const int n = within(g.jib_cnt, kJibMax);
  for (int s = 0; s < n; ++s) {
    if (s > 0)
      t.line(T::kPageMark); // each further section on a page of its own
    jib_section(t, g.jib_tbl[s]);
  }
  t.blank();
}

// Prints the point list, related blocks, earth pressure points, backfill and negative uplift for
// the same n points. Captions written inside a loop appear on the first pass and are replaced by
// equally wide blanks later, so with no points they do not appear.
void chk_knt_page(plat::LineWriter& file) {
  chk_page_start(file, T::kPageMark, T::kKnt);
  TextLines t(file);
  const int n = within(g.knt_cnt, kKntMax);
  const bool ankar = g.ankar_sw == 1;

  t.put(T::kKntList);
  if (ankar)
    t.put(T::kKntAnkarHead);
  t.end();
  for (int i = 0; i < n; ++i) {
    const knt_rec& k = g.knt_tbl[i];
    t.blanks(T::kIndent);
    t.put(T::kKntRow, letter(i), k.x, k.y, k.mu);
    if (ankar)
      t.put(g.ankar_knt_sw[i] != 0 ? T::kKntAnkarOn : T::kKntAnkarOff);
    t.end();
  }

  for (int i = 0; i < n; ++i) {
    if (i == 0) {
      t.blank();
      t.put(T::kKntRelBlk);
    } else {
      t.blanks(T::kIndent);
    }
    t.put(T::kKntLetter, letter(i));
    // blk_sw marks related blocks by slot, while the letter comes from the block's number: a
    // marked slot 0 with blk_no 2 prints C. Capitals keep blocks apart from the lower-case study
    // points.
    for (int b = 0; b < kBlkMax; ++b)
      if (g.knt_tbl[i].blk_sw[b] == 1)
        t.put(T::kKntRelBlkItem, 'A' + g.blk_no[b]);
    t.end();
  }

  for (int i = 0; i < n; ++i) {
    const knt_rec& k = g.knt_tbl[i];
    if (i == 0) {
      t.blank();
      t.put(T::kKntDap);
    } else {
      t.blanks(T::kIndent);
    }
    const int dn = within(k.dap_n, kLayMax);
    if (dn == 0) { // the point's line still ends, so the next point starts a line of its own
      t.put(T::kKntLetter, letter(i));
      t.end();
    }
    for (int j = 0; j < dn; ++j) {
      if (j == 0)
        t.put(T::kKntLetter, letter(i));
      else
        t.blanks(T::kKntDapIndent);
      t.line(T::kKntDapItem, j + 1, k.dap_x[j], k.dap_y[j]);
    }
  }

  t.blank();
  t.line(T::kKntBackfill);
  t.put(T::kKntBackfillType);
  const haimen_rec& h = g.haimen_dat;
  if (g.haimen_sw == 1) {
    t.line(T::kKntSingle);
    t.line(T::kKntBeta, h.beta);
    // The order must follow kKntSingleRows, where the saturated weight comes first. The weights
    // are stored as moist, submerged, saturated, hence index 2 ahead of 0 and 1.
    const double values[] = {h.phi[0],      h.delta[0][0], h.delta[0][1],
                             h.gamma[0][2], h.gamma[0][0], h.gamma[0][1]};
    for (int r = 0; r < 6; ++r)
      t.line(T::kKntSingleRows[r], values[r]);
  } else {
    t.line(T::kKntMulti);
    t.line(T::kKntBeta, h.beta);
    for (int i = 0; i < n; ++i) {
      const knt_rec& k = g.knt_tbl[i];
      if (i == 0)
        t.line(T::kKntLayCols);
      const int dn = within(k.dap_n, kLayMax);
      // Two neighbouring action points bound a layer, so 4 points give 3 rows. A point with fewer
      // than two prints none.
      for (int j = 0; j + 1 < dn; ++j) {
        if (j == 0)
          t.put(T::kKntLayFirst, letter(i));
        else
          t.blanks(T::kKntLayIndent);
        const haimen_rec& l = k.lay;
        t.line(T::kKntLayRow, k.dap_y[j], k.dap_y[j + 1], l.phi[j], l.delta[j][0], l.delta[j][1],
               l.gamma[j][2], l.gamma[j][0], l.gamma[j][1]);
      }
    }
  }

  if (g.wave_sw == 1) {
    for (int i = 0; i < n; ++i) {
      if (i == 0) {
        t.blank();
        t.put(T::kKntNegUplift);
      } else {
        t.blanks(T::kIndent);
      }
      const neg_uplift_rec& p = g.neg_uplift_pt[i];
      t.line(T::kKntNegUpliftRow, letter(i), p.x_front, p.y_front, p.x_rear, p.y_rear);
    }
  }
  t.blank();
}

void chk_gai_page(plat::LineWriter& file) {
  chk_page_start(file, T::kPageMark, T::kGai);
  TextLines t(file);
  int total = 0;
  // Cases that are switched off count too. If just those hold forces, the page goes on and each
  // active case prints its own no-force line.
  for (int c = 0; c < kCaseMax; ++c)
    total += within(g.gai_cnt[c], kGaiMax);
  if (total == 0) {
    t.line(T::kGaiNone);
    t.blank();
    return;
  }

  const int nk = within(g.knt_cnt, kKntMax);
  for (int c = 0; c < kCaseMax; ++c) {
    if (!case_on(c))
      continue;
    // Cases are numbered by tide with three states to a tide: case 7 is tide 7 / 3 = 2, the
    // optional level, in state 7 % 3 = 1, the seismic one. The strings from sj live until the
    // statement ends, which keeps the c_str pointers valid during the call.
    t.put(T::kGaiCase, plat::sj(T::kGaiTides[c / 3]).c_str(),
          plat::sj(T::kGaiStates[c % 3]).c_str());
    const int cnt = within(g.gai_cnt[c], kGaiMax);
    if (cnt == 0) {
      t.line(T::kGaiNoForce);
    } else {
      t.end();
      t.line(T::kGaiCols1);
      t.put(T::kGaiCols2);
      for (int j = 0; j < nk; ++j)
        t.put<"%c">(letter(j));
      t.end();
      for (int k = 0; k < cnt; ++k) {
        // The force index comes first and the case second; dap_in_tbl has the case first.
        const gai_rec& f = g.gai_tbl[k][c];
        t.put(T::kGaiRow, field_text(f.name).c_str(), f.v, f.h, f.x, f.y);
        if (f.msw != 0) {
          t.put(T::kGaiMGiven);
          t.put(T::kGaiMValues, f.mv, f.mh);
        } else {
          t.put(T::kGaiMCalc);
        }
        t.end();
        // Entries 1 to 4 fill the sliding, overturning, mean and bearing columns; entry 0 is not
        // printed.
        t.put(T::kGaiFactors, f.psf[1], f.psf[2], f.psf[3], f.psf[4]);
        // One digit per study point falls under its letter in the heading. Blanks fill the places
        // up to kKntMax, so the number of points does not change the line length.
        for (int j = 0; j < kKntMax; ++j) {
          if (j < nk)
            t.put<"%1d">(f.use[j]);
          else
            t.blanks(1);
        }
        t.end();
      }
    }
    t.blank();
  }
  t.blank();
}

// The second index of the coordinates picks the list: 0 upper, 1 lower, 2 right inner, 3 right
// outer, 4 level. The last has no partner and uses the left-column formats alone.
void chk_sunpo_page(plat::LineWriter& file) {
  chk_page_start(file, T::kPageMark, T::kSunpo);
  TextLines t(file);
  sunpo_pair(t, T::kSunpoPair1, 0, 1);
  t.blank();
  sunpo_pair(t, T::kSunpoPair2, 2, 3);
  t.blank();
  t.line(T::kSunpoLevel);
  const int n = within(g.sunpo_cnt[4], kSunpoPtMax);
  t.line(n > 0 ? T::kSunpoLeftXy : T::kSunpoLeftNone);
  for (int i = 0; i < n; ++i)
    t.line(T::kSunpoLeftRow, g.sunpo_x[i][4], g.sunpo_y[i][4]);
  t.blank();
}

void chk_wave_page(plat::LineWriter& file) {
  chk_page_start(file, T::kPageMarkCond, T::kWave);
  TextLines t(file);
  chk_switch_line(t, T::kWaveFormula);
  t.blank();
  t.line(T::kWaveConds);
  t.line(T::kWaveTideNames, field_text(g.case_tide_nm[0]).c_str(),
         field_text(g.case_tide_nm[1]).c_str(), field_text(g.case_tide_nm[2]).c_str());
  t.line(T::kWaveTides, g.case_tide[0], g.case_tide[1], g.case_tide[2]);
  for (const WaveRow& row : kWaveRows) {
    t.put(row.caption);
    for (int r = 0; r < kTideUsed; ++r) {
      // State 2 is the receding wave. A tide without that case gets dashes as wide as a value, so
      // the columns after it stay aligned.
      if (!case_on(r, 2))
        t.put(T::kWaveOff);
      else
        row.column(t, r);
    }
    t.end();
  }
  t.blank();
}

void chk_moritsuchi_page(plat::LineWriter& file) {
  chk_page_start(file, T::kPageMarkCond, T::kMori);
  TextLines t(file);
  t.line(T::kMoriPts);
  const int n = within(g.moritsuchi_cnt, kMoriPtMax);
  for (int k = 0; k < n; ++k)
    t.line(T::kMoriPtRow, k + 1, g.moritsuchi_x[k], g.moritsuchi_y[k]);
  t.blank();
  t.blank();
  t.line(T::kMoriLays);
  const int lays = within(g.moritsuchi_lay_cnt, kMoriLayMax);
  for (int k = 0; k < lays; ++k) {
    const moritsuchi_lay_rec& l = g.moritsuchi_lay[k];
    t.line(T::kMoriLayRow, l.top, l.gamma, l.gamma_w);
  }
  t.blank();
}

// A doatsu_input of 1 prints intensities and any other value prints resultants; the heading is
// left out for values other than 1 and 2.
void chk_dap_page(plat::LineWriter& file) {
  const bool intensity = g.doatsu_input == 1;
  const char* heading = intensity             ? T::kDapIntensity
                        : g.doatsu_input == 2 ? T::kDapResultant
                                              : nullptr;
  chk_page_start(file, T::kPageMarkCond, heading);
  TextLines t(file);
  const int nk = within(g.knt_cnt, kKntMax);
  // Each given table under the name of its own load case: the tables are kept by case number.
  for (int c = 0; c < kCaseMax; ++c) {
    if (!case_on(c))
      continue;
    t.line(T::kDapCase, plat::sj(T::kDapStates[c % 3]).c_str(),
           plat::sj(eng::kTideNames[c / 3]).c_str());
    if (intensity) {
      t.line(T::kDapIntensityCols1);
      t.line(T::kDapIntensityCols2);
      for (int j = 0; j < nk; ++j) {
        const dap_in_rec& d = g.dap_in_tbl[c][j];
        const int dn = within(g.knt_tbl[j].dap_n, kLayMax);
        // Intensities belong to the layers between neighbouring action points, so 3 points give 2
        // rows. In lv and p, index 0 is the upper end and 1 the lower.
        for (int k = 0; k + 1 < dn; ++k)
          t.line(T::kDapIntensityRow, letter(j), d.lv[k][0], d.lv[k][1], d.p[k][0], d.p[k][1]);
      }
    } else {
      t.line(T::kDapResultantCols1);
      t.line(T::kDapResultantCols2);
      for (int j = 0; j < nk; ++j) {
        const dap_in_rec& d = g.dap_in_tbl[c][j];
        // The order is horizontal force, vertical force, then the moment of each, as in the two
        // heading lines.
        t.line(T::kDapResultantRow, letter(j), d.res[0], d.res[1], d.res[2], d.res[3]);
      }
    }
    t.blank();
  }
}

} // namespace eng
