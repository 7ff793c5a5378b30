// The walk of the factors: every factor of the conditions file in use in a walked project, as the
// layout gives it with its role, typed on the side of 1 its role makes unsafe asks the question of
// the role's row, listing that one box; typed on the safe side it asks nothing. A factor whose role
// is not judged asks no factor question on either side, and so does one that no check reads (a
// column its check does not take, a material the wall does not hold, a ground type not in use);
// the shape factor β asks when it holds the other calculation method's value. The calculation-input
// files are changed item by item, read back as the main program opens a project, and the engine's
// check runs on them in this process: a question computes as it stands, so the engine finds
// nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "main/check/check_common.h"
#include "main/check/relation_check.h"
#include "main/project/conditions_file.h"
#include "main/project/load_project.h"
#include "main/project/project.h"
#include "platform/messages.h"
#include "platform/numtext.h"
#include "platform/text_file.h"
#include "rules/relations/factors.h"
#include "rules/relations/ground.h"
#include "rules/relations/relation.h"
#include "tests/e2e/input_domain_layout.h"
#include "tests/e2e/relation_finding.h"
#include "tests/e2e/support/walk_projects.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;
namespace role = input_layout::factor_role;
using input_layout::FieldKey;

// The side of 1 a role makes unsafe, from the roles the factors play in their state and check
// column: a required safety factor (the anchor's too) and an action's factor not below 1, a
// resistance's and the weight's where it resists not above 1; β the value of the method not
// chosen.
enum class Unsafe { below, above, other_method, none };

struct Expect {
  const char* role;
  const eng::Relation& row;
  Unsafe unsafe;
};

const Expect kExpected[] = {
    {role::kRequired, eng::rel::safety_factor_side, Unsafe::below},
    {role::kAnchorLength, eng::rel::anchor_factor_side, Unsafe::below},
    {role::kAnchorLoad, eng::rel::anchor_factor_side, Unsafe::below},
    {role::kEarthPressure, eng::rel::partial_factor_side, Unsafe::below},
    {role::kStructural, eng::rel::partial_factor_side, Unsafe::below},
    {role::kSeismic, eng::rel::partial_factor_side, Unsafe::below},
    {role::kWave, eng::rel::partial_factor_side, Unsafe::below},
    {role::kFriction, eng::rel::partial_factor_side, Unsafe::above},
    {role::kShallow, eng::rel::partial_factor_side, Unsafe::above},
    {role::kWeight, eng::rel::partial_factor_side, Unsafe::above},
    {role::kBeta, eng::rel::ground_beta, Unsafe::other_method},
};

const eng::Relation* const kFactorRows[] = {&eng::rel::safety_factor_side,
                                            &eng::rel::partial_factor_side,
                                            &eng::rel::anchor_factor_side, &eng::rel::ground_beta};

bool NotJudged(const std::string& r) {
  return r.rfind(role::kNotJudged, 0) == 0;
}

const Expect* ExpectOf(const std::string& r) {
  for (const Expect& e : kExpected)
    if (r == e.role)
      return &e;
  return nullptr;
}

std::string Where(const FieldKey& k, const std::string& name) {
  return std::get<0>(k) + " " + std::to_string(std::get<1>(k)) + " 行目 " +
         std::to_string(std::get<2>(k)) + " 番目 (" + name + ")";
}

// What the box's line of a factor names, from the factor's place in the conditions file: the
// state of a safety factor's column (normal, seismic, receding wave), the ground of a shallow
// foundation's γR, the section of a β and the check of a partial factor's case p (position p + 1,
// check (p - 1) % 4).
std::string NamedAs(const std::string& r, const FieldKey& key) {
  static const char* const kStates[] = {"常時", "地震時", "引波時"};
  const int line = std::get<1>(key), position = std::get<2>(key);
  const auto state = [&](int column) {
    return std::string("（") + kStates[std::clamp(column, 0, 2)] + "）";
  };
  if (r == role::kRequired)
    return state(position - 1);
  if (r == role::kAnchorLength)
    return "安全率 Fs" + state(position - 3);
  if (r == role::kAnchorLoad)
    return "許容荷重Tas 安全率" + state(position - 1);
  if (r == role::kShallow)
    return position <= 3 ? "砂質土 γR" : "粘性土 γR";
  if (r == role::kBeta)
    return qlv::check::Letter('A' + (line - 47) / 8) + "断面   形状係数 β = ";
  static const char* const kChecks[] = {"・滑動）", "・転倒）", "?", "・支持力）"};
  return kChecks[std::max(position - 2, 0) % 4];
}

// Item `position` (from 1) of line `line` (from 1) of a CR LF file replaced by text.
std::string WithItem(const std::string& bytes, int line, int position, const std::string& text) {
  std::vector<std::string> lines = plat::split_lines(bytes);
  std::string& l = lines.at(static_cast<size_t>(line - 1));
  size_t start = 0;
  for (int p = 1; p < position; ++p)
    start = l.find(',', start) + 1;
  const size_t end = l.find(',', start);
  l.replace(start, end == std::string::npos ? std::string::npos : end - start, text);
  std::string out;
  for (const std::string& s : lines)
    out += s + "\r\n";
  return out;
}

// The listed lines of each factor row's box, by row key.
using Boxes = std::map<std::string, std::vector<std::string>>;

Boxes FactorBoxes(const qlv::MessageRecorder& msg) {
  Boxes out;
  for (const auto& e : msg.entries)
    for (const eng::Relation* r : kFactorRows)
      if (e.caption == r->caption && e.text.rfind(r->head, 0) == 0) {
        EXPECT_TRUE(e.question) << r->key << " stops";
        EXPECT_EQ(e.default_button, qlv::MsgAnswer::No) << r->key;
        std::vector<std::string>& lines = out[r->key];
        for (const std::string& l : plat::split_lines(e.text))
          if (l.rfind("  ", 0) == 0)
            lines.push_back(l);
      }
  return out;
}

class FactorWalk : public ::testing::TestWithParam<const char*> {
protected:
  void SetUp() override {
    sample_ = qlv_test::build_walked(GetParam());
    ASSERT_NE(sample_.project, nullptr);
    qlv::MessageRecorder written;
    ASSERT_TRUE(qlv_test::write_run_inputs(sample_, program_.path(), data_.path(), written));
    for (const char* name : {"VNQJKN.CAL", "VNQBLK.CAL", "VNQKNT.CAL", "VNQDAP.CAL"})
      files_[name] = qlv_test::read_text(program_.path() / name);
    // The project files of the same contents, opened as the main program opens them.
    qlv_test::TempDir project;
    const fs::path tj2 = project.path() / "W.TJ2";
    qlv_test::write_text(tj2, files_["VNQJKN.CAL"]);
    qlv_test::write_text(project.path() / "W.TB2", files_["VNQBLK.CAL"]);
    qlv_test::write_text(project.path() / "W.TK2", files_["VNQKNT.CAL"]);
    qlv_test::write_text(project.path() / "W.TD2", files_["VNQDAP.CAL"]);
    opened_ = std::make_unique<qlv::Project>();
    qlv::MessageRecorder msg;
    ASSERT_TRUE(qlv::LoadProjectFiles(*opened_, tj2.string(), msg));
    method_ = opened_->PsfMethod;
  }

  // The boxes of the factor rows in the check before a run of the project whose conditions file
  // holds jkn, read by the main program's reader over the opened project (only the conditions
  // file differs); the engine's check on the same files finds nothing.
  Boxes Check(const std::string& jkn, bool engine) {
    // The working copy is set back to the opened project (a fresh copy of the whole project at
    // each check cost more than the check).
    if (!work_)
      work_ = std::make_unique<qlv::Project>(*opened_);
    else
      *work_ = *opened_;
    qlv::Project* prj = work_.get();
    qlv::MessageRecorder read;
    int version = 2000;
    if (!qlv::ReadJknFile(*prj, plat::split_lines(jkn), version, "W.TJ2", read)) {
      ADD_FAILURE() << "the changed file was not read: "
                    << (read.entries.empty() ? "" : read.entries.back().text);
      return {};
    }
    qlv::MessageRecorder msg; // every question answered Yes
    qlv::CheckInputRelations(*prj, msg);
    if (engine) {
      qlv_test::write_text(program_.path() / "VNQJKN.CAL", jkn);
      const qlv_test::EngineCheck c = qlv_test::check_relations_in_folder(program_.path());
      EXPECT_EQ(c.stopped, "");
      EXPECT_FALSE(c.finding) << c.finding->key << ": " << c.finding->message;
    }
    return FactorBoxes(msg);
  }

  qlv_test::ChangedSample sample_;
  qlv_test::ProgramFolder program_;
  qlv_test::TempDir data_;
  std::map<std::string, std::string> files_;
  std::unique_ptr<qlv::Project> opened_;
  std::unique_ptr<qlv::Project> work_;
  int method_ = 0;
};

TEST_P(FactorWalk, EveryFactorInUseAsksOnTheUnsafeSideOfItsRoleAndNothingOnTheSafeSide) {
  ASSERT_EQ(Check(files_["VNQJKN.CAL"], false), Boxes{}) << "the project asks already";
  const input_layout::FieldKinds kinds = input_layout::field_kinds(files_);
  int walked = 0, asked = 0;
  for (const auto& [key, f] : kinds.fields) {
    if (f.kind != input_layout::Kind::factor)
      continue;
    const Expect* e = ExpectOf(f.role);
    // Unread cells are walked where their role has a side: they stay silent on it.
    if (!f.used && !e)
      continue;
    ++walked;
    const auto& [file, line, position] = key;
    SCOPED_TRACE(Where(key, f.name) + ": " + f.role + (f.used ? "" : ", read by no check"));
    ASSERT_EQ(file, "VNQJKN.CAL");
    if (!e && !NotJudged(f.role)) {
      ADD_FAILURE() << "a role with no side of 1 written for it";
      continue;
    }
    // The unsafe value first, then the safe one.
    double values[2] = {0.8, 1.25};
    if (e && e->unsafe == Unsafe::above)
      std::swap(values[0], values[1]);
    if (e && e->unsafe == Unsafe::other_method) {
      values[0] = method_ == 0 ? 1.0 : 0.5;
      values[1] = method_ == 0 ? 0.5 : 1.0;
    }
    for (int i = 0; i < 2; ++i) {
      const double v = values[i];
      SCOPED_TRACE(v);
      const bool asks = e && f.used && i == 0;
      const Boxes boxes =
          Check(WithItem(files_[file], line, position, plat::shortest_double(v)), asks);
      if (!asks) {
        EXPECT_EQ(boxes, Boxes{});
        continue;
      }
      ++asked;
      const auto box = boxes.find(e->row.key);
      if (box == boxes.end() || boxes.size() != 1 || box->second.size() != 1) {
        ADD_FAILURE() << "not the one line of the box of " << e->row.key << ": "
                      << ::testing::PrintToString(boxes);
        continue;
      }
      for (const std::string& named : {" = " + qlv::check::F3(v), NamedAs(f.role, key)})
        EXPECT_NE(box->second[0].find(named), std::string::npos)
            << box->second[0] << " does not name " << named;
    }
  }
  // Every project computes a state that divides by the safety factor of sliding or takes the
  // partial factors.
  EXPECT_GT(asked, 0) << "no factor in use asks: " << walked << " walked";
}

// Each role of the table is walked in some project, and each project's roles have a side.
TEST(FactorWalkRoles, EveryRoleIsInUseInSomeWalkedProject) {
  std::set<std::string> used;
  for (const char* id : qlv_test::WalkedIds())
    for (const auto& [key, f] : input_layout::field_kinds(qlv_test::walked_input_files(id)).fields)
      if (f.kind == input_layout::Kind::factor && f.used)
        used.insert(f.role);
  for (const Expect& e : kExpected)
    EXPECT_TRUE(used.count(e.role)) << e.role << " is in use in no walked project";
}

INSTANTIATE_TEST_SUITE_P(Projects, FactorWalk, ::testing::ValuesIn(qlv_test::WalkedIds()),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
