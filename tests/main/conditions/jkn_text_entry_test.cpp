// Page 0's boxes: leave formats, status tips, the tide-name check and the figures under the mouse.
#include "main/conditions/jkn_text_entry.h"

#include <gtest/gtest.h>

namespace {

using qlv::JknForm;

// Leaving a box takes two steps: the rule is looked up by box and index, then the text is
// formatted by it. The decimals depend on the box, so 0.5 becomes "0.5", "0.50", "0.500" or
// "0.5000". Text without a number stays in txt_gm1 but becomes zero in txt_gm2.
TEST(JknTextEntry, LeavingABoxRewritesItsText) {
  struct {
    const char* box;
    int index;
    const char* typed;
    const char* shown;
  } cases[] = {
      {"txt_gm1", 11, "2", "2.000"},        {"txt_gm1", 11, "x", "x"}, // no number: kept as typed
      {"txt_gm1", 11, " -1.25 ", "-1.250"}, {"Txt_Anka", 6, "0.5", "0.5"},
      {"Txt_Anka", 15, "3.84", "3.8"},      {"Txt_Anka", 5, "0.5", "0.500"},
      {"Txt_seru", 1, "0.5", "0.50"},       {"Txt_seru", 2, "0.5", "0.500"},
      {"Txt_a", 0, "0.5", "0.5000"},        {"txt_gm2", 0, "0.5", "0.500"},
      {"txt_gm2", 0, "x", "0.000"}, // the leading number, none is 0
      {"txt_gm2", 5, "1.5kN", "1.500"},     {"txt_gm2", 5, "12345.6", "12345.600"},
  };
  for (const auto& c : cases) {
    auto rule = qlv::JknLeaveRuleOf(c.box, c.index);
    // A box without a rule has nothing to format, so this has to hold before the rule is
    // dereferenced.
    ASSERT_TRUE(rule) << c.box << c.index;
    EXPECT_EQ(qlv::JknLeaveText(c.typed, *rule), c.shown) << c.box << c.index << c.typed;
  }
  // Boxes 0 and 17 hold names, so there is no number to rewrite when they are left.
  EXPECT_FALSE(qlv::JknLeaveRuleOf("txt_gm1", 0));
  EXPECT_FALSE(qlv::JknLeaveRuleOf("txt_gm1", 17));
}

TEST(JknTextEntry, TipsOnEnteringAControl) {
  JknForm f;
  f.txt_gm1[11] = "0";     // L.W.L.
  f.txt_gm1[12] = "1.800"; // H.W.L.
  // The unit behind the number is ignored: the tips calculate with 2.5.
  f.txt_gm1[13] = "2.5m";  // arbitrary tide above the H.W.L.
  struct {
    const char* control;
    int index;
    std::optional<std::string> tip; // none: the panel stays
  } cases[] = {
      // d = 1.8 - 0 = 1.8; 0 + 1.8/3 = 0.6; 0 + 1.8*2/3 = 1.2
      {"txt_gm1", 14, "参考値  潮位差 1.800   潮位差 1/3 = 0.600    (潮位差2/3 = 1.200)"},
      {"txt_gm1", 15, "参考値  潮位差 0.000  R.W.L. = 検討潮位 = 1.800"},
      // d = 1.8 - 2.5 = -0.7: the second form
      {"txt_gm1", 16, "参考値  潮位差 -0.700  R.W.L. = 検討潮位 = 2.500"},
      {"txt_gm1", 4, "地震時土圧計算時に使用する設計震度を入力します"},
      {"txt_gm1", 20, "液状化層の動的圧力用γ  通常、飽和砂層の単位体積重量 γ=20"},
      {"txt_gm1", 0, std::nullopt},
      {"txt_gm1", 3, std::nullopt},
      {"Txt_Anka", 2, std::nullopt},
      {"opt_gm1", 0, ""},
      {"opt_gm1", 28,
       "転倒照査方法を選択して下さい。 偏心量e → |e|≦B/6   合力作用位置までの距離d (もたれ式) → "
       "d＞B/2"},
      {"txt_gm2", 12, "許容端趾圧の値を0.0とした場合、壁体底面反力の判定をキャンセルします。"},
      {"txt_gm2", 0, ""},
  };
  // An absent tip and an empty one are different results here, so a control that yields an empty
  // text does not pass for one that yields none.
  for (const auto& c : cases)
    EXPECT_EQ(qlv::JknTip(f, c.control, c.index), c.tip) << c.control << c.index;

  f.txt_gm1[11] = "1.000";
  f.txt_gm1[12] = "1.000";
  // Box 14 had the form with the thirds above. With both tides at 1.000 the difference is 0 and it
  // gets the second form, so the tide difference decides the form and not the box.
  EXPECT_EQ(qlv::JknTip(f, "txt_gm1", 14), "参考値  潮位差 0.000  R.W.L. = 検討潮位 = 1.000");
}

TEST(JknTextEntry, TideNamesOf16BytesOrMoreAreRefused) {
  EXPECT_FALSE(qlv::TideNameRefusal("ＡＢＣＤＥＦＧa")); // 7 x 2 + 1 = 15 bytes
  EXPECT_FALSE(qlv::TideNameRefusal(""));
  // The number in the message counts bytes: eight full-width letters are reported as 16.
  EXPECT_EQ(qlv::TideNameRefusal("ＡＢＣＤＥＦＧＨ"),
            "潮位名称は半角15文字までとして下さい。\r\n[ＡＢＣＤＥＦＧＨ] = 16文字");
  EXPECT_EQ(qlv::TideNameRefusal("0123456789abcdefg"),
            "潮位名称は半角15文字までとして下さい。\r\n[0123456789abcdefg] = 17文字");
}

// The index matters as well as the name: frame 0 of fra_b has a figure and frame 3 has none.
TEST(JknTextEntry, FiguresUnderTheMouse) {
  struct {
    const char* area;
    int index;
    int pic, figure; // figure 0: the picture stays
  } cases[] = {
      {"fra_a", 1, 0, 1}, {"opt_a", 8, 0, 4}, {"fra_e", 0, 0, 12},
      {"fra_b", 0, 1, 5}, {"fra_c", 0, 1, 6}, {"opt_Fuyo", 2, 1, 9},
      {"fra_b", 3, 0, 0}, {"opt_a", 0, 0, 0}, {"fra_a", 0, 0, 0},
  };
  for (const auto& c : cases) {
    auto fig = qlv::JknFigureUnder(c.area, c.index);
    if (c.figure == 0) {
      EXPECT_FALSE(fig) << c.area << c.index;
      // Without a figure there is no result to dereference, so the comparisons below are skipped.
      continue;
    }
    ASSERT_TRUE(fig) << c.area << c.index;
    EXPECT_EQ(fig->pic, c.pic) << c.area << c.index;
    EXPECT_EQ(fig->figure, c.figure) << c.area << c.index;
  }
}

} // namespace
