/*
 * Stateless lookups for the boxes and options of the condition page: a control name and index go
 * in, and a number format, tip text, refusal message or figure comes out. When a box is left,
 * JknLeaveRuleOf picks the format and JknLeaveText applies it to the text. None of the functions
 * changes the form; only the residual water level tips read it, so they follow what is typed at
 * that moment.
 */
#include "main/conditions/jkn_text_entry.h"

#include "platform/cp932.h"
#include "platform/input_numbers.h"

namespace qlv {
namespace {

constexpr int kTideNameMaxBytes = 15;

std::string F3(double v) {
  return plat::format_number(v, "0.000");
}

// Reference values of the residual water level of a tide row: the tide t, the H.W.L. h.
std::string RwlTip(double t, double h) {
  // For t = 0.5 and h = 2.0 the difference is 1.5, and the tip offers 1.000 and 1.500. A tide at
  // or above h falls to the second form, which gives the tide itself.
  double d = h - t;
  if (d >= 0.0001)
    return "参考値  潮位差 " + F3(d) + "   潮位差 1/3 = " + F3(t + d / 3) +
           "    (潮位差2/3 = " + F3(t + d * 2 / 3) + ")";
  return "参考値  潮位差 " + F3(d) + "  R.W.L. = 検討潮位 = " + F3(t);
}

} // namespace

std::optional<JknLeaveRule> JknLeaveRuleOf(std::string_view box, int index) {
  if (box == "txt_gm1") {
    // These two boxes hold names, so a number format must not touch them: a name beginning with a
    // digit would be cut down to that number.
    if (index == 0 || index == 17)
      return std::nullopt;
    return JknLeaveRule{"0.000"};
  }
  if (box == "txt_gm2")
    return JknLeaveRule{"###0.000", true};
  if (box == "Txt_a")
    return JknLeaveRule{"0.0000"};
  if (box == "Txt_Anka")
    return JknLeaveRule{index == 6 || index == 7 || index >= 13 ? "0.0" : "0.000"};
  if (box == "Txt_seru")
    return JknLeaveRule{index <= 1 ? "0.00" : "0.000"};
  return std::nullopt;
}

std::string JknLeaveText(const std::string& text, const JknLeaveRule& rule) {
  // Whatever follows the number is dropped: "12.5abc" under "0.000" becomes "12.500".
  if (rule.leading || plat::begins_with_number(text))
    return plat::format_number(plat::leading_number(text), rule.pattern);
  return text;
}

std::optional<std::string> JknTip(const JknForm& f, std::string_view control, int index) {
  if (control == "txt_gm1") {
    switch (index) {
    case 4:
      return "地震時土圧計算時に使用する設計震度を入力します";
    case 7:
      return "地震時慣性力計算時に使用する設計震度を入力します";
    case 8:
      return "地震時動水圧計算時に使用する水深Ｈの地盤高を入力します";
    case 14:
    case 15:
    case 16:
      // Boxes 14 to 16 take their tides from boxes 11 to 13. Box 12 is also the H.W.L., so index
      // 15 compares it with itself and shows the second form of the tip.
      return RwlTip(plat::leading_number(f.txt_gm1[index - 3]),
                    plat::leading_number(f.txt_gm1[12]));
    case 20:
      return "液状化層の動的圧力用γ  通常、飽和砂層の単位体積重量 γ=20";
    default:
      return std::nullopt;
    }
  }
  if (control == "opt_gm1") {
    if (index == 19 || index == 20)
      return "L.W.L.からH.W.L.まで指定ピッチで計算(滑動･転倒･底版反力)を行います。"
             "計算結果はデータフォルダに作成します。";
    if (index == 27 || index == 28)
      return "転倒照査方法を選択して下さい。 偏心量e → |e|≦B/6   "
             "合力作用位置までの距離d (もたれ式) → d＞B/2";
    if (index == 29 || index == 30)
      return "液状化土圧  土圧係数Ka=1.0、土圧鉛直力pv=0.0として計算。(計算時δe=ψ=0.0) "
             "背面土の液状化層SWをチェック";
    // The other option buttons clear the panel, while an unlisted txt_gm1 box leaves the previous
    // tip standing.
    return "";
  }
  if (control == "txt_gm2") {
    if (index == 2 || index == 9)
      return "部分係数を考慮した検討を行う際は、γR：砂質土地盤の支持力に関する部分係数を入力"
             "して下さい。";
    if (index == 3 || index == 10)
      return "部分係数を考慮した検討を行う際は、γR：粘性土地盤の支持力に関する部分係数を入力"
             "して下さい。";
    if (index == 5 || index == 12)
      return "許容端趾圧の値を0.0とした場合、壁体底面反力の判定をキャンセルします。";
    return "";
  }
  return std::nullopt;
}

std::optional<std::string> TideNameRefusal(const std::string& name) {
  // A full-width character counts as two bytes: seven of them (14) pass, eight (16) are refused.
  int n = plat::byte_len_cp932(name);
  if (n <= kTideNameMaxBytes)
    return std::nullopt;
  return "潮位名称は半角15文字までとして下さい。\r\n[" + name + "] = " + std::to_string(n) + "文字";
}

std::optional<JknFigure> JknFigureUnder(std::string_view area, int index) {
  struct Row {
    const char* area;
    int index, pic, figure;
  };
  // Both area and index must match a row. Picture 0 takes figures 1 to 4 and 12, picture 1 takes 5
  // to 11.
  static constexpr Row kRows[] = {
      {"fra_a", 1, 0, 1},  {"opt_a", 6, 0, 2},    {"opt_a", 7, 0, 3},    {"opt_a", 8, 0, 4},
      {"fra_e", 0, 0, 12}, {"fra_b", 0, 1, 5},    {"fra_b", 1, 1, 10},   {"fra_b", 2, 1, 11},
      {"fra_c", 0, 1, 6},  {"opt_Fuyo", 0, 1, 7}, {"opt_Fuyo", 1, 1, 8}, {"opt_Fuyo", 2, 1, 9},
  };
  for (const auto& r : kRows)
    if (area == r.area && index == r.index)
      return JknFigure{r.pic, r.figure};
  return std::nullopt;
}

} // namespace qlv
