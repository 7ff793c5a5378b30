// Result files for the summary tests, written item by item as the engine lays them out.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "main/project/project.h"
#include "main/project/project_defaults.h"
#include "platform/cp932.h"
#include "platform/numtext.h"

namespace qlv_test {

struct ResPoint {
  double x = 0, y = 0;
  int n = 2; // variants: 1 only without the surcharge
  // Stability lines: safety factors without, with; partial factors without, with; each
  // sliding, required, overturning, required.
  std::array<std::array<double, 4>, 4> stab{};
  std::array<std::array<double, 5>, 2> nuke{}; // flag, Fs, Fsa, ratio, ratio required
};

struct ResBearing {
  int code = 0;               // ground type - 1
  std::array<double, 15> g{}; // three groups of level, qa, P1', P2', b'
  int qg = 0;
};

struct ResCase {
  int c = 0;
  std::vector<ResPoint> pts;
  int snk = 0;
  int m = 2;                                       // base-reaction variants
  std::array<std::array<double, 5>, 2> hanryoku{}; // level, P1, P2, allowable, b
  std::vector<std::array<ResBearing, 2>> sections; // per ground section, without / with
};

struct ResHead {
  int kijun = 0, bearing_sw = 1, stab_sw = 1, psf = 0, tento_d = 0;
  std::string title = "岸壁検討";
};

inline std::string ResText(const ResHead& h, int knt_cnt, int jb_cnt,
                           const std::vector<ResCase>& cases) {
  auto num = [](double v) { return plat::fmt("%8.3f", v); };
  auto in = [](int v) { return plat::fmt("%4d", v); };
  std::string t = in(knt_cnt) + "," + in(jb_cnt) + "," + in(h.kijun) + "," + in(h.bearing_sw) +
                  "," + in(h.stab_sw) + "," + in(h.psf) + "," + in(h.tento_d) + ",\"" +
                  plat::sj(h.title) + "\"\r\n";
  for (const ResCase& c : cases) {
    t += in(c.c) + "\r\n";
    t += num(0) + "," + num(0) + ",\"" + plat::sj("L.W.L.") + "\"\r\n";
    for (const ResPoint& p : c.pts)
      t += num(p.x) + "," + num(p.y) + "," + in(p.n) + "\r\n";
    for (const ResPoint& p : c.pts)
      for (const auto& line : p.stab)
        t += num(line[0]) + "," + num(line[1]) + "," + num(line[2]) + "," + num(line[3]) + "\r\n";
    t += in(c.snk) + "\r\n";
    if (c.snk == 1)
      for (const ResPoint& p : c.pts)
        for (const auto& l : p.nuke)
          t += in(int(l[0])) + "," + num(l[1]) + "," + num(l[2]) + "," + num(l[3]) + "," +
               num(l[4]) + "\r\n";
    for (size_t i = 0; i < c.pts.size(); ++i)
      for (int k = 0; k < 2; ++k)
        t += num(0) + "," + num(0) + "," + num(0) + "," + num(0) + "," + in(0) + "\r\n";
    t += in(c.m) + "\r\n";
    for (const auto& l : c.hanryoku)
      t += num(l[0]) + "," + num(l[1]) + "," + num(l[2]) + "," + num(l[3]) + "," + num(l[4]) +
           "\r\n";
    for (const auto& sec : c.sections)
      for (const ResBearing& b : sec) {
        t += in(b.code);
        for (double v : b.g)
          t += "," + num(v);
        t += "," + in(b.qg) + "\r\n";
      }
  }
  return t;
}

// "VNQHSK.DAT" with rows (case, variant, allowable F, Bishop F, chart F).
struct HskF {
  int c, k;
  double fa, bishop, chart;
};
inline std::string HskFText(const std::vector<HskF>& rows) {
  std::string t = "ptno,tpj\r\n1,0,26,12,13,9,5,30,\"" + plat::sj("岸壁検討") + "\"\r\n";
  for (const HskF& r : rows)
    t += std::to_string(r.c) + "," + std::to_string(r.k) + ",1,500,100,10,8,1,2,3,4," +
         plat::fmt("%.4f,%.4f,0,%.4f", r.fa, r.bishop, r.chart) + ",45,.2,10,20,8,1,0,0\r\n";
  return t;
}

inline std::unique_ptr<qlv::Project> SummaryProject(const std::string& dir) {
  auto prj = std::make_unique<qlv::Project>();
  qlv::ResetProjectData(*prj);
  prj->WorkDir = dir;
  return prj;
}

} // namespace qlv_test
