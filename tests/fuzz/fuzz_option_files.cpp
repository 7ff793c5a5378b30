// The engine's readers of the anchor catalogue, the option files, the seismic-trial settings and
// the report-number table. Input: the files in the packed form (fuzz_support.h), in the order of
// kOptionFiles; each reader runs on its own, so a stop of one does not hide the others.
#include <cstddef>
#include <cstdint>

#include "engine/core/tables.h"
#include "engine/input/engine_reset.h"
#include "engine/input/read_options.h"
#include "engine/input/read_tibulank.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

const std::vector<const char*> kOptionFiles = {"TIBULANK.DAT", "KESON",      "ARAYOKO.DAT",
                                               "SETZANSU.DAT", "MARUME.DAT", "SETANKTH.DAT",
                                               "KH_TRIAL.CAL", "PDT_NO.DAT"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qlv_fuzz::WriteParts(qlv_fuzz::ScratchFolder(), kOptionFiles,
                       qlv_fuzz::SplitParts(qlv_fuzz::AsText(data, size)));
  eng::reset_engine_data();
  for (void (*read)() :
       {+[] { eng::read_tibulank(); }, eng::read_keson, eng::read_arayoko, eng::read_setzansu,
        eng::read_marume, eng::read_setankth, eng::read_kh_trial, eng::read_pdt_no})
    qlv_fuzz::RunEngineSteps(read);
  return 0;
}
