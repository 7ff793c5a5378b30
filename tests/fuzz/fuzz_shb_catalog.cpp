// The block-shape catalogue: one shape file read and taken into the project's shape table as
// the wave-absorbing block dialog does. Input: the bytes of one shape file.
#include <cstddef>
#include <cstdint>

#include "main/project/project.h"
#include "main/project/shape_table.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static qlv::Project& prj = *new qlv::Project; // half a megabyte: built once
  prj.ShbFolder = qlv_fuzz::ScratchFolder().string() + "/";
  qlv_fuzz::WriteParts(qlv_fuzz::ScratchFolder(), {"SHAPE.CSV"}, {qlv_fuzz::AsText(data, size)});
  qlv::MessageRecorder msg;
  prj.ShbCnt = 0;
  qlv::AddShbShape(prj, msg, "SHAPE");
  return 0;
}
