// Bearing-capacity factors Nγ and Nq of sandy ground for an internal friction angle φ, from the
// table file "sj_keisu" of the program folder or by the closed formula. The ground page shows them
// as proposals for its factor fields.
#pragma once

#include <string>

#include "main/project/project.h"
#include "platform/messages.h"

namespace qlv {

// The angles both routines accept: 0 <= φ < 90 degrees.
inline constexpr double kBearingPhiMax = 90.0;

// Looks φ up in "sj_keisu" (found in any letter case): line 1 a heading, then records of 18
// characters (4 angle, 8 Nγ, 6 Nq; line ends count as characters). The first record whose
// angle, rounded to whole degrees, equals φ truncated to whole degrees gives the factors; no such
// record gives 0 and 0. From 40 degrees on the factors are Nγ 114 and Nq 80 whatever the table
// holds. Returns false, with both factors 0, for a φ outside 0 <= φ < 90 (no message: the
// caller's field check speaks) and for a table that cannot be read ("支持力係数ファイル[<path>]
// NotFound", caption "オープンエラー ").
bool GetBearingFactorsFromTable(const Project& prj, double phi, double& nGamma, double& nQ,
                                UserMessages& msg);

// Nq = (1 + sin φ) / (1 − sin φ) · exp(π tan φ), Nγ = (Nq − 1) · tan(1.4 φ), both rounded to 0.01
// by the project's rule; no cap at 40 degrees. Returns false, with both factors 0, for a φ outside
// 0 <= φ < 90 and where tan(1.4 φ) has no meaning (from 90/1.4 = 64.29 degrees on, as the check
// before a run stops it).
bool CalcBearingFactors(const Project& prj, double phi, double& nGamma, double& nQ);

// What the ground page says of a φ from which it computes the factors: none below 50 degrees;
// above it, that no sand reaches it; from 64.29 on, why no factor is shown (UTF-8).
std::string BearingPhiNote(double phi);

} // namespace qlv
