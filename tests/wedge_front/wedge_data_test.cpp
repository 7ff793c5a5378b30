#include "wedge_front/wedge_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/text_file.h"
#include "tests/support/program_folder.h"
#include "wedge_calc/read_wedge_dat.h"

namespace {

using twq::GroundProfile;
using twq::WedgeInputs;

struct Pt {
  double x, y, q;
};

void expect_profile(const GroundProfile& p, int cnt, const std::vector<Pt>& pts) {
  EXPECT_EQ(p.TkCnt, cnt);
  for (size_t k = 0; k < pts.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(p.TkX[k], pts[k].x, 1e-9);
    EXPECT_NEAR(p.TkY[k], pts[k].y, 1e-9);
    EXPECT_NEAR(p.TkJ[k], pts[k].q, 1e-9);
  }
}

WedgeInputs zero_table() {
  WedgeInputs in = twq::DefaultWedgeInputs();
  in.tkx.fill("0");
  in.tky.fill("0");
  in.tkj.fill("0");
  return in;
}

TEST(WedgeProfile, BuiltFromTheSurfaceRows) {
  // Default: heel x = 5 tan(11.31 deg) = 5 * 0.2000012 = 1.0000061.
  GroundProfile p;
  twq::BuildGroundProfile(twq::DefaultWedgeInputs(), p);
  expect_profile(
      p, 2,
      {{1.0000061285, -5, 0}, {0, 0, 0}, {3, 2.5, 0}, {23, 2.5, 10}, {1023, 2.5, 0}, {0, 0, 0}});

  WedgeInputs in = zero_table();
  twq::BuildGroundProfile(in, p);
  expect_profile(p, 0, {{1.0000061285, -5, 0}, {0, 0, 0}, {1000, 0, 0}});

  // A vertical step carries no surcharge; zero rows between used ones leave no gap.
  in.tkx[0] = "2";
  in.tkj[0] = "5";
  in.tky[3] = "-1";
  in.tkj[3] = "7"; // vertical
  in.tkx[7] = "4";
  in.tkj[7] = "9";
  twq::BuildGroundProfile(in, p);
  expect_profile(
      p, 3, {{1.0000061285, -5, 0}, {0, 0, 0}, {2, 0, 5}, {2, -1, 0}, {6, -1, 9}, {1006, -1, 0}});

  // delta mode 1: the heel stands under the wall top whatever alpha holds.
  in.delta_mode = 1;
  twq::BuildGroundProfile(in, p);
  EXPECT_EQ(p.TkX[0], 0);

  // A shorter profile after a longer one leaves no stale point behind its far point.
  twq::BuildGroundProfile(twq::DefaultWedgeInputs(), p);
  twq::BuildGroundProfile(zero_table(), p);
  EXPECT_EQ(p.TkX[3], 0);
  EXPECT_EQ(p.TkX[4], 0);
}

TEST(WedgeFile, WrittenLayoutAndItsReadBack) {
  qlv_test::TempDir dir;
  WedgeInputs in = twq::DefaultWedgeInputs();
  in.tky[5] = "1"; // vertical step: q stays typed in the table lines
  in.tkj[5] = "4";
  GroundProfile p;
  twq::BuildGroundProfile(in, p);
  ASSERT_TRUE(twq::WriteWedgeData(dir.path() / "a.twq", in, p));
  auto lines = plat::read_lines(dir.path() / "a.twq").value();
  ASSERT_EQ(lines.size(), 61u);
  EXPECT_EQ(lines[0], "\"Ver\",1");
  const char* scalars[] = {"5", "2", "11.31", "20", "0", "30", "20", "10", "3", "0"};
  for (size_t k = 0; k < 10; ++k)
    EXPECT_EQ(lines[1 + k], scalars[k]) << k;
  EXPECT_EQ(lines[11].substr(0, 9), "1.0000061");
  EXPECT_EQ(lines[12], "0,0,0");
  EXPECT_EQ(lines[14], "23,2.5,10");
  EXPECT_EQ(lines[15], "23,3.5,0"); // the vertical step in the profile
  EXPECT_EQ(lines[16], "1023,3.5,0");
  EXPECT_EQ(lines[17], "0,0,0");
  EXPECT_EQ(lines[46], "0,1,4"); // row 6 as typed
  for (const std::string& l : lines)
    EXPECT_LT(l.size(), 256u);

  WedgeInputs back = zero_table();
  back.jk.fill("x");
  back.delta_mode = 1;
  ASSERT_TRUE(twq::ReadWedgeData(dir.path() / "a.twq", back));
  EXPECT_EQ(back.jk[twq::kJkAlpha], "11.310");
  EXPECT_EQ(back.jk[twq::kJkB], "2.000");
  EXPECT_EQ(back.delta_mode, 0);
  EXPECT_EQ(back.tkx[1], "20.000");
  EXPECT_EQ(back.tkj[5], "4.000");
}

TEST(WedgeFile, OlderAndNewerLayouts) {
  qlv_test::TempDir dir;
  // Version 0: ten values without header, 20 profile triples, 10 table rows.
  std::string v0 = "6\r\n3\r\n0\r\n15\r\n2\r\n35\r\n18\r\n9\r\n1.5\r\n.1\r\n";
  for (int k = 0; k < 20; ++k)
    v0 += "9,9,9\r\n";
  for (int r = 1; r <= 10; ++r)
    v0 += std::to_string(r) + ",0.5,1e1\r\n";
  qlv_test::write_text(dir.path() / "v0.twq", v0);
  WedgeInputs in = twq::DefaultWedgeInputs();
  in.tkx[10] = "7.000";
  ASSERT_TRUE(twq::ReadWedgeData(dir.path() / "v0.twq", in));
  EXPECT_EQ(in.jk[twq::kJkH], "6.000");
  EXPECT_EQ(in.jk[twq::kJkKh], "0.100");
  EXPECT_EQ(in.delta_mode, 1); // any value other than 0
  EXPECT_EQ(in.tkx[9], "10.000");
  EXPECT_EQ(in.tkj[0], "10.000");
  EXPECT_EQ(in.tkx[10], "7.000"); // rows 11 to 20 keep their text

  // Another version reads the ten values and leaves the table alone.
  qlv_test::write_text(
      dir.path() / "v2.twq",
      "\"Ver\",2\r\n4\r\n1\r\n0\r\n0\r\n0\r\n25\r\n19\r\n9\r\n0\r\n0\r\n1,1,1\r\n");
  in = twq::DefaultWedgeInputs();
  ASSERT_TRUE(twq::ReadWedgeData(dir.path() / "v2.twq", in));
  EXPECT_EQ(in.jk[twq::kJkH], "4.000");
  EXPECT_EQ(in.jk[twq::kJkPhi], "25.000");
  EXPECT_EQ(in.tkx[0], "3.000");

  // A file that ends early, or none, changes nothing and says why.
  qlv_test::write_text(dir.path() / "short.twq", "\"Ver\",1\r\n7\r\n8\r\n");
  in = twq::DefaultWedgeInputs();
  std::string problem;
  EXPECT_FALSE(twq::ReadWedgeData(dir.path() / "short.twq", in, &problem));
  EXPECT_EQ(problem, "short.twq の 4 行目の壁面傾斜角 α がありません。");
  EXPECT_EQ(in.jk, twq::DefaultWedgeInputs().jk);
  EXPECT_FALSE(twq::ReadWedgeData(dir.path() / "none.twq", in, &problem));
  EXPECT_EQ(problem, "none.twq を読み込めません。");

  // A header of version 0 puts the older layout after it, a line further down.
  std::string v0_header = "\"Ver\",0\r\n" + v0;
  v0_header.replace(v0_header.find("\r\n6\r\n"), 5, "\r\n6.5\r\n");
  qlv_test::write_text(dir.path() / "v0h.twq", v0_header);
  in = twq::DefaultWedgeInputs();
  ASSERT_TRUE(twq::ReadWedgeData(dir.path() / "v0h.twq", in, &problem)) << problem;
  EXPECT_EQ(in.jk[twq::kJkH], "6.500");
  EXPECT_EQ(in.tkx[9], "10.000");
}

// The front end and the calculation read a wedge file alike: a header line that an editor left
// with a blank or a tab at its end (or blanks around its items) is read by both, a file saved with
// a byte-order mark is refused by both as no CP932 text, and a first line that is no header is
// refused by both naming it. A file kept as a table and saved from a spreadsheet reads in both as
// the file as written: every row padded to the widest (three values), every value quoted, LF line
// ends and none after the last line; a value is refused as it stands in the file, and a row padded
// after a value more is refused counting the values before its padding.
TEST(WedgeFile, BothProgramsReadTheHeaderLineAlike) {
  qlv_test::TempDir dir;
  WedgeInputs typed = twq::DefaultWedgeInputs();
  typed.jk[twq::kJkPhi] = "33.5";
  typed.tkj[3] = "2.5";
  GroundProfile profile;
  twq::BuildGroundProfile(typed, profile);
  const std::filesystem::path sound = dir.path() / "sound.twq";
  ASSERT_TRUE(twq::WriteWedgeData(sound, typed, profile));
  const std::string bytes = qlv_test::read_text(sound);
  const std::string body = bytes.substr(bytes.find("\r\n"));
  const std::string bom_tail =
      "ファイルの先頭に UTF-8 のバイト順マーク (BOM) があります。このファイル"
      "は CP932 (Shift-JIS) のテキストではありません。CP932 で保存し直して"
      "ください。";
  std::vector<std::string> table; // the rows as a spreadsheet saves them
  for (const std::string& line : plat::split_lines(bytes)) {
    if (line.empty())
      continue;
    std::string row;
    size_t values = 0;
    for (size_t from = 0; from != std::string::npos; ++values) {
      const size_t comma = line.find(',', from);
      const std::string v = line.substr(from, comma == std::string::npos ? comma : comma - from);
      row += (values ? "," : "") + (v.front() == '"' ? v : "\"" + v + "\"");
      from = comma == std::string::npos ? comma : comma + 1;
    }
    for (; values < 3; ++values)
      row += ",";
    table.push_back(row);
  }
  ASSERT_EQ(table[0], "\"Ver\",\"1\",");
  ASSERT_EQ(table[6], "\"33.5\",,");
  auto saved = [&](size_t i, std::string line) {
    std::vector<std::string> l = table;
    if (!line.empty())
      l[i] = std::move(line);
    std::string all;
    for (const std::string& row : l)
      all += (all.empty() ? "" : "\n") + row;
    return all;
  };
  const struct {
    const char* name;
    std::string file;
    std::string refusal; // after "<file> の "; "" read
  } cases[] = {
      {"a blank at the end", "\"Ver\",1 " + body, ""},
      {"a tab at the end", "\"Ver\",1\t" + body, ""},
      {"blanks around the items", " \"Ver\" , 1 " + body, ""},
      {"a byte-order mark", "\xEF\xBB\xBF\"Ver\",1" + body, "1 行目: " + bom_tail},
      {"a byte-order mark and a blank", "\xEF\xBB\xBF\"Ver\",1 " + body, "1 行目: " + bom_tail},
      {"no header", "\"Ver\"x,1" + body,
       "1 行目「\"Ver\"x,1」は試行くさびファイルの見出し「\"Ver\",1」でも数値でもありません。"},
      {"saved from a spreadsheet", saved(0, ""), ""},
      {"a quoted value with more after its quotes", saved(6, "\"33.5\"x,,"),
       "7 行目の内部摩擦角 φ「\"33.5\"x」は数値として読めません。"},
      {"a value more before the padding", saved(11, "0,0,0,9,,"),
       "12 行目は値が 3 個のはずですが、4 個あります。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path file = dir.path() / "壁.twq";
    qlv_test::write_text(file, c.file);
    qlv_test::write_text(dir.path() / "LOMVEX.DAT", c.file);
    WedgeInputs in = twq::DefaultWedgeInputs();
    std::string problem;
    EXPECT_EQ(twq::ReadWedgeData(file, in, &problem), c.refusal.empty());
    wedge::WedgeRun run;
    const std::string stop = wedge::read_wedge_dat(dir.path(), run);
    if (c.refusal.empty()) {
      EXPECT_EQ(problem, "");
      EXPECT_EQ(in.jk[twq::kJkPhi], "33.500");
      EXPECT_EQ(in.tkj[3], "2.500");
      EXPECT_EQ(stop, "");
      EXPECT_DOUBLE_EQ(run.wedge_phi, 33.5);
    } else {
      EXPECT_EQ(problem, "壁.twq の " + c.refusal);
      EXPECT_EQ(stop, "LOMVEX.DAT の " + c.refusal);
    }
  }
  // The calculation reads the layout the front end writes, version 1, and no other.
  qlv_test::write_text(dir.path() / "LOMVEX.DAT", "\"Ver\",2" + body);
  wedge::WedgeRun run;
  EXPECT_EQ(wedge::read_wedge_dat(dir.path(), run),
            "LOMVEX.DAT の 1 行目「\"Ver\",2」は試行くさびファイルの見出し「\"Ver\",1」ではありま"
            "せん。");
}

TEST(WedgeBoxes, LeavingShowsThreeDecimals) {
  struct Case {
    const char* typed;
    const char* shown;
  } cases[] = {{"1.23456", "1.235"},  {"abc", "0.000"},     {"", "0.000"},
               {" 12 .5x", "12.500"}, {"-0.0001", "0.000"}, {"1e2", "100.000"}};
  for (const Case& c : cases)
    EXPECT_EQ(twq::LeaveBoxText(c.typed), c.shown) << c.typed;
}

} // namespace
