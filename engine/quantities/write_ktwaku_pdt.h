// Formwork and concrete quantities.
#pragma once

namespace eng {

// Writes "型枠の算定.CSV" and "%02dKTWAKU.PDT" (report-number entry 23).
void write_ktwaku_pdt();

} // namespace eng
