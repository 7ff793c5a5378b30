// Figures of the surcharge and embankment conversion sections, appended to "%02dJSKAJY.PZA",
// which the earth-pressure report opens and closes.
#pragma once

#include "engine/actions/calc_doatsu.h"
#include "engine/core/report_file.h"

namespace eng {

// The straight-ground figures "JSK%1d%02d%02d.PZK". Returns 0.
int write_jsk_pza(int row, int state, const doatsu_rec& rec, const jsk_rec& jsk,
                  PzaFigures& figures);

// The embankment figures "MRD%1d%02d%02d.PZK". Returns 0.
int write_mrd_pza(int row, int state, const doatsu_rec& rec, const jsk_rec& jsk,
                  const doatsu_wedge_rec (&wedge)[kKntMax][kLayMax][2], PzaFigures& figures);

} // namespace eng
