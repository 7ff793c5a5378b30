// Sliding, overturning, eccentricity and the anchor method.
#pragma once

namespace eng {

// Set by the anchor method: ankar_on is 1 when a required anchor tension above zero was found in
// some state; ankar_sel is then the catalogue entry of the anchor chosen.
extern int ankar_on;
extern int ankar_sel;

// Checks sliding and overturning of every active case. Returns 0.
int calc_shousa();

} // namespace eng
