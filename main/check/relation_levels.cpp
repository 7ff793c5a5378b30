// The relation rows on levels and tides: the crown, the tide rows and their trial, the given
// earth-pressure tables, the pull-out load rows, the action points and the embankment's layers
// and points.
#include "main/check/relation_finders.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "main/check/check_common.h"
#include "main/check/input_check.h"
#include "main/check/input_domains.h"
#include "main/conditions/psf_dialog.h"
#include "main/project/block_outline.h"
#include "main/project/marume.h"
#include "main/project/record_io.h"
#include "main/project/shape_table.h"
#include "main/section/section_data.h"
#include "platform/file_lookup.h"
#include "platform/text_file.h"
#include "rules/block_planes.h"
#include "rules/load_cases.h"
#include "rules/option_text.h"
#include "rules/relations/blocks.h"
#include "rules/relations/fixed_rules.h"
#include "rules/relations/ground.h"
#include "rules/relations/levels.h"
#include "rules/relations/loads.h"
#include "rules/relations/relation.h"
#include "rules/surcharge_rows.h"

namespace qlv::relation {

using namespace check;

// Turns the level and tide inputs that break a relation into report lines. A finder reads the
// project, hands raw values or small views of them to a rule in eng, and pairs the text of a
// breach with the input fields the finding waits on, so an empty list means that nothing was found
// or that the check does not apply. For the given earth-pressure tables, GivenTables,
// ActionPointViews and Trial feed the rule, and GivenCountLine turns the case and point indices it
// returns back into names. The methods are const and share the project, the block outlines, the
// points and their planes, so they can be called in any order.
Lines LevelFinders::TideTrialOrder() const {
  if (prj_.TideTrialSw != 1 || eng::tide_trial_ordered(prj_.CaseTide[0], prj_.CaseTide[1]))
    return {};
  // Both levels go through Apart together, so that the line can show the difference the rule
  // found; HwlBelowLwl builds the same text for two computed rows.
  const auto [lwl, hwl] = Apart(prj_.CaseTide[0], prj_.CaseTide[1]);
  return {{"  " + TideLevelText(0, lwl) + " ,   " + TideLevelText(1, hwl),
           Ons(prj_.CaseTide[0], prj_.CaseTide[1])}};
}

// The crown the calculation file will carry: the one typed on the page ("入力位置を使用"), or
// the top of the blocks.
Lines LevelFinders::CrownLevel() const {
  if (prj_.JknTopSw == 0)
    return {}; // no crown was typed: StudyPointsAboveBlocks
  // PullOutAboveCrown and WaterAboveCrown take the crown from CrestLevel too, so the three checks
  // judge against one level.
  const double top = CrestLevel(prj_);
  const std::string head = "  天端高 = " + F3(top) + " ,   ";
  // The wall base as the engine finds it: the lowest vertex of the related blocks.
  const std::optional<double> base = eng::wall_base(blocks_);
  // The result carries indices into KntDat for the study points and a separate flag for the wall
  // base, so one crown can give several lines.
  const eng::CrownBreaches found = eng::crown_breaches(top, points_, base);
  Lines lines;
  for (int k : found.points)
    lines.push_back(
        {head + "検討点 " + KntName(prj_, k, true) + " の高さ = " + F3(prj_.KntDat[k].Y),
         Plus(CrownOn(), Ons(prj_.KntDat[k].Y))});
  // The flag is what permits reading *base below: crown_breaches must leave it unset when it was
  // given no base.
  if (found.base)
    lines.push_back({head + "壁体底面高 = " + F3(*base), Plus(CrownOn(), Ons(prj_.BlkDat))});
  return lines;
}

// GivenCover returns nothing unless DoatsuInput equals the form passed, so at most one of this
// method and GivenForces has lines.
Lines LevelFinders::GivenIntensities() const {
  return GivenCover(1);
}

Lines LevelFinders::GivenForces() const {
  return GivenCover(2);
}

// The tables as the engine takes them by index, with the levels of their intervals.
std::vector<eng::GivenTableView> LevelFinders::GivenTables() const {
  std::vector<eng::GivenTableView> tables;
  // A view is pushed for every case, used or not, because the rules refer to a table by its
  // position here: entry 4 must be case 4.
  for (int c = 0; c < kCaseCnt; ++c) {
    const DapRec& t = prj_.DapDat[c];
    // A negative Case marks a table that is not there; its -1 points keep it distinct from a table
    // with 0 points.
    eng::GivenTableView v{t.Case >= 0 ? t.PointCnt : -1, {t.LevelCnt.begin(), t.LevelCnt.end()}};
    // Only the loop is clamped to the array. v.points keeps the count as stored, so levels may
    // hold fewer entries than points says.
    for (int k = 0; k < std::clamp(v.points, 0, static_cast<int>(t.Lv.size())); ++k) {
      // The entry is added before its intervals are read, so a point without intervals keeps its
      // place: counts of 2, 0 and 3 give three lists, the second one empty.
      v.levels.emplace_back();
      for (int j = 0; j < std::clamp(t.LevelCnt[k], 0, static_cast<int>(t.Lv[k].size())); ++j)
        v.levels.back().push_back({t.Lv[k][j][0], t.Lv[k][j][1]});
    }
    tables.push_back(std::move(v));
  }
  return tables;
}

// The position in the list is the study point's index in KntDat. The views are built from pointers
// into the project's own arrays, so use them while the project stays in place; ApCnt is handed
// over unclamped.
std::vector<eng::ActionPointsView> LevelFinders::ActionPointViews() const {
  std::vector<eng::ActionPointsView> points;
  for (int k = 0; k < KntCount(prj_); ++k)
    points.push_back({prj_.KntDat[k].ApY.data(), prj_.KntDat[k].ApCnt});
  return points;
}

// The switch travels inside the view, so callers pass it whether the trial is on or off and leave
// the decision to the rule.
eng::TideTrialView LevelFinders::Trial() const {
  return {prj_.TideTrialSw == 1, prj_.CaseTide[0], prj_.CaseTide[1], prj_.TideTrialPitch,
          prj_.MarumeRuleSw};
}

// " ,   L.W.L.からH.W.L.までの検討   潮位 = 0.000 の残留水位 = 0.670 （5 回のうち 5 回）"
std::string LevelFinders::TrialStepText(double tide, double rwl, int steps, int misfit) {
  // The text opens with its own separator because it is appended to a line already begun. The tide
  // and residual level belong to one step, while the counts cover the whole trial, total first;
  // both are int, so swapped arguments would still compile.
  return " ,   L.W.L.からH.W.L.までの検討   潮位 = " + F3(tide) + " の残留水位 = " + F3(rwl) +
         " （" + std::to_string(steps) + " 回のうち " + std::to_string(misfit) + " 回）";
}

// The values a table's finding at a level waits on: the table, the action points and the
// residual water level of the case, or the trial's levels and pitch that make its steps.
std::vector<Span> LevelFinders::GivenTableOn(int c, int k, bool trial) const {
  // Cases are numbered three to a tide row, so c / 3 is the row: case 5 is the third state of row
  // 1 and waits on CaseRwl[1].
  if (!trial)
    return Ons(prj_.DapDat[c], prj_.KntDat[k].ApY, prj_.CaseRwl[c / 3]);
  // The trial works out a residual level for each of its steps, so its two end levels and the
  // pitch stand here in place of a typed CaseRwl.
  return Ons(prj_.DapDat[c], prj_.KntDat[k].ApY, prj_.CaseTide[0], prj_.CaseTide[1],
             prj_.TideTrialPitch);
}

// The tables of the computed cases against the study points' layers (form 1) or the study
// points themselves (form 2), as the engine takes them by index.
Lines LevelFinders::GivenCover(int form) const {
  // The tables are read as one form at a time; without this test, intensities would be counted as
  // forces or the reverse.
  if (prj_.DoatsuInput != form)
    return {};
  Lines lines;
  for (const eng::GivenCoverGap& gap :
       eng::given_cover_gaps(form, prj_.CaseSw.data(), prj_.CaseRwl.data(), GivenTables(),
                             ActionPointViews(), Trial()))
    lines.push_back(GivenCountLine(gap));
  return lines;
}

Finding LevelFinders::GivenCountLine(const eng::GivenCoverGap& gap) const {
  const int c = gap.case_no, k = gap.point;
  std::string text = "  " + eng::given_table_caption(c) + "   検討点 " + KntName(prj_, k, true);
  // A table with no row for the point has no interval count to set against the layers, so the
  // words for no input replace both numbers.
  text += gap.no_row ? "   入力なし"
                     : "   区間数 " + std::to_string(gap.intervals) + " ／ 土層数 " +
                           std::to_string(gap.layers);
  if (gap.trial)
    text += TrialStepText(gap.tide, gap.rwl, gap.steps, gap.misfit);
  return {text, GivenTableOn(c, k, gap.trial)};
}

// The intervals the calculation gives no layer, at each residual water level it computes.
Lines LevelFinders::GivenIntensityExtra() const {
  // There is no early return on the input form here: DoatsuInput itself goes to the rule, which
  // decides whether the tables apply.
  Lines lines;
  for (const eng::GivenCoverGap& gap :
       eng::given_extra_intervals(prj_.DoatsuInput, prj_.CaseSw.data(), prj_.CaseRwl.data(),
                                  GivenTables(), ActionPointViews(), Trial()))
    lines.push_back(GivenCountLine(gap));
  return lines;
}

Lines LevelFinders::PullOutRows() const {
  if (prj_.SnakaSw != 1)
    return {};
  Lines lines;
  // The stored count is clamped before it indexes the arrays: -1 gives no rows, and a count over
  // kSnakaLayMax stops at the last slot.
  for (int r = 0; r < std::clamp(prj_.SnakaLayCnt, 0, kSnakaLayMax); ++r)
    if (!eng::load_row_has_height(prj_.SnakaTop[r], prj_.SnakaBot[r]))
      lines.push_back({"  載荷重" + std::to_string(r + 1) + "   上側 = " + F3(prj_.SnakaTop[r]) +
                           " ,   下側 = " + F3(prj_.SnakaBot[r]),
                       Ons(prj_.SnakaTop[r], prj_.SnakaBot[r])});
  return lines;
}

// Every study point below KntCnt, as for the action points off the blocks; each action point
// against the plane's level under it, which an inclined plane's heel lies on.
Lines LevelFinders::ActionPointLevels() const {
  Lines lines;
  for (int k = 0; k < KntCount(prj_); ++k) {
    const KntRec& p = prj_.KntDat[k];
    const eng::StudyPlane plane = JudgedPlane(k);
    for (int a = 0; a < std::clamp(p.ApCnt, 0, kApMax); ++a) {
      // The level and the tolerance are both taken at the action point's own X, since on an
      // inclined plane the level under each action point differs.
      const double level = plane.level_at(p.ApX[a]);
      if (eng::action_point_not_below(p.ApY[a], level, plane.tolerance_at(p.ApX[a])))
        continue;
      // On a level plane the level is the point's own.
      const bool level_plane = p.Incl == 0.0 && plane.incl == 0.0;
      // On a level plane the second text is printed as the study point's Y. On an inclined one
      // that place shows the typed Y, and the text moves to the end of the line as the plane's
      // height at this X.
      const auto [ap, at] = Apart(p.ApY[a], level);
      std::string line = "   検討 " + KntName(prj_, k, true) + "   No." + std::to_string(a + 1) +
                         "   土圧作用点 Y = " + ap +
                         " ,   検討点 Y = " + (level_plane ? at : F3(p.Y));
      if (!level_plane)
        line += " ,   X = " + F3(p.ApX[a]) + " の検討面の高さ = " + at;
      lines.push_back({line, Ons(p.ApY[a], p.ApX[a], p.X, p.Y, p.Incl)});
    }
  }
  return lines;
}

// With the switch off the count is 0, so the loops of PullOutOverlaps and PullOutAboveCrown end at
// once without testing the switch themselves.
int LevelFinders::SnakaRows() const {
  return prj_.SnakaSw == 1 ? std::clamp(prj_.SnakaLayCnt, 0, kSnakaLayMax) : 0;
}

std::string LevelFinders::SnakaRow(int r) const {
  return "載荷重" + std::to_string(r + 1) + " (" + F3(prj_.SnakaTop[r]) + " ～ " +
         F3(prj_.SnakaBot[r]) + ")";
}

Lines LevelFinders::PullOutOverlaps() const {
  Lines lines;
  // The inner loop starts after a, so each pair is judged once and no row against itself: three
  // rows give 1-2, 1-3 and 2-3.
  for (int a = 0; a < SnakaRows(); ++a)
    for (int b = a + 1; b < SnakaRows(); ++b)
      if (eng::load_rows_overlap(prj_.SnakaTop[a], prj_.SnakaBot[a], prj_.SnakaTop[b],
                                 prj_.SnakaBot[b]))
        lines.push_back(
            {"  " + SnakaRow(a) + " と " + SnakaRow(b),
             Ons(prj_.SnakaTop[a], prj_.SnakaBot[a], prj_.SnakaTop[b], prj_.SnakaBot[b])});
  return lines;
}

Lines LevelFinders::PullOutAboveCrown() const {
  Lines lines;
  const double crown = CrestLevel(prj_);
  for (int r = 0; r < SnakaRows(); ++r)
    if (eng::load_row_above_crown(prj_.SnakaTop[r], crown)) {
      // Only the upper end is judged against the crown, so it is the one formatted with it; the
      // lower end is there to identify the row.
      const auto [top, at] = Apart(prj_.SnakaTop[r], crown);
      lines.push_back({"  載荷重" + std::to_string(r + 1) + " (" + top + " ～ " +
                           F3(prj_.SnakaBot[r]) + ")   天端高 = " + at,
                       Plus(CrownOn(), Ons(prj_.SnakaTop[r]))});
    }
  return lines;
}

Lines LevelFinders::ActionPointOrder() const {
  Lines lines;
  for (int k = 0; k < KntCount(prj_); ++k) {
    const KntRec& p = prj_.KntDat[k];
    // Starts at the second point because each is compared with the one before it: a = 1 sets No.2
    // against No.1. Only neighbours are compared, so a count of 0 or 1 gives nothing.
    for (int a = 1; a < std::clamp(p.ApCnt, 0, kApMax); ++a)
      if (!eng::action_points_ordered(p.ApY[a - 1], p.ApY[a]))
        lines.push_back({"   検討 " + KntName(prj_, k, true) + "   No." + std::to_string(a + 1) +
                             " Y = " + F3(p.ApY[a]) + " ,   No." + std::to_string(a) +
                             " Y = " + F3(p.ApY[a - 1]),
                         Ons(p.ApY[a], p.ApY[a - 1])});
  }
  return lines;
}

// Every study point counted, in each tide row a computed case takes and in each step of the
// tide-level trial.
Lines LevelFinders::ActionPointsRwl() const {
  // Form 2 is matched to the study points rather than to their layers, so the check of layer
  // boundaries at the water level is left out.
  if (prj_.DoatsuInput == 2)
    return {};
  Lines lines;
  for (int k = 0; k < KntCount(prj_); ++k) {
    const KntRec& p = prj_.KntDat[k];
    // The rules receive this clamped count together with the capacity kApMax, so they can tell the
    // points in use from the slots there are.
    const int n = std::clamp(p.ApCnt, 0, kApMax);
    for (int t = 0; t < kTideCnt; ++t)
      if (RowComputed(t) && !eng::rwl_boundary_fits(p.ApY.data(), n, kApMax, prj_.CaseRwl[t]))
        lines.push_back({"   検討 " + KntName(prj_, k, true) + "   土圧作用点 " +
                             std::to_string(n) + "点 ,   " + prj_.CaseTideNm[t] +
                             "の残留水位 = " + F3(prj_.CaseRwl[t]),
                         Ons(p.ApY, p.ApCnt, prj_.CaseRwl[t])});
    // The typed tide rows have been judged by now; what follows is for the trial alone.
    if (prj_.TideTrialSw != 1)
      continue;
    // The trial gives at most one line for a study point, however many steps fail: one step's
    // levels and the number of steps that misfit.
    const eng::TrialRwlMisfit m =
        eng::trial_rwl_misfit(p.ApY.data(), n, kApMax, prj_.CaseTide[0], prj_.CaseTide[1],
                              prj_.TideTrialPitch, prj_.MarumeRuleSw);
    if (m.misfit > 0)
      lines.push_back(
          {"   検討 " + KntName(prj_, k, true) + "   土圧作用点 " + std::to_string(n) +
               "点 ,   L.W.L.からH.W.L.までの検討   潮位 = " + F3(m.tide) +
               " の残留水位 = " + F3(m.rwl) + " （" + std::to_string(m.steps) + " 回のうち " +
               std::to_string(m.misfit) + " 回）",
           Ons(p.ApY, p.ApCnt, prj_.CaseTide[0], prj_.CaseTide[1], prj_.TideTrialPitch)});
  }
  return lines;
}

Lines LevelFinders::EmbankmentLayerOrder() const {
  const int n = std::clamp(prj_.MoritsuchiLayCnt, 0, kMoritsuchiLayMax);
  // The test for n == 0 also protects top[n - 1] below, which would otherwise read before the
  // array.
  if (prj_.MoritsuchiSw != 1 || n == 0)
    return {};
  const auto& top = prj_.MoritsuchiLayTop;
  auto layer = [&top](int m) { return "第" + std::to_string(m + 1) + "層 層上限 = " + F3(top[m]); };
  Lines lines;
  // Each layer from the second on is judged against the top of the layer before it; the last layer
  // has no successor and is closed by the loop below.
  for (int m = 1; m < n; ++m)
    if (!eng::embankment_layer_has_depth(top[m - 1], top[m]))
      lines.push_back({"  " + layer(m) + " ,   " + layer(m - 1), Ons(top[m], top[m - 1])});
  for (int k : eng::computed_points(points_)) {
    const KntRec& p = prj_.KntDat[k];
    // The lowest layer ends at the first action point of a computed study point, so each such
    // point can give its own line. ApCnt is tested first because ApY[0] means nothing when no
    // action point is counted.
    if (p.ApCnt > 0 && !eng::embankment_layer_has_depth(top[n - 1], p.ApY[0]))
      lines.push_back({"  " + layer(n - 1) + " ,   検討点 " + KntName(prj_, k, true) +
                           " 開始土圧作用点 Y = " + F3(p.ApY[0]),
                       Ons(top[n - 1], p.ApY[0])});
  }
  return lines;
}

Lines LevelFinders::RwlBelowTide() const {
  Lines lines;
  for (int t = 0; t < kTideCnt; ++t) {
    if (!RowComputed(t))
      continue;
    if (!eng::rwl_not_below_tide(prj_.CaseRwl[t], prj_.CaseTide[t])) {
      // Apart returns its texts in the order of its arguments, tide first here, while the rule
      // above takes the residual level first; keep each pair matched.
      const auto [tide, rwl] = Apart(prj_.CaseTide[t], prj_.CaseRwl[t]);
      lines.push_back({"  検討潮位(" + prj_.CaseTideNm[t] + ") = " + tide + " ,   R.W.L = " + rwl,
                       Ons(prj_.CaseTide[t], prj_.CaseRwl[t])});
    }
  }
  return lines;
}

// Both rows computed at their typed levels.
Lines LevelFinders::HwlBelowLwl() const {
  // Needs both rows computed and does not look at the trial's switch; TideTrialOrder covers the
  // trial with the same comparison.
  if (!RowComputed(0) || !RowComputed(1) ||
      eng::tide_trial_ordered(prj_.CaseTide[0], prj_.CaseTide[1]))
    return {};
  const auto [lwl, hwl] = Apart(prj_.CaseTide[0], prj_.CaseTide[1]);
  return {{"  " + TideLevelText(0, lwl) + " ,   " + TideLevelText(1, hwl),
           Ons(prj_.CaseTide[0], prj_.CaseTide[1])}};
}

// "検討潮位(H.W.L.) = 2.000": a tide row by the name it carries into the reports (a data set
// may name row 0 otherwise than L.W.L.), or by its place where it has none.
std::string LevelFinders::TideLevelText(int t, const std::string& level) const {
  // An empty name falls back to the fixed one for the row's place, so the line never shows empty
  // brackets.
  const std::string& name = prj_.CaseTideNm[t];
  return "検討潮位(" + (name.empty() ? std::string(eng::kTideNames[t]) : name) + ") = " + level;
}
// For a level that needs no comparison in the text. Where two levels must be told apart, callers
// pass their own formatted text to the other overload.
std::string LevelFinders::TideLevelText(int t) const {
  return TideLevelText(t, F3(prj_.CaseTide[t]));
}

// Every computed row against the crown the calculation file will carry.
Lines LevelFinders::WaterAboveCrown() const {
  const double crown = CrestLevel(prj_);
  Lines lines;
  for (int t = 0; t < kTideCnt; ++t) {
    const double tide = prj_.CaseTide[t], rwl = prj_.CaseRwl[t];
    // Either level above the crown is enough, and the row still gets a single line that shows
    // both.
    if (RowComputed(t) && (eng::level_above(tide, crown) || eng::level_above(rwl, crown))) {
      const std::vector<std::string> v = Apart({tide, rwl, crown});
      // The row is named by its place, not by CaseTideNm as in TideLevelText.
      lines.push_back({"  " + std::string(eng::kTideNames[t]) + "   検討潮位 = " + v[0] +
                           " ,   R.W.L = " + v[1] + " ,   天端高 = " + v[2],
                       Plus(CrownOn(), Ons(prj_.CaseTide[t], prj_.CaseRwl[t]))});
    }
  }
  return lines;
}

Lines LevelFinders::TideTrialSteps() const {
  // Tests whether the pitch fits between the two levels, whereas their order is judged by
  // TideTrialOrder.
  if (prj_.TideTrialSw != 1 ||
      eng::tide_trial_steps_fit(prj_.CaseTide[0], prj_.CaseTide[1], prj_.TideTrialPitch))
    return {};
  // The pitch is not shown through F3, which would print a pitch of 0.0004 as 0.000 and hide the
  // value that caused the finding.
  return {{"  " + TideLevelText(0) + " ,   " + TideLevelText(1) +
               " ,   検討ピッチ = " + NumberText(prj_.TideTrialPitch),
           Ons(prj_.CaseTide[0], prj_.CaseTide[1], prj_.TideTrialPitch)}};
}

// The intervals that the engine gives to a layer, against that layer's levels.
Lines LevelFinders::GivenIntensityLevels() const {
  Lines lines;
  for (const eng::GivenLevelMisfit& m :
       eng::given_level_misfits(prj_.DoatsuInput, prj_.CaseSw.data(), prj_.CaseRwl.data(),
                                GivenTables(), ActionPointViews(), Trial())) {
    std::string text = "  " + eng::given_table_caption(m.case_no) + "   検討点 " +
                       KntName(prj_, m.point, true) + "   区間" + std::to_string(m.interval + 1) +
                       " " + F3(m.up) + " ～ " + F3(m.low) + "   土層 " + F3(m.layer_up) + " ～ " +
                       F3(m.layer_low);
    if (m.trial)
      text += TrialStepText(m.tide, m.rwl, m.steps, m.misfit);
    // Taken by reference, so the span made from it refers to the interval in the project and not
    // to a local copy.
    const auto& lv = prj_.DapDat[m.case_no].Lv[m.point][m.interval];
    lines.push_back({text, Plus(Ons(lv), GivenTableOn(m.case_no, m.point, m.trial))});
  }
  return lines;
}

// The design residual water level of each factor case the run computes, by the rule the engine
// takes from its folder's SETZANSU.DAT.
Lines LevelFinders::RwlDesignBelow() const {
  // The order matters: the names are indexed by the remainder of the factor column below.
  static constexpr const char* kChecks[] = {"滑動用", "転倒用", "平均値", "支持力用"};
  eng::RwlDesignView v;
  v.psf_method = prj_.PsfMethod;
  // The file is read on each call, and its lines go straight to the rule's parser, which also has
  // to settle what applies when there are none.
  v.rule =
      eng::zansui_rwl_method_of(plat::read_lines(plat::find_nocase(prj_.WorkDir, "SETZANSU.DAT")));
  v.case_sw = prj_.CaseSw.data();
  v.tide = prj_.CaseTide.data();
  v.rwl = prj_.CaseRwl.data();
  // Only the first kTideUsed tide rows get factors, each as a pointer to its row of PsfRwl.
  for (int t = 0; t < eng::kTideUsed; ++t)
    v.gamma[t] = prj_.PsfRwl[t].data();
  v.base = eng::wall_base(blocks_);
  v.trial = Trial();
  v.unit_sw = prj_.MarumeSw;
  Lines lines;
  for (const eng::RwlDesignLow& l : eng::rwl_design_lows(v)) {
    // Columns run in fours, one group to a state, from column 1 on. Column 7 gives state 6 / 4 = 1
    // and check 6 % 4 = 2, the mean value. Column 0 belongs to no group and would index kChecks at
    // -1, so the rule must not return it.
    const int state = (l.column - 1) / 4, check = (l.column - 1) % 4;
    std::string text = "  " + eng::given_table_caption(3 * l.row + state) + " " + kChecks[check];
    if (l.trial)
      text += "   L.W.L.からH.W.L.までの検討   潮位 = " + F3(l.tide) + " の ";
    else
      text += "   ";
    text += "R.W.L. = " + F3(l.rwl) + " ,   部分係数 = " + F3(l.gamma) +
            " ,   設計残留水位 = " + F3(l.design);
    // The trial computes with the factors of row 0, hence PsfRwl[0], and its levels come from the
    // two end tides and the pitch. A typed row waits on its own residual level and factor instead.
    if (l.trial) {
      text += " （" + std::to_string(l.steps) + " 回のうち " + std::to_string(l.misfit) + " 回）";
      lines.push_back({text, Ons(prj_.CaseTide[0], prj_.CaseTide[1], prj_.TideTrialPitch,
                                 prj_.PsfRwl[0][l.column])});
    } else {
      lines.push_back({text, Ons(prj_.CaseRwl[l.row], prj_.PsfRwl[l.row][l.column])});
    }
  }
  return lines;
}

// Returns 0 with the embankment switched off, which is what stops both point checks below.
int LevelFinders::EmbankmentPoints() const {
  return prj_.MoritsuchiSw == 1 ? std::clamp(prj_.MoritsuchiCnt, 0, kMoritsuchiMax) : 0;
}

// Takes the index from 0 and prints it from 1; the value must belong to the axis named, which is
// not checked here.
std::string LevelFinders::EmbankmentPoint(int i, double v, const char* axis) const {
  return "構成点No." + std::to_string(i + 1) + " " + axis + " = " + F3(v);
}

Lines LevelFinders::EmbankmentPointOrder() const {
  Lines lines;
  const auto& x = prj_.MoritsuchiX;
  for (int i = 1; i < EmbankmentPoints(); ++i)
    if (!eng::embankment_points_ordered(x[i - 1], x[i]))
      lines.push_back(
          {"  " + EmbankmentPoint(i, x[i], "X") + " ,   " + EmbankmentPoint(i - 1, x[i - 1], "X"),
           Ons(x[i], x[i - 1])});
  return lines;
}

// The points each computed study point takes: from the one at its first action point on.
Lines LevelFinders::EmbankmentPointsBelow() const {
  Lines lines;
  const int n = EmbankmentPoints();
  for (const PointPlane& pp : planes_) {
    const KntRec& p = prj_.KntDat[pp.k];
    // The first action point locates the start on the embankment, so a study point without one is
    // passed over.
    if (p.ApCnt <= 0)
      continue;
    const int start = eng::embankment_start(prj_.MoritsuchiX.data(), prj_.MoritsuchiY.data(), n,
                                            p.ApX[0], p.ApY[0]);
    // A negative start means that no point was found and ends the loop at once. Otherwise judging
    // begins after the start point itself: start 2 of 5 points looks at indices 3 and 4.
    for (int i = std::max(start, 0) + 1; start >= 0 && i < n; ++i)
      if (!eng::embankment_point_not_below(prj_.MoritsuchiY[i], p.ApY[0])) {
        const auto [y, ap] = Apart(prj_.MoritsuchiY[i], p.ApY[0]);
        lines.push_back({"  検討点 " + KntName(prj_, pp.k, true) + "   構成点No." +
                             std::to_string(i + 1) + " Y = " + y + " ,   開始土圧作用点 Y = " + ap,
                         Ons(prj_.MoritsuchiY[i], p.ApY[0], p.ApX[0])});
      }
  }
  return lines;
}

// The levels as one span, the sizes and lengths each against its bound, the x positions against
// the wall its related blocks make; a polygon's outline (its vertices have no box of their own)
// and the wall's height and width as the related blocks give them.
Lines LevelFinders::ValueReaches() const {
  const std::vector<ReachValue> values = ReachValues(prj_);
  Lines lines;
  auto named = [](const ReachValue& v) {
    return v.page + "：" + v.label + " = " + FAsTyped(*v.value);
  };
  // These point into values, which must therefore stay unchanged while they are in use.
  const ReachValue *low = nullptr, *high = nullptr;
  for (const ReachValue& v : values)
    if (v.reach == eng::Reach::level) {
      // The strict comparisons keep the first of equal values, so the line names the earliest one.
      if (!low || *v.value < *low->value)
        low = &v;
      if (!high || *v.value > *high->value)
        high = &v;
    }
  // The first level found sets both pointers, so testing low covers high as well. Levels of 5, -12
  // and 3 give a span of 17, named by its two ends.
  if (low && !eng::within_reach(*high->value - *low->value, eng::kLevelSpanMax))
    lines.push_back({"  高さの範囲 " + F3(*high->value - *low->value) + " m （上限 " +
                         F3(eng::kLevelSpanMax) + " m）   最も高い値 " + named(*high) +
                         " ,   最も低い値 " + named(*low),
                     Ons(*high->value, *low->value)});
  // Levels were judged as a span above, and x positions need the wall's extent, so they wait until
  // the end.
  for (const ReachValue& v : values)
    if ((v.reach == eng::Reach::size || v.reach == eng::Reach::along) &&
        !eng::within_reach(*v.value, eng::reach_bound(v.reach)))
      lines.push_back(
          {"  " + named(v) + " （上限 " + F3(eng::reach_bound(v.reach)) + " m）", Ons(*v.value)});
  // Dereferences the result of minmax_element, which needs at least one value; the empty tests
  // before the calls below keep that rule.
  auto extent = [](const std::vector<double>& a) {
    const auto [lo, hi] = std::minmax_element(a.begin(), a.end());
    return std::pair{*lo, *hi};
  };
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const BlkRec& b = prj_.BlkDat[slot];
    if (b.Kind != kKindPolygon)
      continue;
    const eng::BlockOutline o = OutlineOf(prj_, slot);
    if (o.x.empty())
      continue;
    const auto [x0, x1] = extent(o.x);
    const auto [y0, y1] = extent(o.y);
    for (const auto& [what, size] : {std::pair{"幅", x1 - x0}, std::pair{"高さ", y1 - y0}})
      if (!eng::within_reach(size, eng::kSizeMax))
        lines.push_back({"  " + BlockName(prj_, slot) + "   外形の" + what + " = " + F3(size) +
                             " m （上限 " + F3(eng::kSizeMax) + " m）",
                         Ons(b.NinVtxX, b.NinVtxY)});
  }
  // All related outlines are pooled to measure the wall as a whole: blocks from 0 to 4 and from 3
  // to 9 make a width of 9, not 10.
  std::vector<double> xs, ys;
  for (const eng::BlockOutline& o : blocks_) {
    xs.insert(xs.end(), o.x.begin(), o.x.end());
    ys.insert(ys.end(), o.y.begin(), o.y.end());
  }
  // Without related blocks there is no wall to measure, so the x positions at the end are not
  // judged either.
  if (xs.empty())
    return lines;
  const auto [left, right] = extent(xs);
  const auto [bottom, top] = extent(ys);
  for (const auto& [what, size] : {std::pair{"幅", right - left}, std::pair{"高さ", top - bottom}})
    if (!eng::within_reach(size, eng::kSizeMax))
      lines.push_back({"  壁体（関連ブロック）の" + std::string(what) + " = " + F3(size) +
                           " m （上限 " + F3(eng::kSizeMax) + " m）",
                       Ons(prj_.BlkDat)});
  for (const ReachValue& v : values)
    if (v.reach == eng::Reach::x_position) {
      // The distance is taken from the ends of the whole wall, not from the nearest block, so a
      // gap between blocks does not count as outside.
      const double d = eng::distance_outside(*v.value, left, right);
      if (!eng::within_reach(d, eng::kFromWallMax))
        lines.push_back({"  " + named(v) + " ,   壁体からの距離 " + F3(d) + " m （上限 " +
                             F3(eng::kFromWallMax) + " m）",
                         Ons(*v.value)});
    }
  return lines;
}

} // namespace qlv::relation
