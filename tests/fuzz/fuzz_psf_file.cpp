// The partial-factor file ".psf" as the import of the partial-factor dialog reads it, then shown
// in the dialog's boxes. Input: the bytes of one file.
#include <cstddef>
#include <cstdint>

#include "main/conditions/psf_dialog.h"
#include "platform/text_file.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const qlv::PsfGroup before;
  qlv::PsfGroup g = before;
  const qlv::PsfRead result = qlv::ReadPsfFile(plat::split_lines(qlv_fuzz::AsText(data, size)), g);
  if (result != qlv::PsfRead::Ok) {
    // a file that is not read whole changes nothing
    if (g.PsfMu != before.PsfMu || g.PsfSlip != before.PsfSlip ||
        g.PsfShallowClay != before.PsfShallowClay)
      std::abort();
    return 0;
  }
  for (const auto* row : {&g.PsfMu, &g.PsfPh, &g.PsfPv, &g.PsfStruct, &g.PsfKh, &g.PsfKhB,
                          &g.PsfKhC, &g.PsfUnity, &g.PsfHikiWave, &g.PsfNegUplift})
    qlv_fuzz::RequireAllFinite(*row);
  qlv_fuzz::RequireAllFinite(g.PsfRwl);
  qlv_fuzz::RequireAllFinite(g.PsfGamma);
  qlv_fuzz::RequireAllFinite(g.PsfSlip);
  qlv_fuzz::RequireAllFinite(g.PsfShallowSand);
  qlv_fuzz::RequireAllFinite(g.PsfShallowClay);
  qlv::PsfForm form;
  qlv::ShowPsfValues(form, g);
  return 0;
}
