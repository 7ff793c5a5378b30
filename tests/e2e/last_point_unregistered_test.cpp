// The last counted study point left unregistered (No -1, as only a hand-edited file has it): the
// calculation takes it as the wall base all the same, so both programs judge its values as a
// registered point's. The readers' log and the check's bound values enumerate what is judged: the
// coverage sample's last point Sec.2 has its own soil layers and computes its passive fill in the
// seismic state, and every item of its record, layers and fill is judged as when it is registered.
// The relation rows are walked the same way in input_relations_test.cpp (LastPointUnregistered).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/input/cal_lines.h"
#include "layouts/knt_layout.h"
#include "main/check/input_check.h"
#include "main/check/input_domains.h"
#include "main/project/project.h"
#include "platform/messages.h"
#include "platform/text_file.h"
#include "rules/input_domains.h"
#include "rules/relations/fixed_rules.h"
#include "rules/relations/points.h"
#include "tests/e2e/relation_finding.h"
#include "tests/e2e/support/walk_projects.h"
#include "tests/support/layout_places.h"

namespace {

using qlv::Project;

void LastUnregistered(Project& p) {
  p.KntDat[p.KntCnt - 1].No = -1;
}

// How the readers held an item: its row (none: read without one) and whether they judged it by
// the row or by its size only.
using Held = std::tuple<const eng::ItemDomain*, bool>;
using Place = std::tuple<std::string, int, int>; // file, line, position

std::map<Place, Held> ReadersHold(qlv_test::ChangedSample& s) {
  std::vector<eng::ReadItem> log;
  eng::set_read_item_log(&log);
  const qlv_test::EngineCheck e = qlv_test::check_relations_in_process(s);
  eng::set_read_item_log(nullptr);
  EXPECT_EQ(e.stopped, "");
  std::map<Place, Held> out;
  for (const eng::ReadItem& i : log)
    out[{i.file, i.line, i.position}] = {i.domain, i.judged};
  return out;
}

// The study-point file's field at a line and position, from its statement.
std::string KntField(const std::map<std::string, std::string>& files, int line, int position) {
  qlv_test::LayoutPlaces<lay::KntField> places(plat::split_lines(files.at("VNQKNT.CAL")));
  lay::walk_knt(places);
  for (const auto& p : places.places())
    if (p.line == line && p.position == position)
      return lay::field(p.id).name;
  return "?";
}

TEST(LastPointUnregistered, TheReadersJudgeEveryItemOfItAsOfARegisteredPoint) {
  qlv_test::ChangedSample registered = qlv_test::build_walked("coverage");
  qlv_test::ChangedSample unregistered = qlv_test::build_walked("coverage", LastUnregistered);
  ASSERT_NE(registered.project, nullptr);
  ASSERT_NE(unregistered.project, nullptr);
  const std::map<std::string, std::string> files = qlv_test::input_files_of(unregistered);
  const std::map<Place, Held> as_registered = ReadersHold(registered);
  const std::map<Place, Held> held = ReadersHold(unregistered);
  ASSERT_EQ(held.size(), as_registered.size());
  for (const auto& [at, h] : as_registered) {
    const auto& [file, line, position] = at;
    const auto found = held.find(at);
    ASSERT_NE(found, held.end()) << file << " line " << line;
    const auto row = [](const Held& x) { return std::get<0>(x) ? std::get<0>(x)->name : "none"; };
    EXPECT_TRUE(found->second == h)
        << file << " line " << line << " item " << position << " "
        << (file == "VNQKNT.CAL" ? KntField(files, line, position) : "") << ": "
        << row(found->second) << (std::get<1>(found->second) ? " judged" : " size only")
        << ", registered " << row(h) << (std::get<1>(h) ? " judged" : " size only");
  }
  // Sec.2 (record 2, 23 lines a point): μ on line 27, φ of its first layer on line 37, and its
  // fill's γ' and k' on the passive lines 409 to 423 (items 6 and 9) are judged at all (its γ is
  // not: every tide lies above the fill's crown).
  for (const Place& at : {Place{"VNQKNT.CAL", 27, 1}, Place{"VNQKNT.CAL", 37, 1},
                          Place{"VNQKNT.CAL", 410, 6}, Place{"VNQKNT.CAL", 410, 9}}) {
    ASSERT_TRUE(held.count(at)) << std::get<1>(at);
    EXPECT_TRUE(std::get<1>(held.at(at)))
        << "line " << std::get<1>(at) << " " << KntField(files, std::get<1>(at), std::get<2>(at));
  }
}

TEST(LastPointUnregistered, TheCheckBeforeARunJudgesEveryValueOfItAsOfARegisteredPoint) {
  qlv_test::ChangedSample registered = qlv_test::build_walked("coverage");
  qlv_test::ChangedSample unregistered = qlv_test::build_walked("coverage", LastUnregistered);
  ASSERT_NE(registered.project, nullptr);
  ASSERT_NE(unregistered.project, nullptr);
  std::set<std::string> judged;
  for (const qlv::DomainBinding& b : qlv::InputDomainBindings()) {
    std::vector<qlv::DomainValue> a, u;
    b.values(*registered.project, a);
    b.values(*unregistered.project, u);
    ASSERT_EQ(a.size(), u.size()) << b.row->name;
    for (size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(u[i].label, a[i].label);
      EXPECT_EQ(u[i].used, a[i].used) << u[i].label;
      if (u[i].used)
        judged.insert(u[i].label);
    }
  }
  for (const char* label : {"摩擦係数（検討点 Sec.2）", "検討点 Sec.2 第1層 φ",
                            "受働抵抗（検討点 Sec.2 γ'）", "受働抵抗（検討点 Sec.2 k'）"})
    EXPECT_TRUE(judged.count(label)) << label;
  // The fixed rules: one action point, then no related block, stop it as a registered point.
  for (auto change : {+[](Project& p) { p.KntDat[1].ApCnt = 1; },
                      +[](Project& p) { p.KntDat[1].RelBlk.fill(0); }}) {
    qlv_test::ChangedSample s = qlv_test::build_walked("coverage", [change](Project& p) {
      change(p);
      LastUnregistered(p);
    });
    ASSERT_NE(s.project, nullptr);
    qlv::MessageRecorder msg;
    EXPECT_EQ(qlv::CheckInputData(*s.project, msg), 1);
    const qlv_test::EngineCheck e = qlv_test::check_relations_in_process(s);
    ASSERT_TRUE(e.finding) << e.stopped;
    EXPECT_TRUE(e.finding->key == std::string(eng::fixed_rule::related_blocks.key) ||
                e.finding->key == std::string(eng::fixed_rule::action_points.key))
        << e.finding->message;
  }
}

// The block wall's c (the last of three, its record from line 47: μ on line 50) with No -1: μ
// outside its domain stops both programs, the engine naming its file, line and field, as for a
// registered c; above 1 asks the
// friction question, which the engine computes on; at 1 nothing is said and the run ends soundly.
TEST(LastPointUnregistered, ItsFrictionIsJudgedAsARegisteredPoints) {
  struct Case {
    double mu;
    const char* engine; // part of the engine's stop; empty: it computes
    bool stop, question;
  } cases[] = {
      {-0.5, "(VNQKNT.CAL) の 50 行目 1 番目の摩擦係数", true, false},
      {0.0, "(VNQKNT.CAL) の 50 行目 1 番目の摩擦係数", true, false},
      {1.0, "", false, false},
      {1.01, "", false, true},
      {9999.0, "", false, true},
  };
  for (const Case& c : cases) {
    for (const bool registered : {true, false}) {
      SCOPED_TRACE(std::to_string(c.mu) + (registered ? " registered" : " unregistered"));
      qlv_test::ChangedSample s = qlv_test::build_walked("block_wall", [&](Project& p) {
        p.KntDat[2].Mu = c.mu;
        if (!registered)
          p.KntDat[2].No = -1;
      });
      ASSERT_NE(s.project, nullptr);
      qlv::MessageRecorder msg; // every question answered Yes
      EXPECT_EQ(qlv::CheckInputData(*s.project, msg), c.stop ? 1 : 0);
      // On the page of μ: rule 7 ("未設定") stops what lies outside the domain in its place.
      bool on_page = false;
      for (const auto& m : msg.entries)
        on_page = on_page || (!m.question && m.caption == eng::dom::kFrictionPage);
      EXPECT_EQ(on_page, c.stop);
      const auto* friction = qlv_test::box_of(msg, eng::rel::friction_size);
      EXPECT_EQ(friction != nullptr, c.question);
      if (friction) {
        EXPECT_NE(friction->text.find("検討点 c点   摩擦係数 μ"), std::string::npos)
            << friction->text;
      }
      const qlv_test::EngineCheck e = qlv_test::check_relations_in_process(s);
      if (c.stop) {
        EXPECT_NE(e.stopped.find(c.engine), std::string::npos) << e.stopped;
        continue;
      }
      EXPECT_EQ(e.stopped, "");
      EXPECT_FALSE(e.finding) << e.finding->message;
    }
  }
  // The whole path once: QLVCAL computes c unregistered with a sound μ to the end.
  qlv_test::ChangedSample s = qlv_test::build_walked("block_wall", LastUnregistered);
  ASSERT_NE(s.project, nullptr);
  const qlv_test::EngineEnd run = qlv_test::RunEngineOn(s);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(run.results);
}

} // namespace
