// The engine's readers of the four calculation-input files, in process, without the calculation,
// and the writers of what was read as it was read (the input check list's pages and "PSF.CSV"),
// which must meet finite numbers only (fuzz_support.h). Input: VNQJKN.CAL, VNQBLK.CAL, VNQKNT.CAL,
// VNQDAP.CAL in the packed form (fuzz_support.h).
#include <cstddef>
#include <cstdint>

#include "engine/core/tables.h"
#include "engine/echo/write_chklst.h"
#include "engine/echo/write_psf_csv.h"
#include "engine/input/engine_reset.h"
#include "engine/input/read_blk.h"
#include "engine/input/read_dap.h"
#include "engine/input/read_jkn.h"
#include "engine/input/read_knt.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qlv_fuzz::WriteParts(qlv_fuzz::ScratchFolder(),
                       {"VNQJKN.CAL", "VNQBLK.CAL", "VNQKNT.CAL", "VNQDAP.CAL"},
                       qlv_fuzz::SplitParts(qlv_fuzz::AsText(data, size)));
  // A run starts from zero tables; the readers are taken in the driver's order.
  eng::reset_engine_data();
  qlv_fuzz::RunEngineSteps([] {
    eng::clear_shb_tables();
    eng::read_jkn();
    eng::read_blk();
    eng::read_knt();
    if (eng::g.doatsu_input != 0)
      eng::read_dap();
    eng::write_chklist_tmp();
    eng::write_psf_csv();
  });
  return 0;
}
