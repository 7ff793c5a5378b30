// The anchor catalogue reader: allowable loads from the tensile load and the three divisors,
// the shipped catalogue, and the stops on a missing or damaged file.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "engine/core/tables.h"
#include "engine/input/engine_reset.h"
#include "engine/input/read_tibulank.h"
#include "platform/cp932.h"
#include "tests/engine/support/engine_folder.h"

namespace {

using eng::g;

// Runs the reader on a catalogue in the fixture's folder. The divisors must stand in g before the
// read, because the reader takes them from there to derive the loads. A test writes a file, then
// calls read() when the run should go on or read_fails() when it should stop.
class ReadTibulank : public qlv_test::EngineFolderTest {
protected:
  void SetUp() override {
    // The base goes first, so nothing it does to g can undo the settings below.
    EngineFolderTest::SetUp();
    g.ankar_tas_div[0] = 3.0;
    g.ankar_tas_div[1] = 2.0;
    g.ankar_tas_div[2] = 2.0;
    g.marume_rule_sw = 1;
  }
  void write(const std::string& body) {
    qlv_test::write_text(dir.path() / "TIBULANK.DAT", "heading 1\r\nheading 2\r\n" + body);
  }
  // An exit code of -1 stands for a reader that returned without ending the run. A failed ASSERT
  // leaves only this helper and the test goes on, so tests check the count before they index the
  // table.
  void read() {
    ASSERT_EQ(exit_code_of(eng::read_tibulank), -1) << only_message();
    EXPECT_EQ(only_message(), "");
  }
  // The run must stop; returns the message text.
  std::string read_fails() {
    EXPECT_EQ(exit_code_of(eng::read_tibulank), 1);
    EXPECT_EQ(mode_flg(), "-1\r\n");
    // Exactly one message is expected, so a test that calls this repeatedly must clear the
    // messages before each call.
    EXPECT_EQ(seams.ui.messages.size(), 1u);
    // EXPECT does not leave the function, so an empty list has to be caught before the first
    // message is read.
    if (seams.ui.messages.empty())
      return "";
    EXPECT_EQ(seams.ui.messages[0].caption, "error");
    return seams.ui.messages[0].text;
  }
};

TEST_F(ReadTibulank, AllowableLoadsComeFromTheTensileLoadAndTheDivisors) {
  // Each values line holds the tensile load, two loads that are ignored, the tendon diameter, an
  // extra value and the body diameter. With divisors 3, 2 and 2, a tensile load of 300 gives 100,
  // 150 and 150, whatever the 999s say.
  write("3\r\n"
        "A-300\r\n300,999,999,12.7,1,115\r\n"
        "B-250\r\n250,0,0,15.2,2,135\r\n"
        "C-100\r\n100.04,1,1,9,3,90\r\n");
  read();
  ASSERT_EQ(g.tibulank_cnt, 3);
  ASSERT_EQ(g.tibulank.size(), 3u);
  const eng::tibulank_rec& a = g.tibulank[0];
  EXPECT_STREQ(a.name, "A-300");
  EXPECT_EQ(a.tus, 300);
  // the two loads of the file are replaced; the third state is always derived
  EXPECT_DOUBLE_EQ(a.tas[0], 100.0);
  EXPECT_DOUBLE_EQ(a.tas[1], 150.0);
  EXPECT_DOUBLE_EQ(a.tas[2], 150.0);
  EXPECT_EQ(a.tendon_dia, 12.7);
  EXPECT_EQ(a.extra_val, 1);
  EXPECT_EQ(a.body_dia, 115);
  EXPECT_DOUBLE_EQ(g.tibulank[1].tas[0], 83.3); // 250 / 3 to 0.1
  EXPECT_DOUBLE_EQ(g.tibulank[1].tas[1], 125.0);
  EXPECT_DOUBLE_EQ(g.tibulank[2].tas[1], 50.0); // 50.02 to 0.1
  EXPECT_EQ(g.tibulank[2].body_dia, 90);
}

TEST_F(ReadTibulank, EmptyCatalogues) {
  const struct {
    const char* what;
    std::string count_line;
  } cases[] = {{"count 0", "0\r\n"}, {"count 0 and an empty last line", "0\r\n\r\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    eng::reset_engine_data(); // divisors 0: no type needs them
    // A stale count shows that the reader itself sets it to 0.
    g.tibulank_cnt = 5;
    write(c.count_line);
    read();
    EXPECT_EQ(g.tibulank_cnt, 0);
    EXPECT_TRUE(g.tibulank.empty());
  }
}

TEST_F(ReadTibulank, NamesKeepAtMost23BytesWithoutSplittingACharacter) {
  const std::string kanji = plat::sj("鋼");
  // Thirty letters are cut to 23. The second name is 22 letters and a two-byte character, 24 bytes
  // in all: a cut at 23 would leave half a character, so the whole character is dropped and 22
  // bytes remain.
  write("3\r\n" + std::string(30, 'n') + "\r\n1,0,0,1,1,1\r\n" + std::string(22, 'k') + kanji +
        "\r\n1,0,0,1,1,1\r\n" + plat::sj("ＰＣ鋼より線") + "\r\n1,0,0,1,1,1\r\n");
  read();
  ASSERT_EQ(g.tibulank_cnt, 3);
  EXPECT_EQ(std::string(g.tibulank[0].name), std::string(23, 'n'));
  EXPECT_EQ(std::string(g.tibulank[1].name), std::string(22, 'k'));
  EXPECT_EQ(std::string(g.tibulank[2].name), plat::sj("ＰＣ鋼より線"));
}

TEST_F(ReadTibulank, ShippedCatalogueReads) {
  std::filesystem::copy_file(std::filesystem::path(QLV_SOURCE_DIR) / "data" / "TIBULANK.DAT",
                             dir.path() / "TIBULANK.DAT");
  g.ankar_tas_div[0] = 3.8;
  g.ankar_tas_div[1] = 2.5;
  g.ankar_tas_div[2] = 3.8;
  read();
  ASSERT_GT(g.tibulank_cnt, 0);
  for (const eng::tibulank_rec& r : g.tibulank) {
    SCOPED_TRACE(plat::sj_to_utf8_lossy(r.name));
    EXPECT_GT(std::strlen(r.name), 0u);
    EXPECT_LE(std::strlen(r.name), 23u);
    // A name cut in the middle of a character would not convert.
    EXPECT_TRUE(plat::cp932_to_utf8(r.name).has_value());
    EXPECT_GT(r.tus, 0);
    EXPECT_GT(r.body_dia, 0);
    // Rounding to 0.1 moves a load by at most half a step, hence 0.05.
    EXPECT_NEAR(r.tas[1], r.tus / 2.5, 0.05);
  }
}

TEST_F(ReadTibulank, MissingFileStopsWithItsMessage) {
  EXPECT_EQ(read_fails(), "タイブルアンカーファイル (TIBULANK.DAT) が見つかりません。\n"
                          "インストールが正常に行われていない可能性があります。");
}

TEST_F(ReadTibulank, DivisorOfZeroOrBelowStopsTheAnchorMethod) {
  g.ankar_sw = 1;
  // Only the third divisor is bad; the other two keep their values from SetUp, so one is enough to
  // stop the run.
  for (double div : {0.0, -2.0}) {
    SCOPED_TRACE(div);
    seams.ui.messages.clear();
    g.ankar_tas_div[2] = div;
    write("1\r\nA\r\n300,0,0,1,1,1\r\n");
    EXPECT_EQ(read_fails(), "アンカーの許容荷重 Tas の安全率に 0 以下の値があります。\n"
                            "設計条件のアンカーの安全率を確認してください。");
  }
  seams.ui.messages.clear();
  // The divisor is still -2 here, yet a catalogue without types reads, since there is no load to
  // divide.
  write("0\r\n");
  read();
}

TEST_F(ReadTibulank, DivisorOfZeroWithoutAnchorMethodGivesNoAllowableLoad) {
  // With the anchor method off, the same zero divisor no longer stops the run: only its own load
  // becomes 0, while 300 / 3 and 300 / 2 are still derived.
  g.ankar_sw = 0;
  g.ankar_tas_div[0] = 3.0;
  g.ankar_tas_div[1] = 0.0;
  g.ankar_tas_div[2] = 2.0;
  write("1\r\nA\r\n300,0,0,1,1,1\r\n");
  read();
  ASSERT_EQ(g.tibulank_cnt, 1);
  EXPECT_DOUBLE_EQ(g.tibulank[0].tas[0], 100.0);
  EXPECT_EQ(g.tibulank[0].tas[1], 0.0);
  EXPECT_DOUBLE_EQ(g.tibulank[0].tas[2], 150.0);
}

TEST_F(ReadTibulank, DamagedCataloguesStopTheRun) {
  const std::string failed = "タイブルアンカーファイル (TIBULANK.DAT) の読み込みに失敗しました。\n";
  const struct {
    const char* what;
    std::string file;
    std::string detail;
  } cases[] = {
      {"ends before its count", "heading 1\r\n", "ファイルが 1 行目で終わっています。"},
      {"ends before the announced types", "heading\r\nheading\r\n3\r\nA\r\n1,0,0,1,1,1\r\nB\r\n",
       "ファイルが 6 行目で終わっています。"},
      {"huge count", "heading\r\nheading\r\n2000000000\r\nA\r\n1,0,0,1,1,1\r\n",
       "ファイルが 5 行目で終わっています。"},
      {"negative count", "heading\r\nheading\r\n-1\r\n", "3 行目の種類数 -1 が正しくありません。"},
      {"values line with five numbers", "heading\r\nheading\r\n1\r\nA\r\n1,0,0,1,1\r\n",
       "5 行目: 値が 6 個あるはずの行に 5 個あります。"},
      {"values line with seven numbers", "heading\r\nheading\r\n1\r\nA\r\n1,0,0,1,1,1,1\r\n",
       "5 行目: 値が 6 個あるはずの行に 7 個あります。"},
      {"count line without a number", "heading\r\nheading\r\nnone\r\n",
       "3 行目の 1 番目の項目「none」は数値として読めません。"},
      {"a line after the last type", "heading\r\nheading\r\n1\r\nA\r\n1,0,0,1,1,1\r\nB\r\n",
       "6 行目: ファイルは 5 行目で終わるはずが、続きの行があります。"},
      {"a line after a count of 0", "heading\r\nheading\r\n0\r\nA\r\n",
       "4 行目: ファイルは 3 行目で終わるはずが、続きの行があります。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    seams.ui.messages.clear();
    // Written directly, without write(), because some cases damage the part before the types,
    // where that helper would add its own headings.
    qlv_test::write_text(dir.path() / "TIBULANK.DAT", c.file);
    EXPECT_EQ(read_fails(), failed + c.detail);
  }
}

} // namespace
