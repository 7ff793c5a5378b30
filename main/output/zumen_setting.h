// The drawing-report setting "ZUMEN.DAT" of the program folder: which side of a landscape
// drawing report carries its title. Only the title-side dialog reads and writes it.
#pragma once

#include <filesystem>

#include "platform/messages.h"

namespace qlv {

inline constexpr const char* kZumenFile = "ZUMEN.DAT";

// TitleSide from the file: 1 title on the right, else 0 (left): a missing or unreadable file,
// and a number other than 1 in the first four characters of its first line.
int ReadZumenSetting(const std::filesystem::path& work_dir);

// Replaces the file whole with the one line of title_side, or leaves it as it was and says so.
bool WriteZumenSetting(const std::filesystem::path& work_dir, int title_side, UserMessages& msg);

} // namespace qlv
