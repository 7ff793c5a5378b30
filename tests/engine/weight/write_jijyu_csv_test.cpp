// The check dumps of the weight and buoyancy pieces and of the study-point sums.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/tables.h"
#include "engine/weight/calc_jijyu.h"
#include "engine/weight/jijyu_tables.h"
#include "engine/weight/write_jijyu_csv.h"
#include "platform/text_file.h"
#include "tests/engine/weight/weight_fixture.h"
#include "tests/support/program_folder.h"

namespace {

using eng::g;

class JijyuCsv : public qlv_test::WeightTest {
protected:
  std::vector<std::string> lines(const char* name) {
    auto bytes = qlv_test::read_text(folder() / name);
    // CR LF throughout: no LF without its CR.
    for (size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\n') {
        EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << name << " at byte " << i;
      }
    }
    auto l = qlv_test::read_lines_utf8(folder() / name);
    EXPECT_TRUE(l) << name;
    return l ? *l : std::vector<std::string>{};
  }
  static int count(const std::vector<std::string>& v, const std::string& s) {
    return static_cast<int>(std::count(v.begin(), v.end(), s));
  }
  static std::vector<std::string> starting_with(const std::vector<std::string>& v,
                                                const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& s : v)
      if (s.rfind(prefix, 0) == 0)
        out.push_back(s);
    return out;
  }

  void run() {
    eng::calc_jijyu();
    eng::write_blk_jijyu_csv();
    eng::write_knt_jijyu_csv();
  }
};

// Tide-free weights with only the H.W.L. row on: one block of row 0 under the L.W.L. label,
// the tide-free line under every case, and the members of the rectangle as printed values.
TEST_F(JijyuCsv, TideFreeWeightsWithOnlyTheHwlRowOn) {
  rectangle(0, 1.0, 0.0, 2.0, 3.0, 24.0, 24.0);
  point(0, 1.0, 0.0, {0});
  g.case_sw[0] = g.case_sw[12] = 0;
  g.case_sw[3] = g.case_sw[13] = 1;
  g.case_rwl[0] = -1.5;
  g.case_rwl[1] = 0.5;
  run();

  auto w = lines(eng::kBlkJijyuCsv);
  ASSERT_GE(w.size(), 10u);
  EXPECT_EQ(w[0], "");
  EXPECT_EQ(w[1], "L.W.L時  RWL=  -1.500m ");
  EXPECT_EQ(w[2], ",【壁体重量】");
  EXPECT_EQ(w[3], ",,〈BLKA〉 caltype=0  部分係数No=0 ");
  EXPECT_EQ(w[4], ",,,名称,B,H,L,係数,個数,V,γ,W,x,y,Wx,Wy");
  EXPECT_EQ(w[5], ",,,,2.000000,3.000000,1.000000,1,1,6.000000,24.000000,144.000000,2.000000,"
                  "1.500000,288.000000,216.000000");
  EXPECT_EQ(w[6], ",,,計,,,,,,6.000000,,144.000000,2.000000,1.500000,288.000000,216.000000");
  EXPECT_EQ(w[7], ",,,m換算(L=1.000),,,,,,,,144.000,,,,");
  EXPECT_EQ(w[9], ",【分割線】");
  EXPECT_EQ(w[10], ",,BLKA,,xs,ys,xe,ye");
  EXPECT_EQ(count(w, ",【壁体重量】"), 1);

  auto k = lines(eng::kKntJijyuCsv);
  EXPECT_EQ(count(k, "潮位に関係なく自重は一定"), eng::kPsfCaseMax);
  EXPECT_EQ(count(k, "H.W.L時  RWL=  +0.500m "), 0);

  // The buoyancy dumps visit the active row of every case.
  auto f = lines(eng::kBlkFuryokuCsv);
  EXPECT_EQ(f[1], "【特性値】 H.W.L時  RWL= +0.500m  kntwtl=1.00×0.000= +0.000m");
  EXPECT_EQ(count(f, ",【壁体浮力】"), eng::kPsfCaseMax);
  auto kf = lines(eng::kKntFuryokuCsv);
  EXPECT_EQ(kf[0], "【特性値】 H.W.L時  RWL= +0.500m ");
}

// Records of the independent sums: the point, the column heads, the pieces and the sums.
TEST_F(JijyuCsv, IndependentLayout) {
  rectangle(0, 1.0, 0.0, 2.0, 3.0, 24.0, 24.0);
  point(0, 1.0, 0.0, {0});
  point(1, 1.0, -1.0, {}); // the check goes OUT
  g.case_kh = 0.15;
  run();
  ASSERT_EQ(eng::kanren_blk_ok, 0);
  auto k = lines(eng::kKntJijyuCsv);
  ASSERT_GE(k.size(), 8u);
  EXPECT_EQ(k[0], "【特性値】");
  EXPECT_EQ(k[1], "潮位に関係なく自重は一定");
  EXPECT_EQ(k[2], ",a点 <  +0.000m 面 >");
  EXPECT_EQ(k[3], ",,,,,,,,,,山と港外,,谷と港内,,,,山と港外,,谷と港内,");
  EXPECT_EQ(k[4],
            ",,要素No,BLKNo,名称,重量,縦断長さ,ｍ単位重量,γw,Wd,X,W･X,X,W･X,,慣性力,Y,W･Y,Y,W･Y");
  EXPECT_EQ(k[5], ",,0,A,BLKA,144.000,1.000,144.000,1.000,144.000,-1.000,-144.000,1.000,144.000,,"
                  "21.600,1.500,32.400,1.500,32.400");
  EXPECT_EQ(k[6], ",,,,,,,,,144.000,,-144.000,,144.000,,21.600,,32.400,,32.400");
  EXPECT_EQ(k[7], ",b点 <  -1.000m 面 >");
}

// Records of the incremental sums, one column further left, with the transfer lines; study
// points named by prefix and number.
TEST_F(JijyuCsv, IncrementalLayout) {
  rectangle(0, 1.0, 0.0, 2.0, 3.0, 24.0, 24.0);
  point(0, 1.0, 0.0, {0});
  point(1, 1.0, -1.0, {0});
  g.case_kh = 0.15;
  g.knt_name_sw = 1;
  std::snprintf(g.sec_prefix, sizeof g.sec_prefix, "Sec.");
  run();
  ASSERT_EQ(eng::kanren_blk_ok, 1);
  auto k = lines(eng::kKntJijyuCsv);
  ASSERT_GE(k.size(), 9u);
  EXPECT_EQ(k[2], ",,,,,,,,,山と港外,,谷と港内,,,Kh=0.150,山と港外,,谷と港内,");
  EXPECT_EQ(k[3],
            ",要素No,BLKNo,名称,重量,縦断長さ,ｍ単位重量,γw,Wd,X,W･X,X,W･X,,慣性力,Y,W･Y,Y,W･Y");
  EXPECT_EQ(k[4], ",0,A,BLKA,144.000,1.000,144.000,1.000,144.000,-1.000,-144.000,1.000,144.000,,"
                  "21.600,1.500,32.400,1.500,32.400");
  EXPECT_EQ(k[5],
            ",Sec.1 <  +0.000m 面 >,,,,,,,144.000,,-144.000,,144.000,,21.600,,32.400,,32.400");
  EXPECT_EQ(k[6], ",,,,,,,,,0.000,0.000,0.000,0.000,,,1.000,21.600,1.000,21.600");
  EXPECT_EQ(k[7],
            ",Sec.2 <  -1.000m 面 >,,,,,,,144.000,,-144.000,,144.000,,21.600,,54.000,,54.000");
  EXPECT_EQ(k[8], ",,,,,,,,,0.000,0.000,0.000,0.000,,,0.000,0.000,0.000,0.000");
}

TEST_F(JijyuCsv, FillDeductedDumpsHoldThreeCases) {
  rectangle(0, 1.0, 0.0, 2.0, 3.0, 20.0, 24.0);
  point(0, 1.0, 0.0, {0});
  g.case_sw[6] = g.case_sw[14] = 1;
  run();
  const std::vector<std::string> cases = {"【特性値】", "【転倒(常時)】", "【滑動(地震時)】"};
  EXPECT_EQ(starting_with(lines(eng::kKntJijyuFillCsv), "【"), cases);
  // Weights by tide row: every active row under its case.
  auto k = lines(eng::kKntJijyuFillCsv);
  EXPECT_EQ(count(k, "L.W.L時  RWL=  +0.000m "), 3);
  EXPECT_EQ(count(k, "任意潮位時  RWL=  +0.000m "), 3);
  auto f = starting_with(lines(eng::kKntFuryokuFillCsv), "【");
  ASSERT_EQ(f.size(), 6u); // two active rows per case
  EXPECT_EQ(f[0], "【特性値】 L.W.L時  RWL= +0.000m ");
  EXPECT_EQ(f[5], "【滑動(地震時)】 任意潮位時  RWL= +0.000m ");
}

// A member name that fills its whole field (no closing NUL) is printed from that field alone,
// not run on into the next member's name.
TEST_F(JijyuCsv, FullWidthMemberNameStaysInItsField) {
  rectangle(0, 1.0, 0.0, 2.0, 3.0, 24.0, 24.0);
  point(0, 1.0, 0.0, {0});
  eng::calc_jijyu();
  eng::blk_pc_rec& pc = eng::jijyu_pc[0].pc[0];
  std::fill(std::begin(pc.mem[0].name), std::end(pc.mem[0].name), 'N');
  pc.mem[1].name[0] = 'Z';
  eng::write_blk_jijyu_csv();

  auto w = lines(eng::kBlkJijyuCsv);
  ASSERT_GE(w.size(), 6u);
  EXPECT_EQ(w[5].substr(0, 3 + eng::kPcNameLen + 1),
            ",,," + std::string(eng::kPcNameLen, 'N') + ",");
}

// A huge length per metre or member size is written in the exponent form, not as 309 digits.
TEST_F(JijyuCsv, HugeValuesInTheExponentForm) {
  rectangle(0, 1.0, 0.0, 2.0, 3.0, 24.0, 24.0);
  point(0, 1.0, 0.0, {0});
  eng::calc_jijyu();
  eng::blk_pc_rec& pc = eng::jijyu_pc[0].pc[0];
  pc.len = 1e308;
  pc.mem[0].b = -1e300;
  eng::write_blk_jijyu_csv();

  auto w = lines(eng::kBlkJijyuCsv);
  ASSERT_GE(w.size(), 8u);
  EXPECT_EQ(w[5], ",,,,-1E+300,3.000000,1.000000,1,1,6.000000,24.000000,144.000000,2.000000,"
                  "1.500000,288.000000,216.000000");
  EXPECT_EQ(w[7], ",,,m換算(L=1E+308),,,,,,,,144.000,,,,");
}

} // namespace
