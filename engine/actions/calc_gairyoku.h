// Other external forces stage.
#pragma once

namespace eng {

// Collects the other external forces per active case and study point. Returns 0.
int calc_gairyoku();

} // namespace eng
