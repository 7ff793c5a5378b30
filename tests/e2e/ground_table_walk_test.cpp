// The φ table of N values of a ground section and the clay's forced overburden D3, judged before a
// run and by the engine. A layer's thickness is the fall from the level of the row before it to
// its own (the φ dialog computes it so, row 0 being the top of the profile), and it gives the
// overburden pressure and φ of the layer that the bearing report prints for a sandy section whose
// φ comes from the table (the overburden formula 7; the other formulas neither read nor print it).
// The clay's bearing check takes D3 above 0 as its overburden in place of DN2's, so a D3 below 0
// is a forced overburden typed and silently not taken; the ground page shows D3 wherever the check
// reads it (sand over clay and clay, under every standard). The walk enumerates from the layouts
// every layer of every table in use and D3 of every section that reads it, in every walked
// project, breaks each and expects the box naming it, and for a stop the engine's at the layout's
// line and item.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "main/check/check_common.h"
#include "main/check/input_check.h"
#include "main/project/project.h"
#include "platform/messages.h"
#include "rules/relations/ground.h"
#include "rules/relations/relation.h"
#include "tests/e2e/input_domain_layout.h"
#include "tests/e2e/relation_breaches.h"
#include "tests/e2e/relation_finding.h"
#include "tests/e2e/support/walk_projects.h"

namespace relation_test {

using qlv::Project;

// The coverage sample's section A (sand over clay) given a table from -6.0 down to -8.0 and
// -11.0 whose last layer keeps the 2.0 of the one above, its φ taken from the table.
void CoverageTableWithStaleThickness(Project& p) {
  qlv::JbRec& s = p.JbDat[0];
  s.PhiFormula = 7;
  s.FaiCnt = 3;
  s.FaiLv[0] = -6.0, s.FaiLv[1] = -8.0, s.FaiLv[2] = -11.0;
  s.FaiThk[0] = 0.0, s.FaiThk[1] = 2.0, s.FaiThk[2] = 2.0;
  for (int u = 1; u < 3; ++u)
    s.FaiN[u] = 10.0, s.FaiGamma[u] = 10.0;
}

// Section s as clay ground under the standard.
void Clay(Project& p, int s, int kijun) {
  qlv::JbRec& j = p.JbDat[s];
  j.Type = eng::ground_kind::clay;
  j.Dn = {1.5, 0.0};
  p.Kijun = kijun;
}

// VNQJKN.CAL of the coverage sample: one embankment layer and one pull-out load row, so A = 221
// and B = A + 159 + 1 = 381; section A's table count on B + 2 = 383, its rows from 384 (row 3 of
// the dialog, u = 2, on 386). Without a table C = 386, and no other force in the full form: D =
// C + 25 = 411, E = D + 4 = 415, and the five D3 on E + 8 = 423.
const Breaches kGroundTableBreaches = {
    {"fai_thickness",
     {{"section A's table: the last layer 3.0 thick kept at 2.0", "coverage",
       CoverageTableWithStaleThickness,
       "  A断面   φ算定 3行目 層厚 = 2.000 ,   標高の差 = 3.000 （2行目 -8.000 − 3行目 -11.000）",
       "(VNQJKN.CAL) の 386 行目 3 番目の地盤A断面のφ算定3行目の層厚 2 が標高の差 3 "
       "と一致しません。"}}},
    // The box shows for sand over clay under the port standard, with no marker file.
    {"ground_d3",
     {{"section A's forced overburden typed -0.5 in its box", "coverage",
       [](Project& p) { p.JbDat[0].D3 = -0.5; }, "  A断面   Ｄ3 = -0.500", ""}}},
};

namespace {

// The boxes of the row in the check before a run (every question answered Yes).
std::vector<qlv::MessageRecorder::Entry> Boxes(qlv_test::ChangedSample& s, const eng::Relation& r,
                                               int* result) {
  qlv::MessageRecorder msg;
  *result = qlv::CheckInputData(*s.project, msg);
  std::vector<qlv::MessageRecorder::Entry> out;
  for (const qlv::MessageRecorder::Entry& e : msg.entries)
    if (e.caption == r.caption && e.text.rfind(r.head, 0) == 0)
      out.push_back(e);
  return out;
}

// The row's box naming `names`, a stop ending the check and the engine's run, or a question
// asked with No as its default and computed on by the engine.
void ExpectFound(qlv_test::ChangedSample& s, const eng::Relation& r, const std::string& names) {
  int result = 0;
  const std::vector<qlv::MessageRecorder::Entry> boxes = Boxes(s, r, &result);
  ASSERT_EQ(boxes.size(), 1u) << "no box of " << r.key;
  EXPECT_NE(boxes[0].text.find(names), std::string::npos) << boxes[0].text;
  const bool stop = r.judgement == eng::Judgement::stop;
  EXPECT_EQ(boxes[0].question, !stop);
  const qlv_test::EngineCheck e = qlv_test::check_relations_in_process(s);
  EXPECT_EQ(e.stopped, "");
  if (!stop) {
    EXPECT_EQ(boxes[0].default_button, qlv::MsgAnswer::No);
    EXPECT_FALSE(e.finding) << e.finding->message;
    return;
  }
  EXPECT_EQ(result, 1);
  ASSERT_TRUE(e.finding) << "QLVCAL would give a verdict";
  EXPECT_EQ(e.finding->key, r.key);
}

struct Case {
  const char* what;
  const eng::Relation& row;
  const char* project; // a sample or a walk project
  std::function<void(Project&)> change;
  std::string line; // listed in the row's box; empty: the row finds nothing, nor the engine
};

void Expect(const Case& c) {
  SCOPED_TRACE(c.what);
  qlv_test::ChangedSample s = qlv_test::build_walked(c.project, [&c](Project& p) {
    if (c.change)
      c.change(p);
  });
  ASSERT_NE(s.project, nullptr);
  if (!c.line.empty()) {
    ExpectFound(s, c.row, c.line);
    return;
  }
  int result = 0;
  const std::vector<qlv::MessageRecorder::Entry> boxes = Boxes(s, c.row, &result);
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;
  const qlv_test::EngineCheck e = qlv_test::check_relations_in_process(s);
  EXPECT_EQ(e.stopped, "");
  EXPECT_FALSE(e.finding && e.finding->key == c.row.key) << e.finding->message;
}

// The coverage_scp walk project's section B (sand over SCP) has the table -8.0, -10.0, -12.0 with
// layers 2.0 thick.
void SectionB(Project& p, const std::function<void(qlv::JbRec&)>& f) {
  f(p.JbDat[1]);
}

} // namespace

TEST(GroundTableRelations, ALayerThicknessIsTheFallOfItsLevels) {
  const Case cases[] = {
      {"the sample's table as it stands", eng::rel::fai_thickness, "coverage_scp", {}, ""},
      // The dialog's own figures: 0.00, -2.00, -5.00 give layers 2.00 and 3.00.
      {"the dialog's 0 / -2 / -5 with 2 and 3", eng::rel::fai_thickness, "coverage_scp",
       [](Project& p) {
         SectionB(p, [](qlv::JbRec& s) {
           s.FaiLv[0] = 0.0, s.FaiLv[1] = -2.0, s.FaiLv[2] = -5.0;
           s.FaiThk[1] = 2.0, s.FaiThk[2] = 3.0;
         });
       },
       ""},
      // Two N values at one level: a layer of no thickness, as the dialog computes it.
      {"two rows at one level, 0 thick", eng::rel::fai_thickness, "coverage_scp",
       [](Project& p) {
         SectionB(p, [](qlv::JbRec& s) {
           s.FaiLv[1] = -8.0;
           s.FaiThk[1] = 0.0, s.FaiThk[2] = 4.0;
         });
       },
       ""},
      {"a thickness 0.0009 off the fall, as a file carries it to three decimals",
       eng::rel::fai_thickness, "coverage_scp",
       [](Project& p) { SectionB(p, [](qlv::JbRec& s) { s.FaiThk[2] = 2.0009; }); }, ""},
      {"a thickness 0.002 off the fall", eng::rel::fai_thickness, "coverage_scp",
       [](Project& p) { SectionB(p, [](qlv::JbRec& s) { s.FaiThk[2] = 2.002; }); },
       "  B断面   φ算定 3行目 層厚 = 2.002 ,   標高の差 = 2.000 （2行目 -10.000 − 3行目 -12.000）"},
      // Levels that rise while the thickness stays: the layer's top lies below its bottom.
      {"row 2 typed +10.0 for -10.0", eng::rel::fai_thickness, "coverage_scp",
       [](Project& p) { SectionB(p, [](qlv::JbRec& s) { s.FaiLv[1] = 10.0; }); },
       "  B断面   φ算定 2行目 層厚 = 2.000 ,   標高の差 = -18.000 （1行目 -8.000 − 2行目 10.000）"},
      // Row 0 is the top of the profile alone: its thickness is no layer's.
      {"row 0's thickness left at 2.0", eng::rel::fai_thickness, "coverage_scp",
       [](Project& p) { SectionB(p, [](qlv::JbRec& s) { s.FaiThk[0] = 7.0; }); }, ""},
      // The report prints the table where φ comes from it (formula 7), or where the formula is
      // none of the six others; they take φ from N by their own rule or as typed, and neither read
      // nor print it.
      {"a stale table in five sections under the formulas of N 1 to 5", eng::rel::fai_thickness,
       "coverage_scp",
       [](Project& p) {
         SectionB(p, [](qlv::JbRec& s) { s.FaiThk[2] = 5.0; });
         p.JbCnt = 5;
         for (int f = 1; f <= 5; ++f)
           p.JbDat[f - 1] = p.JbDat[1], p.JbDat[f - 1].PhiFormula = f;
       },
       ""},
      {"a stale table under the typed φ", eng::rel::fai_thickness, "coverage_scp",
       [](Project& p) {
         SectionB(p, [](qlv::JbRec& s) {
           s.FaiThk[2] = 5.0;
           s.PhiFormula = 6;
         });
       },
       ""},
      // SCP ground alone takes its own φs: the table gives the bearing check nothing.
      {"a stale table in SCP ground", eng::rel::fai_thickness, "coverage_scp",
       [](Project& p) {
         SectionB(p, [](qlv::JbRec& s) {
           s.Type = eng::ground_kind::scp;
           s.FaiThk[2] = 5.0;
         });
       },
       ""},
  };
  for (const Case& c : cases)
    Expect(c);
}

// A D3 above 0 replaces DN2's overburden where the check reads it; the page shows it there, so
// nothing is asked. Below 0 it is typed in the box and not taken: asked, on every kind that reads
// it, under every standard.
TEST(GroundTableRelations, TheClaysForcedOverburdenIsNotBelowZero) {
  const Case cases[] = {
      {"sand over clay with D3 0.5", eng::rel::ground_d3, "coverage",
       [](Project& p) { p.JbDat[0].D3 = 0.5; }, ""},
      // Thicker than the overburden DN2 (0 here) it replaces: forcing one is what D3 is for.
      {"sand over clay with D3 3.0 over DN2 0", eng::rel::ground_d3, "coverage",
       [](Project& p) { p.JbDat[0].D3 = 3.0; }, ""},
      {"a typing residue of -0.00005", eng::rel::ground_d3, "coverage",
       [](Project& p) { p.JbDat[0].D3 = -0.00005; }, ""},
      {"sand over clay with D3 -0.0001", eng::rel::ground_d3, "coverage",
       [](Project& p) { p.JbDat[0].D3 = -0.0001; }, "  A断面   Ｄ3 = "},
      {"sand over clay under the fishing-port standard, D3 -1.5", eng::rel::ground_d3, "coverage",
       [](Project& p) {
         p.Kijun = 2;
         p.JbDat[0].D3 = -1.5;
       },
       "  A断面   Ｄ3 = -1.500"},
      {"clay under the port standard, D3 -1.25", eng::rel::ground_d3, "coverage",
       [](Project& p) {
         Clay(p, 0, 1);
         p.JbDat[0].D3 = -1.25;
       },
       "  A断面   Ｄ3 = -1.250"},
      {"clay under the fishing-port standard, D3 -1.75", eng::rel::ground_d3, "coverage",
       [](Project& p) {
         Clay(p, 0, 2);
         p.JbDat[0].D3 = -1.75;
       },
       "  A断面   Ｄ3 = -1.750"},
      {"clay under the road and river standard, D3 -2.0", eng::rel::ground_d3, "coverage",
       [](Project& p) {
         Clay(p, 0, 3);
         p.JbDat[0].D3 = -2.0;
       },
       "  A断面   Ｄ3 = -2.000"},
      // Sandy, SCP and rock ground do not read D3, nor show it.
      {"sand with D3 -0.5", eng::rel::ground_d3, "caisson",
       [](Project& p) { p.JbDat[0].D3 = -0.5; }, ""},
      {"sand over SCP with D3 -0.5", eng::rel::ground_d3, "coverage_scp",
       [](Project& p) { p.JbDat[1].D3 = -0.5; }, ""},
      {"SCP with D3 -0.5", eng::rel::ground_d3, "coverage_scp",
       [](Project& p) {
         p.JbDat[1].Type = eng::ground_kind::scp;
         p.JbDat[1].D3 = -0.5;
       },
       ""},
      {"rock with D3 -0.5", eng::rel::ground_d3, "block_wall",
       [](Project& p) { p.JbDat[0].D3 = -0.5; }, ""},
  };
  for (const Case& c : cases)
    Expect(c);
}

namespace {

using input_layout::FieldKey;
using input_layout::Stack;

struct Walk {
  std::string project, what;
  std::function<void(Project&)> breaks;
  const eng::Relation& row;
  std::string names; // in the box
  FieldKey engine;   // the item the engine's stop names
};

// Every layer of every φ table in use and D3 of every section that reads it, as the layouts give
// them, in every walked project.
std::vector<Walk> FindWalks() {
  std::vector<Walk> out;
  for (const char* id : qlv_test::WalkedIds()) {
    const auto files = qlv_test::walked_input_files(id);
    if (files.size() != 4) {
      ADD_FAILURE() << "project " << id << " did not build";
      continue;
    }
    for (const input_layout::LevelStack& st : input_layout::level_stacks(files)) {
      const int s = st.index, u = st.sub;
      const std::string sec = "  " + qlv::check::Letter('A' + s) + "断面   ";
      switch (st.stack) {
      case Stack::fai_layer: {
        const std::string layer =
            "section " + std::to_string(s + 1) + " layer " + std::to_string(u) + ": ";
        const std::string names = sec + "φ算定 " + std::to_string(u + 1) + "行目 層厚 = ";
        const FieldKey thk = st.items.back();
        out.push_back({id, layer + "bottom 1 m above its top",
                       [s, u](Project& p) {
                         qlv::JbRec& j = p.JbDat[s];
                         j.FaiLv[u] = j.FaiLv[u - 1] + 1.0;
                       },
                       eng::rel::fai_thickness, names, thk});
        out.push_back({id, layer + "0.5 thicker than its levels",
                       [s, u](Project& p) { p.JbDat[s].FaiThk[u] += 0.5; }, eng::rel::fai_thickness,
                       names, thk});
        if (u == 1)
          out.push_back({id, layer + "the profile's top 1 m below the layer's bottom",
                         [s](Project& p) {
                           qlv::JbRec& j = p.JbDat[s];
                           j.FaiLv[0] = j.FaiLv[1] - 1.0;
                         },
                         eng::rel::fai_thickness, names, thk});
        break;
      }
      case Stack::forced_overburden:
        // Below 0 in its box, as the section stands.
        out.push_back({id, "section " + std::to_string(s + 1) + ": D3 below 0 in its box",
                       [s](Project& p) { p.JbDat[s].D3 = -0.5; }, eng::rel::ground_d3,
                       sec + "Ｄ3 = -0.500", st.items.front()});
        break;
      default:
        break; // the level stacks' walks (level_stacks_test.cpp)
      }
    }
  }
  return out;
}

} // namespace

TEST(GroundTableWalk, EveryLayerAndD3InUseBrokenStopsOrAsksNamingIt) {
  const std::vector<Walk> walks = FindWalks();
  for (const char* names : {"φ算定 ", "Ｄ3 = -"})
    EXPECT_TRUE(
        std::any_of(walks.begin(), walks.end(),
                    [names](const Walk& w) { return w.names.find(names) != std::string::npos; }))
        << "no project holds " << names;
  for (const Walk& w : walks) {
    SCOPED_TRACE(w.project + ": " + w.what);
    qlv_test::ChangedSample s = qlv_test::build_walked(w.project, w.breaks);
    ASSERT_NE(s.project, nullptr);
    ExpectFound(s, w.row, w.names);
    if (w.row.judgement != eng::Judgement::stop)
      continue;
    const qlv_test::EngineCheck e = qlv_test::check_relations_in_process(s);
    ASSERT_TRUE(e.finding);
    const std::string at = "(" + std::get<0>(w.engine) + ") の " +
                           std::to_string(std::get<1>(w.engine)) + " 行目 " +
                           std::to_string(std::get<2>(w.engine)) + " 番目の";
    EXPECT_NE(e.finding->message.find(at), std::string::npos) << at << "\n" << e.finding->message;
  }
}

} // namespace relation_test
