/*
 * Runs the whole calculation as a fixed sequence of named steps: inputs are read, switches derived
 * and trials run, then the stage chain computes the final results and the writers put them out.
 * The steps hand data on through the global state g and its tables, so their order matters. Steps
 * go through take, which lets an installed recorder watch, prepare or skip them. The trials reuse
 * the same stages through run_stage_chain, and what the tide trial changes in the case block is
 * put back before the final pass.
 */
#include "engine/run/run_calc.h"

#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "engine/actions/calc_doatsu.h"
#include "engine/actions/calc_dosui.h"
#include "engine/actions/calc_gairyoku.h"
#include "engine/actions/calc_haatsu.h"
#include "engine/actions/calc_jskajyu.h"
#include "engine/actions/calc_zansui.h"
#include "engine/actions/doatsu_work.h"
#include "engine/actions/write_doatsu.h"
#include "engine/actions/write_dosui.h"
#include "engine/actions/write_gairyoku.h"
#include "engine/actions/write_haatsu.h"
#include "engine/actions/write_jskajyu.h"
#include "engine/actions/write_zansui.h"
#include "engine/checks/calc_shiji.h"
#include "engine/checks/calc_shousa.h"
#include "engine/checks/calc_snaka.h"
#include "engine/checks/check_not_made.h"
#include "engine/checks/collect_shousa_loads.h"
#include "engine/checks/write_ankar.h"
#include "engine/checks/write_hensin_ppp.h"
#include "engine/checks/write_keka_csv.h"
#include "engine/checks/write_shiji.h"
#include "engine/checks/write_shousa_pdt.h"
#include "engine/checks/write_sin_ksn_kl2.h"
#include "engine/checks/write_snaka.h"
#include "engine/checks/write_uragome_pdt.h"
#include "engine/core/blk_vertex.h"
#include "engine/core/chain_memo.h"
#include "engine/core/engine_run.h"
#include "engine/core/pass_files.h"
#include "engine/core/progress.h"
#include "engine/core/tables.h"
#include "engine/core/trial_questions.h"
#include "engine/echo/write_chklst.h"
#include "engine/echo/write_psf_csv.h"
#include "engine/input/check_relations.h"
#include "engine/input/read_blk.h"
#include "engine/input/read_dap.h"
#include "engine/input/read_jkn.h"
#include "engine/input/read_knt.h"
#include "engine/input/read_options.h"
#include "engine/input/read_tibulank.h"
#include "engine/quantities/write_ktwaku_pdt.h"
#include "engine/run/kh_trial.h"
#include "engine/run/stale_reports.h"
#include "engine/run/tide_trial.h"
#include "engine/run/write_hsk_dat.h"
#include "engine/run/write_keka_pdt.h"
#include "engine/run/write_keka_table_pdt.h"
#include "engine/run/write_res_dat.h"
#include "engine/run/write_skip_dat.h"
#include "engine/run/write_skjkn_pdt.h"
#include "engine/weight/calc_furyoku.h"
#include "engine/weight/calc_jijyu.h"
#include "engine/weight/write_furyoku_pdt.h"
#include "engine/weight/write_jijyu_csv.h"
#include "engine/weight/write_jijyu_pdt.h"

namespace eng {
namespace {

// Shared by run_calc and run_stage_chain. It starts empty, and take then runs each step without
// asking.
StepRecorder step_recorder;

// Announces a step to the recorder and runs it unless the recorder skips it.
template <class F> void take(const char* name, F&& step) {
  // Calling an empty std::function throws, so its presence is tested first.
  if (step_recorder && step_recorder(name) == StepAction::Skip)
    return;
  std::forward<F>(step)();
}

// The name goes to the recorder. The int that run returns is discarded by take, so a stage cannot
// stop the chain through its return value.
struct Stage {
  const char* name;
  int (*run)();
};

// The calculation chain; each stage clears and recomputes its own results.
constexpr Stage kStages[] = {
    {"calc_jijyu", calc_jijyu},
    {"calc_furyoku", calc_furyoku},
    {"calc_haatsu", calc_haatsu},
    {"calc_doatsu", calc_doatsu},
    {"calc_zansui", calc_zansui},
    {"calc_dosui", calc_dosui},
    {"calc_jskajyu", calc_jskajyu},
    {"calc_gairyoku", calc_gairyoku},
    {"collect_shousa_loads", collect_shousa_loads},
    {"calc_shousa", calc_shousa},
    {"calc_shiji", calc_shiji},
};
constexpr int kStageCount = sizeof kStages / sizeof kStages[0];

// One literal for each progress line from 0 to 11. progress indexes this table without a range
// test, so a further line needs an entry here.
const char* const kProgressSteps[] = {
    "show_progress(0)", "show_progress(1)", "show_progress(2)",  "show_progress(3)",
    "show_progress(4)", "show_progress(5)", "show_progress(6)",  "show_progress(7)",
    "show_progress(8)", "show_progress(9)", "show_progress(10)", "show_progress(11)",
};

void progress(int line) {
  take(kProgressSteps[line], [line] { show_progress(line); });
}

// Both flags are cleared first; one related block of kind 5 or kind 2 is then enough to set its
// flag. write_reports reads them to decide on the KL2 and KSN files.
void set_export_flags() {
  g.kl2_export = 0;
  g.ksn_export = 0;
  for (int b = 0; b < kBlkMax; ++b) {
    if (!is_related_block(b))
      continue;
    if (g.blk_tbl[b].kind == 5)
      g.kl2_export = 1;
    if (g.blk_tbl[b].kind == 2)
      g.ksn_export = 1;
  }
}

// case_sw holds tide row r and state s at 3 * r + s, and a summary of row r at 12 + r. With
// case_sw[4] alone set to 1, row 1 is seismic: case_sw[13], case_flags[2], case_flags[0] and
// case_flags[8] become 1, while flags 5, 6, 7 and 9 become 0.
void set_case_flags() {
  int* sw = g.case_sw;
  int* fl = g.case_flags;
  // Cleared before the loop, so that the summary and seismic flag of this row also come out as 0.
  sw[9] = sw[10] = sw[11] = 0; // the spare tide row is never computed
  for (int r = 0; r < kTideMax; ++r) {
    int any = 0;
    for (int s = 0; s < kJotaiMax; ++s) {
      int& e = sw[3 * r + s];
      // A value other than 1 counts as off. Normalising it here keeps the combined flags at 0 or
      // 1.
      if (e != 1)
        e = 0;
      any |= e;
    }
    sw[12 + r] = any;
    fl[1 + r] = sw[3 * r + 1];
  }
  fl[0] = (fl[1] || fl[2] || fl[3] || fl[4]) ? 1 : 0;
  int any_state[kJotaiMax] = {0, 0, 0};
  for (int r = 0; r < kTideMax; ++r)
    for (int s = 0; s < kJotaiMax; ++s)
      any_state[s] |= sw[3 * r + s];
  fl[5] = any_state[2];
  fl[6] = any_state[0];
  // run_tide_trial later overwrites case_tide[0] with each trial level but takes its range from
  // these two copies.
  g.case_hwl = g.case_tide[1];
  g.case_lwl = g.case_tide[0];
  fl[7] = any_state[0];
  fl[8] = any_state[1];
  fl[9] = any_state[2];
}

void show_end_message() {
  // One message is shown, and steps that were not computed outrank cancelled reactions. When both
  // occur, the reaction message does not appear.
  if (!not_computed().empty()) {
    // Results that stand on a calculation this build does not do yet are no normal end.
    std::string text = "次の計算は未実装のため行われていません。結果は不完全です。";
    for (const std::string& what : not_computed())
      text += "\n・" + what;
    message_box(text, "Warning");
  } else if (g.neg_reaction != 0) {
    message_box(cancelled_reactions_line(g.neg_reaction) +
                    "    \n支持力検討、地盤反力図の帳票作成はキャンセルしています。  ",
                "error");
  } else {
    message_box("常時／地震時 正常終了しました。", "END");
  }
}

// Writers called the same way for the figure and the table form of the result summary.
template <class F> void write_summary(const char* name_pf, const char* name_sf, F&& writer) {
  // With psf_method 1 the writer runs with 1, and again with 0 if sf_also is 1. With another
  // method it runs once with 0, whatever sf_also says.
  if (g.psf_method == 1) {
    take(name_pf, [&] { writer(1); });
    if (g.sf_also == 1)
      take(name_sf, [&] { writer(0); });
  } else {
    take(name_sf, [&] { writer(0); });
  }
}

void write_reports() {
  take("write_blk_jijyu_csv", write_blk_jijyu_csv);
  take("write_knt_jijyu_csv", write_knt_jijyu_csv);
  take("write_jijyu_pdt", write_jijyu_pdt);
  take("write_furyoku_pdt", write_furyoku_pdt);
  take("write_haatsu_csv", write_haatsu_csv);
  take("write_haatsu_pdt", write_haatsu_pdt);
  take("write_doatsu_csv", write_doatsu_csv);
  take("write_doatsu_pdt", write_doatsu_pdt);
  take("write_zansui_csv", write_zansui_csv);
  take("write_zansui_pdt", write_zansui_pdt);
  take("write_dosui_pdt", write_dosui_pdt); // the report before its CSV
  take("write_dosui_csv", write_dosui_csv);
  take("write_jskajyu_csv", write_jskajyu_csv);
  take("write_jskajyu_pdt", write_jskajyu_pdt);
  take("write_gairyoku_csv", write_gairyoku_csv);
  take("write_gairyoku_pdt", write_gairyoku_pdt);
  take("write_case_gairyoku_csv", write_case_gairyoku_csv);
  take("write_knt_keka_csv", write_knt_keka_csv);
  if (g.ankar_sw == 1) {
    take("write_ankar_pdt", write_ankar_pdt);
    take("write_ankar_csv", write_ankar_csv);
  } else {
    // Without the anchor method no new CSV is written, and the name lists of remove_stale_reports
    // hold no CSV, so an earlier one is removed here. The recorder is not told of this call.
    remove_ankar_csv();
  }
  if (g.psf_method == 1)
    take("write_shousa_pf_pdt", write_shousa_pf_pdt);
  // Same choice as in write_summary: this form is written unless psf_method is 1 and sf_also is
  // not 1.
  if (g.psf_method != 1 || g.sf_also == 1)
    take("write_shousa_sf_pdt", write_shousa_sf_pdt);
  take("write_hensin_ppp", write_hensin_ppp);
  take("write_uragome_pdt", write_uragome_pdt);
  take("write_shiji_csv", write_shiji_csv);
  take("write_shiji_pdt", write_shiji_pdt);
  take("write_res_dat", write_res_dat);
  take("write_skip_dat", write_skip_dat);
  take("write_hsk_dat", write_hsk_dat);
  write_summary("write_keka_pdt(1)", "write_keka_pdt(0)", write_keka_pdt);
  write_summary("write_keka_table_pdt(1)", "write_keka_table_pdt(0)", write_keka_table_pdt);
  take("write_skjkn_pdt", write_skjkn_pdt);
  take("write_sin_file", write_sin_file);
  if (g.ksn_export == 1)
    take("write_ksn_file", write_ksn_file);
  if (g.kl2_export == 1) {
    take("prep_kl2", prep_kl2);
    take("write_kl2_file", write_kl2_file);
  }
  take("write_ktwaku_pdt", write_ktwaku_pdt);
}

} // namespace

void set_step_recorder(StepRecorder recorder) {
  step_recorder = std::move(recorder);
}

void run_stage_chain() {
  // The destructor clears trial_pass however the function is left, also by an exception, so the
  // final pass does not run as a trial. Being declared before memo, this object is destroyed after
  // it.
  struct TrialPass {
    TrialPass() { g.trial_pass = 1; }
    ~TrialPass() { g.trial_pass = 0; }
  } pass;
  // A new memo for each pass; nothing held in it reaches the next trial step.
  const ChainMemo memo;
  for (const Stage& s : kStages)
    take(s.name, s.run);
}

// The conditions between the steps are evaluated when they are reached, so a switch that an
// earlier step or the recorder has changed takes effect from there on.
int run_calc() {
  // No file of the run may hold "inf" or "nan", whichever writer formats it.
  stop_on_nonfinite_output();
  // Each kind of question of the stages is asked once in the run.
  RunQuestions questions;
  take("clear_shb_tables", clear_shb_tables);
  take("read_jkn", read_jkn);
  take("read_blk", read_blk);
  take("read_knt", read_knt);
  take("read_tibulank", read_tibulank);
  take("wall_top_lv", [] { g.wall_top_lv = g.jkn_top_lv; });
  take("read_keson", read_keson);
  take("read_arayoko", read_arayoko);
  take("read_setzansu", read_setzansu);
  take("read_marume", read_marume);
  take("rebuild_departing_outlines", rebuild_departing_outlines);
  take("read_setankth", read_setankth);
  take("read_setksnzr", read_setksnzr);
  if (g.doatsu_input != 0)
    take("read_dap", read_dap);
  take("read_kh_trial", read_kh_trial);
  take("read_pdt_no", read_pdt_no);
  take("get_run_date_time", get_run_date_time);
  take("alloc_doatsu_work", alloc_doatsu_work);
  take("sec_prefix", [] { std::strcpy(g.sec_prefix, "Sec."); });
  take("find_wall_base_level", find_wall_base_level);
  take("check_input_relations", check_input_relations);
  take("export_flags", set_export_flags);
  // Method 0 overwrites column 0 of each row with 1.0; another method keeps what the column holds.
  take("psf_tbl_col0", [] {
    if (g.psf_method == 0)
      for (auto& row : g.psf_tbl)
        row[0] = 1.0;
  });
  // Must precede the trials: run_tide_trial takes the ends of its range from the case_lwl and
  // case_hwl set here.
  take("case_flags", set_case_flags);
  // The working coordinates restart from x_in and y_in, which are left as they are.
  take("knt_xy", [] {
    for (knt_rec& k : g.knt_tbl) {
      k.x = k.x_in;
      k.y = k.y_in;
    }
  });
  // Both rows of case_ds start as the identity, so entry 4 holds 4.
  take("case_kh_ds", [] {
    g.case_kh = g.kh_kansei;
    for (auto& ds : g.case_ds)
      for (int c = 0; c < kCaseMax; ++c)
        ds[c] = c;
  });
  // Must run before the report writers, because the names it removes include those the new reports
  // are written under.
  take("remove_stale_reports", remove_stale_reports);
  take("write_chklst", write_chklst);
  take("write_psf_csv", write_psf_csv);
  if (g.kh_trial_sw == 1)
    take("run_kh_trial", run_kh_trial);

  // Stays empty when the recorder skips the save; the restore step then leaves the case block
  // alone.
  std::optional<CaseBlock> saved;
  take("save_case_block", [&] { saved = save_case_block(); });
  // Changes the case switches even when tide_trial_sw is not 1, so the save and restore around it
  // are needed in runs without a trial too.
  take("run_tide_trial", run_tide_trial);
  take("restore_case_block", [&] {
    if (saved)
      restore_case_block(*saved);
  });
  // Drops what the trial passes left, so that the end message reflects the final pass.
  take("neg_reaction", [] { g.neg_reaction = 0; });

  progress(0);
  {
    // The block ends the memo's life with the stage loop, before the reports are written.
    const ChainMemo memo;
    for (int i = 0; i < kStageCount; ++i) {
      take(kStages[i].name, kStages[i].run);
      if (i < 9)
        progress(i + 1); // calc_shousa and calc_shiji share the rows 10 and 11
    }
  }
  progress(10);
  progress(11);

  // Runs whatever snaka_sw says, so a run without this calculation starts its reports from cleared
  // tables as well.
  take("clear_snaka", clear_snaka);
  if (g.snaka_sw == 1) {
    take("calc_snaka", calc_snaka);
    take("write_snaka_txt", write_snaka_txt);
    take("write_snaka_pdt", write_snaka_pdt);
  }
  write_reports();
  // The trials' kept files are written before the end message, so a failure among them is never
  // announced after "正常終了".
  flush_pass_files();
  take("end_message", show_end_message);
  return 0;
}

} // namespace eng
