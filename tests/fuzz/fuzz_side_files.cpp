// The main program's own files beside a project and in the program folder: the straight-slip
// input ".SBL" and its result file "VNQSBL.DAT" (as the straight-slip check and the summary of
// results read it), the floating-stability settings ".KFD" and the eccentric-load ground values
// ".SBB". Input: the four files in the packed form (fuzz_support.h), in this order; each is read
// on its own.
#include <cstddef>
#include <cstdint>

#include "main/eccload/harbour.h"
#include "main/floating/fu_settings.h"
#include "main/project/project.h"
#include "main/slip/slip_files.h"
#include "main/summary/mtm_load.h"
#include "platform/input_numbers.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

namespace fs = std::filesystem;

// A titled project whose side files lie in the scratch folder (half a megabyte: built once).
const qlv::Project& SideProject() {
  static qlv::Project& prj = *[] {
    auto* p = new qlv::Project;
    p->SideTitle = "S";
    p->SidePath = (qlv_fuzz::ScratchFolder() / "S").string();
    return p;
  }();
  return prj;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path& dir = qlv_fuzz::ScratchFolder();
  qlv_fuzz::WriteParts(dir, {"S.SBL", qlv::kSblDatName, "S.KFD", "S.SBB"},
                       qlv_fuzz::SplitParts(qlv_fuzz::AsText(data, size)));

  if (const auto sbl = qlv::ReadSblInput(dir / "S.SBL"))
    qlv_fuzz::RequireAllFinite(sbl->Box);

  const auto dat = qlv::ReadSblDat(dir);
  if (dat.Ok())
    for (const qlv::SblDatLine& l : dat.Data) {
      qlv_fuzz::RequireFinite(l.Value);
      qlv_fuzz::RequireFinite(l.Allow);
    }
  qlv::MtmData summary;
  qlv::LoadMtmSbl(summary, dir);
  if (summary.MtmSblRead != (dat.Ok() ? 1 : 0))
    std::abort();

  if (const auto fu = qlv::ReadFuSettings(dir / "S.KFD"))
    qlv_fuzz::RequireAllFinite(fu->FuInput);

  // the ground values come back as the boxes' texts
  if (const auto sbb = qlv::ReadSbbFile(SideProject()))
    for (const std::string& t : *sbb)
      qlv_fuzz::RequireFinite(plat::leading_number(t));
  return 0;
}
