// The viewer's own form templates of the stability reports and what hangs on them: the stability
// reports of both methods, the anchor report, the passive-resistance report, the eccentric-load
// report (the engine's part as the harbour-standard check completes it) and the fishing-port
// eccentric-load report.
//
// The table below names every template these writers place and every field some branch of them
// fills, from the writers' calls and the report layouts; the labels are the names and symbols the
// layouts give each field. The samples are run with the changes that reach every branch: both
// methods, anchors with either treatment of their horizontal force and an anchor taking the whole
// overturning moment away (a check not made), anchors of one and of three states and a cancelled
// anchor check, the passive resistance computed (the wedge cut or whole) and given, the resultant
// behind the middle of the base with and without the reversed reaction, the fishing-port and the
// road standard with both overturning rules, and the seismic-coefficient and tide-level trials.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "main/eccload/case_names.h"
#include "main/eccload/ecc_load_state.h"
#include "main/eccload/fai_charts.h"
#include "main/eccload/fishing_port.h"
#include "main/eccload/fp_report.h"
#include "main/eccload/hensin_report.h"
#include "main/project/project.h"
#include "main/results/hsk_dat.h"
#include "platform/cp932.h"
#include "platform/messages.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/support/fai_chart_files.h"
#include "tests/support/program_folder.h"
#include "tests/viewdyl2/support/rendered_report.h"
#include "viewdyl2/form_template.h"
#include "viewdyl2/report_reader.h"

namespace {

namespace fs = std::filesystem;
using qlv_test::RenderedReport;
using qlv_test::RenderedWord;

// How a field's value is found beside its label.
enum class Rel {
  Eq,   // "label = ... = value": the label opens the equation the value ends
  Line, // on the label's line, to its right (a comparison sign, required value or verdict)
  Head, // in the column under the head
  Over, // a head text: the values of the rows below stand under it (checked with the rows)
};

struct FieldLabel {
  int field;
  Rel rel;
  const char* label;
  int over = -1; // the field of the head template placed before whose text heads this value
};

struct Form {
  const char* name;
  std::vector<FieldLabel> fields; // every field some writer fills
  // What the page shows where it is placed: the formula of the step that computes its values and
  // the symbols a method page defines.
  std::vector<const char*> texts = {};
};

std::vector<FieldLabel> SlideFields() {
  return {{0, Rel::Eq, "V"},    {1, Rel::Eq, "H"},    {2, Rel::Eq, "μ"},
          {3, Rel::Eq, "Fs"},   {4, Rel::Line, "Fs"}, {5, Rel::Line, "Fs"},
          {6, Rel::Line, "Fs"}, {20, Rel::Eq, "TV"},  {21, Rel::Eq, "TH"}};
}

std::vector<FieldLabel> OverFields() {
  return {{7, Rel::Eq, "MV"},     {8, Rel::Eq, "MH"},    {9, Rel::Eq, "Fo"},
          {10, Rel::Line, "Fo"},  {11, Rel::Line, "Fo"}, {12, Rel::Line, "Fo"},
          {22, Rel::Eq, "TV・x"}, {23, Rel::Eq, "TH・y"}};
}

std::vector<FieldLabel> LoadWidthFields() {
  return {{1, Rel::Eq, "MV"}, {2, Rel::Eq, "MH"}, {3, Rel::Eq, "V"},
          {4, Rel::Eq, "2x"}, {5, Rel::Eq, "q"},  {6, Rel::Eq, "b"}};
}

std::vector<FieldLabel> BishopLoadFields() {
  return {{0, Rel::Eq, "p1"}, {1, Rel::Eq, "p2"},  {2, Rel::Eq, "x′"}, {3, Rel::Eq, "b′"},
          {4, Rel::Eq, "q"},  {5, Rel::Eq, "2x′"}, {6, Rel::Eq, "H"}};
}

std::vector<FieldLabel> FishingFields() {
  return {{0, Rel::Eq, "H"},   {1, Rel::Eq, "V"},   {2, Rel::Eq, "tanθ"}, {3, Rel::Eq, "e"},
          {4, Rel::Eq, "B"},   {5, Rel::Eq, "|ε|"}, {6, Rel::Eq, "N"},    {7, Rel::Line, "F"},
          {8, Rel::Eq, "Q"},   {9, Rel::Eq, "F"},   {10, Rel::Line, "F"}, {11, Rel::Line, "F"},
          {13, Rel::Eq, "γa′"}};
}

std::vector<const char*> FishingTexts() {
  return {"tanθ = H / V", "|ε| = |2e / B|", "Q = γa′・B・N / 2", "F = Q・B / V"};
}

std::vector<FieldLabel> WedgeFields() {
  return {{0, Rel::Eq, "φ"},    {1, Rel::Eq, "δ"},  {2, Rel::Eq, "θ′"}, {3, Rel::Eq, "E"},
          {4, Rel::Eq, "d1"},   {5, Rel::Eq, "d2"}, {6, Rel::Eq, "h"},  {7, Rel::Eq, "tanζ"},
          {8, Rel::Eq, "d3"},   {9, Rel::Eq, "Kp"}, {10, Rel::Eq, "γ"}, {11, Rel::Eq, "Pp"},
          {12, Rel::Eq, "Pp′"}, {13, Rel::Eq, "R"}, {14, Rel::Eq, "y"}, {15, Rel::Eq, "Rm"},
          {17, Rel::Line, "R"}};
}

// Required tension per state i (fields 2i + 1 and 2i + 2) under its head.
std::vector<FieldLabel> TensionRow(int states) {
  std::vector<FieldLabel> f = {{0, Rel::Head, "検討点"}};
  for (int i = 0; i < states; ++i) {
    f.push_back({2 * i + 1, Rel::Head, "滑動T", 2 * i + 1});
    f.push_back({2 * i + 2, Rel::Head, "転倒T"});
  }
  return f;
}

// The state names of a tension table's head, fields 1, 3, 5.
std::vector<FieldLabel> TensionHead(int states) {
  std::vector<FieldLabel> f;
  for (int i = 0; i < states; ++i)
    f.push_back({2 * i + 1, Rel::Over, "状態"});
  return f;
}

const std::vector<Form>& Forms() {
  static const std::vector<Form> forms = {
      // External-force table: heads, component rows and the sums.
      {"VNQ_AN00", {}, {"名称", "V", "H", "MV", "MH", "(kN/m)", "(kN・m/m)"}},
      {"VNQ_AN10",
       {},
       {"〔滑動照査用の設計用値〕", "〔転倒照査用の設計用値〕", "V", "H", "MV", "MH"}},
      {"VNQ_AN01",
       {{1, Rel::Head, "名称"},
        {2, Rel::Head, "V"},
        {3, Rel::Head, "H"},
        {4, Rel::Head, "MV"},
        {5, Rel::Head, "MH"}}},
      {"VNQ_AN02",
       {{1, Rel::Head, "ΣV"}, {2, Rel::Head, "ΣH"}, {3, Rel::Head, "ΣMV"}, {4, Rel::Head, "ΣMH"}}},
      // Safety-factor checks: without anchor, with the anchor's horizontal part taken off the
      // action, and with it added to the resistance.
      {"VNQ_AN03", SlideFields(), {"Fs = μ・V / H"}},
      {"VNQ_AN20", SlideFields(), {"Fs = μ・(V + TV) / (H - TH)"}},
      {"VNQ_AN22", SlideFields(), {"Fs = ｛μ・(V + TV) + TH｝ / H"}},
      {"VNQ_AN04", OverFields(), {"Fo = MV / MH"}},
      {"VNQ_AN21", OverFields(), {"Fo = (MV + TV・x) / (MH - TH・y)"}},
      {"VNQ_AN23", OverFields(), {"Fo = (MV + TV・x + TH・y) / MH"}},
      // Road and river standard: overturning by the eccentricity or by the resultant's distance.
      {"VNQ_AN05",
       {{0, Rel::Eq, "V"},
        {7, Rel::Eq, "MV"},
        {8, Rel::Eq, "MH"},
        {9, Rel::Eq, "x"},
        {10, Rel::Eq, "B"},
        {11, Rel::Eq, "e"},
        {12, Rel::Eq, "B/n"},
        {13, Rel::Eq, "n"},
        {14, Rel::Line, "|e|"},
        {15, Rel::Line, "|e|"},
        {16, Rel::Eq, "|e|"}},
       {"x = (MV - MH) / V", "e = B/2 - x"}},
      {"VNQ_AN06",
       {{0, Rel::Eq, "V"},
        {7, Rel::Eq, "MV"},
        {8, Rel::Eq, "MH"},
        {9, Rel::Eq, "x"},
        {10, Rel::Eq, "B"},
        {12, Rel::Eq, "B/n"},
        {13, Rel::Eq, "n"},
        {14, Rel::Line, "x"},
        {15, Rel::Line, "x"}},
       {"x = (MV - MH) / V"}},
      // Eccentric-load part: loading width by its three kinds, design values, slip-circle loads.
      {"VXT_HK00", LoadWidthFields(), {"2x = 2・(MV - MH) / V", "b = 2x", "q = V / b"}},
      {"VXT_HK04", LoadWidthFields(), {"2x = 2・(MV - MH) / V", "b = 2・(B - x)", "q = V / b"}},
      {"VXT_HK05", LoadWidthFields(), {"2x = 2・(MV - MH) / V", "b = B", "q = V / b"}},
      {"VXT_HK01",
       {{1, Rel::Eq, "γq"}, {2, Rel::Eq, "q"}, {3, Rel::Eq, "qd"}, {4, Rel::Eq, "b"}},
       {"qd = γq・q"}},
      {"VXT_HK02", BishopLoadFields(), {"q = (p1 + p2)・b′ / (4x′)"}},
      {"VXT_HK03", BishopLoadFields(), {"q = (p1 + p2)・b′ / (4x′)"}},
      // The slip-circle result the harbour-standard check puts in place of the part's markers.
      {"VXT_HKK4",
       {{0, Rel::Eq, "F"}, {1, Rel::Line, "F"}, {2, Rel::Line, "F"}, {3, Rel::Line, "F"}}},
      {"VXT_HKK5",
       {{0, Rel::Eq, "耐力作用比"},
        {1, Rel::Line, "耐力作用比"},
        {2, Rel::Line, "耐力作用比"},
        {3, Rel::Line, "耐力作用比"}}},
      // Fishing-port standard: N typed (φ 0), off one chart, between two charts.
      {"VNQ_HKG0", FishingFields(), FishingTexts()},
      {"VNQ_HKG1", FishingFields(), FishingTexts()},
      {"VNQ_HKG2", FishingFields(), FishingTexts()},
      {"VNQ_HKG3", {{0, Rel::Eq, "N1"}, {1, Rel::Eq, "N2"}}, {"N = N1 + (φ - φ1) / 5 × (N2 - N1)"}},
      // Anchors: required tensions of one to three states, anchorage lengths.
      {"VXT_TBL21", TensionHead(1), {"検討点", "滑動T", "転倒T", "(kN/m)"}},
      {"VXT_TBL22", TensionHead(2), {"検討点", "滑動T", "転倒T", "(kN/m)"}},
      {"VXT_TBL23", TensionHead(3), {"検討点", "滑動T", "転倒T", "(kN/m)"}},
      {"VXT_TBL31", TensionRow(1)},
      {"VXT_TBL32", TensionRow(2)},
      {"VXT_TBL33", TensionRow(3)},
      {"VNQ_ANK0", {}, {"lsa = T × 1000 / (π・d・τa)", "(kN/本)", "(N/mm2)"}},
      {"VNQ_ANK1",
       {{0, Rel::Head, "状態"},
        {1, Rel::Head, "T"},
        {2, Rel::Head, "d"},
        {3, Rel::Head, "τa"},
        {4, Rel::Head, "lsa"}}},
      {"VNQ_ANK2", {}, {"la = T × 1000 × Fs / (π・D・τ)", "(kN/本)", "(N/mm2)"}},
      {"VNQ_ANK3",
       {{0, Rel::Head, "状態"},
        {1, Rel::Head, "T"},
        {2, Rel::Head, "Fs"},
        {3, Rel::Head, "D"},
        {4, Rel::Head, "τ"},
        {5, Rel::Head, "la"}}},
      // Passive resistance: method pages, the wedge cut by the fill's side or whole, the checks.
      {"VNB_ZN00",
       {},
       {"Fs = (μ・ΣV + R) / ΣH", "Fo = (ΣMV + Rm) / ΣMH",
        "ΣV, ΣH :", "ΣMV, ΣMH :", "μ :", "R :", "Rm :", "y :"}},
      {"VNB_ZN04",
       {},
       {"tanζ = 1/E",
        "E = tan(φ-δ) + √｛sin(φ-δ)・cos(δ-θ′) / sin(φ-θ′)｝ / cos(φ-δ)",
        "Kp = cos2(φ-θ′) / [cosθ′・cos(δ-θ′)・｛1 - √(sin(φ-δ)・sin(φ-θ′) / cos(δ-θ′))｝2]",
        "Pp = 1/2・γ・h2・Kp",
        "d3 = d1 / ｛1 + tanζ・(d1 - d2) / h｝",
        "Pp′ = Pp・tanζ・｛(d3 + d2)・(h - d3・tanζ) + d32・tanζ｝ / h2",
        "Pp′ = Pp",
        "R = Pp′・cosδ",
        "Rm = R・y",
        "φ :",
        "δ :",
        "θ′ :",
        "ζ :",
        "h :",
        "γ :",
        "d1 :",
        "d2 :",
        "d3 :",
        "Pp :",
        "Pp′ :"}},
      {"VNB_ZN06",
       WedgeFields(),
       {"Pp = 1/2・γ・h2・Kp", "Pp′ = Pp・tanζ・｛(d3 + d2)・(h - d3・tanζ) + d32・tanζ｝ / h2",
        "Rm = R・y"}},
      {"VNB_ZN07", WedgeFields(), {"Pp = 1/2・γ・h2・Kp", "Pp′ = Pp =", "Rm = R・y"}},
      {"VNB_ZN02",
       {{0, Rel::Eq, "ΣV"},
        {1, Rel::Eq, "ΣH"},
        {2, Rel::Eq, "μ"},
        {3, Rel::Eq, "Fs"},
        {4, Rel::Line, "Fs"},
        {5, Rel::Line, "Fs"},
        {6, Rel::Line, "Fs"},
        {7, Rel::Eq, "ΣMV"},
        {8, Rel::Eq, "ΣMH"},
        {9, Rel::Eq, "Fo"},
        {10, Rel::Line, "Fo"},
        {11, Rel::Line, "Fo"},
        {12, Rel::Line, "Fo"},
        {13, Rel::Eq, "R"},
        {14, Rel::Eq, "Rm"}},
       {"Fs = (μ・ΣV + R) / ΣH", "Fo = (ΣMV + Rm) / ΣMH"}},
  };
  return forms;
}

const Form* FindForm(const std::string& templ) {
  for (const Form& f : Forms())
    if (templ == std::string(f.name) + ".PFM")
      return &f;
  return nullptr;
}

// Template families of this group; a placed template of them must be in the table.
bool OfThisGroup(const std::string& templ) {
  for (const char* family : {"VNQ_AN", "VXT_HK", "VNQ_HKG", "VXT_TBL2", "VXT_TBL3", "VNB_ZN"})
    if (templ.rfind(family, 0) == 0)
      return true;
  return false;
}

// ---------------------------------------------------------------------------------------------
// The runs

// The caisson's study point with a vertical other force of v at a from its toe in the L.W.L.
// normal case: the resultant moves behind the middle of the base.
void HeelLoad(qlv::Project& p, double v, double a) {
  const int n = p.GaiCnt[0]++;
  qlv::GaiRec& f = p.GaiDat[n][0];
  f = qlv::GaiRec{};
  f.Name = "背面荷重";
  f.V = v;
  f.X = p.KntDat[0].X + a;
  f.Y = p.KntDat[0].Y + 1.0;
  f.Use[0] = 1;
}

struct Variant {
  const char* what;
  const char* sample;
  std::function<void(qlv::Project&)> change;
  std::map<std::string, std::string> options = {}; // option files of the program folder
  std::string kh_trial = "";                       // "KH_TRIAL.CAL"
  bool fishing_port = false;                       // also the fishing-port check's report
  // The reports printed to read their pages back (kinds as "SHOUSA"): those the change reaches;
  // every report of the group when empty.
  std::vector<std::string> print = {};
};

const std::vector<Variant>& Variants() {
  static const std::vector<Variant> v = {
      {.what = "block wall, safety factors",
       .sample = "block_wall",
       .change = [](qlv::Project&) {},
       .fishing_port = true},
      {.what = "caisson, partial factors and safety factors",
       .sample = "caisson",
       .change = [](qlv::Project&) {},
       .fishing_port = true},
      {.what = "cellular blocks with anchors and passive resistance",
       .sample = "coverage",
       .change = [](qlv::Project&) {}},
      {.what = "L-shaped blocks with receding waves",
       .sample = "l_block",
       .change = [](qlv::Project&) {}},
      {.what = "anchor's horizontal part as a resistance",
       .sample = "coverage",
       .change = [](qlv::Project&) {},
       .options = {{"SETANKTH.DAT", "1\r\n"}},
       .print = {"SHOUSA"}},
      // At Sec.1, L.W.L. seismic, the anchor's moment exceeds the overturning moment.
      {.what = "anchor taking the overturning moment away",
       .sample = "coverage",
       .change = [](qlv::Project& p) { p.JknKh[0] = 0.15; },
       .print = {"SHOUSA"}},
      {.what = "road standard, eccentricity",
       .sample = "block_wall",
       .change =
           [](qlv::Project& p) {
             p.Kijun = 3;
             p.TentoDSw = 0;
           },
       .print = {"SHOUSA"}},
      {.what = "road standard, resultant's distance",
       .sample = "block_wall",
       .change =
           [](qlv::Project& p) {
             p.Kijun = 3;
             p.TentoDSw = 1;
           },
       .print = {"SHOUSA"}},
      {.what = "fishing-port standard",
       .sample = "block_wall",
       .change = [](qlv::Project& p) { p.Kijun = 2; },
       .print = {"SHOUSA", "HENSIN"}},
      // A fill 10 m wide: the failure plane (tan 0.338 over 3 m) stays inside it.
      {.what = "passive wedge inside the fill",
       .sample = "coverage",
       .change =
           [](qlv::Project& p) {
             for (qlv::PpRec& d : p.PpDat)
               if (d.Sw == 2)
                 d.TopW = d.BaseW = 10.0;
           },
       .print = {"URAGOME"}},
      {.what = "passive resistance given",
       .sample = "coverage",
       .change =
           [](qlv::Project& p) {
             p.PpMode = 2;
             for (int k = 0; k < qlv::kKntMax; ++k)
               for (int c = 0; c < 10; ++c)
                 p.PpVal[k][c] = 50.0, p.PpValMr[k][c] = 40.0;
           },
       .print = {"URAGOME"}},
      {.what = "resultant behind the middle, reaction reversed",
       .sample = "caisson",
       .change =
           [](qlv::Project& p) {
             HeelLoad(p, 1000.0, 13.0);
             p.ENegRev = 1;
           },
       .print = {"HENSIN"}},
      {.what = "resultant behind the middle, loaded over the base",
       .sample = "caisson",
       .change =
           [](qlv::Project& p) {
             HeelLoad(p, 1000.0, 13.0);
             p.ENegRev = 0;
           },
       .print = {"HENSIN"}},
      {.what = "anchors, normal cases only",
       .sample = "coverage",
       .change =
           [](qlv::Project& p) {
             for (int c : {1, 4, 7})
               p.CaseSw[c] = 0;
           },
       .print = {"ANKAR"}},
      {.what = "anchors of three states, none needed",
       .sample = "l_block",
       .change =
           [](qlv::Project& p) {
             p.AnkaOn = 1;
             p.AnkaX = p.KntDat[0].X + 2.0;
             p.AnkaY = p.KntDat[0].Y + 1.0;
             p.AnkaPitch = 2.0;
             for (int k = 0; k < p.KntCnt; ++k)
               p.KntAnkaSw[k] = 1;
           },
       .print = {"ANKAR"}},
      {.what = "seismic-coefficient trial",
       .sample = "block_wall",
       .change = [](qlv::Project&) {},
       .kh_trial = "1\r\n0.01\r\n0.30\r\n0.01\r\n",
       .print = {"SHOUSA"}},
      {.what = "tide-level trial",
       .sample = "block_wall",
       .change = [](qlv::Project& p) { p.TideTrialSw = 1; },
       .print = {"SHOUSA"}},
  };
  return v;
}

// The report numbers of the default report-number table.
constexpr int kHensinNo = 15, kFishingNo = 20;

struct Computed {
  const Variant* variant = nullptr;
  std::unique_ptr<qlv_test::ProgramFolder> program;
  std::string problem; // why the run gave no reports; empty when it did
};

// The fishing-port check of the run's rows: φ 0 with N typed, φ on a chart and between two, as
// the dialog computes them, and its report.
std::string FishingPortReport(const fs::path& program) {
  auto dat = qlv::ReadHskDat(program);
  if (!dat.Ok())
    return "VNQHSK.DAT: " + dat.Problem;
  qlv_test::write_fai_charts(program);
  qlv::EccLoadState state;
  qlv::MessageRecorder msg;
  if (!qlv::ReadFaiCharts(program, state, msg))
    return "the charts were not read";
  const double phi[] = {0.0, 30.0, 32.5, 45.0};
  for (size_t k = 0; k < dat.Data.Rows.size(); ++k) {
    dat.Data.Rows[k].Phi = phi[k % 4];
    dat.Data.Rows[k].N = phi[k % 4] == 0.0 ? 12.5 : 0.0;
  }
  const qlv::FishingInput in{dat.Data.Rows, state.HskCurves, 10.0, {}};
  if (auto problem = qlv::CalcFishingRows(in, state.HskFpDat))
    return *problem;
  const qlv::CaseNames names = qlv::BuildCaseNames(false, "");
  const qlv::FpReportInput report{dat.Data,        state.HskFpDat, state.HskCurves, names,
                                  {0.0, 1.5, 0.9}, 10.0,           kFishingNo};
  return qlv::WriteFpReport(program, report) ? "" : "the fishing-port report was not written";
}

// The harbour-standard check closed with F 1.234 entered for every row: the engine's part
// completed into its report.
std::string CompletedHensin(const fs::path& program) {
  auto dat = qlv::ReadHskDat(program);
  if (!dat.Ok())
    return "VNQHSK.DAT: " + dat.Problem;
  for (qlv::HskDatRow& r : dat.Data.Rows)
    r.FBishop = 1.234;
  return qlv::WriteHensinReport(program, kHensinNo, dat.Data.Rows, dat.Data.PsfSw == 1) ==
                 qlv::HensinWrite::Written
             ? ""
             : "the eccentric-load report was not completed";
}

Computed Compute(const Variant& v) {
  Computed run;
  run.variant = &v;
  run.program = std::make_unique<qlv_test::ProgramFolder>();
  const fs::path program = run.program->path();
  qlv_test::ChangedSample s = qlv_test::build_changed_sample(v.sample, v.change);
  if (!s.project) {
    run.problem = "the sample did not build";
    return run;
  }
  for (const auto& [name, text] : v.options)
    qlv_test::write_text(program / name, text);
  qlv_test::TempDir data;
  const qlv_test::ProgramEnd end =
      qlv_test::compute_answered(s, program, data.path(), "", v.kh_trial);
  if (end.exit_code != 0) {
    run.problem = "QLVCAL ended with " + std::to_string(end.exit_code) + ": " + end.err;
    return run;
  }
  run.problem = CompletedHensin(program);
  if (run.problem.empty() && v.fishing_port)
    run.problem = FishingPortReport(program);
  return run;
}

// Every variant computed once for all the tests.
const std::vector<Computed>& Runs() {
  static const std::vector<Computed> runs = [] {
    std::vector<Computed> out;
    for (const Variant& v : Variants())
      out.push_back(Compute(v));
    return out;
  }();
  return runs;
}

// The reports of this group in a program folder: the stability reports of both methods, the
// anchors, the passive resistance, the completed eccentric-load report and the fishing-port one.
std::vector<fs::path> GroupReports(const fs::path& program,
                                   const std::vector<std::string>& kinds = {}) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(program)) {
    const std::string n = e.path().filename().string();
    if (n.size() < 7)
      continue;
    const std::string kind = n.substr(2, n.size() - 6);
    for (const char* k : {"SHOUSA", "ANKAR", "URAGOME", "HENSIN", "HSKKJ"})
      if (kind == k && n.substr(n.size() - 4) == ".PDT" &&
          (kinds.empty() || std::find(kinds.begin(), kinds.end(), kind) != kinds.end()))
        out.push_back(e.path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

// A placed template and its fields, as the report holds them.
struct Placed {
  std::string templ;
  std::map<int, std::string> fields;
};

std::vector<Placed> PlacedTemplates(const viewdyl2::PdtFile& pdt) {
  std::vector<Placed> out;
  bool open = false;
  for (const viewdyl2::PdtRecord& r : pdt.records) {
    if (r.kind == viewdyl2::PdtRecord::Kind::Template) {
      out.push_back({r.templ, {}});
      open = true;
    } else if (r.kind == viewdyl2::PdtRecord::Kind::Field && open) {
      out.back().fields[r.field_no] = r.text;
    } else {
      open = false;
    }
  }
  return out;
}

std::string Trimmed(const std::string& s) {
  const size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos)
    return "";
  return s.substr(b, s.find_last_not_of(' ') + 1 - b);
}

// ---------------------------------------------------------------------------------------------
// Reading the printed page

bool ShareLine(const RenderedWord& a, const RenderedWord& b) {
  const double overlap = std::min(a.y_max, b.y_max) - std::max(a.y_min, b.y_min);
  return a.page == b.page && overlap >= 0.5 * std::min(a.y_max - a.y_min, b.y_max - b.y_min);
}

bool IsNumber(const std::string& w) {
  char* end = nullptr;
  std::strtod(w.c_str(), &end);
  return !w.empty() && end == w.c_str() + w.size();
}

// A printed report with the places of each text found once.
class Page {
public:
  explicit Page(RenderedReport r) : r_(std::move(r)) {}
  const RenderedReport& report() const { return r_; }
  const std::vector<RenderedWord>& find(const std::string& text) const {
    auto [it, added] = found_.try_emplace(text);
    if (added)
      it->second = r_.find(text);
    return it->second;
  }

  // Whether the equation the value ends is opened by the label: some place of the label on the
  // value's line is followed by "=", and no value of an earlier equation (a number right after
  // an "=") nor the dots of a verdict stand between them.
  bool opens_equation(const std::vector<RenderedWord>& labels, const RenderedWord& value) const {
    std::vector<const RenderedWord*> line;
    for (const RenderedWord& w : r_.words)
      if (ShareLine(w, value))
        line.push_back(&w);
    std::sort(line.begin(), line.end(),
              [](const RenderedWord* a, const RenderedWord* b) { return a->x_min < b->x_min; });
    for (const RenderedWord& l : labels) {
      if (!ShareLine(l, value) || l.x_max > value.x_min + 0.5)
        continue;
      size_t k = 0;
      while (k < line.size() && line[k]->x_min < l.x_max - 0.5)
        ++k;
      if (k == line.size() || line[k]->text != "=")
        continue;
      bool apart = false;
      for (size_t j = k + 1; j < line.size() && line[j]->x_max <= value.x_min + 0.5; ++j)
        apart = apart || line[j]->text == "..." ||
                (IsNumber(line[j]->text) && line[j - 1]->text == "=");
      if (!apart)
        return true;
    }
    return false;
  }

  ::testing::AssertionResult beside(Rel rel, const std::string& label,
                                    const std::string& value) const {
    const auto& labels = find(label);
    const auto& values = find(value);
    for (const RenderedWord& v : values)
      for (const RenderedWord& l : labels)
        if ((rel == Rel::Line && qlv_test::on_line_of(l, v)) ||
            (rel == Rel::Head && qlv_test::under_head(l, v)))
          return ::testing::AssertionSuccess();
    if (rel == Rel::Eq)
      for (const RenderedWord& v : values)
        if (opens_equation(labels, v))
          return ::testing::AssertionSuccess();
    const char* how = rel == Rel::Eq     ? "ends no equation opened by"
                      : rel == Rel::Line ? "is not on the line of"
                                         : "is not under the head";
    auto fail = ::testing::AssertionFailure()
                << "\"" << value << "\" " << how << " \"" << label << "\"";
    if (values.empty())
      fail << "; it is nowhere on the pages";
    for (size_t k = 0; k < values.size() && k < 3; ++k)
      fail << "\n  page " << values[k].page + 1 << ": " << r_.line_of(values[k]);
    if (labels.empty())
      fail << "\n  and the label is nowhere on the pages";
    return fail;
  }

private:
  RenderedReport r_;
  mutable std::map<std::string, std::vector<RenderedWord>> found_;
};

// ---------------------------------------------------------------------------------------------

// Each template of the group is installed, readable, and has a slot for every field its writers
// fill and no slot that none fills.
TEST(FormsStability, EveryFieldTheWritersFillHasItsSlotAndNoOther) {
  viewdyl2::FormLibrary forms(qlv_test::installed_forms());
  for (const Form& f : Forms()) {
    SCOPED_TRACE(f.name);
    const viewdyl2::FormFile* file = forms.find(std::string(f.name) + ".PFM");
    ASSERT_NE(file, nullptr) << "not installed";
    ASSERT_TRUE(file->form) << "line " << file->problem.line << ": " << file->problem.what;
    std::multiset<int> slots;
    for (const viewdyl2::FormLine& l : file->form->lines)
      for (const viewdyl2::FormPiece& p : l.pieces)
        if (p.slot)
          slots.insert(p.slot->field);
    std::multiset<int> fields;
    for (const FieldLabel& l : f.fields)
      fields.insert(l.field);
    EXPECT_EQ(slots, fields);
  }
}

// The variants place every template of the table with every one of its fields, and nothing of
// the group's families that the table lacks.
TEST(FormsStability, TheVariantsPlaceEveryTemplateWithEveryField) {
  std::map<std::string, std::set<int>> seen;
  for (const Computed& run : Runs()) {
    SCOPED_TRACE(run.variant->what);
    ASSERT_TRUE(run.problem.empty()) << run.problem;
    for (const fs::path& report : GroupReports(run.program->path())) {
      const auto pdt = viewdyl2::read_pdt(report);
      ASSERT_TRUE(pdt) << report;
      for (const Placed& p : PlacedTemplates(*pdt)) {
        if (!OfThisGroup(p.templ))
          continue;
        const Form* form = FindForm(p.templ);
        ASSERT_NE(form, nullptr) << report.filename() << " places " << p.templ;
        std::set<int> known;
        for (const FieldLabel& l : form->fields)
          known.insert(l.field);
        for (const auto& [no, text] : p.fields)
          EXPECT_TRUE(known.count(no)) << report.filename() << ": " << p.templ << " field " << no;
        seen[form->name];
        for (const auto& [no, text] : p.fields)
          seen[form->name].insert(no);
      }
    }
  }
  for (const Form& f : Forms()) {
    SCOPED_TRACE(f.name);
    ASSERT_TRUE(seen.count(f.name)) << "no variant places it";
    for (const FieldLabel& l : f.fields)
      EXPECT_TRUE(seen[f.name].count(l.field)) << "no variant fills field " << l.field;
  }
}

// On the printed pages every value of a template of the group stands beside the label the
// layouts give its field: in the equation its symbol opens, on the line of the check it belongs
// to, or under its column head.
TEST(FormsStability, EveryValueStandsBesideItsLabel) {
  if (!qlv_test::have_pdftotext())
    GTEST_SKIP() << "pdftotext is not installed";
  std::set<std::string> printed; // a report the same as one printed before is not printed again
  for (const Computed& run : Runs()) {
    SCOPED_TRACE(run.variant->what);
    ASSERT_TRUE(run.problem.empty()) << run.problem;
    for (const fs::path& report : GroupReports(run.program->path(), run.variant->print)) {
      SCOPED_TRACE(report.filename().string());
      const auto pdt = viewdyl2::read_pdt(report);
      ASSERT_TRUE(pdt);
      const std::string bytes = qlv_test::read_text(report);
      if (!printed.insert(report.filename().string() + bytes.substr(bytes.find('\n'))).second)
        continue;
      const Page r(qlv_test::render_report(report));
      ASSERT_FALSE(r.report().words.empty());
      std::set<std::string> checked; // each template, field and value once
      const Placed* head = nullptr;  // the template placed before
      for (const Placed& p : PlacedTemplates(*pdt)) {
        const Placed* before = head;
        head = &p;
        const Form* form = FindForm(p.templ);
        if (!form)
          continue;
        for (const char* text : form->texts)
          if (checked.insert(p.templ + "/" + text).second) {
            EXPECT_FALSE(r.find(text).empty()) << p.templ << " shows no \"" << text << "\"";
          }
        for (const FieldLabel& l : form->fields) {
          const auto it = p.fields.find(l.field);
          if (it == p.fields.end())
            continue;
          const std::string value = Trimmed(it->second);
          if (value.empty() ||
              !checked.insert(p.templ + "/" + std::to_string(l.field) + "/" + value).second)
            continue;
          if (l.rel != Rel::Over) {
            EXPECT_TRUE(r.beside(l.rel, l.label, value)) << p.templ << " field " << l.field;
          }
          if (l.over >= 0 && before && before->fields.count(l.over)) {
            EXPECT_TRUE(r.beside(Rel::Head, Trimmed(before->fields.at(l.over)), value))
                << p.templ << " field " << l.field << " under " << before->templ;
          }
        }
      }
    }
  }
}

// Where the passive resistance's overturning check is not made (no overturning moment) while
// its sliding check is, the form's factor reads "----" and its verdict 省略 on the line of Fo, as
// the passive-resistance report writes them, and the sliding check reads as made.
TEST(FormsStability, ACheckNotMadeReadsAsLeftOutOnItsLine) {
  if (!qlv_test::have_pdftotext())
    GTEST_SKIP() << "pdftotext is not installed";
  const std::vector<std::string> lines = {
      "裏込抵抗の検討",
      "  26   1   2   3   4   5        試験",
      "$M0 受働土圧を考慮した照査",
      "$1  1行.PFM",
      "$M1 常  時",
      "$0  1行.PFM",
      "$M2 L.W.L.時 +0.000m",
      "$0  1行.PFM",
      "$R  15",
      "$0  5行.PFM",
      "01   a点 <  -6.000m 面 >",
      "03     R  =   50.000 (kN/m)",
      "04     Rm =   40.000 (kN・m/m)",
      "$0  VNB_ZN02.PFM",
      "00     633.243",
      "01     149.064",
      "02  0.500",
      "03    2.461",
      "04  1.200",
      "13    50.000",
      "05  OK ",
      "06  ≧ ",
      "07      2071.799",
      "08         0.000",
      "09     ----",
      "10  1.200",
      "14    40.000",
      "11  省略",
      "$0  2行.PFM",
      "01     ※ 転倒：転倒モーメントが作用しないので検討を省略する",
      "$0  1行.PFM",
      "$E",
  };
  std::string text;
  for (const std::string& l : lines)
    text += plat::sj(l) + "\r\n";
  qlv_test::TempDir dir;
  qlv_test::write_text(dir.path() / "16URAGOME.PDT", text);
  const Page r(qlv_test::render_report(dir.path() / "16URAGOME.PDT"));
  EXPECT_TRUE(r.beside(Rel::Eq, "Fo", "----"));
  EXPECT_TRUE(r.beside(Rel::Line, "Fo", "1.200"));
  EXPECT_TRUE(r.beside(Rel::Line, "Fo", "省略"));
  EXPECT_TRUE(r.beside(Rel::Eq, "Fs", "2.461"));
  EXPECT_TRUE(r.beside(Rel::Line, "Fs", "OK"));
  EXPECT_TRUE(r.beside(Rel::Line, "Fs", "≧"));
  EXPECT_TRUE(r.beside(Rel::Eq, "ΣMH", "0.000"));
}

} // namespace
