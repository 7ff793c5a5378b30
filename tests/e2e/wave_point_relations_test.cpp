// Waves, points and levels of the conditions file against each other, walked group by group from
// its layout rather than from the relation table: every tide row's wave (the wave-length switch on
// line 139, H, T, L and the sea beds at A and B on lines 142 to 146, item t + 1 of each), the
// point of an other force in every load case, the anchor's point for every study point that takes
// it, every surcharge row, and the two given levels of the water's actions (the ground in front
// for the hydrodynamic pressure, the lower end of the wave pressure) against every tide row that
// uses them. Each group broken in a sample gives a box in the check before a run naming that
// group; a stop also stops the engine on the files, naming the line and the item.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/input_relations.h"
#include "main/project/project.h"
#include "main/shell/input_check.h"
#include "platform/messages.h"
#include "tests/e2e/input_domain_layout.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/support/program_folder.h"
#include "tools/samples/sample_projects.h"

namespace {

using input_layout::Stack;
using qlv::Project;

// The groups of one kind as the layout holds them.
struct Group {
  Stack stack; // of the layouts' stacks (level_stacks), with its index
  int index;
  std::string what;
  const eng::Relation& row;
  const char* sample;
  std::function<void(Project&)> change;
  std::string line;   // the group as the box names it
  std::string engine; // the engine's stop; empty where the row asks
};

// The layout's tide rows: three used, the fourth a spare that no case computes.
constexpr int kTideRows = 3;
const char* const kTideName[kTideRows] = {"L.W.L.", "H.W.L.", "任意潮位"};

// The L-shaped block sample's receding wave of row 0 (H 1.2, T 5, sea beds -3.0 and -2.5, tide
// 0.0) copied to row t with its case alone on and the standing-wave formula; the sample's tides
// are 0.0, 1.2 and 0.0, so d is 2.5, 3.7 or 2.5 against 2H = 2.4 and h 3.0 or 4.2.
void StandingWaveAt(Project& p, int t) {
  p.WaveFormula = 1;
  p.WaveLenSw[t] = 0;
  p.WaveHd[t] = p.WaveHd[0];
  p.WaveT[t] = p.WaveT[0];
  p.WaveZa[t] = p.WaveZa[0];
  p.WaveZb[t] = p.WaveZb[0];
  p.UpliftOff[t] = p.UpliftOff[0];
  for (int r = 0; r < kTideRows; ++r)
    p.CaseSw[3 * r + 2] = r == t ? 1 : 0;
}

std::vector<Group> WaveGroups() {
  std::vector<Group> out;
  for (int t = 0; t < kTideRows; ++t) {
    const std::string row = std::string("  ") + kTideName[t] + " 引波時   ";
    const std::string item =
        "(VNQJKN.CAL) の %d 行目 " + std::to_string(t + 1) + " 番目の" + kTideName[t] + " 引波時の";
    auto at = [&](int line) {
      std::string s = item;
      s.replace(s.find("%d"), 2, std::to_string(line));
      return s;
    };
    out.push_back({Stack::wave, t, "H with a period of 1 s", eng::rel::wave_trough, "l_block",
                   [t](Project& p) {
                     StandingWaveAt(p, t);
                     p.WaveT[t] = 1.0;
                   },
                   row + "設計波高 HD = 1.200 ,   δ0 = 2.900", at(142) + "設計波高 1.2 がδ0 2.90"});
    out.push_back({Stack::wave, t, "T of 0", eng::rel::wave_depth, "l_block",
                   [t](Project& p) {
                     StandingWaveAt(p, t);
                     p.WaveT[t] = 0.0;
                   },
                   row + "周期 Ｔ = 0.000", at(143) + "周期T 0 が0です"});
    out.push_back({Stack::wave, t, "given L of 0", eng::rel::wave_depth, "l_block",
                   [t](Project& p) {
                     StandingWaveAt(p, t);
                     p.WaveLenSw[t] = 1;
                     p.WaveL[t] = 0.0;
                   },
                   row + "波長 Ｌ = 0.000", at(144) + "波長L 0 が0です"});
    out.push_back({Stack::wave, t, "sea bed at A 0.5 above the tide", eng::rel::wave_depth,
                   "l_block",
                   [t](Project& p) {
                     StandingWaveAt(p, t);
                     p.WaveZa[t] = p.CaseTide[t] + 0.5;
                   },
                   row + "A位置 標高 = ", at(145) + "A位置の標高 "});
    // B at the tide: d = 0 takes the p' formula, which uses neither T nor L.
    out.push_back({Stack::wave, t, "T of 0 where B makes it the p' formula", eng::rel::wave_depth,
                   "l_block",
                   [t](Project& p) {
                     StandingWaveAt(p, t);
                     p.WaveT[t] = 0.0;
                     p.WaveZb[t] = p.CaseTide[t];
                   },
                   "", ""});
  }
  return out;
}

// A force of every load case at (1, 50), 47 m above the caisson sample's crown.
std::vector<Group> ForcePointGroups() {
  std::vector<Group> out;
  for (int c = 0; c < qlv::kCaseCnt; ++c)
    out.push_back({Stack::force_point, c, "force 47 m above the crown",
                   eng::rel::force_point_off_wall, "caisson",
                   [c](Project& p) {
                     p.CaseSw[c] = 1;
                     qlv::GaiRec& f = p.GaiDat[p.GaiCnt[c]][c];
                     f.Name = "けん引力";
                     f.H = 35.0;
                     f.X = 1.0;
                     f.Y = 50.0;
                     f.Use[0] = 1;
                     ++p.GaiCnt[c];
                   },
                   "  " + eng::given_table_caption(c) + "   No.", ""});
  return out;
}

// The coverage sample's anchor, with only study point k taking it. Point Sec.1 relates the
// wave-absorbing block and the cap, Sec.2 the cellular block as well: a head at (3, -3) inside
// the cellular block lies off the blocks of Sec.1 (the cap's underside at 0.0 is 3 m above it)
// and inside those of Sec.2.
std::vector<Group> AnchorGroups() {
  std::vector<Group> out;
  for (int k = 0; k < 2; ++k)
    out.push_back({Stack::anchor_head, 0, "anchor head inside the cellular block",
                   eng::rel::anchor_head_off_wall, "coverage",
                   [k](Project& p) {
                     p.KntAnkaSw[0] = k == 0;
                     p.KntAnkaSw[1] = k == 1;
                     p.AnkaX = 3.0;
                     p.AnkaY = -3.0;
                   },
                   k == 0 ? "  設置位置 (3.000, -3.000) ,   関連ブロックからの距離 = 3.000" : "",
                   ""});
  return out;
}

// Every surcharge row alone, judged for every study point that takes it: from -10 to -2 wholly
// seaward of the caisson's footing at x -1.0; from -1 to 0 in the block wall sample, over a block
// D (x -1 to 0) that only plane c relates and wholly in front of planes a and b, whose blocks
// start at x 0. The block wall's list names a and b and ends there.
std::vector<Group> SurchargeGroups() {
  std::vector<Group> out;
  auto alone = [](Project& p, int r, double x1, double x2) {
    for (int q = 0; q < 5; ++q) {
      p.JskajyuX1[q] = q == r ? x1 : 0.0;
      p.JskajyuX2[q] = q == r ? x2 : 0.0;
      for (int c = 0; c < qlv::kCaseCnt; ++c)
        p.JskajyuQ[q][c] = q == r ? 10.0 : 0.0;
    }
  };
  for (int r = 0; r < 5; ++r) {
    const std::string row = "  上載荷重" + std::to_string(r + 1);
    out.push_back(
        {Stack::surcharge_row, r, "surcharge row from -10 to -2", eng::rel::surcharge_in_front,
         "caisson", [r, alone](Project& p) { alone(p, r, -10.0, -2.0); },
         row + "   Xmin = -10.000 ,   Xmax = -2.000 ,   検討点 a点 の壁体前面 X = -1.000", ""});
    std::string planes;
    for (const char* k : {"a", "b"})
      planes +=
          row + "   Xmin = -1.000 ,   Xmax = 0.000 ,   検討点 " + k + "点 の壁体前面 X = 0.000\r\n";
    out.push_back({Stack::surcharge_row, r,
                   "surcharge row from -1 to 0 over the fixture of plane c",
                   eng::rel::surcharge_in_front, "block_wall",
                   [r, alone](Project& p) {
                     qlv_test::add_block_wall_fixture(p, -1.0, -5.0);
                     alone(p, r, -1.0, 0.0);
                   },
                   "にあります。\r\n" + planes + "\r\n", ""});
  }
  return out;
}

// The given levels against the water of each tide row that uses them, that row's case alone on:
// the caisson sample's seismic cases (tides 0.0, 2.0, 0.0), the L-shaped block sample's receding
// waves (tides 0.0, 1.2, 0.0; crown 2.0, base -3.0).
std::vector<Group> WaterLevelGroups() {
  std::vector<Group> out;
  for (int t = 0; t < kTideRows; ++t) {
    out.push_back({Stack::water_level, 0, "ground in front 0.5 above the tide",
                   eng::rel::dosui_ground_level, "caisson",
                   [t](Project& p) {
                     for (int r = 0; r < kTideRows; ++r)
                       p.CaseSw[3 * r + 1] = r == t ? 1 : 0;
                     p.DosuiGroundSw = 1;
                     p.DosuiGroundLv = p.CaseTide[t] + 0.5;
                   },
                   "  " + eng::given_table_caption(3 * t + 1) + "   地盤高 = ", ""});
    out.push_back({Stack::water_level, 1, "lower end of the wave pressure 0.5 above the tide",
                   eng::rel::wave_low_level, "l_block",
                   [t](Project& p) {
                     StandingWaveAt(p, t);
                     p.WaveFormula = 0;
                     p.HaatsuLowSw = 1;
                     p.HaatsuLowLv = p.CaseTide[t] + 0.5;
                   },
                   "  " + eng::given_table_caption(3 * t + 2) + "   波圧作用下端高 = ", ""});
  }
  return out;
}

// The box of the row in the check before a run, every question answered Yes; "" when none.
std::string BoxOf(const Group& g, int& result) {
  const qlv_test::ChangedSample s = qlv_test::build_changed_sample(g.sample, g.change);
  if (!s.project) {
    ADD_FAILURE() << "sample " << g.sample << " did not build";
    return "";
  }
  qlv::MessageRecorder msg;
  result = qlv::CheckInputData(*s.project, msg);
  for (const auto& e : msg.entries)
    if (e.caption == g.row.caption && e.text.rfind(g.row.head, 0) == 0)
      return e.text;
  return "";
}

void Walk(const std::vector<Group>& groups, bool run_engine) {
  for (const Group& g : groups) {
    SCOPED_TRACE(g.row.key + std::string(": ") + g.what);
    int result = 0;
    const std::string box = BoxOf(g, result);
    if (g.line.empty()) {
      EXPECT_EQ(box, "") << "a box where the group is sound";
      continue;
    }
    EXPECT_NE(box.find(g.line), std::string::npos) << g.line << "\n" << box;
    if (g.row.judgement == eng::Judgement::stop) {
      EXPECT_EQ(result, 1);
    }
    if (!run_engine || g.engine.empty())
      continue;
    qlv_test::ChangedSample s = qlv_test::build_changed_sample(g.sample, g.change);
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
  Walk(WaveGroups(), true);
}

TEST(WavePointRelations, EveryForcePointAndTheAnchorForEachStudyPointAreAsked) {
  Walk(ForcePointGroups(), false);
  Walk(AnchorGroups(), false);
}

TEST(WavePointRelations, EverySurchargeRowAndGivenWaterLevelAreAsked) {
  Walk(SurchargeGroups(), false);
  Walk(WaterLevelGroups(), false);
}

// Every stack of these kinds that the layouts give in a sample, with an item in use, is broken by
// a group of its kind and index above.
TEST(WavePointRelations, EveryStackOfTheLayoutsHasAGroup) {
  std::set<std::pair<Stack, int>> walked;
  for (const auto& groups :
       {WaveGroups(), ForcePointGroups(), AnchorGroups(), SurchargeGroups(), WaterLevelGroups()})
    for (const Group& g : groups)
      if (!g.line.empty())
        walked.insert({g.stack, g.index});
  const std::set<Stack> mine{Stack::wave, Stack::force_point, Stack::anchor_head,
                             Stack::surcharge_row, Stack::water_level};
  int found = 0;
  for (const qlv::samples::Sample& s : qlv::samples::AllSamples()) {
    const auto files = qlv_test::sample_input_files(s.id);
    ASSERT_EQ(files.size(), 4u) << s.id;
    const input_layout::FieldKinds kinds = input_layout::field_kinds(files);
    for (const input_layout::LevelStack& st : input_layout::level_stacks(files)) {
      if (!mine.count(st.stack))
        continue;
      const bool used = std::any_of(st.items.begin(), st.items.end(), [&](const auto& k) {
        auto it = kinds.fields.find(k);
        return it != kinds.fields.end() && it->second.used;
      });
      if (!used)
        continue;
      ++found;
      EXPECT_TRUE(walked.count({st.stack, st.index}))
          << s.id << ": stack " << static_cast<int>(st.stack) << " index " << st.index
          << " of the layouts has no group";
    }
  }
  EXPECT_GT(found, 0) << "no stack of these kinds in use in any sample";
}

} // namespace
