#include "main/project/project_defaults.h"

#include "main/project/shb_catalog.h"

namespace qlv {

namespace {

// Array elements without a default of their own: a reset keeps them.
struct CarriedItems {
  Arr<double, 2> HikiOldVal;       // elements 2, 3
  Arr<std::string, 2> HikiOldName; // elements 2, 3
  int HikiOldTideSw3;
  double HikiOldTideLv3;
  std::string HikiOldTideNm3;
  Arr<double, kKntMax> KntSpare;
};

CarriedItems TakeCarried(const Project& prj) {
  CarriedItems c{{prj.HikiOldVal[2], prj.HikiOldVal[3]},
                 {prj.HikiOldName[2], prj.HikiOldName[3]},
                 prj.HikiOldTideSw[3],
                 prj.HikiOldTideLv[3],
                 prj.HikiOldTideNm[3],
                 {}};
  for (int k = 0; k < kKntMax; ++k)
    c.KntSpare[k] = prj.KntDat[k].Spare;
  return c;
}

void PutCarried(const CarriedItems& c, Project& prj) {
  for (int k = 2; k < 4; ++k) {
    prj.HikiOldVal[k] = c.HikiOldVal[k - 2];
    prj.HikiOldName[k] = c.HikiOldName[k - 2];
  }
  prj.HikiOldTideSw[3] = c.HikiOldTideSw3;
  prj.HikiOldTideLv[3] = c.HikiOldTideLv3;
  prj.HikiOldTideNm[3] = c.HikiOldTideNm3;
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
