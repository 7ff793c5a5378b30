// The text pages of the input check list after the design conditions. Each appends its page to
// the text of "CHKLIST.TMP" being built; they print what the readers stored and compute nothing.
#pragma once

#include "engine/core/chk_lines.h"
#include "engine/echo/chklst_texts.h"
#include "platform/text_file.h"

namespace eng {

// A page's opening: its page mark, two empty lines, the heading and one empty line.
// No heading line when heading is null.
void chk_page_start(plat::LineWriter& file, const char* mark, const char* heading);
// A caption and the choice of its switch as one line.
void chk_switch_line(TextLines& t, const chk_text::SwitchLine& s);

void chk_jib_pages(plat::LineWriter& file);       // ground sections, one page each
void chk_knt_page(plat::LineWriter& file);        // study points
void chk_gai_page(plat::LineWriter& file);        // other external forces
void chk_sunpo_page(plat::LineWriter& file);      // dimension-line points
void chk_wave_page(plat::LineWriter& file);       // wave conditions
void chk_moritsuchi_page(plat::LineWriter& file); // embankment shape
void chk_dap_page(plat::LineWriter& file);        // given earth pressures

} // namespace eng
