// Waves, points and levels of the conditions file against each other, walked group by group from
// its layout rather than from the relation table, in every sample and walk project: every tide
// row's wave (the wave-length switch on line 139, H, T, L and the sea beds at A and B on lines 142
// to 146, item t + 1 of each; H against the depth at A and against 0) where the project computes
// the receding wave, the point of every
// other force the project has and of one added to every load case, the anchor's point for each
// study point that takes it, every surcharge row against every study point, and the two given
// levels of the water's actions (the ground in front for the hydrodynamic pressure, the lower end
// of the wave pressure) against every tide row that uses them. Each group broken gives a box in the
// check before a run naming that group, and its sound neighbour none; a stop also stops the
// engine's check on the files, naming the line and the item (QLVCAL itself is started once).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "main/check/check_common.h"
#include "main/check/input_check.h"
#include "main/project/project.h"
#include "platform/input_numbers.h"
#include "platform/messages.h"
#include "platform/numtext.h"
#include "platform/pi.h"
#include "rules/relations/fixed_rules.h"
#include "rules/relations/ground.h"
#include "rules/relations/levels.h"
#include "rules/relations/loads.h"
#include "rules/relations/relation.h"
#include "rules/relations/waves.h"
#include "tests/e2e/input_domain_layout.h"
#include "tests/e2e/relation_finding.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/e2e/support/walk_projects.h"
#include "tests/support/program_folder.h"

namespace {

using input_layout::LevelStack;
using input_layout::Stack;
using qlv::Project;

// One project the walks look at, with the stacks of its layouts that have an item in use.
struct Walked {
  std::string id;
  std::unique_ptr<Project> p;
  std::vector<LevelStack> used, all;
  bool uses(Stack s) const {
    return std::any_of(used.begin(), used.end(), [s](const LevelStack& l) { return l.stack == s; });
  }
};

std::vector<Walked> WalkedProjects() {
  std::vector<Walked> out;
  for (const char* id : qlv_test::WalkedIds()) {
    const auto files = qlv_test::walked_input_files(id);
    std::unique_ptr<Project> p = qlv_test::build_walked(id).project;
    if (!p || files.size() != 4) {
      ADD_FAILURE() << "project " << id << " did not build";
      continue;
    }
    const input_layout::FieldKinds kinds = input_layout::field_kinds(files);
    std::vector<LevelStack> used, all = input_layout::level_stacks(files);
    for (const LevelStack& st : all)
      if (std::any_of(st.items.begin(), st.items.end(), [&](const input_layout::FieldKey& k) {
            auto it = kinds.fields.find(k);
            return it != kinds.fields.end() && it->second.used;
          }))
        used.push_back(st);
    out.push_back({id, std::move(p), std::move(used), std::move(all)});
  }
  return out;
}

// The groups of one kind as the layout holds them.
struct Group {
  std::string id; // the walked project it is broken in
  Stack stack;    // of the layouts' stacks (level_stacks), with its index and sub
  int index, sub;
  std::string what;
  const eng::Relation& row;
  std::function<void(Project&)> change;
  std::string line;   // the group as the box names it; empty where the group is sound
  std::string engine; // the engine's stop; empty where the row asks
};

std::string f3(double v) {
  return plat::format_number(v, "0.000");
}

std::vector<int> PointsInUse(const Project& p) {
  std::vector<int> out;
  for (int k = 0; k < std::clamp(p.KntCnt, 0, qlv::kKntMax); ++k)
    if (qlv::check::PointComputed(p, k))
      out.push_back(k);
  return out;
}

std::string PointName(const Project& p, int k) {
  return p.KntNameSw == 1 ? "Sec." + std::to_string(k + 1) : std::string(1, 'a' + k) + "点";
}

// The layout's tide rows: three used, the fourth a spare that no case computes.
constexpr int kTideRows = 3;
const char* const kTideName[kTideRows] = {"L.W.L.", "H.W.L.", "任意潮位"};

// The project's receding wave of row `from` (H, T, sea beds) copied to row t with its case alone
// on and the standing-wave formula. The walked projects' waves have H 1.2, T 5 and sea beds -3.0
// and -2.5 under tides 0.0, 1.2 and 0.0, so d is 2.5, 3.7 or 2.5 against 2H = 2.4 and h 3.0 or
// 4.2.
void StandingWaveAt(Project& p, int t, int from) {
  p.WaveFormula = 1;
  p.WaveLenSw[t] = 0;
  p.WaveHd[t] = p.WaveHd[from];
  p.WaveT[t] = p.WaveT[from];
  p.WaveZa[t] = p.WaveZa[from];
  p.WaveZb[t] = p.WaveZb[from];
  p.UpliftOff[t] = p.UpliftOff[from];
  for (int r = 0; r < kTideRows; ++r)
    p.CaseSw[3 * r + 2] = r == t ? 1 : 0;
}

// The first tide row whose receding wave the project computes; -1 none.
int WaveInUse(const Walked& w) {
  for (const LevelStack& st : w.used)
    if (st.stack == Stack::wave)
      return st.index;
  return -1;
}

std::vector<Group> WaveGroups(const Walked& w) {
  std::vector<Group> out;
  const int from = WaveInUse(w);
  if (from < 0)
    return out;
  const Project& p = *w.p;
  const double hd = p.WaveHd[from];
  // A period of 1 s over h of 3 m or more is deep water: L = gT²/2π and δ0 = πH²/L·coth(2πh/L) =
  // 2π²H²/g, above H for any H over 0.5.
  const double delta0 = 2.0 * plat::kPiExact * plat::kPiExact * hd * hd / 9.8;
  for (int t = 0; t < kTideRows; ++t) {
    EXPECT_GE(p.CaseTide[t] - p.WaveZa[from], 3.0) << w.id << ": not deep water for T 1 s";
    EXPECT_GT(delta0, hd) << w.id;
    const std::string row = std::string("  ") + kTideName[t] + " 引波時   ";
    const std::string item =
        "(VNQJKN.CAL) の %d 行目 " + std::to_string(t + 1) + " 番目の" + kTideName[t] + " 引波時の";
    auto at = [&](int line) {
      std::string s = item;
      s.replace(s.find("%d"), 2, std::to_string(line));
      return s;
    };
    auto group = [&](const char* what, const eng::Relation& r, auto&& change, std::string line,
                     std::string engine) {
      out.push_back({w.id, Stack::wave, t, 0, what, r,
                     [t, from, change](Project& q) {
                       StandingWaveAt(q, t, from);
                       change(q);
                     },
                     std::move(line), std::move(engine)});
    };
    group(
        "H with a period of 1 s", eng::rel::wave_trough, [t](Project& q) { q.WaveT[t] = 1.0; },
        row + "設計波高 HD = " + f3(hd) + " ,   δ0 = " + f3(delta0),
        at(142) + "設計波高 " + plat::fmt("%.6g", hd) + " がδ0 ");
    group(
        "T of 0", eng::rel::wave_depth, [t](Project& q) { q.WaveT[t] = 0.0; },
        row + "周期 Ｔ = 0.000", at(143) + "周期T 0 が0です");
    group(
        "given L of 0", eng::rel::wave_depth,
        [t](Project& q) {
          q.WaveLenSw[t] = 1;
          q.WaveL[t] = 0.0;
        },
        row + "波長 Ｌ = 0.000", at(144) + "波長L 0 が0です");
    group(
        "sea bed at A 0.5 above the tide", eng::rel::wave_depth,
        [t](Project& q) { q.WaveZa[t] = q.CaseTide[t] + 0.5; },
        row + "A位置 標高 = ", at(145) + "A位置の標高 ");
    // B at the tide: d = 0 takes the p' formula, which uses neither T nor L.
    group(
        "T of 0 where B makes it the p' formula", eng::rel::wave_depth,
        [t](Project& q) {
          q.WaveT[t] = 0.0;
          q.WaveZb[t] = q.CaseTide[t];
        },
        "", "");
    // The sea bed at B above the tide leaves the front dry; 0.5 m under it, the breaking wave.
    group(
        "sea bed at B 0.5 above the tide", eng::rel::wave_dry_front,
        [t](Project& q) { q.WaveZb[t] = q.CaseTide[t] + 0.5; },
        row + "B位置 標高 = " + f3(p.CaseTide[t] + 0.5) + " ,   潮位 = " + f3(p.CaseTide[t]), "");
    group(
        "sea bed at B 0.5 under the tide", eng::rel::wave_dry_front,
        [t](Project& q) { q.WaveZb[t] = q.CaseTide[t] - 0.5; }, "", "");
    // A wave higher than d breaks over the mound; one higher than h has its trough under the sea
    // bed at A. A height of 0 by the p' formula (the standing wave's is wave_trough's).
    const double h = p.CaseTide[t] - p.WaveZa[from];
    group(
        "H 0.5 over the depth at A", eng::rel::wave_height_depth,
        [t](Project& q) { q.WaveHd[t] = q.CaseTide[t] - q.WaveZa[t] + 0.5; },
        row + "設計波高 HD = " + f3(h + 0.5) + " ,   水深 h = " + f3(h), "");
    group(
        "H as high as the depth at A", eng::rel::wave_height_depth,
        [t](Project& q) { q.WaveHd[t] = q.CaseTide[t] - q.WaveZa[t]; }, "", "");
    group(
        "H of 0 by the p' formula", eng::rel::wave_height_zero,
        [t](Project& q) {
          q.WaveFormula = 0;
          q.WaveHd[t] = 0.0;
        },
        row + "設計波高 HD = 0.000", "");
    group(
        "H of 0 for the standing wave", eng::rel::wave_height_zero,
        [t](Project& q) { q.WaveHd[t] = 0.0; }, "", "");
  }
  return out;
}

// Just beyond and just inside the reach of a point of action from the wall: straight above the
// highest vertex of the blocks it acts at, the vertex itself is the nearest point of them.
constexpr double kBeyond = eng::rel::kWallPointReach + 0.1,
                 kInside = eng::rel::kWallPointReach - 0.1;

// A force above the highest related block of all study points, acting at every one: every force
// the project has moved there, 0.1 m beyond the reach, and one added to every load case, beyond
// it and (the sound neighbour) 0.1 m inside it.
std::vector<Group> ForcePointGroups(const Walked& w) {
  std::vector<Group> out;
  const Project& p = *w.p;
  const std::vector<int> points = PointsInUse(p);
  if (points.empty())
    return out;
  qlv_test::RelatedExtent top = qlv_test::related_extent(p, points.front());
  for (int k : points)
    if (qlv_test::related_extent(p, k).top > top.top)
      top = qlv_test::related_extent(p, k);
  const double x = top.top_x;
  auto moved = [x, y0 = top.top, points](qlv::GaiRec& f, double d) {
    f.X = x;
    f.Y = y0 + d;
    f.MSw = 0;
    for (int k : points)
      f.Use[k] = 1;
  };
  auto line = [&](int c, int r, const std::string& name) {
    return "  " + eng::given_table_caption(c) + "   No." + std::to_string(r + 1) + " " + name +
           "   作用位置 (" + f3(x) + ", " + f3(top.top + kBeyond) +
           ") ,   関連ブロックからの距離 = " + f3(kBeyond);
  };
  for (const LevelStack& st : w.used)
    if (st.stack == Stack::force_point)
      out.push_back({w.id, Stack::force_point, st.index, st.sub, "its force beyond the reach",
                     eng::rel::force_point_off_wall,
                     [c = st.index, r = st.sub, moved](Project& q) {
                       q.CaseSw[c] = 1;
                       moved(q.GaiDat[r][c], kBeyond);
                     },
                     line(st.index, st.sub, p.GaiDat[st.sub][st.index].Name), ""});
  for (int c = 0; c < qlv::kCaseCnt; ++c) {
    const int r = p.GaiCnt[c];
    if (r >= qlv::kGaiMax) {
      ADD_FAILURE() << w.id << ": no room for a force in case " << c;
      continue;
    }
    for (const double d : {kBeyond, kInside})
      out.push_back({w.id, Stack::force_point, c, r,
                     d > eng::rel::kWallPointReach ? "force added beyond the reach"
                                                   : "force added inside the reach",
                     eng::rel::force_point_off_wall,
                     [c, r, d, moved](Project& q) {
                       q.CaseSw[c] = 1;
                       qlv::GaiRec& f = q.GaiDat[r][c];
                       f = qlv::GaiRec{};
                       f.Name = "けん引力";
                       f.H = 35.0;
                       moved(f, d);
                       q.GaiCnt[c] = r + 1;
                     },
                     d > eng::rel::kWallPointReach ? line(c, r, "けん引力") : "", ""});
  }
  return out;
}

// The anchor taken at study point k alone: its head 3 m under the point (below the plane; the
// related blocks stand on it, so the point itself is the nearest, 3 m off), and above the highest
// of the point's related blocks 0.1 m beyond the reach; as its sound neighbours 0.1 m inside the
// reach there, and 0.05 m behind the heel of the base and 0.5 m above it (a wale against the back
// face).
std::vector<Group> AnchorGroups(const Walked& w) {
  std::vector<Group> out;
  const Project& p = *w.p;
  if (!w.uses(Stack::anchor_head))
    return out;
  for (int k : PointsInUse(p)) {
    const double x = p.KntDat[k].X, y = p.KntDat[k].Y;
    const qlv_test::RelatedExtent e = qlv_test::related_extent(p, k);
    auto at = [k](double hx, double hy) {
      return [k, hx, hy](Project& q) {
        for (int j = 0; j < qlv::kKntMax; ++j)
          q.KntAnkaSw[j] = j == k;
        q.AnkaX = hx;
        q.AnkaY = hy;
      };
    };
    const std::string name = "  検討点 " + PointName(p, k) + "   設置位置 (";
    out.push_back({w.id, Stack::anchor_head, 0, 0, "head 3 m under study point " + PointName(p, k),
                   eng::rel::anchor_head_off_wall, at(x, y - 3.0),
                   name + f3(x) + ", " + f3(y - 3.0) +
                       ") ,   関連ブロックからの距離 = 3.000 ,   検討面の高さ = " + f3(y),
                   ""});
    out.push_back({w.id, Stack::anchor_head, 0, 0,
                   "head beyond the reach over study point " + PointName(p, k),
                   eng::rel::anchor_head_off_wall, at(e.top_x, e.top + kBeyond),
                   name + f3(e.top_x) + ", " + f3(e.top + kBeyond) +
                       ") ,   関連ブロックからの距離 = " + f3(kBeyond) + "\r\n",
                   ""});
    out.push_back({w.id, Stack::anchor_head, 0, 0,
                   "head inside the reach over study point " + PointName(p, k),
                   eng::rel::anchor_head_off_wall, at(e.top_x, e.top + kInside), "", ""});
    out.push_back({w.id, Stack::anchor_head, 0, 0,
                   "head 0.05 m behind the heel of study point " + PointName(p, k),
                   eng::rel::anchor_head_off_wall, at(e.heel + 0.05, y + 0.5), "", ""});
  }
  // The coverage sample's anchor: point Sec.1 relates the wave-absorbing block and the cap, Sec.2
  // the cellular block as well. A head at (3, -3) inside the cellular block lies off the blocks of
  // Sec.1 (the cap's underside at 0.0 is 3 m above it) and inside those of Sec.2.
  if (w.id == "coverage")
    for (int k = 0; k < 2; ++k)
      out.push_back({w.id, Stack::anchor_head, 0, 0, "anchor head inside the cellular block",
                     eng::rel::anchor_head_off_wall,
                     [k](Project& q) {
                       q.KntAnkaSw[0] = k == 0;
                       q.KntAnkaSw[1] = k == 1;
                       q.AnkaX = 3.0;
                       q.AnkaY = -3.0;
                     },
                     k == 0 ? "  設置位置 (3.000, -3.000) ,   関連ブロックからの距離 = 3.000" : "",
                     ""});
  return out;
}

// Surcharge row r alone from x1 to x2, the other rows empty.
void SurchargeAlone(Project& p, int r, double x1, double x2) {
  for (int q = 0; q < 5; ++q) {
    p.JskajyuX1[q] = q == r ? x1 : 0.0;
    p.JskajyuX2[q] = q == r ? x2 : 0.0;
    for (int c = 0; c < qlv::kCaseCnt; ++c)
      p.JskajyuQ[q][c] = q == r ? 10.0 : 0.0;
  }
}

// Every surcharge row alone, judged for every study point, which takes every row: from 9 m to 1 m
// seaward of the most seaward related block of all points (in front of every point's wall, each
// named with the front of its own blocks), and as its sound neighbour across the front that lies
// farthest landward.
std::vector<Group> SurchargeGroups(const Walked& w) {
  std::vector<Group> out;
  const Project& p = *w.p;
  const std::vector<int> points = PointsInUse(p);
  if (points.empty())
    return out;
  double first = INFINITY, last = -INFINITY;
  for (int k : points) {
    first = std::min(first, qlv_test::related_extent(p, k).front);
    last = std::max(last, qlv_test::related_extent(p, k).front);
  }
  for (int r = 0; r < 5; ++r) {
    const std::string row = "  上載荷重" + std::to_string(r + 1);
    const double x1 = first - 9.0, x2 = first - 1.0;
    std::string lines;
    for (int k : points)
      lines += row + "   Xmin = " + f3(x1) + " ,   Xmax = " + f3(x2) + " ,   検討点 " +
               PointName(p, k) + " の壁体前面 X = " + f3(qlv_test::related_extent(p, k).front) +
               "\r\n";
    out.push_back({w.id, Stack::surcharge_row, r, 0, "surcharge row wholly in front of the walls",
                   eng::rel::surcharge_in_front,
                   [r, x1, x2](Project& q) { SurchargeAlone(q, r, x1, x2); }, lines, ""});
    out.push_back({w.id, Stack::surcharge_row, r, 0, "surcharge row across the last front",
                   eng::rel::surcharge_in_front,
                   [r, last](Project& q) { SurchargeAlone(q, r, last - 1.0, last + 1.0); }, "",
                   ""});
  }
  // From -1 to 0 in the block wall sample, over a block D (x -1 to 0) that only plane c relates
  // and wholly in front of planes a and b, whose blocks start at x 0. The block wall's list names
  // a and b and ends there.
  if (w.id == "block_wall")
    for (int r = 0; r < 5; ++r) {
      const std::string row = "  上載荷重" + std::to_string(r + 1);
      std::string planes;
      for (const char* k : {"a", "b"})
        planes += row + "   Xmin = -1.000 ,   Xmax = 0.000 ,   検討点 " + k +
                  "点 の壁体前面 X = 0.000\r\n";
      out.push_back({w.id, Stack::surcharge_row, r, 0,
                     "surcharge row from -1 to 0 over the fixture of plane c",
                     eng::rel::surcharge_in_front,
                     [r](Project& q) {
                       qlv_test::add_block_wall_fixture(q, -1.0, -5.0);
                       SurchargeAlone(q, r, -1.0, 0.0);
                     },
                     "にあります。\r\n" + planes + "\r\n", ""});
    }
  return out;
}

// The given levels against the water of each tide row that uses them, that row's case alone on:
// the ground in front where the project computes the hydrodynamic pressure in a seismic case
// (against the crown; its water, the residual water level where that pressure is taken from it,
// else the tide, bounds nothing), the lower end of the wave pressure where it computes the
// receding wave. Each 0.5 m above its water, and 0.5 m below.
std::vector<Group> WaterLevelGroups(const Walked& w) {
  std::vector<Group> out;
  const Project& p = *w.p;
  bool seismic = false;
  for (int t = 0; t < kTideRows; ++t)
    seismic = seismic || p.CaseSw[3 * t + 1] == 1;
  const int from = WaveInUse(w);
  // The ground in front above the crown, which stands for the top of the blocks or is given.
  if (p.DosuiSw == 1 && seismic)
    out.push_back({w.id, Stack::water_level, 0, 0, "ground in front 0.5 above the crown",
                   eng::rel::dosui_ground_level,
                   [level = p.JknTopLv + 0.5](Project& q) {
                     q.DosuiGroundSw = 1;
                     q.DosuiGroundLv = level;
                   },
                   "  地盤高 = " + f3(p.JknTopLv + 0.5) + " ,   天端高 = " + f3(p.JknTopLv), ""});
  for (int t = 0; t < kTideRows; ++t)
    for (const double above : {0.5, -0.5}) {
      const bool broken = above > 0;
      // Above the water of a tide the berth dries at that tide, which the run takes as it should:
      // asked only where that is above the crown too.
      if (p.DosuiSw == 1 && seismic) {
        const double water = p.DosuiRwlSw == 1 ? p.CaseRwl[t] : p.CaseTide[t];
        const double level = water + above, crown = p.JknTopLv;
        out.push_back({w.id, Stack::water_level, 0, 0,
                       broken ? "ground in front 0.5 above the water, a berth that dries"
                              : "ground in front 0.5 below the water",
                       eng::rel::dosui_ground_level,
                       [t, level](Project& q) {
                         for (int r = 0; r < kTideRows; ++r)
                           q.CaseSw[3 * r + 1] = r == t ? 1 : 0;
                         q.DosuiGroundSw = 1;
                         q.DosuiGroundLv = level;
                       },
                       eng::ground_below(level, crown)
                           ? ""
                           : "  地盤高 = " + f3(level) + " ,   天端高 = " + f3(crown),
                       ""});
      }
      if (from >= 0)
        out.push_back({w.id, Stack::water_level, 1, 0,
                       broken ? "lower end of the wave pressure 0.5 above the tide"
                              : "lower end of the wave pressure 0.5 below the tide",
                       eng::rel::wave_low_level,
                       [t, from, above](Project& q) {
                         StandingWaveAt(q, t, from);
                         q.WaveFormula = 0;
                         q.HaatsuLowSw = 1;
                         q.HaatsuLowLv = q.CaseTide[t] + above;
                       },
                       broken ? "  " + eng::given_table_caption(3 * t + 2) +
                                    "   波圧作用下端高 = " + f3(p.CaseTide[t] + above)
                              : "",
                       ""});
    }
  return out;
}

std::vector<Group> AllGroups(const std::vector<Walked>& projects,
                             std::vector<Group> (*of)(const Walked&)) {
  std::vector<Group> out;
  for (const Walked& w : projects) {
    for (Group& g : of(w))
      out.push_back(std::move(g));
  }
  return out;
}

// The box of the row in the check before a run, every question answered Yes; "" when none.
std::string BoxOf(const Group& g, int& result) {
  const qlv_test::ChangedSample s = qlv_test::build_walked(g.id, g.change);
  if (!s.project) {
    ADD_FAILURE() << "project " << g.id << " did not build";
    return "";
  }
  qlv::MessageRecorder msg;
  result = qlv::CheckInputData(*s.project, msg);
  for (const auto& e : msg.entries)
    if (e.caption == g.row.caption && e.text.rfind(g.row.head, 0) == 0) {
      EXPECT_EQ(e.question, g.row.judgement == eng::Judgement::question);
      if (e.question) {
        EXPECT_EQ(e.default_button, qlv::MsgAnswer::No);
      }
      return e.text;
    }
  return "";
}

// The engine's check in this process for every stop, QLVCAL itself for the first.
void Walk(const std::vector<Group>& groups) {
  bool ran_engine = false;
  for (const Group& g : groups) {
    SCOPED_TRACE(g.id + ": " + g.row.key + ": " + g.what);
    int result = 0;
    const std::string box = BoxOf(g, result);
    if (g.line.empty()) {
      EXPECT_EQ(box, "") << "a box where the group is sound";
      continue;
    }
    EXPECT_NE(box.find(g.line), std::string::npos) << g.line << "\n" << box;
    if (g.row.judgement != eng::Judgement::stop)
      continue;
    EXPECT_EQ(result, 1);
    if (g.engine.empty())
      continue;
    qlv_test::ChangedSample s = qlv_test::build_walked(g.id, g.change);
    const qlv_test::EngineCheck c = qlv_test::check_relations_in_process(s);
    EXPECT_EQ(c.stopped, "");
    ASSERT_TRUE(c.finding) << "QLVCAL would give a verdict";
    EXPECT_EQ(c.finding->key, g.row.key);
    EXPECT_NE(c.finding->message.find(g.engine), std::string::npos) << g.engine << "\n"
                                                                    << c.finding->message;
    if (ran_engine)
      continue;
    ran_engine = true;
    qlv_test::ProgramFolder program;
    qlv_test::TempDir data;
    qlv::MessageRecorder msg;
    ASSERT_TRUE(qlv_test::write_run_inputs(s, program.path(), data.path(), msg));
    const qlv_test::RunResult run = qlv_test::run_engine(program.path());
    EXPECT_EQ(run.exit_code, 1) << run.err;
    EXPECT_NE(run.err.find(g.engine), std::string::npos) << g.engine << "\n" << run.err;
  }
}

TEST(WavePointRelations, EveryTideRowsWaveStopsAtThePageAndInTheEngine) {
  const std::vector<Group> groups = AllGroups(WalkedProjects(), WaveGroups);
  EXPECT_FALSE(groups.empty()) << "no project computes the receding wave";
  Walk(groups);
}

TEST(WavePointRelations, EveryForcePointAndTheAnchorForEachStudyPointAreAsked) {
  const std::vector<Walked> projects = WalkedProjects();
  Walk(AllGroups(projects, ForcePointGroups));
  Walk(AllGroups(projects, AnchorGroups));
}

TEST(WavePointRelations, EverySurchargeRowAndGivenWaterLevelAreAsked) {
  const std::vector<Walked> projects = WalkedProjects();
  Walk(AllGroups(projects, SurchargeGroups));
  Walk(AllGroups(projects, WaterLevelGroups));
}

// The stacks these walks break. No default: a new stack does not compile until a walk has it.
bool BrokenHere(Stack s) {
  switch (s) {
  case Stack::wave:
  case Stack::force_point:
  case Stack::anchor_head:
  case Stack::surcharge_row:
  case Stack::water_level:
    return true;
  // The level and plane walks break these (level_stacks_test.cpp, block_plane_walk_test.cpp).
  case Stack::caisson_heights:
  case Stack::chamber_fill:
  case Stack::chamber_widths:
  case Stack::action_points:
  case Stack::pull_out_rows:
  case Stack::tide_row:
  case Stack::tide_trial:
  case Stack::study_plane:
  case Stack::crown:
  case Stack::passive_fill:
  case Stack::embankment_layers:
  case Stack::cohesion_level:
  case Stack::ground_depth:
  case Stack::embankment_points:
    return false;
  // The fishing-port widths' and the position walks break these (fp_width_walk_test.cpp,
  // position_walk_test.cpp).
  case Stack::fp_width:
  case Stack::study_point_x:
  case Stack::uplift_toes:
  case Stack::embankment_levels:
    return false;
  // The ground table walk breaks these (ground_table_walk_test.cpp).
  case Stack::fai_layer:
  case Stack::forced_overburden:
  // lbk_fill_walk_test.cpp breaks the L-shaped blocks' fill, study_point_walk_test.cpp the
  // study points' order.
  case Stack::lbk_fill:
  case Stack::study_points:
    return false;
  }
  return false;
}

// Every stack of these kinds that the layouts give in a walked project, with an item in use, is
// broken by a group of its kind, index and row in that project.
TEST(WavePointRelations, EveryStackOfTheLayoutsHasAGroup) {
  const std::vector<Walked> projects = WalkedProjects();
  std::set<std::tuple<std::string, Stack, int, int>> walked;
  for (auto* of : {WaveGroups, ForcePointGroups, AnchorGroups, SurchargeGroups, WaterLevelGroups})
    for (const Group& g : AllGroups(projects, of))
      if (!g.line.empty())
        walked.insert({g.id, g.stack, g.index, g.sub});
  std::set<Stack> found;
  for (const Walked& w : projects)
    for (const LevelStack& st : w.used) {
      if (!BrokenHere(st.stack))
        continue;
      found.insert(st.stack);
      EXPECT_TRUE(walked.count({w.id, st.stack, st.index, st.sub}))
          << w.id << ": stack " << static_cast<int>(st.stack) << " index " << st.index << " row "
          << st.sub << " of the layouts has no group";
    }
  for (Stack s : {Stack::wave, Stack::force_point, Stack::anchor_head, Stack::surcharge_row,
                  Stack::water_level})
    EXPECT_TRUE(found.count(s)) << "stack " << static_cast<int>(s) << " in use in no project";
}

// Every tide row's wave, every load case's forces, every surcharge row and both given water levels
// that the layouts give are in use in some walked project, so that the walks above break them as
// a project has them.
TEST(WavePointRelations, EveryStackOfTheseKindsIsInUseInSomeProject) {
  const std::vector<Walked> projects = WalkedProjects();
  std::set<std::pair<Stack, int>> given, used;
  for (const Walked& w : projects) {
    for (const LevelStack& st : w.all)
      given.insert({st.stack, st.index});
    for (const LevelStack& st : w.used)
      used.insert({st.stack, st.index});
  }
  for (const auto& [stack, index] : given) {
    EXPECT_TRUE(!BrokenHere(stack) || used.count({stack, index}))
        << "stack " << static_cast<int>(stack) << " index " << index << " in use in no project";
  }
}

} // namespace
