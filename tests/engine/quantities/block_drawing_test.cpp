// Block shape figures and dimension drawings of caissons and cellular blocks: geometry, sheet
// layout, dimension chains, the figure set, the plot command file and the converter run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/report_file.h"
#include "engine/quantities/ksn_shape.h"
#include "engine/quantities/ksn_views.h"
#include "engine/quantities/write_skjkns_pza.h"
#include "engine/quantities/write_sunpozu_dxf.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "platform/run_child.h"
#include "platform/text_file.h"
#include "tests/engine/weight/ksn_fixture.h"
#include "tests/engine/weight/weight_fixture.h"
#include "tests/support/program_folder.h"

namespace {

using eng::g;
using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

// The caisson sample with its section: footings 1.0 wide (haunch 0.2, height 0.8) on both sides
// of the 12.0 m wall, base at -11.5, so the section is 14.0 x 12.5 like the side view's 15.0 x
// 12.5 and the plan's 14.0 x 15.0. Ten outline points, then 14 per transverse chamber.
eng::blk_rec& drawn_caisson(int slot) {
  eng::blk_rec& r = qlv_test::sample_caisson(slot);
  const float outline[10][2] = {{-1.0f, -11.5f}, {-1.0f, -10.7f}, {-0.2f, -10.7f}, {0.0f, -10.5f},
                                {0.0f, 1.0f},    {12.0f, 1.0f},   {12.0f, -10.5f}, {12.2f, -10.7f},
                                {13.0f, -10.7f}, {13.0f, -11.5f}};
  int n = 0;
  for (const auto& p : outline) {
    r.ksn_vtx_x[n] = p[0];
    r.ksn_vtx_y[n++] = p[1];
  }
  r.ksn_vtx_cnt = 10;
  for (int i = 0; i < 2; ++i) {
    const float x = 0.5f + 5.6f * static_cast<float>(i), c = 5.4f, top = 1.0f, bot = -10.7f;
    const float pts[14][2] = {{x, top},
                              {x, top},
                              {x, top},
                              {x, top},
                              {x, top},
                              {x, bot + 0.2f},
                              {x + 0.2f, bot},
                              {x + c - 0.2f, bot},
                              {x + c, bot + 0.2f},
                              {x + c, top},
                              {x + c, top},
                              {x + c, top},
                              {x + c, top},
                              {x + c, top}};
    for (const auto& p : pts) {
      r.ksn_vtx_x[n] = p[0];
      r.ksn_vtx_y[n++] = p[1];
    }
  }
  return r;
}

class BlockDrawing : public qlv_test::WeightTest {
protected:
  void SetUp() override {
    WeightTest::SetUp();
    g.pdt_no[eng::kPdtSkjkn] = 1;
    plat::set_run_and_wait_hook(&BlockDrawing::record_run);
    runs().clear();
    converter_result() = 0;
  }
  void TearDown() override { plat::set_run_and_wait_hook(nullptr); }

  struct Run {
    fs::path program;
    std::vector<std::string> argv;
    fs::path dir;
    std::string tmp; // "DXF_CONV.TMP" when the converter was started
  };
  static std::vector<Run>& runs() {
    static std::vector<Run> r;
    return r;
  }
  static int& converter_result() {
    static int rc = 0;
    return rc;
  }
  // Records the request and, when it is to succeed, leaves the DXF named on line 5.
  static int record_run(const fs::path& program, const std::vector<std::string>& argv,
                        const fs::path& dir) {
    auto tmp = plat::read_file_bytes(dir / "DXF_CONV.TMP");
    runs().push_back({program, argv, dir, tmp ? *tmp : ""});
    if (converter_result() == 0 && tmp)
      plat::write_file_bytes(tmp->substr(tmp->rfind('\n') + 1), "DXF");
    return converter_result();
  }

  static eng::blk_draw_state shape(int b) {
    eng::blk_draw_state s;
    eng::calc_ksn_shape(b, s);
    eng::calc_shape_extent(b, s);
    return s;
  }
  Lines lines(const char* name) {
    auto l = qlv_test::read_lines_utf8(folder() / name);
    return l ? *l : Lines{};
  }
  void data_path(const std::string& base) {
    plat::write_file_bytes(folder() / "DT_PATH", base + "\r\n");
  }
  void converter() { plat::write_file_bytes(folder() / "pltdxf", "#!"); }
};

TEST_F(BlockDrawing, SideAndPlanPointsOfTheSampleCaisson) {
  drawn_caisson(0);
  eng::blk_draw_state s = shape(0);
  // 14 per chamber along (4) + 4 body; 8 per chamber (2 x 4) + 4 outer + 8 for footing type 1.
  EXPECT_EQ(s.s_cnt(), 60);
  EXPECT_EQ(s.h_cnt(), 76);
  // Chamber 1 along starts at 0.4 + 3.4 + 0.2 = 4.0; its bottom haunch ends at 0.8 + 0.2.
  EXPECT_DOUBLE_EQ(s.s_x[4 + 14], 4.0);
  EXPECT_DOUBLE_EQ(s.s_y[4 + 14 + 5], 1.0);
  // Views: section 14.0 x 12.5 (footing tip to footing tip), side 15.0 x 12.5, plan 14.0 x 15.0.
  EXPECT_NEAR(s.danmen_w, 14.0, 1e-6);
  EXPECT_NEAR(s.danmen_h, 12.5, 1e-6);
  EXPECT_DOUBLE_EQ(s.sokumen_w, 15.0);
  EXPECT_DOUBLE_EQ(s.heimen_w, 14.0);
  EXPECT_DOUBLE_EQ(s.heimen_h, 15.0);
  EXPECT_DOUBLE_EQ(s.heimen_xmin, -1.0);
}

TEST_F(BlockDrawing, PlanPointsByFootingType) {
  struct Case {
    int footing, nx, ny, h_cnt;
    double width; // plan width with footings 1.5, haunch 0.2, B 12.0
  };
  const Case cases[] = {{1, 3, 2, 8 * 6 + 4 + 8, 15.0},
                        {4, 3, 2, 8 * 6 + 4 + 2, 13.5},
                        {5, 1, 1, 12, 12.0},
                        {6, 2, 1, 8 * 2 + 4 + 4, 13.5}};
  for (const Case& c : cases) {
    eng::blk_rec& r = qlv_test::sample_caisson(0);
    r.ksn_footing = eng::footing_of(c.footing);
    r.ksn_b[1] = 1.5;
    qlv_test::set_chambers(r, c.nx, c.ny);
    eng::blk_draw_state s = shape(0);
    EXPECT_EQ(s.h_cnt(), c.h_cnt) << c.footing;
    EXPECT_EQ(s.s_cnt(), 14 * c.ny + 4) << c.footing;
    EXPECT_DOUBLE_EQ(s.heimen_w, c.width) << c.footing;
  }
  // A cellular block without its sea-side wall starts its first chamber at the face.
  eng::blk_rec& r = qlv_test::sample_caisson(0);
  r.kind = 3;
  r.ksn_side_opt = 2;
  EXPECT_DOUBLE_EQ(shape(0).h_x[4], 0.0);
}

// Records the outline by group: line count, line kinds and the lines themselves.
struct OutlineRecord : eng::OutlineSink {
  struct Seg {
    double x1, y1, x2, y2;
    int kind;
  };
  std::vector<std::pair<std::string, std::vector<Seg>>> groups;
  void group(std::string_view name) override { groups.push_back({std::string(name), {}}); }
  void line(eng::BlkView, double x1, double y1, double x2, double y2, int kind) override {
    groups.back().second.push_back({x1, y1, x2, y2, kind});
  }
  const std::vector<Seg>& of(const std::string& name) const {
    for (const auto& [n, segs] : groups)
      if (n == name)
        return segs;
    static const std::vector<Seg> none;
    return none;
  }
};

TEST_F(BlockDrawing, TopBandWithLoweredPartitions) {
  eng::blk_rec& r = drawn_caisson(0);
  qlv_test::set_chambers(r, 2, 2);
  qlv_test::set_band(r, 0.5, 0.3, 0.2, 0.4, 0.3, true);
  eng::blk_draw_state s = shape(0);
  OutlineRecord rec;
  eng::walk_ksn_outline(0, s, rec);
  // Side view: 13 lines per chamber less 12-13 of the first and 0-1 of the second, plus the
  // lowered partition top from point 12 of chamber 0 to point 1 of chamber 1, both at
  // H - t = 12.5 - 0.3; chamber 1 starts at 0.4 + 7.0 + 0.2 = 7.6 (chambers (15 - 1.0) / 2).
  const auto& side = rec.of("側面図-室構成");
  ASSERT_EQ(side.size(), 13u + 13u - 2u + 1u);
  const auto& join = side[12];
  EXPECT_DOUBLE_EQ(join.x1, 7.4);
  EXPECT_DOUBLE_EQ(join.x2, 7.6);
  EXPECT_DOUBLE_EQ(join.y1, 12.2);
  EXPECT_DOUBLE_EQ(join.y2, 12.2);
  // Plan: chambers drawn with line kind 1 under the band, whose inner octagons follow.
  for (const auto& l : rec.of("平面図-室構成"))
    EXPECT_EQ(l.kind, 1);
  const auto& band = rec.of("平面図-鉢巻き");
  ASSERT_EQ(band.size(), 4u * 8u + 8u); // then the footing lines, which have no group line
  // First corner of chamber (0, 0): (0.5 + 0.4 + 0.2, 0.4 + 0.4) with k = the bottom haunch 0.2.
  EXPECT_DOUBLE_EQ(band[0].x1, 1.1);
  EXPECT_DOUBLE_EQ(band[0].y1, 0.8);

  // Without the band flag the stored band values draw nothing: chamber tops on the wall line.
  r.ksn_hachi_on = 0;
  s = shape(0);
  EXPECT_DOUBLE_EQ(s.s_y[4 + 1], 12.5);
  EXPECT_DOUBLE_EQ(s.s_x[4 + 2], s.s_x[4]);
}

TEST_F(BlockDrawing, SheetLayoutByHand) {
  eng::blk_draw_state s;
  s.danmen_w = 20.0, s.danmen_h = 15.0, s.sokumen_w = 10.0, s.heimen_h = 10.0;
  ASSERT_TRUE(eng::layout_shape_sheet(s));
  // c = 3000 / 30 = 100 < d = 4200 / 25 = 168.
  EXPECT_DOUBLE_EQ(s.fig_scale, 100.0);
  EXPECT_EQ(s.danmen_y0, 1500 + 300 + 600);
  EXPECT_EQ(s.sokumen_x0, 200 + 2000 + 300 + 100);
  EXPECT_EQ(s.heimen_y0, 2400 + 300 + 1000 + 300);

  // The sample: c = 3000 / 29 = 103.448 < d = 4200 / 27.5; trunc(12.5 c) = 1293,
  // trunc(14 c) = 1448, trunc(15 c) = 1551.
  s.danmen_w = 14.0, s.danmen_h = 12.5, s.sokumen_w = 15.0, s.heimen_h = 15.0;
  ASSERT_TRUE(eng::layout_shape_sheet(s));
  EXPECT_DOUBLE_EQ(s.fig_scale, 3000.0 / 29.0);
  EXPECT_EQ(s.danmen_y0, 1293 + 900);
  EXPECT_EQ(s.sokumen_x0, 200 + 1448 + 400);
  EXPECT_EQ(s.heimen_y0, 2193 + 300 + 1551 + 300);

  s.danmen_w = s.sokumen_w = 0.0;
  EXPECT_FALSE(eng::layout_shape_sheet(s));
}

TEST_F(BlockDrawing, ChainMeasuresInsideBesideAndSkipped) {
  eng::blk_draw_state s;
  s.fig_scale = 3000.0 / 29.0;
  plat::LineWriter w;
  // Spans 0.8 (82 units), 0 (skipped), 0.2 (20), 5.0 (517); the measures are 125 units wide.
  eng::draw_dim_h_pzk(s, 200, 2293, {0.8, 0.0, 0.2, 5.0}, -1, w);
  const Lines out = plat::split_lines(w.bytes());
  const Lines expected = {
      // 0.8: too long for its span and for the 0-span ahead, so it ends at the span's end,
      // 282 - 125 = 157, above the line (2293 - 20).
      "L  282 2283  282 2303 0 2", "K  157 2273   50   50    0 2", "0.800",
      // 0.2 at 200 + trunc(1.0 c) = 303: room ahead 20 + 517 takes it from the span's start
      // (282), below the line (2293 + 70): the skipped span kept the side.
      "L  303 2283  303 2303 0 2", "K  282 2363   50   50    0 2", "0.200",
      // 5.0 fits: centred, trunc((303 + 820) / 2) - 62 = 499, above again; no tick at the end.
      "K  499 2273   50   50    0 2", "5.000"};
  EXPECT_EQ(out, expected);

  plat::LineWriter v;
  eng::draw_dim_v_pzk(s, 1000, 2000, {0.8, 4.0}, 1, v);
  // Upward, every measure left of the line (1000 - 20): 0.8 ends at 2000 - 82 = 1918 and runs on
  // from its lower end, room ahead 82 + 413 taking 125 + 25; 4.0 is centred on 1918 .. 2000 -
  // trunc(4.8 c) = 1504: trunc(3422 / 2) + 62 = 1773.
  EXPECT_EQ(plat::split_lines(v.bytes()),
            (Lines{"L  990 1918 1010 1918 0 2", "K  980 2000   50   50   90 2", "0.800",
                   "K  980 1773   50   50   90 2", "4.000"}));
}

TEST_F(BlockDrawing, FigureSetOfTwoCaissons) {
  drawn_caisson(0);
  rectangle(1, 0.0, 0.0, 2.0, 2.0, 20.0, 21.0);
  drawn_caisson(3);
  eng::blk_fig_names names{};
  ASSERT_EQ(eng::write_skjkns_pza(names), 0);
  ASSERT_EQ(names.count, 2);
  EXPECT_STREQ(names.name[0], "BLKSNP00.PZK");
  EXPECT_STREQ(names.name[1], "BLKSNP03.PZK");

  const Lines pza = lines("01SKJKNS.PZA");
  ASSERT_GT(pza.size(), 12u);
  EXPECT_EQ(
      Lines(pza.begin(), pza.begin() + 11),
      (Lines{"BLKSNP00.PZK", "46  65", "L  100  100 4000  100 0 3", "L 4000  100 4000 6000 0 3",
             "L 4000 6000  100 6000 0 3", "L  100 6000  100  100 0 3", "L  100  300 4000  300 0 3",
             "K  300  250  100  100    0 2", " 〈 ケーソン 〉", "#断面図-本体",
             // (-1.0, -11.5) to (-1.0, -10.7): the float 0.8000002 x 103.448 = 82.
             "L  200 2193  200 2111 0 2"}));
  // The lower chain of the section: end marks at 200 and 200 + trunc(14 c) = 1648, 90 to 110
  // below the view's lower edge 2193, its first measure ending at the span's end.
  auto at = [&](const std::string& l) { return std::find(pza.begin(), pza.end(), l); };
  auto chain = at("#断面図-下側寸法");
  ASSERT_NE(chain, pza.end());
  EXPECT_EQ(Lines(chain + 1, chain + 4),
            (Lines{"L  200 2283  200 2303 0 2", "L 1648 2283 1648 2303 0 2",
                   "L  200 2293 1648 2293 0 2"}));
  EXPECT_NE(at("K  157 2273   50   50    0 2"), pza.end());
  // The side view's outer height chain 229 units (trunc(4.6 x 50)) right of the view.
  const int right = 2048 + 1551;
  EXPECT_NE(at(plat::fmt("L %4d %4d %4d %4d 0 2", right + 229, 2193, right + 229, 2193 - 1293)),
            pza.end());
  EXPECT_EQ(std::count(pza.begin(), pza.end(), "$E"), 2);
  EXPECT_NE(at("BLKSNP03.PZK"), pza.end());
}

TEST_F(BlockDrawing, NoShapeBlockWritesNothing) {
  rectangle(0, 0.0, 0.0, 2.0, 2.0, 20.0, 21.0);
  eng::blk_fig_names names{};
  EXPECT_EQ(eng::write_skjkns_pza(names), -1);
  EXPECT_EQ(names.count, 0);
  EXPECT_FALSE(fs::exists(folder() / "01SKJKNS.PZA"));
  // The data path is still needed; nothing is drawn or started.
  auto stop = stop_of([] { eng::write_sunpozu_dxf(); });
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->text, "データパスファイル[DT_PATH]がオープンできません。");
  data_path("/d/x");
  converter();
  EXPECT_FALSE(stop_of([] { eng::write_sunpozu_dxf(); }));
  EXPECT_FALSE(fs::exists(folder() / "寸法図.PLT"));
  EXPECT_TRUE(runs().empty());
}

TEST_F(BlockDrawing, PlotFileAndConverterRequests) {
  drawn_caisson(0);
  drawn_caisson(2);
  const std::string base = (folder() / "岸壁").string();
  data_path(base);
  converter();
  ASSERT_FALSE(stop_of([] { eng::write_sunpozu_dxf(); }));
  ASSERT_EQ(runs().size(), 2u);
  for (const Run& r : runs()) {
    EXPECT_EQ(r.program, folder() / "pltdxf");
    EXPECT_EQ(r.argv, (std::vector<std::string>{"PLTDXF"}));
    EXPECT_EQ(r.dir, fs::current_path());
  }
  // Slots A and C: drawings 1 and 3; the two paths as on disk, the last without a line end.
  EXPECT_EQ(runs()[1].tmp, "0.000000\r\n0.000000\r\n" + plat::sj("ＭＳ ゴシック") +
                               "\r\n寸法図.PLT\r\n" + base + "-寸法図3.DXF");
  EXPECT_TRUE(ui().messages.empty());

  const Lines plt = lines("寸法図.PLT");
  ASSERT_GT(plt.size(), 11u);
  EXPECT_EQ(Lines(plt.begin(), plt.begin() + 11),
            (Lines{"ブロック形状図", "SC100,0,0", "EM0,0,420,297", "SZ420,297",
                   "LT1,1,1,1,DOT10-10", "LT2,2,2,2,HIDDEN20-20", "LT10,1,3,3,CENTER100-10",
                   "LT10,1,4,4,PHANTOM100-10", "LY7,0,25,1,ブロック形状", "#断面図-本体",
                   // Section at y0 = trunc(15 x 10) + 30; -10.7f lies 0.8000002 above -11.5.
                   "DL0,1,-1,-1,-1,10.000000,180.000000,10.000000,188.000002"}));
  // 10 + 2 x 13 section, 4 + 4 x 13 side, 4 + 8 x 8 plan and 8 footing lines.
  EXPECT_EQ(std::count_if(plt.begin(), plt.end(), [](auto& l) { return l.starts_with("DL"); }),
            10 + 26 + 4 + 52 + 4 + 64 + 8);
}

TEST_F(BlockDrawing, ConverterFailuresWarnAndTheRunGoesOn) {
  drawn_caisson(0);
  data_path("/nowhere/x");
  // No converter in the program folder.
  ASSERT_FALSE(stop_of([] { eng::write_sunpozu_dxf(); }));
  ASSERT_EQ(ui().messages.size(), 1u);
  EXPECT_EQ(ui().messages[0].text, "寸法図DXFを作成できませんでした。[/nowhere/x-寸法図1.DXF]");
  EXPECT_EQ(ui().messages[0].caption, "Warning");
  EXPECT_TRUE(runs().empty());
  // A converter that fails.
  converter();
  converter_result() = 1;
  ASSERT_FALSE(stop_of([] { eng::write_sunpozu_dxf(); }));
  EXPECT_EQ(runs().size(), 1u);
  EXPECT_EQ(ui().messages.size(), 1u);
}

// The drawing an earlier run left under the name never stands beside this run's data as if it
// were this run's: a failed conversion leaves no drawing there, or says that the one there could
// not be removed and is the earlier run's.
TEST_F(BlockDrawing, ADrawingTheRunCouldNotMakeAnewIsRemovedOrCalledOld) {
  drawn_caisson(0);
  const fs::path dxf = folder() / "岸壁-寸法図1.DXF";
  data_path((folder() / "岸壁").string());
  converter();
  converter_result() = 1;
  plat::write_file_bytes(dxf, "前回の図面");
  ASSERT_FALSE(stop_of([] { eng::write_sunpozu_dxf(); }));
  EXPECT_FALSE(fs::exists(dxf));
  ASSERT_EQ(ui().messages.size(), 1u);
  EXPECT_EQ(ui().messages[0].text, "寸法図DXFを作成できませんでした。[" + dxf.string() + "]");

  // A name the run cannot clear (here a folder with a file in it, which no user can remove as a
  // file either way).
  fs::create_directories(dxf / "中");
  ui().messages.clear();
  ASSERT_FALSE(stop_of([] { eng::write_sunpozu_dxf(); }));
  ASSERT_EQ(ui().messages.size(), 1u);
  EXPECT_EQ(ui().messages[0].text,
            "寸法図DXFを作成できませんでした。[" + dxf.string() +
                "]\nこの名前の図面は前の計算のもので、今回の計算の図面ではありません(削除できませ"
                "んでした)。");
  fs::remove_all(dxf);

  // A converter that succeeds replaces the old drawing without a word.
  converter_result() = 0;
  plat::write_file_bytes(dxf, "前回の図面");
  ui().messages.clear();
  ASSERT_FALSE(stop_of([] { eng::write_sunpozu_dxf(); }));
  EXPECT_TRUE(ui().messages.empty());
  EXPECT_EQ(qlv_test::read_text(dxf), "DXF");
}

} // namespace
