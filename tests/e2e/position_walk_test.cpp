// The x of every study point and of its action points, the x of the negative uplift's toe points
// and the level of every embankment shape point, found from the layouts of the calculation-input
// files of the samples and the walk projects (the study_point_x, action_points, uplift_toes and
// embankment_levels stacks of level_stacks) and moved one item at a time. A study point or action
// point moved off every block vertex, or a study point moved landward to the end of its base, is
// asked about naming the point; a front toe landward of its back toe stops (and stops QLVCAL on
// the file's line), a back toe landward of the base is asked about; an embankment point below the
// first action point of a study point that takes it is asked about, the point at a first action
// point moved off it stops, and a point above the top embankment layer stops. The sound neighbour
// (a move within typing precision, toes that no case uses, a point seaward of the shape a study
// point takes) is named by no box of the kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "layouts/knt_layout.h"
#include "main/check/check_common.h"
#include "main/check/input_check.h"
#include "main/project/block_outline.h"
#include "main/project/project.h"
#include "platform/input_numbers.h"
#include "platform/messages.h"
#include "rules/relations/fixed_rules.h"
#include "rules/relations/ground.h"
#include "rules/relations/points.h"
#include "rules/relations/relation.h"
#include "tests/e2e/input_domain_layout.h"
#include "tests/e2e/relation_finding.h"
#include "tests/e2e/support/walk_projects.h"
#include "tests/support/layout_places.h"

namespace {

using input_layout::Stack;
using qlv::Project;

// The box a move must give: its caption and first line, stop or question.
struct Box {
  std::string caption, head;
  bool stop;
};

Box box_of(const eng::Relation& r) {
  return {r.caption, r.head, r.judgement == eng::Judgement::stop};
}

// Fixed rules of the check before a run (rules 17 and 14).
const Box kPointOffVertices{"検討点：検討点位置", "以下の検討点がブロック構成点からずれています。",
                            false};
const Box kActionPointOffVertices{"検討点：土圧作用点位置",
                                  "以下の土圧作用点がブロック構成点からずれています。", false};
const Box kEmbankmentAboveLayer{
    "盛土形状：土層条件", "盛土部分の指定土層が盛土形状の構成点Ｙｍａｘより下に設定されています。",
    true};
const Box kEmbankmentMissesPoint{
    "盛土形状：構成点", "盛土形状の構成点は、各検討点の開始土圧作用点を含めて設定して下さい。",
    true};

struct Move {
  Stack stack;
  std::string project;
  std::string what;
  std::function<void(Project&)> change;
  Box box;
  bool breaks;        // else a sound neighbour: no box of this kind names the item
  std::string names;  // the item as the box names it
  std::string engine; // for a stop of a row: what QLVCAL's finding names
};

std::string f3(double v) {
  return plat::format_number(v, "0.000");
}

// The study point's name in the boxes: "Sec." and its number, or its letter with 点.
std::string point_name(const Project& p, int k) {
  return p.KntNameSw == 1 ? "Sec." + std::to_string(k + 1) : std::string(1, 'a' + k) + "点";
}

// A point as the vertex questions write it: each coordinate with three decimals, a plus sign
// above 0, right-aligned in eight columns.
std::string point_text(double x, double y) {
  auto fixed = [](double v) {
    const std::string t = (v > 0 ? "+" : "") + f3(v);
    return std::string(t.size() < 8 ? 8 - t.size() : 0, ' ') + t;
  };
  return "(" + fixed(x) + "," + fixed(y) + ")";
}

// The landward end of the study point's base: the largest x of a vertex of a related block on its
// plane.
double heel_of(const Project& p, int k) {
  return qlv_test::related_extent(p, k).heel;
}

void StudyPointMoves(const std::string& id, const Project& p, int k, std::vector<Move>& out) {
  const std::string name = point_name(p, k), off = "  " + name + " (",
                    toe = "   検討 " + name + "   検討点 X = ";
  const double x = p.KntDat[k].X, heel = heel_of(p, k);
  auto at = [k](double to) { return [k, to](Project& q) { q.KntDat[k].X = to; }; };
  const Box on_toe = box_of(eng::rel::study_point_toe);
  const Stack st = Stack::study_point_x;
  out.push_back({st, id, name + " 0.37 m seaward, off every vertex", at(x - 0.37),
                 kPointOffVertices, true, off + point_text(x - 0.37, p.KntDat[k].Y).substr(1), ""});
  // Along an inclined plane the point keeps to it: the heel's level is the plane's there.
  const double heel_y = qlv_test::related_extent(p, k).heel_y;
  out.push_back({st, id, name + " at the landward end of its base",
                 [k, heel, heel_y](Project& q) {
                   q.KntDat[k].X = heel;
                   q.KntDat[k].Y = heel_y;
                 },
                 on_toe, true, toe + f3(heel), ""});
  out.push_back(
      {st, id, name + " 0.00005 m landward", at(x + 0.00005), kPointOffVertices, false, off, ""});
  out.push_back({st, id, name + " 0.00005 m landward", at(x + 0.00005), on_toe, false, toe, ""});
}

// The x of each action point of the stack, as the study-point file's statement places it.
void ActionPointMoves(const std::string& id, const Project& p, const input_layout::LevelStack& st,
                      std::vector<Move>& out) {
  static const auto places =
      qlv_test::fixed_places<lay::KntField>([](auto& v) { lay::walk_knt(v); });
  const int k = st.index;
  const std::string name = "   検討 " + point_name(p, k) + "   No.";
  for (const input_layout::FieldKey& item : st.items) {
    if (std::get<0>(item) != "VNQKNT.CAL")
      continue;
    const auto place = std::find_if(places.places().begin(), places.places().end(), [&](auto& e) {
      return e.line == std::get<1>(item) && e.position == std::get<2>(item);
    });
    if (place == places.places().end() || place->id != lay::KntField::ap_x || place->ix[0] != k)
      continue;
    const int a = place->ix[1];
    const double x = p.KntDat[k].ApX[a], y = p.KntDat[k].ApY[a];
    auto at = [k, a](double to) { return [k, a, to](Project& q) { q.KntDat[k].ApX[a] = to; }; };
    const std::string point = name + std::to_string(a + 1) + "(";
    out.push_back({Stack::action_points, id, point + " 0.37 m landward, off every vertex",
                   at(x + 0.37), kActionPointOffVertices, true,
                   point + point_text(x + 0.37, y).substr(1), ""});
    out.push_back({Stack::action_points, id, point + " 0.00005 m landward", at(x + 0.00005),
                   kActionPointOffVertices, false, point, ""});
  }
}

void ToeMoves(const std::string& id, const Project& p, int k, std::vector<Move>& out) {
  const std::string name = "  検討点 " + point_name(p, k) + "   ";
  const double front = p.KntToe[k].X[0], back = p.KntToe[k].X[1], heel = heel_of(p, k);
  const std::string line = "(VNQJKN.CAL) の " + std::to_string(147 + k) + " 行目 1 番目の";
  auto toes = [k](double f, double b) { return [k, f, b](Project& q) { q.KntToe[k].X = {f, b}; }; };
  const Box order = box_of(eng::rel::uplift_toe_order),
            beyond = box_of(eng::rel::uplift_toe_beyond_base);
  const Stack st = Stack::uplift_toes;
  out.push_back({st, id, name + "front toe 1 m landward of the back toe", toes(back + 1.0, back),
                 order, true, name + "前趾点 X = " + f3(back + 1.0), line});
  out.push_back({st, id, name + "front toe 0.00005 m landward of the back toe",
                 toes(back + 0.00005, back), order, false, name + "前趾点 X = ", ""});
  out.push_back({st, id, name + "back toe 1 m seaward of the front toe", toes(front, front - 1.0),
                 order, true,
                 name + "前趾点 X = " + f3(front) + " ,   後趾点 X = " + f3(front - 1.0), line});
  out.push_back({st, id, name + "back toe 0.5 m landward of the base", toes(front, heel + 0.5),
                 beyond, true, name + "後趾点 X = " + f3(heel + 0.5), ""});
  out.push_back({st, id, name + "back toe 0.00005 m landward of the base",
                 toes(front, heel + 0.00005), beyond, false, name + "後趾点 X = ", ""});
  // The toes of a receding-wave case whose uplift is not considered are used by nothing.
  out.push_back({st, id, name + "swapped toes, no uplift considered",
                 [k, back](Project& q) {
                   q.KntToe[k].X = {back + 1.0, back};
                   q.UpliftOff = {1, 1, 1, 1};
                 },
                 order, false, name + "前趾点 X = ", ""});
}

// The embankment point at a study point's first action point, where the shape it takes starts;
// -1 none.
int start_of(const Project& p, int k) {
  const qlv::KntRec& s = p.KntDat[k];
  for (int i = 0; i < p.MoritsuchiCnt; ++i)
    if (std::abs(p.MoritsuchiX[i] - s.ApX[0]) < 0.0001 &&
        std::abs(p.MoritsuchiY[i] - s.ApY[0]) < 0.0001)
      return i;
  return -1;
}

void EmbankmentMoves(const std::string& id, const Project& p, std::vector<Move>& out) {
  const Stack st = Stack::embankment_levels;
  const Box below = box_of(eng::rel::embankment_point_below);
  for (int i = 0; i < p.MoritsuchiCnt; ++i) {
    const std::string point = "構成点No." + std::to_string(i + 1) + " Y = ";
    auto at = [i](double y) { return [i, y](Project& q) { q.MoritsuchiY[i] = y; }; };
    const double top = p.MoritsuchiLayTop[0];
    out.push_back({st, id, point + "0.37 m above the top layer", at(top + 0.37),
                   kEmbankmentAboveLayer, true,
                   "  構成点のＹｍａｘ = " + plat::shown_number_text(top + 0.37, "0"), ""});
    out.push_back({st, id, point + "0.00005 m above the top layer", at(top + 0.00005),
                   kEmbankmentAboveLayer, false, "  構成点のＹｍａｘ = ", ""});
    // Each study point takes the shape from its own first action point landward.
    for (int k = 0; k < p.KntCnt; ++k) {
      const qlv::KntRec& s = p.KntDat[k];
      const int start = qlv::check::PointComputed(p, k) && s.ApCnt > 0 ? start_of(p, k) : -1;
      const std::string name = "  検討点 " + point_name(p, k) + "   " + point;
      const double first = s.ApY[0];
      if (start == i) {
        out.push_back({st, id, name + "0.5 m off its first point", at(first - 0.5),
                       kEmbankmentMissesPoint, true, kEmbankmentMissesPoint.head, ""});
        out.push_back({st, id, name + "0.00005 m off its first point", at(first - 0.00005),
                       kEmbankmentMissesPoint, false, kEmbankmentMissesPoint.head, ""});
      } else if (start >= 0 && i > start) {
        out.push_back({st, id, name + "0.5 m below its first point", at(first - 0.5), below, true,
                       name + f3(first - 0.5) + " ,   開始土圧作用点 Y = " + f3(first), ""});
        out.push_back({st, id, name + "0.00005 m below its first point", at(first - 0.00005), below,
                       false, name, ""});
      } else if (start >= 0) {
        // Seaward of the shape the point takes.
        out.push_back({st, id, name + "seaward, 0.5 m below its first point", at(first - 0.5),
                       below, false, name, ""});
      }
    }
  }
}

// Every move of the three stacks, in every project the walks look at.
std::vector<Move> FindMoves() {
  std::vector<Move> out;
  for (const char* id : qlv_test::WalkedIds()) {
    const qlv_test::ChangedSample s = qlv_test::build_walked(id);
    const auto files = qlv_test::walked_input_files(id);
    if (!s.project || files.size() != 4) {
      ADD_FAILURE() << "project " << id << " did not build";
      continue;
    }
    for (const input_layout::LevelStack& st : input_layout::level_stacks(files)) {
      if (st.stack == Stack::study_point_x)
        StudyPointMoves(id, *s.project, st.index, out);
      else if (st.stack == Stack::action_points)
        ActionPointMoves(id, *s.project, st, out);
      else if (st.stack == Stack::uplift_toes)
        ToeMoves(id, *s.project, st.index, out);
      else if (st.stack == Stack::embankment_levels)
        EmbankmentMoves(id, *s.project, out);
    }
  }
  return out;
}

struct Checked {
  int result = 0;
  std::vector<qlv::MessageRecorder::Entry> boxes;
};

Checked check(const std::string& id, const std::function<void(Project&)>& change) {
  qlv_test::ChangedSample s = qlv_test::build_walked(id, change);
  Checked c;
  if (!s.project) {
    ADD_FAILURE() << id << " did not build";
    return c;
  }
  qlv::MessageRecorder msg; // every question answered Yes
  c.result = qlv::CheckInputData(*s.project, msg);
  c.boxes = msg.entries;
  return c;
}

// The box of the kind that names the item; nullptr none. A question that follows a stop is shown
// without asking, since no answer can start the run.
const qlv::MessageRecorder::Entry* naming(const Checked& c, const Box& b,
                                          const std::string& names) {
  bool stopped = false;
  for (const auto& e : c.boxes) {
    const bool kind = b.stop ? !e.question : e.question || stopped;
    if (e.caption == b.caption && e.text.rfind(b.head, 0) == 0 && kind &&
        e.text.find(names) != std::string::npos)
      return &e;
    stopped = stopped || !e.question;
  }
  return nullptr;
}

TEST(PositionWalk, EveryPositionMovedStopsOrAsksNamingItAndItsNeighbourAsksNothing) {
  const std::vector<Move> moves = FindMoves();
  std::set<Stack> reached;
  for (const Move& m : moves)
    if (m.breaks)
      reached.insert(m.stack);
  for (Stack st :
       {Stack::study_point_x, Stack::action_points, Stack::uplift_toes, Stack::embankment_levels})
    EXPECT_TRUE(reached.count(st)) << "no project holds stack " << static_cast<int>(st);

  for (const Move& m : moves) {
    SCOPED_TRACE(m.project + ": " + m.what);
    const Checked c = check(m.project, m.change);
    const qlv::MessageRecorder::Entry* named = naming(c, m.box, m.names);
    if (!m.breaks) {
      // Named only where the project as it is was named already.
      if (named) {
        const Checked before = check(m.project, [](Project&) {});
        EXPECT_NE(naming(before, m.box, m.names), nullptr)
            << "the sound neighbour is named: " << named->text;
      }
      continue;
    }
    ASSERT_NE(named, nullptr) << "no " << (m.box.stop ? "stop" : "question") << " naming "
                              << m.names;
    if (!m.box.stop) {
      if (named->question) {
        EXPECT_EQ(named->default_button, qlv::MsgAnswer::No);
      }
      continue;
    }
    EXPECT_EQ(c.result, 1);
    if (m.engine.empty())
      continue;
    qlv_test::ChangedSample s = qlv_test::build_walked(m.project, m.change);
    const qlv_test::EngineCheck e = qlv_test::check_relations_in_process(s);
    EXPECT_EQ(e.stopped, "");
    ASSERT_TRUE(e.finding) << "QLVCAL would give a verdict";
    EXPECT_NE(e.finding->message.find(m.engine), std::string::npos) << e.finding->message;
  }
}

} // namespace
