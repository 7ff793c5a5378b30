// "VNQHSK.DAT" as the two eccentric-load check windows open it and write it back, with the
// messages both show.
#pragma once

#include <filesystem>
#include <optional>

#include "main/results/hsk_dat.h"
#include "platform/messages.h"

namespace qlv {

// The file's data, or nullopt after the message for a missing or damaged file or for a record
// whose allowable safety factor would judge every check OK.
std::optional<HskDat> OpenHskDat(const std::filesystem::path& folder, UserMessages& msg);

// Writes the window's results back; false after the message when a value is no number (nothing
// is written then) or the file could not be replaced.
bool SaveHskDat(const std::filesystem::path& folder, const HskDat& d, HskWriter who,
                UserMessages& msg);

} // namespace qlv
