// Items of one line into the narrower fields of the block tables.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/input/cal_lines.h"

#include <string>

#include "platform/cp932.h"
#include "tests/engine/support/engine_folder.h"

namespace {

TEST(LineItems, ShortIntegersKeepTheLow16Bits) {
  std::int16_t v[4] = {5, 5, 5, 5};
  eng::LineItems("70000,-32769,-2,x")(v);
  EXPECT_EQ(v[0], 4464);
  EXPECT_EQ(v[1], 32767);
  EXPECT_EQ(v[2], -2);
  EXPECT_EQ(v[3], 5); // not converted: left as it was
}

TEST(LineItems, FloatsAreParsedInSinglePrecision) {
  // Just above the midpoint between 1 and the next float: through a double it would round to 1.
  float f[3] = {9, 9, 9};
  eng::LineItems("1.000000059604644775390625001,100.001;2")(f);
  EXPECT_EQ(f[0], std::nextafter(1.0f, 2.0f));
  EXPECT_EQ(f[1], 100.001f);
  EXPECT_EQ(f[2], 9.0f); // only a comma separates items
}

// Texts sscanf would read as nan, infinity or a hexadecimal value. On a line of a file they
// stop the run naming line, item and text (a long text is quoted cut); on their own they stay
// unconverted like any text that is no number. An underflow is the value 0.
class RefusedItems : public qlv_test::EngineFolderTest {};

TEST_F(RefusedItems, StopTheRunOrStayUnconverted) {
  const std::string digits = "9" + std::string(4999, '0'); // 5,000 digits: 9e4999
  const struct {
    const char* name;
    std::string text; // item 2 of a line "1.5,<text>,3"
    std::string quoted;
  } refused[] = {
      {"nan", "nan", "nan"},
      {"NaN", "NaN", "NaN"},
      {"inf", "inf", "inf"},
      {"-Infinity", "-Infinity", "-Infinity"},
      {"1e400", "1e400", "1e400"},
      {"-1e400", "-1e400", "-1e400"},
      {"hexadecimal", "0x1p3", "0x1p3"},
      {"5,000 digits", digits, "9" + std::string(23, '0') + "..."},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    const std::string line = "1.5," + c.text + ",3";
    double d[3] = {7, 7, 7};
    float f[3] = {7, 7, 7};
    eng::LineItems{line}(d);
    eng::LineItems{line}(f);
    EXPECT_EQ(d[0], 1.5);
    EXPECT_EQ(d[1], 7.0);
    EXPECT_EQ(d[2], 7.0); // conversion stopped at the refused item
    EXPECT_EQ(f[1], 7.0f);

    seams.ui.messages.clear();
    qlv_test::write_text(dir.path() / "IN.CAL", "head\r\n" + line + "\r\n");
    EXPECT_EQ(exit_code_of([] {
                eng::CalLines in("IN.CAL", "入力 (IN.CAL)");
                in.pass();
                double v[3];
                in.items()(v);
              }),
              1);
    EXPECT_EQ(mode_flg(), "-1\r\n");
    EXPECT_EQ(only_message(),
              "error|入力 (IN.CAL) の読み込みに失敗しました。\n2 行目の 2 番目の項目「" + c.quoted +
                  "」は数値として読めません。");
  }
  // A full-width digit, which looks like its ASCII form, is named.
  seams.ui.messages.clear();
  qlv_test::write_text(dir.path() / "IN.CAL", "1.5," + plat::sj("３") + "3,3\r\n");
  EXPECT_EQ(exit_code_of([] {
              eng::CalLines in("IN.CAL", "入力 (IN.CAL)");
              double v[3];
              in.items()(v);
            }),
            1);
  EXPECT_EQ(only_message(),
            "error|入力 (IN.CAL) の読み込みに失敗しました。\n1 行目の 2 番目の項目"
            "「３3」は数値として読めません。全角の文字「３」があります。数値は半角の"
            "数字と記号で書いてください。");
  // An underflow is a value, in both precisions.
  double d[2] = {7, 7};
  float f[2] = {7, 7};
  eng::LineItems("1e-400,1e-50")(d);
  eng::LineItems("1e-400,1e-50")(f);
  EXPECT_EQ(d[0], 0.0);
  EXPECT_EQ(d[1], 1e-50);
  EXPECT_EQ(f[1], 0.0f);
}

// A code outside its set stops the run with the message a count beyond its table gives.
TEST_F(RefusedItems, CodeOutsideItsSetStopsTheRun) {
  qlv_test::write_text(dir.path() / "IN.CAL", "7\r\n");
  EXPECT_EQ(exit_code_of([] {
              eng::CalLines in("IN.CAL", "入力 (IN.CAL)");
              int v = 0;
              in.items()(v);
              in.check_code(v, 1, 6, "地盤の種類");
            }),
            1);
  EXPECT_EQ(only_message(), "error|入力 (IN.CAL) の読み込みに失敗しました。\n1 行目の地盤の種類 7 "
                            "が範囲 (1～6) を外れています。");
}

} // namespace
