// The report and dump lines of the force records of the study planes, shared by the
// receding-wave force and the residual water pressure reports.
#pragma once

#include "engine/actions/knt_force.h"
#include "engine/core/chk_lines.h"
#include "report_files/form_names.h"

namespace eng {

// Per plane its items (template item_tpl), the sum line with the point's label (sum_tpl) and,
// for every plane but the last whose carried moment exceeds 0.0001, the carry line (carry_tpl).
void write_plane_items(TextLines& t, const knt_force_rec* planes, FormName item_tpl,
                       FormName sum_tpl, FormName carry_tpl);

// The dump lines of the same: items, the sum line with "<level 面>" and, for every plane but the
// last, dy and the carried moment.
void write_plane_csv(TextLines& t, const knt_force_rec* planes, int cnt);

} // namespace eng
