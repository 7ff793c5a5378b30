// Every block with its study plane and every study point that must lie at the toe of its wall,
// found from the layouts of the calculation-input files that each sample and walk project writes
// (the study-plane stacks of level_stacks, not the relation table). Each group is broken in its
// project: the point's plane raised to the top of the related block (the block then lies wholly
// below it), or the point moved along its plane to the landward end of its base. The check before
// a run must stop or ask naming the point and the block, and the engine must give no verdict on a
// hand-edited file with a block below its plane: its check runs in this process for every group,
// QLVCAL itself once per project.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "main/check/input_check.h"
#include "main/project/block_outline.h"
#include "platform/input_numbers.h"
#include "platform/messages.h"
#include "rules/input_relations.h"
#include "tests/e2e/input_domain_layout.h"
#include "tests/e2e/relation_finding.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/e2e/support/walk_projects.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;
using qlv::Project;

struct PlaneGroup {
  int point, slot;
};

struct Groups {
  std::vector<PlaneGroup> planes; // every related block of every judged study point
  std::vector<int> points;        // every judged study point
};

// The study planes the layouts give (level_stacks): a study point in use with each related block.
Groups walk_layouts(const std::map<std::string, std::string>& files) {
  Groups g;
  for (const input_layout::LevelStack& st : input_layout::level_stacks(files)) {
    if (st.stack != input_layout::Stack::study_plane)
      continue;
    g.planes.push_back({st.index, st.sub});
    if (std::find(g.points.begin(), g.points.end(), st.index) == g.points.end())
      g.points.push_back(st.index);
  }
  return g;
}

std::string point_name(const Project& p, int k) {
  return p.KntNameSw == 1 ? "Sec." + std::to_string(k + 1) : std::string(1, 'a' + k) + "点";
}

std::string f3(double v) {
  return plat::format_number(v, "0.000");
}

const qlv::MessageRecorder::Entry* box_of(const qlv::MessageRecorder& msg, const eng::Relation& r) {
  for (const auto& e : msg.entries)
    if (e.caption == r.caption && e.text.rfind(r.head, 0) == 0)
      return &e;
  return nullptr;
}

class BlockPlaneWalk : public ::testing::TestWithParam<const char*> {};

TEST_P(BlockPlaneWalk, EveryGroupBrokenStopsOrAsksAndTheEngineGivesNoVerdict) {
  qlv_test::ChangedSample s = qlv_test::build_walked(GetParam());
  ASSERT_NE(s.project, nullptr);
  qlv_test::TempDir data;
  const Groups groups = walk_layouts(qlv_test::walked_input_files(GetParam()));
  ASSERT_FALSE(groups.planes.empty()) << "no block related to a study point in the layouts";
  ASSERT_FALSE(groups.points.empty());
  const Project& sample = *s.project;
  {
    // The project itself is a wall: the check before a run shows no box, of the relation table
    // or of its fixed rules.
    qlv_test::ChangedSample same = qlv_test::build_walked(GetParam());
    qlv::MessageRecorder msg;
    EXPECT_EQ(qlv::CheckInputData(*same.project, msg), 0);
    EXPECT_TRUE(msg.entries.empty()) << msg.entries.front().text;
    for (const eng::Relation* r : eng::kRelations)
      EXPECT_EQ(box_of(msg, *r), nullptr) << r->key;
    const qlv_test::EngineCheck c = qlv_test::check_relations_in_process(same);
    EXPECT_EQ(c.stopped, "");
    EXPECT_FALSE(c.finding) << c.finding->message;
  }

  bool ran_engine = false;
  for (const PlaneGroup& pg : groups.planes) {
    // The plane through the point's x raised until the block lies wholly at or below it: on an
    // inclined plane (incl counter-clockwise), the point's level under the highest vertex.
    const qlv::KntRec& k = sample.KntDat[pg.point];
    const double slope = std::tan(k.Incl * std::numbers::pi / 180.0);
    double top = -1e300;
    qlv::ForEachOutlineVertex(sample.BlkDat[pg.slot], [&](double x, double y) {
      top = std::max(top, y - (x - k.X) * slope);
    });
    const std::string block = "ブロック" + std::string(1, 'A' + sample.BlkNo[pg.slot]);
    SCOPED_TRACE(point_name(sample, pg.point) + " / " + block);
    auto change = [&](Project& p) { p.KntDat[pg.point].Y = top; };
    qlv_test::ChangedSample broken = qlv_test::build_walked(GetParam(), change);
    qlv::MessageRecorder msg;
    EXPECT_EQ(qlv::CheckInputData(*broken.project, msg), 1);
    const auto* box = box_of(msg, eng::rel::related_block_below);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->text.find("   検討 " + point_name(sample, pg.point) + "   " + block + "   "),
              std::string::npos)
        << box->text;

    qlv_test::ChangedSample file = qlv_test::build_walked(GetParam(), change);
    qlv_test::ProgramFolder run_in;
    qlv::MessageRecorder quiet;
    ASSERT_TRUE(qlv_test::write_run_inputs(file, run_in.path(), data.path(), quiet));
    const qlv_test::EngineCheck c = qlv_test::check_relations_in_folder(run_in.path());
    EXPECT_EQ(c.stopped, "");
    ASSERT_TRUE(c.finding) << "QLVCAL would give a verdict";
    if (ran_engine)
      continue;
    ran_engine = true;
    const qlv_test::RunResult run = qlv_test::run_engine(run_in.path());
    EXPECT_EQ(run.exit_code, 1) << run.err;
    EXPECT_FALSE(fs::exists(run_in.path() / "VNQRES.DAT"));
  }

  for (int k : groups.points) {
    SCOPED_TRACE(point_name(sample, k));
    // The landward end of the base: the largest x of a related vertex on the plane.
    const qlv_test::RelatedExtent e = qlv_test::related_extent(sample, k);
    const double heel = e.heel;
    ASSERT_GT(heel, sample.KntDat[k].X + eng::kRelationTol)
        << "the study point is not the seaward end";
    qlv_test::ChangedSample broken = qlv_test::build_walked(GetParam(), [&](Project& q) {
      q.KntDat[k].X = heel;
      q.KntDat[k].Y = e.heel_y;
    });
    qlv::MessageRecorder msg;
    qlv::CheckInputData(*broken.project, msg);
    const auto* box = box_of(msg, eng::rel::study_point_toe);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->question);
    EXPECT_NE(box->text.find("   検討 " + point_name(sample, k) + "   検討点 X = " + f3(heel)),
              std::string::npos)
        << box->text;
  }
}

// Every kind of block the wall-block file's layout keeps is related to a study point in some
// walked project, so that the walk above raises a plane to its top.
TEST(BlockPlaneWalkKinds, EveryBlockKindStandsOnAStudyPlaneInSomeProject) {
  std::set<int> related;
  for (const char* id : qlv_test::WalkedIds()) {
    const auto files = qlv_test::walked_input_files(id);
    const qlv_test::ChangedSample s = qlv_test::build_walked(id);
    ASSERT_NE(s.project, nullptr) << id;
    for (const PlaneGroup& g : walk_layouts(files).planes)
      related.insert(s.project->BlkDat[g.slot].Kind);
  }
  for (int kind : {qlv::kKindPolygon, qlv::kKindRect, qlv::kKindCaisson, qlv::kKindCellular,
                   qlv::kKindSho, qlv::kKindLbk, qlv::kKindShb})
    EXPECT_TRUE(related.count(kind)) << "no block of kind " << kind << " on a study plane";
}

INSTANTIATE_TEST_SUITE_P(Projects, BlockPlaneWalk, ::testing::ValuesIn(qlv_test::WalkedIds()),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
