// The summary captions file "VNQMTM.DAT": the captions and slip values the user edited, kept with
// the calculation results so that the summary can be made again with them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "main/summary/mtm_table.h"

namespace qlv {

inline constexpr const char* kMtmDatName = "VNQMTM.DAT";

// A caption as the files can hold it: one line (a line break becomes a blank), every character
// with a CP932 form (another becomes "?").
std::string SummaryCaptionText(std::string_view utf8);

// Writes 13 lines per case 0 to 8 and section, whole or not at all; false when it cannot.
bool WriteMtmCaptions(const MtmData& m, const std::filesystem::path& folder);
// Reads the file into the table when it is there and matches the table (9 x MtmSecCnt blocks);
// a file that ends early, is longer or names other blocks is ignored like a missing one. Slip
// row 0 is taken only when no fresh "VNQSBL.DAT" was read.
void ReadMtmCaptions(MtmData& m, const std::filesystem::path& folder);

} // namespace qlv
