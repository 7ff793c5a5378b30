// The relation rows on the loads and waves: the receding wave, the hydrodynamic pressure, the
// surcharges, the given forces, the anchor head and the seismic coefficients.
#include "main/check/relation_finders.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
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
#include "platform/input_numbers.h"
#include "platform/pi.h"
#include "platform/rounding_rule.h"
#include "platform/text_file.h"
#include "rules/active_range.h"
#include "rules/apparent_kh.h"
#include "rules/block_planes.h"
#include "rules/load_cases.h"
#include "rules/option_text.h"
#include "rules/relations/blocks.h"
#include "rules/relations/fixed_rules.h"
#include "rules/relations/levels.h"
#include "rules/relations/loads.h"
#include "rules/relations/relation.h"
#include "rules/relations/waves.h"
#include "rules/surcharge_rows.h"
#include "rules/tide_trial_steps.h"

namespace qlv::relation {

using namespace check;

std::vector<LoadFinders::ComputedWave> LoadFinders::ComputedWaveRows() const {
  std::vector<ComputedWave> out;
  for (int t = 0; t < kTideCnt; ++t)
    if (eng::case_on(prj_.CaseSw.data(), t, 2))
      out.push_back(
          {{prj_.CaseTide[t], prj_.WaveHd[t], prj_.WaveT[t], prj_.WaveL[t], prj_.WaveZa[t],
            prj_.WaveZb[t], prj_.WaveLenSw[t], prj_.WaveFormula, prj_.MarumeRuleSw, prj_.MarumeSw},
           "  " + eng::given_table_caption(3 * t + 2) + "   ",
           Ons(prj_.CaseTide[t], prj_.WaveHd[t], prj_.WaveT[t], prj_.WaveL[t], prj_.WaveZa[t],
               prj_.WaveZb[t])});
  return out;
}

// The computed rows that take the standing-wave formula, each line on its row's values.
template <class Judge> Lines LoadFinders::EachWaveRow(Judge judge) const {
  Lines lines;
  for (const ComputedWave& c : ComputedWaveRows()) {
    const eng::WaveValues s = eng::wave_values(c.w);
    std::vector<std::string> found;
    if (s.standing)
      judge(c.w, s, c.row, found);
    for (std::string& f : found)
      lines.push_back({std::move(f), c.on});
  }
  return lines;
}

Lines LoadFinders::WaveDepths() const {
  return EachWaveRow([](const eng::WaveRow& w, const eng::WaveValues& s, const std::string& row,
                        std::vector<std::string>& lines) {
    if (s.h < eng::kRelationTol)
      lines.push_back(row + "A位置 標高 = " + F3(w.za) + " ,   潮位 = " + F3(w.tide) +
                      "   （水深 h = " + F3(s.h) + "）");
    else if (!eng::wave_depth_sound(s))
      // A length above 0 that the wave stage rounds to 0.000 says so.
      lines.push_back(
          row + (w.len_sw == 0
                     ? "周期 Ｔ = " + FAsTyped(w.t) + "   （Tより計算" +
                           (w.t > 0 ? "、波長 Ｌ = " + F3(s.l) : "") + "）"
                     : "波長 Ｌ = " + FAsTyped(w.l) + "   （L直接入力" +
                           (w.l > 0 ? "、計算では 0.001 m 単位に丸めて " + F3(s.l) : "") + "）"));
  });
}

Lines LoadFinders::WaveTroughs() const {
  return EachWaveRow([](const eng::WaveRow& w, const eng::WaveValues& s, const std::string& row,
                        std::vector<std::string>& lines) {
    // δ0 as the wave stage rounds it, with the value it rounds where the rounding alone closes
    // the trough.
    if (!eng::wave_trough_sound(w.hd, s)) {
      const std::string unrounded =
          w.hd - s.delta0_unrounded >= eng::kRelationTol
              ? "（丸める前 " + Apart(s.delta0_unrounded, s.delta0).first + "）"
              : "";
      lines.push_back(row + "設計波高 HD = " + F3(w.hd) + " ,   δ0 = " + F3(s.delta0) + unrounded +
                      "   （波長 L = " + F3(s.l) + " ,   水深 h = " + F3(s.h) + "）");
    }
  });
}

Lines LoadFinders::WaveSteepness() const {
  return EachWaveRow([](const eng::WaveRow& w, const eng::WaveValues& s, const std::string& row,
                        std::vector<std::string>& lines) {
    if (!eng::wave_below_breaking(w.hd, s))
      lines.push_back(row + "H/L = " + F3(w.hd / s.l) + " ,   砕波限界 = " +
                      F3(eng::breaking_steepness(s)) + "   （設計波高 HD = " + F3(w.hd) +
                      " ,   波長 L = " + F3(s.l) + " ,   水深 h = " + F3(s.h) + "）");
  });
}

// Every computed row, whichever formula it takes; a standing wave of 0 has no trough, which
// wave_trough (or wave_depth before it) stops.
Lines LoadFinders::WaveHeightsZero() const {
  Lines lines;
  for (const auto& [w, row, on] : ComputedWaveRows()) {
    const eng::WaveValues s = eng::wave_values(w);
    if (eng::wave_height_none(w.hd) && eng::wave_depth_sound(s) && eng::wave_trough_sound(w.hd, s))
      lines.push_back({row + "設計波高 HD = " + F3(w.hd), on});
  }
  return lines;
}

// Every computed row that the standing-wave stops have not stopped.
Lines LoadFinders::WaveHeightsOverDepth() const {
  Lines lines;
  for (const auto& [w, row, on] : ComputedWaveRows()) {
    const eng::WaveValues s = eng::wave_values(w);
    if (eng::sea_bed_at_a_given(w) && eng::wave_higher_than_depth(w.hd, s) &&
        eng::wave_depth_sound(s) && eng::wave_trough_sound(w.hd, s)) {
      const auto [hd, h] = Apart(w.hd, s.h);
      lines.push_back({row + "設計波高 HD = " + hd + " ,   水深 h = " + h +
                           "   （A位置 標高 = " + F3(w.za) + " ,   潮位 = " + F3(w.tide) + "）",
                       on});
    }
  }
  return lines;
}

// The lower end cuts the pressure of the computed receding-wave rows between the top of their
// diagram and the wall base, or nowhere.
Lines LoadFinders::WaveLowLevel() const {
  const std::optional<double> base = eng::wall_base(blocks_);
  if (prj_.HaatsuLowSw != 1 || !base)
    return {};
  const double low = prj_.HaatsuLowLv, crown = CrestLevel(prj_);
  Lines lines;
  for (int t = 0; t < kTideCnt; ++t)
    if (eng::case_on(prj_.CaseSw.data(), t, 2) && prj_.CaseTide[t] > *base &&
        !eng::wave_low_level_used(low, prj_.CaseTide[t], crown, *base)) {
      const std::vector<std::string> v = Apart({low, prj_.CaseTide[t], crown, *base});
      lines.push_back({"  " + eng::given_table_caption(3 * t + 2) + "   波圧作用下端高 = " + v[0] +
                           " ,   潮位 = " + v[1] + " ,   天端高 = " + v[2] +
                           " ,   壁体底面高 = " + v[3],
                       Plus(CrownOn(), Ons(prj_.HaatsuLowLv, prj_.CaseTide[t], prj_.BlkDat))});
    }
  return lines;
}

// Against the crown alone, where a seismic case computes the pressure: a ground above the water
// of a tide is a berth that dries at that tide, which the run takes as it should.
Lines LoadFinders::DosuiGroundLevel() const {
  if (prj_.DosuiSw != 1 || prj_.DosuiGroundSw != 1 || !SeismicComputed())
    return {};
  const double ground = prj_.DosuiGroundLv, crown = CrestLevel(prj_);
  if (eng::ground_below(ground, crown))
    return {};
  const auto [at, top] = Apart(ground, crown);
  return {{"  地盤高 = " + at + " ,   天端高 = " + top, Plus(CrownOn(), Ons(prj_.DosuiGroundLv))}};
}

// Every study point takes every surcharge row: a row ending at or before the most seaward point
// of one point's related blocks loads no wall there, whatever it lies over at another point.
Lines LoadFinders::SurchargeInFront() const {
  Lines lines;
  for (int r = 0; r < 5; ++r) {
    const double x1 = prj_.JskajyuX1[r], x2 = prj_.JskajyuX2[r];
    if (!eng::surcharge_row_typed(x1, x2) || !(x1 < x2))
      continue;
    for (const PointPlane& pp : planes_) {
      double front = INFINITY;
      for (const eng::BlockOutline& o : pp.related)
        for (double x : o.x)
          front = std::min(front, x);
      if (front < INFINITY && x2 <= front + eng::kRelationTol) {
        const auto [end, at] = Apart(x2, front);
        lines.push_back({"  上載荷重" + std::to_string(r + 1) + "   Xmin = " + F3(x1) +
                             " ,   Xmax = " + end + " ,   検討点 " + KntName(prj_, pp.k, true) +
                             " の壁体前面 X = " + at,
                         Plus(PlaneOn(pp.k), Ons(prj_.JskajyuX1[r], prj_.JskajyuX2[r]))});
      }
    }
  }
  return lines;
}

// A row with a range and a load in a computed case.
bool LoadFinders::SurchargeLoads(int r) const {
  const double x1 = prj_.JskajyuX1[r], x2 = prj_.JskajyuX2[r];
  if (!eng::surcharge_row_typed(x1, x2) || !(x1 < x2))
    return false;
  for (int c = 0; c < kCaseCnt; ++c)
    if (eng::case_on(prj_.CaseSw.data(), c) && std::fabs(prj_.JskajyuQ[r][c]) >= eng::kRelationTol)
      return true;
  return false;
}

// Where the checks take the surcharge on the wall. The ground surface starts on the blocks at
// the start of the first such row that has a block under it and follows their top landward;
// each row loads the part within its range. The crown's front face: the most seaward point of
// the blocks at their highest level.
Lines LoadFinders::SurchargesOverSea() const {
  if (prj_.JskajyuStabSw != 1 && prj_.JskajyuBearingSw != 1)
    return {};
  double crown = -INFINITY, front = INFINITY;
  for (const eng::BlockOutline& o : blocks_)
    for (double y : o.y)
      crown = std::max(crown, y);
  for (const eng::BlockOutline& o : blocks_)
    for (std::size_t i = 0; i < o.x.size() && i < o.y.size(); ++i)
      if (o.y[i] >= crown - eng::kRelationTol)
        front = std::min(front, o.x[i]);
  std::optional<double> start;
  for (int r = 0; r < 5 && !start; ++r)
    if (SurchargeLoads(r) && eng::top_of_blocks(blocks_, prj_.JskajyuX1[r]))
      start = prj_.JskajyuX1[r];
  if (!start)
    return {};
  const double lwl = prj_.CaseTide[0];
  Lines lines;
  for (int r = 0; r < 5; ++r) {
    if (!SurchargeLoads(r))
      continue;
    const double lo = std::max(prj_.JskajyuX1[r], *start);
    const double hi = std::min(prj_.JskajyuX2[r], front);
    if (!(hi - lo > eng::kRelationTol))
      continue;
    // The lowest top under the part: at its ends and at the vertices between them.
    std::optional<double> low;
    auto at = [&](double x) {
      const std::optional<double> t = eng::top_of_blocks(blocks_, x);
      if (t && (!low || *t < *low))
        low = t;
    };
    at(lo + eng::kBlockContactTol);
    at(hi - eng::kBlockContactTol);
    for (const eng::BlockOutline& o : blocks_)
      for (double x : o.x)
        if (x > lo && x < hi)
          at(x);
    if (low && eng::surcharge_on_sea(*low, lwl)) {
      const auto [top, tide] = Apart(*low, lwl);
      lines.push_back(
          {"  上載荷重" + std::to_string(r + 1) + "   Xmin = " + F3(prj_.JskajyuX1[r]) +
               " ,   載荷面の標高 = " + top + " ,   天端の前面 X = " + F3(front) +
               " ,   L.W.L. = " + tide,
           Ons(prj_.JskajyuX1[r], prj_.JskajyuX2[r], prj_.CaseTide[0], prj_.BlkDat, prj_.KntDat)});
    }
  }
  return lines;
}

// The nearest related block of the study points the flags pick; infinity when there is none.
template <class Uses> double LoadFinders::DistanceToRelated(double x, double y, Uses uses) const {
  double d = INFINITY;
  for (int k = 0; k < KntCount(prj_); ++k)
    if (PointComputed(prj_, k) && uses(k))
      for (const eng::BlockOutline& o : blocks_)
        if (prj_.KntDat[k].RelBlk[o.block] == 1)
          d = std::min(d, eng::distance_to_block(o, x, y));
  return d;
}

// The forces the page stores for the computed cases whose arms come from their point.
Lines LoadFinders::ForcePointsOffWall() const {
  Lines lines;
  for (int c = 0; c < kCaseCnt; ++c) {
    if (!eng::case_on(prj_.CaseSw.data(), c))
      continue;
    for (int r = 0; r < std::clamp(prj_.GaiCnt[c], 0, 10); ++r) {
      const GaiRec& f = prj_.GaiDat[r][c];
      if (f.MSw != 0)
        continue;
      const double d = DistanceToRelated(f.X, f.Y, [&f](int k) { return f.Use[k] == 1; });
      if (d > eng::rel::kWallPointReach && d < INFINITY)
        lines.push_back({"  " + eng::given_table_caption(c) + "   No." + std::to_string(r + 1) +
                             " " + f.Name + "   作用位置 (" + F3(f.X) + ", " + F3(f.Y) +
                             ") ,   関連ブロックからの距離 = " + F3(d),
                         Ons(f.X, f.Y, prj_.KntDat, prj_.BlkDat)});
    }
  }
  return lines;
}

// The anchor's head against each study point that considers it alone: a head inside the blocks
// of one point may lie below the plane of another, where its arms change sign.
Lines LoadFinders::AnchorHeadOffWall() const {
  if (prj_.AnkaOn != 1)
    return {};
  const double x = prj_.AnkaX, y = prj_.AnkaY;
  Lines lines;
  for (const PointPlane& pp : planes_) {
    if (prj_.KntAnkaSw[pp.k] != 1 || pp.related.empty())
      continue;
    double d = INFINITY;
    for (const eng::BlockOutline& o : pp.related)
      d = std::min(d, eng::distance_to_block(o, x, y));
    const double level = pp.plane.level_at(x), tol = pp.plane.tolerance_at(x);
    if (eng::anchor_head_sound(y, level, tol, d))
      continue;
    // Below the plane: the head's level and the plane's, as far apart as the rule found them.
    const bool below = !eng::anchor_head_sound(y, level, tol, 0.0);
    const auto [head_y, plane_y] = below ? Apart(y, level) : std::pair{F3(y), std::string()};
    std::string line = "  検討点 " + KntName(prj_, pp.k, true) + "   設置位置 (" + F3(x) + ", " +
                       head_y + ") ,   関連ブロックからの距離 = " + F3(d);
    if (below)
      line += " ,   検討面の高さ = " + plane_y;
    lines.push_back({line, Plus(PlaneOn(pp.k), Ons(prj_.AnkaX, prj_.AnkaY))});
  }
  return lines;
}

// The required tension of each study point that considers the anchor, in each column of the
// safety factors a computed state takes (the receding wave the normal one's), with the point's μ
// as the check rounds it.
Lines LoadFinders::AnchorLevers() const {
  if (prj_.AnkaOn != 1)
    return {};
  bool column[2] = {};
  for (int c = 0; c < kCaseCnt; ++c)
    if (eng::case_on(prj_.CaseSw.data(), c))
      column[c % 3 == 1 ? 1 : 0] = true;
  const double alpha = prj_.AnkaAlpha * plat::kPiExact / 180.0;
  Lines lines;
  for (const PointPlane& pp : planes_) {
    const KntRec& p = prj_.KntDat[pp.k];
    if (prj_.KntAnkaSw[pp.k] != 1)
      continue;
    const double mu = RoundValue(p.Mu * (prj_.PsfMethod == 1 ? prj_.PsfMu[0] : 1.0), 0.01, 0,
                                 prj_.MarumeRuleSw, prj_.MarumeSw);
    const double dx = prj_.AnkaX - p.X, dy = prj_.AnkaY - p.Y;
    for (int col = 0; col < 2; ++col) {
      if (!column[col])
        continue;
      const double fs = prj_.SfSlide[col], fo = prj_.SfTurn[col];
      const eng::AnchorLevers a = eng::anchor_levers(false, alpha, mu, fs, fo, dx, dy);
      const eng::AnchorLevers b = eng::anchor_levers(true, alpha, mu, fs, fo, dx, dy);
      const std::string at = "  検討点 " + KntName(prj_, pp.k, true) + "（" +
                             (col == 1 ? "地震時" : "常時・引波時") + "）   ";
      if (!eng::anchor_lever_sound(a.slide) && !eng::anchor_lever_sound(b.slide))
        lines.push_back({at + "滑動   傾角 α = " + F3(prj_.AnkaAlpha) + " ,   μ = " +
                             plat::format_number(mu, "0.00") + " ,   安全率 滑動 = " + F3(fs),
                         Plus(PlaneOn(pp.k), Ons(prj_.AnkaAlpha, prj_.SfSlide, prj_.PsfMu))});
      if (!eng::anchor_lever_sound(a.turn) && !eng::anchor_lever_sound(b.turn))
        lines.push_back(
            {at + "転倒   傾角 α = " + F3(prj_.AnkaAlpha) + " ,   設置位置 (" + F3(prj_.AnkaX) +
                 ", " + F3(prj_.AnkaY) + ") ,   検討点 (" + F3(p.X) + ", " + F3(p.Y) + ")",
             Plus(PlaneOn(pp.k), Ons(prj_.AnkaAlpha, prj_.AnkaX, prj_.AnkaY, prj_.SfTurn))});
    }
  }
  return lines;
}

// other forces: the forces stored for the computed cases, each named by its table and row.
template <class F> void LoadFinders::EachForce(F&& f) const {
  for (int c = 0; c < kCaseCnt; ++c) {
    if (!eng::case_on(prj_.CaseSw.data(), c))
      continue;
    for (int r = 0; r < std::clamp(prj_.GaiCnt[c], 0, kGaiMax); ++r) {
      const GaiRec& g = prj_.GaiDat[r][c];
      f(g, "  " + eng::given_table_caption(c) + "   No." + std::to_string(r + 1) + " " + g.Name);
    }
  }
}

bool LoadFinders::UsedAtSomePoint(const GaiRec& g) const {
  for (int k = 0; k < KntCount(prj_); ++k)
    if (g.Use[k] != 0)
      return true;
  return false;
}

Lines LoadFinders::GaiMomentsGiven() const {
  Lines lines;
  EachForce([&](const GaiRec& g, const std::string& at) {
    if (UsedAtSomePoint(g) && eng::gai_moment_lost(g.X, g.Y, g.MSw, g.MV, g.MH))
      lines.push_back({at + "   X = " + F3(g.X) + " ,   Y = " + F3(g.Y) + " ,   MV = " + F3(g.MV) +
                           " ,   MH = " + F3(g.MH),
                       Ons(g.X, g.Y, g.MV, g.MH)});
  });
  return lines;
}

Lines LoadFinders::GaiPointsMissing() const {
  Lines lines;
  EachForce([&](const GaiRec& g, const std::string& at) {
    if (!UsedAtSomePoint(g) || !eng::gai_point_missing(g.V, g.H, g.X, g.Y, g.MSw, g.MV, g.MH))
      return;
    // Moments typed beside the switch 計算値 are kept and not used.
    const bool typed = eng::gai_has_values(0.0, 0.0, 1, g.MV, g.MH);
    lines.push_back({at + "   V = " + F3(g.V) + " ,   H = " + F3(g.H) + " ,   X = " + F3(g.X) +
                         " ,   Y = " + F3(g.Y) +
                         " ,   M計算SW = " + (g.MSw != 0 ? "入力値" : "計算値") +
                         (typed ? " ,   MV = " + F3(g.MV) + " ,   MH = " + F3(g.MH) +
                                      "（M計算SWが計算値のため使用されません）"
                                : std::string()),
                     Ons(g.V, g.H, g.X, g.Y, g.MV, g.MH)});
  });
  return lines;
}

Lines LoadFinders::GaiUnused() const {
  Lines lines;
  EachForce([&](const GaiRec& g, const std::string& at) {
    if (!UsedAtSomePoint(g) && eng::gai_has_values(g.V, g.H, g.MSw, g.MV, g.MH))
      lines.push_back(
          {at + "   V = " + F3(g.V) + " ,   H = " + F3(g.H), Ons(g.V, g.H, g.MV, g.MH)});
  });
  return lines;
}

// The columns of each force's factors that a computed check reads, as its domain judges them.
Lines LoadFinders::GaiFactorsZero() const {
  // The column headings of the page's table; the characteristic value has no column.
  static constexpr const char* kColumns[] = {"特性値", "滑動用", "転倒用", "平均値の偏り",
                                             "支持力用"};
  const eng::FactorUse u = FactorUseOf(prj_);
  Lines lines;
  for (int c = 0; c < kCaseCnt; ++c)
    for (int r = 0; r < std::clamp(prj_.GaiCnt[c], 0, kGaiMax); ++r) {
      const GaiRec& g = prj_.GaiDat[r][c];
      bool considered = false;
      for (int k = 0; k < KntCount(prj_); ++k)
        considered = considered || g.Use[k] == 1;
      std::string columns;
      std::vector<Span> on;
      for (int v = 0; v < static_cast<int>(std::size(kColumns)); ++v)
        if (eng::gai_factor_used(c, v, prj_.CaseSw.data(), u, g.V, g.H, g.MSw, g.MV, g.MH,
                                 considered) &&
            eng::gai_factor_left_out(g.Psf[v])) {
          columns += (columns.empty() ? "" : "・") + std::string(kColumns[v]);
          on.push_back(On(g.Psf[v]));
        }
      if (!columns.empty())
        lines.push_back({"  " + eng::given_table_caption(c) + "   No." + std::to_string(r + 1) +
                             " " + g.Name + "   " + columns + " = 0",
                         on});
    }
  return lines;
}

eng::SeismicKh LoadFinders::Kh() const {
  return {prj_.JknKh[0], prj_.JknKh[1], prj_.JknKh[2], prj_.MikakeKhSw};
}

std::string LoadFinders::KhLine() const {
  std::string line = "  土圧用 = " + F3(prj_.JknKh[0]) + " ,   慣性力用 = " + F3(prj_.JknKh[2]);
  if (prj_.MikakeKhSw == 1)
    line += " ,   見かけの震度 k' = " + F3(prj_.JknKh[1]);
  return line;
}

// Each earth-pressure coefficient that is not 0 on a line of its own, then the inertia's.
Lines LoadFinders::SeismicInertiaZero() const {
  const eng::SeismicKh k = Kh();
  if (!SeismicComputed() || !eng::inertia_kh_missing(k))
    return {};
  const std::vector<Span> on = Ons(prj_.JknKh);
  Lines lines;
  if (!eng::seismic_kh_zero(k.earth))
    lines.push_back({"  土圧用 = " + F3(k.earth), on});
  if (k.apparent_sw == 1 && !eng::seismic_kh_zero(k.apparent))
    lines.push_back({"  見かけの震度 k' = " + F3(k.apparent), on});
  lines.push_back({"  慣性力用 = " + F3(k.inertia), on});
  return lines;
}

Lines LoadFinders::SeismicAllZero() const {
  if (!SeismicComputed() || !eng::seismic_kh_all_zero(Kh()))
    return {};
  return {{KhLine(), Ons(prj_.JknKh)}};
}

// The seismic cases that take k' in some layer of a study point in use.
Lines LoadFinders::ApparentKhBelow() const {
  if (!eng::apparent_kh_below_earth(Kh()))
    return {};
  Lines lines;
  for (int t = 0; t < kTideCnt; ++t) {
    if (!eng::case_on(prj_.CaseSw.data(), t, 1))
      continue;
    for (int k = 0; k < KntCount(prj_); ++k) {
      const KntRec& p = prj_.KntDat[k];
      if (PointComputed(prj_, k) &&
          eng::layer_below_rwl(p.ApY.data(), std::clamp(p.ApCnt, 0, kApMax), prj_.CaseRwl[t])) {
        lines.push_back({"  " + eng::given_table_caption(3 * t + 1) +
                             "   R.W.L = " + F3(prj_.CaseRwl[t]) +
                             " ,   k' = " + Apart(prj_.JknKh[1], prj_.JknKh[0]).first +
                             " ,   土圧用 = " + Apart(prj_.JknKh[1], prj_.JknKh[0]).second,
                         Ons(prj_.JknKh[0], prj_.JknKh[1], prj_.CaseRwl[t], p.ApY)});
        break;
      }
    }
  }
  return lines;
}

namespace {

std::string Deg(double rad) {
  return F3(rad * 180.0 / plat::kPiExact);
}

// The conditions the angles (radians) break, each with its angles ("δ = ... ：|δ + ψ + θ| = ...
// ≧ 90°"), joined; empty where they hold.
std::string RangeBreaks(double beta, double phi, double delta, double psi, double theta) {
  const eng::ActiveRange r = eng::active_range(beta, phi, delta, psi, theta);
  std::vector<std::string> found;
  if (!r.phi_delta)
    found.push_back("φ = " + Deg(phi) + " ,   δ = " + Deg(delta) + " ：φ < |δ|");
  if (!r.phi_beta_theta)
    found.push_back("φ = " + Deg(phi) + " ,   β = " + Deg(beta) + " ,   θ = " + Deg(theta) +
                    " ：φ ≦ |β + θ| = " + Deg(std::fabs(beta + theta)));
  if (!r.delta_psi_theta)
    found.push_back("δ = " + Deg(delta) + " ,   ψ = " + Deg(psi) + " ,   θ = " + Deg(theta) +
                    " ：|δ + ψ + θ| = " + Deg(std::fabs(delta + psi + theta)) + " ≧ 90°");
  if (!r.psi_beta)
    found.push_back("ψ = " + Deg(psi) + " ,   β = " + Deg(beta) +
                    " ：|ψ − β| = " + Deg(std::fabs(psi - beta)) + " ≧ 90°");
  std::string t;
  for (size_t f = 0; f < found.size(); ++f)
    t += (f == 0 ? "" : " ；   ") + found[f];
  return t;
}

// A study point's backfill layer by layer as the earth pressure takes it: the single layer's
// values for every layer, or each layer's own.
struct PointSoil {
  std::vector<double> phi;
  std::vector<std::array<double, 3>> gamma;
  std::vector<const Arr<double, 2>*> delta;
  std::vector<int> liquefiable;
  std::vector<Span> on; // the layers' values
};

PointSoil SoilOf(const Project& prj, const KntRec& p, int layers) {
  PointSoil s;
  const bool one = prj.HaimenSw == 1;
  for (int j = 0; j < layers; ++j) {
    const int l = one ? 0 : j;
    s.phi.push_back(one ? prj.HaimenPhi[0] : p.LyrPhi[l]);
    s.gamma.push_back(one ? prj.HaimenGamma[0] : p.LyrGamma[l]);
    s.delta.push_back(one ? &prj.HaimenDelta[0] : &p.LyrDelta[l]);
    s.liquefiable.push_back(one ? prj.HaimenLaySw[0] : p.LyrLiq[l]);
  }
  s.on = one ? Ons(prj.HaimenGamma[0]) : Ons(p.LyrGamma);
  return s;
}

// A step of the tide-level trial that leaves the range: its tide level and, where the line names
// one, the k' of the part's end.
struct TrialStep {
  double tide;
  std::optional<double> kh;
};

// One part of a layer judged in one computation: where it lies, the words after the case names
// and the breaks; of the tide-level trial, every step that leaves the range, in the trial's order.
struct RangePart {
  int point, layer, part, end; // part 0 normal and receding wave, 1 above, 2 below the water
  std::string where, breaks;
  double theta;
  std::vector<Span> on;
  std::vector<TrialStep> steps;
};

// The steps of the trial a line names: the first and last tide level and how many steps, and the
// first and last k' where the line names one, so that a line showing the largest θ does not read
// as one step's.
std::string StepsText(const std::vector<TrialStep>& steps) {
  if (steps.empty())
    return {};
  const TrialStep& a = steps.front();
  const TrialStep& b = steps.back();
  const bool one = steps.size() == 1;
  std::string t =
      "（潮位 " + F3(a.tide) + (one ? "" : "～" + F3(b.tide)) + "m の" +
      (one ? std::string("ステップ") : " " + std::to_string(steps.size()) + " ステップ");
  if (a.kh && b.kh)
    t += "、k' = " + F3(*a.kh) + (one ? "" : "～" + F3(*b.kh));
  return t + "）";
}

} // namespace

// The surcharge the seismic earth pressure of study point k takes in its last pass in case c,
// where one range holds its wall top and no other begins behind it; none where the calculation
// converts the surcharges through the wedges first (several ranges, or the embankment).
std::optional<double> LoadFinders::SurchargeAtWall(int k, int c) const {
  if (prj_.MoritsuchiSw == 1)
    return std::nullopt;
  const double x0 = prj_.KntDat[k].ApX[0];
  // On inclined ground only the first range stays, reaching to infinity.
  const bool inclined = plat::round_by_rule(prj_.HaimenBeta, 0.001, 0, prj_.MarumeRuleSw,
                                            prj_.MarumeSw, plat::RoundingForm::engine) != 0.0;
  int beyond = 0;
  double q = 0.0;
  for (int r = 0; r < (inclined ? 1 : eng::kSurRangeMax); ++r) {
    const double x1 = prj_.JskajyuX1[r], x2 = inclined ? 999.0 : prj_.JskajyuX2[r];
    if (!eng::surcharge_row_in_use(x1, x2, prj_.JskajyuQ[r][c]) || !(x0 < x2))
      continue;
    if (x1 <= x0) {
      q = prj_.JskajyuQ[r][c];
      beyond += x2 < 999.0 ? 1 : 0;
    } else {
      ++beyond;
    }
  }
  if (beyond > 0)
    return std::nullopt;
  return q;
}

// Each layer of every computed study point, in the states the run computes, as the earth pressure
// judges it: the normal and receding-wave cases with θ = 0 and δ; the seismic ones with δe, and θ
// of atan kh above each residual water level they compute with (the tide-level trial's steps
// among them) and of atan k' at each end below it, k' typed or by its formula as the calculation
// computes it (under a surcharge it converts through the wedges, k' of no surcharge, the largest).
// One line per layer, part, end and cases alike whose angles leave the formulas' range, naming
// the failing conditions with their angles; of the trial's steps the one with the largest θ.
Lines LoadFinders::ActiveFormulaRange() const {
  const std::vector<int> counted = eng::computed_points(points_);
  if (prj_.DoatsuInput != 0 || counted.empty())
    return {};
  const int* sw = prj_.CaseSw.data();
  const bool trial = prj_.TideTrialSw == 1;
  const eng::LayerRounding rounding{prj_.MarumeRuleSw, prj_.MarumeSw};
  const double rad = plat::kPiExact / 180.0;
  const double beta = prj_.HaimenBeta * rad;

  // The parts found, each with the names of the cases that find it alike; a name of the tide-level
  // trial's steps is marked with a leading \x01.
  std::vector<std::pair<RangePart, std::vector<std::string>>> found;
  auto add = [&](RangePart part, const std::string& name, bool trial_step) {
    if (part.breaks.empty())
      return;
    const std::string own = trial_step ? "\x01" + name : name;
    for (auto& [f, names] : found) {
      if (f.point != part.point || f.layer != part.layer || f.part != part.part ||
          f.end != part.end)
        continue;
      // A trial's steps: the one with the largest θ, and every step found.
      if (trial_step && names.size() == 1 && names[0] == own) {
        std::vector<TrialStep> steps = std::move(f.steps);
        steps.insert(steps.end(), part.steps.begin(), part.steps.end());
        if (part.theta > f.theta)
          f = part;
        f.steps = std::move(steps);
        return;
      }
      if (!trial_step && f.where == part.where && f.breaks == part.breaks) {
        names.push_back(name);
        f.on = Plus(f.on, part.on);
        return;
      }
    }
    found.push_back({std::move(part), {own}});
  };

  // The normal and receding-wave cases.
  std::string still;
  for (int t = 0; t < kTideCnt; ++t)
    if (eng::case_on(sw, t, 0) || eng::case_on(sw, t, 2) || (trial && t == 0))
      still += (still.empty() ? "" : "・") + prj_.CaseTideNm[t];
  for (int k : counted) {
    const KntRec& p = prj_.KntDat[k];
    const int n = std::clamp(p.ApCnt, 0, kApMax);
    const PointSoil soil = SoilOf(prj_, p, n - 1);
    for (int j = 0; !still.empty() && j + 1 < n; ++j) {
      if (!(std::fabs(p.ApY[j] - p.ApY[j + 1]) >= kTol))
        continue;
      const double psi = eng::layer_psi(p.ApX[j + 1] - p.ApX[j], p.ApY[j + 1] - p.ApY[j], rounding);
      add({k,
           j,
           0,
           -1,
           " 常時・引波時",
           RangeBreaks(beta, soil.phi[j] * rad, (*soil.delta[j])[0] * rad, psi * rad, 0.0),
           0.0,
           Ons(soil.phi[j], *soil.delta[j], p.ApX[j], p.ApY[j], p.ApX[j + 1], p.ApY[j + 1],
               prj_.HaimenBeta),
           {}},
          still, false);
    }
  }

  // The seismic cases, and the tide-level trial's steps, which compute the L.W.L. case's.
  struct Seismic {
    int t;
    double rwl;
    std::vector<Span> rwl_on;
    bool step;
    double tide; // of a trial's step
  };
  std::vector<Seismic> seismic;
  for (int t = 0; t < kTideCnt; ++t)
    if (eng::case_on(sw, t, 1))
      seismic.push_back({t, prj_.CaseRwl[t], Ons(prj_.CaseRwl[t]), false, prj_.CaseTide[t]});
  if (trial) {
    std::string problem;
    for (double tide :
         eng::tide_trial_levels(prj_.CaseTide[0], prj_.CaseTide[1], prj_.TideTrialPitch, &problem))
      seismic.push_back({0, eng::tide_trial_rwl(tide, prj_.CaseTide[1], prj_.MarumeRuleSw),
                         Ons(prj_.CaseTide[0], prj_.CaseTide[1], prj_.TideTrialPitch), true, tide});
  }
  const eng::KhRule rule{prj_.MikakeKhSw,  prj_.JknKh[0],    prj_.JknKh[1], prj_.GammaW,
                         prj_.RwlSeisCont, prj_.JknKhDigits, rounding};
  // Method 3 reads the merged layers of the last point unless ARAYOKO.DAT says each its own.
  const auto arayoko = plat::read_lines(plat::find_nocase(prj_.WorkDir, "ARAYOKO.DAT"));
  const bool own_merged = arayoko && eng::option_line_int(*arayoko, 0, 4) != 0;
  for (const Seismic& run : seismic) {
    const int c = 3 * run.t + 1;
    auto column = [&](int k) {
      const KntRec& p = prj_.KntDat[k];
      const int n = std::clamp(p.ApCnt, 0, kApMax);
      return eng::kh_column(p.ApX.data(), p.ApY.data(), n, SoilOf(prj_, p, n - 1).phi.data(),
                            SoilOf(prj_, p, n - 1).gamma.data(), run.rwl, rounding);
    };
    const eng::KhColumn last = column(counted.back());
    const eng::MergedTable last_merged = eng::merged_table(last, run.rwl, rounding);
    // The surcharge of the last pass: the point's at its wall top, or under one rule for all
    // layers the lowest layer's of the point or of the last point; 0 where not known.
    auto lowest = [&](int k, const eng::KhColumn& col) -> std::optional<double> {
      const size_t l = col.overburden.size();
      if (l == 0 || std::fabs(col.y[l - 1] - col.y[l]) < eng::kThinLayer)
        return 0.0;
      return SurchargeAtWall(k, c);
    };
    for (int k : counted) {
      const KntRec& p = prj_.KntDat[k];
      const int n = std::clamp(p.ApCnt, 0, kApMax);
      const PointSoil soil = SoilOf(prj_, p, n - 1);
      const eng::KhColumn col = column(k);
      const eng::MergedTable merged =
          own_merged ? eng::merged_table(col, run.rwl, rounding) : last_merged;
      const std::optional<double> own = SurchargeAtWall(k, c);
      const std::optional<double> q = prj_.SurWRule == 1   ? lowest(k, col)
                                      : prj_.SurWRule == 2 ? lowest(counted.back(), last)
                                                           : own;
      const auto ends =
          eng::apparent_kh_ends(col, merged, last_merged.cnt(), run.rwl, q.value_or(0.0), rule);
      // Converted through the wedges, the first pass takes no surcharge and unrounded angles.
      const auto first_pass =
          own ? ends : eng::apparent_kh_ends(col, merged, last_merged.cnt(), run.rwl, 0.0, rule);
      for (size_t j = 0; j < ends.size(); ++j) {
        if (std::fabs(col.y[j] - col.y[j + 1]) < eng::kThinLayer)
          continue;
        const int s = col.source[j];
        const bool below = eng::takes_apparent_kh(col.y[j + 1], run.rwl);
        // A liquefiable layer under the liquefaction earth pressure takes δe and ψ as 0 below the
        // water.
        const bool liquefied = below && prj_.DosuiRwlSw == 1 && soil.liquefiable[s] == 1;
        const double delta = liquefied ? 0.0 : (*soil.delta[s])[1] * rad;
        const double psi = liquefied ? 0.0 : col.psi[j] * rad;
        std::vector<Span> on = Plus(Ons(soil.phi[s], *soil.delta[s], p.ApX[s], p.ApY[s],
                                        p.ApX[s + 1], p.ApY[s + 1], prj_.HaimenBeta, prj_.JknKh[0]),
                                    run.rwl_on);
        if (below)
          on = Plus(on, Plus(Ons(prj_.JknKh[1], prj_.MikakeKhSw, prj_.GammaW), soil.on));
        // θ (degrees) and k' at each end.
        double theta[2], kh[2];
        for (int e = 0; e < 2; ++e) {
          kh[e] = eng::rounded_kh(ends[j][e], prj_.JknKhDigits, rounding);
          theta[e] = eng::seismic_angle(kh[e], rounding);
        }
        const double unrounded = std::atan(first_pass[j][1]) / rad;
        if (!own && unrounded > theta[1]) {
          theta[1] = unrounded;
          kh[1] = first_pass[j][1];
        }
        const std::string name = prj_.CaseTideNm[run.t];
        // The k' a line of end e names, if any.
        auto named_kh = [&](int e) -> std::optional<double> {
          if (!below || (e < 0 && prj_.MikakeKhSw == 1))
            return std::nullopt;
          return kh[e < 0 ? 0 : e];
        };
        auto steps = [&](int e) {
          return run.step ? std::vector<TrialStep>{{run.tide, named_kh(e)}}
                          : std::vector<TrialStep>{};
        };
        auto where = [&](int e) {
          if (!below)
            return std::string(" 地震時（残留水位より上）");
          if (e < 0 && prj_.MikakeKhSw == 1)
            return std::string(" 地震時（残留水位より下）");
          return std::string(" 地震時（残留水位より下、") +
                 (e == 0   ? "上端 "
                  : e == 1 ? "下端 "
                           : "") +
                 "k' = " + F3(kh[e < 0 ? 0 : e]) + "）";
        };
        if (theta[0] == theta[1]) {
          add({k, s, below ? 2 : 1, -1, where(-1),
               RangeBreaks(beta, soil.phi[s] * rad, delta, psi, theta[0] * rad), theta[0], on,
               steps(-1)},
              name, run.step);
          continue;
        }
        for (int e = 0; e < 2; ++e)
          add({k, s, below ? 2 : 1, e, where(e),
               RangeBreaks(beta, soil.phi[s] * rad, delta, psi, theta[e] * rad), theta[e], on,
               steps(e)},
              name, run.step);
      }
    }
  }

  // The trial's step alike in every value with a case's line: one line names both.
  for (auto t = found.begin(); t != found.end();) {
    const RangePart& f = t->first;
    const bool trial_only = t->second.size() == 1 && t->second[0][0] == '\x01';
    auto alike = found.end();
    for (auto d = found.begin(); trial_only && d != found.end(); ++d)
      if (d != t && d->second[0][0] != '\x01' && d->first.point == f.point &&
          d->first.layer == f.layer && d->first.part == f.part && d->first.end == f.end &&
          d->first.where == f.where && d->first.breaks == f.breaks)
        alike = d;
    if (alike == found.end()) {
      ++t;
      continue;
    }
    alike->second.push_back(t->second[0]);
    alike->first.on = Plus(alike->first.on, f.on);
    alike->first.steps = f.steps;
    t = found.erase(t);
  }
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return std::tie(a.first.point, a.first.layer, a.first.part, a.first.end) <
           std::tie(b.first.point, b.first.layer, b.first.part, b.first.end);
  });
  Lines lines;
  for (auto& [f, names] : found) {
    std::string cases;
    for (const std::string& n : names)
      cases += (cases.empty() ? "" : "・") +
               (n[0] == '\x01' ? "潮位トライアルの " + n.substr(1) + StepsText(f.steps) : n);
    const KntRec& p = prj_.KntDat[f.point];
    lines.push_back({"  検討点 " + KntName(prj_, f.point, true) + " 第" +
                         std::to_string(f.layer + 1) + "層（" + F3(p.ApY[f.layer]) + "～" +
                         F3(p.ApY[f.layer + 1]) + "m）  " + cases + f.where + "   " + f.breaks,
                     std::move(f.on)});
  }
  return lines;
}

// Every computed receding-wave row whose formula is chosen by the depth at B.
Lines LoadFinders::WaveDryFronts() const {
  Lines lines;
  for (const auto& [w, row, on] : ComputedWaveRows())
    if (!eng::wave_front_in_water(w))
      lines.push_back({row + "B位置 標高 = " + F3(w.zb) + " ,   潮位 = " + F3(w.tide) +
                           "   （水深 d = " + F3(w.tide - w.zb) + "）",
                       on});
  return lines;
}

} // namespace qlv::relation
