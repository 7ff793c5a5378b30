// PLTDXF: converts the plot command file named in "DXF_CONV.TMP" of the current folder into DXF.
// Exit code 0 on success, 1 on any failure with the reason on standard error.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "platform/file_size_limit.h"
#include "pltdxf/plt_to_dxf.h"

int main() {
  plat::ignore_file_size_signal();
  try {
    std::string err;
    if (pltdxf::convert_in(std::filesystem::current_path(), err))
      return 0;
    std::fprintf(stderr, "PLTDXF: %s\n", err.c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "PLTDXF: %s\n", e.what());
  }
  return 1;
}
