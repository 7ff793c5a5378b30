// What a window judges about the values typed into its boxes, told as the main program's check
// before a run tells its findings: a head line, the values, why; a stop in an OK box, or a
// question whose Enter answers No. The window goes back to the box the finding names.
#pragma once

#include <string>
#include <vector>

#include "platform/messages.h"

namespace qlv {

inline constexpr const char* kContinueQuestion = "このまま処理を続けますか？";

struct BoxFinding {
  int box = -1;     // the window's own number of the box to go back to; -1 none
  bool stop = true; // else a question
  std::string head;
  std::vector<std::string> lines; // the values, "  名称 = 1.000"
  std::string because;
};

// The head, the values, an empty line and why; a question ends with the line that asks.
std::string BoxFindingText(const BoxFinding& f);

// Tells the findings in their order until one ends the calculation: a stop, or a question
// answered No. True when the calculation may run; else box, when given, holds the box of the
// finding that ended it.
bool TellBoxFindings(UserMessages& msg, const std::vector<BoxFinding>& found,
                     const std::string& caption, int* box = nullptr);

// "  名称 = 1.000": a value line with three decimals.
std::string BoxValueLine(const std::string& name, double v);

} // namespace qlv
