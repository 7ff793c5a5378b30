// The conditions reader on files built by the conditions fixture: the defaults of files that end
// early, the cutting of names, the derived reduction switch, and the stops on damaged files; and on
// a file written by walking the statement, where every element of every field goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/tables.h"
#include "engine/input/engine_reset.h"
#include "engine/input/read_jkn.h"
#include "layouts/jkn_layout.h"
#include "platform/cp932.h"
#include "platform/text_file.h"
#include "tests/engine/input/statement_rows.h"
#include "tests/engine/support/engine_folder.h"
#include "tests/support/jkn_fixture.h"

namespace {

using eng::g;
using qlv_test::csv;
using qlv_test::csv_n;
using qlv_test::JknCounts;
using qlv_test::JknFixture;
using qlv_test::JknGai;
using qlv_test::JknMark;

void expect_values(const double* got, std::initializer_list<double> want) {
  int i = 0;
  for (double w : want) {
    EXPECT_DOUBLE_EQ(got[i], w) << "element " << i;
    ++i;
  }
}

void expect_each(std::initializer_list<double> got, std::initializer_list<double> want) {
  expect_values(got.begin(), want);
}

void expect_values(const int* got, std::initializer_list<int> want) {
  int i = 0;
  for (int w : want) {
    EXPECT_EQ(got[i], w) << "element " << i;
    ++i;
  }
}

const std::string kReadFailed = "条件設定ファイル (VNQJKN.CAL) の読み込みに失敗しました。";

class ReadJkn : public qlv_test::EngineFolderTest {
protected:
  // Writes the file (cut after last_line when given) and reads it; the reader must return.
  void read(const JknFixture& f, int last_line = 0) {
    f.write(dir.path(), last_line);
    int code = exit_code_of(eng::read_jkn);
    ASSERT_EQ(code, -1) << only_message();
    EXPECT_EQ(only_message(), "");
  }
  // Writes the file and reads it; the reader must stop the run with exit code 1.
  void read_fails(const JknFixture& f, int last_line = 0) {
    f.write(dir.path(), last_line);
    EXPECT_EQ(exit_code_of(eng::read_jkn), 1);
    EXPECT_EQ(mode_flg(), "-1\r\n");
  }
  // A fresh read that must stop the run (the file cut after last_line when given); the text of
  // the one message it shows.
  std::string stop_message(const JknFixture& f, int last_line = 0) {
    seams.ui.messages.clear();
    eng::reset_engine_data();
    read_fails(f, last_line);
    EXPECT_EQ(seams.ui.messages.size(), 1u);
    return seams.ui.messages.empty() ? "" : seams.ui.messages[0].text;
  }
};

TEST(ConditionsFixture, LineCountFollowsTheCounts) {
  const int base = JknFixture().line_count();

  JknCounts one_force;
  one_force.gai[4] = 1;
  EXPECT_EQ(JknFixture(one_force).line_count(), base + 7);

  JknCounts all;
  all.moritsuchi_lay = 3;
  all.snaka_lay = 2;
  all.fai = {4, 0};
  all.gai = {1, 2, 0, 0, 0, 0, 0, 0, 3};
  // layers 3 + 2, phi tables (3 + 4) + (3 + 0), 6 forces of 7 lines each
  EXPECT_EQ(JknFixture(all).line_count(), base + 5 + 10 + 42);
}

TEST_F(ReadJkn, MissingFileStopsWithItsMessage) {
  EXPECT_EQ(exit_code_of(eng::read_jkn), 1);
  EXPECT_EQ(only_message(), "error|条件設定ファイル (VNQJKN.CAL) が見つかりません。\n"
                            "インストールが正常に行われていない可能性があります。");
  EXPECT_EQ(mode_flg(), "-1\r\n");
}

TEST_F(ReadJkn, FileNameIsMatchedWithoutCase) {
  JknFixture f;
  f.set(6, "3");
  qlv_test::write_text(dir.path() / "vnqjkn.cal", f.bytes());
  ASSERT_EQ(exit_code_of(eng::read_jkn), -1) << only_message();
  EXPECT_EQ(g.kijun, 3);
}

TEST_F(ReadJkn, DefaultFileGivesTheDefaultsOfANewProject) {
  read(JknFixture());
  EXPECT_STREQ(g.shori_file, "untitled");
  EXPECT_EQ(std::string(g.gyomu_nm), std::string(60, ' ')); // 64 blanks cut to 60
  EXPECT_EQ(g.kijun, 1);
  EXPECT_DOUBLE_EQ(g.gamma_w, 10.1);
  EXPECT_DOUBLE_EQ(g.kh_doatsu, 0.1);
  EXPECT_DOUBLE_EQ(g.kh_kansei, 0.1);
  EXPECT_EQ(g.wave_sw, 2);
  expect_values(g.case_sw, {1, 1, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_STREQ(g.case_tide_nm[0], "L.W.L.");
  EXPECT_STREQ(g.case_tide_nm[2], "");
  EXPECT_EQ(g.psf_method, 0);
  // with the safety-factor method the table holds the written values in all 13 columns
  expect_values(g.psf_tbl[0], {1, 0.6, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  expect_values(g.psf_tbl[11], {1, 1, 1, 1, 1, 1, 1.1, 1, 1, 1.2, 1.2, 1, 1});
  expect_values(g.psf_mu[9], {0.4, 0.4, 0.4});
  expect_values(g.ankar_tas_div, {3.8, 2.5, 3.8});
  EXPECT_DOUBLE_EQ(g.doatsu_red, 1.0);
  EXPECT_EQ(g.doatsu_red_sw, 0);
  EXPECT_EQ(g.marume_rule_sw, 1);
  EXPECT_EQ(g.kh_digits, 2);
  EXPECT_DOUBLE_EQ(g.dosui_rwl_gamma, 20.0);
  for (const eng::jib_rec& s : g.jib_tbl)
    expect_values(s.gamma_c, {18, 10});
  EXPECT_EQ(g.neg_uplift_pt[14].y_rear, 9999);
}

// Puts values into the wave stretch, the ground stretch and the middle of a fixture, so that a
// file cut before them shows which of them were read.
JknFixture with_values_around_the_optional_stretches() {
  JknFixture f;
  for (int s = 0; s < 5; ++s)
    f.set(42 + 8 * s + 2, csv({19.0 + s, 9.0 + s})); // gamma_b of section s
  f.set(22, csv({1.3, 1.05}));                       // sliding
  f.set(26, csv({1.1, 1.2}));
  f.set(21, "2,1");
  f.set(82, "head force");
  f.set(83, csv({10, 20, 1, 2}));
  f.set(124, "1");
  f.set(125, "1");
  f.set(126, "1,1,1,0");
  f.set(142, csv({3.5, 4, 4.5, 0}));
  f.set(147, csv({1, 2, 3, 4}));
  for (int s = 0; s < 5; ++s)
    f.set(162 + s, csv({17.0 + s, 8.0 + s}));
  f.set(167, "1");
  f.set(168, csv({1.6, 1.3}));
  f.set(172, "1");
  f.set(173, "middle force");
  f.set(179, csv({1, -3.5}));
  return f;
}

const std::string kWrittenAgain = "計算をやり直すと、このファイルは書き直されます。";

// A file of this release's version cut where an older engine took the file as ended (right
// before the receding-wave lines, the overburden's weights or line 180) was cut short: computed,
// it would lose what follows (the partial-factor method among it). It is refused naming where
// it ends.
TEST_F(ReadJkn, AFileOfThisVersionEndingWhereAnOlderOneEndedIsRefusedNamingWhereItEnds) {
  for (int last : {123, 161, 179}) {
    SCOPED_TRACE(last);
    EXPECT_EQ(stop_message(with_values_around_the_optional_stretches(), last),
              kReadFailed + "\nファイルが " + std::to_string(last) +
                  " 行目で終わっています。データバージョン 3044 のファイルには " +
                  std::to_string(last + 1) + " 行目からの行もあります。" + kWrittenAgain);
  }
}

// Line 1 decides the lines the reader takes: a file of this release's version, or of the versions
// whose files end after line 179, read to that version's last line; a newer version's file, or
// an older one's, refused naming line 1 and the version (an older engine read the newest files
// as its own); a file of those versions with lines after 179, or one that ends before, refused
// naming the line.
TEST_F(ReadJkn, TheDataVersionOfLine1DecidesWhereTheFileEnds) {
  const JknFixture f = with_values_around_the_optional_stretches();
  // The versions of the statement's groups, with their neighbours.
  std::set<int> versions = {1120, 1130, 2199, 3045, 9999};
  for (int n = 1; n <= f.line_count(); ++n)
    for (int d : {-1, 0, 1})
      if (f.since(n) >= 2000)
        versions.insert(f.since(n) + d);
  for (int v : versions) {
    SCOPED_TRACE("data version " + std::to_string(v));
    // The version's last line: that of the last group it holds.
    int last = 0;
    for (int n = 1; n <= f.line_count(); ++n)
      if (f.since(n) <= std::max(v, 2000))
        last = n;
    JknFixture file = f;
    file.set(1, std::to_string(v));
    const bool ends_after_179 = v >= 2133 && v < 2200;
    if (v == 3044 || ends_after_179) {
      seams.ui.messages.clear();
      eng::reset_engine_data();
      read(file, last);
      EXPECT_EQ(g.dosui_ground_lv, -3.5);
      EXPECT_EQ(g.kh_digits, v == 3044 ? 2 : 0);
      continue;
    }
    EXPECT_EQ(stop_message(file, last),
              kReadFailed + "\n1 行目: " +
                  (v > 3044 ? "このファイルはデータバージョン " + std::to_string(v) +
                                  " で、このシステム (データバージョン 3044) より新しい版で書かれて"
                                  "います。"
                            : "データバージョン " + std::to_string(v) +
                                  " のファイルは計算できません。計算するのはデータバージョン 3044 "
                                  "のファイルです。") +
                  kWrittenAgain);
  }
  // A file of those versions that goes on after line 179, or ends before it.
  JknFixture file = f;
  file.set(1, "2150");
  EXPECT_EQ(stop_message(file, 180),
            kReadFailed +
                "\nデータバージョン 2150 のファイルは 179 行目で終わるはずが、続きの行が"
                "あります。" +
                kWrittenAgain);
  EXPECT_EQ(stop_message(file, 161),
            kReadFailed +
                "\nファイルが 161 行目で終わっています。データバージョン 2150 のファイ"
                "ルには 162 行目からの行もあります。" +
                kWrittenAgain);
  // The version is a whole number.
  file.set(1, "3044.5");
  EXPECT_EQ(stop_message(file),
            kReadFailed + "\n1 行目の 1 番目の項目「3044.5」は整数として読めません。");
}

// A file of a version whose files end after line 179 (2133 to 2199) keeps the head and the middle
// in force and leaves the lines after them at their start values.
TEST_F(ReadJkn, FileEndingAfterLine179KeepsHeadAndMiddleAndLeavesTheTailAtZero) {
  JknFixture f = with_values_around_the_optional_stretches();
  f.set(1, "2133");
  read(f, 179);
  for (int s = 0; s < 5; ++s)
    expect_values(g.jib_tbl[s].gamma_c, {17.0 + s, 8.0 + s});
  EXPECT_EQ(g.dosui_sw, 1);
  expect_values(g.sf_tbl[0], {1.3, 1.05});
  expect_values(g.sf_tbl[3], {1.6, 1.3});
  expect_values(g.sf_hensin, {1.1, 1.2});
  expect_values(g.gai_cnt, {2, 1, 1, 0, 0, 0, 0, 0, 0});
  EXPECT_STREQ(g.gai_tbl[0][0].name, "head force");
  expect_each({g.gai_tbl[0][0].v, g.gai_tbl[0][0].h, g.gai_tbl[0][0].x, g.gai_tbl[0][0].y},
              {10, 20, 1, 2});
  EXPECT_STREQ(g.gai_tbl[0][2].name, "middle force");
  EXPECT_EQ(g.dosui_ground_sw, 1);
  EXPECT_DOUBLE_EQ(g.dosui_ground_lv, -3.5);
  // the tail was skipped
  EXPECT_EQ(g.psf_method, 0);
  expect_values(g.case_sw, {0, 0, 0, 0, 0, 0, 0, 0, 0});
  expect_values(g.case_tide, {0, 0, 0});
  EXPECT_EQ(g.psf_tbl[0][0], 0.0);
  expect_values(g.ankar_tas_div, {0, 0, 0});
  EXPECT_EQ(g.doatsu_red, 0.0);
  EXPECT_EQ(g.doatsu_red_sw, 0);
}

TEST_F(ReadJkn, FileEndingAnywhereElseStopsTheRun) {
  JknFixture f;
  const int cuts[] = {0,
                      1,
                      5,
                      60,
                      122,
                      124,
                      130,
                      160,
                      162,
                      166,
                      170,
                      178,
                      180,
                      200,
                      f.at(JknMark::A, 50),
                      f.at(JknMark::C, 3),
                      f.line_count() - 1}; // a reader that skips the last line reads no further
  for (int cut : cuts) {
    SCOPED_TRACE("cut before line " + std::to_string(cut + 1) + " (" + f.field(cut + 1) + ")");
    seams.ui.messages.clear();
    eng::reset_engine_data();
    qlv_test::write_text(dir.path() / "VNQJKN.CAL", cut == 0 ? "" : f.bytes(cut));
    EXPECT_EQ(exit_code_of(eng::read_jkn), 1);
    EXPECT_EQ(mode_flg(), "-1\r\n");
    ASSERT_EQ(seams.ui.messages.size(), 1u);
    EXPECT_EQ(seams.ui.messages[0].caption, "error");
    // An empty name on the last line is the empty last line a file may end with.
    const bool empty_last = cut > 0 && plat::split_lines(f.bytes(cut)).back().empty();
    EXPECT_EQ(seams.ui.messages[0].text, kReadFailed + "\nファイルが " +
                                             std::to_string(empty_last ? cut - 1 : cut) +
                                             " 行目で終わっています。");
  }
}

TEST_F(ReadJkn, NamesAreCutToTheirFieldWithoutSplittingACharacter) {
  const std::string kanji = plat::sj("岸"); // two bytes, lead byte first
  struct Case {
    const char* name;
    int line;
    std::string text;
    std::function<const char*()> field;
    std::string want;
    int last_line = 0;
  };
  JknFixture probe;
  const int tide_nm = probe.at(JknMark::A, 148);
  const int gai_full = probe.gai_line(JknGai::Fixed, 4, 9);
  const Case cases[] = {
      {"job name of 61 bytes keeps 60", 5, std::string(61, 'a'), [] { return g.gyomu_nm; },
       std::string(60, 'a')},
      {"job name of exactly 60 bytes stays whole", 5, std::string(60, 'b'),
       [] { return g.gyomu_nm; }, std::string(60, 'b')},
      {"job name whose 60th byte starts a character keeps 59", 5,
       std::string(59, 'c') + kanji + "d", [] { return g.gyomu_nm; }, std::string(59, 'c')},
      {"job name ending on a whole character at 60", 5, std::string(58, 'c') + kanji + "d",
       [] { return g.gyomu_nm; }, std::string(58, 'c') + kanji},
      {"short job name is unchanged", 5, plat::sj("岸壁 ab"), [] { return g.gyomu_nm; },
       plat::sj("岸壁 ab")},
      {"half-width katakana count one byte each", 5, std::string(61, '\xB1'),
       [] { return g.gyomu_nm; }, std::string(60, '\xB1')},
      {"tide-row name of 20 bytes keeps 15", tide_nm, "ABCDEFGHIJKLMNOPQRST",
       [] { return g.case_tide_nm[2]; }, "ABCDEFGHIJKLMNO"},
      {"tide-row name with a character across byte 15", tide_nm, std::string(14, 'x') + kanji,
       [] { return g.case_tide_nm[2]; }, std::string(14, 'x')},
      // The reports print it before "時" and its level: its trailing blanks are none of it.
      {"tide-row name without its trailing blanks", tide_nm, plat::sj(" 潮位  \t "),
       [] { return g.case_tide_nm[2]; }, plat::sj(" 潮位")},
      {"tide-row name of blanks alone", tide_nm, "   ", [] { return g.case_tide_nm[2]; }, ""},
      {"force name of 22 blanks keeps 20", gai_full, std::string(22, ' '),
       [] { return g.gai_tbl[9][4].name; }, std::string(20, ' ')},
      {"force name with a character across byte 20", gai_full, std::string(19, 'f') + kanji,
       [] { return g.gai_tbl[9][4].name; }, std::string(19, 'f')},
      // Of a file of a version that ends after line 179, which no later line writes again.
      {"force name of the middle keeps 23 bytes", 173, std::string(30, 'm'),
       [] { return g.gai_tbl[0][2].name; }, std::string(23, 'm'), 179},
      {"file title longer than its field keeps 255 bytes", 2, std::string(300, 't'),
       [] { return g.shori_file; }, std::string(255, 't')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::reset_engine_data();
    JknFixture f;
    f.set(c.line, c.text);
    if (c.last_line == 179)
      f.set(1, "2133");
    read(f, c.last_line);
    EXPECT_EQ(std::string(c.field()), c.want);
  }
}

TEST_F(ReadJkn, ReductionSwitchIsOnWhenTheFactorDiffersFromOne) {
  const struct {
    const char* red;
    int sw;
  } cases[] = {{"1.0", 0},    {"1", 0},      {"1.00005", 0}, {"0.99995", 0},
               {"0.9999", 1}, {"1.0001", 1}, {"0.5", 1},     {"0.0001", 1}};
  JknFixture f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.red);
    eng::reset_engine_data();
    f.set(f.at(JknMark::E, 9), c.red);
    read(f);
    EXPECT_EQ(g.doatsu_red_sw, c.sw);
  }
  // A factor of 0 or less would take the earth pressure away: no reduction, a false OK.
  for (const char* red : {"0", "-0.5"}) {
    f.set(f.at(JknMark::E, 9), red);
    EXPECT_NE(stop_message(f).find("番目の土圧の低減係数が0以下か数値ではありません。"),
              std::string::npos)
        << red;
  }
}

// Any decimal form a scanner takes reads, with blanks around an item; an item that is no whole
// number, and a line of more or fewer values than the reader takes from it, passed-over lines
// too, stop the run naming the line.
TEST_F(ReadJkn, ItemsAreReadWholeAndEachLineHoldsExactlyItsValues) {
  JknFixture f;
  f.set(25, "1.4 , 1.5");
  f.set(22, " .5,1E-03");
  read(f);
  expect_values(g.sf_tbl[6], {1.4, 1.5});
  expect_values(g.sf_tbl[0], {0.5, 1e-03});

  const JknFixture probe;
  const struct {
    int line;
    std::string text;
    std::string detail;
  } cases[] = {
      {7, "x", "7 行目の 1 番目の項目「x」は数値として読めません。"},
      {24, "1.3,abc", "24 行目の 2 番目の項目「abc」は数値として読めません。"},
      {24, "1.3,", "24 行目の 2 番目の項目「」は数値として読めません。"},
      {probe.at(JknMark::H, 3), "0.5,2",
       std::to_string(probe.at(JknMark::H, 3)) +
           " 行目の 1 番目の項目「0.5」は整数として読めません。"},
      {27, "1,2,3,4,5,6", "27 行目: 値が 4 個あるはずの行に 6 個あります。"},
      {24, "1.3", "24 行目: 値が 2 個あるはずの行に 1 個あります。"},
      {11, "0.1,0.1,0.1", "11 行目: 値が 8 個あるはずの行に 3 個あります。"},
      {8, "0,0,0,0,0,0,0,0,0", "8 行目: 値が 8 個あるはずの行に 9 個あります。"},
      {6, "", "6 行目: 値が 1 個あるはずの行に 0 個あります。"},
      {27, "1,2,3,4,,",
       "27 行目: 値が 4 個あるはずの行に 6 個あります。最後の値のあとに空の値が 2 個続いていま"
       "す。表計算ソフトで保存したファイルと思われます。"},
      {27, "1,2,3,4, ,9", "27 行目: 値が 4 個あるはずの行に 6 個あります。"},
      {24, "\"1.3\",1.5", "24 行目の 1 番目の項目「\"1.3\"」は数値として読めません。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.line) + ": " + c.text);
    JknFixture bad;
    bad.set(c.line, c.text);
    EXPECT_EQ(stop_message(bad), kReadFailed + "\n" + c.detail);
  }
  // Nothing follows the last line but an empty one and a DOS end-of-file mark.
  for (const std::string& end : {std::string("\r\n"), std::string("\x1A")}) {
    seams.ui.messages.clear();
    eng::reset_engine_data();
    qlv_test::write_text(dir.path() / "VNQJKN.CAL", probe.bytes(probe.line_count()) + end);
    EXPECT_EQ(exit_code_of(eng::read_jkn), -1) << only_message();
  }
  seams.ui.messages.clear();
  eng::reset_engine_data();
  qlv_test::write_text(dir.path() / "VNQJKN.CAL", probe.bytes(probe.line_count()) + "0\r\n");
  EXPECT_EQ(exit_code_of(eng::read_jkn), 1);
  EXPECT_EQ(only_message(), "error|" + kReadFailed + "\n" + std::to_string(probe.line_count() + 1) +
                                " 行目: ファイルは " + std::to_string(probe.line_count()) +
                                " 行目で終わるはずが、続きの行があります。");
  // Saved as UTF-8 with its mark, the file is no CP932 text.
  seams.ui.messages.clear();
  eng::reset_engine_data();
  qlv_test::write_text(dir.path() / "VNQJKN.CAL", "\xEF\xBB\xBF" + probe.bytes(probe.line_count()));
  EXPECT_EQ(exit_code_of(eng::read_jkn), 1);
  EXPECT_EQ(only_message(),
            "error|" + kReadFailed +
                "\n1 行目: ファイルの先頭に UTF-8 のバイト順マーク (BOM) があります。"
                "このファイルは CP932 (Shift-JIS) のテキストではありません。CP932 "
                "で保存し直してください。");
  // Saved as UTF-8 without the mark: a name beyond ASCII names its line.
  seams.ui.messages.clear();
  eng::reset_engine_data();
  std::string utf8 = probe.bytes(probe.line_count());
  utf8.replace(utf8.find("untitled"), 8, "船舶けん引力");
  qlv_test::write_text(dir.path() / "VNQJKN.CAL", utf8);
  EXPECT_EQ(exit_code_of(eng::read_jkn), 1);
  EXPECT_EQ(only_message(),
            "error|" + kReadFailed +
                "\n2 行目: 「船舶けん引力」は UTF-8 で書かれています。このファイルは "
                "CP932 (Shift-JIS) のテキストではありません。CP932 "
                "で保存し直してください。");
  // One name typed in a UTF-8 editor, the rest CP932: its line is named all the same.
  seams.ui.messages.clear();
  eng::reset_engine_data();
  JknFixture mixed;
  mixed.set_utf8(mixed.gai_line(JknGai::Head, 0, 0), "船舶けん引力");
  mixed.set(2, "ケーソン式岸壁"); // the UTF-8 bytes of the literal
  mixed.write(dir.path());
  EXPECT_EQ(exit_code_of(eng::read_jkn), 1);
  EXPECT_EQ(only_message(), "error|" + kReadFailed +
                                "\n2 行目: 「ケーソン式岸壁」は UTF-8 で書かれています。ほかの行は "
                                "CP932 (Shift-JIS) で、この行だけ文字コードが違います。CP932 "
                                "で保存し直してください。");
}

// A required sliding or overturning value of an active state that is 0 or less, or that did
// not convert (it stays 0), would pass every check: the run stops naming the item and line.
// The fixture's active cases are L.W.L. normal and seismic.
TEST_F(ReadJkn, RequiredFactorsThatCannotServeStopTheRun) {
  const JknFixture probe;
  int case_sw = 0; // the first CaseSw line (L.W.L.)
  for (int n = probe.at(JknMark::A); n <= probe.line_count() && !case_sw; ++n)
    if (probe.line(n) == "1,1,0")
      case_sw = n;
  ASSERT_GT(case_sw, 0);
  const int method = probe.at(JknMark::C), gamma_a = method + 12;
  // γa of a new project: 1.0, with 1.1 and 1.2 in the seismic overturning and receding columns.
  auto gamma_a_row = [](int column, double value) {
    double v[13] = {1, 1, 1, 1, 1, 1, 1.1, 1, 1, 1.2, 1.2, 1, 1};
    v[column] = value;
    return csv({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12]});
  };
  const std::string head = "条件設定ファイル (VNQJKN.CAL) の ";
  const std::string tail = "が0以下か数値ではありません。";
  struct Line {
    int n;
    std::string text;
  };
  const struct {
    const char* what;
    std::vector<Line> lines;
    std::string message; // empty: the file is read
  } cases[] = {
      {"sliding, normal 0", {{22, "0,1.0"}}, "22 行目 1 番目の滑動の安全率（常時）"},
      {"sliding, seismic minus zero", {{22, "1.2,-0"}}, "22 行目 2 番目の滑動の安全率（地震時）"},
      {"overturning, normal negative", {{23, "-1.2,1.1"}}, "23 行目 1 番目の転倒の安全率（常時）"},
      {"overturning, seismic 0", {{23, "1.2,0"}}, "23 行目 2 番目の転倒の安全率（地震時）"},
      {"seismic 0 without a seismic case", {{23, "1.2,0"}, {case_sw, "1,0,0"}}, ""},
      {"receding wave judged by the normal value",
       {{22, "0,1.0"}, {case_sw, "0,1,1"}},
       "22 行目 1 番目の滑動の安全率（常時）"},
      {"overturning 0 under the road and river standard", {{23, "0,0"}, {6, "3"}}, ""},
      {"partial factors: γa of sliding, permanent 0",
       {{method, "1"}, {gamma_a, gamma_a_row(1, 0)}},
       std::to_string(gamma_a) + " 行目 2 番目の部分係数（構造解析係数）"},
      {"partial factors: γa of overturning, seismic negative",
       {{method, "1"}, {gamma_a, gamma_a_row(6, -1.1)}},
       std::to_string(gamma_a) + " 行目 7 番目の部分係数（構造解析係数）"},
      {"partial factors: γa of an inactive state 0",
       {{method, "1"}, {gamma_a, gamma_a_row(9, 0)}},
       ""},
      {"safety-factor method: γa not required", {{gamma_a, gamma_a_row(1, 0)}}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    JknFixture f;
    for (const Line& l : c.lines)
      f.set_utf8(l.n, l.text);
    if (c.message.empty()) {
      seams.ui.messages.clear();
      eng::reset_engine_data();
      read(f);
    } else {
      EXPECT_EQ(stop_message(f), head + c.message + tail);
    }
  }
}

// A ground section's unit weights are judged only where its type's bearing check reads them:
// the mound's (γa, γa') always; below it γb' in the Nγ term of sand, sand over clay and sand over
// SCP, γb where the reaction spreads through that layer (sand over clay or SCP); the overburden's
// γc' for sand, sand over clay or SCP and clay, γc there too except for a clay whose forced
// overburden D3 (taken submerged) replaces it. SCP weighs its overburden with γa, rock none.
TEST_F(ReadJkn, GroundUnitWeightsAreJudgedWhereTheBearingCheckReadsThem) {
  const std::string head = "条件設定ファイル (VNQJKN.CAL) の ";
  const std::string tail = " 番目の地盤の単位体積重量が0以下か数値ではありません。";
  const struct {
    const char* what;
    int type;
    double d3;
    const char* gamma[3]; // γa, γb, γc lines; nullptr keeps the default
    int last_line;        // the file cut after it; 0: whole
    std::string stop;     // "<line> 行目 <position>"; empty: the file is read
  } cases[] = {
      {"rock: γb and γc unread", 6, 0, {nullptr, "0,0", "-1.5,-2.5"}, 0, ""},
      {"rock: γa' read", 6, 0, {"18.5,0", nullptr, nullptr}, 0, "43 行目 2"},
      {"SCP: γb and γc unread", 5, 0, {nullptr, "-1,0", "0,-3"}, 0, ""},
      {"sand: γb unread", 1, 0, {nullptr, "0,8.5", nullptr}, 0, ""},
      {"sand: γb' read", 1, 0, {nullptr, "17,-1", nullptr}, 0, "44 行目 2"},
      {"sand: γc read", 1, 0, {nullptr, nullptr, "0,9"}, 0, "162 行目 1"},
      {"sand over clay: γb read", 2, 0, {nullptr, "-16.5,7", nullptr}, 0, "44 行目 1"},
      {"sand over SCP: γc read", 4, 0, {nullptr, nullptr, "-2,9"}, 0, "162 行目 1"},
      {"clay with D3: γb and γc unread", 3, 0.75, {nullptr, "0,0", "-4,9.5"}, 0, ""},
      {"clay with D3: γc' read", 3, 0.75, {nullptr, nullptr, "16,0"}, 0, "162 行目 2"},
      {"clay without D3: γc read", 3, 0, {nullptr, "0,0", "0,9.5"}, 0, "162 行目 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    JknFixture f(JknCounts{.fai = {0}});
    f.set(42, std::to_string(c.type));
    f.set(f.at(JknMark::E, 8), csv({c.d3, 0, 0, 0, 0}));
    const int lines[] = {43, 44, 162};
    for (int i = 0; i < 3; ++i)
      if (c.gamma[i])
        f.set(lines[i], c.gamma[i]);
    seams.ui.messages.clear();
    eng::reset_engine_data();
    if (c.stop.empty()) {
      read(f, c.last_line);
    } else {
      read_fails(f, c.last_line);
      ASSERT_EQ(seams.ui.messages.size(), 1u);
      EXPECT_EQ(seams.ui.messages[0].text, head + c.stop + tail);
    }
  }
}

// The anchor's inclination: above -90 up to 90 (a vertical ground anchor), judged only with the
// anchor method on.
TEST_F(ReadJkn, AnchorInclinationUpToAVerticalAnchor) {
  const JknFixture probe;
  const int on = probe.at(JknMark::E) + 1, at = on + 1;
  const std::string head =
      "条件設定ファイル (VNQJKN.CAL) の " + std::to_string(at) + " 行目 1 番目のアンカーの傾斜角 ";
  const std::string tail = " が範囲 (-90 を超え 90 以下) を外れています。";
  const struct {
    const char* what;
    const char* anchor_sw;
    const char* alpha;
    std::string message; // empty: read, the angle kept
  } cases[] = {
      {"vertical", "1", "90", ""},
      {"just above the level, upward", "1", "-89.999", ""},
      {"past the vertical", "1", "90.001", head + "90.001" + tail},
      {"straight up", "1", "-90", head + "-90" + tail},
      {"not judged without the anchor method", "0", "135", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    JknFixture f;
    f.set_utf8(on, c.anchor_sw);
    f.set_utf8(at, std::string(c.alpha) + ",1.5,-2.5,2.5,7");
    if (c.message.empty()) {
      seams.ui.messages.clear();
      eng::reset_engine_data();
      read(f);
      EXPECT_EQ(g.ankar_alpha, std::stod(c.alpha));
    } else {
      EXPECT_EQ(stop_message(f), c.message);
    }
  }
}

// The bearing-capacity factors of the ground kinds in use and the eccentric-load factor: 0 or
// less divided a capacity into a negative one or judged every eccentric load sufficient. Two
// sections in use (ground types on lines 42 and 50); the active cases are L.W.L. normal and
// seismic.
TEST_F(ReadJkn, BearingAndEccentricLoadFactorsThatCannotServeStopTheRun) {
  const JknCounts two_sections{0, 0, {0, 0}, {}};
  const JknFixture probe(two_sections);
  const int method = probe.at(JknMark::C), scp_clay = probe.at(JknMark::D, 1);
  const std::string head = "条件設定ファイル (VNQJKN.CAL) の ";
  const std::string tail = "の安全率（常時）が0以下か数値ではありません。";
  const std::string tail_seismic = "の安全率（地震時）が0以下か数値ではありません。";
  struct Line {
    int n;
    std::string text;
  };
  const struct {
    const char* what;
    std::vector<Line> lines;
    std::string message; // empty: the file is read
  } cases[] = {
      {"sand 0", {{24, "0,2.5"}}, head + "24 行目 1 番目の支持力（砂質土地盤）" + tail},
      {"sand negative, seismic",
       {{24, "2.5,-2.5"}},
       head + "24 行目 2 番目の支持力（砂質土地盤）" + tail_seismic},
      {"sand of the second section",
       {{42, "3"}, {24, "0,2.5"}},
       head + "24 行目 1 番目の支持力（砂質土地盤）" + tail},
      {"sand negative under sandy ground over compaction piles",
       {{42, "4"}, {50, "6"}, {24, "-2.5,2.5"}},
       head + "24 行目 1 番目の支持力（砂質土地盤）" + tail},
      {"sand 0, partial factors take the resistance factor", {{24, "0,0"}, {method, "1"}}, ""},
      {"sand 0 with clay and rock only", {{42, "3"}, {50, "6"}, {24, "0,0"}}, ""},
      {"clay 0",
       {{42, "3"}, {168, "0,1.5"}},
       head + "168 行目 1 番目の支持力（粘性土地盤）" + tail},
      {"clay below sand",
       {{50, "2"}, {168, "1.5,0"}},
       head + "168 行目 2 番目の支持力（粘性土地盤）" + tail_seismic},
      {"clay 0 with sandy ground only", {{168, "0,0"}}, ""},
      {"clay 0, port standard with partial factors",
       {{42, "3"}, {168, "0,0"}, {6, "1"}, {method, "1"}},
       ""},
      {"clay 0, fishing-port standard with partial factors",
       {{42, "3"}, {168, "0,1.5"}, {6, "2"}, {method, "1"}},
       head + "168 行目 1 番目の支持力（粘性土地盤）" + tail},
      {"compaction piles: sand 0",
       {{42, "5"}, {169, "0,2.5"}},
       head + "169 行目 1 番目の支持力（SCP地盤：砂）" + tail},
      {"compaction piles below sand: clay 0, seismic",
       {{50, "4"}, {scp_clay, "2.5,0"}},
       head + std::to_string(scp_clay) + " 行目 2 番目の支持力（SCP地盤：粘）" + tail_seismic},
      {"compaction piles not in use", {{169, "0,0"}, {scp_clay, "0,0"}}, ""},
      {"eccentric load 0", {{26, "0,1"}}, head + "26 行目 1 番目の偏心傾斜荷重" + tail},
      {"eccentric load negative, seismic",
       {{26, "1,-1"}},
       head + "26 行目 2 番目の偏心傾斜荷重" + tail_seismic},
      {"eccentric load 0, partial factors", {{26, "0,0"}, {method, "1"}}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    JknFixture f(two_sections);
    for (const Line& l : c.lines)
      f.set_utf8(l.n, l.text);
    if (c.message.empty()) {
      seams.ui.messages.clear();
      eng::reset_engine_data();
      read(f);
    } else {
      EXPECT_EQ(stop_message(f), c.message);
    }
  }
}

// The coefficients are rounded to 0.01 for 2 digits and to 0.001 for 3; a count of digits of a
// million wrote an 18 MB report and one of 2147483647 never ended. No page writes another count.
TEST_F(ReadJkn, SeismicCoefficientDigitsAreTwoOrThree) {
  JknFixture f;
  for (const char* text : {"2", "3"}) {
    SCOPED_TRACE(text);
    eng::reset_engine_data();
    f.set(f.at(JknMark::H), text);
    read(f);
    EXPECT_EQ(g.kh_digits, text[0] - '0');
  }
}

TEST_F(ReadJkn, LongNumericLinesAreReadWholeAndLaterLinesStayInPlace) {
  JknFixture f;
  std::string longline;
  for (int i = 0; i < 10; ++i)
    longline += (i ? "," : "") + std::string("1.00000000000000000000000000") + std::to_string(i);
  ASSERT_GT(longline.size(), 256u);
  f.set(104, longline);
  f.set(105, csv_n(2, 10));
  read(f);
  EXPECT_DOUBLE_EQ(g.sunpo_x[9][0], 1.0);
  EXPECT_DOUBLE_EQ(g.sunpo_x[10][0], 2.0);
  EXPECT_EQ(g.kh_digits, 2);
}

TEST_F(ReadJkn, CountsBeyondTheTablesStopTheRun) {
  JknCounts counts;
  counts.fai = {2};
  counts.gai[3] = 1;
  JknFixture probe(counts);
  const struct {
    const char* what;
    int line;
    std::string text;
    const char* noun = "個数"; // what the stop names
  } cases[] = {
      {"ground sections", 18, "6"},
      {"negative ground sections", 18, "-1"},
      {"study points", 20, "16"},
      {"forces of case 0", 21, "11,0"},
      {"forces of case 1, negative", 21, "0,-1"},
      {"embankment points", 94, "17"},
      {"dimension points of kind 1", 103, "0,51"},
      {"forces of case 2", 172, "11"},
      {"dimension points of kind 4", 187, "0,0,51"},
      {"embankment layers", 219, "4", "盛土の土層数"}, // at most 3
      {"forces of case 4 (fixed group)", probe.at(JknMark::A, 8), "0,0,0,0,11"},
      {"fill pull-out load rows", probe.at(JknMark::A, 158), "0.6,0.7,4"},
      {"phi-table rows", probe.fai_line(0), "53"},
      {"forces of case 8 (in-use group)", probe.at(JknMark::C, 24), "0,0,0,1,0,0,0,0,11"},
      {"forces of case 5 (full records)", probe.gai_count_line(JknGai::Full, 5), "12"},
      {"forces of case 3 (moments)", probe.gai_count_line(JknGai::Moment, 3), "100000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    JknFixture f(counts);
    f.set(c.line, c.text);
    const std::string text = stop_message(f);
    const std::string at = kReadFailed + "\n" + std::to_string(c.line) + " 行目の";
    EXPECT_EQ(text.rfind(at + c.noun + " ", 0), 0u) << text;
  }
}

// Codes with a fixed set of values are checked where they are read; a line that does not convert
// leaves the start value 0, which is checked too. The rounding rule keeps its documented reading
// of any non-zero value as rule B.
TEST_F(ReadJkn, CodesOutsideTheirSetStopTheRun) {
  JknCounts counts;
  counts.fai = {0}; // section A in use
  const JknFixture probe(counts);
  const struct {
    const char* what;
    int line;
    std::string text;
    std::string detail;
  } cases[] = {
      {"design standard 0", 6, "0", "設計基準 0 が範囲 (1～3)"},
      {"design standard 4", 6, "4", "設計基準 4 が範囲 (1～3)"},
      {"ground type of a section in use 0", 42, "0", "地盤の種類 0 が範囲 (1～6)"},
      {"ground type 7", 42, "7", "地盤の種類 7 が範囲 (1～6)"},
      {"ground type of an unused section", 50, "-1", "地盤の種類 -1 が範囲 (0～6)"},
      {"receding-wave formula", 125, "2", "引き波の算定式 2 が範囲 (0～1)"},
      {"earth-pressure input", probe.at(JknMark::A, 4), "3", "土圧の入力方法 3 が範囲 (0～2)"},
      {"method, first copy", probe.at(JknMark::A, 121), "2", "検討方法 2 が範囲 (0～1)"},
      {"method, second copy", probe.at(JknMark::C), "-1", "検討方法 -1 が範囲 (0～1)"},
      {"overturning check form", probe.at(JknMark::H, 1), "2", "転倒の照査方法 2 が範囲 (0～1)"},
      // Codes that no page writes, read today as another one.
      {"rounding rule 9", probe.at(JknMark::A, 120), "9", "丸め方法 9 が範囲 (0～1)"},
      {"seismic coefficient digits -1", probe.at(JknMark::H), "-1",
       "設計震度の桁数 -1 が範囲 (2～3)"},
      {"seismic coefficient digits 9", probe.at(JknMark::H), "9", "設計震度の桁数 9 が範囲 (2～3)"},
      {"seismic coefficient digits 1000000", probe.at(JknMark::H), "1000000",
       "設計震度の桁数 1000000 が範囲 (2～3)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    JknFixture f(counts);
    f.set(c.line, c.text);
    EXPECT_EQ(stop_message(f), kReadFailed + "\n" + std::to_string(c.line) + " 行目の" + c.detail +
                                   " を外れています。");
  }
}

// The fishing-port method of a sandy or clay section under that standard: 0 the former method, 1
// the shoulder width decides, and an older file's 2 read as 1, as the main program reads it;
// beyond them the run stops. Another standard, or sand over clay, does not read it.
TEST_F(ReadJkn, TheFishingPortBearingSwitchOfAnOlderFileIsTheShoulderWidthMethod) {
  const JknFixture probe(JknCounts{.fai = {0}});
  const int line = probe.at(JknMark::A, 110); // section 0
  const struct {
    const char* kijun;
    const char* type;
    const char* sw;
    int kept; // -99: the run stops
  } cases[] = {
      {"2", "1", "2", 1},   {"2", "3", "2", 1},    {"2", "1", "1", 1}, {"2", "1", "0", 0},
      {"2", "1", "3", -99}, {"2", "3", "-1", -99}, {"1", "1", "3", 3}, {"2", "2", "3", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.kijun) + " " + c.type + " " + c.sw);
    seams.ui.messages.clear();
    eng::reset_engine_data();
    JknFixture f(JknCounts{.fai = {0}});
    f.set(6, c.kijun).set(42, c.type).set(line, std::string(c.sw) + ",0,0,0,0");
    if (c.kept == -99) {
      EXPECT_EQ(stop_message(f), kReadFailed + "\n" + std::to_string(line) +
                                     " 行目の支持力検討方法－漁港基準 " + c.sw +
                                     " が範囲 (0～2) を外れています。");
      continue;
    }
    read(f);
    EXPECT_EQ(g.jib_tbl[0].fp_bearing_sw, c.kept);
  }
}

// The receding-wave switch is derived from the load cases and read by the check list alone: any
// value is kept.
TEST_F(ReadJkn, TheRecedingWaveSwitchIsKeptWhateverItHolds) {
  for (const char* v : {"0", "3"}) {
    SCOPED_TRACE(v);
    seams.ui.messages.clear();
    eng::reset_engine_data();
    JknFixture f;
    f.set(124, v);
    read(f);
    EXPECT_EQ(g.wave_sw, std::stoi(v));
  }
}

// The study-point flags of a force (1 considered, 0 not) in its full record, the last copy the
// engine keeps: another value stops the run at the study points in use of a computed case (a new
// project computes L.W.L.'s normal case 0, not H.W.L.'s case 3); elsewhere it is kept.
TEST_F(ReadJkn, ConsiderFlagsOfAForceOutsideZeroAndOneStopTheRun) {
  JknCounts counts;
  counts.gai[0] = 1;
  counts.gai[3] = 1;
  const JknFixture probe(counts);
  const int use_line = probe.gai_count_line(JknGai::Full, 0) + 3;
  const int off_line = probe.gai_count_line(JknGai::Full, 3) + 3;
  for (int v : {2, -1, 5}) {
    SCOPED_TRACE(v);
    JknFixture f(counts);
    f.set(20, "2"); // two study points
    f.set(use_line, "1," + std::to_string(v) + "," + csv_n(0, 13));
    EXPECT_EQ(stop_message(f), kReadFailed + "\n" + std::to_string(use_line) +
                                   " 行目の他外力の検討点考慮SW " + std::to_string(v) +
                                   " が範囲 (0～1) を外れています。");
  }
  seams.ui.messages.clear();
  eng::reset_engine_data();
  JknFixture f(counts);
  f.set(20, "2");
  f.set(use_line, "1,0,5," + csv_n(0, 12));
  f.set(off_line, "1,5," + csv_n(0, 13));
  read(f);
  EXPECT_EQ(g.gai_tbl[0][0].use[2], 5);
  EXPECT_EQ(g.gai_tbl[0][3].use[1], 5);
}

// The conditions file's fields by the statement (layouts/jkn_layout.h): the value every element
// of a field takes in the file and the engine field it must reach, or why the engine keeps none.

using F = lay::JknField;
using G = lay::JknGroup;
using lay::Ix;

using Row = qlv_test::FieldRow<F, G>;
using qlv_test::kPassedOver;

constexpr auto num = &qlv_test::number_row<lay::JknGroup, F>;
Row txt(F id, const char* text, std::function<const char*(const Ix&)> at) {
  return {id, {}, {}, text, std::move(at), {}};
}
Row only_in(G copy, Row r) {
  r.copy = copy;
  return r;
}

// The rows of psf_mu that the circular-slip factors' rows fill.
constexpr int kSlipRow[] = {1, 5, 6, 7, 8};

const std::vector<Row>& jkn_rows() {
  using eng::jib_rec;
  auto sec = [](const Ix& x) -> jib_rec& { return g.jib_tbl[x[0]]; };
  auto gai = [](const Ix& x) -> eng::gai_rec& { return g.gai_tbl[x[0]][x[1]]; };
  static const std::vector<Row> rows = {
      txt(F::JknFileTitle, "C:\\data\\quay", [](Ix) { return g.shori_file; }),
      num(F::JknDate, {24, 1}, [](Ix x) { return g.run_ymd[x[0]]; }),
      num(F::JknTime, {7, 1}, [](Ix x) { return g.run_hms[x[0]]; }),
      txt(F::GyomuNm, "岸壁改良工事", [](Ix) { return g.gyomu_nm; }),
      num(F::Kijun, {2}, [](Ix) { return g.kijun; }),
      num(F::JknSeismicOn, {2}, [](Ix) { return g.jkn_seismic_on; }),
      num(F::MikakeKhSw, {3}, [](Ix) { return g.mikake_kh_sw; }),
      num(F::JknKh, {0.125, 0.0625},
          [](Ix x) {
            const double kept[] = {g.kh_doatsu, g.kh_mikake, g.kh_kansei};
            return x[0] < 3 ? kept[x[0]] : kPassedOver; // the other coefficients are carried
          }),
      num(F::HaimenSw, {2}, [](Ix) { return g.haimen_sw; }),
      num(F::Kl2SurSw, {0}, [](Ix) { return g.kl2_sur_sw; }),
      num(F::GammaW, {10.05}, [](Ix) { return g.gamma_w; }),
      num(F::JbCnt, {2}, [](Ix) { return g.jib_cnt; }),
      num(F::KntCnt, {4}, [](Ix) { return g.knt_cnt; }),
      num(F::GaiCnt, {0, 1, 4}, [](Ix x) { return g.gai_cnt[x[0]]; }),
      num(F::SfSlide, {1.25, 0.125}, [](Ix x) { return g.sf_tbl[0][x[0]]; }),
      num(F::SfTurn, {1.5, 0.125}, [](Ix x) { return g.sf_tbl[1][x[0]]; }),
      num(F::SfSand, {2.5, 0.125}, [](Ix x) { return g.sf_tbl[2][x[0]]; }),
      num(F::SfToeQa, {450, 50}, [](Ix x) { return g.sf_tbl[6][x[0]]; }),
      num(F::SfHensin, {1.125, 0.125}, [](Ix x) { return g.sf_hensin[x[0]]; }),
      num(F::HaimenBeta, {5}, [](Ix) { return g.haimen_dat.beta; }),
      num(F::HaimenPhi, {30, 0.5}, [](Ix x) { return g.haimen_dat.phi[x[0]]; }),
      num(F::HaimenDelta, {10, 0.25}, [](Ix x) { return g.haimen_dat.delta[x[0]][x[1]]; }),
      num(F::HaimenGamma, {17, 0.125}, [](Ix x) { return g.haimen_dat.gamma[x[0]][x[1]]; }),
      // sections 0 and 1 in use: sand over clay, clay
      num(F::JbType, {2, 1, 5}, [=](Ix x) { return sec(x).type; }),
      num(F::JbGammaA, {18, 0.25}, [=](Ix x) { return sec(x).gamma_a[x[1]]; }),
      num(F::JbGammaB, {16, 0.25}, [=](Ix x) { return sec(x).gamma_b[x[1]]; }),
      num(F::JbGammaC, {17.5, 0.25}, [=](Ix x) { return sec(x).gamma_c[x[1]]; }),
      num(F::JbDs, {1.5, 0.25}, [=](Ix x) { return sec(x).ds[x[1]]; }),
      num(F::JbDn, {3.5, 0.25}, [=](Ix x) { return sec(x).dn[x[1]]; }),
      num(F::JbBeta, {1, 0.125}, [=](Ix x) { return sec(x).beta; }),
      num(F::JbNr, {20, 1}, [=](Ix x) { return sec(x).nr; }),
      num(F::JbNq, {10, 1}, [=](Ix x) { return sec(x).nq; }),
      num(F::JbPhi, {35, 1}, [=](Ix x) { return sec(x).phi; }),
      num(F::JbNAvg, {12, 1}, [=](Ix x) { return sec(x).n_avg; }),
      num(F::JbPhiFormula, {7, 1}, [=](Ix x) { return sec(x).phi_formula; }),
      num(F::JbClayK, {2.5, 0.5}, [=](Ix x) { return sec(x).clay_k; }),
      num(F::JbClayC, {30, 1}, [=](Ix x) { return sec(x).clay_c; }),
      num(F::JbScpAlpha, {0.75, 0.125}, [=](Ix x) { return sec(x).scp_alpha; }),
      num(F::JbScpPhi, {31, 1}, [=](Ix x) { return sec(x).scp_phi; }),
      num(F::JbScpGamma, {9.5, 1}, [=](Ix x) { return sec(x).scp_gamma; }),
      num(F::JbScpNr, {11, 1}, [=](Ix x) { return sec(x).scp_nr; }),
      num(F::JbScpNq, {12.5, 1}, [=](Ix x) { return sec(x).scp_nq; }),
      num(F::JbScpK, {1.5, 1}, [=](Ix x) { return sec(x).scp_k; }),
      num(F::JbScpC, {25, 1}, [=](Ix x) { return sec(x).scp_c; }),
      num(F::JbClayCLv, {-1, -1}, [=](Ix x) { return sec(x).clay_c_lv; }),
      num(F::JbScpCLv, {-6, -1}, [=](Ix x) { return sec(x).scp_c_lv; }),
      num(F::JbFpBearingSw, {1, -1}, [=](Ix x) { return sec(x).fp_bearing_sw; }),
      num(F::JbMoundL1, {1.5, 1}, [=](Ix x) { return sec(x).mound_l1; }),
      num(F::JbMoundS1, {2.25, 1}, [=](Ix x) { return sec(x).mound_s1; }),
      num(F::JbMoundL2, {3.5, 1}, [=](Ix x) { return sec(x).mound_l2; }),
      num(F::JbMoundS2, {4.75, 1}, [=](Ix x) { return sec(x).mound_s2; }),
      num(F::JbExcTl1, {5, 1}, [=](Ix x) { return sec(x).exc_tl1; }),
      num(F::JbExcTs1, {6.25, 1}, [=](Ix x) { return sec(x).exc_ts1; }),
      num(F::JbExcTl2, {7.5, 1}, [=](Ix x) { return sec(x).exc_tl2; }),
      num(F::JbExcTs2, {8.75, 1}, [=](Ix x) { return sec(x).exc_ts2; }),
      num(F::JbNqGammaSw, {0, 1}, [=](Ix x) { return sec(x).nq_gamma_sw; }),
      num(F::JbNrNqSw, {1, -1, 2}, [=](Ix x) { return sec(x).nr_nq_sw; }),
      num(F::JbD3, {0.5, 0.25}, [=](Ix x) { return sec(x).d3; }),
      num(F::JbRockQa, {1000, 100}, [=](Ix x) { return sec(x).rock_qa; }),
      // phi tables: section 0 of three rows, section 1 of none
      num(F::JbFaiCnt, {3, -3}, [=](Ix x) { return sec(x).fai_cnt; }),
      num(F::JbFaiLv, {-10, -1}, [=](Ix x) { return sec(x).fai_lv[x[1]]; }),
      num(F::JbFaiN, {5, 1}, [=](Ix x) { return sec(x).fai_n[x[1]]; }),
      num(F::JbFaiThk, {1, 0.5}, [=](Ix x) { return sec(x).fai_thk[x[1]]; }),
      num(F::JbFaiGamma, {10, 0.5}, [=](Ix x) { return sec(x).fai_gamma[x[1]]; }),
      num(F::JbFaiPvo, {50, 10}, [=](Ix x) { return sec(x).fai_pvo[x[1]]; }),
      num(F::JbFaiPhi, {30, 1}, [=](Ix x) { return sec(x).fai_phi[x[1]]; }),
      num(F::JbFaiGammaSw, {1, -1}, [=](Ix x) { return sec(x).fai_gamma_sw; }),
      num(F::JbFaiGammaAll, {9.5, 0.5}, [=](Ix x) { return sec(x).fai_gamma_all; }),
      num(F::JbFaiNSum, {18, 1}, [=](Ix x) { return sec(x).fai_n_sum; }),
      num(F::JbFaiNAvg, {6, 1}, [=](Ix x) { return sec(x).fai_n_avg; }),
      num(F::JbFaiPhiSum, {93, 1}, [=](Ix x) { return sec(x).fai_phi_sum; }),
      num(F::JbFaiPhiAvg, {31, 1}, [=](Ix x) { return sec(x).fai_phi_avg; }),
      num(F::JbFaiPhiUse, {31.5, 1}, [=](Ix x) { return sec(x).fai_phi_use; }),
      // other forces: [row, case], every copy the same field of the table
      txt(F::GaiName, "力", [=](Ix x) { return gai(x).name; }),
      num(F::GaiV, {100, 1}, [=](Ix x) { return gai(x).v; }),
      num(F::GaiH, {-100, -1}, [=](Ix x) { return gai(x).h; }),
      num(F::GaiX, {0.5, 1}, [=](Ix x) { return gai(x).x; }),
      num(F::GaiY, {-0.5, -1}, [=](Ix x) { return gai(x).y; }),
      num(F::GaiPsf, {1, 0.125}, [=](Ix x) { return gai(x).psf[x[2]]; }),
      only_in(G::GaiUse, num(F::GaiUse, {5, 1}, [=](Ix x) { return gai(x).use[x[2]]; })),
      num(F::GaiUse, {0, 1, 2}, [=](Ix x) { return gai(x).use[x[2]]; }),
      num(F::GaiMSw, {0, 1, 2}, [=](Ix x) { return gai(x).msw; }),
      num(F::GaiMV, {50, 1}, [=](Ix x) { return gai(x).mv; }),
      num(F::GaiMH, {60, 1}, [=](Ix x) { return gai(x).mh; }),
      num(F::MoritsuchiCnt, {3}, [](Ix) { return g.moritsuchi_cnt; }),
      num(F::MoritsuchiX, {1, 1}, [](Ix x) { return g.moritsuchi_x[x[0]]; }),
      num(F::MoritsuchiY, {-2, -0.5}, [](Ix x) { return g.moritsuchi_y[x[0]]; }),
      num(F::MoritsuchiSw, {1}, [](Ix) { return g.moritsuchi_sw; }),
      num(F::MoritsuchiLayCnt, {2}, [](Ix) { return g.moritsuchi_lay_cnt; }),
      num(F::MoritsuchiLayTop, {3.5, -1}, [](Ix x) { return g.moritsuchi_lay[x[0]].top; }),
      num(F::MoritsuchiLayGamma, {18, 0.5}, [](Ix x) { return g.moritsuchi_lay[x[0]].gamma; }),
      num(F::MoritsuchiLayGammaW, {10, 0.5}, [](Ix x) { return g.moritsuchi_lay[x[0]].gamma_w; }),
      num(F::MoritsuchiAngleSw, {1}, [](Ix) { return g.moritsuchi_angle_sw; }),
      // dimension lines: [point, kind]
      num(F::SpCnt, {2, 1}, [](Ix x) { return g.sunpo_cnt[x[0]]; }),
      num(F::SpX, {1, 0.25}, [](Ix x) { return g.sunpo_x[x[0]][x[1]]; }),
      num(F::SpY, {-1, -0.25}, [](Ix x) { return g.sunpo_y[x[0]][x[1]]; }),
      // receding wave: [tide row]
      num(F::JknHikiOn, {1}, [](Ix) { return g.wave_sw; }),
      num(F::WaveFormula, {1}, [](Ix) { return g.wave_formula; }),
      num(F::HikiOldTideSw, {0, 1}, [](Ix x) { return g.hiki_old_tide_sw[x[0]]; }),
      num(F::WaveLenSw, {0, 1, 2}, [](Ix x) { return g.wave_len_sw[x[0]]; }),
      num(F::UpliftOff, {1, -1, 2}, [](Ix x) { return g.uplift_off[x[0]]; }),
      num(F::ZansuiOff, {0, 1, 2}, [](Ix x) { return g.zansui_off[x[0]]; }),
      num(F::WaveHd, {3.5, 0.5}, [](Ix x) { return g.wave_hd[x[0]]; }),
      num(F::WaveT, {8, 1}, [](Ix x) { return g.wave_t[x[0]]; }),
      num(F::WaveL, {80, 10}, [](Ix x) { return g.wave_l[x[0]]; }),
      num(F::WaveZa, {-10, -1}, [](Ix x) { return g.wave_za[x[0]]; }),
      num(F::WaveZb, {-8, -1}, [](Ix x) { return g.wave_zb[x[0]]; }),
      // toe points: [study point, front 0 or rear 1]
      num(F::KntToeX, {1, 1},
          [](Ix x) {
            const eng::neg_uplift_rec& p = g.neg_uplift_pt[x[0]];
            return x[1] == 0 ? p.x_front : p.x_rear;
          }),
      num(F::KntToeY, {-1, -1},
          [](Ix x) {
            const eng::neg_uplift_rec& p = g.neg_uplift_pt[x[0]];
            return x[1] == 0 ? p.y_front : p.y_rear;
          }),
      num(F::DosuiSw, {1}, [](Ix) { return g.dosui_sw; }),
      num(F::SfClay, {1.75, 0.125}, [](Ix x) { return g.sf_tbl[3][x[0]]; }),
      num(F::SfScpSand, {2.25, 0.125}, [](Ix x) { return g.sf_tbl[4][x[0]]; }),
      num(F::SfScpClay, {2.125, 0.125}, [](Ix x) { return g.sf_tbl[5][x[0]]; }),
      num(F::DosuiGroundSw, {1}, [](Ix) { return g.dosui_ground_sw; }),
      num(F::DosuiGroundLv, {-12.5}, [](Ix) { return g.dosui_ground_lv; }),
      num(F::JknTopLv, {3.5}, [](Ix) { return g.jkn_top_lv; }),
      num(F::DoatsuKeiSw, {0}, [](Ix) { return g.doatsu_kei_sw; }),
      num(F::RwlSeisCont, {1}, [](Ix) { return g.rwl_seis_cont; }),
      num(F::DoatsuNegZero, {1}, [](Ix) { return g.doatsu_neg_zero; }),
      num(F::SurWRule, {1}, [](Ix) { return g.sur_w_rule; }),
      num(F::ZansuiLowSw, {1}, [](Ix) { return g.zansui_low_sw; }),
      num(F::ENegRev, {1}, [](Ix) { return g.e_neg_rev; }),
      num(F::ENegAngleSw, {0}, [](Ix) { return g.e_neg_angle_sw; }),
      num(F::BackAngleSw, {1}, [](Ix) { return g.back_angle_sw; }),
      num(F::Jb2ReactionSw, {0}, [](Ix) { return g.jib2_reaction_sw; }),
      num(F::PuRule, {2}, [](Ix) { return g.pu_rule; }),
      num(F::JknPtnOld, {0, 1, 2}, [](Ix x) { return g.jkn_ptn_old[x[0]]; }),
      num(F::JskajyuBearingSw, {1}, [](Ix) { return g.jskajyu_bearing_sw; }),
      num(F::JskajyuStabSw, {1}, [](Ix) { return g.jskajyu_stab_sw; }),
      num(F::DoatsuInput, {2}, [](Ix) { return g.doatsu_input; }),
      num(F::JknTopSw, {1}, [](Ix) { return g.jkn_top_sw; }),
      num(F::TideTrialSw, {1}, [](Ix) { return g.tide_trial_sw; }),
      num(F::TideTrialPitch, {0.25}, [](Ix) { return g.tide_trial_pitch; }),
      num(F::KntNameSw, {1}, [](Ix) { return g.knt_name_sw; }),
      num(F::MarumeRuleSw, {0}, [](Ix) { return g.marume_rule_sw; }),
      // the safety-factor method in the older copy, the partial-factor method in the last
      num(F::PsfMethod, {0, 1, 2}, [](Ix) { return g.psf_method; }),
      // partial factors: [column, row of its kind], rows of the table as the dialog orders them
      num(F::PsfMu, {0.5, 0.0625}, [](Ix x) { return g.psf_tbl[0][x[0]]; }),
      num(F::PsfPh, {1.5, 0.0625}, [](Ix x) { return g.psf_tbl[1][x[0]]; }),
      num(F::PsfPv, {2.5, 0.0625}, [](Ix x) { return g.psf_tbl[2][x[0]]; }),
      num(F::PsfRwl, {3.5, 0.0625}, [](Ix x) { return g.psf_tbl[3 + x[1]][x[0]]; }),
      num(F::PsfGamma, {8.5, 0.0625}, [](Ix x) { return g.psf_tbl[7 + x[1]][x[0]]; }),
      num(F::PsfStruct, {13.5, 0.0625}, [](Ix x) { return g.psf_tbl[11][x[0]]; }),
      num(F::PsfKh, {14.5, 0.0625}, [](Ix x) { return g.psf_tbl[12][x[0]]; }),
      num(F::PsfKhB, {15.5, 0.0625}, [](Ix x) { return g.psf_tbl[13][x[0]]; }),
      num(F::PsfKhC, {16.5, 0.0625}, [](Ix x) { return g.psf_tbl[14][x[0]]; }),
      num(F::PsfUnity, {17.5, 0.0625}, [](Ix x) { return g.psf_tbl[15][x[0]]; }),
      num(F::PsfHikiWave, {18.5, 0.0625}, [](Ix x) { return g.psf_tbl[16][x[0]]; }),
      num(F::PsfNegUplift, {19.5, 0.0625}, [](Ix x) { return g.psf_tbl[17][x[0]]; }),
      num(F::PsfSlipZero, {0.5, 0.25}, [](Ix x) { return g.psf_mu[0][x[0]]; }),
      num(F::PsfSlip, {1.0625, 0.0625}, [](Ix x) { return g.psf_mu[kSlipRow[x[1]]][x[0]]; }),
      num(F::PsfShallowSand, {0.4375, 0.0625}, [](Ix x) { return g.psf_mu[9][x[0]]; }),
      num(F::PsfShallowClay, {0.625, 0.0625}, [](Ix x) { return g.psf_mu[10][x[0]]; }),
      num(F::BaseWidthSw, {1}, [](Ix) { return g.base_width_sw; }),
      num(F::BaseWidth, {12.5}, [](Ix) { return g.base_width; }),
      // tide row t's states normal, seismic, receding wave: CaseSw(3·t + state)
      num(F::CaseSw, {1, -1, 2}, [](Ix x) { return g.case_sw[x[0]]; }),
      num(F::CaseTide, {-1.25, 1.5}, [](Ix x) { return g.case_tide[x[0]]; }),
      num(F::CaseRwl, {-0.75, 1.5}, [](Ix x) { return g.case_rwl[x[0]]; }),
      txt(F::CaseTideNm, "潮位", [](Ix x) { return g.case_tide_nm[x[0]]; }),
      // surcharge ranges: [range, case]
      num(F::JskajyuX1, {-5, 2}, [](Ix x) { return g.jskajyu_x1[x[0]]; }),
      num(F::JskajyuX2, {-4, 2}, [](Ix x) { return g.jskajyu_x2[x[0]]; }),
      num(F::JskajyuQ, {10, 1}, [](Ix x) { return g.jskajyu_q[x[0]][x[1]]; }),
      num(F::JskajyuCaseSw, {1}, [](Ix) { return g.jskajyu_case_sw; }),
      num(F::SnakaK, {0.55}, [](Ix) { return g.snaka_k; }),
      num(F::SnakaF, {0.65}, [](Ix) { return g.snaka_f; }),
      num(F::SnakaLayCnt, {2}, [](Ix) { return g.snaka_lay_cnt; }),
      num(F::SnakaTop, {5, -4}, [](Ix x) { return g.snaka_top[x[0]]; }),
      num(F::SnakaBot, {1, -4}, [](Ix x) { return g.snaka_bot[x[0]]; }),
      num(F::SnakaGamma, {18, 1}, [](Ix x) { return g.snaka_gamma[x[0]]; }),
      num(F::SnakaGammaW, {10, 1}, [](Ix x) { return g.snaka_gamma_w[x[0]]; }),
      num(F::SnakaQ, {15}, [](Ix) { return g.snaka_q; }),
      num(F::SnakaSw, {1}, [](Ix) { return g.snaka_sw; }),
      num(F::HaatsuLowSw, {1}, [](Ix) { return g.hatsu_low_sw; }),
      num(F::HaatsuLowLv, {-8.5}, [](Ix) { return g.hatsu_low_lv; }),
      num(F::SfAlso, {1}, [](Ix) { return g.sf_also; }),
      num(F::AnkaOn, {1}, [](Ix) { return g.ankar_sw; }),
      num(F::AnkaAlpha, {30}, [](Ix) { return g.ankar_alpha; }),
      num(F::AnkaX, {1.5}, [](Ix) { return g.ankar_x; }),
      num(F::AnkaY, {-2.5}, [](Ix) { return g.ankar_y; }),
      num(F::AnkaPitch, {2.75}, [](Ix) { return g.ankar_pitch; }),
      num(F::BlkDivDir, {1}, [](Ix) { return g.blk_div_dir; }),
      num(F::AnkaTauA, {1.25}, [](Ix) { return g.ankar_tau_a; }),
      num(F::AnkaTau, {0.2}, [](Ix) { return g.ankar_tau; }),
      num(F::AnkaFs, {2.5, 0.125}, [](Ix x) { return g.ankar_sf[x[0]]; }),
      num(F::AnkaRound, {0.25}, [](Ix) { return g.ankar_len_unit; }),
      num(F::AnkaLmin, {4}, [](Ix) { return g.ankar_len_min; }),
      num(F::AnkaT, {100, 100}, [](Ix x) { return g.ankar_t[x[0]]; }),
      num(F::DoatsuRed, {0.9}, [](Ix) { return g.doatsu_red; }),
      num(F::KntAnkaSw, {1, -1, 2}, [](Ix x) { return g.ankar_knt_sw[x[0]]; }),
      num(F::AnkaTasFs, {3, 0.25}, [](Ix x) { return g.ankar_tas_div[x[0]]; }),
      num(F::JknKhDigits, {3}, [](Ix) { return g.kh_digits; }),
      num(F::TentoDSw, {1}, [](Ix) { return g.tento_d_sw; }),
      num(F::DosuiRwlSw, {1}, [](Ix) { return g.dosui_rwl_sw; }),
      num(F::DosuiRwlGamma, {19.5}, [](Ix) { return g.dosui_rwl_gamma; }),
      num(F::HaimenLaySw, {0, 1, 2}, [](Ix x) { return g.haimen_dat.lay_sw[x[0]]; }),
  };
  return rows;
}

// The fields the engine keeps nothing of, and why.
const qlv_test::NotKept<F> kNotKept[] = {
    {F::DatVersion, "the reader alone keeps it, to take the lines of that version",
     qlv_test::RowValue{lay::kJknVersion}},
    {F::JknTideOld, "the older tide levels: the tide rows hold the levels"},
    {F::JknSpare1, "a spare"},
    {F::Constant, "a constant"},
    {F::BlkCnt, "the block file holds every slot"},
    {F::JskajyuX1Short, "written again by the full surcharge rows (JskajyuX1)"},
    {F::JskajyuX2Short, "written again by the full surcharge rows (JskajyuX2)"},
    {F::JskajyuQShort, "written again by the full surcharge rows (JskajyuQ)"},
    {F::JskajyuQ2200, "written again by the full surcharge rows (JskajyuQ)"},
    {F::MoritsuchiSpare, "a spare"},
    {F::HikiOldTideLv, "the older receding-wave scheme, carried for the main program"},
    {F::HikiOldTideNm, "the older receding-wave scheme, carried for the main program"},
    {F::HikiOldVal, "the older receding-wave scheme, carried for the main program"},
    {F::HikiOldCoef, "the older receding-wave scheme, carried for the main program"},
    {F::HikiOldSw, "the older receding-wave scheme, carried for the main program"},
    {F::HikiOldName, "the older receding-wave scheme, carried for the main program"},
    {F::JknSpare2, "a spare"},
    {F::HikiRwlRule, "carried for the main program; no calculation reads it"},
    {F::HikiRwlDigits, "carried for the main program; no calculation reads it"},
    {F::AnkaSpare, "a spare"},
};

constexpr F kJknFields[] = {
#define QLV_JKN_ID(id, ...) F::id,
    QLV_JKN_FIELDS(QLV_JKN_ID)
#undef QLV_JKN_ID
};

// The conditions file written by walking the statement.
qlv_test::RowFile<F, G> jkn_row_file() {
  return {jkn_rows(), kNotKept,
          [](F id) {
            switch (lay::value_of(id)) {
            case lay::JknValue::whole:
              return qlv_test::RowForm::whole;
            case lay::JknValue::text:
              return qlv_test::RowForm::text;
            case lay::JknValue::real:
            case lay::JknValue::zero:
              break;
            }
            return qlv_test::RowForm::real;
          },
          [](auto& v) { lay::walk_jkn(v); }};
}

// Every field of the statement has its row in the table, or is named as one the engine does not
// keep; a field added to the statement without either fails here by its name.
TEST(ConditionsRows, EveryFieldHasItsRowOrIsNamedAsNotKept) {
  qlv_test::expect_every_field_has_its_row(jkn_row_file(),
                                           {std::begin(kJknFields), std::end(kJknFields)});
}

// Every element of the file reaches the engine field of its row: where a quantity is written more
// than once, the last copy, whose value differs from the earlier ones.
TEST_F(ReadJkn, EveryItemReachesItsField) {
  const qlv_test::RowFile<F, G> file = jkn_row_file();
  qlv_test::write_text(dir.path() / "VNQJKN.CAL", file.bytes());
  ASSERT_EQ(exit_code_of(eng::read_jkn), -1) << only_message();
  EXPECT_EQ(only_message(), "");
  qlv_test::expect_every_item_reaches_its_field(file);
  // derived from the file, and left at their start where the file holds nothing
  EXPECT_EQ(g.doatsu_red_sw, 1);
  expect_values(g.case_sw + eng::kCaseMax, {0, 0, 0});
  EXPECT_EQ(g.case_tide[3], 0.0);
  EXPECT_EQ(g.case_rwl[3], 0.0);
  EXPECT_EQ(g.psf_mu[0][2], 0.0);
}

// The conditions file this release saves reaches the engine's fields where the statement puts
// each item: a layout's lines swapped against the files saved fail here, where the files the
// tests write by walking the statement follow the swap.
TEST_F(ReadJkn, TheSavedFileOfThisReleaseReachesEveryField) {
  const qlv_test::SavedFileOfThisRelease saved("P.TJ2", dir.path(), "VNQJKN.CAL", lay::kJknVersion);
  ASSERT_EQ(exit_code_of(eng::read_jkn), -1) << only_message();
  qlv_test::expect_saved_file_reaches_its_fields(jkn_rows(), saved.lines(),
                                                 [](auto& v) { lay::walk_jkn(v); });
}

// Lines of the saved file written out here with the fields they reach: the unit weight of
// water; β, Nγ, Nq, φ, N and the φ formula of ground section A; the liquefiable layers.
TEST_F(ReadJkn, LiteralLinesOfTheSavedFileReachTheirFields) {
  const qlv_test::SavedFileOfThisRelease saved("P.TJ2", dir.path(), "VNQJKN.CAL", lay::kJknVersion);
  ASSERT_EQ(exit_code_of(eng::read_jkn), -1) << only_message();
  const eng::jib_rec& a = g.jib_tbl[0];
  const int* liq = g.haimen_dat.lay_sw;
  qlv_test::expect_literal_lines(
      saved.lines(), {{15, "10.3", {g.gamma_w}},
                      {47,
                       "53,-319.5,71.333333333,215.001,54,3",
                       {a.beta, a.nr, a.nq, a.phi, a.n_avg, static_cast<double>(a.phi_formula)}},
                      {548, "4,5,6,7,8,2,3,4,5,6,7,8,2,3,4,5", {liq, liq + 16}}});
}

} // namespace
