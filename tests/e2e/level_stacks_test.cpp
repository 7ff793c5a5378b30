// Every stack of levels and lengths whose order the wall depends on, as the layouts give them in
// the calculation-input files of the samples and the walk projects (level_stacks, not the relation
// table): the heights of a caisson or cellular block (its footing with the haunch under its top),
// the fill column of each chamber across (as thick as the chamber is high), the chambers,
// partitions and side walls across and along (adding up to the width and the length), the action
// points of a study point
// (top down), the load rows of the pull-out check (no two at one height, none over the wall), the
// residual water level of each tide row in use (not below its tide; it and the tide not over the
// crown; H.W.L. not below a computed L.W.L.), the tide-level trial (H.W.L.
// within the steps the engine takes), a given crown (not below a study plane), the crown of a
// passive fill (above its study plane, not above the crown; its widths not below 0), the embankment
// layers (top down, down to the first action points) and the cohesion's reference level of clay or
// SCP ground (not above its sea bed, and giving no cohesion below 0 at the clay's top) and the
// depths of each ground section (not below 0) and the embankment's shape points (seaward to
// landward). Each group, broken in its project, gives a box in the check before a run that names
// the group; where the box stops the run, the same values in the calculation-input files stop
// QLVCAL naming the file and the line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "main/check/check_common.h"
#include "main/check/input_check.h"
#include "main/project/project.h"
#include "platform/messages.h"
#include "rules/input_domains.h"
#include "tests/e2e/input_domain_layout.h"
#include "tests/e2e/relation_finding.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/e2e/support/walk_projects.h"
#include "tests/support/program_folder.h"
#include "tools/samples/sample_projects.h"

namespace {

using input_layout::Stack;
using qlv::Project;

struct Group {
  std::string sample;
  std::string what;                     // the group and how it is broken
  std::function<void(Project&)> breaks; // from the sample's values
  std::string names;                    // what the box must name
  bool stop = true;                     // else a question
  std::string file;                     // the calculation-input file that carries the group
};

std::unique_ptr<Project> Walked(const char* id) {
  return qlv_test::build_walked(id).project;
}

// The caisson and cellular records of VNQBLK.CAL.
void KsnGroups(const std::string& id, const Project& p, const input_layout::LevelStack& st,
               std::vector<Group>& out) {
  const int slot = st.index;
  const qlv::BlkRec& b = p.BlkDat[slot];
  const std::string block = qlv::check::BlockName(p, slot);
  switch (st.stack) {
  case Stack::caisson_heights:
    // A footing reaching the top: placed even where the block has none, with its type.
    out.push_back({id, block + ": footing up to the top",
                   [slot](Project& q) {
                     qlv::BlkRec& k = q.BlkDat[slot];
                     if (k.KsnFooting == qlv::Footing::none) {
                       k.KsnFooting = qlv::Footing::both_horizontal;
                       k.KsnFootL = 0.5;
                     }
                     k.KsnFootH = k.KsnH;
                   },
                   "  " + block + "   フーチング", true, "VNQBLK.CAL"});
    return;
  case Stack::chamber_fill:
    for (int i = 0; i < b.KsnCellCntX; ++i)
      out.push_back({id, block + ": fill of chamber " + std::to_string(i + 1) + " 1 m over its top",
                     [slot, i](Project& q) {
                       qlv::BlkRec& k = q.BlkDat[slot];
                       k.KsnLyrT[std::max(k.KsnLyrCnt - 1, 0)][i] += 1.0;
                     },
                     "  " + block + "   " + qlv::check::Letter('A' + i) + "室", true,
                     "VNQBLK.CAL"});
    // Its thickest layer halved: the column stops short of the chamber floor.
    for (int i = 0; i < b.KsnCellCntX; ++i)
      out.push_back(
          {id, block + ": fill of chamber " + std::to_string(i + 1) + " short of its floor",
           [slot, i](Project& q) {
             qlv::BlkRec& k = q.BlkDat[slot];
             int thickest = 0;
             for (int j = 1; j < std::clamp(k.KsnLyrCnt, 0, qlv::kLyrMax); ++j)
               if (k.KsnLyrT[j][i] > k.KsnLyrT[thickest][i])
                 thickest = j;
             k.KsnLyrT[thickest][i] *= 0.5;
           },
           "  " + block + "   " + qlv::check::Letter('A' + i) + "室", true, "VNQBLK.CAL"});
    return;
  case Stack::chamber_widths:
    out.push_back({id, block + ": chambers 0.01 wider than the width leaves",
                   [slot](Project& q) { q.BlkDat[slot].KsnCellX[0] += 0.01; },
                   "  " + block + "   幅－側壁/隔壁厚", true, "VNQBLK.CAL"});
    out.push_back({id, block + ": chambers 0.01 longer than the length leaves",
                   [slot](Project& q) { q.BlkDat[slot].KsnCellY[0] += 0.01; },
                   "  " + block + "   長さ－側壁/隔壁厚", true, "VNQBLK.CAL"});
    return;
  // Not a block's: FindGroups sends them elsewhere.
  case Stack::action_points:
  case Stack::pull_out_rows:
  case Stack::tide_row:
  case Stack::tide_trial:
  case Stack::wave:
  case Stack::force_point:
  case Stack::anchor_head:
  case Stack::surcharge_row:
  case Stack::water_level:
  case Stack::study_plane:
  case Stack::crown:
  case Stack::passive_fill:
  case Stack::embankment_layers:
  case Stack::cohesion_level:
  case Stack::ground_depth:
  case Stack::embankment_points:
  case Stack::fp_width:
  case Stack::study_point_x:
  case Stack::uplift_toes:
  case Stack::embankment_levels:
  case Stack::fai_layer:
  case Stack::forced_overburden:
  case Stack::lbk_fill:
  case Stack::study_points:
    return;
  }
}

// The study points of VNQKNT.CAL: each pair of neighbouring action points.
void ActionPointGroups(const std::string& id, const Project& p, int k, std::vector<Group>& out) {
  const qlv::KntRec& s = p.KntDat[k];
  for (int a = 1; a < std::min(s.ApCnt, qlv::kApMax); ++a)
    out.push_back({id,
                   "study point " + std::to_string(k + 1) + ": action point " +
                       std::to_string(a + 1) + " 1 m above the one before",
                   [k, a](Project& q) { q.KntDat[k].ApY[a] = q.KntDat[k].ApY[a - 1] + 1.0; },
                   "検討 " + qlv::check::KntName(p, k, true) + "   No." + std::to_string(a + 1),
                   true, "VNQKNT.CAL"});
}

// The pull-out load rows, the tide rows, the tide-level trial and the given crown of VNQJKN.CAL;
// the passive fill of VNQKNT.CAL.
void ConditionGroups(const std::string& id, const Project& p, const input_layout::LevelStack& st,
                     std::vector<Group>& out) {
  const int r = st.index;
  switch (st.stack) {
  case Stack::pull_out_rows:
    if (p.SnakaLayCnt >= qlv::kSnakaLayMax) {
      ADD_FAILURE() << id << ": no room to double pull-out load row " << r + 1;
      return;
    }
    out.push_back({id, "pull-out load row " + std::to_string(r + 1) + " doubled",
                   [r](Project& q) {
                     const int n = q.SnakaLayCnt++;
                     q.SnakaTop[n] = q.SnakaTop[r], q.SnakaBot[n] = q.SnakaBot[r];
                     q.SnakaGamma[n] = q.SnakaGamma[r], q.SnakaGammaW[n] = q.SnakaGammaW[r];
                   },
                   "載荷重" + std::to_string(r + 1), true, "VNQJKN.CAL"});
    return;
  case Stack::tide_row: {
    out.push_back({id, "tide row " + std::to_string(r + 1) + ": R.W.L. 0.5 below its tide",
                   [r](Project& q) { q.CaseRwl[r] = q.CaseTide[r] - 0.5; },
                   "検討潮位(" + p.CaseTideNm[r] + ")", false, "VNQJKN.CAL"});
    // Over the crown the file carries (given, or the top of the blocks): the R.W.L. alone, then
    // the tide with it.
    const std::string over = "  " + std::string(eng::kTideNames[r]) + "   検討潮位 = ";
    out.push_back({id, "tide row " + std::to_string(r + 1) + ": R.W.L. 0.5 over the crown",
                   [r](Project& q) { q.CaseRwl[r] = q.JknTopLv + 0.5; }, over, false,
                   "VNQJKN.CAL"});
    // With the tide-level trial on, the H.W.L. goes up with the L.W.L.: an L.W.L. over the
    // H.W.L. is the trial's stop, which holds the question back.
    out.push_back({id, "tide row " + std::to_string(r + 1) + ": tide 0.5 over the crown",
                   [r](Project& q) {
                     q.CaseTide[r] = q.CaseRwl[r] = q.JknTopLv + 0.5;
                     if (r == 0 && q.TideTrialSw == 1)
                       q.CaseTide[1] = q.CaseRwl[1] = std::max(q.CaseTide[1], q.CaseTide[0]);
                   },
                   over, false, "VNQJKN.CAL"});
    // H.W.L. under a computed L.W.L. (with the tide-level trial on, the trial's stop).
    const bool lwl_computed = p.CaseSw[0] == 1 || p.CaseSw[1] == 1 || p.CaseSw[2] == 1;
    if (r == 1 && lwl_computed && p.TideTrialSw != 1)
      out.push_back({id, "H.W.L. 0.5 below L.W.L.",
                     [](Project& q) { q.CaseTide[1] = q.CaseRwl[1] = q.CaseTide[0] - 0.5; },
                     "  検討潮位(L.W.L.) = " + qlv::check::F3(p.CaseTide[0]) +
                         " ,   検討潮位(H.W.L.) = " + qlv::check::F3(p.CaseTide[0] - 0.5),
                     false, "VNQJKN.CAL"});
    return;
  }
  case Stack::crown:
    // The crown given 0.5 m under each study plane in turn.
    for (const input_layout::FieldKey& item : st.items) {
      if (std::get<0>(item) != "VNQKNT.CAL")
        continue;
      const int k = (std::get<1>(item) - 1) / 23;
      out.push_back({id, "crown given 0.5 m below study point " + std::to_string(k + 1),
                     [k](Project& q) {
                       q.JknTopSw = 1;
                       q.JknTopLv = q.KntDat[k].Y - 0.5;
                     },
                     "検討点 " + qlv::check::KntName(p, k, true) + " の高さ = ", true,
                     "VNQJKN.CAL"});
    }
    return;
  case Stack::passive_fill:
    out.push_back({id, "passive fill of study point " + std::to_string(r + 1) + " 3 m under it",
                   [r](Project& q) { q.PpDat[r].TopLv = q.KntDat[r].Y - 3.0; },
                   "  検討点 " + qlv::check::KntName(p, r, true) + "   天端標高 = ", true,
                   "VNQKNT.CAL"});
    out.push_back(
        {id, "passive fill of study point " + std::to_string(r + 1) + " 1 m over the crown",
         [r](Project& q) { q.PpDat[r].TopLv = q.JknTopLv + 1.0; },
         "  検討点 " + qlv::check::KntName(p, r, true) + "   天端標高 = ", false, "VNQKNT.CAL"});
    // Its widths, each below 0 on its own; a top wider than the base is a sloped excavation face.
    for (bool top : {false, true})
      out.push_back({id,
                     "passive fill of study point " + std::to_string(r + 1) + ": " +
                         (top ? "top" : "base") + " width below 0",
                     [r, top](Project& q) { (top ? q.PpDat[r].TopW : q.PpDat[r].BaseW) = -0.5; },
                     "  検討点 " + qlv::check::KntName(p, r, true) + "   天端幅 = ", true,
                     "VNQKNT.CAL"});
    return;
  case Stack::ground_depth: {
    static const char* const kDepths[] = {"ＤS1", "ＤS2", "ＤN1", "ＤN2"};
    const int d = st.sub;
    out.push_back({id, "ground section " + std::to_string(r + 1) + ": " + kDepths[d] + " below 0",
                   [r, d](Project& q) { (d < 2 ? q.JbDat[r].Ds : q.JbDat[r].Dn)[d % 2] = -0.5; },
                   "  " + qlv::check::Letter('A' + r) + "断面   " + kDepths[d] + " = ", true,
                   "VNQJKN.CAL"});
    return;
  }
  case Stack::embankment_points:
    // Each point 1 m seaward of the one before it (an equal X is a vertical step, which is sound).
    for (int i = 1; i < std::min(p.MoritsuchiCnt, qlv::kMoritsuchiMax); ++i)
      out.push_back({id,
                     "embankment point " + std::to_string(i + 1) + " 1 m seaward of the one before",
                     [i](Project& q) { q.MoritsuchiX[i] = q.MoritsuchiX[i - 1] - 1.0; },
                     "  構成点No." + std::to_string(i + 1) + " X = ", true, "VNQJKN.CAL"});
    return;
  case Stack::cohesion_level: {
    // 1 m above the sea bed the bearing check takes: y0 - DS1 + DS2 under the lowest study
    // point, DN1 and DN2 for clay.
    out.push_back({id,
                   "cohesion of ground section " + std::to_string(r + 1) +
                       " measured from 1 m above the sea bed",
                   [r](Project& q) {
                     qlv::JbRec& s = q.JbDat[r];
                     const auto& d = s.Type == 3 ? s.Dn : s.Ds;
                     const double bed = q.KntDat[q.KntCnt - 1].Y - d[0] + d[1];
                     (s.Type >= 4 ? s.ScpCLv : s.ClayCLv) = bed + 1.0;
                   },
                   "  " + qlv::check::Letter('A' + r) + "断面   " +
                       (p.JbDat[r].Type >= 4 ? "砂杭間粘性土の" : "") + "粘着力基準高 = ",
                   false, "VNQJKN.CAL"});
    // 1 m below the level that leaves no cohesion at the clay's top, where the bearing check
    // takes it: y0 - DS1 - DN1 under sand, y0 - DN1 for clay, y0 - DS1 for SCP ground.
    out.push_back({id,
                   "cohesion of ground section " + std::to_string(r + 1) +
                       " measured from 1 m below the level of no cohesion at the clay's top",
                   [r](Project& q) {
                     qlv::JbRec& s = q.JbDat[r];
                     const double y0 = q.KntDat[q.KntCnt - 1].Y;
                     const double top = s.Type == 3   ? y0 - s.Dn[0]
                                        : s.Type == 5 ? y0 - s.Ds[0]
                                                      : y0 - s.Ds[0] - s.Dn[0];
                     const bool scp = s.Type >= 4;
                     double& k = scp ? s.ScpK : s.ClayK;
                     k = std::max(k, 1.0);
                     (scp ? s.ScpCLv : s.ClayCLv) = top - (scp ? s.ScpC : s.ClayC) / k - 1.0;
                   },
                   "  " + qlv::check::Letter('A' + r) + "断面   粘性土上面 = ", true,
                   "VNQJKN.CAL"});
    return;
  }
  case Stack::embankment_layers: {
    // A layer added under the lowest, topped 0.5 m above it, then 0.5 m under the first action
    // point of the study point that starts highest.
    const int n = std::clamp(p.MoritsuchiLayCnt, 0, qlv::kMoritsuchiLayMax);
    if (n == 0 || n == qlv::kMoritsuchiLayMax) {
      ADD_FAILURE() << id << ": no embankment layer can be added under the lowest";
      return;
    }
    double first = -1e300;
    for (int k = 0; k < p.KntCnt; ++k)
      if (qlv::check::PointComputed(p, k) && p.KntDat[k].ApCnt > 0)
        first = std::max(first, p.KntDat[k].ApY[0]);
    for (const double top : {p.MoritsuchiLayTop[n - 1] + 0.5, first - 0.5})
      out.push_back(
          {id, "embankment layer " + std::to_string(n + 1) + " topped at " + std::to_string(top),
           [n, top](Project& q) {
             q.MoritsuchiLayCnt = n + 1;
             q.MoritsuchiLayTop[n] = top;
             q.MoritsuchiLayGamma[n] = q.MoritsuchiLayGamma[n - 1];
             q.MoritsuchiLayGammaW[n] = q.MoritsuchiLayGammaW[n - 1];
           },
           "  第" + std::to_string(n + 1) + "層 層上限 = ", true, "VNQJKN.CAL"});
    return;
  }
  case Stack::tide_trial:
    out.push_back({id, "tide-level trial in steps of 0.00011 m over 2 m",
                   [](Project& q) {
                     q.TideTrialSw = 1;
                     q.CaseTide[1] = q.CaseTide[0] + 2.0;
                     q.TideTrialPitch = 0.00011; // 18 181 + 2 steps
                   },
                   "検討ピッチ", true, "VNQJKN.CAL"});
    return;
  // Not the conditions': FindGroups sends them elsewhere.
  case Stack::caisson_heights:
  case Stack::chamber_fill:
  case Stack::chamber_widths:
  case Stack::action_points:
  case Stack::wave:
  case Stack::force_point:
  case Stack::anchor_head:
  case Stack::surcharge_row:
  case Stack::water_level:
  case Stack::study_plane:
  case Stack::fp_width:
  case Stack::study_point_x:
  case Stack::uplift_toes:
  case Stack::embankment_levels:
  // The ground table walk breaks these (ground_table_walk_test.cpp).
  case Stack::fai_layer:
  case Stack::forced_overburden:
  case Stack::lbk_fill:
  // The study point walk breaks these (study_point_walk_test.cpp).
  case Stack::study_points:
    return;
  }
}

// The stacks of the layouts that this walk breaks, in every sample, with an item in use (the
// tide-level trial's and the given crown's stacks always: their switches are turned on to break
// them).
std::vector<Group> FindGroups() {
  std::vector<Group> out;
  for (const char* id : qlv_test::WalkedIds()) {
    const std::unique_ptr<Project> p = Walked(id);
    const auto files = qlv_test::walked_input_files(id);
    if (!p || files.size() != 4) {
      ADD_FAILURE() << "project " << id << " did not build";
      continue;
    }
    const input_layout::FieldKinds kinds = input_layout::field_kinds(files);
    for (const input_layout::LevelStack& st : input_layout::level_stacks(files)) {
      const bool used =
          st.stack == Stack::tide_trial || st.stack == Stack::crown ||
          std::any_of(st.items.begin(), st.items.end(), [&](const input_layout::FieldKey& k) {
            auto it = kinds.fields.find(k);
            return it != kinds.fields.end() && it->second.used;
          });
      if (!used)
        continue;
      switch (st.stack) {
      case Stack::caisson_heights:
      case Stack::chamber_fill:
      case Stack::chamber_widths:
        KsnGroups(id, *p, st, out);
        break;
      case Stack::action_points:
        ActionPointGroups(id, *p, st.index, out);
        break;
      case Stack::pull_out_rows:
      case Stack::tide_row:
      case Stack::tide_trial:
      case Stack::crown:
      case Stack::passive_fill:
      case Stack::embankment_layers:
      case Stack::cohesion_level:
      case Stack::ground_depth:
      case Stack::embankment_points:
        ConditionGroups(id, *p, st, out);
        break;
      // The wave, point and plane walks break these (wave_point_relations_test.cpp,
      // block_plane_walk_test.cpp).
      case Stack::wave:
      case Stack::force_point:
      case Stack::anchor_head:
      case Stack::surcharge_row:
      case Stack::water_level:
      case Stack::study_plane:
      // The fishing-port widths' walk (fp_width_walk_test.cpp).
      case Stack::fp_width:
        break;
      // The position walk breaks these (position_walk_test.cpp).
      case Stack::study_point_x:
      case Stack::uplift_toes:
      case Stack::embankment_levels:
        break;
      // The ground table walk breaks these (ground_table_walk_test.cpp).
      case Stack::fai_layer:
      case Stack::forced_overburden:
      // lbk_fill_walk_test.cpp breaks the L-shaped blocks' fill, study_point_walk_test.cpp the
      // study points' order.
      case Stack::lbk_fill:
      case Stack::study_points:
        break;
      }
    }
  }
  return out;
}

TEST(LevelStacks, EveryGroupBrokenInItsSampleStopsOrAsksNamingIt) {
  const std::vector<Group> groups = FindGroups();
  // Kinds that no sample holds cannot be judged here.
  for (const char* kind : {"フーチング", "室", "幅－側壁", "No.", "載荷重", "検討潮位(",
                           "   検討潮位 = ", "  検討潮位(L.W.L.) = ", " の高さ = ", "天端標高",
                           "層 層上限 = ", "粘着力基準高 = ", "粘性土上面 = "})
    EXPECT_TRUE(
        std::any_of(groups.begin(), groups.end(),
                    [kind](const Group& g) { return g.names.find(kind) != std::string::npos; }))
        << "no sample holds a group named " << kind;
  bool ran_engine = false;
  for (const Group& g : groups) {
    SCOPED_TRACE(g.sample + ": " + g.what);
    qlv_test::ChangedSample s = qlv_test::build_walked(g.sample, g.breaks);
    ASSERT_NE(s.project, nullptr);
    qlv::MessageRecorder msg; // every question answered Yes
    const int result = qlv::CheckInputData(*s.project, msg);
    const qlv::MessageRecorder::Entry* box = nullptr;
    for (const auto& e : msg.entries)
      if (e.text.find(g.names) != std::string::npos && e.question != g.stop)
        box = &e;
    ASSERT_NE(box, nullptr) << "no " << (g.stop ? "stop" : "question") << " naming " << g.names;
    EXPECT_FALSE(box->caption.empty());
    if (!g.stop) {
      EXPECT_EQ(box->default_button, qlv::MsgAnswer::No);
      continue;
    }
    EXPECT_EQ(result, 1);
    qlv_test::ProgramFolder program;
    qlv_test::TempDir data;
    qlv::MessageRecorder written;
    ASSERT_TRUE(qlv_test::write_run_inputs(s, program.path(), data.path(), written));
    // The engine's check in this process; the whole run for the first stop.
    const qlv_test::EngineCheck c = qlv_test::check_relations_in_folder(program.path());
    EXPECT_EQ(c.stopped, "");
    ASSERT_TRUE(c.finding) << "QLVCAL would give a verdict";
    EXPECT_NE(c.finding->message.find("(" + g.file + ") の "), std::string::npos)
        << c.finding->message;
    EXPECT_NE(c.finding->message.find(" 行目"), std::string::npos) << c.finding->message;
    if (ran_engine)
      continue;
    ran_engine = true;
    const qlv_test::RunResult run = qlv_test::run_engine(program.path());
    EXPECT_EQ(run.exit_code, 1) << run.err;
    EXPECT_NE(run.err.find("(" + g.file + ") の "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(" 行目"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(program.path() / "VNQRES.DAT"));
  }
}

} // namespace
