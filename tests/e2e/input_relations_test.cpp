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
};

// unit weights of every material. VNQJKN.CAL: the backfill's submerged unit weight on line 40,
// ground section A's γa on line 43; the coverage sample's embankment layer on line 220 and its
// load row on 380. VNQKNT.CAL: the submerged weights of study point Sec.1's layers on line 22.
// VNQBLK.CAL: the coverage sample's cellular block opens on line 3, its fill layers' submerged
// unit weights on line 33.
const std::map<std::string, std::vector<Breach>> kUnitWeightBreaches = {
    {"block_gamma",
     {{"superstructure 2.26 wet for 22.6", "caisson",
       [](Project& p) { p.BlkDat[1].NinGamma[0] = 2.26; },
       "  ブロックB   湿潤 = 2.260 ,   水中 = 13.900",
       "(VNQBLK.CAL) の 73 行目 2 番目のブロックBの水中の単位体積重量 13.9 が湿潤の単位体積重量 "
       "2.26 以上です。"}}},
    {"fill_gamma",
     {{"sand fill saturated 0, 10 in water: no void", "caisson",
       [](Project& p) {
         p.BlkDat[0].KsnLyrGammaSat[1] = 0.0;
         p.BlkDat[0].KsnLyrGammaSub[1] = 10.0;
       },
       "  ブロックA   第2層 中詰砂   飽和 = 0.000 ,   水中 = 10.000",
       "(VNQBLK.CAL) の 33 行目 2 番目のブロックAの中詰め層2の水中の単位体積重量 10 "
       "が同じ層の飽和の単位体積重量 0 以上です。"},
      {"cellular fill 21 in water, 20 saturated", "coverage",
       [](Project& p) { p.BlkDat[0].KsnLyrGammaSub[0] = 21.0; },
       "  ブロックA   第1層 中詰石   飽和 = 20.000 ,   湿潤 = 18.000 ,   水中 = 21.000",
       "(VNQBLK.CAL) の 33 行目 1 番目のブロックAの中詰め層1の水中の単位体積重量 21 "
       "が同じ層の飽和の単位体積重量 20 以上です。"},
      {"cellular fill 19 in water, 18 wet", "coverage",
       [](Project& p) { p.BlkDat[0].KsnLyrGammaSub[0] = 19.0; },
       "  ブロックA   第1層 中詰石   飽和 = 20.000 ,   湿潤 = 18.000 ,   水中 = 19.000",
       "(VNQBLK.CAL) の 33 行目 1 番目のブロックAの中詰め層1の水中の単位体積重量 19 "
       "が同じ層の湿潤の単位体積重量 18 以上です。"}}},
    {"backfill_gamma",
     {{"single layer 19 in water, 18 wet", "caisson",
       [](Project& p) { p.HaimenGamma[0][1] = 19.0; }, "  背面土   γt = 18.000 ,   γ' = 19.000",
       "(VNQJKN.CAL) の 40 行目 1 番目の背面土の水中の単位体積重量 19 が湿潤の単位体積重量 18 "
       "以上です。"},
      {"layer 2 of point Sec.1 25 in water", "coverage",
       [](Project& p) { p.KntDat[0].LyrGamma[1][1] = 25.0; },
       "  検討点 Sec.1 第2層   γt = 18.000 ,   γ' = 25.000",
       "(VNQKNT.CAL) の 22 行目 2 番目の検討点Sec.1の第2層の水中の単位体積重量 25 が湿潤の単位体積"
       "重量 18 以上です。"},
      {"layer 2 of point Sec.1 19 in water, 18 saturated", "coverage",
       [](Project& p) {
         p.KntDat[0].LyrGamma[1] = {21.0, 19.0, 18.0};
       },
       "  検討点 Sec.1 第2層   γsat = 18.000 ,   γ' = 19.000",
       "(VNQKNT.CAL) の 22 行目 2 番目の検討点Sec.1の第2層の水中の単位体積重量 19 が飽和の単位体積"
       "重量 18 以上です。"}}},
    {"ground_gamma",
     {{"mound 19 in water, 18 in air", "caisson", [](Project& p) { p.JbDat[0].GammaA[1] = 19.0; },
       "  A断面   γa = 18.000 ,   γa' = 19.000",
       "(VNQJKN.CAL) の 43 行目 2 番目の地盤A断面のγaの水中の単位体積重量 19 が水上の単位体積重量 "
       "18 以上です。"},
      {"layer below the mound 18 in water, 18 in air", "caisson",
       [](Project& p) { p.JbDat[0].GammaB[1] = 18.0; }, "  A断面   γb = 18.000 ,   γb' = 18.000",
       "(VNQJKN.CAL) の 44 行目 2 番目の地盤A断面のγbの水中の単位体積重量 18 が水上の単位体積重量 "
       "18 以上です。"}}},
    {"embankment_gamma",
     {{"embankment 20 in water, 18 in air", "coverage",
       [](Project& p) { p.MoritsuchiLayGammaW[0] = 20.0; }, "  第1層   γ = 18.000 ,   γ' = 20.000",
       "(VNQJKN.CAL) の 220 行目 3 番目の盛土の第1層の水中の単位体積重量 20 が水上の単位体積重量 "
       "18 以上です。"}}},
    {"pull_out_gamma",
     {{"load row 25 in water, 24 above", "coverage", [](Project& p) { p.SnakaGammaW[0] = 25.0; },
       "  載荷重1   水上 = 24.000 ,   水中 = 25.000",
       "(VNQJKN.CAL) の 380 行目 4 番目の載荷重1の水中の単位体積重量 25 が水上の単位体積重量 24 "
       "以上です。"}}},
    // The coverage sample's load row runs from 0 up to 2; its lowest residual water level is 0.6.
    {"pull_out_gamma_dry",
     {{"load row without a weight above water", "coverage",
       [](Project& p) { p.SnakaGamma[0] = 0.0; },
       "  載荷重1   上側 = 2.000 ,   R.W.L. = 0.600 ,   水上 = 0.000 ,   水中 = 13.900", ""}}},
    // The superstructure from +1.0 up to +3.0 reaches below H.W.L. 2.0.
    {"block_buoyancy",
     {{"superstructure 22.6 saturated, 20 in water: 2.6 for 10.1", "caisson",
       [](Project& p) {
         p.BlkDat[1].NinGamma = {22.6, 20.0, 22.6};
       },
       "  ブロックB   飽和 = 22.600 ,   水中 = 20.000 ,   差 = 2.600 ,   水の単位体積重量 = 10.100",
       ""}}},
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
    std::vector<Breach> breaches;
    for (const auto* table : {&kBreaches, &kUnitWeightBreaches})
      if (const auto found = table->find(r->key); found != table->end())
        breaches.insert(breaches.end(), found->second.begin(), found->second.end());
    if (breaches.empty()) {
      ADD_FAILURE() << "no sample project breaks the relation " << r->key;
      continue;
    }
    for (const Breach& b : breaches) {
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
