/*
 * Checks how show_progress turns a line number into texts at set window positions, and how the
 * console UI turns the same paints into plain lines on stderr. The fixture puts known names into
 * the global tables, and seams.ui records each paint with its place and CP932 bytes. Paints pile
 * up over calls, so a test either clears them or counts through them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "engine/core/engine_run.h"
#include "engine/core/progress.h"
#include "engine/core/tables.h"
#include "engine/input/engine_reset.h"
#include "platform/cp932.h"
#include "tests/engine/support/recording_ui.h"
#include "tests/support/fake_terminal.h"

namespace {

using qlv_test::RecordingUi;

class ShowProgress : public ::testing::Test {
protected:
  void SetUp() override {
    eng::reset_engine_data();
    std::strcpy(eng::g.shori_file, "abc");
    std::strcpy(eng::g.gyomu_nm, plat::sj("岸壁 ab").c_str()); // 7 bytes
  }
  void TearDown() override { eng::reset_engine_data(); }

  static std::string header_file(const std::string& inner) {
    return plat::sj("処理FILE [") + inner + "]";
  }
  // The job name is padded to 64 bytes counted in CP932: two kanji of 2 bytes, a blank and "ab"
  // make 7, so 57 blanks follow.
  static std::string header_job() {
    return plat::sj("業務名称 [") + plat::sj("岸壁 ab") + std::string(64 - 7, ' ') + "]";
  }
  void expect_paint(const RecordingUi::Paint& p, int x, int y, const std::string& bytes) {
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.y, y);
    EXPECT_EQ(p.cp932, bytes) << plat::sj_to_utf8_lossy(p.cp932);
  }

  qlv_test::EngineSeams seams;
};

TEST_F(ShowProgress, LineZeroPaintsHeadersAndBlanksEveryRow) {
  eng::show_progress(0);
  const auto& p = seams.ui.paints;
  // Three header rows and eleven stage rows; stage n sits at y = 75 + 25n, from 100 to 350.
  ASSERT_EQ(p.size(), 14u);
  expect_paint(p[0], 30, 25, header_file("abc     "));
  expect_paint(p[1], 30, 50, header_job());
  expect_paint(p[2], 30, 75, std::string(40, ' '));
  for (int n = 1; n <= 11; ++n)
    expect_paint(p[2 + n], 50, 75 + 25 * n, std::string(25, ' '));
}

TEST_F(ShowProgress, LongFileNameIsShownInFull) {
  std::strcpy(eng::g.shori_file, "C:\\data\\quay01");
  eng::show_progress(0);
  expect_paint(seams.ui.paints.at(0), 30, 25, header_file("C:\\data\\quay01"));
}

TEST_F(ShowProgress, StageLabelsArePaddedToTwentySixBytes) {
  struct Row {
    int line;
    const char* label;
    int blanks;
  };
  // Label bytes and blanks add up to 26: the first label has 7 characters of 2 bytes, so 14 + 12.
  const Row rows[] = {
      {1, "壁体重量の算定", 12},
      {2, "浮力の算定", 16},
      {3, "引き波波力の算定", 10},
      {4, "土圧の算定", 16},
      {5, "残留水圧の算定", 12},
      {6, "動水圧の算定", 14},
      {7, "壁体上の上載荷重の算定", 4},
      {8, "他外力の算定", 14},
      {9, "安定検討", 18},
      {10, "支持力の検討", 14},
      {11, "帳票作成", 18},
  };
  for (const Row& r : rows) {
    seams.ui.paints.clear();
    eng::show_progress(r.line);
    ASSERT_EQ(seams.ui.paints.size(), 1u) << r.line;
    expect_paint(seams.ui.paints[0], 50, 75 + 25 * r.line,
                 plat::sj(r.label) + std::string(r.blanks, ' '));
    EXPECT_EQ(seams.ui.paints[0].cp932.size(), 26u);
  }
}

TEST_F(ShowProgress, TrialLinesRepeatTheHeadersAndShowTheValue) {
  eng::show_progress(-1, 1.5);
  eng::show_progress(-2, 0.15);
  eng::show_progress(-1, -12.3456);
  const auto& p = seams.ui.paints;
  // Three calls of three paints each, so index 5 is the second call's value line and index 8 the
  // third's.
  ASSERT_EQ(p.size(), 9u);
  expect_paint(p[0], 30, 25, header_file("abc     "));
  expect_paint(p[1], 30, 50, header_job());
  expect_paint(p[2], 30, 75, plat::sj("トライアル 検討潮位 [  +1.500m ]"));
  expect_paint(p[3], 30, 25, header_file("abc     "));
  expect_paint(p[5], 30, 75, plat::sj("設計震度トライアル  震度 [ 0.150 ]"));
  // -12.3456 is rounded to three decimals, and its decimal point falls in the same column as that
  // of +1.500 above.
  expect_paint(p[8], 30, 75, plat::sj("トライアル 検討潮位 [ -12.346m ]"));
  // line 0 erases the whole trial line
  EXPECT_LE(p[2].cp932.size(), 40u);
  EXPECT_LE(p[5].cp932.size(), 40u);
}

// At a terminal each text is written once as it comes into view, without its place or padding;
// the blanks that clear a line of the window write nothing. A trial's steps show their values,
// the headers they repeat do not come again, and the main run's stages follow.
TEST_F(ShowProgress, AtATerminalEachLineIsWrittenOnceAsAPersonReadsIt) {
  qlv_test::FakeTerminal terminal;
  eng::ConsoleUi console(terminal);
  eng::set_engine_ui(&console);
  testing::internal::CaptureStderr();
  eng::show_progress(-1, 0.5);
  eng::show_progress(-1, 1.0);
  for (int pass = 0; pass < 2; ++pass) {
    eng::show_progress(0);
    for (int line = 1; line <= 11; ++line)
      eng::show_progress(line);
  }
  const std::string out = testing::internal::GetCapturedStderr();
  // The console is a local object, so the recorder goes back in before the pointer to it would
  // dangle.
  eng::set_engine_ui(&seams.ui);
  const std::string stages =
      "壁体重量の算定\n浮力の算定\n引き波波力の算定\n土圧の算定\n残留水圧の算定\n"
      "動水圧の算定\n壁体上の上載荷重の算定\n他外力の算定\n安定検討\n"
      "支持力の検討\n帳票作成\n";
  EXPECT_EQ(out, "処理FILE [abc]\n業務名称 [岸壁 ab]\nトライアル 検討潮位 [+0.500m]\n"
                 "トライアル 検討潮位 [+1.000m]\n" +
                     stages + stages);
  // The lines went to stderr; nothing was sent to the fake terminal itself.
  EXPECT_TRUE(terminal.shown.empty()) << terminal.shown;
}

TEST(ProgressLineText, DropsThePaddingAndKeepsTheWords) {
  // Blanks next to a bracket and at the end go; those between words stay, the double one of the
  // trial line included. A text of blanks becomes empty.
  const std::pair<const char*, const char*> cases[] = {
      {"処理FILE [abc     ]", "処理FILE [abc]"},
      {"トライアル 検討潮位 [ -12.346m ]", "トライアル 検討潮位 [-12.346m]"},
      {"設計震度トライアル  震度 [ 0.150 ]", "設計震度トライアル  震度 [0.150]"},
      {"業務名称 [岸壁 A 詳細設計   ]", "業務名称 [岸壁 A 詳細設計]"},
      {"帳票作成          ", "帳票作成"},
      {"                         ", ""},
  };
  for (const auto& [painted, shown] : cases)
    EXPECT_EQ(eng::progress_line_text(painted), shown) << painted;
}

TEST_F(ShowProgress, UnknownLinesPaintNothing) {
  // 12 is one past the last stage and -3 one past the two trial lines.
  for (int line : {12, -3, 100})
    eng::show_progress(line, 1.0);
  EXPECT_TRUE(seams.ui.paints.empty());
}

} // namespace
