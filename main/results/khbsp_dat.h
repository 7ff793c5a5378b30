// The seismic-trial exchange file "VNQKHBSP.DAT": per tide row with a seismic case and surcharge
// variant, the eccentric-load values of every trial step.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "main/results/exchange_file.h"

namespace qlv {

inline constexpr const char* kKhbspDatName = "VNQKHBSP.DAT";
inline constexpr int kKhbspStepMax = 10000; // more steps in a block than any trial makes

struct KhbspStep {
  double Kh = 0;
  int Flag = 0; // 1 when the step has a load width
  double H = 0, Q = 0, X = 0, B = 0;
};

struct KhbspBlock {
  int Tide = 0;    // 0 L.W.L., 1 H.W.L., 2 arbitrary tide level
  int Variant = 0; // 0 without, 1 with the surcharge on the wall
  std::vector<KhbspStep> Steps;
};

// Damaged when a block or step is incomplete, a tide row, variant, flag or step count lies
// outside its range.
ExchangeRead<std::vector<KhbspBlock>> ParseKhbspDat(std::string_view cp932_bytes);
ExchangeRead<std::vector<KhbspBlock>> ReadKhbspDat(const std::filesystem::path& folder);

} // namespace qlv
