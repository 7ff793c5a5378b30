// The self-weight stage: which piece sets and study-point tables it fills, the related-block
// check file, the design-value flags and the capacity stops.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/pass_files.h"
#include "engine/core/tables.h"
#include "engine/input/cal_labels.h"
#include "engine/weight/calc_jijyu.h"
#include "engine/weight/div_blk.h"
#include "engine/weight/jijyu_tables.h"
#include "platform/cp932.h"
#include "rules/relations/blocks.h"
#include "tests/engine/weight/ksn_fixture.h"
#include "tests/engine/weight/weight_fixture.h"

namespace {

using eng::g;
using eng::jijyu_pc;
using eng::knt_jf_tbl;

class CalcJijyu : public qlv_test::WeightTest {};

TEST_F(CalcJijyu, RectanglesOfEqualUnitWeightsAreTideFree) {
  rectangle(0, 0.0, 0.0, 2.0, 3.0, 22.6, 22.6);
  rectangle(1, 0.0, -3.0, 3.0, 3.0, 22.6, 22.6);
  rectangle(2, 5.0, -3.0, 1.0, 1.0, 18.0, 20.0); // different unit weights, but related to none
  point(0, 0.0, 0.0, {0});
  point(1, 0.0, -3.0, {0, 1});
  g.case_sw[0] = g.case_sw[12] = 0; // tide row 0 inactive: entry 0 is filled all the same
  g.case_sw[3] = g.case_sw[4] = g.case_sw[13] = 1;
  g.case_rwl[0] = -1.5;

  eng::calc_jijyu();

  EXPECT_EQ(eng::jijyu_tide_free, 1);
  ASSERT_EQ(jijyu_pc[0].pc_cnt, 2); // the unrelated block gives no piece
  EXPECT_EQ(jijyu_pc[0].pc[0].blk, 0);
  EXPECT_EQ(jijyu_pc[0].pc[1].blk, 1);
  for (int t = 1; t < eng::kTideMax; ++t)
    EXPECT_EQ(jijyu_pc[t].pc_cnt, 0);
  for (int c = 0; c < eng::kPsfCaseMax; ++c) {
    EXPECT_NEAR(knt_jf_tbl[0].jijyu[c][1].sum_wd, 6 * 22.6 + 9 * 22.6, 1e-9);
    EXPECT_NEAR(knt_jf_tbl[0].jijyu_fill[c][1].sum_wd, 6 * 22.6 + 9 * 22.6, 1e-9);
    for (int t = 1; t < eng::kTideMax; ++t) {
      EXPECT_EQ(knt_jf_tbl[t].jijyu[c][1].pc_cnt, 0);
      EXPECT_EQ(knt_jf_tbl[t].jijyu[c][1].sum_wd, 0.0);
    }
  }
}

TEST_F(CalcJijyu, UnitWeightsDifferingWithTheLevelFillEveryActiveRow) {
  rectangle(0, 0.0, 0.0, 2.0, 3.0, 20.0, 22.0);
  point(0, 0.0, 0.0, {0});
  g.case_sw[6] = g.case_sw[14] = 1; // rows 0 and 2 active, row 1 not
  g.case_rwl[0] = 1.0;
  g.case_rwl[2] = 2.0;
  g.case_kh = 0.15;

  eng::calc_jijyu();

  EXPECT_EQ(eng::jijyu_tide_free, 0);
  ASSERT_EQ(jijyu_pc[0].pc_cnt, 1);
  ASSERT_EQ(jijyu_pc[2].pc_cnt, 1);
  EXPECT_EQ(jijyu_pc[1].pc_cnt, 0);
  EXPECT_NEAR(jijyu_pc[0].pc[0].w, 2 * 2 * 20.0 + 2 * 1 * 22.0, 1e-9);
  EXPECT_NEAR(jijyu_pc[2].pc[0].w, 2 * 1 * 20.0 + 2 * 2 * 22.0, 1e-9);
  EXPECT_NEAR(knt_jf_tbl[2].jijyu[0][0].sum_wd, 128.0, 1e-9);
  // An inactive row has records without rows, but with its seismic coefficient.
  EXPECT_EQ(knt_jf_tbl[1].jijyu[0][0].pc_cnt, 0);
  EXPECT_EQ(knt_jf_tbl[1].jijyu[0][0].sum_wd, 0.0);
  EXPECT_DOUBLE_EQ(knt_jf_tbl[1].jijyu[0][0].kh_d, 0.15);
}

TEST_F(CalcJijyu, EveryCallStartsFromClearedTables) {
  rectangle(0, 0.0, 0.0, 2.0, 3.0, 20.0, 22.0);
  rectangle(1, 0.0, -3.0, 2.0, 3.0, 20.0, 22.0);
  point(0, 0.0, -3.0, {0, 1});
  eng::calc_jijyu();
  ASSERT_EQ(jijyu_pc[0].pc_cnt, 2);
  ASSERT_EQ(knt_jf_tbl[0].jijyu[0][0].pc_cnt, 2);

  g.knt_tbl[0].blk_sw[1] = 0;
  g.blk_tbl[0].nin_gamma[0] = 22.0; // now tide-free; row 0 entries must not keep block B
  eng::calc_jijyu();
  EXPECT_EQ(jijyu_pc[0].pc_cnt, 1);
  EXPECT_EQ(jijyu_pc[0].pc[1].blk, -1);
  EXPECT_EQ(knt_jf_tbl[0].jijyu[0][0].pc_cnt, 1);
  EXPECT_EQ(knt_jf_tbl[0].jijyu[0][0].row(0).blk, 0);
  EXPECT_NEAR(knt_jf_tbl[0].jijyu[0][0].sum_wd, 6 * 22.0, 1e-9);
}

// The stage holds only what the run uses: the pieces made, the study points in use and the tide
// rows summed; the buoyancy parts stay empty until their stage fills them. A later pass with
// fewer pieces and points reads as cleared beyond them without clearing the capacity.
TEST_F(CalcJijyu, TablesHoldOnlyThePiecesAndPointsInUse) {
  rectangle(0, 0.0, 0.0, 2.0, 3.0, 22.0, 22.0);
  rectangle(1, 0.0, -3.0, 2.0, 3.0, 22.0, 22.0);
  point(0, 0.0, 0.0, {0});
  point(1, 0.0, -3.0, {0, 1});
  eng::calc_jijyu();
  ASSERT_EQ(eng::jijyu_tide_free, 1); // only row 0 is summed
  EXPECT_EQ(jijyu_pc[0].pc.used(), 2);
  for (int t = 0; t < eng::kTideMax; ++t) {
    for (int c = 0; c < eng::kPsfCaseMax; ++c) {
      const eng::knt_jf_set& s = knt_jf_tbl[t];
      EXPECT_EQ(s.jijyu[c].used(), t == 0 ? 2 : 0) << t << " " << c;
      EXPECT_EQ(s.jijyu_fill[c].used(), t == 0 ? 2 : 0) << t << " " << c;
      EXPECT_EQ(s.furyoku[c].used() + s.furyoku_fill[c].used(), 0);
      EXPECT_EQ(eng::furyoku_pc[c][t].pc.used(), 0);
    }
  }

  g.knt_cnt = 1;
  g.knt_tbl[0].blk_sw[1] = 0;
  eng::calc_jijyu();
  const eng::blk_pc_set& set = jijyu_pc[0];
  EXPECT_EQ(set.pc.used(), 1);
  EXPECT_EQ(set.pc[1].blk, -1); // block B of the first pass is gone
  EXPECT_EQ(set.pc[1].len, 1.0);
  const eng::knt_jf_recs& recs = knt_jf_tbl[0].jijyu[0];
  EXPECT_EQ(recs.used(), 1);
  EXPECT_EQ(recs[0].pc_cnt, 1);
  EXPECT_NEAR(recs[0].sum_wd, 6 * 22.0, 1e-9);
  EXPECT_EQ(recs[1].pc_cnt, 0); // point b of the first pass is gone
  EXPECT_EQ(recs[1].sum_wd, 0.0);
  EXPECT_THROW(recs[1].row(0), std::out_of_range); // so are its rows
  EXPECT_EQ(recs[1].kh_psf, 1.0);
}

// The related-block check file: one line per study point, -99 where a block of the point
// above is missing.
TEST_F(CalcJijyu, RelatedBlockCheckFile) {
  struct Case {
    const char* name;
    std::initializer_list<int> a, b;
    int ok;
    std::string row_a, row_b;
    const char* last;
  };
  const Case cases[] = {
      {"b lacks a block of a",
       {0, 1},
       {1},
       0,
       "a点,0,0,",
       "b点,-99,0,",
       "ブロックチェック  ＯＵＴ"},
      {"b has those of a and one more",
       {0},
       {0, 1},
       1,
       "a点,0,,",
       "b点,0,1,",
       "ブロックチェック  ＯＫ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    rectangle(0, 0.0, 0.0, 1.0, 1.0, 20.0, 20.0);
    rectangle(1, 0.0, -1.0, 1.0, 1.0, 20.0, 20.0);
    point(0, 0.0, 0.0, c.a);
    point(1, 0.0, -1.0, c.b);
    g.knt_name_sw = 1; // the file names the points by letters all the same

    EXPECT_EQ(eng::check_kanren_blk(), c.ok);

    std::string head;
    for (char l = 'A'; l <= 'T'; ++l)
      head += std::string(",") + l;
    std::string tail(18, ',');
    std::string expect =
        head + "\r\n" + c.row_a + tail + "\r\n" + c.row_b + tail + "\r\n" + c.last + "\r\n";
    EXPECT_EQ(qlv_test::read_text(folder() / eng::kKanrenCheckFile), plat::sj(expect));
  }
}

TEST_F(CalcJijyu, TrialPassLeavesTheCheckFileToTheEndOfTheRun) {
  rectangle(0, 0.0, 0.0, 1.0, 1.0, 20.0, 20.0);
  point(0, 0.0, 0.0, {0});
  g.trial_pass = 1;
  EXPECT_EQ(eng::check_kanren_blk(), 1);
  g.trial_pass = 0;
  EXPECT_EQ(eng::kanren_blk_tbl[0][0], 0);
  EXPECT_FALSE(std::filesystem::exists(folder() / eng::kKanrenCheckFile));
  // The run's end writes what the pass kept.
  eng::flush_pass_files();
  const std::string text = qlv_test::read_text(folder() / eng::kKanrenCheckFile);
  EXPECT_NE(text.find("\r\n" + plat::sj("a点,0,")), std::string::npos) << text;
}

TEST_F(CalcJijyu, CheckOutChoosesTheIndependentSums) {
  rectangle(0, 0.0, 0.0, 1.0, 1.0, 20.0, 20.0);
  rectangle(1, 0.0, -1.0, 1.0, 1.0, 20.0, 20.0);
  point(0, 0.0, 0.0, {0, 1});
  point(1, 0.0, -1.0, {1});
  eng::calc_jijyu();
  EXPECT_EQ(eng::kanren_blk_ok, 0);
  const eng::knt_jf_rec& b = knt_jf_tbl[0].jijyu[0][1];
  ASSERT_EQ(b.pc_cnt, 1);
  EXPECT_EQ(b.row(0).blk, 1);
  EXPECT_NEAR(b.sum_wd, 20.0, 1e-9);
  EXPECT_EQ(b.tr_mw_a, 0.0);
}

// jijyu_same: 1 when the weight factors are 1.0, 2 for a receding-wave case equal to its
// normal case; the class "other" counts when such a piece is present.
TEST_F(CalcJijyu, DesignValueFlags) {
  rectangle(0, 0.0, 0.0, 1.0, 1.0, 20.0, 20.0, 0);
  point(0, 0.0, 0.0, {0});
  g.psf_tbl[7][1] = 1.1;  // RC in the normal sliding case
  g.psf_tbl[7][9] = 1.1;  // and in the receding-wave sliding case
  g.psf_tbl[10][2] = 1.2; // "other" in the normal overturning case
  g.psf_tbl[12][5] = 1.3; // seismic coefficient in case 5
  eng::calc_jijyu();
  const eng::knt_jf_set& s = knt_jf_tbl[0];
  EXPECT_EQ(s.jijyu_same[0], 1);
  EXPECT_EQ(s.jijyu_same[1], 0);
  EXPECT_EQ(s.jijyu_same[2], 1); // no piece of class "other"
  EXPECT_EQ(s.jijyu_same[9], 2);
  EXPECT_EQ(s.jijyu_same[10], 2); // 1.0 like case 2 in the classes present
  EXPECT_EQ(s.kh_same[5], 0);
  EXPECT_EQ(s.kh_same[6], 1);

  g.blk_tbl[0].nin_psf = eng::kPsfClassOther;
  eng::calc_jijyu();
  EXPECT_EQ(s.jijyu_same[2], 0);
  EXPECT_EQ(s.jijyu_same[10], 1); // differs from case 2 in the class "other"
  EXPECT_NEAR(s.jijyu[2][0].sum_wd, 24.0, 1e-9);

  // Without an active normal state no receding-wave case takes 2.
  g.case_sw[0] = 0;
  g.case_sw[2] = 1;
  eng::calc_jijyu();
  EXPECT_EQ(s.jijyu_same[9], 0);
  EXPECT_EQ(s.jijyu_same[11], 1);
}

// Every capacity is checked: the run ends with the fatal message and "mode.flg" -1.
TEST_F(CalcJijyu, CapacityOverflowStopsTheRun) {
  rectangle(0, 0.0, 0.0, 1.0, 1.0, 20.0, 20.0);
  eng::blk_pc_set& set = jijyu_pc[0];
  eng::clear_blk_pc_set(set);
  for (int i = 0; i < eng::kPcMax; ++i)
    eng::div_nin_blk(0, set, -1000, 0, 1000, 0, 0);
  auto stop = stop_of([&] { eng::div_nin_blk(0, set, -1000, 0, 1000, 0, 0); });
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->exit_code, 1);
  EXPECT_EQ(stop->text, eng::kPcOverText);
  EXPECT_EQ(stop->mode_flg, "-1\r\n");
  EXPECT_EQ(set.pc_cnt, eng::kPcMax);

  // A comb cut at mid height: 60 members above and 60 below, more than a piece holds. The
  // division's stop names the block, the two parts and what to change, before the piece is full.
  std::vector<qlv_test::Pt> comb = {{0, 0}};
  for (auto p : zigzag(30, 4.0, 5.0))
    comb.push_back(p);
  for (auto p : zigzag(30, 1.0, 0.0, true))
    comb.push_back(p);
  polygon(1, comb, 20.0, 22.0);
  eng::clear_blk_pc_set(set);
  stop = stop_of([&] { eng::div_nin_blk(1, set, -1000, 2.5, 1000, 2.5, 0); });
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->text, std::string("分割数オーバー ブロックB（") + eng::kBlkLabel +
                            " の 0 行目から）の残留水位 2.5 より上と下の部分の合計\n" +
                            eng::rel::block_division_count.because);
  EXPECT_EQ(stop->mode_flg, "-1\r\n");
  EXPECT_EQ(set.pc[0].mem_cnt, 60);

  // An outline the division cannot cut into strips (counter-clockwise) ends the run with the
  // division's message naming the block, whole where its unit weights need no cut.
  polygon(2, {{0, 0}, {3, 0}, {3, 2}, {0, 2}}, 20.0, 20.0);
  eng::clear_blk_pc_set(set);
  stop = stop_of([&] { eng::div_nin_blk(2, set, -1000, 1.0, 1000, 1.0, 0); });
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->exit_code, 1);
  EXPECT_EQ(stop->text,
            std::string(" ERROR:ブロック分割 ブロックC（") + eng::kBlkLabel + " の 0 行目から）");
  EXPECT_EQ(stop->mode_flg, "-1\r\n");
  // Its clockwise neighbour divides.
  polygon(2, {{0, 0}, {0, 2}, {3, 2}, {3, 0}}, 20.0, 20.0);
  eng::clear_blk_pc_set(set);
  EXPECT_FALSE(stop_of([&] { eng::div_nin_blk(2, set, -1000, 1.0, 1000, 1.0, 0); }));

  // Division lines: the full count is kept, the next one stops the run.
  eng::clear_blk_pc_set(set);
  eng::blk_pc_rec& pc = eng::add_blk_pc(set);
  for (int i = 0; i < eng::kPcDivLineMax; ++i)
    eng::add_pc_div_line(pc, i, 1.0, i, 2.0);
  stop = stop_of([&] { eng::add_pc_div_line(pc, 0.0, 0.0, 1.0, 1.0); });
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->text, eng::kPcDivLineOverText);
  EXPECT_EQ(stop->mode_flg, "-1\r\n");
  EXPECT_EQ(pc.div_line_cnt, eng::kPcDivLineMax);
  EXPECT_EQ(pc.div_line[eng::kPcDivLineMax - 1].x2, eng::kPcDivLineMax - 1.0);
}

// A block without a per-metre length, or without a weight class under the partial-factor
// method, stops the run instead of giving an infinite or arbitrary weight.
TEST_F(CalcJijyu, BlocksThatCannotBeWeighedStopTheRun) {
  rectangle(0, 0.0, 0.0, 1.0, 1.0, 20.0, 20.0);
  point(0, 0.0, 0.0, {0});
  g.blk_tbl[0].nin_m_len = 0.0;
  auto stop = stop_of([] { eng::calc_jijyu(); });
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->text, "ブロックAのm換算用延長が0です。");
  EXPECT_EQ(stop->mode_flg, "-1\r\n");

  g.blk_tbl[0].nin_m_len = 1.0;
  g.blk_tbl[0].nin_psf = -1;
  stop = stop_of([] { eng::calc_jijyu(); });
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->text, "ブロックAの部分係数（重量区分）が選択されていません。");

  // The safety-factor method has no class factors: the weight is taken as it is.
  g.psf_method = 0;
  g.psf_tbl[6][1] = 0.0;
  EXPECT_FALSE(stop_of([] { eng::calc_jijyu(); }));
  EXPECT_NEAR(knt_jf_tbl[0].jijyu[1][0].sum_wd, 20.0, 1e-9);
}

// Each kind's members against each other, as the check before a run judges them: the stage
// stops on a related block before it forms a member, naming the block, the member and its size.
// The caisson sample's caisson (footings 1.0 long, chambers 5.4 across and 3.4 along) computes.
TEST_F(CalcJijyu, AMemberTheSizesCannotBuildStopsTheStage) {
  struct Case {
    const char* what;
    std::function<void()> build;
    std::string says; // before "。断面が成り立たないため計算できません。"
  } cases[] = {
      {"caisson footing haunch 11", [] { qlv_test::sample_caisson(0).ksn_haunch[2] = 11.0; },
       "ブロックAのﾌｰﾁﾝｸﾞ 長さ − ﾌｰﾁﾝｸﾞ ﾊﾝﾁ -10 が 0 未満です"},
      {"caisson footing up to the top", [] { qlv_test::sample_caisson(0).ksn_h[2] = 12.4; },
       "ブロックAのフーチングの高さ（ハンチ 0.2 を含む） 12.6 が 高さ 12.5 以上です"},
      {"cellular haunch 2.0",
       [] {
         eng::blk_rec& r = qlv_test::sample_caisson(0);
         r.kind = 3;
         r.ksn_h[1] = r.ksn_haunch[1] = 0.0;
         r.ksn_haunch[0] = 2.0;
       },
       "ブロックAの縦断室1 − 2 × ﾊﾝﾁ 幅 -0.6 が 0 未満です"},
      {"polygon of two vertices",
       [this] {
         polygon(0, {{0, 0}, {0, 1}}, 20.0, 20.0);
       },
       "ブロックAの頂点数 2 が 3 未満です"},
  };
  point(0, 0.0, -11.5, {0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.build();
    const auto stop = stop_of([] { eng::calc_jijyu(); });
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->text,
              c.says + "。断面が成り立たないため計算できません。\n寸法を確認してください。");
    EXPECT_EQ(stop->mode_flg, "-1\r\n");
  }
  qlv_test::sample_caisson(0);
  EXPECT_FALSE(stop_of([] { eng::calc_jijyu(); }));
}

// A member of negative size stops the run naming it: by its own name, else by the family it
// continues with its second line, else by its place in the piece; a layer's member with the
// layer. Once a continued member showed as "部材「」". A huge size shows in the exponent form.
TEST_F(CalcJijyu, MemberStopNamesTheMember) {
  struct Member {
    const char* name;
    const char* note;
    double b, h, l;
  };
  const struct {
    const char* what;
    int kind;
    const char* piece;
    int cont;
    std::vector<Member> members;
    std::string named; // the message's text between the block kind and "と負になり"
  } cases[] = {
      // clang-format off
      {"own name", 2, "ケーソン", 0, {{"側  壁    縦断側", "", -0.5, 1, 1}},
       "部材「側壁縦断側」の幅 B が -0.500"},
      {"family of a fill layer", 2, "中詰砂", 1,
       {{"    鉢巻ハンチ", "     水平 法直", 1, 1, 1}, {"", "", 1, 1, -0.4}},
       "「中詰砂」の部材「鉢巻ハンチ」の長さ L が -0.400"},
      {"family with the member's second line", 2, "ケーソン", 0,
       {{"垂直ハンチ", "", 1, 1, 1}, {"", "      (隔壁部)", 1, -1, 1}},
       "部材「垂直ハンチ(隔壁部)」の高さ H が -1.000"},
      {"place in a named block", 1, "上部工", 0, {{"", "", 1, 1, 1}, {"", "", 1, -0.4, 1}},
       "「上部工」の2番目の部材の高さ H が -0.400"},
      {"place in a block without a name", 1, "", 0, {{"", "", 1, 1, 1}, {"", "", 1, -0.4, 1}},
       "2番目の部材の高さ H が -0.400"},
      // clang-format on
  };
  auto put = [](char* field, std::size_t size, const char* utf8) {
    const std::string t = plat::sj(utf8);
    ASSERT_LT(t.size(), size);
    std::memcpy(field, t.c_str(), t.size() + 1);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    g.blk_tbl[0].kind = static_cast<std::int16_t>(c.kind);
    g.blk_no[0] = 0;
    eng::blk_pc_rec pc;
    eng::clear_blk_pc(pc);
    pc.blk = 0;
    pc.cont = c.cont;
    put(pc.name, sizeof pc.name, c.piece);
    for (const Member& m : c.members) {
      const int i = eng::add_pc_member(pc);
      put(pc.mem[i].name, sizeof pc.mem[i].name, m.name);
      put(pc.mem[i].note, sizeof pc.mem[i].note, m.note);
      pc.mem[i].b = m.b;
      pc.mem[i].h = m.h;
      pc.mem[i].l = m.l;
      pc.mem[i].n = pc.mem[i].div = 1;
    }
    const auto stop = stop_of([&] { eng::calc_pc_weight(pc); });
    ASSERT_TRUE(stop);
    const std::string kind = c.kind == 2 ? "ケーソン" : "矩形ブロック";
    EXPECT_EQ(stop->text, "ブロックAの" + kind + "の" + c.named +
                              " と負になり、断面が成り立ちません。\n寸法を確認してください。");
  }

  eng::blk_pc_rec pc;
  eng::clear_blk_pc(pc);
  pc.blk = 0;
  const int i = eng::add_pc_member(pc);
  put(pc.mem[i].name, sizeof pc.mem[i].name, "底  版");
  pc.mem[i].b = -1e300;
  const auto stop = stop_of([&] { eng::calc_pc_weight(pc); });
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->text, "ブロックAの矩形ブロックの部材「底版」の幅 B が -1E+300 と負になり、"
                        "断面が成り立ちません。\n寸法を確認してください。");
}

} // namespace
