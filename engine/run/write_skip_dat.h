// Writes "VNQSKIP.DAT" (layouts/skip_layout.h). Only checks a table shows are listed: the
// variant with the surcharge where the study point or the trial table has it, overturning by a
// safety factor (not the eccentricity of the road and river standard), the values before the
// anchor tension while the anchor method is on, the fill pull-out at the points checked.
#pragma once

namespace eng {

// Writes the file in the current folder, or removes one left there when every check was made.
// Returns 0; a file that cannot be written ends the run with a message.
int write_skip_dat();

} // namespace eng
