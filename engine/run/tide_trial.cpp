/*
 * Repeats the stage chain over a range of tide levels and keeps the results of each step in TRS
 * for the trial tables and graphs. run_tide_trial narrows the cases, puts each level into tide row
 * 0 and runs the chain; store_tide_trial_step then copies the results before the next pass
 * recomputes them. The caller has to save the case block beforehand and restore it afterwards.
 */
#include "engine/run/tide_trial.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "engine/core/engine_run.h"
#include "engine/core/progress.h"
#include "engine/run/kh_trial.h"
#include "engine/run/result_cases.h"
#include "engine/run/run_calc.h"
#include "engine/run/write_trialg_pdt.h"
#include "platform/numtext.h"

namespace eng {

std::vector<tide_trial_rec> TRS;

namespace {

// The saved block names its fields as the tables do, so one copy serves both directions.
template <class To, class From> void copy_case_block(To& to, const From& from) {
  // The sizes come from the destination, so CaseBlock and the global tables must declare these
  // arrays with equal lengths.
  std::memcpy(to.case_sw, from.case_sw, sizeof to.case_sw);
  std::memcpy(to.case_flags, from.case_flags, sizeof to.case_flags);
  to.case_hwl = from.case_hwl;
  to.case_lwl = from.case_lwl;
  std::memcpy(to.case_tide, from.case_tide, sizeof to.case_tide);
  std::memcpy(to.case_rwl, from.case_rwl, sizeof to.case_rwl);
  std::memcpy(to.case_tide_nm, from.case_tide_nm, sizeof to.case_tide_nm);
  to.case_kh = from.case_kh;
  std::memcpy(to.case_ds, from.case_ds, sizeof to.case_ds);
  to.ankar_sw = from.ankar_sw;
}

// Only L.W.L. normal and seismic; the anchor flags 7 to 9 keep their values because only the
// anchor method, which the trial switches off, reads them.
void set_trial_cases() {
  g.ankar_sw = 0;
  for (int e = 0; e < 12; ++e)
    g.case_sw[e] = e < 2 ? 1 : 0;
  // Entries 12 to 15 and the flags below are set by hand to what set_case_flags would derive from
  // cases 0 and 1 alone; a change to that layout has to be made here too.
  g.case_sw[12] = 1;
  g.case_sw[13] = g.case_sw[14] = g.case_sw[15] = 0;
  g.case_flags[0] = 1;
  g.case_flags[1] = 1;
  g.case_flags[2] = g.case_flags[3] = g.case_flags[4] = 0;
  g.case_flags[5] = 0;
  g.case_flags[6] = 1;
}

TrialBearing layer_of(const BearingLayer& l) {
  // The two structs order their members differently, and the level is not kept.
  return {l.p1, l.p2, l.b, l.qa};
}

} // namespace

CaseBlock save_case_block() {
  CaseBlock s;
  copy_case_block(s, g);
  return s;
}

void restore_case_block(const CaseBlock& s) {
  copy_case_block(g, s);
}

void run_tide_trial() {
  set_trial_cases();
  if (g.tide_trial_sw != 1)
    return;
  std::string problem;
  const std::vector<double> levels =
      tide_trial_levels(g.case_lwl, g.case_hwl, g.tide_trial_pitch, &problem);
  // A reported problem ends the run, whereas an empty list without one just means that there is
  // nothing to try.
  if (!problem.empty())
    fatal(problem);
  if (levels.empty())
    return;

  const int m = static_cast<int>(levels.size());
  try {
    // Replaces the records of an earlier trial with m zeroed ones, which also sets the range of
    // steps that store_tide_trial_step accepts.
    TRS.assign(m, tide_trial_rec{});
  } catch (const std::bad_alloc&) {
    fatal("TRS のエリアを確保できません(main)");
  }
  {
    // The final calculation computes the same tides again: the trial's answers hold for it.
    TrialQuestions questions("潮位トライアル", "検討潮位", m, true);
    questions.keep_tables_with(tide_trial_tables);
    for (int i = 0; i < m; ++i) {
      const double tide = levels[i];
      questions.step(i, plat::fmt("%+.3fm", tide));
      g.case_tide[0] = tide;
      // The residual level follows the trial tide, while the H.W.L. passed with it is the design
      // value.
      g.case_rwl[0] = tide_trial_rwl(tide, g.case_hwl, g.marume_rule_sw);
      show_progress(-1, tide);
      run_stage_chain();
      store_tide_trial_step(i, tide);
    }
    questions.finish();
  }
  g.tide_trial_n = m;
  write_tide_trial_csv(m);
  write_trialg_pdt();
}

void store_tide_trial_step(int step, double tide) {
  // A step outside the allocated records is ignored.
  if (step < 0 || step >= static_cast<int>(TRS.size()))
    return;
  tide_trial_rec& rec = TRS[step];
  rec.tide = tide;
  rec.rwl = g.case_rwl[0];
  rec.hwl = g.case_hwl;
  rec.lwl = g.case_lwl;
  const int n = result_knt_cnt();
  for (int s = 0; s < kTrialStates; ++s) {
    const int c = s; // L.W.L.: case 0 normal, case 1 seismic
    for (int j = 0; j < n; ++j) {
      for (int v = 0; v < kSurVarMax; ++v)
        rec.chk[s][j][v] = capture_check(c, j, v, false);
      rec.load[s][j] = capture_loads(c, j);
    }
    for (int v = 0; v < kSurVarMax; ++v) {
      rec.reaction[s][v] = capture_reaction(c, v);
      // Without a ground section in use, the bearing entries keep the zeros from the allocation.
      if (result_jib_cnt() == 0)
        continue;
      const BearingSection b = bearing_section(c, v, 0);
      // A layer that the ground type lacks is stored as zeros, so type 3 fills the upper entry and
      // zeroes the lower.
      rec.bearing[s][v][0] = b.has_upper ? layer_of(b.upper) : TrialBearing{};
      rec.bearing[s][v][1] = b.has_lower ? layer_of(b.lower) : TrialBearing{};
    }
  }
}

} // namespace eng
