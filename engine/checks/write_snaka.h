// Fill pull-out trace and report.
#pragma once

namespace eng {

// Writes the trace file "中詰め抜け出し.TXT".
void write_snaka_txt();

// Writes "%02dSNAKA.PDT" (report-number entry 17) with its figures.
void write_snaka_pdt();

} // namespace eng
