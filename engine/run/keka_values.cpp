/*
 * Picks the values and words the result summary shows for a load case out of the global input and
 * result tables, without changing them. The presentation number selects the factor variant used as
 * an index into the force and check tables, so sums, check values and the reasons for omitted
 * checks must be asked for with the same presentation. The note builders combine those reasons and
 * the anchor or passive terms into finished UTF-8 lines, and return an empty list when there is
 * nothing to tell.
 */
#include "engine/run/keka_values.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/calc_doatsu.h"
#include "engine/checks/calc_shiji.h"
#include "engine/checks/calc_snaka.h"
#include "engine/core/result_tables.h"
#include "engine/core/tables.h"
#include "engine/run/result_cases.h"
#include "platform/cp932.h"
#include "platform/numtext.h"

namespace eng {

const char* keka_state_name(int presentation, int state) {
  static const char* const kPf[] = {"永続状態", "変動状態(レベル1地震動)", "変動状態(引波時)"};
  static const char* const kSf[] = {"常  時", "地震時", "引波時"};
  // States outside 0 to 2 take the nearest valid name instead of reading past the arrays.
  const int s = std::clamp(state, 0, 2);
  return presentation == 1 ? kPf[s] : kSf[s];
}

KekaComponent keka_component(int col, int state) {
  static const KekaComponent kCols[kKekaLoadCols] = {
      {item::ph, item::ph_m},   {item::pv, item::pv_m},   {item::pw, item::pw_m},
      {item::wv, item::wv_m},   {item::wf, item::wf_m},   {item::wh, item::wh_m},
      {item::pdw, item::pdw_m}, {item::jkv, item::jkv_m}, {item::jkh, item::jkh_m},
      {item::tgv, item::tgv_m}, {item::tgh, item::tgh_m},
  };
  // The receding-wave state replaces two columns; the others come from the common table, where an
  // out-of-range column is clamped to the first or last one.
  if (state == 2 && col == 5)
    return {item::pn, item::pn_m};
  if (state == 2 && col == 6)
    return {item::pu, item::pu_m};
  return kCols[std::clamp(col, 0, kKekaLoadCols - 1)];
}

KekaSums keka_sums(int c, int j, int s, int presentation) {
  const shousa_row_rec& r = shousa_tbl[c].row[j];
  const shousa_chk_rec& k = shousa_tbl[c].chk[j];
  // Forces come from variant 1 and moments from variant 2, the same split as keka_force_var and
  // keka_moment_var. The action sums sum::s and sum::ms stand in the places that hold the
  // horizontal force and its moment in the other presentation.
  if (presentation == 1)
    return {r.sums[sum::v][1][s], r.sums[sum::s][1][s], r.sums[sum::mv][2][s],
            r.sums[sum::ms][2][s], k.mu_d[1]};
  return {r.sums[sum::v][0][s], r.sums[sum::h][0][s], r.sums[sum::mv][0][s], r.sums[sum::mh][0][s],
          k.mu_d[0]};
}

bool keka_road_river() {
  return g.kijun == 3;
}

double keka_slide(int c, int j, int s, int presentation) {
  return shousa_tbl[c].chk[j].fs[keka_force_var(presentation)][s];
}

// Under the road and river standard the result is a length and the presentation has no effect;
// otherwise it is the stored check value of the moment variant.
double keka_over(int c, int j, int s, int presentation) {
  const shousa_chk_rec& k = shousa_tbl[c].chk[j];
  if (keka_road_river())
    return g.tento_d_sw == 0 ? k.ecc[s] : k.res_x[s];
  return k.fo[keka_moment_var(presentation)][s];
}

NotMade keka_slide_not_made(int c, int j, int s, int presentation) {
  return check_not_made(c, j, kCheckSlide, keka_force_var(presentation), s);
}

// Must branch on the standard just as keka_over does, or a shown eccentricity could be replaced by
// an omission mark.
NotMade keka_over_not_made(int c, int j, int s, int presentation) {
  if (keka_road_river())
    return NotMade::made;
  return check_not_made(c, j, kCheckOver, keka_moment_var(presentation), s);
}

// Padding counts CP932 bytes, so the word is converted first: "省略" is 4 bytes and gets 4 blanks at
// width 8. A word longer than the width is returned uncut.
std::string keka_word_cell(int width, const char* utf8) {
  const std::string word = plat::sj(utf8);
  return std::string(std::max(0, width - static_cast<int>(word.size())), ' ') + word;
}

bool keka_bearing_cancelled(int c, int r) {
  return reaction_not_made(shiji_tbl[c].hanryoku[r]) != NotMade::made;
}

std::vector<std::string> keka_reaction_notes(int c) {
  std::vector<std::string> out;
  const int rows = reaction_rows(c);
  for (int r = 0; r < rows; ++r)
    if (const NotMade why = reaction_not_made(shiji_tbl[c].hanryoku[r]); why != NotMade::made)
      out.push_back(std::string("※ 底面反力") +
                    (rows == 2 && r == 1 ? "（壁体上の上載荷重を考慮した場合）" : "") + "：" +
                    not_made_text(why));
  return out;
}

std::vector<std::string> keka_not_made_notes(int c, int j, int presentation) {
  std::vector<std::string> out;
  const bool two = stab_variants(c, j) == 2;
  // Notes are grouped by surcharge variant, and within each by sliding, overturning and pull-out.
  // The second variant is visited only where the point has two.
  for (int s = 0; s < (two ? 2 : 1); ++s) {
    const char* variant = s == 1 ? "（壁体上の上載荷重を考慮した場合）" : "";
    const NotMade slide = keka_slide_not_made(c, j, s, presentation);
    const NotMade over = keka_over_not_made(c, j, s, presentation);
    if (slide != NotMade::made)
      out.push_back(std::string("※ 滑動") + variant + "：" + not_made_text(slide));
    if (over != NotMade::made)
      out.push_back(std::string("※ 転倒") + variant + "：" + not_made_text(over));
    // Pull-out values are read only after this test, since both the case and the point must be
    // marked as done.
    if (keka_pull_out_at(c, j)) {
      const NotMade pull_out = keka_pull_out(c, j, s, presentation).why;
      if (pull_out != NotMade::made)
        out.push_back(std::string("※ 抜け出し") + variant + "：" + not_made_text(pull_out));
    }
  }
  return out;
}

const char* keka_allow_label(int c) {
  // The seismic state is tested first, so it gives B/3 even when the distance rule is on.
  if (case_state(c) == 1)
    return "B/3=";
  return g.tento_d_sw == 1 ? "B/2=" : "B/6=";
}

KekaBackfill keka_single_backfill() {
  const haimen_rec& h = g.haimen_dat;
  // The gamma indices are not in the order of the struct: 2 fills sat, 0 wet and 1 sub. The
  // layered version below uses the same mapping.
  return {0.0, 0.0, h.phi[0], h.gamma[0][2], h.gamma[0][0], h.gamma[0][1]};
}

std::vector<KekaBackfill> keka_backfill_layers() {
  std::vector<KekaBackfill> out;
  const int n = result_knt_cnt();
  if (n == 0)
    return out;
  // The input values of the lowest study point, as the earth-pressure stage keeps them.
  const knt_rec& k = knt_sv[n - 1];
  // The points are layer boundaries, so n points give at most n - 1 layers, and layer i takes the
  // soil values stored at index i. Levels 4, 2, 2 and 0 give the layers 4 to 2 and 2 to 0; the
  // pair of equal levels is dropped.
  const int points = std::clamp(static_cast<int>(k.dap_n), 0, kLayMax);
  for (int i = 0; i + 1 < points; ++i) {
    const double top = k.dap_y[i], bottom = k.dap_y[i + 1];
    if (std::fabs(top - bottom) < 0.0001)
      continue;
    out.push_back(
        {top, bottom, k.lay.phi[i], k.lay.gamma[i][2], k.lay.gamma[i][0], k.lay.gamma[i][1]});
  }
  return out;
}

bool keka_pull_out_at(int c, int j) {
  return snaka_tbl[c].done == 1 && snaka_tbl[c].pt[j].done == 1;
}

// The resisting moment is shared by both surcharge variants; the other values depend on s.
KekaPullOut keka_pull_out(int c, int j, int s, int presentation) {
  const snaka_pt_rec& p = snaka_tbl[c].pt[j];
  if (presentation == 1)
    return {p.mf_d, p.mv_d[s], p.s_d[s], p.ratio[s], snaka_ratio_not_made(p, s)};
  return {p.mf_total, p.mv_k[s], p.mh_k[s], p.fs[s], snaka_fs_not_made(p, s)};
}

namespace {

std::string anchor_forces(const ReactionTerms& t) {
  return plat::fmt<"T$SV$Z = %1.3f kN/m、 T$SH$Z = %1.3f kN/m、 T$SV$Z・x = %1.3f kN・m/m、 "
                   "T$SH$Z・y = %1.3f kN・m/m">(t.tv, t.th, t.tv_m, t.th_m);
}

ReactionTerms point_terms(int c, int j, int n, int s) {
  return reaction_terms(shousa_tbl[c].row[j], shousa_tbl[c].uragome[j], n, s);
}

} // namespace

std::vector<std::string> keka_anchor_notes(int c, int j, int presentation) {
  // Only the variant without surcharge is asked, so a point gets at most one line.
  const ReactionTerms t = point_terms(c, j, keka_force_var(presentation), 0);
  if (!t.anchor)
    return {};
  return {"※ 滑動・転倒はアンカー張力を含む値 : " + anchor_forces(t)};
}

std::vector<std::string> keka_reaction_terms_notes(int c) {
  std::vector<std::string> out;
  const int rows = reaction_rows(c), low = result_knt_cnt() - 1;
  // The row number doubles as the surcharge variant. Without study points low is -1 and the loop
  // does not run, so no table is read at a negative index.
  for (int r = 0; r < rows && low >= 0; ++r) {
    // The base reaction is of the characteristic loads in both presentations.
    const ReactionTerms t = point_terms(c, low, 0, r);
    if (!t.beyond_sums())
      continue;
    std::string what = t.anchor ? "アンカー張力" : "";
    std::string values = t.anchor ? anchor_forces(t) : "";
    // The anchor and the passive resistance can apply together or alone, so the separators are
    // added only when the anchor text is already there.
    if (t.passive) {
      what += t.anchor ? "・受働抵抗" : "受働抵抗";
      values += (t.anchor ? "、 " : "") + plat::fmt<"R$Sm$Z = %1.3f kN・m/m">(t.rm);
    }
    out.push_back(std::string("※ 底面反力") +
                  (rows == 2 && r == 1 ? "（壁体上の上載荷重を考慮した場合）" : "") + "は" + what +
                  "を含む値 : " + values);
  }
  return out;
}

} // namespace eng
