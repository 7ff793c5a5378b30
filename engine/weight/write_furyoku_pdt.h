// Buoyancy report "%02dFURYOKU.PDT": per tide row whether buoyancy acts, and per reported
// partial-factor case the residual water level used, the buoyant pieces and the buoyancy above
// every study point.
#pragma once

#include <string>

#include "platform/text_file.h"

namespace eng {

// Writes the report (report-number entry 9) after its figure set. Returns 0; a file that
// cannot be written ends the run ("帳票-浮力算定  <name> OPEN不可").
int write_furyoku_pdt();

// Heading and formula lines of the design R.W.L. of one case: state 0 permanent, 1 seismic,
// 2 receding wave; check 0 sliding, 1 overturning, 2 mean value, 3 bearing; opening the
// placement code of the formula lines.
void write_rwl_design_pdt(plat::LineWriter& file, double design, double rwl, double tide,
                          double factor, int state, int check, int opening);

// The names of the checks whose buoyancy flag is 0, in the order sliding, overturning, mean
// value (the two-check form without the last), joined by "、" (UTF-8); empty when none is 0.
std::string furyoku_unit_text3(int sliding, int overturning, int mean);
std::string furyoku_unit_text2(int sliding, int overturning);

} // namespace eng
