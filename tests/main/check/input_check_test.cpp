// The check before a calculation: which rules speak, in which box, and the answer it gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "main/check/check_common.h"
#include "main/check/input_check.h"
#include "main/project/load_project.h"
#include "platform/console_answers.h"
#include "rules/relations/fixed_rules.h"
#include "rules/relations/ground.h"
#include "rules/relations/points.h"
#include "tests/support/fake_terminal.h"
#include "tests/support/program_folder.h"
#include "tests/support/scoped_env_var.h"

namespace {

using qlv::MsgAnswer;
using qlv::MsgIcon;
using qlv::Project;

// One upright block with the vertices (0, 0), (0, 5), (-2, 4), (4, 0) and one study point at
// (0, 0) related to it, whose two action points run straight down the face (0, 5) -> (0, 0):
// every rule passes.
std::unique_ptr<Project> Valid() {
  auto p = std::make_unique<Project>();
  p->JknKh[1] = 0.1;
  p->AnkaPitch = 2; // anchors switched on by a case have their spacing
  // A polygon block on the plane y = 0 from x 0 to 4, its front leaning out to (-2, 4): a vertex
  // off the face from (0, 5) to (0, 0) for the action points to take.
  qlv::BlkRec& b = p->BlkDat[0];
  b.Kind = qlv::kKindPolygon;
  b.NinPsf = 0;
  b.NinGamma = {24.0, 13.9, 24.0};
  b.NinVtxCnt = 4;
  const double xs[] = {0, -2, 0, 4}, ys[] = {0, 4, 5, 0};
  for (int i = 0; i < 4; ++i)
    b.NinVtxX[i] = xs[i], b.NinVtxY[i] = ys[i];
  p->KntCnt = 1;
  qlv::KntRec& k = p->KntDat[0];
  k.No = 0, k.X = 0, k.Y = 0;
  k.RelBlk[0] = 1, k.RelBlkCnt = 1;
  k.ApCnt = 2;
  k.ApX[0] = 0, k.ApY[0] = 5, k.ApX[1] = 0, k.ApY[1] = 0;
  return p;
}

// The receding-wave case of L.W.L. at 0.0, its wave 1 m high over the sea bed at -3.0.
void RecedingWaveAtLwl(Project& p) {
  p.JknHikiOn = 1, p.CaseSw[2] = 1, p.CaseTide[0] = 0;
  p.WaveHd[0] = 1.0, p.WaveZa[0] = -3.0;
}

void AddBlock(Project& p, int slot) {
  p.BlkDat[slot] = p.BlkDat[0];
  p.BlkNo[slot] = slot;
}

void Surcharge(Project& p, std::vector<std::pair<double, double>> rows, int first = 0) {
  for (size_t r = 0; r < rows.size(); ++r) {
    p.JskajyuX1[first + r] = rows[r].first;
    p.JskajyuX2[first + r] = rows[r].second;
  }
}

const char* kRule15Text = "壁面が傾斜しすぎているためψ=-63.4 土圧係数の計算範囲を超えます。\r\n"
                          "処理を選択して下さい。\r\n\r\n計算を続行する。[はい(Y)] \r\n"
                          "土圧作用点の位置を変更する等データを修正する。[いいえ(N)]";

struct Case {
  const char* name;
  std::function<void(Project&)> change;
  std::vector<MsgAnswer> answers;
  int result;
  std::vector<std::string> captions; // of every box, in order
  std::string text_part;             // found in the text of the last box
};

TEST(CheckInputData, RulesSpeakInOrderAndDecide) {
  const std::vector<Case> cases = {
      {"valid data", [](Project&) {}, {}, 0, {}, ""},
      {"a stop stays in force after a later Yes",
       [](Project& p) {
         p.BaseWidthSw = 1, p.BaseWidth = 0;
         AddBlock(p, 1);
       },
       {MsgAnswer::Yes},
       1,
       {"設計条件-１", "検討点：関連ブロック設定"},
       "   ブロックB"},
      {"a lone No",
       [](Project& p) { AddBlock(p, 1); },
       {MsgAnswer::No},
       1,
       {"検討点：関連ブロック設定"},
       ""},
      {"a lone Yes",
       [](Project& p) { AddBlock(p, 1); },
       {MsgAnswer::Yes},
       0,
       {"検討点：関連ブロック設定"},
       ""},
      {"tide pitch 0.0001 refused",
       [](Project& p) { p.TideTrialSw = 1, p.TideTrialPitch = 0.0001; },
       {},
       1,
       {"設計条件-１"},
       "ピッチが0.0"},
      {"tide pitch 0.00011 passes",
       [](Project& p) { p.TideTrialSw = 1, p.TideTrialPitch = 0.00011; },
       {},
       0,
       {},
       ""},
      {"k' 0.0001 passes", [](Project& p) { p.JknKh[1] = 0.0001; }, {}, 0, {}, ""},
      {"k' 0.00009 fails",
       [](Project& p) { p.JknKh[1] = 0.00009; },
       {},
       1,
       {"設計条件-１"},
       "見かけの震度 k' 入力値"},
      {"all pattern flags off",
       [](Project& p) {
         p.JknPtnOld = {0, 0, 0, 0};
       },
       {},
       1,
       {"設計条件-１"},
       "検討パターンが未設定"},
      // Current data keep the legacy flags at 1, 1, 0, 0 whatever the load cases say.
      {"no load case on",
       [](Project& p) { p.CaseSw.fill(0); },
       {},
       1,
       {"設計条件-１"},
       std::string(eng::fixed_rule::load_cases.head) + "\r\n" +
           eng::fixed_rule::load_cases.because},
      {"one load case on, H.W.L. normal",
       [](Project& p) {
         p.CaseSw.fill(0);
         p.CaseSw[3] = 1;
       },
       {},
       0,
       {},
       ""},
      {"no load case on, the tide-level trial computes its own",
       [](Project& p) {
         p.CaseSw.fill(0);
         p.TideTrialSw = 1, p.TideTrialPitch = 0.5;
       },
       {},
       0,
       {},
       ""},
      {"no block, no embankment: the base is 9999.9",
       [](Project& p) {
         p.BlkDat[0].Kind = qlv::kKindEmpty;
         p.KntCnt = 0;
         RecedingWaveAtLwl(p);
       },
       {},
       1,
       {"引き波時：検討潮位"},
       "引き波時の検討潮位が壁体設置高より下にあります。\r\n"
       "  検討潮位(L.W.L.) = 0.000 ,   壁体底面高 = 9999.900\r\n\r\n"
       "この検討潮位では引き波波圧が作用しません。引き波時の検討チェックを外して下さい。"},
      {"receding tide above the base of the current blocks",
       [](Project& p) { RecedingWaveAtLwl(p); },
       {},
       1,
       {"検討点：負の揚圧力"},
       ""},
      {"no study point: rule 19 alone lists every block",
       [](Project& p) {
         p.KntCnt = 0;
         AddBlock(p, 1);
       },
       {},
       0,
       {"検討点：関連ブロック設定"},
       "検討点に関連付けられていないブロックがあります。\r\n   ブロックA\r\n   ブロックB\r\n\r\n"},
      {"related only to a deleted block",
       [](Project& p) {
         p.KntDat[0].RelBlk = {};
         p.KntDat[0].RelBlk[1] = 1;
       },
       {},
       1,
       {"検討点：関連ブロック", "検討点：関連ブロック設定"},
       ""},
      {"one action point",
       [](Project& p) { p.KntDat[0].ApCnt = 1; },
       {},
       1,
       {"検討点：土圧作用点"},
       "各検討点に対する土圧作用点が未設定です。"},
      {"friction 0", [](Project& p) { p.KntDat[0].Mu = 0; }, {}, 1, {"検討点：摩擦係数"}, ""},
      {"surcharge start after end",
       [](Project& p) {
         Surcharge(p, {{-1, -3}});
       },
       {},
       1,
       {"設計条件：上載荷重"},
       "逆に設定されています。"},
      // Every row over the block (from x -2): a row wholly seaward of it has a question of
      // its own.
      {"two surcharge rows out of order: two boxes",
       [](Project& p) {
         Surcharge(p, {{1, 10}, {-1, 0}, {-1.5, -1.2}});
       },
       {},
       1,
       {"設計条件：上載荷重", "設計条件：上載荷重"},
       "上載荷重の設定順が逆になっています。\r\n海側から順番に設定して下さい。"},
      // A row counts once its start or its end lies 0.0001 or more from 0, as the engine
      // counts it: the second row lies inside the first only where it counts.
      {"surcharge row within 0.0001 of 0: not typed, no overlap",
       [](Project& p) {
         Surcharge(p, {{-1, 10}, {0.00004, 0.00009}});
       },
       {},
       0,
       {},
       ""},
      {"surcharge row 0.00011 from 0: typed, inside the row before",
       [](Project& p) {
         Surcharge(p, {{-1, 10}, {0.00011, 0.00012}});
       },
       {},
       1,
       {"設計条件：上載荷重", "設計条件：上載荷重"},
       "上載荷重の設定順が逆になっています。"},
      {"surcharge in rows 3 and 4 only: no start check",
       [](Project& p) {
         Surcharge(p, {{1, 2}, {3, 4}}, 3);
       },
       {},
       0,
       {},
       ""},
      {"surcharge landward of the first action point",
       [](Project& p) {
         Surcharge(p, {{1, 2}});
       },
       {},
       1,
       {"設計条件：上載荷重"},
       "上載荷重開始点=1.000 , 検討点a 土圧作用点X=0.000"},
      {"wall face too steep, phi 40",
       [](Project& p) {
         qlv::KntRec& k = p.KntDat[0];
         k.ApX[0] = 0, k.ApY[0] = 5, k.ApX[1] = -2, k.ApY[1] = 4;
       },
       {},
       0,
       {"検討点：土圧作用点"},
       kRule15Text},
      {"wall face steep, phi 26.5 below psi + 90",
       [](Project& p) {
         qlv::KntRec& k = p.KntDat[0];
         k.ApX[0] = 0, k.ApY[0] = 5, k.ApX[1] = -2, k.ApY[1] = 4;
         p.HaimenPhi[0] = 26.5;
       },
       {},
       0,
       {},
       ""},
      {"coincident action points: funAtn2 warns, no question",
       [](Project& p) {
         qlv::KntRec& k = p.KntDat[0];
         k.ApX[1] = 0.0005, k.ApY[1] = 4.9995;
         k.ApX[2] = 0, k.ApY[2] = 0;
         k.ApCnt = 3;
       },
       {},
       0,
       {"Harvolt2007", "検討点：土圧作用点位置"},
       "   検討 a点   No.2("},
      // Below the action points, which must not lie below their study plane.
      // A base width typed, since the point's plane has no block corners to take it from.
      {"study point off the blocks, letter names",
       [](Project& p) {
         p.KntDat[0].X = 1, p.KntDat[0].Y = -1;
         p.BaseWidthSw = 1, p.BaseWidth = 4.5;
       },
       {},
       0,
       // The block stands clear of the point's plane, 1 m below it: asked before rule 17.
       {"壁体構成：ブロック配置", "検討点：検討点位置"},
       "  a点 (  +1.000,  -1.000)\r\n"},
      {"study point off the blocks, section names",
       [](Project& p) {
         p.KntNameSw = 1;
         p.KntDat[0].X = 1, p.KntDat[0].Y = -1;
         p.BaseWidthSw = 1, p.BaseWidth = 4.5;
       },
       {},
       0,
       // The block stands clear of the point's plane, 1 m below it: asked before rule 17.
       {"壁体構成：ブロック配置", "検討点：検討点位置"},
       "  Sec.1 (  +1.000,  -1.000)\r\n"},
      {"anchor tension off, letter",
       [](Project& p) { p.AnkaOn = 1; },
       {},
       0,
       {"検討点：アンカー張力の考慮設定"},
       "\r\n    検討点 a\r\n"},
      {"anchor tension off, section",
       [](Project& p) {
         p.AnkaOn = 1;
         p.KntNameSw = 1;
       },
       {},
       0,
       {"検討点：アンカー張力の考慮設定"},
       "\r\n    検討点 Sec.1\r\n"},
      {"fishing-port sandy section with p > q lacks both widths",
       [](Project& p) {
         p.Kijun = 2, p.JbCnt = 2;
         p.JbDat[0].Type = 1;
         p.JbDat[1].Type = 1, p.JbDat[1].FpBearingSw = 1;
         p.JbDat[1].Ds = {3, 1};
         p.JbDat[1].MoundL1 = p.JbDat[1].MoundS1 = p.JbDat[1].MoundL2 = 1;
       },
       {},
       1,
       {"地盤条件"},
       "マウンド形状または床掘り形状を設定して下さい。\r\n  マウンド幅（B断面）\r\n  "
       "床掘り幅（B断面）"},
      {"embankment points above its top layer",
       [](Project& p) {
         p.MoritsuchiSw = 1, p.MoritsuchiCnt = 2;
         p.MoritsuchiX[0] = 0, p.MoritsuchiY[0] = 5, p.MoritsuchiX[1] = 9, p.MoritsuchiY[1] = 6.5;
         p.MoritsuchiLayCnt = 1, p.MoritsuchiLayTop[0] = 6.25;
         p.MoritsuchiLayGamma[0] = 18, p.MoritsuchiLayGammaW[0] = 10;
       },
       {},
       1,
       {"盛土形状：土層条件"},
       "  構成点のＹｍａｘ = 6.5\r\n  土層条件の層上限 = 6.25"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = Valid();
    c.change(*p);
    qlv::MessageRecorder msg;
    msg.answers.assign(c.answers.begin(), c.answers.end());
    EXPECT_EQ(qlv::CheckInputData(*p, msg), c.result);
    std::vector<std::string> captions;
    for (const auto& e : msg.entries)
      captions.push_back(e.caption);
    EXPECT_EQ(captions, c.captions);
    if (!c.text_part.empty() && !msg.entries.empty()) {
      EXPECT_NE(msg.entries.back().text.find(c.text_part), std::string::npos)
          << msg.entries.back().text;
    }
  }
}

TEST(CheckInputData, BoxesOfStopsAndQuestions) {
  struct BoxCase {
    const char* name;
    std::function<void(Project&)> change;
    bool question;
    MsgIcon icon;
    std::optional<MsgAnswer> default_button;
  } cases[] = {
      {"stop: OK, no icon", [](Project& p) { p.KntDat[0].Mu = 0; }, false, MsgIcon::None,
       std::nullopt},
      {"rules 17 to 20: No first, no icon", [](Project& p) { p.AnkaOn = 1; }, true, MsgIcon::None,
       MsgAnswer::No},
      {"rule 15: exclamation, Yes first",
       [](Project& p) { p.KntDat[0].ApX[1] = -2, p.KntDat[0].ApY[1] = 4; }, true, MsgIcon::Warning,
       MsgAnswer::Yes},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = Valid();
    c.change(*p);
    qlv::MessageRecorder msg;
    qlv::CheckInputData(*p, msg);
    ASSERT_EQ(msg.entries.size(), 1u) << msg.entries.back().caption << "\n"
                                      << msg.entries.back().text;
    EXPECT_EQ(msg.entries[0].question, c.question);
    if (c.question) {
      EXPECT_EQ(msg.entries[0].buttons, qlv::MsgButtons::YesNo);
    }
    EXPECT_EQ(msg.entries[0].icon, c.icon);
    EXPECT_EQ(msg.entries[0].default_button, c.default_button);
  }
}

// Once a stop was shown or a question answered No the run cannot start: the later questions show
// what they found in an OK box, without the lines that ask, the first of them saying once that
// the run will not start.
TEST(CheckInputData, QuestionsNoAnswerCanMatterAreShownWithoutAsking) {
  auto base_width_stop = [](Project& p) { p.BaseWidthSw = 1, p.BaseWidth = 0; };
  auto unrelated_and_anchor = [](Project& p) {
    AddBlock(p, 1);
    p.AnkaOn = 1;
  };
  struct Box {
    const char* caption;
    bool question;
    bool says_not_started;
  };
  const Box stop{"設計条件-１", false, false};
  const Box rule19{"検討点：関連ブロック設定", true, false};
  const Box rule20{"検討点：アンカー張力の考慮設定", true, false};
  auto shown = [](Box b, bool first) { return Box{b.caption, false, first}; };
  struct ShownCase {
    const char* name;
    std::function<void(Project&)> change;
    std::vector<MsgAnswer> answers;
    int result;
    std::vector<Box> boxes;
  };
  const std::vector<ShownCase> cases = {
      {"a stop, then rules 19 and 20",
       [&](Project& p) {
         base_width_stop(p);
         unrelated_and_anchor(p);
       },
       {},
       1,
       {stop, shown(rule19, true), shown(rule20, false)}},
      {"rule 19 answered No, then rule 20",
       unrelated_and_anchor,
       {MsgAnswer::No},
       1,
       {rule19, shown(rule20, true)}},
      {"rule 15 after a stop",
       [&](Project& p) {
         base_width_stop(p);
         p.KntDat[0].ApX[1] = -2, p.KntDat[0].ApY[1] = 4;
       },
       {},
       1,
       {stop, {eng::dom::kApPage, false, true}}},
      // The sound neighbours: a stop with no later question; Yes leaves the later ones asked.
      {"a stop alone", base_width_stop, {}, 1, {stop}},
      {"rule 19 answered Yes, then rule 20",
       unrelated_and_anchor,
       {MsgAnswer::Yes, MsgAnswer::Yes},
       0,
       {rule19, rule20}},
  };
  for (const ShownCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = Valid();
    c.change(*p);
    qlv::MessageRecorder msg;
    msg.answers.assign(c.answers.begin(), c.answers.end());
    EXPECT_EQ(qlv::CheckInputData(*p, msg), c.result);
    EXPECT_TRUE(msg.answers.empty()) << "an answer was not asked for";
    ASSERT_EQ(msg.entries.size(), c.boxes.size());
    for (std::size_t i = 0; i < c.boxes.size(); ++i) {
      const auto& e = msg.entries[i];
      SCOPED_TRACE(e.text);
      EXPECT_EQ(e.caption, c.boxes[i].caption);
      EXPECT_EQ(e.question, c.boxes[i].question);
      EXPECT_EQ(e.text.find(qlv::check::kRunWillNotStart) != std::string::npos,
                c.boxes[i].says_not_started);
      if (!e.question) {
        for (const char* asks : {"このまま処理を続けますか", "[はい(Y)]", "[いいえ]をクリック"})
          EXPECT_EQ(e.text.find(asks), std::string::npos) << asks;
      }
    }
  }
}

// At a terminal the findings shown without asking put no prompt and read no answer.
TEST(CheckInputData, AtATerminalAStopLeavesTheLaterQuestionsUnasked) {
  qlv_test::ScopedEnvVar unset(plat::kAnswerVariable, std::nullopt);
  for (bool stopped : {true, false}) {
    SCOPED_TRACE(stopped);
    auto p = Valid();
    AddBlock(*p, 1);
    if (stopped)
      p->BaseWidthSw = 1, p->BaseWidth = 0;
    qlv_test::FakeTerminal terminal;
    terminal.typed = {"y"};
    qlv::ConsoleMessages msg(terminal);
    EXPECT_EQ(qlv::CheckInputData(*p, msg), stopped ? 1 : 0);
    EXPECT_EQ(terminal.reads, stopped ? 0 : 1);
    EXPECT_EQ(terminal.shown.find("[y/N]") != std::string::npos, !stopped) << terminal.shown;
    EXPECT_NE(terminal.shown.find("   ブロックB"), std::string::npos);
  }
}

// The points the calculation computes: the registered ones and the last counted, registered or
// not (a hand-edited file); a deleted one before the last is left alone.
TEST(CheckInputData, RecountsRelatedBlocksOfComputedPointsOnly) {
  auto p = Valid();
  p->KntCnt = 3;
  p->KntDat[0].RelBlk[1] = 1; // slot 1 empty: not counted
  p->KntDat[0].RelBlkCnt = 5;
  p->KntDat[1] = p->KntDat[0];
  p->KntDat[1].No = -1; // deleted before the last: left alone
  p->KntDat[2] = p->KntDat[0];
  p->KntDat[2].No = -1; // the last, the calculation's base
  qlv::MessageRecorder msg;
  qlv::CheckInputData(*p, msg);
  EXPECT_EQ(p->KntDat[0].RelBlkCnt, 1);
  EXPECT_EQ(p->KntDat[1].RelBlkCnt, 5);
  EXPECT_EQ(p->KntDat[2].RelBlkCnt, 1);
}

TEST(IsOnBlkVertex, MatchesWithinTheToleranceOfUsedBlocks) {
  auto p = Valid();
  p->BlkDat[0].NinVtxX[3] = qlv::kUnset; // an unset vertex never matches
  struct {
    double x, y;
    int want;
  } cases[] = {{-2, 4, 1}, {-2.00009, 4.00009, 1}, {-2.0001, 4, 0}, {4, 0, 0}, {9999, 0, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(qlv::IsOnBlkVertex(*p, c.x, c.y), c.want) << c.x << "," << c.y;
  p->BlkDat[0].Kind = qlv::kKindEmpty;
  EXPECT_EQ(qlv::IsOnBlkVertex(*p, -2, 4), 0);
}

// A study point off the toe of its base and off every block vertex is one cause: the question on
// points off the block vertices names it, and the toe question leaves it to that one. A point on a
// vertex that is not the toe (the heel) still gets the toe question.
TEST(CheckInputData, StudyPointOffEveryVertexIsAskedAboutOnce) {
  const std::string toe_head = eng::rel::study_point_toe.head;
  const std::string off_head = "以下の検討点がブロック構成点からずれています。";
  struct OnceCase {
    const char* name;
    std::vector<double> xs;             // of points a, b, ... on the base y = 0
    std::vector<std::string> toe_names; // in the toe question
    std::vector<std::string> off_names; // in the question on points off the vertices
  } cases[] = {
      {"on the base between toe and heel", {2}, {}, {"a点"}},
      {"at the heel vertex", {4}, {"a点"}, {}},
      {"one of each", {2, 4}, {"b点"}, {"a点"}},
      {"at the toe", {0}, {}, {}},
  };
  for (const OnceCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = Valid();
    // A plain 4 x 5 box standing on the plane y = 0 from x 0 (the toe) to 4 (the heel).
    p->BlkDat[0].NinVtxX[1] = 0, p->BlkDat[0].NinVtxY[1] = 5;
    p->BlkDat[0].NinVtxX[2] = 4, p->BlkDat[0].NinVtxY[2] = 5;
    p->KntCnt = static_cast<int>(c.xs.size());
    for (int k = 0; k < p->KntCnt; ++k) {
      p->KntDat[k] = p->KntDat[0];
      p->KntDat[k].No = k;
      p->KntDat[k].X = c.xs[static_cast<size_t>(k)];
    }
    qlv::MessageRecorder msg;
    qlv::CheckInputData(*p, msg);
    std::string toe_text, off_text;
    for (const auto& e : msg.entries) {
      if (e.text.rfind(toe_head, 0) == 0)
        toe_text += e.text;
      if (e.text.rfind(off_head, 0) == 0)
        off_text += e.text;
    }
    EXPECT_EQ(toe_text.empty(), c.toe_names.empty()) << toe_text;
    EXPECT_EQ(off_text.empty(), c.off_names.empty()) << off_text;
    for (int k = 0; k < p->KntCnt; ++k) {
      const std::string name(1, static_cast<char>('a' + k));
      auto named = [&](const std::vector<std::string>& names) {
        return std::find(names.begin(), names.end(), name + "点") != names.end();
      };
      EXPECT_EQ(toe_text.find("検討 " + name + "点   検討点 X") != std::string::npos,
                named(c.toe_names))
          << name << ": " << toe_text;
      EXPECT_EQ(off_text.find("  " + name + "点 (") != std::string::npos, named(c.off_names))
          << name << ": " << off_text;
    }
  }
}

// Every sample project as shipped passes the check before a run with no message at all: its
// study points and action points lie on block corners, so its first calculation asks nothing.
TEST(CheckInputData, EverySampleRunsWithoutAQuestion) {
  int samples = 0;
  for (const auto& dir : std::filesystem::directory_iterator(QLV_EXAMPLES_DIR)) {
    if (!dir.is_directory())
      continue;
    for (const auto& file : std::filesystem::directory_iterator(dir.path())) {
      if (file.path().extension() != ".TJ2")
        continue;
      SCOPED_TRACE(file.path().string());
      auto p = std::make_unique<Project>();
      qlv::MessageRecorder msg;
      ASSERT_TRUE(qlv::LoadProjectFiles(*p, file.path().string(), msg));
      msg.entries.clear();
      EXPECT_EQ(qlv::CheckInputData(*p, msg), 0);
      for (const auto& e : msg.entries)
        ADD_FAILURE() << e.caption << ": " << e.text;
      ++samples;
    }
  }
  EXPECT_GE(samples, 4);
}

// The design anchor tensions against the anchor catalogue of the program folder. Two anchors of
// Tus 300 and 500 kN give, over the default safety factors 3.8, 2.5 and 3.8 of Tas, the largest
// allowable loads 131.6 kN (500 / 3.8 = 131.58) normal and in the receding wave, 200.0 kN
// seismic. A tension typed for a state carries L·T per anchor (L 2 m), which an anchor takes only
// strictly below its Tas: 99.9 kN/m seismic gives 199.8 kN, taken; 100 gives 200.0 kN, taken by
// none, a stop naming the box and the largest anchor. A tension typed for a state without a
// computed case (the receding wave of this project) is asked about, unless the stop holds it.
TEST(CheckInputData, DesignAnchorTensionsAgainstTheCatalogue) {
  qlv_test::TempDir program;
  qlv_test::write_text(program.path() / "TIBULANK.DAT",
                       "heading\r\nheading\r\n2\r\nA\r\n300.0,0,0,12.7,1,115.0\r\nB\r\n"
                       "500.0,0,0,15.2,1,115.0\r\n");
  const std::string seismic =
      "  設計アンカー張力（地震時） 100.000 kN/m × アンカー設置間隔 L 2.000 m = 200.000 kN ≧ "
      "最大の Tas 200.0 kN（B）";
  const std::string receding =
      "  設計アンカー張力（引波時） 65.800 kN/m × アンカー設置間隔 L 2.000 m = 131.600 kN ≧ "
      "最大の Tas 131.6 kN（B）";
  const std::string no_case = "  設計アンカー張力（引波時） 65.700 kN/m";
  struct Row {
    const char* what;
    std::function<void(Project&)> change;
    int result;
    std::vector<std::string> stop_lines, ask_lines;
  } rows[] = {
      {"below the largest Tas", [](Project& p) { p.AnkaT[1] = 99.9; }, 0, {}, {}},
      {"at the largest Tas", [](Project& p) { p.AnkaT[1] = 100.0; }, 1, {seismic}, {}},
      {"a state without a case, below", [](Project& p) { p.AnkaT[2] = 65.7; }, 0, {}, {no_case}},
      {"a state without a case, at", [](Project& p) { p.AnkaT[2] = 65.8; }, 1, {receding}, {}},
      {"both",
       [](Project& p) { p.AnkaT[1] = 100.0, p.AnkaT[2] = 65.8; },
       1,
       {seismic, receding},
       {}},
      {"none typed", [](Project&) {}, 0, {}, {}},
      {"the anchors off", [](Project& p) { p.AnkaOn = 0, p.AnkaT[1] = 100.0; }, 0, {}, {}},
      {"no catalogue",
       [](Project& p) { p.AnkaT[1] = 100.0, p.WorkDir = "/nonexistent"; },
       0,
       {},
       {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    auto p = Valid();
    p->WorkDir = program.path().string();
    p->AnkaOn = 1;
    p->KntAnkaSw[0] = 1;
    p->AnkaY = 1; // a head above the plane, with a lever
    r.change(*p);
    qlv::MessageRecorder msg;
    EXPECT_EQ(qlv::CheckInputData(*p, msg), r.result);
    std::vector<std::string> stops, asks;
    for (const auto& e : msg.entries) {
      const bool stop = e.text.rfind("次の設計アンカー張力を満たすアンカーが", 0) == 0;
      const bool ask = e.text.rfind("次の状態には計算する荷重ケースがありません", 0) == 0;
      if (!stop && !ask) {
        ADD_FAILURE() << e.text;
        continue;
      }
      EXPECT_EQ(e.caption, "設計条件-５");
      EXPECT_EQ(e.question, ask);
      const std::string body = e.text.substr(0, e.text.find("\r\n\r\n"));
      for (size_t at = body.find("\r\n"); at != std::string::npos;) {
        const size_t end = body.find("\r\n", at + 2);
        (stop ? stops : asks)
            .push_back(body.substr(at + 2, end == std::string::npos ? end : end - at - 2));
        at = end;
      }
    }
    EXPECT_EQ(stops, r.stop_lines);
    EXPECT_EQ(asks, r.ask_lines);
  }
}

} // namespace

// Unit weights of the other pages that cannot describe a soil stop the run, one message per page
// naming each value; their neighbours pass. (The boxes of the design-condition page are typed in
// the user-drive test.)
TEST(CheckInputData, UnitWeightsOfZeroOrBelowStopWithTheirPage) {
  struct DomainCase {
    const char* name;
    std::function<void(Project&)> change;
    const char* caption; // nullptr: passes
    const char* lines;
  } cases[] = {
      {"single backfill layer γt -18", [](Project& p) { p.HaimenGamma[0][0] = -18; },
       "検討点：土層条件", "  背面土 γt = -18  （0より大きい値）"},
      {"single backfill layer γ' 0.001", [](Project& p) { p.HaimenGamma[0][1] = 0.001; }, nullptr,
       ""},
      {"layered backfill: the study point's layer",
       [](Project& p) {
         p.HaimenSw = 2;
         p.HaimenGamma[0][0] = 0; // not read in this mode
         p.KntDat[0].LyrGamma[0][2] = 0;
         p.KntDat[0].LyrGamma[1][2] = -5; // below the last action point: no layer
       },
       "検討点：土層条件", "  検討点 a 第1層 γsat = 0  （0より大きい値）"},
      {"ground sections of rock and of sand over clay",
       [](Project& p) {
         p.JbCnt = 2;
         p.JbDat[0].Type = 6; // rock: its rubble mound weighs as every section's does
         p.JbDat[0].GammaA[0] = 0;
         p.JbDat[1].Type = 2;
         p.JbDat[1].GammaA[1] = -10;
         p.JbDat[1].GammaC[0] = 0;
         p.JbDat[1].ClayC = 30;     // a clay the bearing formula takes
         p.JbDat[2].GammaB[0] = -1; // section C is not in use
       },
       "地盤条件",
       "  A断面 γa = 0  （0より大きい値）\r\n  B断面 γa' = -10  （0より大きい値）\r\n"
       "  B断面 γc = 0  （0より大きい値）"},
      {"embankment layer within the count",
       [](Project& p) {
         p.MoritsuchiSw = 1;
         p.MoritsuchiCnt = 1;
         p.MoritsuchiX[0] = 0, p.MoritsuchiY[0] = 5;
         p.MoritsuchiLayCnt = 1;
         p.MoritsuchiLayTop[0] = 5;
         p.MoritsuchiLayGamma[0] = 18;
         p.MoritsuchiLayGammaW[0] = 0;
         p.MoritsuchiLayGamma[1] = -1; // beyond the count
       },
       "盛土形状：土層条件", "  第1層 γ' = 0  （0より大きい値）"},
      {"liquefaction γ on", [](Project& p) { p.DosuiRwlSw = 1, p.DosuiRwlGamma = 0; },
       "設計条件-３", "  動水圧用γ = 0  （0より大きい値）"},
      {"liquefaction γ off", [](Project& p) { p.DosuiRwlGamma = 0; }, nullptr, ""},
      {"reduction factor 0", [](Project& p) { p.DoatsuRed = 0; }, "設計条件-３",
       "  土圧強度の低減係数 = 0  （0より大きい値）"},
      {"anchor spacing 0 with the anchors on",
       [](Project& p) {
         p.AnkaOn = 1;
         p.KntAnkaSw[0] = 1;
         p.AnkaY = 1; // a head above the plane, with a lever
         p.AnkaPitch = 0;
         p.AnkaTasFs[2] = -3.8;
       },
       "設計条件-５",
       "  アンカー設置間隔 L = 0  （0より大きい値）\r\n"
       "  許容荷重Tas 安全率（引波時） = -3.8  （0より大きい値）"},
      {"anchor spacing 0 with the anchors off", [](Project& p) { p.AnkaPitch = 0; }, nullptr, ""},
      {"pull-out load row with one weight 0",
       [](Project& p) {
         p.SnakaSw = 1;
         p.SnakaLayCnt = 2;
         p.SnakaTop = {2, 1}, p.SnakaBot = {1, 0};
         p.SnakaGamma[0] = 18; // above water only
         p.SnakaGammaW[1] = 10, p.SnakaGamma[1] = -18;
       },
       "設計条件-５", "  抜け出し 載荷重 単重（載荷重2 水上） = -18  （0以上の値）"},
  };
  for (const DomainCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = Valid();
    c.change(*p);
    qlv::MessageRecorder msg;
    const int result = qlv::CheckInputData(*p, msg);
    if (!c.caption) {
      EXPECT_EQ(result, 0);
      EXPECT_TRUE(msg.entries.empty()) << msg.entries[0].text;
      continue;
    }
    EXPECT_EQ(result, 1);
    ASSERT_EQ(msg.entries.size(), 1u) << msg.entries.back().caption << "\n"
                                      << msg.entries.back().text;
    EXPECT_EQ(msg.entries[0].caption, c.caption);
    EXPECT_EQ(msg.entries[0].text,
              std::string("次の値は設定できません。値を確認して下さい。\r\n") + c.lines);
  }
}

// The shipped samples describe walls: none of their values is stopped.
TEST(CheckInputData, SamplesPassTheDomainsOfTheirValues) {
  for (const char* sample : {"caisson/ケーソン岸壁-10m.TJ2", "block_wall/三段ブロック岸壁.TJ2",
                             "l_block/L型ブロック岸壁.TJ2", "coverage/総合確認.TJ2"}) {
    SCOPED_TRACE(sample);
    auto p = std::make_unique<Project>();
    qlv::MessageRecorder msg;
    ASSERT_TRUE(qlv::LoadProjectFiles(*p, std::string(QLV_EXAMPLES_DIR) + "/" + sample, msg));
    msg.entries.clear();
    qlv::CheckInputData(*p, msg);
    for (const auto& e : msg.entries)
      EXPECT_NE(e.text.rfind("次の値は設定できません。", 0), 0u) << e.text;
  }
}
