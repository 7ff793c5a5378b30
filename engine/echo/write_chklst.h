// The input check list %02dCHKLST.PDT with its templates.
#pragma once

#include "platform/text_file.h"

namespace eng {

// Writes the input check list of everything read (report-number entry 0): "CHKLIST.TMP",
// "CHKCNT.TMP", the templates "CHKLST%d.PFM" numbered from 0 and the report. A file that
// cannot be written or read back is a fatal error. Returns 0.
int write_chklst();

// The three steps of write_chklst, in its order.
int write_chklist_tmp();   // the text pages into "CHKLIST.TMP"
int count_chklist_pages(); // the line count of each page into "CHKCNT.TMP"
int write_chklst_pdt();    // one template per page, then the report

// The five design-condition pages.
void chk_jkn_pages(plat::LineWriter& file);

} // namespace eng
