#include "main/project/project_defaults.h"

#include "main/project/shb_catalog.h"

namespace qlv {

namespace {

// The one item without a default of its own: a reset keeps it. The legacy receding-wave elements
// without a default are cleared (0, empty names): files that lack them must not inherit them from
// the project open before.
struct CarriedItems {
  Arr<double, kKntMax> KntSpare;
};

CarriedItems TakeCarried(const Project& prj) {
  CarriedItems c{};
  for (int k = 0; k < kKntMax; ++k)
    c.KntSpare[k] = prj.KntDat[k].Spare;
  return c;
}

void PutCarried(const CarriedItems& c, Project& prj) {
  for (int k = 0; k < kKntMax; ++k)
    prj.KntDat[k].Spare = c.KntSpare[k];
}

} // namespace

void ResetProjectData(Project& prj) {
  const CarriedItems carried = TakeCarried(prj);
  DesignConditions& jkn = prj;
  jkn = DesignConditions{};
  for (KntRec& knt : prj.KntDat)
    knt = KntRec{};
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
  PutCarried(carried, prj);
}

void CarryOverToNewProject(const Project& open, Project& fresh) {
  static_cast<ProcessState&>(fresh) = open;
  PutCarried(TakeCarried(open), fresh);
}

void ResetBlk(Project& prj, int slot) {
  if (slot < 0 || slot >= kBlkMax)
    return;
  prj.BlkDat[slot] = BlkRec{};
}

} // namespace qlv
