// A system whose CP932 converter cannot be loaded, for a program under test: a folder with a
// converter configuration that maps CP932 to a module file that does not exist. The C library
// reads the folders of GCONV_PATH before its own configuration and keeps the first entry.
#pragma once

#include <filesystem>
#include <string>

#include "tests/support/program_folder.h"

namespace qlv_test {

// Writes the configuration into dir; returns the environment entry that points a program at it.
inline std::string cp932_converter_missing(const std::filesystem::path& dir) {
  write_text(dir / "gconv-modules", "module\tCP932//\tINTERNAL\tNO-SUCH-MODULE\t1\n"
                                    "module\tINTERNAL\tCP932//\tNO-SUCH-MODULE\t1\n");
  return "GCONV_PATH=" + dir.string();
}

} // namespace qlv_test
