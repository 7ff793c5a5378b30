// The input check list as files: the temporary text, the page counts, the generated templates
// and the report that names them, and the stop when a file cannot be written.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/echo/write_chklst.h"
#include "tests/engine/echo/chklst_support.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;
using eng::g;
using Lines = std::vector<std::string>;

class CheckList : public chk_test::TablesTest {
protected:
  void SetUp() override {
    TablesTest::SetUp();
    g.run_ymd[0] = 26, g.run_ymd[1] = 3, g.run_ymd[2] = 2;
    g.run_hms[0] = 9, g.run_hms[1] = 5, g.run_hms[2] = 7;
    std::strcpy(g.shori_file, "untitled");
    g.wave_sw = 2;
    g.jib_cnt = 1;
    g.jib_tbl[0].type = 1;
    g.knt_cnt = 1;
    g.blk_tbl[4].kind = 1;
    g.blk_tbl[4].nin_psf = 0; // weight class 0 (an empty slot has none)
    g.blk_no[4] = 0;
  }
  Lines read(const std::string& name) {
    std::string bytes = qlv_test::read_text(dir.path() / name);
    EXPECT_TRUE(qlv_test::all_lines_crlf(bytes)) << name;
    return qlv_test::utf8_lines(bytes);
  }

  // Every page of the temporary text has a count and a template that copies it.
  void expect_templates_match_pages(size_t pages) {
    auto p = chk_test::pages_of(read("CHKLIST.TMP"));
    ASSERT_EQ(p.size(), pages);
    Lines counts = read("CHKCNT.TMP");
    ASSERT_EQ(counts.size(), pages);
    for (size_t n = 0; n < pages; ++n) {
      SCOPED_TRACE(n);
      EXPECT_EQ(counts[n], std::to_string(p[n].size()));
      std::string name = plat::fmt("CHKLST%d.PFM", static_cast<int>(n));
      Lines t = read(name);
      ASSERT_EQ(t.size(), p[n].size() + 2);
      EXPECT_EQ(t[0], name);
      EXPECT_EQ(t[1], counts[n]);
      EXPECT_TRUE(chk_test::same_lines(Lines(t.begin() + 2, t.end()), p[n]));
    }
  }

  Lines named_templates() {
    Lines names;
    for (const auto& l : read("00CHKLST.PDT"))
      if (l.rfind("$0  CHKLST", 0) == 0)
        names.push_back(l.substr(4));
    return names;
  }

  qlv_test::TempDir dir;
  qlv_test::ScopedCwd cwd{dir.path()};
};

Lines template_names(int n) {
  Lines out;
  for (int k = 0; k < n; ++k)
    out.push_back(plat::fmt("CHKLST%d.PFM", k));
  return out;
}

TEST_F(CheckList, PlainRunGivesNinePagesTemplatesAndReport) {
  EXPECT_EQ(eng::write_chklst(), 0);
  // Five design pages, ground, study points, forces and dimension-line points.
  expect_templates_match_pages(9);
  EXPECT_FALSE(fs::exists(dir.path() / "CHKLST9.PFM"));
  auto p = chk_test::pages_of(read("CHKLIST.TMP"));
  const char* headings[] = {"【設計条件-1】", "【設計条件-2】",   "【設計条件-3】",
                            "【設計条件-4】", "【設計条件-5】",   "【地盤条件】",
                            "【検討点】",     "【その他の外力】", "【寸法線用構成点】"};
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(p[i].at(2), headings[i]);

  Lines r = read("00CHKLST.PDT");
  ASSERT_GE(r.size(), 13u);
  EXPECT_EQ(r[0], "入力データチェックリスト");
  EXPECT_EQ(r[1], "  26   3   2   9   5   7        untitled");
  EXPECT_EQ(r[2], "$N0 入力チェックリスト");
  Lines named(r.begin() + 3, r.begin() + 12);
  for (auto& l : named)
    l = l.substr(4);
  EXPECT_EQ(named, template_names(9));
  for (int k = 3; k < 12; ++k)
    EXPECT_EQ(r[k].substr(0, 4), "$0  ");
  // The wall composition follows the pages; the list has no closing "$E".
  EXPECT_EQ(r[12], chk_test::u("$R  %2d", 9));
  EXPECT_NE(r.back(), "$E");
  EXPECT_EQ(r.back(), "10  γ$SRC$Z");
}

TEST_F(CheckList, ReportNumberFromTheTable) {
  g.pdt_no[0] = 7;
  eng::write_chklst();
  EXPECT_TRUE(fs::exists(dir.path() / "07CHKLST.PDT"));
  EXPECT_FALSE(fs::exists(dir.path() / "00CHKLST.PDT"));
}

TEST_F(CheckList, ConditionalPagesAndNumbersFromZeroEveryRun) {
  g.wave_sw = 1;
  g.moritsuchi_sw = 1;
  g.doatsu_input = 2;
  eng::write_chklst();
  expect_templates_match_pages(12);
  auto p = chk_test::pages_of(read("CHKLIST.TMP"));
  EXPECT_EQ(p[9].at(2), "【波条件】");
  EXPECT_EQ(p[10].at(2), "【盛土形状】");
  EXPECT_EQ(p[11].at(2), "【土圧】");
  EXPECT_EQ(read("CHKLIST.TMP")[0], "@-1");
  EXPECT_EQ(named_templates(), template_names(12));

  // A second run with fewer pages: the older templates stay but are no longer named.
  g.wave_sw = 2;
  g.moritsuchi_sw = 0;
  g.doatsu_input = 0;
  eng::write_chklst();
  expect_templates_match_pages(9);
  EXPECT_TRUE(fs::exists(dir.path() / "CHKLST11.PFM"));
  EXPECT_EQ(named_templates(), template_names(9));
}

TEST_F(CheckList, EmptyLinesAfterThePageMarkBelongToThePage) {
  // Without ground sections the ground page holds its empty lines, heading and count line.
  g.jib_cnt = 0;
  eng::write_chklst();
  EXPECT_EQ(read("CHKCNT.TMP").at(5), "6");
  Lines t = read("CHKLST5.PFM");
  EXPECT_TRUE(chk_test::same_lines(
      t, (Lines{"CHKLST5.PFM", "6", "", "", "【地盤条件】", "",
                chk_test::u(" ◎ 検討断面数                                  %d", 0), ""})));
}

TEST_F(CheckList, FactorAndAnchorListsAfterTheWallComposition) {
  g.psf_method = 1;
  g.ankar_sw = 1;
  g.ankar_tas_div[0] = 1.5;
  g.ankar_tas_div[1] = 0.0; // the last line shows the one left out
  eng::write_chklst();
  Lines r = read("00CHKLST.PDT");
  auto at = [&](const std::string& s) { return std::find(r.begin(), r.end(), s) - r.begin(); };
  const auto blocks = at("00  【壁体構成】");
  const auto factors = at("00  【部分係数一覧】");
  const auto anchors = at("00  【タイブルアンカー】");
  EXPECT_LT(blocks, factors);
  EXPECT_LT(factors, anchors);
  EXPECT_LT(anchors, static_cast<long>(r.size()));
  EXPECT_EQ(r.back(), chk_test::u("04  %3.1f", 0.0));

  g.psf_method = 0;
  g.ankar_sw = 0;
  eng::write_chklst();
  r = read("00CHKLST.PDT");
  EXPECT_EQ(at("00  【部分係数一覧】"), static_cast<long>(r.size()));
  EXPECT_EQ(at("00  【タイブルアンカー】"), static_cast<long>(r.size()));
}

TEST_F(CheckList, FilesFoundWithoutCase) {
  for (const char* n : {"chklist.tmp", "ChkCnt.Tmp", "chklst0.pfm", "00chklst.pdt"})
    qlv_test::write_text(dir.path() / n, "old");
  eng::write_chklst();
  for (const char* n : {"CHKLIST.TMP", "CHKCNT.TMP", "CHKLST0.PFM", "00CHKLST.PDT"})
    EXPECT_FALSE(fs::exists(dir.path() / n)) << n;
  EXPECT_EQ(qlv_test::utf8_lines(qlv_test::read_text(dir.path() / "chklst0.pfm")).at(0),
            "CHKLST0.PFM");
  EXPECT_EQ(qlv_test::utf8_lines(qlv_test::read_text(dir.path() / "00chklst.pdt")).at(0),
            "入力データチェックリスト");
  EXPECT_EQ(
      chk_test::pages_of(qlv_test::utf8_lines(qlv_test::read_text(dir.path() / "chklist.tmp")))
          .size(),
      9u);
}

TEST_F(CheckList, FileThatCannotBeWrittenStopsTheRun) {
  struct Case {
    const char* in_the_way;
    const char* named;
  };
  const Case cases[] = {
      // the message names the file as it is spelled on disk
      {"CHKLIST.TMP", "CHKLIST.TMP"},   {"chkcnt.tmp", "chkcnt.tmp"},
      {"CHKLST0.PFM", "CHKLST0.PFM"},   {"Chklst8.pfm", "Chklst8.pfm"},
      {"00CHKLST.PDT", "00CHKLST.PDT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in_the_way);
    qlv_test::TempDir folder;
    qlv_test::ScopedCwd here(folder.path());
    fs::create_directory(folder.path() / c.in_the_way);
    chk_test::expect_fatal_stop(folder.path(), eng::write_chklst,
                                std::string("帳票-入力チェックリスト  ") + c.named +
                                    " OPEN不可\n同じ名前のフォルダがあります。");
    // No report that looks complete without all its pages.
    if (std::string(c.named) != "00CHKLST.PDT") {
      EXPECT_FALSE(fs::exists(folder.path() / "00CHKLST.PDT"));
    }
  }
}

} // namespace
