#include "engine/run/kh_trial.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <optional>

#include "engine/checks/check_not_made.h"
#include "engine/core/chain_memo.h"
#include "engine/core/data_path.h"
#include "engine/core/engine_file.h"
#include "engine/core/engine_run.h"
#include "engine/core/field_text.h"
#include "engine/core/progress.h"
#include "engine/core/trial_questions.h"
#include "engine/run/result_cases.h"
#include "engine/run/run_calc.h"
#include "platform/cp932.h"
#include "platform/file_lookup.h"
#include "platform/numtext.h"
#include "platform/text_file.h"

namespace eng {

std::array<std::vector<kh_trial_rec>, kTideUsed> Kh_TRS;

namespace {

constexpr double kTol = 0.0001;
constexpr const char* kKhbspName = "VNQKHBSP.DAT";

bool seismic_active(int row) {
  return case_active(3 * row + 1);
}

// Records of a row that the last trial filled, of the first `steps`.
int steps_of(int row, int steps) {
  return std::clamp(steps, 0, static_cast<int>(Kh_TRS[row].size()));
}
int steps_of(int row) {
  return steps_of(row, g.kh_trial_n);
}

std::string point_label(int j) {
  return plat::fmt<"%c">('a' + j) + plat::sj<"点">();
}

void write_point_header(plat::LineWriter& w, int n) {
  std::string s;
  for (int j = 0; j < n; ++j)
    s += "," + point_label(j) + ",";
  s += ",,,,,,,,,,";
  for (int j = 0; j < n; ++j)
    s += "," + point_label(j) + ",,,";
  w.raw(s);
}

// The states whose anchor the table shows: as the anchor notice prints them, the receding wave
// only when that case is computed. None without the anchor method.
int anchor_states() {
  if (g.ankar_sw != 1)
    return 0;
  return g.case_flags[9] == 1 ? 3 : 2;
}

void write_column_header(plat::LineWriter& w, int n) {
  std::string s = plat::sj<"震度">();
  for (int j = 0; j < n; ++j)
    s += plat::sj<",滑動,転倒">();
  s += ",,p1,p2,b,";
  s += ",H,q,x,B,";
  for (int j = 0; j < n; ++j)
    s += ",V,H,MV,MH";
  static const char* const kStates[] = {"常時", "地震時", "引波時"};
  if (anchor_states() > 0)
    s += ",";
  for (int p = 0; p < anchor_states(); ++p)
    s += plat::sj(plat::fmt<",アンカー(%s),アンカー張力(%s)(kN)">(kStates[p], kStates[p]).c_str());
  w.raw(s);
}

void write_step_line(plat::LineWriter& w, const kh_trial_rec& rec, int n, int v) {
  const bool stab = v == 0 || g.jskajyu_stab_sw != 0;
  const bool bearing = v == 0 || g.jskajyu_bearing_sw != 0;
  std::string s = plat::fmt<"%1.3f">(rec.kh);
  for (int j = 0; j < n; ++j) {
    const CheckCapture& c = rec.chk[j][v];
    s += stab ? "," + ratio_or_reason<"%1.3f">(c.slide, c.slide_why) + "," +
                    ratio_or_reason<"%1.3f">(c.over, c.over_why)
              : ",,";
  }
  const ReactionCapture& r = rec.reaction[v];
  const SlipCircleLoads& b = rec.bishop[v];
  if (!bearing) {
    s += ",,,,,,,,,";
  } else if (r.cancelled()) {
    // No bearing check was made at this step: neither its reaction nor the loads it hands on.
    s += "," + reaction_line_cells(r) + ",,----,----,----,----";
  } else {
    s += "," + reaction_line_cells(r) + ",";
    s += plat::fmt<",%1.3f,%1.3f,%1.3f,%1.3f">(b.h, b.q, b.width, b.b);
  }
  s += ",";
  for (int j = 0; j < n; ++j) {
    const CheckCapture& c = rec.chk[j][v];
    s += plat::fmt<",%1.3f,%1.3f,%1.3f,%1.3f">(c.sum_v, c.sum_h, c.sum_mv, c.sum_mh);
  }
  // The anchor the step chose, which its notice named only once for the whole trial.
  if (anchor_states() > 0)
    s += ",";
  for (int p = 0; p < anchor_states(); ++p)
    s += anchor_cells(rec.anchor, p);
  w.raw(s);
}

constexpr char kTrialFileFailure[] = "トライアル結果ファイル[%s] がオープンできません。\n";

// Per load case, whether the bearing check of a base reaction the results show was cancelled in
// the pass just run. Every active case is computed at every step, not only the seismic ones the
// table keeps.
using CancelledCases = std::array<bool, kCaseMax>;
CancelledCases cancelled_cases() {
  const int variants = g.jskajyu_bearing_sw != 0 ? 2 : 1;
  CancelledCases out{};
  for (int c = 0; c < kCaseMax; ++c)
    if (case_active(c))
      for (int v = 0; v < variants; ++v)
        out[c] = out[c] || capture_reaction(c, v).cancelled();
  return out;
}

// The trial steps whose bearing check was cancelled, per load case: "\n" and a line each naming
// the case and the coefficients; empty when none was.
std::string cancelled_steps_text(const std::vector<double>& steps,
                                 const std::vector<CancelledCases>& cancelled) {
  static const char* const kStates[] = {"常  時", "地震時", "引波時"};
  std::string lines;
  for (int c = 0; c < kCaseMax; ++c) {
    std::string khs;
    for (size_t i = 0; i < steps.size() && i < cancelled.size(); ++i)
      if (cancelled[i][c])
        khs += (khs.empty() ? "" : ", ") + plat::fmt<"%1.3f">(steps[i]);
    if (!khs.empty())
      lines += "\n  " + plat::sj_to_utf8_lossy(field_text(g.case_tide_nm[case_tide_row(c)])) + " " +
               kStates[case_state(c)] + "  kh = " + khs;
  }
  if (lines.empty())
    return "";
  return "\n設計震度トライアルの次の震度では、支持力の検討をキャンセルしています。" + lines;
}

// The table of the first `steps` steps.
std::string kh_trial_table(int steps) {
  const int n = result_knt_cnt();
  const int variants = g.jskajyu_bearing_sw != 0 || g.jskajyu_stab_sw != 0 ? 2 : 1;
  plat::LineWriter w;
  for (int r = 0; r < kTideUsed; ++r) {
    if (!seismic_active(r))
      continue;
    w.raw(field_text(g.case_tide_nm[r]) + plat::fmt<" %1.3fm">(g.case_tide[r]));
    for (int v = 0; v < variants; ++v) {
      w.raw(plat::sj(v == 0 ? "壁体上の上載荷重考慮しない場合" : "壁体上の上載荷重考慮した場合"));
      if (n > 1)
        write_point_header(w, n);
      write_column_header(w, n);
      for (int i = 0; i < steps_of(r, steps); ++i)
        write_step_line(w, Kh_TRS[r][i], n, v);
    }
    w.raw("");
  }
  return w.bytes();
}

} // namespace

void run_kh_trial() {
  std::string problem;
  const std::vector<double> steps =
      kh_trial_steps(g.kh_trial_from, g.kh_trial_to, g.kh_trial_step, &problem);
  if (steps.empty())
    fatal(problem);

  const double kh_doatsu = g.kh_doatsu;
  const double kh_kansei = g.kh_kansei;
  g.neg_reaction = 0;
  const int n = static_cast<int>(steps.size());
  g.kh_trial_n = n;
  try {
    for (auto& area : Kh_TRS)
      area.assign(n, kh_trial_rec{});
  } catch (const std::bad_alloc&) {
    fatal("Kh_TRS のエリアを確保できません(main)");
  }

  std::vector<CancelledCases> cancelled;
  {
    TrialQuestions questions("設計震度トライアル", "震度", n);
    // A stop keeps the table of the steps before it; the exchange file is written whole or not.
    questions.keep_tables_with([](int done, const std::string& data_path) {
      return std::vector<TrialTable>{
          {data_path_file(data_path, "_KhTrl.CSV"), kh_trial_table(done)}};
    });
    // The anchor chosen differs from step to step; the table holds each step's.
    if (g.ankar_sw == 1) {
      const std::optional<std::string> data_path = read_data_path();
      questions.notice_values_in(
          "トライアルの結果の表" +
          (data_path ? " " + data_path_file(*data_path, "_KhTrl.CSV").string() : std::string()) +
          " の右端、アンカーの列");
    }
    // The steps change the seismic coefficients alone: what the blocks and points decide is
    // worked out once for the whole trial.
    const ChainMemo memo;
    for (int i = 0; i < n; ++i) {
      const double kh = steps[i];
      questions.step(i, plat::fmt<"%.3f">(kh));
      g.kh_doatsu = kh;
      g.kh_kansei = kh;
      g.case_kh = kh;
      show_progress(-2, kh);
      run_stage_chain();
      store_kh_trial_step(i, kh);
      cancelled.push_back(cancelled_cases());
    }
    questions.finish();
  }
  g.kh_trial_n = n;

  write_kh_trial_csv();

  g.kh_doatsu = kh_doatsu;
  g.kh_kansei = kh_kansei;
  g.case_kh = g.kh_kansei;
  if (g.neg_reaction != 0)
    message_box(cancelled_reactions_line(g.neg_reaction) + cancelled_steps_text(steps, cancelled),
                "error");
}

void store_kh_trial_step(int step, double kh) {
  const bool design_values = g.psf_method == 1;
  const int n = result_knt_cnt();
  for (int r = 0; r < kTideUsed; ++r) {
    if (!seismic_active(r) || step < 0 || step >= static_cast<int>(Kh_TRS[r].size()))
      continue;
    const int c = 3 * r + 1;
    kh_trial_rec& rec = Kh_TRS[r][step];
    rec.kh = kh;
    for (int v = 0; v < kSurVarMax; ++v) {
      for (int j = 0; j < n; ++j)
        rec.chk[j][v] = capture_check(c, j, v, design_values);
      rec.reaction[v] = capture_reaction(c, v);
      rec.bishop[v] = capture_slip_circle(c, v, design_values);
    }
    rec.anchor = capture_anchor();
  }
}

void write_kh_trial_csv() {
  const std::filesystem::path path = data_path_file(data_path_or_stop(), "_KhTrl.CSV");
  write_engine_file(path, kh_trial_table(g.kh_trial_n), kTrialFileFailure);
  write_khbsp_dat();
}

void write_khbsp_dat() {
  const int variants = g.jskajyu_bearing_sw != 0 ? 2 : 1;
  plat::LineWriter w;
  for (int r = 0; r < kTideUsed; ++r) {
    if (!seismic_active(r))
      continue;
    for (int v = 0; v < variants; ++v) {
      w.fmt<"%d,%d,%d">(r, v, g.kh_trial_n);
      for (int i = 0; i < steps_of(r); ++i) {
        const kh_trial_rec& rec = Kh_TRS[r][i];
        const SlipCircleLoads& b = rec.bishop[v];
        // A step whose bearing check was cancelled hands on no loads.
        const bool loads = b.width >= kTol && !rec.reaction[v].cancelled();
        w.raw(plat::fmt<"%1.3f">(rec.kh) +
              (loads ? plat::fmt<",1,%1.3f,%1.3f,%1.3f,%1.3f">(b.h, b.q, b.width, b.b)
                     : std::string(",0,0.000,0.000,0.000,0.000")));
      }
    }
  }
  write_engine_file(plat::here(kKhbspName), w.bytes(), kTrialFileFailure);
}

} // namespace eng
