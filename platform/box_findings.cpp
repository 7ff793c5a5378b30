/*
 * Turns findings about box values into message texts and shows them one by one until one ends the
 * calculation.
 */
#include "platform/box_findings.h"

#include "platform/input_numbers.h"

namespace qlv {

std::string BoxFindingText(const BoxFinding& f) {
  std::string text = f.head;
  for (const std::string& l : f.lines)
    text += "\r\n" + l;
  text += "\r\n\r\n" + f.because;
  if (!f.stop)
    text += std::string("\r\n") + kContinueQuestion;
  return text;
}

bool TellBoxFindings(UserMessages& msg, const std::vector<BoxFinding>& found,
                     const std::string& caption, int* box) {
  for (const BoxFinding& f : found) {
    // The comma makes a stop count as ending once its box is closed. For a question every answer
    // but Yes ends it.
    const bool ends = f.stop ? (msg.Show(BoxFindingText(f), caption, MsgIcon::None), true)
                             : msg.Ask(BoxFindingText(f), caption, MsgButtons::YesNo, MsgIcon::None,
                                       MsgAnswer::No) != MsgAnswer::Yes;
    if (ends) {
      // Left untouched when all findings pass, so callers should rely on the result first.
      if (box)
        *box = f.box;
      return false;
    }
  }
  return true;
}

std::string BoxValueLine(const std::string& name, double v) {
  return "  " + name + " = " + plat::format_number(v, "0.000");
}

} // namespace qlv
