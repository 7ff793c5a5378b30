// The last study point as the wall base, in every sample and walk project. The study points' levels
// as the layouts of the calculation-input files give them (the study_points stack of level_stacks,
// two points or more): each point but the last moved 0.5 m below the last one, and the last raised
// 0.5 m above the highest, stops the check before a run in the study-point order's box naming
// every point then below the last with its level, before any box of the relation rows and with no
// question on the points it names, and stops QLVCAL on the file's line of the first such point
// (the engine's check in this process for every group, QLVCAL itself once). Moved to the last one's
// level, or 0.00009 below it, a point is named by no such box. The last point's plane typed 5° off
// its own inclination either way asks the base inclination's question; 0.4° off asks nothing. Every
// computed point's μ typed ten times over asks the friction question naming it; μ 1.0 asks
// nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "layouts/knt_layout.h"
#include "main/check/check_common.h"
#include "main/check/input_check.h"
#include "main/project/project.h"
#include "platform/input_numbers.h"
#include "platform/messages.h"
#include "rules/input_relations.h"
#include "tests/e2e/input_domain_layout.h"
#include "tests/e2e/relation_finding.h"
#include "tests/e2e/support/walk_projects.h"
#include "tests/support/layout_places.h"
#include "tests/support/program_folder.h"

namespace {

// The lines of the study-point file, from its statement.
const auto kKntPlaces = qlv_test::fixed_places<lay::KntField>([](auto& v) { lay::walk_knt(v); });

using qlv::Project;

std::string f3(double v) {
  return plat::format_number(v, "0.000");
}

using qlv_test::box_of;

// The study points of the layouts' study_points stack, in the order of the file: a point's level
// is the first item of its record's third line (23 lines a point).
std::vector<int> stacked_points(const char* id) {
  std::vector<int> out;
  for (const input_layout::LevelStack& st :
       input_layout::level_stacks(qlv_test::walked_input_files(id)))
    if (st.stack == input_layout::Stack::study_points)
      for (const input_layout::FieldKey& k : st.items)
        out.push_back((std::get<1>(k) - 3) / 23);
  return out;
}

class StudyPointWalk : public ::testing::TestWithParam<const char*> {};

TEST_P(StudyPointWalk, PointsBelowTheLastStopAndItsNeighboursPass) {
  const char* id = GetParam();
  const qlv_test::ChangedSample sample = qlv_test::build_walked(id);
  ASSERT_NE(sample.project, nullptr);
  const Project& p = *sample.project;
  const std::vector<int> points = stacked_points(id);
  if (points.empty()) {
    EXPECT_LT(p.KntCnt, 2) << "two study points or more outside the layouts' stack";
    return;
  }
  ASSERT_GE(points.size(), 2u);
  const int last = points.back();
  ASSERT_EQ(last, p.KntCnt - 1);
  const double base = p.KntDat[last].Y;
  const eng::Relation& order = eng::fixed_rule::study_point_order;
  const auto line = [&](int k, double y) {
    return "  " + qlv::check::KntName(p, k, true) + "   Y = " + f3(y) + " ,   最後の検討点 " +
           qlv::check::KntName(p, last, true) + "   Y = ";
  };

  struct Group {
    std::string what;
    std::function<void(Project&)> change;
    std::vector<std::string> names; // the lines that open with them; empty: a sound neighbour
    int first = -1;                 // the point QLVCAL names
  };
  std::vector<Group> groups;
  double highest = -1e300;
  for (int k : points) {
    if (k == last)
      continue;
    highest = std::max(highest, p.KntDat[k].Y);
    const std::string n = qlv::check::KntName(p, k, true);
    groups.push_back({n + " 0.5 m below the last",
                      [k, base](Project& q) { q.KntDat[k].Y = base - 0.5; },
                      {line(k, base - 0.5) + f3(base)},
                      k});
    groups.push_back(
        {n + " at the last one's level", [k, base](Project& q) { q.KntDat[k].Y = base; }, {}});
    groups.push_back({n + " 0.00009 below the last",
                      [k, base](Project& q) { q.KntDat[k].Y = base - 0.00009; },
                      {}});
  }
  {
    Group up{"the last raised 0.5 m above the highest",
             [last, highest](Project& q) { q.KntDat[last].Y = highest + 0.5; },
             {},
             points.front()};
    for (int k : points)
      if (k != last)
        up.names.push_back(line(k, p.KntDat[k].Y) + f3(highest + 0.5));
    groups.push_back(up);
  }

  bool ran_engine = false;
  for (const Group& g : groups) {
    SCOPED_TRACE(g.what);
    qlv_test::ChangedSample s = qlv_test::build_walked(id, g.change);
    ASSERT_NE(s.project, nullptr);
    qlv::MessageRecorder msg; // every question answered Yes
    const int result = qlv::CheckInputData(*s.project, msg);
    size_t at = 0;
    const qlv::MessageRecorder::Entry* box = box_of(msg, order, &at);
    qlv_test::ProgramFolder program;
    qlv_test::TempDir data;
    qlv::MessageRecorder quiet;
    ASSERT_TRUE(qlv_test::write_run_inputs(s, program.path(), data.path(), quiet));
    const qlv_test::EngineCheck c = qlv_test::check_relations_in_folder(program.path());
    EXPECT_EQ(c.stopped, "");
    if (g.names.empty()) {
      EXPECT_EQ(box, nullptr) << box->text;
      EXPECT_TRUE(!c.finding || c.finding->key != order.key) << c.finding->message;
      continue;
    }
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(result, 1);
    EXPECT_FALSE(box->question);
    for (const std::string& n : g.names)
      EXPECT_NE(box->text.find("\r\n" + n), std::string::npos) << n << "\n" << box->text;
    for (const eng::Relation* r : eng::kRelations) {
      size_t later = 0;
      if (box_of(msg, *r, &later)) {
        EXPECT_GT(later, at) << r->key << " before the order's stop";
      }
    }
    // The points it names are held: no question on where they lie.
    for (const auto& e : msg.entries)
      EXPECT_FALSE(e.question) << e.caption << ": " << e.text;
    ASSERT_TRUE(c.finding) << "QLVCAL would give a verdict";
    EXPECT_EQ(c.finding->key, order.key);
    const std::string where = "(VNQKNT.CAL) の " +
                              std::to_string(kKntPlaces.line_of(lay::KntField::y, {g.first})) +
                              " 行目 1 番目の検討点";
    EXPECT_NE(c.finding->message.find(where), std::string::npos) << c.finding->message;
    if (ran_engine)
      continue;
    ran_engine = true;
    const qlv_test::RunResult run = qlv_test::run_engine(program.path());
    EXPECT_EQ(run.exit_code, 1) << run.err;
    EXPECT_NE(run.err.find(where), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(program.path() / "VNQRES.DAT"));
  }
}

TEST_P(StudyPointWalk, TheBasePlaneOffItsInclinationAndAFrictionAboveOneAsk) {
  const char* id = GetParam();
  const qlv_test::ChangedSample sample = qlv_test::build_walked(id);
  ASSERT_NE(sample.project, nullptr);
  const Project& p = *sample.project;
  const int last = p.KntCnt - 1;
  ASSERT_GE(last, 0);
  const double incl = p.KntDat[last].Incl;
  struct Group {
    std::string what;
    std::function<void(Project&)> change;
    const eng::Relation& row;
    std::string names; // empty: a sound neighbour
  };
  std::vector<Group> groups;
  for (const double d : {5.0, -5.0, 0.4, -0.4}) {
    const bool off = std::abs(d) > eng::rel::kBaseInclinationTol;
    groups.push_back(
        {"the base plane typed " + f3(d) + "° off",
         [last, incl, d](Project& q) { q.KntDat[last].Incl = incl + d; },
         eng::rel::base_inclination,
         off ? "  " + qlv::check::KntName(p, last, true) + "   傾斜角 = " + f3(incl + d) : ""});
  }
  for (int k = 0; k < p.KntCnt; ++k) {
    if (!qlv::check::PointComputed(p, k))
      continue;
    const std::string n = qlv::check::KntName(p, k, true);
    const double mu = p.KntDat[k].Mu;
    groups.push_back({n + ": μ typed ten times over",
                      [k, mu](Project& q) { q.KntDat[k].Mu = mu * 10; }, eng::rel::friction_size,
                      "  検討点 " + n + "   摩擦係数 μ = " + f3(mu * 10)});
    groups.push_back(
        {n + ": μ of 1.0", [k](Project& q) { q.KntDat[k].Mu = 1.0; }, eng::rel::friction_size, ""});
  }
  for (const Group& g : groups) {
    SCOPED_TRACE(g.what);
    qlv_test::ChangedSample s = qlv_test::build_walked(id, g.change);
    ASSERT_NE(s.project, nullptr);
    qlv::MessageRecorder msg; // every question answered Yes
    qlv::CheckInputData(*s.project, msg);
    const qlv::MessageRecorder::Entry* box = box_of(msg, g.row);
    if (g.names.empty()) {
      EXPECT_EQ(box, nullptr) << box->text;
      continue;
    }
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->question);
    EXPECT_EQ(box->default_button, qlv::MsgAnswer::No);
    EXPECT_NE(box->text.find("\r\n" + g.names), std::string::npos) << box->text;
  }
}

INSTANTIATE_TEST_SUITE_P(Projects, StudyPointWalk, ::testing::ValuesIn(qlv_test::WalkedIds()),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
