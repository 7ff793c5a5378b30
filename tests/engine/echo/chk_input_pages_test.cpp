// The text pages after the design conditions: ground, study points, other external forces,
// dimension-line points, waves, embankment and given earth pressures.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/echo/chk_input_pages.h"
#include "tests/engine/echo/chklst_support.h"

namespace {

using chk_test::u;
using eng::g;
using Lines = std::vector<std::string>;

// Each test writes values into the shared tables g, runs one page writer against a new LineWriter,
// and compares the text that comes out. The writers take nothing but the LineWriter, so g is their
// only input, and it must be filled before pages() or page() is called. Tests that care about the
// page mark itself, such as "@-1", keep the raw lines instead, because the split into pages drops
// the marks.
class InputPages : public chk_test::TablesTest {
protected:
  // The pages one writer appends.
  static std::vector<Lines> pages(void (*writer)(plat::LineWriter&)) {
    // The writer is a plain function pointer, so any page function taking a LineWriter fits. Its
    // output goes through lines_of into text lines and then through pages_of, which cuts them at
    // the page marks.
    plat::LineWriter w;
    writer(w);
    return chk_test::pages_of(chk_test::lines_of(w));
  }
  // For writers expected to give exactly one page. The count is checked with EXPECT because the
  // ASSERT macros cannot be used in a function that returns a value, so the code runs on after a
  // mismatch.
  static Lines page(void (*writer)(plat::LineWriter&)) {
    auto p = pages(writer);
    EXPECT_EQ(p.size(), 1u);
    // With no page at all an empty list comes back, so p[0] is never read out of range and the
    // caller's comparison fails normally.
    return p.empty() ? Lines{} : p[0];
  }
};

// --- ground

TEST_F(InputPages, NoGroundSectionGivesHeadingAndCountOnly) {
  // Raw lines are needed here: the expected list starts with the mark "@-1", which pages() would
  // have removed.
  plat::LineWriter w;
  eng::chk_jib_pages(w);
  EXPECT_EQ(chk_test::lines_of(w),
            (Lines{"@-1", "", "", "【地盤条件】", "",
                   u(" ◎ 検討断面数                                  %d", 0), ""}));
}

// Two sections of different kinds show both the page split and the layout by type. Type 6 prints
// the rock group with a single depth DS1, type 3 the clay group with DN1 and DN2.
TEST_F(InputPages, EachGroundSectionOnAPageOfItsOwn) {
  g.jib_cnt = 2;
  g.jib_tbl[0].type = 6;
  g.jib_tbl[0].ds[0] = 1.5;
  g.jib_tbl[0].gamma_a[0] = g.jib_tbl[0].gamma_a[1] = 0.0; // unit weights left out print 0
  g.jib_tbl[0].rock_qa = 1200;
  g.jib_tbl[1].type = 3;
  g.jib_tbl[1].clay_k = 2.5;
  plat::LineWriter w;
  eng::chk_jib_pages(w);
  // The unsplit lines are kept beside the pages, since the marks can only be counted before the
  // split.
  Lines all = chk_test::lines_of(w);
  auto p = chk_test::pages_of(all);
  // This must be an ASSERT: p[0] and p[1] are indexed below, and a shorter result would be read
  // out of range.
  ASSERT_EQ(p.size(), 2u);
  // A further section's page has its mark alone, without the two empty lines.
  EXPECT_EQ(std::count(all.begin(), all.end(), "@-1"), 2);
  // The first page is compared whole. It carries the heading and the section count, and it ends on
  // its last value line, while the last section's page closes with an empty line.
  EXPECT_TRUE(chk_test::same_lines(
      p[0],
      (Lines{"", "", "【地盤条件】", "", u(" ◎ 検討断面数                                  %d", 2),
             "", " ◎ 岩盤", u("  ◇ 基礎の根入れ深さ                           DS1  %6.3f", 1.5),
             u("  ◇ 基礎の単位体積重量                         γa  %6.3f    γa' %6.3f", 0.0, 0.0),
             u("  ◇ 岩盤の許容支持力 (kN/m$U2$Z)                   qa   %8.3f", 1200.0)})))
      << chk_test::joined(p[0]);
  // Guards the three fixed indexes that follow.
  ASSERT_GE(p[1].size(), 3u);
  EXPECT_EQ(p[1][0], "");
  EXPECT_EQ(p[1][1], " ◎ 粘性土地盤");
  EXPECT_EQ(p[1][2],
            u("  ◇ 基礎の根入れ深さ                           DN1  %6.3f    DN2  %6.3f", 0.0, 0.0));
  EXPECT_TRUE(chk_test::has_line(
      p[1], u("  ◇ 粘着力増加係数                             ｋ   %6.3f", 2.5)));
  // The empty line that closes the list comes after the last section only.
  EXPECT_EQ(p[1].back(), "");
}

// Type 1 under kijun 2 with most options switched on, so one run of lines covers the formula, the
// N value table, the bearing capacity factors and the mound and excavation widths.
TEST_F(InputPages, SandyGroundWithMeyerhofTableAndFishingPortMethod) {
  g.kijun = 2;
  g.jib_cnt = 1;
  eng::jib_rec& j = g.jib_tbl[0];
  j.type = 1;
  // Value 7 selects the Meyerhof text, which takes two lines. GroundKindsPrintTheirOwnGroups uses
  // 4, which gives a one-line formula instead.
  j.phi_formula = 7;
  j.phi = 31.5;
  // Three levels bound two layers. The first row therefore prints its level alone, and each later
  // row prints a level together with the values of the layer that ends there.
  j.fai_cnt = 3;
  j.fai_lv[0] = -2.0;
  // The writer prints stored figures and does not work them out. The formula on the page would
  // give 25+3.2*sqrt(100*10/(70+36)), about 34.8, yet the expected row shows the 33.2 set here.
  j.fai_lv[1] = -4.0, j.fai_n[1] = 10, j.fai_gamma[1] = 18, j.fai_thk[1] = 2, j.fai_pvo[1] = 36,
  j.fai_phi[1] = 33.2;
  // Only the level is set, so the row must still print all its columns, with zeros.
  j.fai_lv[2] = -6.5;
  // The averages are fields of their own as well: 12.5 is printed although the N values of the two
  // layers are 10 and 0.
  j.fai_n_avg = 12.5, j.fai_phi_avg = 34.1;
  // Switch value 0 is the choice that prints the given factors, so Nγ and Nq appear with the
  // numbers set here.
  j.nr_nq_sw = 0, j.nr = 20, j.nq = 18.4;
  // The first switch picks the method that decides between a finite and an infinite upper layer,
  // the second the rule that takes the smaller γ for the Nq term. Both texts run over two lines.
  j.fp_bearing_sw = 1, j.nq_gamma_sw = 1;
  // One value is set in the outer mound pair and one in the inner excavation pair. The other
  // fields stay 0, so a mix-up of outer and inner, or of width and slope distance, would show.
  j.mound_l1 = 1.5, j.exc_ts2 = 4.25;
  Lines p = page(eng::chk_jib_pages);
  EXPECT_TRUE(chk_test::has_run(
      p, {u("  ◇ φを求める式                               マイヤホフの式"),
          u("                                                φ = 25+3.2*sqrt(100N/(70+pvo'))"),
          u("                                                φ   %6.3f", 31.5),
          u("   □ N値→φ"),
          u("                     標高     N値     単重     層厚       pvo'   φ   "),
          u("                   %+7.2f", -2.0),
          u("                   %+7.2f   %5.1f   %6.2f   %6.2f   %7.2f  %5.1f", -4.0, 10.0, 18.0,
            2.0, 36.0, 33.2),
          u("                   %+7.2f   %5.1f   %6.2f   %6.2f   %7.2f  %5.1f", -6.5, 0.0, 0.0, 0.0,
            0.0, 0.0),
          u("                     平均N値 %5.1f                       平均φ %5.1f", 12.5, 34.1),
          "",
          u("  ◇ 支持力係数算出                             入力値使用"),
          u("                                                Nγ  %6.3f     Nq   %6.3f", 20.0, 18.4),
          u("  ◇ 支持力検討方法                             限界法肩幅より上層地盤が「有限」"),
          u("                                                か「無限」を判定して検討"),
          u("  ◇ 上層地盤が有限の場合のＮq項のγの取り扱い 「基礎捨石のγ」と「在来地盤のγ」の"),
          u("                                                 小さい方を使用"),
          u("  ◇ マウンド法肩幅、法面水平距離(港外側)       ｌ1  %6.3f    ｓ1  %6.3f", 1.5, 0.0),
          u("  ◇ マウンド法肩幅、法面水平距離(港内側)       ｌ2  %6.3f    ｓ2  %6.3f", 0.0, 0.0),
          u("  ◇ 床掘底面法肩幅、法面水平距離(港外側)       tl1  %6.3f    ts1  %6.3f", 0.0, 0.0),
          u("  ◇ 床掘底面法肩幅、法面水平距離(港内側)       tl2  %6.3f    ts2  %6.3f", 0.0, 4.25),
          ""}))
      << chk_test::joined(p);
}

// Each ground type is checked for the groups it prints and also for those it must leave out, by
// comparing has_line with an expected flag.
TEST_F(InputPages, GroundKindsPrintTheirOwnGroups) {
  struct Case {
    int type;
    int kijun;
    bool scp, clay, sandy, fp_method;
  };
  // Columns are type, kijun, then the flags in struct order. Type 2 prints both the clay and the
  // sandy group, type 4 the replacement ratio with the sandy group, type 5 the ratio without
  // either. Only type 3 under kijun 2 is expected to show the old-standard bearing method.
  const Case cases[] = {
      {1, 1, false, false, true, false}, {2, 2, false, true, true, false},
      {3, 2, false, true, false, true},  {4, 1, true, false, true, false},
      {5, 2, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // The loop runs inside a single test, so without this reset the values of one case would carry
    // over into the next.
    chk_test::reset_tables();
    g.kijun = c.kijun;
    g.jib_cnt = 1;
    g.jib_tbl[0].type = c.type;
    // Formula 4 has a text of its own, and that text serves as the sign that the sandy group was
    // printed. Another value would make the search below miss it.
    g.jib_tbl[0].phi_formula = 4;
    Lines p = page(eng::chk_jib_pages);
    EXPECT_EQ(
        chk_test::has_line(p, u("  ◇ 置換率                                     α   %6.3f", 0.0)),
        c.scp);
    EXPECT_EQ(
        chk_test::has_line(p, u("  ◇ 粘着力増加係数                             ｋ   %6.3f", 0.0)),
        c.clay);
    EXPECT_EQ(chk_test::has_line(
                  p, u("  ◇ φを求める式                               φ = sqrt(20･N)+15ﾟ（漁港）")),
              c.sandy);
    EXPECT_EQ(
        chk_test::has_line(p, u("  ◇ 支持力検討方法                             旧基準の方法")),
        c.fp_method);
    // The gamma line of the Nq term belongs to sandy ground of the fishing-port standard only.
    bool nq = false;
    // None of the five cases pairs type 1 with kijun 2, the pair for which
    // SandyGroundWithMeyerhofTableAndFishingPortMethod expects the line. A search for part of the
    // text is enough to prove it absent, whatever the option.
    for (const auto& l : p)
      nq = nq || l.find("Ｎq項") != std::string::npos;
    EXPECT_FALSE(nq);
  }
}

// --- study points

TEST_F(InputPages, StudyPointsWithBlocksActionPointsAndAnchor) {
  g.knt_cnt = 2;
  // The general anchor switch brings in the tension column, and ankar_knt_sw then decides per
  // point. Only index 1 is set, so point a reads 考慮しない and point b 考慮する.
  g.ankar_sw = 1;
  g.ankar_knt_sw[1] = 1;
  g.blk_no[0] = 2; // slot A is labelled C
  g.blk_no[3] = 0; // slot D is labelled A
  eng::knt_rec& a = g.knt_tbl[0];
  a.x = 1.5, a.y = -10.25, a.mu = 0.6;
  // Slots 0 and 3 are linked to point a and must print as "C A": the order follows the slots,
  // while the letters come from blk_no.
  a.blk_sw[0] = 1, a.blk_sw[3] = 1;
  a.dap_n = 2;
  // Both points share x = 5 and differ in y, and the second goes on a line of its own, indented to
  // stand under the first.
  a.dap_x[0] = 5, a.dap_y[0] = 3, a.dap_x[1] = 5, a.dap_y[1] = -10.25;
  eng::knt_rec& b = g.knt_tbl[1];
  b.x = 2, b.y = -5, b.mu = 0.55;
  b.dap_n = 0;
  // Value 1 is the single-layer type, which takes its soil values from haimen_dat. Value 2, used
  // in StudyPointLayersAndNegativeUplift, prints rows per study point instead.
  g.haimen_sw = 1;
  // The second index of delta is the state: 0 normal, 1 seismic. They print on separate lines, as
  // δ and δe.
  g.haimen_dat.phi[0] = 30, g.haimen_dat.delta[0][0] = 15, g.haimen_dat.delta[0][1] = 7.5;
  // Storage order is wet, submerged, saturated, but the page prints saturated first. The stored
  // 18, 10, 20 therefore come out as 20, 18, 10.
  g.haimen_dat.gamma[0][0] = 18, g.haimen_dat.gamma[0][1] = 10, g.haimen_dat.gamma[0][2] = 20;
  Lines p = page(eng::chk_knt_page);
  // Rows after the first in a block have no caption, so 19 blanks bring them under the first row's
  // text.
  const std::string i19(19, ' ');
  EXPECT_TRUE(chk_test::has_run(
      p, {u(" ◎ 検討点一覧                                μ") + "      アンカー張力",
          i19 + u("%c点   (%7.3f,%7.3f)  %5.2f", 'a', 1.5, -10.25, 0.6) + "      考慮しない",
          i19 + u("%c点   (%7.3f,%7.3f)  %5.2f", 'b', 2.0, -5.0, 0.55) + "      考慮する", "",
          u(" ◎ 関連ﾌﾞﾛｯｸ      ") + "a点   C A", i19 + "b点  ", "",
          u(" ◎ 土圧作用点     ") + "a点  " + u(" %d(%7.3f,%7.3f)", 1, 5.0, 3.0),
          std::string(24, ' ') + u(" %d(%7.3f,%7.3f)", 2, 5.0, -10.25),
          // A point without action points still ends its line.
          i19 + "b点  ", "", " ◎ 背面土条件",
          u("  ◇ タイプ                                ") + "単  層",
          u("  ◇ 地表面傾斜角 β (度)                  %6.3f", 0.0),
          u("  ◇ 内部摩擦角   φ (度)                  %6.3f", 30.0),
          u("  ◇ 壁面摩擦角   δ (度)  常  時          %6.3f", 15.0),
          u("                  δe(度)  地震時          %6.3f", 7.5),
          u("  ◇ 単位体積重量 (kN/m$U3$Z)  飽  和          %6.3f", 20.0),
          u("                  (kN/m$U3$Z)  湿  潤          %6.3f", 18.0),
          u("                  (kN/m$U3$Z)  水  中          %6.3f", 10.0), ""}))
      << chk_test::joined(p);
}

// With several layers each study point prints its own soil rows, and the layer limits come from
// the y values of its action points.
TEST_F(InputPages, StudyPointLayersAndNegativeUplift) {
  g.knt_cnt = 2;
  g.haimen_sw = 2;
  g.haimen_dat.beta = 5;
  g.wave_sw = 1;
  for (int i = 0; i < 2; ++i) {
    eng::knt_rec& k = g.knt_tbl[i];
    // Three action points make two layers: 3 to 0 and 0 to -8. The number of rows is one less than
    // the number of points.
    k.dap_n = 3;
    k.dap_y[0] = 3, k.dap_y[1] = 0, k.dap_y[2] = -8;
    k.lay = {}; // only the two values below, the soil a new project gives left out
    // Index 1 is the lower layer. The saturated weight is 20 for point a and 21 for point b, so a
    // writer reading the same point's soil twice would be caught.
    k.lay.phi[1] = 35, k.lay.gamma[1][2] = 20 + i;
  }
  g.neg_uplift_pt[0] = {}; // point a without negative uplift
  // The fields run front x, rear x, front y, rear y, while the page prints pairs. These values
  // must appear as (1.0,-8.0) for the front toe and (9.0,-8.5) for the rear toe.
  g.neg_uplift_pt[1] = {1.0, 9.0, -8.0, -8.5};
  Lines p = page(eng::chk_knt_page);
  // Two level limits followed by φ, δ, δe and the saturated, wet and submerged weights.
  const std::string row = "%7.3f～%7.3f  %5.2f  %5.2f  %5.2f  %5.2f  %5.2f  %5.2f";
  EXPECT_TRUE(chk_test::has_run(
      p,
      {u("  ◇ タイプ                                ") + "複数層",
       u("  ◇ 地表面傾斜角 β (度)                  %6.3f", 5.0),
       u("                                           φ     δ    δe    飽和   湿潤   水中"),
       u("                   %c点 ", 'a') + u(row.c_str(), 3.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0),
       std::string(23, ' ') + u(row.c_str(), 0.0, -8.0, 35.0, 0.0, 0.0, 20.0, 0.0, 0.0),
       u("                   %c点 ", 'b') + u(row.c_str(), 3.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0),
       std::string(23, ' ') + u(row.c_str(), 0.0, -8.0, 35.0, 0.0, 0.0, 21.0, 0.0, 0.0), "",
       u(" ◎ 負の揚圧力     ") +
           u("%c点   前趾点(%7.3f,%7.3f)   後趾点(%7.3f,%7.3f)", 'a', 0.0, 0.0, 0.0, 0.0),
       std::string(19, ' ') +
           u("%c点   前趾点(%7.3f,%7.3f)   後趾点(%7.3f,%7.3f)", 'b', 1.0, -8.0, 9.0, -8.5),
       ""}))
      << chk_test::joined(p);
}

// --- other external forces

TEST_F(InputPages, NoForceAnywhereGivesTheOneSentence) {
  // Every case is switched on, so the single sentence can only result from the lack of registered
  // forces. When another case does have forces, an empty one gets a line of its own, as
  // ForcesOfSwitchedOnCasesOnly shows.
  for (int& sw : g.case_sw)
    sw = 1;
  EXPECT_EQ(page(eng::chk_gai_page),
            (Lines{"", "", "【その他の外力】", "", "    その他の外力は作用しない", ""}));
}

// Covers three situations at once: forces in a case that is off, a case that is on without forces,
// and a case with two forces whose moments are handled differently.
TEST_F(InputPages, ForcesOfSwitchedOnCasesOnly) {
  g.knt_cnt = 3;
  g.case_sw[0] = 0; // forces registered but the case is off
  g.gai_cnt[0] = 1;
  std::strcpy(g.gai_tbl[0][0].name, "OFFCASE");
  g.case_sw[1] = 1; // on, nothing registered
  g.case_sw[7] = 1; // arbitrary tide, seismic
  // Cases are numbered tide * 3 + state, so 7 is 2 * 3 + 1, the third tide in the seismic state.
  g.gai_cnt[7] = 2;
  // The force number is the first index and the case the second.
  eng::gai_rec& f0 = g.gai_tbl[0][7];
  std::strcpy(f0.name, chk_test::sj("係船柱").c_str());
  f0.v = 10, f0.h = -2.5, f0.x = 1, f0.y = 2.5;
  // The four printed factors come from psf[1] to psf[4], in the order sliding, overturning,
  // average and bearing. psf[0] has no column here.
  f0.psf[1] = 1.1, f0.psf[2] = 1.2, f0.psf[3] = 1.3, f0.psf[4] = 1.4;
  // With three study points the flags print as "101", one digit under each letter of "abc". The
  // flag at index 5 must not add a digit, so blanks follow.
  f0.use[0] = 1, f0.use[2] = 1, f0.use[5] = 1; // point 5 is beyond knt_cnt
  eng::gai_rec& f1 = g.gai_tbl[1][7];
  // msw = 1 marks the moments as given, and mv and mh are printed. With msw at 0, as in the first
  // force, the row says 計算値 and shows dashes.
  f1.msw = 1, f1.mv = 3, f1.mh = -4;
  Lines p = page(eng::chk_gai_page);
  // The run checked below covers only part of the page, so a line from the switched-off case could
  // slip by. This loop looks through every line for its name.
  for (const auto& l : p)
    EXPECT_EQ(l.find("OFFCASE"), std::string::npos) << l;
  const std::string factors = "                          %6.2f    %6.2f   %6.3f   %6.2f  ";
  EXPECT_TRUE(chk_test::has_run(
      p,
      {u(" ◎ %s%s ", chk_test::sj("L.W.L. ").c_str(), chk_test::sj(" 地震時 ").c_str()) +
           "     その他の外力は登録されていません",
       "", u(" ◎ %s%s ", chk_test::sj("任意潮位 ").c_str(), chk_test::sj(" 地震時 ").c_str()),
       u("       名    称           鉛直力    水平力     位置X,Y      M計算   鉛直力M   水平力M"),
       u("                          滑動用    転倒用   平均値 支持力用  ") + "abc",
       u("  %-20s %9.3f %9.3f %7.3f,%7.3f", chk_test::sj("係船柱").c_str(), 10.0, -2.5, 1.0, 2.5) +
           u(" 計算値     -----     -----"),
       u(factors.c_str(), 1.1, 1.2, 1.3, 1.4) + "101" + std::string(12, ' '),
       u("  %-20s %9.3f %9.3f %7.3f,%7.3f", "", 0.0, 0.0, 0.0, 0.0) + " 入力値" +
           u(" %9.3f %9.3f", 3.0, -4.0),
       u(factors.c_str(), 0.0, 0.0, 0.0, 0.0) + "000" + std::string(12, ' '), "", ""}))
      << chk_test::joined(p);
}

// --- dimension-line points

TEST_F(InputPages, DimensionPointsInPairedColumns) {
  // The second index is the group and the first the point. Groups 0 and 1 share a block, as do 2
  // and 3, and group 4 stands alone.
  g.sunpo_cnt[0] = 2;
  g.sunpo_x[0][0] = 1, g.sunpo_y[0][0] = 2, g.sunpo_x[1][0] = 3, g.sunpo_y[1][0] = 4;
  g.sunpo_cnt[1] = 1;
  g.sunpo_x[0][1] = -5, g.sunpo_y[0][1] = -6;
  // Group 3 has a point while its partner, group 2, has none. The left column then says 未登録, and
  // 23 blanks (7+7+2+7, the width of the left format) keep the right column in place.
  g.sunpo_cnt[3] = 1;
  g.sunpo_x[0][3] = 7, g.sunpo_y[0][3] = 8;
  Lines p = page(eng::chk_sunpo_page);
  const char* left = "       %7.3f  %7.3f";
  const char* right = "                %7.3f  %7.3f";
  // The longer group sets the number of rows in a block. Groups 0 and 1 hold two points and one,
  // so the second row has its left half only and no padding after it.
  EXPECT_TRUE(chk_test::same_lines(
      p, (Lines{"", "", "【寸法線用構成点】", "",
                u("       ◎ 上部用構成点                 ◎ 下部用構成点"),
                u("           Ｘ       Ｙ") + u("                     Ｘ       Ｙ"),
                u(left, 1.0, 2.0) + u(right, -5.0, -6.0), u(left, 3.0, 4.0), "",
                u("       ◎ 右側用(内側)構成点           ◎ 右側用(外側)構成点"),
                u("           未登録     ") + u("                     Ｘ       Ｙ"),
                std::string(23, ' ') + u(right, 7.0, 8.0), "", u("       ◎ 標高用構成点"),
                u("           未登録     "), ""})))
      << chk_test::joined(p);
}

// When both groups of a pair are empty, the two 未登録 notes are followed directly by the closing
// empty line.
TEST_F(InputPages, DimensionPairWithoutPointsHasNoRows) {
  Lines p = page(eng::chk_sunpo_page);
  EXPECT_TRUE(
      chk_test::has_run(p, {u("       ◎ 上部用構成点                 ◎ 下部用構成点"),
                            u("           未登録     ") + u("                     未登録"), ""}));
}

// --- waves

TEST_F(InputPages, WaveColumnsOnlyForRowsWithTheRecedingWaveCase) {
  g.wave_sw = 1;
  // Receding wave is state 2 of each tide, hence cases 2, 5 and 8. Case 5 stays off, so the H.W.L.
  // column shows dashes in the wave rows.
  g.case_sw[2] = 1; // L.W.L. receding wave
  g.case_sw[4] = 1; // H.W.L. seismic only: its column stays empty
  g.case_sw[8] = 1;
  std::strcpy(g.case_tide_nm[0], "L.W.L.");
  std::strcpy(g.case_tide_nm[1], "H.W.L.");
  std::strcpy(g.case_tide_nm[2], chk_test::sj("任意").c_str());
  // The tide level belongs to the tide, not to the wave, so 1.9 must print even in the column that
  // is otherwise dashed.
  g.case_tide[1] = 1.9;
  // With the length switch at 0 the length is worked out from the period, so the page shows 8 and
  // dashes out the stored 60.
  g.wave_hd[0] = 3.2, g.wave_t[0] = 8, g.wave_l[0] = 60;
  // The reverse of the first column: the length is given directly, so 75 prints and the stored
  // period 9 is dashed out.
  g.wave_len_sw[2] = 1, g.wave_t[2] = 9, g.wave_l[2] = 75;
  // This switch works in the negative: 1 leaves uplift out and 0 takes it into account.
  g.uplift_off[2] = 1;
  Lines p = page(eng::chk_wave_page);
  // Takes the place of a number in a column where the value does not apply, so that the columns to
  // its right keep their position.
  const char* off = "  ──────";
  const char* v = "  %12.3f";
  EXPECT_EQ(p,
            (Lines{"", "", "【波条件】", "",
                   u(" ◎ 波圧公式                          ") + "p'=0.5･w･H  ", "", " ◎ 諸条件",
                   u("                                      %12s  %12s  %12s", "L.W.L.", "H.W.L.",
                     chk_test::sj("任意").c_str()),
                   u("      潮  位                          %12.3f  %12.3f  %12.3f", 0.0, 1.9, 0.0),
                   u("      設計波高 ＨD                  ") + u(v, 3.2) + u(off) + u(v, 0.0),
                   u("      波長ＳＷ                      ") + u("    Ｔより計算") + u(off) +
                       u("    Ｌ直接入力"),
                   u("      周期   Ｔ                     ") + u(v, 8.0) + u(off) + u(off),
                   u("      波長   Ｌ                     ") + u(off) + u(off) + u(v, 75.0),
                   u("      ｈでの海底高さ                ") + u(v, 0.0) + u(off) + u(v, 0.0),
                   u("      ｄでの海底高さ                ") + u(v, 0.0) + u(off) + u(v, 0.0),
                   u("      揚圧力ＳＷ                    ") + u("      考慮する") + u(off) +
                       u("    考慮しない"),
                   u("      残留水圧ＳＷ                  ") + u("      考慮する") + u(off) +
                       u("      考慮する"),
                   ""}))
      << chk_test::joined(p);
}

// --- embankment

TEST_F(InputPages, EmbankmentPointsAndLayers) {
  g.moritsuchi_cnt = 2;
  // Point 0 stays at the origin and must still be printed, since the count and not the values
  // decides how many rows appear.
  g.moritsuchi_x[1] = 12.5, g.moritsuchi_y[1] = 4;
  g.moritsuchi_lay_cnt = 1;
  // The members are the layer's upper limit, γ and γ', the same order as the printed columns.
  g.moritsuchi_lay[0] = {4.0, 18.0, 10.0};
  // The raw lines are compared because the expected list begins with "@-2", a different mark from
  // the "@-1" of the ground pages.
  plat::LineWriter w;
  eng::chk_moritsuchi_page(w);
  Lines all = chk_test::lines_of(w);
  EXPECT_TRUE(chk_test::same_lines(
      all,
      (Lines{"@-2", "", "", "【盛土形状】", "", u(" ◎ 盛土形状構成点       No       Ｘ         Ｙ"),
             u("                         %2d    %7.3f    %7.3f", 1, 0.0, 0.0),
             u("                         %2d    %7.3f    %7.3f", 2, 12.5, 4.0), "", "",
             u(" ◎ 盛土土層         層上限       γ         γ' "),
             u("                    %7.3f     %6.3f     %6.3f", 4.0, 18.0, 10.0), ""})))
      << chk_test::joined(all);
}

// --- given earth pressures

TEST_F(InputPages, GivenIntensitiesUnderTheNameOfTheirOwnCase) {
  // Value 1 prints pressure intensities with their levels. Value 2, used in
  // GivenResultantsOnePerStudyPoint, prints forces and moments under another heading.
  g.doatsu_input = 1;
  g.knt_cnt = 1;
  // Two action points enclose one interval, so each case gives a single row.
  g.knt_tbl[0].dap_n = 2;
  g.case_sw[2] = 1; // L.W.L. receding wave
  g.case_sw[3] = 1; // H.W.L. normal
  g.case_sw[8] = 1; // arbitrary tide, receding wave
  // All cases are filled, including those that are off, each with figures made from its own
  // number. A block that reads the wrong case, or a case that should not print, then shows at
  // once.
  for (int c = 0; c < eng::kCaseMax; ++c) {
    g.dap_in_tbl[c][0].lv[0][0] = c;
    // Level index 0 is the upper limit and pressure index 1 the lower one. Case 8 must therefore
    // print 8.000 in the first column and 80.000 in the last.
    g.dap_in_tbl[c][0].p[0][1] = 10 * c;
  }
  plat::LineWriter w;
  eng::chk_dap_page(w);
  Lines all = chk_test::lines_of(w);
  const char* row = "           %c       %+8.3f    %+8.3f     %8.3f    %8.3f  ";
  // Builds the five lines expected for one case. The case number c also gives the values, matching
  // the way the table was filled above.
  auto block = [&](const char* state, const char* tide, int c) {
    return Lines{u("   ◎ %s %s", chk_test::sj(state).c_str(), chk_test::sj(tide).c_str()),
                 u("                  作用レベル  作用レベル    土圧強度    土圧強度  "),
                 u("        検討点       上限        下限         上限        下限    "),
                 u(row, 'a', double(c), 0.0, 0.0, 10.0 * c), ""};
  };
  // Five heading lines come first, then one block per switched-on case in rising case order.
  Lines want = {"@-2", "", "", "【土圧強度】", ""};
  for (const Lines& b :
       {block("引波時", "L.W.L.", 2), block("常  時", "H.W.L.", 3), block("引波時", "任意潮位", 8)})
    want.insert(want.end(), b.begin(), b.end());
  EXPECT_EQ(all, want) << chk_test::joined(all);
  // The Part's own sub-headings stay byte for byte where they name the case rightly.
  EXPECT_EQ(want[5 + 5], u("   ◎ 常  時 H.W.L."));
}

TEST_F(InputPages, GivenResultantsOnePerStudyPoint) {
  g.doatsu_input = 2;
  g.knt_cnt = 2;
  g.case_sw[1] = 1;
  // The first index is the case and the second the study point. Setting only the first and last of
  // the four resultants fixes the column order, and point a must still get a row of zeros.
  g.dap_in_tbl[1][1].res[0] = 50, g.dap_in_tbl[1][1].res[3] = -12.5;
  Lines p = page(eng::chk_dap_page);
  const char* row = "           %c      %9.3f   %9.3f    %9.3f   %9.3f   ";
  EXPECT_TRUE(chk_test::same_lines(
      p, (Lines{"", "", "【土圧】", "", u("   ◎ 地震時 L.W.L."),
                u("                                           土圧水平力  土圧鉛直力  "),
                u("        検討点    土圧水平力  土圧鉛直力   モーメント  モーメント  "),
                u(row, 'a', 0.0, 0.0, 0.0, 0.0), u(row, 'b', 50.0, 0.0, 0.0, -12.5), ""})))
      << chk_test::joined(p);
}

} // namespace
