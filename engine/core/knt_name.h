// Names of the study points in reports and figures.
#pragma once

#include <string>

#include "engine/core/field_text.h"
#include "engine/core/tables.h"
#include "platform/numtext.h"

namespace eng {

// "Sec.3": the prefix and the number of study point i, used when points are not lettered.
inline std::string knt_sec_name(int i) { return field_text(g.sec_prefix) + plat::fmt("%d", i + 1); }

} // namespace eng
