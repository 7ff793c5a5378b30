// The tests read reports with the viewer's own reader.
#pragma once

#include "viewdyl2/report_reader.h"

namespace qlv_test {
using namespace viewdyl2;
} // namespace qlv_test
