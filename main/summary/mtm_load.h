// Loading the summary table from the engine's result files and the straight-slip result file.
#pragma once

#include <filesystem>

#include "main/summary/mtm_table.h"
#include "platform/messages.h"

namespace qlv {

inline constexpr const char* kHskDatOpenError =
    "偏心傾斜荷重データファイル [VNQHSK.DAT] が開けません!";
inline constexpr const char* kHskDatDamaged =
    "偏心傾斜荷重データファイル [VNQHSK.DAT] の内容が正しくありません。";

// "VNQRES.DAT" of the folder into the header values and the records, with the reasons of the
// checks "VNQSKIP.DAT" names as not made; a missing or damaged result file, or a damaged list
// of checks not made, shows its message and sets MtmLoadOk to 0.
void LoadMtmResults(MtmData& m, const std::filesystem::path& folder, UserMessages& msg);
// Run date and time and the eccentric-load F of "VNQHSK.DAT"; a missing or damaged file as above.
void LoadMtmHsk(MtmData& m, const std::filesystem::path& folder, UserMessages& msg);
// The straight-slip values of "VNQSBL.DAT" into slip row 0; a missing or damaged file is
// ignored (MtmSblRead stays 0).
void LoadMtmSbl(MtmData& m, const std::filesystem::path& folder);
// CaseNo[1] = -1 for records without any with-surcharge stability, bearing or eccentric value.
void MarkMtmSurColumns(MtmData& m);

} // namespace qlv
