// The trial-wedge calculation's data: the problem read from "LOMVEX.DAT", the trial table and the
// critical wedge, kept in one record that the search fills and the writers read.
#pragma once

#include <array>
#include <string>

#include "report_files/wedge_files.h"

namespace wedge {

inline constexpr int kTkPoints = 30;    // profile points read from the input file
inline constexpr int kTrialRows = 180;  // rows of the trial table
inline constexpr int kOmegaPlaces = 90; // Pa by whole angle 0 to 89
inline constexpr int kWedgeVerts = 32;  // wedge polygon: 30 surface points, slip top, heel
inline constexpr int kPartVerts = 100;  // each part of the wedge split at the water line

inline constexpr int kFirstOmega = 25;

// Degrees to radians as the search and the report turn them.
inline constexpr double kRad = 0.017453292519943295;

struct WedgeRun {
  // Input (the file's lines 2 to 41).
  double wedge_h = 0, wedge_b = 0, wedge_alpha = 0, wedge_delta = 0;
  int wedge_delta_mode = 0;
  double wedge_phi = 0, wedge_gamma = 0, wedge_gamma2 = 0, wedge_hw = 0, wedge_kh = 0;
  double wedge_theta = 0;
  // Profile points 0 (heel) to 29; point 30 stays the origin with q 0.
  std::array<double, kTkPoints + 1> tk_x{}, tk_y{}, tk_q{};

  // Trial table in increasing omega.
  int row_cnt = 0;
  std::array<int, kTrialRows> row_omega{};
  std::array<double, kTrialRows> row_pa{}, row_w{}, row_w1{}, row_w2{}, row_q{};
  std::array<double, kOmegaPlaces> pa_by_omega{};
  std::array<bool, kOmegaPlaces> omega_tried{};

  // The critical trial (all 0 when no Pa was positive).
  int omega_max = 0;
  double pa_max = 0, w_max = 0, top_x_max = 0, top_y_max = 0, delta_max = 0;
  double q_max = 0, w1_max = 0, w2_max = 0;
  int nvert_max = 0;
  std::array<double, kPartVerts> up_x_max{}, up_y_max{}, dn_x_max{}, dn_y_max{};
  int up_n_max = 0, dn_n_max = 0;
};

// A failure message (UTF-8) for the one place that shows it; empty when the step succeeded.
using WedgeError = std::string;

// "[<name>]がオープンできません。", told right after the failed write: the reason the system gave
// (errno) on a second line.
std::string open_error(const std::string& name);

// Symbols of the quantities the search and the report check before they are written.
inline constexpr const char* kWeightW = "W";
inline constexpr const char* kPressurePa = "Pa";
inline constexpr const char* kMomentM = "M";

// A symbol of the search, the report or the figure in words, as the failure messages name it
// ("W": "土くさびの重量 W"); any other text as it is.
std::string quantity_words(const std::string& symbol);

// A computed value that is no finite number: no file may carry "nan" or "inf". The quantity is
// named in words (quantity_words).
std::string not_finite_error(const std::string& quantity);

} // namespace wedge
