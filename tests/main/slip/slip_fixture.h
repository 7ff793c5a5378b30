// The worked geometry of the straight-slip tests and the exchange file it comes from.
//
// Sea side: wall base z0 -5, mound top zt -4, mound bottom zb -8, slope 1:2, shoulder b1 3,
// block 2.5 wide and 1.5 high; rows with V 500, H 100 and B = b' = 10. Rubble gamma' 10,
// gamma 20, phi 40 degrees, kh 0.1; block gamma 22.6 / gamma' 12.5; Fa 1.2 normal, 1.0 seismic.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "main/project/project.h"
#include "main/project/project_defaults.h"
#include "main/slip/slip_records.h"
#include "platform/cp932.h"

namespace qlv_test {

inline qlv::SblInpRec WorkedInputs() {
  qlv::SblInpRec in;
  in.BaseLv = -5;
  in.TopLvIn = -4, in.BotLvIn = -8, in.ShoulderIn = 3, in.SlopeIn = 2;
  in.TopLvOut = -4, in.BotLvOut = -8, in.ShoulderOut = 3, in.SlopeOut = 2;
  in.Phi = 40, in.GammaSat = 20, in.GammaSub = 10, in.Kh = 0.1;
  in.WidthSw = 0;
  in.SfNormal = 1.2, in.SfSeismic = 1.0;
  in.BlkBOut = 2.5, in.BlkHOut = 1.5, in.BlkGammaSat = 22.6, in.BlkGammaSub = 12.5;
  return in;
}

// A row of the check: case, variant and the wall's loads.
struct HskRowCase {
  int Case, Variant;
  double V = 500, H = 100, B = 10, BPrime = 10;
};

// Rows given, worked inputs, safety factors, the tide names of the defaults.
inline std::unique_ptr<qlv::SblData> WorkedData(const std::vector<HskRowCase>& rows, int psf = 0) {
  auto d = std::make_unique<qlv::SblData>();
  d->SblInp = WorkedInputs();
  d->SblPsfSw = psf;
  d->SblRunDate = {26, 12, 13};
  d->SblRunTime = {9, 5, 30};
  d->SblRunName = "岸壁検討";
  d->SblTideNm = {"L.W.L.", "H.W.L.", "任意潮位"};
  for (const HskRowCase& r : rows) {
    qlv::SblRowRec& s = d->SblRows[d->SblRowCnt++];
    s.Case = r.Case, s.Variant = r.Variant, s.VariantCnt = 1;
    s.V = r.V, s.H = r.H, s.B = r.B, s.BPrime = r.BPrime;
  }
  return d;
}

// "VNQHSK.DAT" in the engine's layout (one record a line), CP932. With spread, every record is
// broken over several lines as the eccentric-load windows write it back.
inline std::string HskText(const std::vector<HskRowCase>& rows, int psf, bool spread = false) {
  std::string t = plat::sj("ptno,tpj,jcalsw,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,"
                           "i,q,H,2b'") +
                  "\r\n";
  t += std::to_string(psf) + ",0,26,12,13,9,5,30,\"" + plat::sj("岸壁検討") + "\"\r\n";
  const char* sep = spread ? ",\r\n" : ",";
  for (const HskRowCase& r : rows) {
    t += std::to_string(r.Case) + sep + std::to_string(r.Variant) + sep + "1" + sep;
    t += std::to_string(r.V) + "," + std::to_string(r.H) + sep + std::to_string(r.B) + "," +
         std::to_string(r.BPrime) + sep;
    t += "1,2,3,4,1.2,0,0,0,45,.2,10,20,8" + std::string(sep) + "1,0,0\r\n";
  }
  return t;
}

// A project of the defaults whose program folder is dir (about half a megabyte: on the heap).
inline std::unique_ptr<qlv::Project> SlipProject(const std::string& dir) {
  auto prj = std::make_unique<qlv::Project>();
  qlv::ResetProjectData(*prj);
  prj->WorkDir = dir;
  prj->SideTitle = "無題";
  prj->CaseTideNm = {"L.W.L.", "H.W.L.", "任意潮位"};
  prj->CaseTide = {0.0, 1.5, -0.75};
  return prj;
}

} // namespace qlv_test
