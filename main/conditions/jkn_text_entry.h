// How the boxes of page 0 "設計条件" take input: the text a box shows when it is left, the
// status tips of its boxes and options, the check of the arbitrary tide's name, and which
// explanatory figure the mouse brings up on tabs "設計 - 3" and "設計 - 4".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "main/conditions/jkn_page.h"

namespace qlv {

// What a box does with its text when it is left: write the number the text begins with in pattern
// (a text that begins with no number stays), or, with leading, always write its leading number.
struct JknLeaveRule {
  std::string pattern;
  bool leading = false;
};
// The rule of a box ("txt_gm1", "txt_gm2", "Txt_a", "Txt_Anka", "Txt_seru"); none for the
// two name boxes.
std::optional<JknLeaveRule> JknLeaveRuleOf(std::string_view box, int index);
std::string JknLeaveText(const std::string& text, const JknLeaveRule& rule);

// The status tip on entering a control ("txt_gm1", "txt_gm2", "opt_gm1", ...): the text for
// panel 1 ("" empties it), or none when the panel stays as it is. Tips that show reference
// values read the form's texts as they stand.
std::optional<std::string> JknTip(const JknForm& f, std::string_view control, int index);

// The message for a tide name of 16 CP932 bytes or more (no caption of its own), else none.
std::optional<std::string> TideNameRefusal(const std::string& name);

// The figure (1 to 12) that the mouse over an area of tab 3 or 4 brings up, and the picture
// box it goes to (0 pic_a(0), 1 pic_a(1)); none for an area that leaves the picture.
struct JknFigure {
  int pic;
  int figure;
};
std::optional<JknFigure> JknFigureUnder(std::string_view area, int index);

} // namespace qlv
