// The result tables of the samples' real result files (the engine's output kept as golden
// copies): every cell of every computed tab holds the file's value in its display format.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "main/project/load_project.h"
#include "main/results/res_dat.h"
#include "main/results/result_tables.h"
#include "platform/input_numbers.h"

namespace {

namespace fs = std::filesystem;

struct Sample {
  const char* name;
  const char* project;
};

int KntNameSwOf(const Sample& s) {
  auto prj = std::make_unique<qlv::Project>();
  qlv::MessageRecorder msg;
  const fs::path tj2 = fs::path(QLV_SOURCE_DIR) / "examples" / s.name / s.project;
  EXPECT_TRUE(qlv::LoadProjectFiles(*prj, tj2.string(), msg)) << tj2;
  return prj->KntNameSw;
}

std::string F(double v, const char* pattern) {
  return plat::format_number(v, pattern);
}

// Walks the rows of grd1 as the file gives them and compares each value cell.
void CheckTab(const qlv::ResultStore& st, int i, int sw) {
  const qlv::ResDat& d = *st.dat;
  const qlv::ResCaseRec& cs = *st.cases[i];
  const qlv::ResultTab tab = qlv::BuildResultTab(st, i, false, sw);
  const bool psf = d.PsfMethod != 0;
  int row = psf ? 3 : 2;
  for (int p = 0; p < d.KntCnt; ++p)
    for (int v = 0; v < cs.Knt[p].RowCnt; ++v, ++row) {
      const qlv::ResKntRec& k = cs.Knt[p];
      EXPECT_EQ(tab.grd1.Text(row, 1), F(k.X, "0.000"));
      EXPECT_EQ(tab.grd1.Text(row, 2), F(k.Y, "0.000"));
      const qlv::ResStabLine& shown = k.Stab[qlv::ResSlot(v, psf ? 1 : 0)];
      const std::string slide = F(shown.Slide, "0.000");
      EXPECT_EQ(tab.grd1.Text(row, 3).substr(0, slide.size()), slide) << "tab " << i;
      EXPECT_EQ(tab.grd1.Text(row, 4), F(shown.SlideAllow, "0.00"));
      const bool ok = shown.Slide > shown.SlideAllow - 0.0001;
      EXPECT_EQ(tab.grd1.Text(row, 5), ok ? "OK" : "OUT");
    }
  for (int v = 0; v < cs.HanryokuRowCnt; ++v) {
    EXPECT_EQ(tab.Grd3.Text(2 + v, 1), F(cs.Hanryoku[v].P1, "0.000"));
    EXPECT_EQ(tab.Grd3.Text(2 + v, 3), F(cs.Hanryoku[v].B, "0.000"));
  }
  for (int s = 0; s < d.JbCnt; ++s) {
    const qlv::ResShijiRec& sh = cs.Shiji[s][0];
    const auto& q = sh.Group[0];
    const int g = sh.GroundCode == 5 ? 3 : 0;
    const auto at = std::find(st.GroupOrder.begin(), st.GroupOrder.end(), g);
    ASSERT_LT(at - st.GroupOrder.begin(), st.GroupCnt);
    const int p = static_cast<int>(at - st.GroupOrder.begin());
    if (q[1] >= 0.00001 || q[2] >= 0.00001) {
      EXPECT_EQ(tab.grd2.Text(2 + s * cs.HanryokuRowCnt, 5 * p + 4), F(q[1], "0.000"));
    }
  }
}

TEST(ResultTablesOfSamples, CellsHoldTheFileValues) {
  const Sample samples[] = {{"block_wall", "三段ブロック岸壁.TJ2"},
                            {"caisson", "ケーソン岸壁-10m.TJ2"},
                            {"coverage", "総合確認.TJ2"}};
  for (const Sample& s : samples) {
    SCOPED_TRACE(s.name);
    const auto r =
        qlv::ReadResDat(fs::path(QLV_SOURCE_DIR) / "tests/e2e/golden" / s.name / "program");
    ASSERT_TRUE(r.Ok()) << r.Problem;
    const qlv::ResultStore st = qlv::MakeResultStore(r.Data);
    const int sw = KntNameSwOf(s);
    for (int i = 0; i < 9; ++i)
      if (st.cases[i])
        CheckTab(st, i, sw);
  }
}

TEST(ResultTablesOfSamples, WhatEachSampleShows) {
  auto read = [](const char* name) {
    return qlv::ReadResDat(fs::path(QLV_SOURCE_DIR) / "tests/e2e/golden" / name / "program");
  };
  const auto block = read("block_wall");
  ASSERT_TRUE(block.Ok());
  EXPECT_EQ(block.Data.KntCnt, 3);
  const qlv::ResultStore bst = qlv::MakeResultStore(block.Data);
  EXPECT_TRUE(bst.RockOn);
  // A wall on rock: the rock group, its only bearing result, heads the table, the three ground
  // groups it has no value in after it.
  const qlv::ResultTab rock = qlv::BuildResultTab(bst, qlv::FirstResultTab(bst), false, 0);
  const std::vector<std::string> heads = {"岩盤", "砂質土地盤", "粘性土地盤", "改良地盤"};
  for (int gr = 0; gr < 4; ++gr)
    EXPECT_EQ(rock.grd2.Text(0, 5 * gr + 1), heads[static_cast<size_t>(gr)]) << gr;
  const std::vector<std::string> row = {"A",        "-5.000", "294.880", "0.000",
                                        "1000.000", "OK",     " ----- "};
  for (int c = 0; c < 7; ++c)
    EXPECT_EQ(rock.grd2.Text(2, c), row[static_cast<size_t>(c)]) << c;

  const auto caisson = read("caisson");
  ASSERT_TRUE(caisson.Ok());
  EXPECT_EQ(caisson.Data.PsfMethod, 1);
  const qlv::ResultStore cst = qlv::MakeResultStore(caisson.Data);
  EXPECT_EQ(qlv::BuildResultTab(cst, qlv::FirstResultTab(cst), false, 0).grd1.Cols(), 15);

  const auto cov = read("coverage");
  ASSERT_TRUE(cov.Ok());
  const qlv::ResultStore st = qlv::MakeResultStore(cov.Data);
  EXPECT_TRUE(qlv::ResultLegendShown(st));
  const auto caps = qlv::ResultTabCaptions(st);
  EXPECT_EQ(caps[6], "任意(M.S.L.) 常  時");
  const qlv::ResultTab tab = qlv::BuildResultTab(st, 6, false, 1);
  EXPECT_EQ(tab.caption, "《 M.S.L.0.900m   R.W.L.=1.200 m 》");
  EXPECT_EQ(tab.grd1.Text(2, 0), "Sec.1");
  EXPECT_EQ(tab.grd1.Text(2 + st.cases[6]->Knt[0].RowCnt, 0), "Sec.2");

  // The bearing check with the surcharge on the wall as a second row (L.W.L. normal): the base
  // reaction 167.765 / 63.317 on 6.000, and section A twice, the second row with its clay layer
  // at -7.500 under 143.392 against qa 132.197.
  ASSERT_EQ(st.cases[0]->HanryokuRowCnt, 2);
  const qlv::ResultTab low = qlv::BuildResultTab(st, 0, false, 1);
  EXPECT_EQ(low.Grd3.Text(3, 1), "167.765");
  EXPECT_EQ(low.Grd3.Text(3, 2), "63.317");
  EXPECT_EQ(low.Grd3.Text(3, 3), "6.000");
  EXPECT_EQ(low.grd2.Text(2, 0), "A");
  EXPECT_EQ(low.grd2.Text(3, 0), "A");
  EXPECT_EQ(low.grd2.Text(3, 2), "167.765");
  EXPECT_EQ(low.grd2.Text(3, 6), "-7.500");
  EXPECT_EQ(low.grd2.Text(3, 7), "143.392");
  EXPECT_EQ(low.grd2.Text(3, 9), "132.197");
  // Sand and clay in use: the groups keep their own order.
  EXPECT_EQ(low.grd2.Text(0, 1), "砂質土地盤");
  EXPECT_EQ(low.grd2.Text(0, 6), "粘性土地盤");
}

} // namespace
