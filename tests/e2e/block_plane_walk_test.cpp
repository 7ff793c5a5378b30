// Every block with its study plane and every study point that must lie at the toe of its wall,
// found by walking the layouts of the calculation-input files each sample writes (not the
// relation table): VNQJKN.CAL line 20 counts the study points; VNQKNT.CAL holds point k from
// line 1 + 23k, its number on the first line of the record and its related blocks on record lines
// 6 and 7 (ten flags each); VNQBLK.CAL holds, after two head lines, the twenty slot records, each
// opening with its kind. Each group is broken in the sample: the point's plane raised to the top
// of the related block (the block then lies wholly below it), or the point moved along its plane
// to the landward end of its base. The check before a run must stop or ask naming the point and
// the block, and the engine must give no verdict on a hand-edited file with a block below its
// plane.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/input_relations.h"
#include "main/project/block_outline.h"
#include "main/shell/input_check.h"
#include "platform/input_numbers.h"
#include "platform/messages.h"
#include "platform/text_file.h"
#include "tests/e2e/input_domain_layout.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/support/blk_record_length.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;
using qlv::Project;

constexpr int kKntRecordLines = 23;

int item(const std::vector<std::string>& lines, int n, int position = 1) {
  return input_layout::int_item(lines, n, position);
}

struct PlaneGroup {
  int point, slot;
};

struct Groups {
  std::vector<PlaneGroup> planes; // every related block of every judged study point
  std::vector<int> points;        // every judged study point
};

Groups walk_layouts(const fs::path& program) {
  const auto jkn = plat::split_lines(qlv_test::read_text(program / "VNQJKN.CAL"));
  const auto knt = plat::split_lines(qlv_test::read_text(program / "VNQKNT.CAL"));
  const auto blk = plat::split_lines(qlv_test::read_text(program / "VNQBLK.CAL"));
  int kinds[20];
  for (int s = 0, line = 3; s < 20; ++s) {
    kinds[s] = item(blk, line);
    line += qlv_test::blk_record_length(kinds[s]);
  }
  Groups g;
  const int knt_cnt = item(jkn, 20);
  for (int k = 0; k < std::min(knt_cnt, 15); ++k) {
    const int at = 1 + kKntRecordLines * k;
    if (item(knt, at) < 0)
      continue;
    g.points.push_back(k);
    for (int s = 0; s < 20; ++s)
      if (kinds[s] >= 0 && item(knt, at + 5 + s / 10, s % 10 + 1) == 1)
        g.planes.push_back({k, s});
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
  qlv_test::ChangedSample s = qlv_test::build_changed_sample(GetParam(), [](Project&) {});
  ASSERT_NE(s.project, nullptr);
  qlv_test::ProgramFolder program;
  qlv_test::TempDir data;
  qlv::MessageRecorder written;
  ASSERT_TRUE(qlv_test::write_run_inputs(s, program.path(), data.path(), written));
  const Groups groups = walk_layouts(program.path());
  ASSERT_FALSE(groups.planes.empty()) << "no block related to a study point in the layouts";
  ASSERT_FALSE(groups.points.empty());
  const Project& sample = *s.project;
  {
    // The sample itself is a wall: no row of the relation table finds anything in it.
    qlv_test::ChangedSample same = qlv_test::build_changed_sample(GetParam(), [](Project&) {});
    qlv::MessageRecorder msg;
    EXPECT_EQ(qlv::CheckInputData(*same.project, msg), 0);
    for (const eng::Relation* r : eng::kRelations)
      EXPECT_EQ(box_of(msg, *r), nullptr) << r->key;
  }

  for (const PlaneGroup& pg : groups.planes) {
    double top = -1e300;
    qlv::ForEachOutlineVertex(sample.BlkDat[pg.slot],
                              [&](double, double y) { top = std::max(top, y); });
    const std::string block = "ブロック" + std::string(1, 'A' + sample.BlkNo[pg.slot]);
    SCOPED_TRACE(point_name(sample, pg.point) + " / " + block);
    auto change = [&](Project& p) { p.KntDat[pg.point].Y = top; };
    qlv_test::ChangedSample broken = qlv_test::build_changed_sample(GetParam(), change);
    qlv::MessageRecorder msg;
    EXPECT_EQ(qlv::CheckInputData(*broken.project, msg), 1);
    const auto* box = box_of(msg, eng::rel::related_block_below);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->text.find("   検討 " + point_name(sample, pg.point) + "   " + block + "   "),
              std::string::npos)
        << box->text;

    qlv_test::ChangedSample file = qlv_test::build_changed_sample(GetParam(), change);
    qlv_test::ProgramFolder run_in;
    qlv::MessageRecorder quiet;
    ASSERT_TRUE(qlv_test::write_run_inputs(file, run_in.path(), data.path(), quiet));
    const qlv_test::RunResult run = qlv_test::run_engine(run_in.path());
    EXPECT_EQ(run.exit_code, 1) << run.err;
    EXPECT_FALSE(fs::exists(run_in.path() / "VNQRES.DAT"));
  }

  for (int k : groups.points) {
    SCOPED_TRACE(point_name(sample, k));
    // The landward end of the base: the largest x of a related vertex on the plane.
    const qlv::KntRec& p = sample.KntDat[k];
    double heel = p.X;
    for (int b = 0; b < qlv::kBlkMax; ++b)
      if (p.RelBlk[b] == 1 && sample.BlkDat[b].Kind >= 0)
        qlv::ForEachOutlineVertex(sample.BlkDat[b], [&](double x, double y) {
          if (std::abs(y - p.Y) < eng::kRelationTol)
            heel = std::max(heel, x);
        });
    ASSERT_GT(heel, p.X + eng::kRelationTol) << "the study point is not the seaward end";
    qlv_test::ChangedSample broken =
        qlv_test::build_changed_sample(GetParam(), [&](Project& q) { q.KntDat[k].X = heel; });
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

INSTANTIATE_TEST_SUITE_P(Samples, BlockPlaneWalk,
                         ::testing::Values("block_wall", "caisson", "l_block", "coverage"));

} // namespace
