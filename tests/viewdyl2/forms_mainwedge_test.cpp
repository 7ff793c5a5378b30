// The viewer's own templates of the main program's reports (floating stability, straight-line
// slip, summary of results) and of the trial-wedge report: every template these writers place has
// a slot for every field they fill and for no other, and on the printed page each value stands on
// the line of its own name or symbol, or under its column head.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "main/floating/fu_calc.h"
#include "main/floating/fu_dialog.h"
#include "main/project/load_project.h"
#include "main/project/project_defaults.h"
#include "main/slip/slip_calc.h"
#include "main/slip/slip_report.h"
#include "main/summary/summary_report.h"
#include "platform/cp932.h"
#include "platform/text_file.h"
#include "tests/main/slip/slip_fixture.h"
#include "tests/main/summary/summary_fixture.h"
#include "tests/support/program_folder.h"
#include "tests/viewdyl2/support/rendered_report.h"
#include "tests/wedge_calc/wedge_fixture.h"
#include "viewdyl2/form_template.h"
#include "wedge_calc/calc_wedge_doatsu.h"
#include "wedge_calc/write_wedge_pdt.h"

namespace {

namespace fs = std::filesystem;

// Every template these writers can place and the fields each fills in some branch, from the
// writers' calls: the floating-stability report's bodies and tables, the straight-slip report's
// row sections, the summary's record blocks and the trial-wedge report.
const std::map<std::string, std::set<int>> kFields = {
    // Component tables: head, a row starting a name group, a row continuing it, the totals.
    {"VNQ_FU00", {}},
    {"VNQ_FU01", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {"VNQ_FU03", {3, 4, 5, 6, 7, 8, 9, 10}},
    {"VNQ_FU02", {1, 2, 3, 4, 5, 6}},
    // The displaced water's table: head and totals of buoyancy and its centre.
    {"VNQ_FU17", {}},
    {"VNQ_FU18", {1, 2, 3, 4, 5, 6}},
    // Whole caisson: head, group rows, total.
    {"VNQ_FU09", {}},
    {"VNQ_FU10", {1, 2, 3, 4, 5, 6}},
    {"VNQ_FU11", {1, 2, 3, 4, 5}},
    // Draft with a footing, with the mat under it, without a footing.
    {"VNQ_FU05", {1, 4, 5, 6, 7, 8}},
    {"VNQ_FU12", {1, 4, 5, 6, 7, 8, 9}},
    {"VNQ_FU13", {1, 5, 6, 7, 8}},
    // Freeboard without and with a friction mat, installation margin.
    {"VNQ_FU14", {1, 2, 3, 4, 5, 6}},
    {"VNQ_FU19", {1, 2, 3, 4, 5, 6}},
    {"VNQ_FU16", {1, 2, 3, 4, 5}},
    // Moment balance in two and in three lines, inertia, metacentric height.
    {"VNQ_FU06", {1, 2}},
    {"VNQ_FU15", {1, 2, 3}},
    {"VNQ_FU07", {1, 2, 3, 4}},
    {"VNQ_FU08", {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    // Straight-line slip: angle, mound with and without a step, block weight, vertical sums
    // with and without a block, horizontal force of a non-seismic row, seismic forces of mound
    // and block, horizontal sums with and without a block, the two judgements.
    {"VNB_SB13", {1, 2, 3, 4}},
    {"VNB_SB02", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {"VNB_SB03", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {"VNB_SB09", {1, 2, 3, 4}},
    {"VNB_SB08", {1, 2, 3, 4}},
    {"VNB_SB07", {1, 2, 3, 4}},
    {"VNB_SB04", {1}},
    {"VNB_SB05", {2, 3, 4, 5}},
    {"VNB_SB12", {1, 2, 3, 4, 5}},
    {"VNB_SB11", {1, 2, 3, 4}},
    {"VNB_SB10", {1, 2, 3, 4}},
    {"VNB_SB06", {1, 2, 3, 4, 5, 6}},
    {"VNB_SB14", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    // Summary: heads of two- and one-column records; sliding, overturning, pull-out and
    // eccentric rows; an overturning row followed by its pull-out row; bearing rows; a layer
    // by its one pressure; slip rows.
    {"VXT_MT00", {1, 2, 3, 4}},
    {"VXT_MT04", {1, 2}},
    {"VXT_MT01", {1, 2, 3, 4}},
    {"VXT_MT05", {1, 2, 3, 4}},
    {"VXT_MT21", {1, 2, 3, 4}},
    {"VXT_MT25", {1, 2, 3, 4}},
    {"VXT_MT14", {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    {"VXT_MT15", {1, 3, 4, 5, 6, 9, 11}},
    {"VXT_MT16", {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    {"VXT_MT17", {1, 3, 4, 5, 6, 9, 11}},
    {"VXT_MT02", {3, 4, 5, 6, 7, 8}},
    {"VXT_MT06", {3, 4, 5, 6}},
    {"VXT_MT03", {1, 2, 3, 4}},
    {"VXT_MT07", {1, 2, 3}},
    // Trial wedge: input conditions, ground rows one and two to a line with their heads, the
    // vertex listing's head, rows and area, the formula of the normal and the seismic case.
    {"LOMVEX03", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {"LOMVEX07", {}},
    {"LOMVEX04", {1, 2, 3, 4}},
    {"LOMVEX08", {}},
    {"LOMVEX09", {1, 2, 3, 4, 5, 6, 7, 8}},
    {"LOMVEX00", {}},
    {"LOMVEX01", {1, 2, 3, 4}},
    {"LOMVEX02", {1, 2}},
    {"LOMVEX05", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21}},
    {"LOMVEX06", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}},
};

bool OfThisGroup(const std::string& name) {
  for (const char* family : {"VNQ_FU", "VNB_SB", "VXT_MT", "LOMVEX"})
    if (name.rfind(family, 0) == 0)
      return true;
  return false;
}

// A report written by a variant of its writer: the folder it lies in and its file name.
struct Report {
  std::string what;
  std::shared_ptr<qlv_test::TempDir> dir;
  std::string name;
  fs::path path() const { return dir->path() / name; }
};

// The templates a report places (name without ".PFM") with the fields each placement fills
// (number: text), in the order written.
using Fields = std::map<int, std::string>;
std::vector<std::pair<std::string, Fields>> Placements(const fs::path& pdt) {
  std::vector<std::pair<std::string, Fields>> out;
  const auto lines = qlv_test::read_lines_utf8(pdt);
  if (!lines)
    return out;
  bool open = false;
  for (const std::string& l : *lines) {
    if (l.size() >= 4 && l[0] == '$' && l[1] >= '0' && l[1] <= '9' && l.substr(2, 2) == "  " &&
        l[4] != ' ') {
      std::string name = l.substr(4, l.find(' ', 4) - 4);
      open = name.size() > 4 && name.compare(name.size() - 4, 4, ".PFM") == 0;
      if (open)
        out.push_back({name.substr(0, name.size() - 4), {}});
      continue;
    }
    if (l.size() >= 4 && std::isdigit(static_cast<unsigned char>(l[0])) &&
        std::isdigit(static_cast<unsigned char>(l[1])) && l.substr(2, 2) == "  ") {
      if (open)
        out.back().second[(l[0] - '0') * 10 + (l[1] - '0')] = l.substr(4);
      continue;
    }
    open = false;
  }
  return out;
}

// ---- floating stability: the dialog's calculation on the caisson of the sample project ----

using Boxes = std::vector<std::pair<int, std::string>>;

// The sample caisson's check with boxes typed over the first values (box: text), the mat
// counted or not, and the caisson changed before the dialog opens.
Report Floating(const std::string& what, const Boxes& boxes, bool mat_counted = false,
                const std::function<void(qlv::BlkRec&)>& change = {}) {
  Report r{what, std::make_shared<qlv_test::TempDir>(), ""};
  auto owner = std::make_unique<qlv::Project>();
  qlv::Project& prj = *owner;
  qlv::MessageRecorder msg;
  qlv::ResetProjectData(prj);
  EXPECT_TRUE(qlv::LoadProjectFiles(
      prj, (fs::path(QLV_SOURCE_DIR) / "examples/caisson/ケーソン岸壁-10m.TJ2").string(), msg));
  prj.WorkDir = r.dir->path().string();
  prj.SideTitle = "無題";
  if (change)
    change(prj.BlkDat[0]);
  qlv::FuForm f;
  qlv::LoadFuForm(f, prj);
  for (const auto& [box, text] : boxes)
    f.Txt_Inp[static_cast<size_t>(box)] = text;
  f.Opt_Mat = {!mat_counted, mat_counted};
  qlv::FuModule mod;
  qlv::FuCalculations calc(prj, mod, msg);
  EXPECT_TRUE(qlv::CalculateFu(f, prj, calc, msg, [] {
    return qlv::FuStamp{2026, 12, 13, 9, 30, 0};
  })) << what;
  r.name = qlv::FuReportName(prj, f.FuCur);
  return r;
}

// Boxes of the dialog, as it numbers them.
enum FuBox {
  kBallastT = 0,
  kStab1T = 3,
  kMatT = 8,
  kMatGamma = 9,
  kStab2T = 10,
  kFreeboardAllow = 13,
  kMarginAllow = 14,
  kMoundDepth = 15,
  kLoadW = 17,
  kLoadX = 18,
  kLoadY = 19,
};

std::vector<Report> FloatingReports() {
  return {
      Floating("symmetric, stable as it is", {}),
      // 3000 kN on the centre line, 30 m up: G rises, GM falls below 0.05 d, the stabiliser is
      // searched with stabiliser 2 on it.
      Floating("symmetric, a load high on the centre line needs stabiliser",
               {{kLoadW, "3000"}, {kLoadX, "7.000"}, {kLoadY, "30.000"}, {kStab2T, "0.300"}}),
      // Three chambers across, the middle one wider: the stabiliser's rows of the two widths
      // share their name, the second continuing the first.
      Floating("symmetric with chambers of two widths, stabiliser needed",
               {{kLoadW, "3000"}, {kLoadX, "7.000"}, {kLoadY, "30.000"}}, false,
               [](qlv::BlkRec& b) {
                 b.KsnCellCntX = 3;
                 b.KsnCellX[0] = b.KsnCellX[2] = 3.4;
                 b.KsnCellX[1] = 3.8;
               }),
      Floating("off-centre load: ballast and stabiliser searched",
               {{kLoadW, "2000"}, {kLoadX, "2.000"}, {kLoadY, "6.000"}}),
      Floating("off-centre load with stabiliser 2: three-line balance",
               {{kLoadW, "2000"}, {kLoadX, "2.000"}, {kLoadY, "6.000"}, {kStab2T, "0.300"}}),
      Floating("friction mat counted under the footing, installation margin checked",
               {{kMatT, "0.500"},
                {kMatGamma, "20.000"},
                {kMoundDepth, "9.000"},
                {kMarginAllow, "0.500"}},
               true),
      Floating("friction mat not counted, no allowances", {{kMatT, "0.500"},
                                                           {kMatGamma, "20.000"},
                                                           {kFreeboardAllow, "0.000"},
                                                           {kMoundDepth, "9.000"},
                                                           {kMarginAllow, "0.000"}}),
      Floating("no footing", {}, false, [](qlv::BlkRec& b) { b.KsnFooting = qlv::Footing::none; }),
      Floating("freeboard short of its allowance", {{kFreeboardAllow, "6.000"}}),
      Floating("installation margin short of its allowance",
               {{kMoundDepth, "7.500"}, {kMarginAllow, "0.500"}}),
      Floating("a load that sinks the caisson",
               {{kLoadW, "100000"}, {kLoadX, "7.000"}, {kFreeboardAllow, "0.000"}}),
      Floating("a typed ballast with no side to take it",
               {{kBallastT, "3.000"}, {kLoadW, "5"}, {kLoadX, "8.000"}, {kLoadY, "1.000"}}),
  };
}

// ---- straight-line slip: the dialog's calculation and report on the worked rows ----

Report Slip(const std::string& what, const std::vector<qlv_test::HskRowCase>& rows, int psf,
            const std::function<void(qlv::SblInpRec&)>& change = {}) {
  Report r{what, std::make_shared<qlv_test::TempDir>(), ""};
  auto prj = qlv_test::SlipProject(r.dir->path().string());
  auto d = qlv_test::WorkedData(rows, psf);
  if (change)
    change(d->SblInp);
  qlv::CalcStraightSlip(*d, prj->MarumeRuleSw, 0);
  EXPECT_EQ(qlv::WriteSlipReport(*d, *prj), "") << what;
  r.name = qlv::SlipReportName(*prj);
  return r;
}

std::vector<Report> SlipReports() {
  return {
      Slip("safety factors, a mound step and a block, every state",
           {{0, 0}, {1, 0}, {1, 1, 520, 130, 10, 9}, {2, 0}}, 0),
      Slip("partial factors, no step, no block", {{0, 0}, {4, 1}}, 1,
           [](qlv::SblInpRec& in) {
             in.TopLvOut = in.BaseLv;
             in.BlkBOut = in.BlkHOut = 0;
           }),
      Slip("without the eccentric-load rows", {}, 0),
  };
}

// ---- summary of results: the report of a summary table built in code ----

// A record of one case: study points a and b, two bearing rows, with the column with the
// surcharge on the wall when two.
qlv::MtmRec Record(int c, bool two) {
  qlv::MtmRec r;
  r.CaseNo = {c, two ? c : -1};
  r.KntY = {3.5, -2.0};
  for (int k = 0; k < 2; ++k) {
    r.StabOn[k] = {1, two ? 1 : 0};
    for (int col = 0; col < 2; ++col) {
      r.KatsudoF[k][col] = 1.234 + 0.1 * k + 0.01 * col, r.KatsudoFa[k][col] = 1.2;
      r.TentoF[k][col] = 2.345 + 0.1 * k + 0.01 * col, r.TentoFa[k][col] = 1.2;
    }
  }
  r.ShijiCnt = 2;
  r.ShijiOn = {1, two ? 1 : 0};
  r.ShijiNm = {"壁 体 底 面", "砂 質 土 面", ""};
  r.ShijiLvTxt = {" (-12.000m)", " (-15.000m)", ""};
  for (int col = 0; col < 2; ++col) {
    r.ShijiP1[0][col] = 350.5 + col, r.ShijiP2[0][col] = 120.25, r.ShijiQa[0][col] = 400;
    r.ShijiB[0][col] = 8;
    r.ShijiP1[1][col] = 210 + col, r.ShijiP2[1][col] = 110, r.ShijiQa[1][col] = 520;
    r.ShijiB[1][col] = 11.5;
  }
  return r;
}

Report Summary(const std::string& what, const std::function<void(qlv::MtmData&)>& fill) {
  Report r{what, std::make_shared<qlv_test::TempDir>(), ""};
  auto prj = qlv_test::SummaryProject(r.dir->path().string());
  auto m = std::make_unique<qlv::MtmData>();
  m->MtmKntCnt = 2;
  m->MtmDecimals = 3;
  m->MtmRunDate = {26, 12, 13};
  m->MtmRunTime = {9, 5, 30};
  m->MtmTitle = "岸壁検討";
  fill(*m);
  EXPECT_EQ(qlv::WriteSummaryReport(*m, *prj), "") << what;
  r.name = qlv::SummaryReportName(*prj);
  return r;
}

std::vector<Report> SummaryReports() {
  return {
      // Pull-out under overturning, the eccentric load and all three slips, some only with the
      // surcharge.
      Summary("two columns, safety factors, port standard",
              [](qlv::MtmData& m) {
                qlv::MtmRec r = Record(0, true);
                r.NukeOn[0] = {1, 1}, r.NukeF[0] = {1.5, 1.4}, r.NukeFa[0] = {1.2, 1.2};
                r.HskOn = {1, 1}, r.HskF = {1.3, 1.25}, r.HskFa = {1.2, 1.2};
                r.HskNm = "偏心傾斜荷重";
                r.SbrF[0] = {2.503, 2.4}, r.SbrFa[0] = {1.2, 1.2}, r.SbrNm[0] = "直線すべり";
                r.SbrF[1][0] = 1.35, r.SbrFa[1][0] = 1.3, r.SbrNm[1] = "円弧すべり";
                r.SbrF[2][1] = 1.31, r.SbrFa[2][1] = 1.3, r.SbrNm[2] = "円弧(上載)";
                m.Rec(0, 0) = r;
              }),
      // A seismic case of one column: checks not made stand in place of their values; the
      // layers below the wall base by their one pressure; no allowable pressure at the base.
      Summary("one column, partial factors, fishing-port standard, checks not made",
              [](qlv::MtmData& m) {
                m.MtmPf = 1;
                m.MtmKijun = 1;
                qlv::MtmRec r = Record(1, false);
                r.KatsudoSkip[0][0] = "水平力が作用しないので検討を省略する";
                r.TentoSkip[0][0] = "転倒モーメントが作用しないので検討を省略する";
                r.NukeOn[0] = {1, 0}, r.NukeSkip[0][0] = "水平力が作用しないので検討を省略する";
                r.NukeOn[1] = {1, 0}, r.NukeF[1][0] = 1.1, r.NukeFa[1][0] = 1.0;
                r.ShijiCnt = 3, r.QgSw = 1;
                r.ShijiQa[0][0] = 0;
                r.ShijiNm[2] = "粘 性 土 面", r.ShijiLvTxt[2] = " (-18.000m)";
                r.ShijiP1[2][0] = 180, r.ShijiQa[2][0] = 300;
                r.HskOn = {1, 0}, r.HskF = {1.05, 0}, r.HskFa = {1.0, 0}, r.HskNm = "偏心傾斜荷重";
                r.SbrF[1][0] = 1.02, r.SbrFa[1][0] = 1.0, r.SbrNm[1] = "円弧すべり";
                m.Rec(1, 0) = r;
              }),
      // Numbered points, two ground sections, overturning by the eccentricity.
      Summary("one column, road standard by e, two sections",
              [](qlv::MtmData& m) {
                m.MtmKijun = 2, m.MtmTentoD = 0, m.MtmNameSw = 1, m.MtmSecCnt = 2;
                qlv::MtmRec r = Record(0, false);
                r.TentoF[0][0] = 2.0, r.TentoFa[0][0] = 0.35;
                m.Rec(0, 0) = r;
                m.Rec(0, 1) = r;
              }),
      // Overturning by the distance d in a seismic case; layers by one pressure and no
      // allowable pressure at the base; in section A the engine cancelled the bearing check
      // with the surcharge, in section B without it.
      Summary("two columns, road standard by d, bearing cancelled",
              [](qlv::MtmData& m) {
                m.MtmKijun = 2, m.MtmTentoD = 1, m.MtmSecCnt = 2;
                qlv::MtmRec r = Record(4, true);
                r.TentoF[0] = {2.0, 2.1}, r.TentoFa[0] = {2.5, 2.5};
                r.KatsudoSkip[1][1] =
                    "アンカー力の水平分力が水平力以上のため、滑動の検討を省略する";
                r.QgSw = 1;
                r.ShijiQa[0] = {0, 0};
                r.ShijiCancel = {eng::BearingCancel::made, eng::BearingCancel::negative};
                m.Rec(4, 0) = r;
                r.ShijiCancel = {eng::BearingCancel::negative, eng::BearingCancel::made};
                m.Rec(4, 1) = r;
              }),
  };
}

// ---- trial wedge: the calculation's search and report ----

Report Wedge(const std::string& what, const wedge_test::Problem& p) {
  Report r{what, std::make_shared<qlv_test::TempDir>(), "LOMVEX.PDT"};
  wedge::WedgeRun run = wedge_test::make_run(p);
  EXPECT_EQ(wedge::search_wedge(run), "") << what;
  EXPECT_EQ(wedge::write_wedge_pdt(r.dir->path(), run), "") << what;
  return r;
}

std::vector<Report> WedgeReports() {
  wedge_test::Problem seismic;
  seismic.alpha = 11.31, seismic.delta = 20, seismic.hw = 3, seismic.kh = 0.2;
  seismic.rows = {{3, 2.5, 0}, {20, 0, 10}};
  // Thirteen short steps inside the wedge: two ground rows to a line, the last one alone.
  wedge_test::Problem steps;
  steps.rows.assign(12, {0.2, 0.05, 5});
  steps.rows.push_back({30, 0, 5});
  return {Wedge("seismic, above and below the water", seismic),
          Wedge("normal, dry, many ground rows", steps)};
}

// ---- where each value stands on the printed page ----

// Field field of template templ stands on the line of label, or under it as its column head.
// A label "@NN" is the text of field NN of the same placement (a symbol or a row's name that the
// writer fills in itself).
struct Place {
  const char* templ;
  int field;
  const char* label;
  bool under = false;
};

constexpr bool kUnder = true;

// The labels are the symbols and names of what each field holds, as the writers' fields and the
// calculations that make them call them.
const Place kPlaces[] = {
    // Component tables and the whole caisson: values under their column heads.
    {"VNQ_FU01", 3, "B×L×H", kUnder},
    {"VNQ_FU01", 4, "個数", kUnder},
    {"VNQ_FU01", 5, "V", kUnder},
    {"VNQ_FU01", 6, "W", kUnder},
    {"VNQ_FU01", 7, "X", kUnder},
    {"VNQ_FU01", 8, "W・X", kUnder},
    {"VNQ_FU01", 9, "Y", kUnder},
    {"VNQ_FU01", 10, "W・Y", kUnder},
    {"VNQ_FU03", 3, "B×L×H", kUnder},
    {"VNQ_FU03", 5, "V", kUnder},
    {"VNQ_FU03", 6, "W", kUnder},
    {"VNQ_FU03", 7, "X", kUnder},
    {"VNQ_FU03", 8, "W・X", kUnder},
    {"VNQ_FU03", 9, "Y", kUnder},
    {"VNQ_FU03", 10, "W・Y", kUnder},
    {"VNQ_FU02", 1, "V", kUnder},
    {"VNQ_FU02", 2, "W", kUnder},
    {"VNQ_FU02", 3, "Gx"},
    {"VNQ_FU02", 4, "W・X", kUnder},
    {"VNQ_FU02", 5, "Gy"},
    {"VNQ_FU02", 6, "W・Y", kUnder},
    {"VNQ_FU18", 1, "V", kUnder},
    {"VNQ_FU18", 2, "W'", kUnder},
    {"VNQ_FU18", 3, "Cx"},
    {"VNQ_FU18", 4, "W'・X", kUnder},
    {"VNQ_FU18", 5, "Cy"},
    {"VNQ_FU18", 6, "W'・Y", kUnder},
    {"VNQ_FU10", 2, "W", kUnder},
    {"VNQ_FU10", 3, "Gx", kUnder},
    {"VNQ_FU10", 4, "Gy", kUnder},
    {"VNQ_FU10", 5, "W・Gx", kUnder},
    {"VNQ_FU10", 6, "W・Gy", kUnder},
    {"VNQ_FU11", 1, "W", kUnder},
    {"VNQ_FU11", 2, "Gx", kUnder},
    {"VNQ_FU11", 3, "Gy", kUnder},
    {"VNQ_FU11", 4, "W・Gx", kUnder},
    {"VNQ_FU11", 5, "W・Gy", kUnder},
    // Draft d = (W − footing − mat under it) / (B·L·γw).
    {"VNQ_FU05", 1, "W"},
    {"VNQ_FU05", 4, "フーチングの体積"},
    {"VNQ_FU05", 5, "γw"},
    {"VNQ_FU05", 6, "B"},
    {"VNQ_FU05", 7, "L"},
    {"VNQ_FU05", 8, "d"},
    {"VNQ_FU12", 1, "W"},
    {"VNQ_FU12", 4, "フーチングの体積"},
    {"VNQ_FU12", 5, "γw"},
    {"VNQ_FU12", 6, "B"},
    {"VNQ_FU12", 7, "L"},
    {"VNQ_FU12", 8, "d"},
    {"VNQ_FU12", 9, "フーチング下のマットの体積"},
    {"VNQ_FU13", 1, "W"},
    {"VNQ_FU13", 5, "γw"},
    {"VNQ_FU13", 6, "B"},
    {"VNQ_FU13", 7, "L"},
    {"VNQ_FU13", 8, "d"},
    // Freeboard Hc + tm − d against its allowance; installation margin, the mound's depth
    // less d.
    {"VNQ_FU14", 1, "Hc"},
    {"VNQ_FU14", 2, "d"},
    {"VNQ_FU14", 3, "乾舷"},
    {"VNQ_FU14", 4, "乾舷許容値"},
    {"VNQ_FU14", 5, "判定"},
    {"VNQ_FU14", 6, "tm"},
    {"VNQ_FU19", 1, "Hc"},
    {"VNQ_FU19", 2, "d"},
    {"VNQ_FU19", 3, "乾舷"},
    {"VNQ_FU19", 4, "乾舷許容値"},
    {"VNQ_FU19", 5, "判定"},
    {"VNQ_FU19", 6, "tm"},
    {"VNQ_FU16", 1, "据付時マウンド水深"},
    {"VNQ_FU16", 2, "d"},
    {"VNQ_FU16", 3, "据付余裕高"},
    {"VNQ_FU16", 4, "据付余裕高許容値"},
    {"VNQ_FU16", 5, "判定"},
    // Moments about the sea-side face: body, ballast, stabilisers and buoyancy; W·Gx and the
    // buoyancy's W'·Cx.
    {"VNQ_FU06", 1, "浮力"},
    {"VNQ_FU06", 2, "W・Gx"},
    {"VNQ_FU15", 1, "バラスト材"},
    {"VNQ_FU15", 2, "浮力"},
    {"VNQ_FU15", 3, "W・Gx"},
    // I = B·L³/12 with the longer side first; GM = I / V − (Gy − Cy) against 0.05·d.
    {"VNQ_FU07", 2, "I"},
    {"VNQ_FU07", 3, "I"},
    {"VNQ_FU07", 4, "I"},
    {"VNQ_FU08", 0, "I"},
    {"VNQ_FU08", 1, "V"},
    {"VNQ_FU08", 2, "Gy"},
    {"VNQ_FU08", 3, "Cy"},
    {"VNQ_FU08", 4, "GM"},
    {"VNQ_FU08", 5, "GM"},
    {"VNQ_FU08", 6, "0.05・d"},
    {"VNQ_FU08", 7, "GM"},
    {"VNQ_FU08", 8, "判定"},
    // Straight-line slip: α = tan⁻¹(h / L3) (L2 without a step), the mound wedge above the
    // plane and the block, ΣW and ΣH, F or R / S.
    {"VNB_SB13", 1, "h"},
    {"VNB_SB13", 2, "@04"},
    {"VNB_SB13", 3, "α"},
    {"VNB_SB02", 1, "b1"},
    {"VNB_SB02", 2, "h2・n+b1"},
    {"VNB_SB02", 3, "h2"},
    {"VNB_SB02", 4, "@11"},
    {"VNB_SB02", 5, "h"},
    {"VNB_SB02", 6, "A"},
    {"VNB_SB02", 7, "γ'"},
    {"VNB_SB02", 8, "A・γ'"},
    {"VNB_SB02", 9, "V"},
    {"VNB_SB02", 10, "ΣW"},
    {"VNB_SB03", 1, "b1"},
    {"VNB_SB03", 2, "h2・n+b1"},
    {"VNB_SB03", 3, "h2"},
    {"VNB_SB03", 4, "@11"},
    {"VNB_SB03", 5, "h"},
    {"VNB_SB03", 6, "A"},
    {"VNB_SB03", 7, "γ'"},
    {"VNB_SB03", 8, "A・γ'"},
    {"VNB_SB03", 9, "V"},
    {"VNB_SB03", 10, "ΣW"},
    {"VNB_SB09", 1, "根固ブロックB"},
    {"VNB_SB09", 2, "根固ブロックH"},
    {"VNB_SB09", 3, "γ'"},
    {"VNB_SB09", 4, "B・H・γ'"},
    {"VNB_SB08", 1, "ΣW"},
    {"VNB_SB08", 2, "ΣW"},
    {"VNB_SB08", 3, "ΣW"},
    {"VNB_SB08", 4, "ΣW"},
    {"VNB_SB07", 1, "ΣW"},
    {"VNB_SB07", 2, "ΣW"},
    {"VNB_SB07", 3, "ΣW"},
    {"VNB_SB07", 4, "ΣW"},
    {"VNB_SB04", 1, "H"},
    {"VNB_SB05", 2, "A・γ・kh"},
    {"VNB_SB05", 3, "A・γ・kh"},
    {"VNB_SB05", 4, "A・γ・kh"},
    {"VNB_SB05", 5, "A・γ・kh"},
    {"VNB_SB12", 1, "B・H・γ・kh"},
    {"VNB_SB12", 2, "B・H・γ・kh"},
    {"VNB_SB12", 3, "B・H・γ・kh"},
    {"VNB_SB12", 4, "B・H・γ・kh"},
    {"VNB_SB12", 5, "B・H・γ・kh"},
    {"VNB_SB11", 1, "ΣH"},
    {"VNB_SB11", 2, "ΣH"},
    {"VNB_SB11", 3, "ΣH"},
    {"VNB_SB11", 4, "ΣH"},
    {"VNB_SB10", 1, "ΣH"},
    {"VNB_SB10", 2, "ΣH"},
    {"VNB_SB10", 3, "ΣH"},
    {"VNB_SB10", 4, "ΣH"},
    {"VNB_SB06", 1, "ΣW"},
    {"VNB_SB06", 2, "α"},
    {"VNB_SB06", 3, "ΣH"},
    {"VNB_SB06", 4, "φ"},
    {"VNB_SB06", 5, "F"},
    {"VNB_SB06", 6, "F"},
    {"VNB_SB14", 1, "ΣW"},
    {"VNB_SB14", 2, "α"},
    {"VNB_SB14", 3, "ΣH"},
    {"VNB_SB14", 4, "φ"},
    {"VNB_SB14", 5, "γR"},
    {"VNB_SB14", 6, "R"},
    {"VNB_SB14", 7, "S"},
    {"VNB_SB14", 8, "R/S"},
    {"VNB_SB14", 9, "R/S"},
    // Summary: each value on the line of its row's name and under the head of its column.
    {"VXT_MT01", 3, "@02"},
    {"VXT_MT01", 4, "@02"},
    {"VXT_MT01", 3, "考慮しない場合", kUnder},
    {"VXT_MT01", 4, "考慮した場合", kUnder},
    {"VXT_MT21", 3, "@02"},
    {"VXT_MT21", 4, "@02"},
    {"VXT_MT21", 3, "考慮しない場合", kUnder},
    {"VXT_MT21", 4, "考慮した場合", kUnder},
    {"VXT_MT05", 3, "@02"},
    {"VXT_MT05", 3, "考慮しない場合", kUnder},
    {"VXT_MT25", 3, "@02"},
    {"VXT_MT25", 3, "考慮しない場合", kUnder},
    {"VXT_MT03", 3, "@02"},
    {"VXT_MT03", 4, "@02"},
    {"VXT_MT03", 3, "考慮しない場合", kUnder},
    {"VXT_MT03", 4, "考慮した場合", kUnder},
    {"VXT_MT07", 3, "@02"},
    {"VXT_MT07", 3, "考慮しない場合", kUnder},
    // Bearing: P1 on the caption's first line, its check against qa on the second.
    {"VXT_MT14", 5, "@03"},
    {"VXT_MT14", 6, "@04"},
    {"VXT_MT14", 7, "@03"},
    {"VXT_MT14", 8, "@04"},
    {"VXT_MT16", 5, "@03"},
    {"VXT_MT16", 6, "@04"},
    {"VXT_MT16", 7, "@03"},
    {"VXT_MT16", 8, "@04"},
    {"VXT_MT15", 5, "@03"},
    {"VXT_MT15", 6, "@04"},
    {"VXT_MT17", 5, "@03"},
    {"VXT_MT17", 6, "@04"},
    {"VXT_MT02", 5, "@03"},
    {"VXT_MT02", 6, "@04"},
    {"VXT_MT02", 7, "@03"},
    {"VXT_MT02", 8, "@04"},
    {"VXT_MT06", 5, "@03"},
    {"VXT_MT06", 6, "@04"},
    {"VXT_MT14", 5, "考慮しない場合", kUnder},
    {"VXT_MT14", 9, "考慮しない場合", kUnder},
    {"VXT_MT14", 11, "考慮しない場合", kUnder},
    {"VXT_MT14", 6, "考慮しない場合", kUnder},
    {"VXT_MT14", 7, "考慮した場合", kUnder},
    {"VXT_MT14", 10, "考慮した場合", kUnder},
    {"VXT_MT14", 12, "考慮した場合", kUnder},
    {"VXT_MT14", 8, "考慮した場合", kUnder},
    {"VXT_MT16", 5, "考慮しない場合", kUnder},
    {"VXT_MT16", 7, "考慮した場合", kUnder},
    {"VXT_MT15", 9, "考慮しない場合", kUnder},
    {"VXT_MT15", 11, "考慮しない場合", kUnder},
    {"VXT_MT02", 5, "考慮しない場合", kUnder},
    {"VXT_MT02", 7, "考慮した場合", kUnder},
    // Trial wedge: the input conditions, the ground's steps, the vertices and the terms of the
    // area, and the formula's values.
    {"LOMVEX03", 1, "H"},
    {"LOMVEX03", 9, "B"},
    {"LOMVEX03", 2, "α"},
    {"LOMVEX03", 3, "δ"},
    {"LOMVEX03", 4, "φ"},
    {"LOMVEX03", 5, "γ"},
    {"LOMVEX03", 6, "γ'"},
    {"LOMVEX03", 7, "Hw"},
    {"LOMVEX03", 8, "Kh"},
    {"LOMVEX04", 2, "⊿X", kUnder},
    {"LOMVEX04", 3, "⊿Y", kUnder},
    {"LOMVEX04", 4, "q", kUnder},
    {"LOMVEX09", 2, "⊿X", kUnder},
    {"LOMVEX09", 3, "⊿Y", kUnder},
    {"LOMVEX09", 4, "q", kUnder},
    {"LOMVEX09", 6, "⊿X", kUnder},
    {"LOMVEX09", 7, "⊿Y", kUnder},
    {"LOMVEX09", 8, "q", kUnder},
    {"LOMVEX01", 2, "x", kUnder},
    {"LOMVEX01", 3, "y", kUnder},
    {"LOMVEX01", 4, "(xi-1-xi+1)・yi", kUnder},
    {"LOMVEX02", 1, "合計の絶対値"},
    {"LOMVEX02", 2, "|Σ|/2"},
};

// The wedge formula's fields, the same in its normal and its seismic form.
const std::pair<int, const char*> kWedgeFormula[] = {
    {0, "W1・γ"},
    {1, "W1・γ"},
    {2, "W1・γ"},
    {3, "W1・γ"},
    {4, "W1・γ"},
    {5, "W1・γ"},
    {6, "W"},
    {7, "ω"},
    {8, "φ"},
    {9, "δ"},
    {10, "-α"},
    {21, "α"},
    {11, "Pa"},
    {12, "Pa・sin(α+δ)"},
    {13, "Pa・cos(α+δ)"},
    {14, "H"},
    {15, "H/3"},
    {17, "B"},
    {18, "tanα・H/3"},
    {19, "Pv・x"},
    {20, "Ph・y"},
};

// A field's text without its markup.
std::string Plain(const std::string& text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '$' && i + 1 < text.size() &&
        (text[i + 1] == 'S' || text[i + 1] == 'U' || text[i + 1] == 'Z')) {
      ++i;
      continue;
    }
    plain += text[i];
  }
  return plain;
}

// Where a text runs on after the dots of a judgement ("･････ OK"), the part before them and the
// verdict after them, each as a run of words of its own.
std::vector<std::string> Pieces(const std::string& text) {
  const std::string dots = "･";
  const size_t at = text.find(dots);
  if (at == std::string::npos)
    return {text};
  size_t after = at;
  while (text.compare(after, dots.size(), dots) == 0)
    after += dots.size();
  return {text.substr(0, at), text.substr(after)};
}

bool Blank(const std::string& text) {
  return text.find_first_not_of(' ') == std::string::npos;
}

// Every value of the report whose template and field have a label stands where it should; the
// number of values checked.
int ExpectValuesByLabels(const Report& report) {
  SCOPED_TRACE(report.what);
  const qlv_test::RenderedReport r = qlv_test::render_report(report.path());
  EXPECT_FALSE(r.words.empty());
  std::vector<Place> places(std::begin(kPlaces), std::end(kPlaces));
  for (const char* formula : {"LOMVEX05", "LOMVEX06"})
    for (const auto& [field, label] : kWedgeFormula)
      places.push_back({formula, field, label});
  places.push_back({"LOMVEX06", 16, "θ"});
  int checked = 0;
  // The rows of the displaced water's table stand under its buoyancy heads: W' for W.
  bool buoyancy = false;
  for (const auto& [name, fields] : Placements(report.path())) {
    if (name == "VNQ_FU00" || name == "VNQ_FU17")
      buoyancy = name == "VNQ_FU17";
    for (const Place& p : places) {
      if (name != p.templ || !fields.count(p.field))
        continue;
      std::string label = p.label;
      if (buoyancy && (name == "VNQ_FU01" || name == "VNQ_FU03") && label.rfind("W", 0) == 0)
        label = "W'" + label.substr(1);
      if (label[0] == '@') {
        const auto of = fields.find(std::stoi(label.substr(1)));
        if (of == fields.end())
          continue;
        label = Plain(of->second);
      }
      if (Blank(label))
        continue;
      for (const std::string& value : Pieces(Plain(fields.at(p.field)))) {
        if (Blank(value))
          continue;
        ++checked;
        EXPECT_TRUE(p.under ? r.under(label, value) : r.on_line(label, value))
            << name << " field " << p.field;
      }
    }
  }
  return checked;
}

// The values checked in all the reports.
int ExpectValuesByLabels(const std::vector<Report>& reports) {
  int checked = 0;
  for (const Report& r : reports)
    checked += ExpectValuesByLabels(r);
  return checked;
}

} // namespace

// Each installed template of the group is there, sound, with a slot for each field the writers
// fill and no other.
TEST(FormsMainWedge, EachTemplateHasASlotForEachFieldAndNoOther) {
  viewdyl2::FormLibrary forms(qlv_test::installed_forms());
  for (const auto& [name, fields] : kFields) {
    SCOPED_TRACE(name);
    const viewdyl2::FormFile* f = forms.find(name + ".PFM");
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->form) << f->problem.line << ": " << f->problem.what;
    std::set<int> placed;
    for (const viewdyl2::FormLine& line : f->form->lines)
      for (const viewdyl2::FormPiece& piece : line.pieces)
        if (piece.slot)
          placed.insert(piece.slot->field);
    EXPECT_EQ(placed, fields);
  }
}

TEST(FormsMainWedge, FloatingStabilityValuesStandByTheirNames) {
  EXPECT_GT(ExpectValuesByLabels(FloatingReports()), 0);
}

TEST(FormsMainWedge, StraightSlipValuesStandByTheirNames) {
  EXPECT_GT(ExpectValuesByLabels(SlipReports()), 0);
}

TEST(FormsMainWedge, SummaryValuesStandByTheirRowsUnderTheirColumns) {
  EXPECT_GT(ExpectValuesByLabels(SummaryReports()), 0);
  // Each value stands beside its required or allowable value with the sign of its own check
  // (a bearing pressure P1 ≦ qa, a distance d ＞ B/2): the head names both kinds, no one sign.
  for (const Report& report : SummaryReports()) {
    SCOPED_TRACE(report.what);
    const qlv_test::RenderedReport r = qlv_test::render_report(report.path());
    EXPECT_FALSE(r.find("所要値・許容値").empty());
  }
}

// The eccentric load's and the slips' values are safety factors in the safety-factor method and
// resistance/action ratios in the partial-factor method, each named as what it is.
TEST(FormsMainWedge, SummaryNamesTheSlipAndEccentricValuesAsTheMethodMakesThem) {
  const std::vector<Report> reports = SummaryReports();
  const qlv_test::RenderedReport sf = qlv_test::render_report(reports[0].path());
  const qlv_test::RenderedReport pf = qlv_test::render_report(reports[1].path());
  ASSERT_FALSE(sf.words.empty());
  ASSERT_FALSE(pf.words.empty());
  EXPECT_TRUE(sf.on_line("F=", "1.300"));
  EXPECT_TRUE(sf.on_line("Fmin=", "2.503"));
  EXPECT_TRUE(sf.on_line("Fa=", "1.200"));
  EXPECT_TRUE(pf.on_line("耐力作用比=", "1.050"));
  EXPECT_TRUE(pf.on_line("最小耐力作用比=", "1.020"));
  EXPECT_TRUE(pf.on_line("所要値=", "1.000"));
  for (const char* safety : {"F=", "Fmin=", "Fa="})
    EXPECT_TRUE(pf.find(safety).empty()) << safety;
}

TEST(FormsMainWedge, TrialWedgeValuesStandByTheirNames) {
  EXPECT_GT(ExpectValuesByLabels(WedgeReports()), 0);
}

// Every template of the group placed by some variant fills exactly the fields listed, and every
// listed field is filled by some variant.
TEST(FormsMainWedge, TheListedFieldsAreTheFieldsTheWritersFill) {
  std::map<std::string, std::set<int>> seen;
  std::vector<Report> reports = FloatingReports();
  for (auto more : {SlipReports, SummaryReports, WedgeReports})
    for (Report& r : more())
      reports.push_back(std::move(r));
  for (const Report& r : reports)
    for (const auto& [name, fields] : Placements(r.path())) {
      if (!OfThisGroup(name))
        continue;
      const auto listed = kFields.find(name);
      ASSERT_NE(listed, kFields.end()) << r.what << ": " << name;
      for (const auto& [f, text] : fields) {
        EXPECT_TRUE(listed->second.count(f)) << r.what << ": " << name << " field " << f;
        seen[name].insert(f);
      }
    }
  for (const auto& [name, fields] : kFields)
    EXPECT_EQ(seen[name], fields) << name;
}
