// The three tables of the tide-level trial.
#include <algorithm>
#include <functional>
#include <span>

#include "engine/core/data_path.h"
#include "engine/core/engine_file.h"
#include "engine/core/engine_run.h"
#include "engine/run/result_cases.h"
#include "engine/run/tide_trial.h"
#include "platform/cp932.h"
#include "platform/file_lookup.h"
#include "platform/numtext.h"
#include "platform/text_file.h"

namespace eng {
namespace {

using Records = std::span<const tide_trial_rec>;

std::string point_text(std::string_view before, int j, std::string_view after) {
  return plat::sj(before) + plat::fmt<"%c">('a' + j) + plat::sj(after);
}

std::string f3(double v) {
  return plat::fmt<",%1.3f">(v);
}

// One row of the step-per-column table: the label, then one value per step.
void trh_row(plat::LineWriter& w, const Records& recs, const std::string& label,
             const std::function<double(const tide_trial_rec&)>& value) {
  std::string s = label;
  for (const tide_trial_rec& r : recs)
    s += f3(value(r));
  w.raw(s);
}

// A check's value of a step, or the reason where it was not made.
std::string check_cell(const CheckCapture& c, int check) {
  return "," + (check == kCheckSlide ? ratio_or_reason<"%1.3f">(c.slide, c.slide_why)
                                     : ratio_or_reason<"%1.3f">(c.over, c.over_why));
}

// The row of one check of point j in state s and surcharge variant v.
void trh_check_row(plat::LineWriter& w, const Records& recs, const std::string& label, int s, int j,
                   int v, int check) {
  std::string line = label;
  for (const tide_trial_rec& r : recs)
    line += check_cell(r.chk[s][j][v], check);
  w.raw(line);
}

// The rows P1, P2 and b of state s and surcharge variant v: at a step whose bearing check was
// cancelled, the reason in place of P1 and "----" in place of P2 and b.
void trh_reaction_rows(plat::LineWriter& w, const Records& recs, int s, int v) {
  std::string rows[3] = {",,P1", ",,P2", ",,b"};
  for (const tide_trial_rec& r : recs) {
    const std::array<std::string, 3> cells = reaction_cells(r.reaction[s][v]);
    for (int k = 0; k < 3; ++k)
      rows[k] += "," + cells[k];
  }
  for (const std::string& row : rows)
    w.raw(row);
}

std::string trh_table(const Records& recs) {
  const int n = result_knt_cnt();
  plat::LineWriter w;
  w.fmt<"H.W.L.,,,%1.3f">(recs.front().hwl);
  w.fmt<"L.W.L.,,,%1.3f">(recs.front().lwl);
  trh_row(w, recs, plat::sj<"検討潮位,,">(), [](const tide_trial_rec& r) { return r.tide; });
  trh_row(w, recs, "R.W.L.,,", [](const tide_trial_rec& r) { return r.rwl; });
  w.raw("");

  for (int s = 0; s < kTrialStates; ++s) {
    // The state label begins the first row of its block.
    if (s == 0) {
      w.raw_no_eol(plat::sj<"常  時">());
    } else {
      w.raw("");
      w.raw_no_eol(plat::sj<"地震時">());
    }
    for (int v = 0; v < kSurVarMax; ++v) {
      if (v == 0 || g.jskajyu_stab_sw == 1) {
        for (int j = 0; j < n; ++j) {
          auto chk = [&](double CheckCapture::*f) {
            return [=](const tide_trial_rec& r) { return r.chk[s][j][v].*f; };
          };
          auto load = [&](double LoadCapture::*f) {
            return [=](const tide_trial_rec& r) { return r.load[s][j].*f; };
          };
          trh_check_row(w, recs, point_text(",検討点 ", j, ",滑動"), s, j, v, kCheckSlide);
          trh_check_row(w, recs, plat::sj<",,転倒">(), s, j, v, kCheckOver);
          trh_row(w, recs, ",,PH", load(&LoadCapture::ph));
          trh_row(w, recs, ",,MPH", load(&LoadCapture::mph));
          trh_row(w, recs, ",,PV", load(&LoadCapture::pv));
          trh_row(w, recs, ",,MPV", load(&LoadCapture::mpv));
          trh_row(w, recs, ",,Pw", load(&LoadCapture::pw));
          trh_row(w, recs, ",,MPw", load(&LoadCapture::mpw));
          trh_row(w, recs, ",,W", load(&LoadCapture::w));
          trh_row(w, recs, ",,MW", load(&LoadCapture::mw));
          trh_row(w, recs, ",,Wf", load(&LoadCapture::wf));
          trh_row(w, recs, ",,MWf", load(&LoadCapture::mwf));
          if (s == 1) {
            trh_row(w, recs, ",,WH", load(&LoadCapture::wh));
            trh_row(w, recs, ",,MWH", load(&LoadCapture::mwh));
            if (g.dosui_sw == 1) {
              trh_row(w, recs, ",,Pdw", load(&LoadCapture::pdw));
              trh_row(w, recs, ",,MPdw", load(&LoadCapture::mpdw));
            }
          }
          trh_row(w, recs, plat::sj<",,∑H">(), chk(&CheckCapture::sum_h));
          trh_row(w, recs, plat::sj<",,∑V">(), chk(&CheckCapture::sum_v));
          trh_row(w, recs, plat::sj<",,∑MH">(), chk(&CheckCapture::sum_mh));
          trh_row(w, recs, plat::sj<",,∑MV">(), chk(&CheckCapture::sum_mv));
        }
        w.raw("");
      }
      // The reaction rows of the surcharge variant also stand without its stability rows.
      if (v == 0 || g.jskajyu_bearing_sw == 1) {
        trh_reaction_rows(w, recs, s, v);
        w.raw("");
      }
    }
  }
  return w.bytes();
}

// Bearing columns of the first ground section: none without a section, two layers for the
// sandy-over-clay and sandy-over-improved kinds, one layer otherwise.
int bearing_layers() {
  if (result_jib_cnt() == 0)
    return 0;
  const int type = g.jib_tbl[0].type;
  return type == 2 || type == 4 ? 2 : 1;
}

std::string bearing_head(int layers) {
  if (layers == 0)
    return "";
  return plat::sj(layers == 2 ? ",支持力,,,,,,," : ",支持力,,,");
}

std::string bearing_labels(int layers) {
  std::string s;
  for (int l = 0; l < layers; ++l)
    s += ",P1',P2',b',qa";
  return s;
}

// A step whose bearing check was cancelled has no bearing values: "----" in their place.
std::string bearing_values(const tide_trial_rec& r, int s, int v, int layers) {
  std::string out;
  for (int l = 0; l < layers; ++l) {
    const TrialBearing& b = r.bearing[s][v][l];
    out += r.reaction[s][v].cancelled() ? ",----,----,----,----"
                                        : f3(b.p1) + f3(b.p2) + f3(b.b) + f3(b.qa);
  }
  return out;
}

// The checks of every point; `reasons` puts the reason in place of a check not made, else its
// 0.000 stays (the table the main program reads, which finds the checks not made elsewhere).
std::string checks_of(const tide_trial_rec& r, int s, int v, int n, bool reasons) {
  std::string out;
  for (int j = 0; j < n; ++j) {
    const CheckCapture& c = r.chk[s][j][v];
    out +=
        reasons ? check_cell(c, kCheckSlide) + check_cell(c, kCheckOver) : f3(c.slide) + f3(c.over);
  }
  return out;
}

// `reasons`: as the checks_of above.
std::string reaction_of(const tide_trial_rec& r, int s, int v, bool reasons) {
  const ReactionCapture& x = r.reaction[s][v];
  return reasons ? reaction_line_cells(x) : f3(x.p1) + f3(x.p2) + f3(x.b);
}

std::string trv_table(const Records& recs) {
  const int n = result_knt_cnt();
  const bool stab = g.jskajyu_stab_sw == 1;
  const bool bearing = g.jskajyu_bearing_sw == 1;
  const int layers = bearing_layers();
  plat::LineWriter w;
  for (int s = 0; s < kTrialStates; ++s) {
    w.raw(plat::sj(s == 0 ? "常  時" : "地震時"));
    if (stab || bearing) {
      std::string line = plat::sj<",,上載荷重を考慮しない場合,,">();
      for (int j = 1; j < n; ++j)
        line += ",,";
      line += ",,,";
      line += std::string(layers == 2 ? 8 : layers == 1 ? 4 : 0, ',');
      if (stab)
        line += plat::sj<"上載荷重を考慮する場合">();
      if (bearing)
        line += plat::sj<"上載荷重を考慮する場合">();
      w.raw(line);
    }

    std::string points;
    for (int j = 0; j < n; ++j)
      points += point_text(",検討点 ", j, ",");
    const std::string reaction_head = plat::sj<",壁体底面反力,,">() + bearing_head(layers);
    std::string line = "," + points + reaction_head;
    if (stab)
      line += points;
    if (bearing)
      line += reaction_head;
    w.raw(line);

    std::string checks_head;
    for (int j = 0; j < n; ++j)
      checks_head += plat::sj<",滑動,転倒">();
    const std::string reaction_labels = plat::sj<",Ｐ1,Ｐ2,ｂ">() + bearing_labels(layers);
    line = plat::sj<"検討潮位,R.W.L.">() + checks_head + reaction_labels;
    if (stab)
      line += checks_head;
    if (bearing)
      line += reaction_labels;
    w.raw(line);

    for (const tide_trial_rec& r : recs) {
      line = plat::fmt<"%1.3f,%1.3f">(r.tide, r.rwl) + checks_of(r, s, 0, n, true) +
             reaction_of(r, s, 0, true) + bearing_values(r, s, 0, layers);
      if (stab)
        line += checks_of(r, s, 1, n, true);
      if (bearing)
        line += reaction_of(r, s, 1, true) + bearing_values(r, s, 1, layers);
      w.raw(line);
    }
    w.raw("");
  }
  return w.bytes();
}

// The table the main program's trial viewer reads: no labels, T normal then T seismic lines.
std::string tr_res_table(const Records& recs) {
  const int n = result_knt_cnt();
  const bool stab = g.jskajyu_stab_sw == 1;
  const bool bearing = g.jskajyu_bearing_sw == 1;
  plat::LineWriter w;
  w.fmt<"%d">(static_cast<int>(recs.size()));
  w.fmt<"%d">(n);
  w.fmt<"%d,%d">(g.jskajyu_bearing_sw, g.jskajyu_stab_sw);
  for (int s = 0; s < kTrialStates; ++s)
    for (const tide_trial_rec& r : recs) {
      std::string line = plat::fmt<"%1.3f,%1.3f">(r.tide, r.rwl) + checks_of(r, s, 0, n, false) +
                         reaction_of(r, s, 0, false);
      if (stab)
        line += checks_of(r, s, 1, n, false);
      if (bearing)
        line += reaction_of(r, s, 1, false);
      w.raw(line);
    }
  return w.bytes();
}

Records records(int steps) {
  return Records(TRS.data(), std::clamp(steps, 0, static_cast<int>(TRS.size())));
}

} // namespace

std::vector<TrialTable> tide_trial_tables(int steps, const std::string& data_path) {
  const Records recs = records(steps);
  if (recs.empty())
    return {};
  return {{data_path_file(data_path, "_TRH.CSV"), trh_table(recs)},
          {data_path_file(data_path, "_TRV.CSV"), trv_table(recs)}};
}

void write_tide_trial_csv(int steps) {
  const std::string data_path = data_path_or_stop();
  const Records recs = records(steps);
  if (recs.empty())
    return; // the trial took no step: nothing to tabulate
  constexpr const char* kFailure = "トライアル結果用ファイル (%s) がオープンできません。";
  for (const TrialTable& t : tide_trial_tables(steps, data_path))
    write_engine_file(t.path, t.bytes, kFailure);
  write_engine_file(plat::here("TR_RES.CSV"), tr_res_table(recs), kFailure);
}

} // namespace eng
