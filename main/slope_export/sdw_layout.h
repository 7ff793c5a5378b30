// The slope-stability data file (".SDW") for the outside slope-stability program, in its two
// layouts: one table of lines, each marked for both layouts or one of them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "main/project/project.h"

namespace qlv {

enum class SdwLayout { Ver1, Ver2 };

struct SdwPoint {
  int No = -1; // -1: listed but not used
  double X = 0, Y = 0;
};

struct SdwSegment {
  int Kind = 1; // 1 a line of the section, 2 the outer boundary again, -1 not used
  int From = 0, To = 0;
};

// One region: the mound (0), the supporting layer (1), a foot-protection block on the harbour
// (2) or sea side (3).
struct SdwBlock {
  int Number = 0;
  double LabelX = 0, LabelY = 0;
  double GammaSat = 0, GammaWet = 0, GammaSub = 0; // a block: its unit weight, and less gamma_w
  double CohGrad = 0, Coh = 0, Phi = 0;            // soil regions only
  double XHi = 0, XLo = 0, YHi = 0, YLo = 0;       // ranges (Ver1.0 only)
  bool IsBlock() const { return Number >= 2; }
};

struct SdwData {
  Arr<int, 3> Date{}, Time{};
  std::string Title;
  double Xs = 0, Xe = 0, Q = 0; // surcharge strip
  double Xf = 0, Yf = 0, H = 0; // horizontal force
  int RoundRule = 0;            // 0 rule A, 1 rule B
  double GammaW = 10.1;
  double CxMin = 0, CxMax = 0, CyMin = 0, CyMax = 0; // search range of the circle centre
  double Xp = 0, Yp = 0;                             // passing point
  bool Receding = false;                             // a receding-wave case
  int PsfSw = 0;                                     // 1 partial factors
  double PfTanPhi = 1, PfCoh = 1, PfStruct = 1, PfWeight = 1;
  // The seismic-trial file: first grid of the Bishop search not extended, other text sizes.
  bool TrialForm = false;
  std::vector<SdwPoint> Points;
  std::vector<SdwSegment> Segments;
  std::vector<SdwBlock> Blocks; // in the order of the region numbers
};

// The general number form of the file: 15 digits, ".5", "-.25", "100", "1E-05".
std::string SdwNumber(double v);

// The lines of the file in the layout, UTF-8, without line ends.
std::vector<std::string> SdwLines(SdwLayout layout, const SdwData& d);
// Writes the file whole or not at all; false when it cannot.
bool WriteSdwFile(SdwLayout layout, const SdwData& d, const std::filesystem::path& path);

} // namespace qlv
