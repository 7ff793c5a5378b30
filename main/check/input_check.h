// Module InpDtChk: the check of the project data before a calculation. Stop rules report what
// the engine cannot use; questions ask about what is unusual. Every rule runs, in order.
#pragma once

#include "main/project/project.h"
#include "platform/messages.h"

namespace qlv {

// 0: the calculation may start; 1: it may not (a stop rule failed or a question was answered
// No). Recounts KntRec.RelBlkCnt of every computed study point; changes nothing else.
int CheckInputData(Project& prj, UserMessages& msg);

// 1 when some outline vertex of a used wall block lies within 0.0001 of (x, y) in both
// coordinates, else 0. Unset vertices (a coordinate 9999) never match.
int IsOnBlkVertex(const Project& prj, double x, double y);

} // namespace qlv
