#include "main/project/project_defaults.h"

#include "main/project/shb_catalog.h"

namespace qlv {

void ResetProjectData(Project& prj) {
  DesignConditions& jkn = prj;
  // Elements of the legacy receding-wave arrays that have no default keep their values.
  const auto old_val = jkn.HikiOldVal;
  const auto old_name = jkn.HikiOldName;
  const auto old_tide_sw = jkn.HikiOldTideSw;
  const auto old_tide_lv = jkn.HikiOldTideLv;
  const auto old_tide_nm = jkn.HikiOldTideNm;
  jkn = DesignConditions{};
  for (int k = 2; k < 4; ++k) {
    jkn.HikiOldVal[k] = old_val[k];
    jkn.HikiOldName[k] = old_name[k];
  }
  jkn.HikiOldTideSw[3] = old_tide_sw[3];
  jkn.HikiOldTideLv[3] = old_tide_lv[3];
  jkn.HikiOldTideNm[3] = old_tide_nm[3];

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
