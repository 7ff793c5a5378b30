// The calculation engine reads the files the main program writes line by line with one format
// per line; it must find every value where the main program put it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/core/tables.h"
#include "engine/input/cal_lines.h"
#include "engine/input/engine_reset.h"
#include "engine/input/read_blk.h"
#include "engine/input/read_dap.h"
#include "engine/input/read_jkn.h"
#include "engine/input/read_knt.h"
#include "main/project/block_file.h"
#include "main/project/conditions_file.h"
#include "main/project/earth_pressure_file.h"
#include "main/project/study_point_file.h"
#include "platform/cp932.h"
#include "tests/main/project/project_files_fixture.h"
#include "tests/support/program_folder.h"

namespace {

using eng::g;

TEST(EngineReadsProjectFiles, EveryFileLandsInTheEngineTables) {
  auto p = qlv_test::NewProject();
  qlv_test::FillConditions(*p);
  qlv_test::FillBlocks(*p);
  qlv_test::FillStudyPoints(*p);
  qlv_test::FillEarthPressure(*p);
  p->DoatsuInput = 1;

  qlv_test::TempDir dir;
  const std::pair<const char*, qlv_test::FileWriter> files[] = {{"VNQJKN.CAL", qlv::WriteJknFile},
                                                                {"VNQBLK.CAL", qlv::WriteBlkFile},
                                                                {"VNQKNT.CAL", qlv::WriteKntFile},
                                                                {"VNQDAP.CAL", qlv::WriteDapFile}};
  for (const auto& [name, write] : files) {
    plat::LineWriter out;
    ASSERT_TRUE(write(*p, out, nullptr)) << name;
    ASSERT_TRUE(out.close(dir.path() / name));
  }
  qlv_test::ScopedCwd cwd(dir.path());
  eng::reset_engine_data();
  // The fill gives every item a value of its own, signs and sizes no wall has: this test is of
  // where the items land, not of their domains.
  eng::set_domain_judging(false);
  struct Restore {
    ~Restore() { eng::set_domain_judging(true); }
  } restore;
  eng::read_jkn();
  eng::read_blk();
  eng::read_knt();
  eng::read_dap();

  // conditions: head, the last line of each later group, the count-driven groups
  EXPECT_EQ(std::string(g.gyomu_nm), plat::sj(p->GyomuNm));
  EXPECT_EQ(g.kijun, p->Kijun);
  EXPECT_EQ(g.gamma_w, p->GammaW);
  EXPECT_EQ(g.jib_cnt, p->JbCnt);
  EXPECT_EQ(g.jib_tbl[1].rock_qa, p->JbDat[1].RockQa);
  EXPECT_EQ(g.case_tide[2], p->CaseTide[2]);
  EXPECT_EQ(g.jskajyu_q[4][8], p->JskajyuQ[4][8]);
  EXPECT_EQ(g.snaka_q, p->SnakaQ);
  EXPECT_EQ(g.psf_method, p->PsfMethod);
  EXPECT_EQ(g.gai_cnt[8], p->GaiCnt[8]);
  EXPECT_EQ(g.gai_tbl[1][8].mh, p->GaiDat[1][8].MH);
  EXPECT_EQ(g.gai_tbl[1][8].psf[4], p->GaiDat[1][8].Psf[4]);
  EXPECT_EQ(g.ankar_knt_sw[14], p->KntAnkaSw[14]);
  EXPECT_EQ(g.kh_digits, p->JknKhDigits);
  EXPECT_EQ(g.tento_d_sw, p->TentoDSw);
  EXPECT_EQ(g.dosui_rwl_gamma, p->DosuiRwlGamma);
  EXPECT_EQ(g.haimen_dat.lay_sw[15], p->HaimenLaySw[15]);

  // wall blocks: the letters after the slots, the shapes, the per-kind appendices
  EXPECT_EQ(g.blk_no[7], 19);
  EXPECT_EQ(g.blk_tbl[5].lbk_vtx_x[73], p->BlkDat[5].LbkVtxX[73]);
  EXPECT_EQ(g.blk_tbl[7].shb_idx, 1);
  EXPECT_EQ(g.shb_cnt, 2);
  EXPECT_EQ(g.shb_tbl[1].sh_gy, p->ShbDat[1].Gy);
  EXPECT_EQ(g.shb_tbl[1].sh_seg_c[3], 1);
  EXPECT_EQ(g.shb_tbl[1].sh_pt_d[2], p->ShbDat[1].PtD[2]);
  EXPECT_EQ(g.blk_tbl[2].ksn_lyr_t[2][7], p->BlkDat[2].KsnLyrT[2][7]);
  EXPECT_EQ(g.blk_tbl[0].nin_m_len, p->BlkDat[0].NinMLen);
  EXPECT_EQ(g.blk_tbl[2].ksn_hachi[1], p->BlkDat[2].KsnHachi[1]);
  EXPECT_EQ(g.blk_tbl[3].ksn_slit[4].val[9], p->BlkDat[3].KsnSlit[4].Width[7]);

  // study points and the given earth pressures
  EXPECT_EQ(g.knt_tbl[14].incl, p->KntDat[14].Incl);
  EXPECT_EQ(g.knt_tbl[14].lay.lay_sw[15], p->KntDat[14].LyrLiq[15]);
  EXPECT_EQ(g.uragome_val2[14][8], p->PpValMr[14][8]);
  EXPECT_EQ(g.dap_in_tbl[3][0].p[2][1], p->DapDat[3].Pa[0][2][1]);
}

} // namespace
