// Passive-resistance report.
#pragma once

namespace eng {

// Writes "%02dURAGOME.PDT" (entry 16) with its figures.
void write_uragome_pdt();

} // namespace eng
