// Earth-pressure report and check dumps.
#pragma once

namespace eng {

// Writes "検討点毎の土圧.CSV" and "地表面形状の座標.CSV".
void write_doatsu_csv();

// Writes "%02dDOATSU.PDT" (report-number entry 3) with "%02dDOATSU.PZA" and "%02dJSKAJY.PZA".
void write_doatsu_pdt();

} // namespace eng
