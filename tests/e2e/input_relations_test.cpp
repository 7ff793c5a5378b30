// Relations between input values: each row of the relation table, broken in a sample project,
// gives its box in the check before a run (a stop naming its page, or a question), and the same
// project's calculation-input files, run without that check as a hand-edited set would be, stop
// QLVCAL naming the file, line and items (a stop) or run to the end (a question). Expectations
// are from the file layouts and hand reasoning: line numbers count the lines of the layouts, the
// overlap is the hand-computed area.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/input_relations.h"
#include "main/project/block_outline.h"
#include "main/project/project.h"
#include "main/shell/input_check.h"
#include "platform/messages.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;
using qlv::Project;

struct Breach {
  const char* what;
  const char* sample;
  void (*change)(Project&);
  std::string line;   // listed in the main program's box
  std::string engine; // part of QLVCAL's stop; empty for a question (the run goes on)
};

// Block B of the caisson sample is the superstructure, 12 x 2 from (0, 1.0) on the caisson's
// top (which runs from x 0 to 12 at 1.0).
void MoveSuperstructure(Project& p, double x, double y) {
  p.BlkDat[1].NinX = x;
  p.BlkDat[1].NinY = y;
  qlv::CalcBlkOutline(p, 1);
}

// The study point of the caisson sample at (-1, -11.5) has five action points, (12, 3) down to
// (13, -11.5): four layers; the residual water levels 0.67 (L.W.L.) and 2.0 (H.W.L.) cross the
// first, making five. Cases 0, 1, 3 and 4 are computed.
void GivenIntensities(Project& p, int intervals) {
  p.DoatsuInput = 1;
  p.DapForm = 0;
  for (int c : {0, 1, 3, 4}) {
    qlv::DapRec& t = p.DapDat[c];
    t.Case = c;
    t.PointCnt = 1;
    t.LevelCnt[0] = intervals;
    for (int j = 0; j < intervals; ++j)
      t.Pa[0][j] = {10.0, 20.0};
  }
}

// Levels in their order, lengths that add up, given tables that fit.
// The coverage sample's pull-out load row 1 runs from 2.0 down to 0.0, on the cellular block's
// fill top at 0.0; a second row is added.
void SecondLoadRow(Project& p, double top, double bottom) {
  p.SnakaLayCnt = 2;
  p.SnakaTop[1] = top;
  p.SnakaBot[1] = bottom;
  p.SnakaGamma[1] = 20.0;
  p.SnakaGammaW[1] = 10.0;
}

// The caisson sample's layers of study point a, top down, with the residual water level of the
// tide row as a boundary: L.W.L. 0.67, H.W.L. 2.0. Every interval's levels moved by `shift`.
void GivenLevels(Project& p, double shift) {
  GivenIntensities(p, 5);
  const double lwl[] = {3.0, 0.67, -10.5, -10.7, -10.7, -11.5};
  const double hwl[] = {3.0, 2.0, -10.5, -10.7, -10.7, -11.5};
  for (int c : {0, 1, 3, 4})
    for (int j = 0; j < 5; ++j) {
      const double* lv = c < 3 ? lwl : hwl;
      p.DapDat[c].Lv[0][j] = {lv[j] + shift, lv[j + 1] + shift};
    }
}

// A bollard pull of 35 kN/m at (10.5, 3) in the first table (L.W.L., normal) of the caisson
// sample, which holds no other force, as a new row of the page leaves it: the switch `msw`
// (1 the empty cell), both moments 0 and the consider cell of its one study point `use`.
void AddBollardPull(Project& p, int msw, int use) {
  p.GaiCnt[0] = 1;
  qlv::GaiRec& f = p.GaiDat[0][0];
  f.Name = "けん引力";
  f.V = 0, f.H = 35, f.X = 10.5, f.Y = 3;
  f.MSw = msw;
  f.MV = f.MH = 0;
  f.Use[0] = use;
}

// The lines of the files count from 1. VNQBLK.CAL: two head lines, then slot 0 (the caisson's
// record of 63 lines, its unit weights on record line 8 and the fill layers' submerged ones on
// line 31), then slot 1 from line 66. VNQJKN.CAL: the crown on line 184; with NM embankment
// layers A = 220 + NM, the tide levels on A + 144 and the first pull-out load row on A + 159.
const std::map<std::string, std::vector<Breach>> kBreaches = {
    {"tide_trial_order",
     {{"tide trial with H.W.L. -1 below L.W.L. 0", "caisson",
       [](Project& p) {
         p.TideTrialSw = 1;
         p.TideTrialPitch = 0.1;
         p.CaseTide[1] = -1.0;
       },
       "  L.W.L. = 0.000 ,   H.W.L. = -1.000",
       "(VNQJKN.CAL) の 364 行目 2 番目のH.W.L. -1 がL.W.L. 0 より下にあります。"}}},
    {"crown_level",
     {{"given crown -20 below the base at -11.5", "caisson",
       [](Project& p) {
         p.JknTopSw = 1;
         p.JknTopLv = -20.0;
       },
       "  天端高 = -20.000 ,   検討点 a点 の高さ = -11.500",
       "(VNQJKN.CAL) の 184 行目 1 番目の天端高 -20 が検討点aの高さ -11.5 より下にあります。"}}},
    {"given_intensity_cover",
     {{"intensities chosen, no table", "caisson",
       [](Project& p) {
         p.DoatsuInput = 1;
         p.DapForm = 0;
       },
       "  L.W.L. 常時   検討点 a点   入力なし",
       "(VNQDAP.CAL) にL.W.L. 常時（ケース 0）の検討点aの土圧強度がありません。"},
      // Made for the four action-point layers before the water level crossed the first.
      {"four intervals for five layers", "caisson", [](Project& p) { GivenIntensities(p, 4); },
       "  H.W.L. 地震時   検討点 a点   区間数 4 ／ 土層数 5",
       // N = 4 on line 1; table 0: its number, P, then the count line of point a.
       "(VNQDAP.CAL) の 4 行目のL.W.L. 常時（ケース 0）の検討点aの区間数 4 が土層数 5 より"}}},
    {"given_force_cover",
     {{"forces chosen, no table", "caisson",
       [](Project& p) {
         p.DoatsuInput = 2;
         p.DapForm = 1;
       },
       "  L.W.L. 地震時   検討点 a点   入力なし",
       "(VNQDAP.CAL) にL.W.L. 常時（ケース 0）の検討点aの土圧がありません。"}}},
    // The coverage sample has one embankment layer: A = 221.
    {"pull_out_row_height",
     {{"load row from 0 up to 2 entered upside down", "coverage",
       [](Project& p) {
         p.SnakaTop[0] = 0.0;
         p.SnakaBot[0] = 2.0;
       },
       "  載荷重1   上側 = 0.000 ,   下側 = 2.000",
       "(VNQJKN.CAL) の 380 行目 1 番目の載荷重1の上側の標高 0 が下側の標高 2 "
       "より上にありません。"}}},
    {"block_gamma",
     {{"caisson 2.4 in air for 24.0", "caisson", [](Project& p) { p.BlkDat[0].KsnGamma[0] = 2.4; },
       "  ブロックA   水上 = 2.400 ,   水中 = 13.900",
       "(VNQBLK.CAL) の 10 行目 2 番目のブロックAの水中の単位体積重量 13.9 が水上の単位体積重量 "
       "2.4 以上です。"},
      {"superstructure 10 in water, 24 saturated", "caisson",
       [](Project& p) { p.BlkDat[1].NinGamma[1] = 25.0; },
       "  ブロックB   飽和 = 24.000 ,   水中 = 25.000",
       // Slot 1's record opens on line 66; its unit weights (wet, submerged, saturated) on 73.
       "(VNQBLK.CAL) の 73 行目 2 番目のブロックBの水中の単位体積重量 25 が飽和の単位体積重量 24 "
       "以上です。"}}},
    {"fill_gamma",
     {{"sand fill 21 in water, 20 saturated", "caisson",
       [](Project& p) { p.BlkDat[0].KsnLyrGammaSub[1] = 21.0; },
       "  ブロックA   第2層 中詰砂   飽和 = 20.000 ,   水中 = 21.000",
       "(VNQBLK.CAL) の 33 行目 2 番目のブロックAの中詰め層2の水中の単位体積重量 21 "
       "が同じ層の飽和の"
       "単位体積重量 20 以上です。"}}},
    {"block_support",
     {{"superstructure moved to x 30", "caisson", [](Project& p) { MoveSuperstructure(p, 30, 1); },
       "\r\n   ブロックB\r\n", "(VNQBLK.CAL) の 66 行目からのブロックBは他のブロックにも"},
      {"superstructure lifted by 1 m", "caisson", [](Project& p) { MoveSuperstructure(p, 0, 2); },
       "\r\n   ブロックB\r\n", "(VNQBLK.CAL) の 66 行目からのブロックBは他のブロックにも"}}},
    {"block_overlap",
     {{"superstructure sunk 0.5 into the caisson", "caisson",
       [](Project& p) { MoveSuperstructure(p, 0, 0.5); },
       // 12 m wide, 0.5 m deep.
       "   ブロックA と ブロックB   重なり面積 = 6.000 m2", ""}}},
    {"action_point_level",
     {{"last action point 1 m below the study plane", "caisson",
       [](Project& p) { p.KntDat[0].ApY[4] = -12.5; },
       "   検討 a点   No.5   土圧作用点 Y = -12.500 ,   検討点 Y = -11.500", ""}}},
    // Levels in their order, lengths that add up, given tables that fit. VNQBLK.CAL: the
    // caisson's heights (H, slab, footing) on record line 13, its chamber widths across on 17.
    {"pull_out_row_overlap",
     {{"second load row 1.5 to 0.5 inside the first", "coverage",
       [](Project& p) { SecondLoadRow(p, 1.5, 0.5); },
       "  載荷重1 (2.000 ～ 0.000) と 載荷重2 (1.500 ～ 0.500)",
       "(VNQJKN.CAL) の 381 行目の載荷重2の標高 1.5 ～ 0.5 が載荷重1の標高 2 ～ 0 と重なって"
       "います。"}}},
    {"pull_out_row_above_crown",
     {{"second load row 10 to 9 over the wall", "coverage",
       [](Project& p) { SecondLoadRow(p, 10.0, 9.0); },
       "  載荷重2 (10.000 ～ 9.000)   天端高 = ", ""}}},
    {"ksn_footing_height",
     {{"footing 13 on a caisson 12.5 high", "caisson",
       [](Project& p) { p.BlkDat[0].KsnFootH = 13; },
       "  ブロックA   フーチング 高さ = 13.000 ,   ﾊﾝﾁ = 0.200 ,   高さ = 12.500",
       "(VNQBLK.CAL) の 15 行目 3 番目のブロックAのフーチングの高さ（ハンチ 0.2 を含む） 13.2 が"
       "高さ 12.5 以上です。"}}},
    {"ksn_fill_depth",
     {{"sand fill 12.2 in chamber A of a chamber 11.7 high", "caisson",
       [](Project& p) { p.BlkDat[0].KsnLyrT[1][0] = 12.2; },
       "  ブロックA   A室   層厚合計 = 12.700 ,   有効層厚 = 11.700",
       "1 番目のブロックAのA室の中詰め層の層厚の合計 12.7 が有効層厚 11.7 を超えています。"}}},
    {"ksn_chamber_width",
     {{"chamber A 0.1 wider than the width leaves", "caisson",
       [](Project& p) { p.BlkDat[0].KsnCellX[0] += 0.1; },
       // 12 - 2 x 0.5 - 0.2 = 10.8 for chambers 5.4 + 5.4.
       "  ブロックA   幅－側壁/隔壁厚 = 10.800 ,   入力値合計 = 10.900",
       "(VNQBLK.CAL) の 19 行目 1 番目のブロックAの横断方向の各室寸法の合計 10.9 が幅－側壁/"
       "隔壁厚 10.8 と一致しません。"}}},
    {"action_point_order",
     {{"second action point raised above the first", "caisson",
       [](Project& p) { p.KntDat[0].ApY[1] = 4.0; },
       "   検討 a点   No.2 Y = 4.000 ,   No.1 Y = 3.000",
       "2 番目の検討点aの土圧作用点No.2の高さ 4 がNo.1の高さ 3 より上にあります。"}}},
    {"rwl_below_tide",
     {{"L.W.L. residual water level -0.5 below the tide 0", "caisson",
       [](Project& p) { p.CaseRwl[0] = -0.5; }, "  検討潮位(L.W.L.) = 0.000 ,   R.W.L = -0.500",
       ""}}},
    {"tide_trial_steps",
     {{"tide trial pitch 0.00011 over 2 m", "caisson",
       [](Project& p) {
         p.TideTrialSw = 1;
         p.TideTrialPitch = 0.00011;
       },
       "  L.W.L. = 0.000 ,   H.W.L. = 2.000 ,   検討ピッチ = 0.00011",
       // A = 220 with no embankment layer: the switch and the pitch on A + 6.
       "(VNQJKN.CAL) の 226 行目 2 番目の検討ピッチ 0.00011 ではL.W.L. 0 からH.W.L. 2 までの検討"
       "回数が上限(10000回)を超えます。"}}},
    {"given_intensity_levels",
     {{"table made 10 m lower", "caisson", [](Project& p) { GivenLevels(p, -10.0); },
       "  L.W.L. 常時   検討点 a点   区間1 -7.000 ～ -9.330   土層 3.000 ～ 0.670", ""}}},
    // other forces
    {"gai_moment_given",
     {{"bollard pull at (10.5, 3) with its switch cell left empty", "caisson",
       [](Project& p) { AddBollardPull(p, 1, 1); },
       "  L.W.L. 常時   No.1 けん引力   X = 10.500 ,   Y = 3.000 ,   MV = 0.000 ,   MH = 0.000",
       ""}}},
    {"gai_unused",
     {{"bollard pull ticked at no study point", "caisson",
       [](Project& p) { AddBollardPull(p, 0, 0); },
       "  L.W.L. 常時   No.1 けん引力   V = 0.000 ,   H = 35.000", ""}}},
};

const qlv::MessageRecorder::Entry* BoxOf(const qlv::MessageRecorder& msg, const eng::Relation& r,
                                         size_t* index = nullptr) {
  for (size_t i = 0; i < msg.entries.size(); ++i)
    if (msg.entries[i].caption == r.caption && msg.entries[i].text.rfind(r.head, 0) == 0) {
      if (index)
        *index = i;
      return &msg.entries[i];
    }
  return nullptr;
}

void CheckBeforeTheRun(const eng::Relation& r, const Breach& b) {
  const qlv_test::ChangedSample s = qlv_test::build_changed_sample(b.sample, b.change);
  ASSERT_NE(s.project, nullptr);
  qlv::MessageRecorder msg; // every question answered Yes
  const int result = qlv::CheckInputData(*s.project, msg);
  size_t index = 0;
  const qlv::MessageRecorder::Entry* box = BoxOf(msg, r, &index);
  ASSERT_NE(box, nullptr) << "no box " << r.caption;
  EXPECT_NE(box->text.find(b.line), std::string::npos) << box->text;
  EXPECT_EQ(box->icon, qlv::MsgIcon::None);
  const std::string end =
      std::string(r.because) +
      (r.judgement == eng::Judgement::question ? "\r\nこのまま処理を続けますか？" : "");
  EXPECT_EQ(box->text.substr(box->text.size() - std::min(end.size(), box->text.size())), end);
  if (r.judgement == eng::Judgement::stop) {
    EXPECT_FALSE(box->question);
    EXPECT_EQ(result, 1);
    return;
  }
  EXPECT_TRUE(box->question);
  EXPECT_EQ(box->buttons, qlv::MsgButtons::YesNo);
  EXPECT_EQ(box->default_button, qlv::MsgAnswer::No);
  EXPECT_EQ(result, 0) << "Yes to every question goes on";
  // No to this question alone ends the request.
  const qlv_test::ChangedSample again = qlv_test::build_changed_sample(b.sample, b.change);
  qlv::MessageRecorder no;
  no.answers.assign(index, qlv::MsgAnswer::Yes);
  no.answers.push_back(qlv::MsgAnswer::No);
  EXPECT_EQ(qlv::CheckInputData(*again.project, no), 1);
}

// QLVCAL on the project's calculation-input files as the main window writes them, without the
// check before a run.
struct EngineEnd {
  int exit_code = -1;
  std::string err, flag;
  bool results = false; // VNQRES.DAT written
};

EngineEnd RunEngineOn(qlv_test::ChangedSample& s) {
  qlv_test::ProgramFolder program;
  qlv_test::TempDir data;
  qlv::MessageRecorder msg;
  EngineEnd end;
  if (!qlv_test::write_run_inputs(s, program.path(), data.path(), msg)) {
    end.err = "the calculation-input files were not written";
    return end;
  }
  const qlv_test::RunResult run = qlv_test::run_engine(program.path());
  end.exit_code = run.exit_code;
  end.err = run.err;
  end.flag = qlv_test::read_text(program.path() / "mode.flg");
  end.results = fs::exists(program.path() / "VNQRES.DAT");
  return end;
}

void RunTheEngine(const eng::Relation& r, const Breach& b) {
  qlv_test::ChangedSample s = qlv_test::build_changed_sample(b.sample, b.change);
  ASSERT_NE(s.project, nullptr);
  const EngineEnd run = RunEngineOn(s);
  if (r.judgement == eng::Judgement::question) {
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.flag, "0\r\n");
    EXPECT_TRUE(run.results);
    return;
  }
  EXPECT_EQ(run.exit_code, 1) << run.err;
  EXPECT_EQ(run.flag, "-1\r\n");
  EXPECT_NE(run.err.find(b.engine), std::string::npos) << b.engine << "\n" << run.err;
  EXPECT_NE(run.err.find(r.because), std::string::npos) << run.err;
  EXPECT_FALSE(run.results);
}

TEST(InputRelations, EachRowBrokenInASampleStopsOrAsksAndTheEngineAgrees) {
  for (const eng::Relation* r : eng::kRelations) {
    SCOPED_TRACE(r->key);
    const auto found = kBreaches.find(r->key);
    if (found == kBreaches.end()) {
      ADD_FAILURE() << "no sample project breaks the relation " << r->key;
      continue;
    }
    for (const Breach& b : found->second) {
      SCOPED_TRACE(b.what);
      CheckBeforeTheRun(*r, b);
      RunTheEngine(*r, b);
    }
  }
}

// Values next to the broken ones that describe a wall: no box of the relation, and the engine
// runs them to the end.
TEST(InputRelations, SoundNeighboursPass) {
  struct Neighbour {
    const char* what;
    const eng::Relation& row;
    const char* sample;
    void (*change)(Project&);
    bool run_engine;
  } cases[] = {
      {"tide trial with H.W.L. at L.W.L.", eng::rel::tide_trial_order, "caisson",
       [](Project& p) {
         p.TideTrialSw = 1;
         p.CaseTide[1] = p.CaseTide[0];
       },
       true},
      {"given crown at the study plane", eng::rel::crown_level, "caisson",
       [](Project& p) {
         p.JknTopSw = 1;
         p.JknTopLv = -11.5;
       },
       true},
      {"an interval for each of the five layers", eng::rel::given_intensity_cover, "caisson",
       [](Project& p) { GivenIntensities(p, 5); }, true},
      {"superstructure 1 m seaward, still on the caisson", eng::rel::block_support, "caisson",
       [](Project& p) { MoveSuperstructure(p, -1, 1); }, true},
      // A chamber layer of sea water and one of void: the only way to a partly filled chamber.
      // (Whether the engine reads a unit weight of 0 is its domain's matter, not this row's.)
      {"sea water and void fill layers", eng::rel::fill_gamma, "caisson",
       [](Project& p) {
         qlv::BlkRec& k = p.BlkDat[0];
         k.KsnLyrGammaSat[0] = 10.1, k.KsnLyrGammaWet[0] = 10.1, k.KsnLyrGammaSub[0] = 0.0;
         k.KsnLyrGammaSat[1] = k.KsnLyrGammaWet[1] = k.KsnLyrGammaSub[1] = 0.0;
       },
       false},
      // Levels in their order, lengths that add up, given tables that fit.
      {"load rows 2 to 1 and 1 to 0 meet", eng::rel::pull_out_row_overlap, "coverage",
       [](Project& p) {
         p.SnakaTop[0] = 2.0, p.SnakaBot[0] = 1.0;
         SecondLoadRow(p, 1.0, 0.0);
       },
       true},
      {"footing just below the top", eng::rel::ksn_footing_height, "caisson",
       [](Project& p) { p.BlkDat[0].KsnFootH = 12.2; }, false},
      {"chambers 0.0009 off the width", eng::rel::ksn_chamber_width, "caisson",
       [](Project& p) { p.BlkDat[0].KsnCellX[0] += 0.0009; }, true},
      {"two action points at one level", eng::rel::action_point_order, "caisson", [](Project&) {},
       true},
      {"residual water level at the tide", eng::rel::rwl_below_tide, "caisson",
       [](Project& p) { p.CaseRwl[0] = p.CaseTide[0]; }, true},
      {"tide trial of 10000 steps", eng::rel::tide_trial_steps, "caisson",
       [](Project& p) {
         p.TideTrialSw = 1;
         p.TideTrialPitch = 2.0 / 9998; // trunc(9998) + 2
       },
       false},
      {"a table at the layers' levels", eng::rel::given_intensity_levels, "caisson",
       [](Project& p) { GivenLevels(p, 0.0); }, true},
      // other forces
      {"bollard pull with computed moments", eng::rel::gai_moment_given, "caisson",
       [](Project& p) { AddBollardPull(p, 0, 1); }, false},
      {"bollard pull at the origin with its moments given", eng::rel::gai_moment_given, "caisson",
       [](Project& p) {
         AddBollardPull(p, 1, 1);
         p.GaiDat[0][0].X = p.GaiDat[0][0].Y = 0;
       },
       false},
      {"bollard pull ticked at its study point", eng::rel::gai_unused, "caisson",
       [](Project& p) { AddBollardPull(p, 0, 1); }, false},
      {"unticked bollard pull in a case not computed", eng::rel::gai_unused, "caisson",
       [](Project& p) {
         AddBollardPull(p, 0, 0);
         std::swap(p.GaiDat[0][0], p.GaiDat[0][2]);
         std::swap(p.GaiCnt[0], p.GaiCnt[2]);
       },
       false},
  };
  for (const Neighbour& c : cases) {
    SCOPED_TRACE(c.what);
    qlv_test::ChangedSample s = qlv_test::build_changed_sample(c.sample, c.change);
    ASSERT_NE(s.project, nullptr);
    qlv::MessageRecorder msg;
    EXPECT_EQ(qlv::CheckInputData(*s.project, msg), 0) << "stopped before the relation";
    EXPECT_EQ(BoxOf(msg, c.row), nullptr) << c.row.key;
    if (c.run_engine) {
      EXPECT_EQ(RunEngineOn(s).exit_code, 0);
    }
  }
}

} // namespace
