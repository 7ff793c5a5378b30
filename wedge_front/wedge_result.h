// The calculation's answer as the front end shows it: the answer file, the echoes of the inputs
// and the three result lines.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "wedge_front/wedge_data.h"

namespace twq {

struct WedgeResult {
  double AnsOmega = 0, AnsPa = 0, AnsW = 0, AnsX = 0, AnsY = 0, AnsDelta = 0;
};

inline constexpr int kAnsLabels = 12; // lbl_ans 0 to 11

// Reads "LOMVEX.ANS" of dir (any case): six numbers in sequence; nullopt when the file cannot be
// read or holds fewer numbers.
std::optional<WedgeResult> ReadWedgeResult(const std::filesystem::path& dir);

// The texts of lbl_ans 0 to 11 after a calculation.
std::array<std::string, kAnsLabels> ResultLabels(const WedgeInputs& in, const WedgeResult& r);

// A whole number of degrees as "###" shows it: no digits for 0.
std::string OmegaDigits(double omega);

} // namespace twq
