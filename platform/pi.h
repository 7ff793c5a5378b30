// The two values of π in use, named by where they come from, so that neither is "corrected"
// into the other: the results of each side depend on its own value in the last digits.
#pragma once

#include <numbers>

namespace plat {

// π as the main program writes it (15 significant digits); its formulas keep this value.
inline constexpr double kPiMainProgram = 3.14159265358979;

// π to double precision, as the engine and the trial-wedge calculation take it.
inline constexpr double kPiExact = std::numbers::pi;

} // namespace plat
