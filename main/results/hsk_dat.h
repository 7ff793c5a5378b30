// The eccentric-load exchange file "VNQHSK.DAT" as the main program reads it: line 1 (item names,
// skipped whatever it holds), line 2 with the method, run date and time and the processing-file
// name, then one record of 23 items per load case and surcharge variant. The engine's layout and
// the one the eccentric-load windows write back read alike. Texts are UTF-8.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "main/project/project.h"
#include "main/results/exchange_file.h"
#include "rules/bearing_cancel.h"

namespace qlv {

inline constexpr const char* kHskDatName = "VNQHSK.DAT";
// Rows the engine writes at most: every load case with and without the surcharge on the wall.
inline constexpr int kHskRowMax = 2 * kCaseCnt;

// One record, items 1 to 23 in their order.
struct HskDatRow {
  int PtNo = 0;   // load case 0..8
  int TpJ = 0;    // 0 without, 1 with the surcharge on the wall
  int JcalSw = 1; // rows of the case, 1 or 2
  double V = 0, H = 0, B = 0, BDash = 0, X = 0, E = 0, P1 = 0, P2 = 0;
  double FAllow = 0;   // required safety factor (1.0 in the partial-factor method)
  double FBishop = 0;  // slip-circle result, filled by the harbour-standard window
  double N = 0;        // chart factor of the fishing-port check
  double FFishing = 0; // fishing-port result
  double Phi = 0;      // friction angle of the fishing-port check
  double Incl = 0;     // i = H/V
  double LoadQ = 0, LoadH = 0, LoadW = 0; // slip-circle loads q, H and 2b'
  int Flag = 0;                           // form code of the loading width
  double VMean = 0, HMean = 0;            // partial-factor method: V and H from which i is formed
};

// Why the engine cancelled the bearing check of the row (its p1, p2 and b' by the rule of
// rules/bearing_cancel.h), in the engine's words; empty where it made it. A cancelled row's loads
// were no reaction the ground takes, so it is no eccentric-load case to check and takes no F.
inline const char* HskRowCancelReason(const HskDatRow& r) {
  return eng::bearing_cancel_reason(eng::bearing_cancel(r.P1, r.P2, r.BDash));
}
inline bool HskRowCancelled(const HskDatRow& r) {
  return *HskRowCancelReason(r) != '\0';
}

struct HskDat {
  int PsfSw = 0;         // 1 partial-factor method, 0 safety-factor method
  int DeriveSw = 0;      // 0 as the engine writes it
  Arr<int, 3> RunDate{}; // two-digit year, month, day
  Arr<int, 3> RunTime{}; // hour, minute, second
  std::string ProcFile;
  std::vector<HskDatRow> Rows; // in file order
  std::string Line2;           // CP932 bytes of line 2 as read, written back unchanged
};

// Which window writes the file back: each writes the other method's safety factor as 0.
enum class HskWriter { FishingPort, Harbour };

// Reads the file's bytes. Damaged when line 2 or a record is incomplete or not of its form, a
// case number lies outside 0 to 8, a variant outside 0 to 1, a row count outside 1 to 2, or the
// file holds more than kHskRowMax records.
ExchangeRead<HskDat> ParseHskDat(std::string_view cp932_bytes);

// Reads "VNQHSK.DAT" of the folder, its name matched without case.
ExchangeRead<HskDat> ReadHskDat(const std::filesystem::path& folder);

// The message for the first record whose allowable safety factor (許容F) is 0 or less, which would
// judge every check OK, naming its line (records from line 3, one a line as written); empty when
// every record has one above 0.
std::string HskFactorProblem(const HskDat& d);

// The message for the first value of a record that is no number (inf or nan), naming its line
// and item; empty when all are numbers. The windows check it before they write the file.
std::string HskNonFiniteItem(const HskDat& d);

// The processing-file name as it stands in line 2, byte for byte (the engine writes the name of
// the data file unconverted); from ProcFile when no line 2 was read.
std::string HskProcFileBytes(const HskDat& d);

// The file as a window writes it back: the 20 item names quoted, line 2 as read (from the
// values when none was read), a line per record with the 23 items in their shortest form.
std::string FormatHskDat(const HskDat& d, HskWriter who);
// Replaces "VNQHSK.DAT" of the folder whole, or leaves it as it was; false when it could not.
bool WriteHskDat(const std::filesystem::path& folder, const HskDat& d, HskWriter who);

} // namespace qlv
