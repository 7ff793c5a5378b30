// The main program's readers of the engine's result exchange files VNQRES.DAT, VNQHSK.DAT and
// VNQSKIP.DAT. Input: the bytes of one file, handed to every reader.
#include <cstddef>
#include <cstdint>

#include "main/results/hsk_dat.h"
#include "main/results/res_dat.h"
#include "main/results/skip_dat.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = qlv_fuzz::AsText(data, size);
  qlv::ParseResDat(bytes);
  qlv::ParseHskDat(bytes);
  qlv::ParseSkipDat(bytes);
  return 0;
}
