// The viewer's own templates of the main program's reports (floating stability, straight-line
// slip, summary of results) and of the trial-wedge report: every template these writers place has
// a slot for every field they fill and for no other, and on the rendered page each value stands on
// the line of its own name, symbol and unit.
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
#include "tests/wedge_calc/wedge_fixture.h"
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

// The templates a report places (name without ".PFM", upper case) with the fields each
// placement fills, in the order written.
std::vector<std::pair<std::string, std::set<int>>> Placements(const fs::path& pdt) {
  std::vector<std::pair<std::string, std::set<int>>> out;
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
        out.back().second.insert((l[0] - '0') * 10 + (l[1] - '0'));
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
                r.ShijiCancel = {0, 1};
                m.Rec(4, 0) = r;
                r.ShijiCancel = {1, 0};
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

} // namespace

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
      for (int f : fields)
        EXPECT_TRUE(listed->second.count(f)) << r.what << ": " << name << " field " << f;
      seen[name].insert(fields.begin(), fields.end());
    }
  for (const auto& [name, fields] : kFields)
    EXPECT_EQ(seen[name], fields) << name;
}
