// The files of the straight-slip check: the rows read from "VNQHSK.DAT", the input file beside
// the data set (".SBL") and the result file "VNQSBL.DAT" that the summary of results reads.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "main/results/exchange_file.h"
#include "main/slip/slip_records.h"
#include "platform/messages.h"

namespace qlv {

inline constexpr const char* kSblDatName = "VNQSBL.DAT";
inline constexpr const char* kSlipErrorCaption = "Error";
inline constexpr const char* kSlipHskMissing = "計算結果ファイル[VNQHSK.DAT]が開けません";
inline constexpr const char* kSlipHskDamaged =
    "計算結果ファイル[VNQHSK.DAT]の内容が正しくありません。";

// Case, Variant, V, H, B and b' of the 18 rows, every result and the row count back to 0.
void ClearSlipRows(SblData& d);

// Method, run date and time, file name and the rows of "VNQHSK.DAT" in the folder. A missing or
// damaged file shows its message and leaves no rows and SblPsfSw 0; false then.
bool ReadHskForSlip(SblData& d, const std::filesystem::path& folder, UserMessages& msg);

// The input file: the values of boxes 0 to 20 and the width switch. A file of the older form
// (16 values) has no block values.
struct SblInputFile {
  Arr<double, kSblBoxCnt> Box{};
  int WidthSw = 0;
  bool HasBlocks = false;
};

// "<SidePath>.SBL" of a titled data set; empty for an untitled one, which keeps no input file.
std::filesystem::path SblInputPath(const Project& prj);

// Nothing when the file is missing, shorter than 16 values or holds a line that is no number.
std::optional<SblInputFile> ReadSblInput(const std::filesystem::path& path);
// The 22 lines, whole or not at all.
bool WriteSblInput(const std::filesystem::path& path, const SblInputFile& values);

// One line of "VNQSBL.DAT": F and Fa under safety factors, R/S and 1 under partial factors.
struct SblDatLine {
  int Case = 0;
  int Variant = 0;
  double Value = 0;
  double Allow = 0;
};

// The lines of the rows that have a result, in the order of the exchange file.
std::vector<SblDatLine> SlipResultLines(const SblData& d);
// Writes "VNQSBL.DAT" into the folder, whole or not at all.
bool WriteSblDat(const std::filesystem::path& folder, const std::vector<SblDatLine>& lines);
// Damaged when a line is incomplete, a case or variant lies outside its range, or there are more
// than 18 lines.
ExchangeRead<std::vector<SblDatLine>> ParseSblDat(std::string_view cp932_bytes);
ExchangeRead<std::vector<SblDatLine>> ReadSblDat(const std::filesystem::path& folder);

} // namespace qlv
