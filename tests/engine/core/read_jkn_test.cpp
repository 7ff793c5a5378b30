// The conditions reader on files built by the conditions fixture: the defaults of files that end
// early, the cutting of names, the derived reduction switch, where every line's items go, and the
// stops on damaged files.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/read_jkn.h"
#include "engine/core/tables.h"
#include "platform/cp932.h"
#include "platform/text_file.h"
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

// Compares as many leading elements as want holds and leaves the rest of got unchecked, so a short
// list is a check of the first elements only. The array must be at least as long as the list.
void expect_values(const double* got, std::initializer_list<double> want) {
  int i = 0;
  for (double w : want) {
    EXPECT_DOUBLE_EQ(got[i], w) << "element " << i;
    ++i;
  }
}

// For values that sit in separate fields instead of an array: the caller gathers copies of them in
// a braced list. The number of elements compared comes from want, so got must not be the shorter
// list.
void expect_each(std::initializer_list<double> got, std::initializer_list<double> want) {
  expect_values(got.begin(), want);
}

// The pointer type of the first argument picks this overload, which compares exactly, while the
// one for doubles allows a few units in the last place. Whole numbers in a list for doubles
// convert without trouble because they are constants.
void expect_values(const int* got, std::initializer_list<int> want) {
  int i = 0;
  for (int w : want) {
    EXPECT_EQ(got[i], w) << "element " << i;
    ++i;
  }
}

// First line of the message for stops while the lines are being taken apart or a count or code is
// out of range; the detail follows after a line break. Stops over factors, unit weights and the
// anchor angle use another opening, built in their own tests.
const std::string kReadFailed = "条件設定ファイル (VNQJKN.CAL) の読み込みに失敗しました。";

// Runs the reader on a file in the test folder and sorts the outcome. exit_code_of gives -1 when
// the reader returns and 1 when it stops the run, and a stop also leaves "-1" in the mode flag.
// The values read are then looked up in the global g. Recorded messages and g both last through a
// test, so a loop over several files has to clear the messages after a stop and reset the engine
// data before the next read.
class ReadJkn : public qlv_test::EngineFolderTest {
protected:
  // Writes the file (cut after last_line when given) and reads it; the reader must return.
  void read(const JknFixture& f, int last_line = 0) {
    f.write(dir.path(), last_line);
    int code = exit_code_of(eng::read_jkn);
    // A failed ASSERT leaves this helper but not the test that called it, so checks on g after a
    // failed read still run and may report follow-on failures. The message text is printed to tell
    // the cause.
    ASSERT_EQ(code, -1) << only_message();
    // A message left over from an earlier case would fail here, which is why the loops clear the
    // recorder before they call this helper.
    EXPECT_EQ(only_message(), "");
  }
  // Writes the file and reads it; the reader must stop the run with exit code 1.
  void read_fails(const JknFixture& f, int last_line = 0) {
    f.write(dir.path(), last_line);
    EXPECT_EQ(exit_code_of(eng::read_jkn), 1);
    EXPECT_EQ(mode_flg(), "-1\r\n");
  }
  // A fresh read that must stop the run; the text of the one message it shows.
  std::string stop_message(const JknFixture& f) {
    // Without these two resets the count of one message below would include those of earlier
    // cases, and g would still hold what the previous file put there.
    seams.ui.messages.clear();
    eng::reset_engine_data();
    read_fails(f);
    EXPECT_EQ(seams.ui.messages.size(), 1u);
    // The check on the count does not end the helper, so an empty list is caught here and gives an
    // empty text instead of an access past the end.
    return seams.ui.messages.empty() ? "" : seams.ui.messages[0].text;
  }
};

TEST(ConditionsFixture, LineCountFollowsTheCounts) {
  // The expectations are differences from the file with default counts, so they state only what a
  // count adds. One force adds seven lines, since the groups written by count repeat it in several
  // forms.
  const int base = JknFixture().line_count();

  JknCounts one_force;
  one_force.gai[4] = 1;
  EXPECT_EQ(JknFixture(one_force).line_count(), base + 7);

  JknCounts all;
  all.moritsuchi_lay = 3;
  all.snaka_lay = 2;
  // Two sections in use, the first with four table rows and the second with none. A phi table has
  // a count line, its rows, a line of sums and a line of means, so even an empty one takes three
  // lines.
  all.fai = {4, 0};
  all.gai = {1, 2, 0, 0, 0, 0, 0, 0, 3};
  // layers 3 + 2, phi tables (3 + 4) + (3 + 0), 6 forces of 7 lines each
  EXPECT_EQ(JknFixture(all).line_count(), base + 5 + 10 + 42);
}

TEST_F(ReadJkn, MissingFileStopsWithItsMessage) {
  EXPECT_EQ(exit_code_of(eng::read_jkn), 1);
  // only_message() gives caption and text joined by a bar. Nothing was written into the folder, so
  // this is the message for an absent file, not the one for a file that fails while it is read.
  EXPECT_EQ(only_message(), "error|条件設定ファイル (VNQJKN.CAL) が見つかりません。\n"
                            "インストールが正常に行われていない可能性があります。");
  EXPECT_EQ(mode_flg(), "-1\r\n");
}

TEST_F(ReadJkn, FileNameIsMatchedWithoutCase) {
  JknFixture f;
  // The fixture's default for this line is 1, so a 3 in g.kijun proves that the lower-case file
  // was found and read.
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
  // Three flags for each tide level, in the order normal, seismic, receding wave. The two that are
  // on are the normal and seismic cases of L.W.L., the states that the later tests on required
  // factors rely on.
  expect_values(g.case_sw, {1, 1, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_STREQ(g.case_tide_nm[0], "L.W.L.");
  EXPECT_STREQ(g.case_tide_nm[2], "");
  EXPECT_EQ(g.psf_method, 0);
  // with the safety-factor method the table holds the written values in all 13 columns
  expect_values(g.psf_tbl[0], {1, 0.6, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  // Row r of the table stands r + 1 lines below the method line at mark C, so this row comes from
  // C + 12. Its seismic overturning column holds 1.1 and its two receding-wave columns hold 1.2.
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
  // Index 14 is the last of the 15 study points; the large value there shows that the default file
  // gives each point a line of its own up to the end of the table.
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
  // Two forces in case 0 and one in case 1. A file that ends early never reaches the later copies
  // of the counts, so these stay in force.
  f.set(21, "2,1");
  f.set(82, "head force");
  f.set(83, csv({10, 20, 1, 2}));
  f.set(124, "1");
  f.set(125, "1");
  f.set(126, "1,1,1,0");
  f.set(142, csv({3.5, 4, 4.5, 0}));
  f.set(147, csv({1, 2, 3, 4}));
  // The overburden weights of section s, 17 + s and 8 + s, differ from the 19 + s and 9 + s given
  // for the ground below the mound. A look at gamma_c therefore tells which of the two places it
  // was filled from.
  for (int s = 0; s < 5; ++s)
    f.set(162 + s, csv({17.0 + s, 8.0 + s}));
  f.set(167, "1");
  f.set(168, csv({1.6, 1.3}));
  f.set(172, "1");
  f.set(173, "middle force");
  f.set(179, csv({1, -3.5}));
  return f;
}

TEST_F(ReadJkn, FileEndingAfterLine123HasNoWaveData) {
  // values a previous use of the tables might have left: the defaults are assigned, not assumed
  g.wave_formula = 1;
  // The leftovers sit at indices 1, 2 and 3, so a reader that assigned defaults to the first
  // element alone would fail the loops below.
  g.wave_hd[1] = 5;
  g.uplift_off[2] = 1;
  g.neg_uplift_pt[3].x_rear = 7;
  read(with_values_around_the_optional_stretches(), 123);
  EXPECT_EQ(g.wave_sw, 2);
  EXPECT_EQ(g.wave_formula, 0);
  expect_values(g.hiki_old_tide_sw, {2, 2, 2, 2});
  for (int t = 0; t < eng::kTideMax; ++t) {
    // The OR is 0 only when the three switches are all 0, so one check covers them for this tide
    // level.
    EXPECT_EQ(g.wave_len_sw[t] | g.uplift_off[t] | g.zansui_off[t], 0);
    EXPECT_EQ(g.wave_hd[t] + g.wave_t[t] + g.wave_l[t] + g.wave_za[t] + g.wave_zb[t], 0.0);
  }
  for (const eng::neg_uplift_rec& p : g.neg_uplift_pt)
    EXPECT_EQ(p.x_front + p.x_rear + p.y_front + p.y_rear, 0.0);
  // The file has no overburden lines at this length, so each section takes gamma_c from its own
  // weights below the mound: 19 and 9 for the first, 23 and 13 for the last.
  for (int s = 0; s < 5; ++s)
    expect_values(g.jib_tbl[s].gamma_c, {19.0 + s, 9.0 + s});
  // the middle finds no input: its fields keep their start values
  EXPECT_EQ(g.dosui_sw, 0);
  EXPECT_EQ(g.gai_cnt[2], 0);
  EXPECT_STREQ(g.gai_tbl[0][2].name, "");
  // the head is in force
  expect_values(g.sf_tbl[0], {1.3, 1.05});
  expect_values(g.gai_cnt, {2, 1, 0});
}

TEST_F(ReadJkn, FileEndingAfterLine161TakesTheOverburdenWeightsFromBelowTheMound) {
  read(with_values_around_the_optional_stretches(), 161);
  EXPECT_EQ(g.wave_sw, 1);
  EXPECT_EQ(g.wave_formula, 1);
  // The file's own flags 1,1,1,0 have replaced the 2,2,2,2 that a file without the wave lines
  // gets.
  expect_values(g.hiki_old_tide_sw, {1, 1, 1, 0});
  expect_values(g.wave_hd, {3.5, 4, 4.5, 0});
  // The line holds x and y of the front point, then x and y of the rear point. Four different
  // numbers reveal a reader that takes both x values first.
  EXPECT_DOUBLE_EQ(g.neg_uplift_pt[0].x_front, 1);
  EXPECT_DOUBLE_EQ(g.neg_uplift_pt[0].y_front, 2);
  EXPECT_DOUBLE_EQ(g.neg_uplift_pt[0].x_rear, 3);
  EXPECT_DOUBLE_EQ(g.neg_uplift_pt[0].y_rear, 4);
  // The file ends one line before the overburden weights, so the rule of the shorter file still
  // holds: gamma_c is copied from the weights below the mound.
  for (int s = 0; s < 5; ++s)
    expect_values(g.jib_tbl[s].gamma_c, {19.0 + s, 9.0 + s});
  EXPECT_EQ(g.dosui_sw, 0);
  EXPECT_EQ(g.psf_method, 0);
}

TEST_F(ReadJkn, FileEndingAfterLine179KeepsHeadAndMiddleAndLeavesTheTailAtZero) {
  read(with_values_around_the_optional_stretches(), 179);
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
  // No case is switched on and the tide levels are 0, because the defaults of a new project come
  // from lines in the tail and not from the reader.
  expect_values(g.case_sw, {0, 0, 0, 0, 0, 0, 0, 0, 0});
  expect_values(g.case_tide, {0, 0, 0});
  EXPECT_EQ(g.psf_tbl[0][0], 0.0);
  expect_values(g.ankar_tas_div, {0, 0, 0});
  EXPECT_EQ(g.doatsu_red, 0.0);
  EXPECT_EQ(g.doatsu_red_sw, 0);
}

TEST_F(ReadJkn, FileEndingAnywhereElseStopsTheRun) {
  JknFixture f;
  // The numbers are lines kept. 122 and 124, 160 and 162, 178 and 180 lie one line to either side
  // of the allowed ends 123, 161 and 179. The cuts given by a mark fall in the tail, where line
  // numbers move with the counts.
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
    // A last line of 0 means the whole file to the helpers above, so the file without any line is
    // written here as an empty text.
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
    // 0 writes the whole file. The force name of the middle needs the file to end at 179, because
    // in a whole file the fixed group further down overwrites the same name.
    int last_line = 0;
  };
  JknFixture probe;
  // These two lines lie behind counted stretches, so their numbers are asked of a fixture with the
  // same default counts instead of being written down.
  const int tide_nm = probe.at(JknMark::A, 148);
  // Case 4, row 9 of the fixed group ends in gai_tbl[9][4]: the table has the row first and the
  // case second. The row is out of use, so no later record replaces its name.
  const int gai_full = probe.gai_line(JknGai::Fixed, 4, 9);
  // Lengths count CP932 bytes. 59 letters and a two-byte character make 61, and a plain cut at 60
  // would leave half the character, so 59 remain; 58 letters and the same character end exactly at
  // 60 and stay. The byte B1 is a whole half-width character and must not be taken for the first
  // half of a pair, so 60 of the 61 are kept.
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
      {"force name of 22 blanks keeps 20", gai_full, std::string(22, ' '),
       [] { return g.gai_tbl[9][4].name; }, std::string(20, ' ')},
      {"force name with a character across byte 20", gai_full, std::string(19, 'f') + kanji,
       [] { return g.gai_tbl[9][4].name; }, std::string(19, 'f')},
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
    read(f, c.last_line);
    EXPECT_EQ(std::string(c.field()), c.want);
  }
}

TEST_F(ReadJkn, ReductionSwitchIsOnWhenTheFactorDiffersFromOne) {
  // The switch goes on between a difference of 0.00005, which still counts as 1, and one of
  // 0.0001, which does not, on both sides of 1. The values next to the limit guard it against a
  // changed tolerance or an exact comparison.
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
    // Only the fixed part of the text is searched for; the line number and position that stand
    // before it are left open.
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
  f.set(22, " .5,1E-05");
  read(f);
  expect_values(g.sf_tbl[6], {1.4, 1.5});
  expect_values(g.sf_tbl[0], {0.5, 1e-05});

  const JknFixture probe;
  // Lines and items are counted from 1 in the messages. "1.3," has the right number of items with
  // an empty second one, so it stops as an unreadable number, while "1.3" is one item short and
  // stops on the count. An empty line has 0 items. "0.5" is a good number but stands where a whole
  // number is required.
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
    // The first ending adds one empty line, the second a single end-of-file byte. Both still count
    // as a file that ends on its last line.
    qlv_test::write_text(dir.path() / "VNQJKN.CAL", probe.bytes(probe.line_count()) + end);
    EXPECT_EQ(exit_code_of(eng::read_jkn), -1) << only_message();
  }
  seams.ui.messages.clear();
  eng::reset_engine_data();
  // A line with any content after the last one is refused, even a plausible 0, and the message
  // names it as the line after the expected end.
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
  // Row 0 of the factors follows the method line, so row 11, the γa row, is twelve lines below it.
  const int method = probe.at(JknMark::C), gamma_a = method + 12;
  // γa of a new project: 1.0, with 1.1 and 1.2 in the seismic overturning and receding columns.
  auto gamma_a_row = [](int column, double value) {
    // Starts from the fixture's own values and changes one column, so just the changed value can
    // cause a stop. Columns count from 0 here and from 1 in the message: column 1 is reported as
    // position 2, column 6 as position 7.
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
  // A factor is required only where an active case uses it. "1,0,0" switches the seismic case off,
  // so a seismic 0 passes; "0,1,1" switches the normal case off, yet the receding wave still needs
  // the normal value. Under standard 3 the overturning factors are not judged. With method 1 the
  // γa row is judged instead, in the columns of active states, so a 0 in the receding column 9
  // passes; with method 0 that row is not judged at all.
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
      // A stop in an earlier case has left its message in the recorder, and read() expects none,
      // so the recorder is emptied first.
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
      {"sand, no overburden lines: γc from γb", 1, 0, {nullptr, "0,8", nullptr}, 161, "44 行目 1"},
      {"sand over clay: γb read", 2, 0, {nullptr, "-16.5,7", nullptr}, 0, "44 行目 1"},
      {"sand over SCP: γc read", 4, 0, {nullptr, nullptr, "-2,9"}, 0, "162 行目 1"},
      {"clay with D3: γb and γc unread", 3, 0.75, {nullptr, "0,0", "-4,9.5"}, 0, ""},
      {"clay with D3: γc' read", 3, 0.75, {nullptr, nullptr, "16,0"}, 0, "162 行目 2"},
      {"clay without D3: γc read", 3, 0, {nullptr, "0,0", "0,9.5"}, 0, "162 行目 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // One entry in the list puts one section in use and 0 gives it an empty phi table. The other
    // four sections are out of use, so only section A's weights can stop the run.
    JknFixture f(JknCounts{.fai = {0}});
    f.set(42, std::to_string(c.type));
    // The line holds one forced overburden for each of the five sections; section A's comes first
    // and 0 means none is given.
    f.set(f.at(JknMark::E, 8), csv({c.d3, 0, 0, 0, 0}));
    // Section A's lines for γa, γb and γc, in the order of the gamma array, so index i picks both
    // the text and its line.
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
  // The anchor switch is on the line after mark E and the anchor's position, with the angle as its
  // first item, on the line below that.
  const int on = probe.at(JknMark::E) + 1, at = on + 1;
  const std::string head =
      "条件設定ファイル (VNQJKN.CAL) の " + std::to_string(at) + " 行目 1 番目のアンカーの傾斜角 ";
  const std::string tail = " が範囲 (-90 を超え 90 以下) を外れています。";
  // The range is open at the lower end and closed at the upper one: -89.999 and 90 are read, -90
  // and 90.001 are refused. The message repeats the refused value. With the switch at 0 an angle
  // of 135 is read and kept.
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
    // The other items of the line are valid in each case, so a stop can come only from the angle.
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
  // Two entries in the phi list put two sections in use, each with an empty table. The line
  // numbers asked of the probe hold only for fixtures built from these same counts.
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
  // These two values must be read; counts such as -1, 9 and 1000000 are refused in
  // CodesOutsideTheirSetStopTheRun.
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
  // Ten items whose last digit lies far beyond the precision of a double, so each reads as 1.0
  // while the line grows past 256 bytes. The ASSERT keeps the line long enough for the test to
  // mean something.
  for (int i = 0; i < 10; ++i)
    longline += (i ? "," : "") + std::string("1.00000000000000000000000000") + std::to_string(i);
  ASSERT_GT(longline.size(), 256u);
  f.set(104, longline);
  f.set(105, csv_n(2, 10));
  read(f);
  EXPECT_DOUBLE_EQ(g.sunpo_x[0][9], 1.0);
  EXPECT_DOUBLE_EQ(g.sunpo_x[0][10], 2.0);
  // The digits stand near the end of the file, so their right value shows that no line in between
  // was shifted.
  EXPECT_EQ(g.kh_digits, 2);
}

TEST_F(ReadJkn, CountsBeyondTheTablesStopTheRun) {
  JknCounts counts;
  // A phi table with two rows and a force in case 3 give the counted groups something to hold, so
  // their count lines are tried in a file where they are not all 0.
  counts.fai = {2};
  counts.gai[3] = 1;
  JknFixture probe(counts);
  // Most limits are tried at the first value beyond the table: 6 sections where there are 5, 16
  // study points for 15, 11 forces for 10, 51 dimension points for 50. A force count is written in
  // several groups, and each group tried here refuses a bad one on its own line, even where a
  // later copy would replace it.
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
    // rfind with start 0 tests whether the text begins with the wanted part. What follows the
    // noun, the count and its limits, is left open.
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
      {"receding-wave switch", 124, "0", "引き波の検討 0 が範囲 (1～2)"},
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

// The study-point flags of a force (1 considered, 0 not) in its full record, the last copy the
// engine keeps: another value stops the run at the study points in use; beyond them it is kept.
TEST_F(ReadJkn, ConsiderFlagsOfAForceOutsideZeroAndOneStopTheRun) {
  JknCounts counts;
  counts.gai[3] = 1;
  const JknFixture probe(counts);
  // Behind the count line of a case each force has three lines, name, values and flags, so the
  // flags of the first force are on the third line after it.
  const int use_line = probe.gai_count_line(JknGai::Full, 3) + 3;
  for (int v : {2, -1, 5}) {
    SCOPED_TRACE(v);
    JknFixture f(counts);
    f.set(20, "2"); // two study points
    // The bad value is the second of the 15 flags, and two study points are in use, so it is
    // judged. Thirteen zeros fill the line up to its full number of items.
    f.set(use_line, "1," + std::to_string(v) + "," + csv_n(0, 13));
    EXPECT_EQ(stop_message(f), kReadFailed + "\n" + std::to_string(use_line) +
                                   " 行目の他外力の検討点考慮SW " + std::to_string(v) +
                                   " が範囲 (0～1) を外れています。");
  }
  seams.ui.messages.clear();
  eng::reset_engine_data();
  JknFixture f(counts);
  f.set(20, "2");
  // Here the 5 is the third flag, one past the two study points in use, so the file is read and
  // the value kept as it stands.
  f.set(use_line, "1,0,5," + csv_n(0, 12));
  read(f);
  EXPECT_EQ(g.gai_tbl[0][3].use[2], 5);
}

// Every group of the file with values other than the defaults, and the engine field each item
// ends in. Where a quantity is written more than once, the values of the earlier copies differ
// from the last one, which is the one that counts.
TEST_F(ReadJkn, EveryItemReachesItsField) {
  JknCounts counts;
  counts.moritsuchi_lay = 2;
  counts.snaka_lay = 2;
  counts.fai = {3, 0};
  // Two forces in case 0, one in case 1 and one in case 8. Rows beyond these counts have no full
  // record, which lets the values of the fixed group survive there.
  counts.gai = {2, 1, 0, 0, 0, 0, 0, 0, 1};
  JknFixture f(counts);
  // Line numbers are written out up to the embankment layers; behind those they move with the
  // counts and are taken from the marks.
  const int A = f.at(JknMark::A), C = f.at(JknMark::C), D = f.at(JknMark::D);
  const int E = f.at(JknMark::E), F = f.at(JknMark::F), H = f.at(JknMark::H);
  // c is the case and r the row; the lambda gives the first line of that force, its name, and + 1
  // the line of its values.
  auto fixed = [&](int c, int r) { return f.gai_line(JknGai::Fixed, c, r); };
  auto full = [&](int c, int r) { return f.gai_line(JknGai::Full, c, r); };

  // check runs after the whole file has been read. An empty check marks an item that leaves no
  // trace of its own, because it is passed over or because a later copy replaces it; the value is
  // set all the same, so that a wrong copy shows up in the check of another row.
  struct Row {
    const char* what;
    int line;
    std::string text;
    std::function<void()> check;
  };
  const std::vector<Row> rows = {
      // fixed head
      {"processing-file name", 2, "C:\\data\\quay01", [] {
         EXPECT_STREQ(g.shori_file, "C:\\data\\quay01");
       }},
      {"date", 3, "24,5,6", [] { expect_values(g.run_ymd, {24, 5, 6}); }},
      {"time", 4, "7,8,9", [] { expect_values(g.run_hms, {7, 8, 9}); }},
      {"job name", 5, plat::sj("岸壁改良工事"), [] {
         EXPECT_EQ(std::string(g.gyomu_nm), plat::sj("岸壁改良工事"));
       }},
      {"standard", 6, "2", [] { EXPECT_EQ(g.kijun, 2); }},
      {"seismic on", 7, "2", [] { EXPECT_EQ(g.jkn_seismic_on, 2); }},
      {"older tide levels passed over", 8, csv_n(7, 8), [] {}},
      {"apparent seismic coefficient switch", 10, "3", [] { EXPECT_EQ(g.mikake_kh_sw, 3); }},
      {"seismic coefficients", 11, csv({0.15, 0.12, 0.18, 9, 9, 9, 9, 9}), [] {
         // The first three of the eight items are earth pressure, apparent and inertia
         // coefficient. The 9s behind them would show if one of these were taken from the wrong
         // place.
         EXPECT_DOUBLE_EQ(g.kh_doatsu, 0.15);
         EXPECT_DOUBLE_EQ(g.kh_mikake, 0.12);
         EXPECT_DOUBLE_EQ(g.kh_kansei, 0.18);
       }},
      {"backfill mode", 12, "2", [] { EXPECT_EQ(g.haimen_sw, 2); }},
      {"export surcharge switch", 14, "0", [] { EXPECT_EQ(g.kl2_sur_sw, 0); }},
      {"water unit weight", 15, "10.05", [] { EXPECT_DOUBLE_EQ(g.gamma_w, 10.05); }},
      {"ground sections", 18, "2", [] { EXPECT_EQ(g.jib_cnt, 2); }},
      {"study points", 20, "4", [] { EXPECT_EQ(g.knt_cnt, 4); }},
      {"early force counts give way to the last", 21, "3,3", [] {}},
      {"sliding", 22, csv({1.3, 1.05}), [] { expect_values(g.sf_tbl[0], {1.3, 1.05}); }},
      {"overturning", 23, csv({1.25, 1.15}), [] { expect_values(g.sf_tbl[1], {1.25, 1.15}); }},
      {"bearing sandy", 24, csv({2.6, 2.4}), [] { expect_values(g.sf_tbl[2], {2.6, 2.4}); }},
      {"toe pressure", 25, csv({450, 500}), [] { expect_values(g.sf_tbl[6], {450, 500}); }},
      {"eccentric load", 26, csv({1.1, 1.2}), [] { expect_values(g.sf_hensin, {1.1, 1.2}); }},
      {"short surcharge x1 gives way", 27, csv_n(77, 4), [] {}},
      {"short surcharge x2 gives way", 28, csv_n(77, 4), [] {}},
      {"short surcharge case 0 gives way", 29, csv_n(77, 4), [] {}},
      {"short surcharge case 1 gives way", 30, csv_n(77, 4), [] {}},
      {"ground slope", 31, "5", [] { EXPECT_DOUBLE_EQ(g.haimen_dat.beta, 5); }},
      {"friction angles 0..7", 32, csv({30, 31, 32, 33, 34, 35, 36, 37}), [] {
         // The sixteen soil layers are spread over two lines of eight, so this line ends at index
         // 7 and the next one starts at 8.
         EXPECT_DOUBLE_EQ(g.haimen_dat.phi[0], 30);
         EXPECT_DOUBLE_EQ(g.haimen_dat.phi[7], 37);
       }},
      {"friction angles 8..15", 33, csv({38, 39, 40, 41, 42, 43, 44, 45}),
       [] { EXPECT_DOUBLE_EQ(g.haimen_dat.phi[15], 45); }},
      {"wall friction normal 8..15", 35, csv_n(16, 8), [] {
         // The second index is 0 for normal and 1 for seismic. Layer 7 still holds the 15 from the
         // line before, which shows that this line starts exactly at layer 8.
         EXPECT_DOUBLE_EQ(g.haimen_dat.delta[8][0], 16);
         EXPECT_DOUBLE_EQ(g.haimen_dat.delta[7][0], 15);
       }},
      {"wall friction seismic 0..7", 36, csv_n(7.5, 8),
       [] { EXPECT_DOUBLE_EQ(g.haimen_dat.delta[0][1], 7.5); }},
      {"wet unit weight 8..15", 39, csv_n(19, 8),
       [] { EXPECT_DOUBLE_EQ(g.haimen_dat.gamma[15][0], 19); }},
      {"submerged unit weight 0..7", 40, csv_n(11, 8),
       [] { EXPECT_DOUBLE_EQ(g.haimen_dat.gamma[0][1], 11); }},
      {"section A type", 42, "3", [] { EXPECT_EQ(g.jib_tbl[0].type, 3); }},
      {"section A rubble", 43, csv({19, 11}), [] {
         expect_values(g.jib_tbl[0].gamma_a, {19, 11});
       }},
      {"section A below the mound", 44, csv({17, 7}), [] {
         expect_values(g.jib_tbl[0].gamma_b, {17, 7});
       }},
      {"section A ds", 45, csv({1.5, 2.5}), [] { expect_values(g.jib_tbl[0].ds, {1.5, 2.5}); }},
      {"section A dn", 46, csv({3.5, 4.5}), [] { expect_values(g.jib_tbl[0].dn, {3.5, 4.5}); }},
      {"section A sandy values", 47, "1,20,10,35,12,7", [] {
         // Six different values, so two items taken in the wrong order cannot pass.
         const eng::jib_rec& s = g.jib_tbl[0];
         EXPECT_EQ(s.beta, 1);
         EXPECT_EQ(s.nr, 20);
         EXPECT_EQ(s.nq, 10);
         EXPECT_EQ(s.phi, 35);
         EXPECT_EQ(s.n_avg, 12);
         EXPECT_EQ(s.phi_formula, 7);
       }},
      {"section A clay", 48, csv({2.5, 30}), [] {
         EXPECT_EQ(g.jib_tbl[0].clay_k, 2.5);
         EXPECT_EQ(g.jib_tbl[0].clay_c, 30);
       }},
      {"section A SCP", 49, csv({0.7, 30, 9.5, 11, 12, 1.5, 25}), [] {
         const eng::jib_rec& s = g.jib_tbl[0];
         expect_each({s.scp_alpha, s.scp_phi, s.scp_gamma, s.scp_nr, s.scp_nq, s.scp_k, s.scp_c},
                     {0.7, 30, 9.5, 11, 12, 1.5, 25});
       }},
      {"section E type", 74, "6", [] { EXPECT_EQ(g.jib_tbl[4].type, 6); }},
      {"section E SCP", 81, csv({0.1, 1, 2, 3, 4, 5, 6}),
       [] { EXPECT_EQ(g.jib_tbl[4].scp_c, 6); }},
      {"head force names give way to the fixed group", 82, "head", [] {}},
      {"embankment points", 94, "3", [] { EXPECT_EQ(g.moritsuchi_cnt, 3); }},
      {"embankment x 0..7", 95, csv({1, 2, 3, 4, 5, 6, 7, 8}), [] {
         EXPECT_EQ(g.moritsuchi_x[0], 1);
         EXPECT_EQ(g.moritsuchi_x[7], 8);
       }},
      {"embankment y 8..15", 98, csv_n(-2, 8), [] { EXPECT_EQ(g.moritsuchi_y[15], -2); }},
      {"spare embankment values passed over", 99, csv_n(5, 8), [] {}},
      {"dimension counts 0, 1", 103, "2,3", [] { expect_values(g.sunpo_cnt, {2, 3}); }},
      {"dimension x kind 0", 104, csv({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), [] {
         EXPECT_EQ(g.sunpo_x[0][0], 1);
         EXPECT_EQ(g.sunpo_x[0][9], 10);
       }},
      {"dimension x kind 1 last", 113, csv_n(4.5, 10), [] { EXPECT_EQ(g.sunpo_x[1][49], 4.5); }},
      {"dimension y kind 0", 114, csv_n(-1, 10), [] { EXPECT_EQ(g.sunpo_y[0][0], -1); }},
      {"dimension y kind 1 last", 123, csv_n(-4.5, 10), [] { EXPECT_EQ(g.sunpo_y[1][49], -4.5); }},
      // wave stretch
      {"wave switch", 124, "1", [] { EXPECT_EQ(g.wave_sw, 1); }},
      {"wave formula", 125, "1", [] { EXPECT_EQ(g.wave_formula, 1); }},
      {"older wave tides", 126, "1,1,0,2", [] { expect_values(g.hiki_old_tide_sw, {1, 1, 0, 2}); }},
      {"older wave names passed over", 128, "name", [] {}},
      {"wave length given", 139, "1,0,1,0", [] { expect_values(g.wave_len_sw, {1, 0, 1, 0}); }},
      {"uplift off", 140, "0,1,1,0", [] { expect_values(g.uplift_off, {0, 1, 1, 0}); }},
      {"residual water off", 141, "1,1,0,0", [] { expect_values(g.zansui_off, {1, 1, 0, 0}); }},
      {"wave height", 142, csv({3.5, 4, 4.5, 0}), [] {
         expect_values(g.wave_hd, {3.5, 4, 4.5, 0});
       }},
      {"wave period", 143, csv({8, 9, 10, 0}), [] { expect_values(g.wave_t, {8, 9, 10, 0}); }},
      {"wave length", 144, csv({80, 90, 100, 0}), [] {
         expect_values(g.wave_l, {80, 90, 100, 0});
       }},
      {"position A", 145, csv({-10, -11, -12, 0}), [] {
         expect_values(g.wave_za, {-10, -11, -12, 0});
       }},
      {"position B", 146, csv({-8, -9, -7, 0}), [] { expect_values(g.wave_zb, {-8, -9, -7, 0}); }},
      {"toe points of point 1", 147, csv({1, 2, 3, 4}), [] {
         const eng::neg_uplift_rec& p = g.neg_uplift_pt[0];
         EXPECT_EQ(p.x_front, 1);
         EXPECT_EQ(p.y_front, 2);
         EXPECT_EQ(p.x_rear, 3);
         EXPECT_EQ(p.y_rear, 4);
       }},
      {"toe points of point 15", 161, csv({5, 6, 7, 8}), [] {
         EXPECT_EQ(g.neg_uplift_pt[14].y_rear, 8);
       }},
      // ground stretch
      {"overburden weights A", 162, csv({19.5, 9.5}), [] {
         expect_values(g.jib_tbl[0].gamma_c, {19.5, 9.5});
       }},
      {"overburden weights E", 166, csv({16.5, 6.5}), [] {
         expect_values(g.jib_tbl[4].gamma_c, {16.5, 6.5});
       }},
      // middle
      {"hydrodynamic pressure", 167, "1", [] { EXPECT_EQ(g.dosui_sw, 1); }},
      {"bearing clay", 168, csv({1.6, 1.3}), [] { expect_values(g.sf_tbl[3], {1.6, 1.3}); }},
      {"bearing SCP sand", 169, csv({2.7, 2.2}), [] { expect_values(g.sf_tbl[4], {2.7, 2.2}); }},
      {"saturated unit weight 0..7", 170, csv_n(21, 8), [] {
         // The saturated weight is column 2 of gamma. Columns 0 and 1, wet and submerged, were
         // read from the head of the file, so this line must not disturb them.
         EXPECT_EQ(g.haimen_dat.gamma[0][2], 21);
       }},
      {"saturated unit weight 8..15", 171, csv_n(22, 8), [] {
         EXPECT_EQ(g.haimen_dat.gamma[15][2], 22);
       }},
      {"middle force count gives way", 172, "4", [] {}},
      {"middle force names give way", 173, "middle", [] {}},
      {"hydrodynamic ground level", 179, csv({1, -12.5}), [] {
         EXPECT_EQ(g.dosui_ground_sw, 1);
         EXPECT_EQ(g.dosui_ground_lv, -12.5);
       }},
      // tail
      {"short surcharges of cases 3, 4, 2 give way to the full form", 180, csv_n(66, 3), [] {}},
      {"...", 181, csv_n(66, 3), [] {}},
      {"...", 182, csv_n(66, 3), [] {}},
      {"spare item passed over", 183, "9", [] {}},
      {"crown level", 184, "3.5", [] { EXPECT_EQ(g.jkn_top_lv, 3.5); }},
      {"clay reference levels", 185, csv({-1, -2, -3, -4, -5}), [] {
         // The line runs across the sections, one level for each, where the section lines in the
         // head hold several items of one section.
         EXPECT_EQ(g.jib_tbl[0].clay_c_lv, -1);
         EXPECT_EQ(g.jib_tbl[4].clay_c_lv, -5);
       }},
      {"SCP reference levels", 186, csv({-6, -7, -8, -9, -10}),
       [] { EXPECT_EQ(g.jib_tbl[2].scp_c_lv, -8); }},
      {"dimension counts 2..4", 187, "4,5,6", [] { expect_values(g.sunpo_cnt, {2, 3, 4, 5, 6}); }},
      {"dimension x kind 2", 188, csv_n(2.5, 10), [] { EXPECT_EQ(g.sunpo_x[2][0], 2.5); }},
      {"dimension x kind 4 last", 202, csv_n(3.25, 10), [] { EXPECT_EQ(g.sunpo_x[4][49], 3.25); }},
      {"dimension y kind 2", 203, csv_n(-2.5, 10), [] { EXPECT_EQ(g.sunpo_y[2][9], -2.5); }},
      {"dimension y kind 4 last", 217, csv_n(-3.25, 10), [] {
         EXPECT_EQ(g.sunpo_y[4][40], -3.25);
       }},
      {"embankment polygon", 218, "1", [] { EXPECT_EQ(g.moritsuchi_sw, 1); }},
      {"embankment layers", 219, "2", [] { EXPECT_EQ(g.moritsuchi_lay_cnt, 2); }},
      {"embankment layer 0", 220, csv({3.5, 18, 10}), [] {
         EXPECT_EQ(g.moritsuchi_lay[0].top, 3.5);
         EXPECT_EQ(g.moritsuchi_lay[0].gamma, 18);
         EXPECT_EQ(g.moritsuchi_lay[0].gamma_w, 10);
       }},
      {"embankment layer 1", 221, csv({1, 17, 9}), [] {
         EXPECT_EQ(g.moritsuchi_lay[1].gamma_w, 9);
       }},
      {"earth-pressure options", A, "0,1,1,1,1", [] {
         EXPECT_EQ(g.doatsu_kei_sw, 0);
         EXPECT_EQ(g.rwl_seis_cont, 1);
         EXPECT_EQ(g.doatsu_neg_zero, 1);
         EXPECT_EQ(g.sur_w_rule, 1);
         EXPECT_EQ(g.zansui_low_sw, 1);
       }},
      {"reaction options", A + 1, "1,0,1,0,4,2,2", [] {
         EXPECT_EQ(g.e_neg_rev, 1);
         EXPECT_EQ(g.e_neg_angle_sw, 0);
         EXPECT_EQ(g.back_angle_sw, 1);
         EXPECT_EQ(g.jib2_reaction_sw, 0);
         EXPECT_EQ(g.pu_rule, 2);
       }},
      {"older check pattern", A + 2, "0,1,1,0", [] { expect_values(g.jkn_ptn_old, {0, 1, 1, 0}); }},
      {"surcharge on the wall", A + 3, "1,1", [] {
         EXPECT_EQ(g.jskajyu_bearing_sw, 1);
         EXPECT_EQ(g.jskajyu_stab_sw, 1);
       }},
      {"earth-pressure input", A + 4, "2", [] { EXPECT_EQ(g.doatsu_input, 2); }},
      {"crown given", A + 5, "1", [] { EXPECT_EQ(g.jkn_top_sw, 1); }},
      {"tide trial", A + 6, "1,0.25", [] {
         EXPECT_EQ(g.tide_trial_sw, 1);
         EXPECT_EQ(g.tide_trial_pitch, 0.25);
       }},
      {"study-point names", A + 7, "1", [] { EXPECT_EQ(g.knt_name_sw, 1); }},
      {"fixed-group counts give way", A + 8, "5,5,5,5,5", [] {}},
      {"fixed group, case 0 row 0 gives way to the full records", fixed(0, 0), "fixed", [] {}},
      {"fixed group, row out of use keeps its name", fixed(3, 9), "fixed 3-9",
       [] { EXPECT_STREQ(g.gai_tbl[9][3].name, "fixed 3-9"); }},
      {"fixed group, row out of use keeps its forces", fixed(3, 9) + 1, csv({1, 2, 3, 4}),
       [] {
         // Case 3 has no force in use, so its row 9 is not replaced by a full record and keeps
         // what the fixed group gave it. Rows in use, such as row 0 of case 0, lose their values
         // to the later group.
         const eng::gai_rec& r = g.gai_tbl[9][3];
         expect_each({r.v, r.h, r.x, r.y}, {1, 2, 3, 4});
       }},
      {"failure angle in the embankment", A + 109, "1", [] {
         EXPECT_EQ(g.moritsuchi_angle_sw, 1);
       }},
      {"mound of section A", A + 110, "2,1.5,2.5,3.5,4.5", [] {
         // The mound lines come one per section, A + 110 to A + 114, and the excavation lines
         // follow in the same order up to A + 119.
         const eng::jib_rec& s = g.jib_tbl[0];
         EXPECT_EQ(s.fp_bearing_sw, 2);
         expect_each({s.mound_l1, s.mound_s1, s.mound_l2, s.mound_s2}, {1.5, 2.5, 3.5, 4.5});
       }},
      {"mound of section E", A + 114, "1,0,0,0,9", [] { EXPECT_EQ(g.jib_tbl[4].mound_s2, 9); }},
      {"excavation of section A", A + 115, "5,6,7,8,1", [] {
         const eng::jib_rec& s = g.jib_tbl[0];
         expect_each({s.exc_tl1, s.exc_ts1, s.exc_tl2, s.exc_ts2}, {5, 6, 7, 8});
         EXPECT_EQ(s.nq_gamma_sw, 1);
       }},
      {"excavation of section E", A + 119, "0,0,0,0,1", [] {
         EXPECT_EQ(g.jib_tbl[4].nq_gamma_sw, 1);
       }},
      {"rounding rule", A + 120, "0", [] { EXPECT_EQ(g.marume_rule_sw, 0); }},
      {"first method copy gives way", A + 121, "0", [] {}},
      {"older factor table gives way to the full one", A + 122, csv_n(9, 6), [] {}},
      {"older factor table, last row", A + 138, csv_n(9, 6), [] {}},
      {"given base width", A + 139, csv({1, 12.5}), [] {
         EXPECT_EQ(g.base_width_sw, 1);
         EXPECT_EQ(g.base_width, 12.5);
       }},
      {"computed bearing factors", A + 140, "1,0,1,0,1", [] {
         EXPECT_EQ(g.jib_tbl[0].nr_nq_sw, 1);
         EXPECT_EQ(g.jib_tbl[1].nr_nq_sw, 0);
         EXPECT_EQ(g.jib_tbl[4].nr_nq_sw, 1);
       }},
      {"cases of L.W.L.", A + 141, "1,1,1", [] {}},
      {"cases of H.W.L.", A + 142, "0,1,0", [] {}},
      {"cases of the arbitrary tide", A + 143, "1,0,0",
       [] { expect_values(g.case_sw, {1, 1, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0}); }},
      {"tide levels", A + 144, csv({-1.2, 1.8, 0.5}), [] {
         // The file gives three levels but the table has a fourth place, which must stay 0. The
         // case flags likewise fill nine of the twelve places checked.
         expect_values(g.case_tide, {-1.2, 1.8, 0.5, 0});
       }},
      {"residual water levels", A + 145, csv({-0.8, 2.2, 0.9}), [] {
         expect_values(g.case_rwl, {-0.8, 2.2, 0.9, 0});
       }},
      {"tide name 0", A + 146, "LWL", [] { EXPECT_STREQ(g.case_tide_nm[0], "LWL"); }},
      {"tide name 1", A + 147, "HWL", [] { EXPECT_STREQ(g.case_tide_nm[1], "HWL"); }},
      {"tide name 2", A + 148, plat::sj("任意潮位"), [] {
         EXPECT_EQ(std::string(g.case_tide_nm[2]), plat::sj("任意潮位"));
       }},
      {"surcharge range 0", A + 149, csv({-5, 0, 10, 11, 12, 13, 14, 15, 16, 17, 18}), [] {
         // Each range line has eleven items: start, end and nine loads. Ranges 0 to 2 are here and
         // ranges 3 and 4 further down, behind mark E.
         EXPECT_EQ(g.jskajyu_x1[0], -5);
         EXPECT_EQ(g.jskajyu_x2[0], 0);
         expect_values(g.jskajyu_q[0], {10, 11, 12, 13, 14, 15, 16, 17, 18});
       }},
      {"surcharge range 1", A + 150, csv({0, 999, 20, 21, 22, 23, 24, 25, 26, 27, 28}), [] {
         EXPECT_EQ(g.jskajyu_x2[1], 999);
         expect_values(g.jskajyu_q[1], {20, 21, 22, 23, 24, 25, 26, 27, 28});
       }},
      {"surcharge range 2", A + 151, csv({1, 2, 30, 31, 32, 33, 34, 35, 36, 37, 38}),
       [] { expect_values(g.jskajyu_q[2], {30, 31, 32, 33, 34, 35, 36, 37, 38}); }},
      {"row 0 of the slip factors", A + 152, csv({0.5, 0.25}), [] {
         // The line has two factors for a row of three columns, so the third stays 0. The later
         // three-column lines start at row 1 and leave this row alone.
         expect_values(g.psf_mu[0], {0.5, 0.25, 0});
       }},
      {"short slip factors give way", A + 153, csv_n(9, 2), [] {}},
      {"fill pull-out", A + 158, "0.55,0.65,2", [] {
         EXPECT_EQ(g.snaka_k, 0.55);
         EXPECT_EQ(g.snaka_f, 0.65);
         EXPECT_EQ(g.snaka_lay_cnt, 2);
       }},
      {"fill pull-out row 0", A + 159, csv({5, 1, 18, 10}), [] {
         // The items go to four separate arrays that share the row as index; the second line of
         // the group fills index 1 of each.
         EXPECT_EQ(g.snaka_top[0], 5);
         EXPECT_EQ(g.snaka_bot[0], 1);
         EXPECT_EQ(g.snaka_gamma[0], 18);
         EXPECT_EQ(g.snaka_gamma_w[0], 10);
       }},
      {"fill pull-out row 1", A + 160, csv({1, -3, 19, 11}), [] {
         EXPECT_EQ(g.snaka_gamma_w[1], 11);
       }},
      {"fill surcharge", f.at(JknMark::B), "15", [] { EXPECT_EQ(g.snaka_q, 15); }},
      {"surcharge per case", f.at(JknMark::B, 1), "1", [] { EXPECT_EQ(g.jskajyu_case_sw, 1); }},
      {"phi rows of section A", f.fai_line(0), "3", [] { EXPECT_EQ(g.jib_tbl[0].fai_cnt, 3); }},
      {"phi row 0", f.fai_line(0) + 1, csv({-10, 5, 1, 10, 50, 30}), [] {
         // As with the fill rows, each item has its own array within the section, indexed by the
         // table row.
         const eng::jib_rec& s = g.jib_tbl[0];
         EXPECT_EQ(s.fai_lv[0], -10);
         EXPECT_EQ(s.fai_n[0], 5);
         EXPECT_EQ(s.fai_thk[0], 1);
         EXPECT_EQ(s.fai_gamma[0], 10);
         EXPECT_EQ(s.fai_pvo[0], 50);
         EXPECT_EQ(s.fai_phi[0], 30);
       }},
      {"phi row 2", f.fai_line(0) + 3, csv({-12, 7, 1, 9, 70, 32}), [] {
         EXPECT_EQ(g.jib_tbl[0].fai_phi[2], 32);
       }},
      {"phi sums", f.fai_line(0) + 4, csv({1, 9.5, 18, 6}), [] {
         // The table has three rows, so the sums stand four lines after the count line; another
         // row count would move them.
         const eng::jib_rec& s = g.jib_tbl[0];
         EXPECT_EQ(s.fai_gamma_sw, 1);
         EXPECT_EQ(s.fai_gamma_all, 9.5);
         EXPECT_EQ(s.fai_n_sum, 18);
         EXPECT_EQ(s.fai_n_avg, 6);
       }},
      {"phi means", f.fai_line(0) + 5, csv({93, 31, 31.5}), [] {
         // The written results are kept, not worked out again: the angle to use is 31.5 although
         // the mean is 31, so a reader that recomputed it would fail here.
         const eng::jib_rec& s = g.jib_tbl[0];
         EXPECT_EQ(s.fai_phi_sum, 93);
         EXPECT_EQ(s.fai_phi_avg, 31);
         EXPECT_EQ(s.fai_phi_use, 31.5);
       }},
      {"phi table of section B", f.fai_line(1) + 1, csv({0, 1, 2, 3}), [] {
         // Section B has no rows, so the line right after its count already holds the sums.
         EXPECT_EQ(g.jib_tbl[1].fai_cnt, 0);
         EXPECT_EQ(g.jib_tbl[1].fai_n_sum, 2);
       }},
      {"partial-factor method", C, "1", [] { EXPECT_EQ(g.psf_method, 1); }},
      {"factor row 0", C + 1,
       csv({1, 0.61, 0.62, 0.63, 0.64, 0.65, 0.66, 0.67, 0.68, 0.69, 0.7, 0.71, 0.72}),
       [] { expect_values(g.psf_tbl[0], {1, 0.61, 0.62, 0.63, 0.64, 0.65, 0.66, 0.67, 0.68}); }},
      {"factor row 9", C + 10, csv({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}),
       [] { expect_values(g.psf_tbl[9], {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}); }},
      {"factor row 13 (hydrodynamic)", C + 14, csv_n(1.13, 13), [] {
         EXPECT_EQ(g.psf_tbl[13][12], 1.13);
       }},
      {"factor row 14 (surcharge inertia)", C + 15, csv_n(1.14, 13), [] {
         EXPECT_EQ(g.psf_tbl[14][0], 1.14);
       }},
      {"factor row 17", C + 18, csv_n(1.17, 13), [] {
         EXPECT_EQ(g.psf_tbl[17][6], 1.17);
         EXPECT_EQ(g.psf_tbl[17][1], 1.17); // the older table's 9 was overwritten
       }},
      {"slip factors row 0", C + 19, csv({1.1, 1.2, 1.3}), [] {
         expect_values(g.psf_mu[1], {1.1, 1.2, 1.3});
       }},
      {"slip factors row 4", C + 23, csv({0.5, 0.6, 1.25}), [] {
         // The fifth line of the group ends in row 8, not in row 5. Row 5 is checked for its 1s,
         // so a reader that simply counts on fails.
         expect_values(g.psf_mu[8], {0.5, 0.6, 1.25});
         expect_values(g.psf_mu[5], {1, 1, 1});
       }},
      {"in-use force gives way to the full records", f.gai_line(JknGai::InUse, 0, 0), "in use",
       [] {}},
      {"lower end of the wave pressure", D, csv({1, -8.5}), [] {
         EXPECT_EQ(g.hatsu_low_sw, 1);
         EXPECT_EQ(g.hatsu_low_lv, -8.5);
       }},
      {"bearing SCP clay", D + 1, csv({2.2, 2.3}), [] { expect_values(g.sf_tbl[5], {2.2, 2.3}); }},
      {"shallow foundation", D + 2, csv({0.45, 0.46, 0.47, 0.61, 0.62, 0.63}), [] {
         // One line feeds two rows of the slip factors, three items each: 9 and then 10.
         expect_values(g.psf_mu[9], {0.45, 0.46, 0.47});
         expect_values(g.psf_mu[10], {0.61, 0.62, 0.63});
       }},
      {"safety-factor reports too", D + 3, "1", [] { EXPECT_EQ(g.sf_also, 1); }},
      {"study-point flags give way to the full records", f.gai_line(JknGai::Use, 0, 0),
       csv_n(1, 15), [] {}},
      {"fill pull-out on", E, "1", [] { EXPECT_EQ(g.snaka_sw, 1); }},
      {"anchor on", E + 1, "1", [] { EXPECT_EQ(g.ankar_sw, 1); }},
      {"anchor position", E + 2, "30,1.5,-2.5,2.5,7", [] {
         expect_each({g.ankar_alpha, g.ankar_x, g.ankar_y, g.ankar_pitch}, {30, 1.5, -2.5, 2.5});
       }},
      {"surcharge range 3", E + 3, csv({3, 4, 40, 41, 42, 43, 44, 45, 46, 47, 48}), [] {
         EXPECT_EQ(g.jskajyu_x1[3], 3);
         expect_values(g.jskajyu_q[3], {40, 41, 42, 43, 44, 45, 46, 47, 48});
       }},
      {"surcharge range 4", E + 4, csv({5, 6, 50, 51, 52, 53, 54, 55, 56, 57, 58}), [] {
         EXPECT_EQ(g.jskajyu_x2[4], 6);
         expect_values(g.jskajyu_q[4], {50, 51, 52, 53, 54, 55, 56, 57, 58});
       }},
      {"block division", E + 5, "1", [] { EXPECT_EQ(g.blk_div_dir, 1); }},
      {"anchorage", E + 6, csv({1.5, 0.2, 2.6, 2.1, 2.7, 0.25, 4}), [] {
         // The seven items go to five fields; the three in the middle fill ankar_sf.
         EXPECT_EQ(g.ankar_tau_a, 1.5);
         EXPECT_EQ(g.ankar_tau, 0.2);
         expect_values(g.ankar_sf, {2.6, 2.1, 2.7});
         EXPECT_EQ(g.ankar_len_unit, 0.25);
         EXPECT_EQ(g.ankar_len_min, 4);
       }},
      {"anchor tension", E + 7, csv({100, 200, 300}), [] {
         expect_values(g.ankar_t, {100, 200, 300});
       }},
      {"forced overburden", E + 8, csv({0.5, 0, 0, 0, 1.5}), [] {
         EXPECT_EQ(g.jib_tbl[0].d3, 0.5);
         EXPECT_EQ(g.jib_tbl[4].d3, 1.5);
       }},
      {"earth-pressure reduction", E + 9, "0.9", [] {
         // No line of the file holds the switch: the reader sets it because 0.9 differs from 1.
         EXPECT_EQ(g.doatsu_red, 0.9);
         EXPECT_EQ(g.doatsu_red_sw, 1);
       }},
      {"full record name", full(0, 0), plat::sj("係船柱"), [] {
         EXPECT_EQ(std::string(g.gai_tbl[0][0].name), plat::sj("係船柱"));
       }},
      {"full record values", full(0, 0) + 1, csv({10, 20, 1.5, 2.5, 1, 1.1, 1.2, 1.3, 1.4}), [] {
         // The four forces and positions come first and five factors of the force follow on the
         // same line.
         const eng::gai_rec& r = g.gai_tbl[0][0];
         expect_each({r.v, r.h, r.x, r.y}, {10, 20, 1.5, 2.5});
         expect_values(r.psf, {1, 1.1, 1.2, 1.3, 1.4});
       }},
      {"full record flags", full(0, 0) + 2, "0,1,0,0,0,0,0,0,0,0,0,0,0,0,1",
       [] { expect_values(g.gai_tbl[0][0].use, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}); }},
      {"full record of case 8", full(8, 0), "case 8", [] {
         EXPECT_STREQ(g.gai_tbl[0][8].name, "case 8");
       }},
      {"anchor at study points", F, "1,0,1,0,0,0,0,0,0,0,0,0,0,0,1", [] {
         expect_values(g.ankar_knt_sw, {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
       }},
      {"allowable-load divisors", F + 1, csv({3, 2, 2}), [] {
         expect_values(g.ankar_tas_div, {3, 2, 2});
       }},
      {"given moments", f.gai_line(JknGai::Moment, 1, 0), csv({1, 50, 60}), [] {
         // This group comes after the full records and adds the moments to the same force, so name
         // and values read before must survive it.
         const eng::gai_rec& r = g.gai_tbl[0][1];
         EXPECT_EQ(r.msw, 1);
         EXPECT_EQ(r.mv, 50);
         EXPECT_EQ(r.mh, 60);
         // the force counts are those of the last group
         expect_values(g.gai_cnt, {2, 1, 0, 0, 0, 0, 0, 0, 1});
       }},
      {"seismic coefficient digits", H, "3", [] { EXPECT_EQ(g.kh_digits, 3); }},
      {"overturning by d", H + 1, "1", [] { EXPECT_EQ(g.tento_d_sw, 1); }},
      {"rock", H + 2, csv({1000, 2000, 0, 0, 500}), [] {
         EXPECT_EQ(g.jib_tbl[0].rock_qa, 1000);
         EXPECT_EQ(g.jib_tbl[4].rock_qa, 500);
       }},
      {"liquefaction hydrodynamic pressure", H + 3, csv({1, 19.5}), [] {
         EXPECT_EQ(g.dosui_rwl_sw, 1);
         EXPECT_EQ(g.dosui_rwl_gamma, 19.5);
       }},
      {"liquefiable layers", H + 4, "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1", [] {
         EXPECT_EQ(g.haimen_dat.lay_sw[0], 1);
         EXPECT_EQ(g.haimen_dat.lay_sw[15], 1);
       }},
  };
  // All rows go into one file that is read once, so early and last copies of a quantity stand in
  // it together. Each row needs a line of its own: two rows on the same line would leave just the
  // later text.
  for (const Row& r : rows)
    f.set(r.line, r.text);
  read(f);
  // The checks need a second loop because a field has its final value only after the whole file is
  // read.
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.what) + " (line " + std::to_string(r.line) + ")");
    r.check();
  }
  // the quantities written more than once hold their last copy
  expect_values(g.jskajyu_x1, {-5, 0, 1, 3, 5});
  expect_values(g.jskajyu_q[0], {10, 11, 12, 13, 14, 15, 16, 17, 18});
  expect_values(g.jskajyu_q[3], {40, 41, 42, 43, 44, 45, 46, 47, 48});
  EXPECT_EQ(std::string(g.gai_tbl[0][0].name), plat::sj("係船柱"));
  // The second force of case 0 is in use but no row names it, so it holds the fixture's blank
  // name, 20 bytes in this field.
  EXPECT_STREQ(g.gai_tbl[1][0].name, std::string(20, ' ').c_str());
  EXPECT_STREQ(g.gai_tbl[0][2].name, std::string(20, ' ').c_str()); // fixed group, not "middle"
  // These flags come from the full record, 0,1,0 at the start; the earlier flag group set them all
  // to 1.
  expect_values(g.gai_tbl[0][0].use, {0, 1, 0});
  expect_values(g.psf_tbl[0], {1, 0.61, 0.62});
  EXPECT_EQ(g.psf_method, 1);
}

} // namespace
