// The five design-condition pages of the input check list: which line each switch chooses and
// the values it prints. Expected lines come from the list's own printf formats.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/echo/write_chklst.h"
#include "tests/engine/echo/chklst_support.h"

namespace {

using chk_test::u;
using eng::g;
using Lines = std::vector<std::string>;

// The design-condition writer gives all its pages in one call, so pages() takes no writer and each
// test picks the page it needs by a zero-based index. As in the other echo tests, the tables g
// must be filled before the call.
class DesignPages : public chk_test::TablesTest {
protected:
  std::vector<Lines> pages() {
    plat::LineWriter w;
    eng::chk_jkn_pages(w);
    return chk_test::pages_of(chk_test::lines_of(w));
  }
};

TEST_F(DesignPages, FivePagesEachOpenedByTwoEmptyLinesAndHeading) {
  // The writer object is kept because both its split lines and its raw bytes are examined.
  plat::LineWriter w;
  eng::chk_jkn_pages(w);
  Lines all = chk_test::lines_of(w);
  auto p = chk_test::pages_of(all);
  // Stops the test before the loop below indexes five pages.
  ASSERT_EQ(p.size(), 5u);
  const char* headings[] = {"【設計条件-1】", "【設計条件-2】", "【設計条件-3】", "【設計条件-4】",
                            "【設計条件-5】"};
  for (int i = 0; i < 5; ++i) {
    // The first four lines are copied by iterator, so a shorter page would read past its end.
    ASSERT_GE(p[i].size(), 4u);
    EXPECT_TRUE(chk_test::same_lines(Lines(p[i].begin(), p[i].begin() + 4),
                                     (Lines{"", "", headings[i], ""})))
        << i;
  }
  EXPECT_EQ(all.front(), "@-1");
  // Line ends are checked on the raw bytes, as the split lines no longer show whether CRLF was
  // written.
  EXPECT_TRUE(qlv_test::all_lines_crlf(w.bytes()));
}

// These two pages are compared whole, so an extra, missing or misplaced line fails too, which the
// search for a run in SwitchesChooseTheirLines would not notice.
TEST_F(DesignPages, PagesThreeAndFourWhole) {
  g.rwl_seis_cont = 1;
  // Value 2 selects the rule that takes W at the lowest action point of the lowest study level.
  // Its text continues on a second line.
  g.sur_w_rule = 2;
  g.e_neg_rev = 1;
  // Fixes the back-side angle at 30 degrees with θ = 0. The line above it on the page is governed
  // by a separate switch, e_neg_angle_sw.
  g.back_angle_sw = 1;
  g.pu_rule = 1;
  // The first line of each of these three (a new project takes the second).
  g.doatsu_kei_sw = g.e_neg_angle_sw = g.jib2_reaction_sw = 0;
  auto p = pages();
  ASSERT_EQ(p.size(), 5u);
  EXPECT_TRUE(chk_test::same_lines(
      p[2],
      (Lines{"", "", "【設計条件-3】", "",
             u(" ◎ 土圧係数                           ") + "土圧合力より水平(cos)／鉛直(sin)を計算",
             u(" ◎ 地震時残留水位での土圧強度         ") + "連続",
             u(" ◎ 土圧鉛直力 sin(ψ+δ)<0 の場合     ") + "－値で計算",
             u(" ◎ 上載荷重複数作用時                 ") + "最下検討面の最下土圧作用点で求めたＷを",
             u("                                       全ての土層で使用"),
             u(" ◎ 残留水圧下端                       ") + "検討面まで作用"})))
      << chk_test::joined(p[2]);
  EXPECT_TRUE(chk_test::same_lines(
      p[3], (Lines{"", "", "【設計条件-4】", "",
                   u(" ◎ 偏心量 e<0 の場合の反力         ") + "偏心の方向を逆にする",
                   u(" ◎ 偏心量 e<0 の場合の分散角       ") + "30ﾟ+θ,30ﾟ-θ (θ=tan-1(H/V) )",
                   u(" ◎ 背面側分散角                    ") + "30ﾟ    (θ=0 )",
                   u(" ◎ ２層目の地盤反力計算方法        ") + "１層目の地盤反力より求める",
                   u(" ◎ 引き波時揚圧力                  ") + "全ての検討面でpuの値を使用"})))
      << chk_test::joined(p[3]);
}

// One switch setting and the run of lines it must give on a design page.
struct LineCase {
  // Shown by SCOPED_TRACE, so a failure inside the common loop tells which entry it belongs to.
  const char* name;
  // Changes the shared tables after they have been reset. A plain function pointer holds the
  // lambda, which works only while the lambda captures nothing.
  void (*set)();
  // Zero-based, so 0 is 【設計条件-1】 and 4 is 【設計条件-5】.
  int page;
  // A function rather than a stored list, so the expected text is formatted when the case runs and
  // not while the static table is being set up.
  Lines (*want)();
};

// To cover another switch, add an entry here. Each one names just the lines it affects, and these
// must stand together on the page in the given order.
const LineCase kLineCases[] = {
    {"JobNamePaddedTo64Bytes", [] { std::strcpy(g.gyomu_nm, chk_test::sj("岸壁改良").c_str()); }, 0,
     [] { return Lines{u(" ◎ 業務名称 [%-64s]", chk_test::sj("岸壁改良").c_str())}; }},
    {"FishingPortStandard", [] { g.kijun = 2; }, 0,
     [] { return Lines{u(" ◎ 設計基準                               漁港基準")}; }},
    {"UnknownStandardIsRoadAndRiver", [] { g.kijun = 7; }, 0,
     [] { return Lines{u(" ◎ 設計基準                               道路、河川基準")}; }},
    {"PartialFactorsOn", [] { g.psf_method = 1; }, 0,
     [] { return Lines{u(" ◎ 部分係数を考慮した検討                 検討する  ")}; }},
    {"CaseRowsWithTideAndRwl",
     [] {
       // Cases are numbered tide * 3 + state: 3 is H.W.L. normal and 5 is H.W.L. receding wave.
       // The H.W.L. row must read 1, 0, 1.
       g.case_sw[3] = 1, g.case_sw[5] = 1;
       // Levels are indexed by tide, not by case, so index 1 goes with cases 3 to 5.
       g.case_tide[1] = 1.8, g.case_rwl[1] = -0.25;
       g.case_tide[2] = 0.9;
       std::strcpy(g.case_tide_nm[2], chk_test::sj("朔望平均").c_str());
     },
     0,
     [] {
       // The rows of tides without any active case print as well, with zero flags and their
       // levels.
       return Lines{
           u("  ◇ L.W.L.                       %1d       %1d       %1d       %+7.3f   %+7.3f", 0, 0,
             0, 0.0, 0.0),
           u("  ◇ H.W.L.                       %1d       %1d       %1d       %+7.3f   %+7.3f", 1, 0,
             1, 1.8, -0.25),
           u("  ◇ 任意潮位                     %1d       %1d       %1d       %+7.3f   %+7.3f", 0, 0,
             0, 0.9, 0.0),
           u("     任意潮位名称                 [%s]", chk_test::sj("朔望平均").c_str())};
     }},
    {"GivenApparentSeismicCoefficient",
     [] {
       g.kh_doatsu = 0.15, g.kh_kansei = 0.12;
       // Value 1 prints the given coefficient in brackets. The next two entries show 3 choosing
       // the Arai-Yokoi formula and 2 the other one.
       g.mikake_kh_sw = 1, g.kh_mikake = 0.25;
     },
     0,
     [] {
       return Lines{u(" ◎ 設計震度"), u("  ◇ 土圧用                                %8.3f", 0.15),
                    u("  ◇ 慣性力用                              %8.3f", 0.12),
                    u(" ◎ 見かけの震度                           入力値を使用 [%6.3f]", 0.25)};
     }},
    {"AraiYokoiFormula", [] { g.mikake_kh_sw = 3; }, 0,
     [] { return Lines{u(" ◎ 見かけの震度                           荒井･横井の提案式使用")}; }},
    {"NikenFormulaForAnyOtherValue", [] { g.mikake_kh_sw = 2; }, 0,
     [] { return Lines{u(" ◎ 見かけの震度                           二建の提案式使用")}; }},
    {"HydrodynamicPressureOnlyWithSeismicCases",
     [] {
       // Both are needed. ConditionalLinesLeftOut sets jkn_seismic_on to 2 with dosui_sw still 1,
       // and the line disappears.
       g.jkn_seismic_on = 1, g.dosui_sw = 1;
       // The ground switch adds the given level to the end of its line, printed with a sign as
       // -12.500.
       g.dosui_ground_sw = 1, g.dosui_ground_lv = -12.5;
     },
     0,
     [] {
       return Lines{u(" ◎ 地震時動水圧                           考慮する  "),
                    u(" ◎ 動水圧計算時水深Ｈにおける地盤高       入力位置を使用  %+8.3f", -12.5)};
     }},
    {"GivenLevelsAndWidths",
     [] {
       g.gamma_w = 10.1;
       g.jkn_top_sw = 1, g.jkn_top_lv = 3.5;
       // A given width also brings in a second line, which explains that it applies to the lowest
       // study point.
       g.base_width_sw = 1, g.base_width = 12.25;
       // Set explicitly so that the automatic text does not depend on what the reset leaves in
       // this switch.
       g.hatsu_low_sw = 0;
     },
     0,
     [] {
       return Lines{
           u(" ◎ 水の単位体積重量                       %8.2f (kN/m$U3$Z)", 10.1),
           u(" ◎ 天端高                                 入力位置を使用  [%+8.3f]", 3.5),
           u(" ◎ 反力計算時底面幅                       入力幅を使用    [%8.3f] m", 12.25),
           u("   入力幅は最下段の検討点、他の検討点は関連ブロックの角から（なければ入力幅）"),
           u(" ◎ 波圧作用下限高                         自動(壁体底面)")};
     }},
    {"GivenResultantsTideTrialNamingRounding",
     [] {
       g.doatsu_input = 2;
       g.tide_trial_sw = 1, g.tide_trial_pitch = 0.5;
       // Switch 1 gives rounding rule B, and 0 gives rule A, as ConditionalLinesLeftOut checks.
       g.knt_name_sw = 1, g.marume_rule_sw = 1;
       // The overturning line appears under the road and river standard. With kijun = 1 the same
       // tento_d_sw prints nothing.
       g.kijun = 3, g.tento_d_sw = 1;
     },
     0,
     [] {
       return Lines{
           u(" ◎ 土圧計算                               土圧入力値を使用"),
           u(" ◎ L.W.L.からH.W.L.まで検討               指定ピッチで検討する %8.3f", 0.5),
           u(" ◎ 検討点表記                             Sec.1 , Sec.2 ..."),
           u(" ◎ 丸め方法                               四捨五入（JIS Z8401 規則B）"),
           u(" ◎ 道路、河川基準での転倒照査方法         合力作用位置までの距離 d による照査")};
     }},
    {"SafetyFactorsWithToePressureInWiderColumns",
     [] {
       // The row is the kind of check and the column the state, 0 normal and 1 seismic.
       g.sf_tbl[5][0] = 1.2, g.sf_tbl[5][1] = 1.0;
       // Toe pressures are far larger than safety factors: 600.00 takes six places, so this row
       // uses %6.2f where its neighbours use %5.2f.
       g.sf_tbl[6][0] = 600, g.sf_tbl[6][1] = 750.5;
       g.sf_hensin[0] = 1.1, g.sf_hensin[1] = 0.0; // a seismic factor left out prints 0
     },
     1,
     [] {
       return Lines{u("  ◇ 支 持 力(SCP地盤:粘)                  %5.2f     %5.2f", 1.2, 1.0),
                    u("  ◇ 許容端趾圧                           %6.2f    %6.2f", 600.0, 750.5),
                    u("  ◇ 偏心傾斜荷重                          %5.2f     %5.2f", 1.1, 0.0)};
     }},
    {"SurchargeOneSetPerState",
     [] {
       // Index 4 is the last surcharge row. The expected run starts with the untouched row before
       // it and ends with the line after the table, which shows that unset rows print as zeros.
       g.jskajyu_x1[4] = 2.0, g.jskajyu_x2[4] = 30.0;
       // In this mode the second index is the state: normal, seismic, receding wave.
       g.jskajyu_q[4][0] = 10, g.jskajyu_q[4][1] = 5, g.jskajyu_q[4][2] = 7.5;
     },
     1,
     [] {
       return Lines{
           u("                     %7.3f～%7.3f   %7.3f  %7.3f  %7.3f", 0.0, 0.0, 0.0, 0.0, 0.0),
           u("                     %7.3f～%7.3f   %7.3f  %7.3f  %7.3f", 2.0, 30.0, 10.0, 5.0, 7.5),
           "", u(" ◎ 壁体上の上載荷重を考慮した支持力計算        計算しない")};
     }},
    {"SurchargePerCaseInThreeTideLines",
     [] {
       // Now the second index of jskajyu_q is the case number, so one surcharge row takes three
       // lines, one for each tide.
       g.jskajyu_case_sw = 1;
       g.jskajyu_x1[1] = 1.5, g.jskajyu_x2[1] = 9.0;
       // The value c + 1 makes each cell recognisable: L.W.L. shows 1, 2, 3, H.W.L. 4, 5, 6 and
       // the arbitrary tide 7, 8, 9.
       for (int c = 0; c < eng::kCaseMax; ++c)
         g.jskajyu_q[1][c] = c + 1;
     },
     1,
     [] {
       return Lines{
           u("  ◇ ケース毎に設定する"),
           u("                   作用位置(m)                      作用力(kN/m$U2$Z)"),
           u("                                              常  時   地震時   引波時"),
           u("               %7.3f～%7.3f   L.W.L. 時  %7.3f  %7.3f  %7.3f", 0.0, 0.0, 0.0, 0.0,
             0.0),
           u("                                  H.W.L. 時  %7.3f  %7.3f  %7.3f", 0.0, 0.0, 0.0),
           u("                                 任意潮位時  %7.3f  %7.3f  %7.3f", 0.0, 0.0, 0.0),
           u("               %7.3f～%7.3f   L.W.L. 時  %7.3f  %7.3f  %7.3f", 1.5, 9.0, 1.0, 2.0,
             3.0),
           u("                                  H.W.L. 時  %7.3f  %7.3f  %7.3f", 4.0, 5.0, 6.0),
           u("                                 任意潮位時  %7.3f  %7.3f  %7.3f", 7.0, 8.0, 9.0)};
     }},
    {"SurchargeOnWallAndEmbankment",
     [] {
       g.jskajyu_bearing_sw = 1, g.jskajyu_stab_sw = 1;
       // The angle line is expected together with the embankment line, so both switches are set.
       g.moritsuchi_sw = 1, g.moritsuchi_angle_sw = 1;
     },
     1,
     [] {
       return Lines{u(" ◎ 壁体上の上載荷重を考慮した支持力計算        計算する"),
                    u(" ◎ 壁体上の上載荷重を考慮した滑動/転倒の計算   計算する"), "",
                    u(" ◎ 盛土形状                               盛土形状"),
                    u(" ◎ 盛土形状内の崩壊角                     90度(直上がり)を使用")};
     }},
    {"PullOutWithoutLoadRows", [] { g.snaka_k = 0.6, g.snaka_f = 0.4, g.snaka_q = 20; }, 4,
     [] {
       // The check is off, yet its coefficients are still printed. Without load rows the caption
       // itself ends in なし, and no table follows.
       return Lines{u(" ◎ セルラー抜け出しの検討                     "),
                    u("  ◇ 検討SW                                検討しない"),
                    u("  ◇ 土圧係数 K                            %5.2f", 0.6),
                    u("  ◇ 摩擦係数 f                            %5.2f", 0.4),
                    u("  ◇ 上載荷重                              %5.2f (kN/m2)", 20.0),
                    u("  ◇ 載荷重                                なし"),
                    ""};
     }},
    {"PullOutLoadRowsUnderCaptionOfItsOwn",
     [] {
       g.snaka_sw = 1;
       // The count decides the number of rows. Row 1 is left at zero and only row 2 has values, so
       // the test also sees the numbering start from 1.
       g.snaka_lay_cnt = 2;
       g.snaka_top[1] = 3.0, g.snaka_bot[1] = 1.0, g.snaka_gamma[1] = 18, g.snaka_gamma_w[1] = 10;
     },
     4,
     [] {
       return Lines{
           u("  ◇ 載荷重                                "),
           u("                     標高        単重(水上)  単重(水中)"),
           u("            %1d  %6.3f ～ %6.3f    %6.3f      %6.3f  ", 1, 0.0, 0.0, 0.0, 0.0),
           u("            %1d  %6.3f ～ %6.3f    %6.3f      %6.3f  ", 2, 3.0, 1.0, 18.0, 10.0), ""};
     }},
    {"AnchorValuesAndBlockDivision",
     [] {
       g.ankar_sw = 1;
       g.ankar_x = 4.5, g.ankar_y = -1.25;
       // Tension is indexed by state, and 2 is the receding wave, the third of the three tension
       // lines.
       g.ankar_t[2] = 55.5;
       // The safety factor has lines for the normal and the seismic state only, and index 1 is the
       // seismic one.
       g.ankar_sf[1] = 1.5;
       g.blk_div_dir = 1;
       // The values left out print 0, a new project's given among them.
       g.ankar_alpha = g.ankar_tau_a = g.ankar_tau = g.ankar_sf[0] = 0.0;
       g.ankar_len_unit = g.ankar_len_min = 0.0;
     },
     4,
     [] {
       // The run goes on past the anchor block to the block division line and the empty line after
       // it, which fixes the order of the two groups.
       return Lines{u("  ◇ 検討SW                                検討する"),
                    u("  ◇ 設置位置(x,y)                        (%7.3f,%7.3f)", 4.5, -1.25),
                    u("  ◇ 傾角 α                               %7.3f (度)", 0.0),
                    u("  ◇ 間隔 L                                %7.3f (m)", 0.0),
                    "",
                    u("  ◇ 設計アンカー張力(常  時)              %7.3f (kN/m)", 0.0),
                    u("  ◇                 (地震時)              %7.3f (kN/m)", 0.0),
                    u("  ◇                 (引波時)              %7.3f (kN/m)", 55.5),
                    "",
                    u("  ◇ 許容付着応力度τa                     %7.3f (N/mm2)", 0.0),
                    u("  ◇ アンカー周面の摩擦抵抗τ              %7.3f (N/mm2)", 0.0),
                    u("  ◇ 安全率(常  時)                        %5.1f", 0.0),
                    u("  ◇       (地震時)                        %5.1f", 1.5),
                    u("  ◇ 定着長丸め単位                        %7.3f (m)", 0.0),
                    u("  ◇ 最小定着長                            %7.3f (m)", 0.0),
                    "",
                    u(" ◎ ブロック分割                           横切り"),
                    ""};
     }},
};

TEST_F(DesignPages, SwitchesChooseTheirLines) {
  for (const LineCase& c : kLineCases) {
    SCOPED_TRACE(c.name);
    // All entries share one test, so the tables must return to their starting state before set()
    // changes them. Otherwise the switches of earlier entries would add up.
    chk_test::reset_tables();
    c.set();
    auto p = pages();
    // An ASSERT here leaves the whole test, so the remaining entries are not tried. It protects
    // the index c.page below.
    ASSERT_EQ(p.size(), 5u);
    EXPECT_TRUE(chk_test::has_run(p[c.page], c.want())) << chk_test::joined(p[c.page]);
  }
}

TEST_F(DesignPages, ConditionalLinesLeftOut) {
  g.jkn_seismic_on = 2; // no seismic case
  // Switched on although there is no seismic case, to show that this switch alone does not bring
  // out the line.
  g.dosui_sw = 1;
  g.kijun = 1;
  // Likewise set against a standard that does not use it: kijun = 1 must suppress the overturning
  // line.
  g.tento_d_sw = 1;
  g.marume_rule_sw = 0; // rule A
  auto p = pages();
  // Only part of each caption is searched for, so the line counts as present whatever option text
  // would follow it.
  for (const std::string& l : p[0]) {
    EXPECT_EQ(l.find("地震時動水圧"), std::string::npos) << l;
    EXPECT_EQ(l.find("転倒照査方法"), std::string::npos) << l;
  }
  // The first page ends with the rounding line when the overturning line is not printed.
  EXPECT_EQ(p[0].back(),
            u(" ◎ 丸め方法                               五捨五入（JIS Z8401 規則A）"));
}

} // namespace
