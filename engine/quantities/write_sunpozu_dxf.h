// Dimension drawings of the caisson, cellular and L-shaped blocks through the outside converter.
#pragma once

namespace eng {

// Reads the data path from "DT_PATH" (a missing file ends the run) and, per caisson, cellular or
// L-shaped block, writes "寸法図.PLT" and "DXF_CONV.TMP" and runs the converter. Returns 0.
int write_sunpozu_dxf();

} // namespace eng
