#include "main/project/project_defaults.h"

#include "main/project/shb_catalog.h"

namespace qlv {

void ResetProjectData(Project& prj) {
  // The legacy receding-wave elements without a default are cleared too (0, empty names):
  // files that lack them must not inherit them from the project open before.
  DesignConditions& jkn = prj;
  jkn = DesignConditions{};

  for (KntRec& knt : prj.KntDat) {
    const double spare = knt.Spare; // carried item without a default
    knt = KntRec{};
    knt.Spare = spare;
  }
  prj.KntToe.fill(KntToeRec{});
  for (auto& row : prj.PpVal)
    row.fill(0.0);
  for (auto& row : prj.PpValMr)
    row.fill(0.0);
  prj.PpDat.fill(PpRec{});

  prj.JbDat.fill(JbRec{});
  prj.JbEdit = prj.JbDat;

  for (auto& row : prj.GaiDat)
    row.fill(GaiRec{});

  prj.DapForm = 0;
  for (DapRec& dap : prj.DapDat)
    dap = DapRec{};

  prj.ShbCnt = 0;
  for (ShbRec& shb : prj.ShbDat)
    ClearShbRecord(shb);
  prj.ShbTmp = prj.ShbDat[0];

  prj.BlkNo.fill(0);
  prj.BlkFileHead = 0;
  for (int slot = 0; slot < kBlkMax; ++slot)
    ResetBlk(prj, slot);

  PsfGroup& psf = prj;
  psf = PsfGroup{};
  psf.PsfKhB = psf.PsfKh;
  psf.PsfKhC = psf.PsfKh;
  psf.PsfUnity.fill(1.0);
}

void ResetBlk(Project& prj, int slot) {
  if (slot < 0 || slot >= kBlkMax)
    return;
  prj.BlkDat[slot] = BlkRec{};
}

} // namespace qlv
