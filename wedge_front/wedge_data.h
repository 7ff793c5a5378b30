// The trial-wedge problem of the front end: the form's input texts, the ground profile built
// from them, and the wedge input file that carries both to the calculation and serves as the
// saved wedge file (".twq").
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "layouts/wedge_layout.h"

namespace twq {

inline constexpr int kJkBoxes = 9;        // txt_jk 0 to 8
inline constexpr int kTkRows = 20;        // rows of the ground-surface table
inline constexpr int kTkSlots = 31;       // profile slots 0 to 30
inline constexpr int kTkWritten = 30;     // slots written to the file
inline constexpr double kFarPoint = 1000; // m beyond the last break point

// txt_jk indices by meaning.
enum JkBox {
  kJkH = 0,
  kJkAlpha = 1,
  kJkDelta = 2,
  kJkPhi = 3,
  kJkGamma = 4,
  kJkGamma2 = 5,
  kJkHw = 6,
  kJkKh = 7,
  kJkB = 8
};

// The box of one of the ten values of the wedge file; -1 for the delta mode (the option) and for
// the fields that are no value.
int JkBoxOf(lay::WedgeField f);

// The form's inputs as the user typed them.
struct WedgeInputs {
  std::array<std::string, kJkBoxes> jk;
  int delta_mode = 0; // 0 "入力値", 1 delta = beta'
  std::array<std::string, kTkRows> tkx, tky, tkj;
};

// The ground profile: slot 0 the heel, 1 the wall top (0, 0), 2 to TkCnt + 1 the break points,
// TkCnt + 2 the far point; zeros after it.
struct GroundProfile {
  std::array<double, kTkSlots> TkX{}, TkY{}, TkJ{};
  int TkCnt = 0;
};

// The texts the form shows before anything is read.
WedgeInputs DefaultWedgeInputs();

// The value of a box: its leading number (0 for a text that does not begin with one).
double BoxValue(const std::string& text);

// The text a box shows when the focus leaves it: its value with three decimals.
std::string LeaveBoxText(const std::string& text);

void BuildGroundProfile(const WedgeInputs& in, GroundProfile& p);

// The message for the first value that would reach the wedge file as no number (inf or nan),
// naming its item; empty when every value is a number.
std::string NonFiniteWedgeItem(const WedgeInputs& in, const GroundProfile& p);

// Writes the 61-line wedge file through a temporary file; false when it could not be written
// (the old file stays as it was) or a value is no number (nothing is written then).
bool WriteWedgeData(const std::filesystem::path& path, const WedgeInputs& in,
                    const GroundProfile& p);

// Reads a wedge file (layout version 0, 1, or a header with another version, whose ten values
// alone are read) into the boxes and the delta option. Each line must hold exactly the values of
// its layout, each wholly a number, and nothing follow the last line (wedge::read_wedge_items).
// False when the file cannot be read or holds anything else: in is left as it was and problem
// (when given) names the file, the line and the item.
bool ReadWedgeData(const std::filesystem::path& path, WedgeInputs& in,
                   std::string* problem = nullptr);

} // namespace twq
