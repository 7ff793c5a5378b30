// Every figure the programs write, as the viewer draws it: the samples' figure sets, runs of the
// engine on the projects that reach the branches the samples do not (the walked projects, a
// seismic-coefficient trial, anchors at other angles), the main program's own figures (straight
// slip, floating stability, the fishing-port charts) and the trial wedge's. No text of a figure
// covers another, vertical and turned texts included; the anchor line runs clear of its labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "main/eccload/fp_report.h"
#include "main/floating/fu_calc.h"
#include "main/floating/fu_dialog.h"
#include "main/project/load_project.h"
#include "main/project/project_defaults.h"
#include "main/slip/slip_calc.h"
#include "main/slip/slip_figure.h"
#include "platform/canvas.h"
#include "platform/cp932.h"
#include "platform/text_file.h"
#include "report_files/figure_texts.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/e2e/support/sample_run.h"
#include "tests/e2e/support/walk_projects.h"
#include "tests/main/eccload/chart_fixture.h"
#include "tests/main/slip/slip_fixture.h"
#include "tests/support/program_folder.h"
#include "viewdyl2/page_paint.h"
#include "viewdyl2/report_reader.h"

namespace {

namespace fs = std::filesystem;
using viewdyl2::Figure;
using viewdyl2::PzkRecord;

// ---- the texts as the viewer draws them ---------------------------------------------------------

// One text record as the viewer draws it: the ink of each run it prints, without the blanks that
// begin or end a run.
struct DrawnText {
  const PzkRecord* record;
  std::vector<eng::FigureQuad> ink;
};

// A run printed at (x1, y1), its upper-left corner, turned by its angle about that corner: each
// CP932 byte half the character height wide, the text one height high.
std::vector<eng::FigureQuad> ink_of(const qlv::CanvasOp& op) {
  const std::string bytes = plat::sj(op.text);
  const size_t first = bytes.find_first_not_of(' ');
  if (first == std::string::npos)
    return {};
  const size_t last = bytes.find_last_not_of(' ') + 1;
  const double a = op.text_angle * 3.14159265358979323846 / 180;
  const bool right = std::fmod(op.text_angle, 90.0) == 0;
  const double ux = right ? std::round(std::cos(a)) : std::cos(a);
  const double uy = right ? -std::round(std::sin(a)) : -std::sin(a);
  const double w = op.text_size / 2, s = op.text_size;
  auto at = [&](double along, double across) {
    return eng::FigurePoint{op.x1 + along * ux - across * uy, op.y1 + along * uy + across * ux};
  };
  return {{at(first * w, 0), at(last * w, 0), at(last * w, s), at(first * w, s)}};
}

std::vector<DrawnText> texts_of(const Figure& f) {
  std::vector<DrawnText> out;
  for (const PzkRecord& r : f.records) {
    if (r.code != 'K')
      continue;
    Figure one;
    one.records = {r};
    qlv::RecordingCanvas canvas;
    viewdyl2::paint_figure(one, 0, 0, {-1e6, -1e6, 1e6, 1e6}, canvas);
    DrawnText t{&r, {}};
    for (const qlv::CanvasOp& op : canvas.Of(qlv::CanvasOp::Text))
      for (const eng::FigureQuad& q : ink_of(op))
        t.ink.push_back(q);
    if (!t.ink.empty())
      out.push_back(std::move(t));
  }
  return out;
}

bool overlap(const DrawnText& a, const DrawnText& b) {
  for (const eng::FigureQuad& p : a.ink)
    for (const eng::FigureQuad& q : b.ink)
      if (eng::quads_overlap(p, q))
        return true;
  return false;
}

// "K  200  800   50   50    0 2 | text".
std::string shown(const PzkRecord& r) {
  return r.raw + " | " + r.text;
}

// ---- the figures ------------------------------------------------------------------------------

// A figure file and the run it comes from.
struct FigureFile {
  std::string source; // the run and the file
  viewdyl2::PzaFile file;
};

void add_folder(std::vector<FigureFile>& out, const std::string& run, const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(folder))
    files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (const fs::path& p : files) {
    const std::string ext = viewdyl2::ascii_upper(p.extension().string());
    auto read = ext == ".PZA"   ? viewdyl2::read_pza(p)
                : ext == ".PZK" ? viewdyl2::read_pzk(p)
                                : std::nullopt;
    if (read)
      out.push_back({run + ": " + p.filename().string(), std::move(*read)});
  }
}

void add_bytes(std::vector<FigureFile>& out, const std::string& source, const std::string& bytes,
               bool standalone = false) {
  out.push_back({source, standalone ? viewdyl2::parse_pzk(bytes) : viewdyl2::parse_pza(bytes)});
}

// Engine runs that reach figures no sample or walked project draws: a seismic-coefficient trial,
// surcharge converted over a straight ground, an anchor whose angle is no whole degree and a
// steep one.
struct EngineRun {
  const char* name;
  const char* sample;
  std::function<void(qlv::Project&)> change;
  const char* kh_trial = "";
};

const std::vector<EngineRun>& engine_runs() {
  static const std::vector<EngineRun> runs = {
      {"caisson with the seismic-coefficient trial", "caisson", [](qlv::Project&) {},
       "1\r\n0.10\r\n0.20\r\n0.05\r\n"},
      {"block wall, two surcharge ranges over a straight ground", "block_wall",
       [](qlv::Project& p) {
         p.SurWRule = 0;
         p.JskajyuX1[0] = 0.0, p.JskajyuX2[0] = 3.0;
         p.JskajyuX1[1] = 3.0, p.JskajyuX2[1] = 999.0;
         for (int c = 0; c < qlv::kCaseCnt; ++c)
           p.JskajyuQ[0][c] = 10.0, p.JskajyuQ[1][c] = 20.0;
       }},
      {"coverage, the anchor at 30.5°", "coverage", [](qlv::Project& p) { p.AnkaAlpha = 30.5; }},
      {"coverage, the anchor at 70°", "coverage", [](qlv::Project& p) { p.AnkaAlpha = 70.0; }},
  };
  return runs;
}

// The engine on a project in a program folder of its own.
void add_engine_run(std::vector<FigureFile>& out, const std::string& name,
                    qlv_test::ChangedSample s, const std::string& kh_trial = "") {
  if (!s.project) {
    ADD_FAILURE() << name << ": the project did not build";
    return;
  }
  qlv_test::ProgramFolder program;
  qlv_test::TempDir data;
  const qlv_test::ProgramEnd end =
      qlv_test::compute_answered(s, program.path(), data.path(), "", kh_trial);
  EXPECT_EQ(end.exit_code, 0) << name << "\n" << end.err;
  add_folder(out, name, program.path());
}

// Straight-slip rows: the worked example, no step and no block, a mound below the wall base, a
// shoulder and a block narrower than their dimension texts.
void add_slip_figures(std::vector<FigureFile>& out) {
  const std::vector<std::pair<const char*, std::function<void(qlv::SblInpRec&)>>> rows = {
      {"worked example", [](qlv::SblInpRec&) {}},
      {"no step, no block",
       [](qlv::SblInpRec& in) {
         in.TopLvOut = in.BaseLv;
         in.BlkBOut = in.BlkHOut = 0;
       }},
      {"mound top below the wall base", [](qlv::SblInpRec& in) { in.TopLvOut = -5.5; }},
      {"narrow shoulder and block",
       [](qlv::SblInpRec& in) {
         in.ShoulderOut = 0.3;
         in.BlkBOut = 0.4;
       }},
  };
  for (const auto& [what, change] : rows) {
    auto d = qlv_test::WorkedData({{0, 1}});
    change(d->SblInp);
    qlv::CalcStraightSlip(*d, 1, 0);
    plat::LineWriter w;
    qlv::WriteSlipFigure(w, *d, 0, "B_SBR01.PZK");
    add_bytes(out, std::string("straight slip, ") + what, w.bytes());
  }
}

// The floating stability of the caisson sample's caisson, as the dialog computes it with the boxes
// given (box: text), and the figures it writes.
void add_floating_figures(std::vector<FigureFile>& out) {
  const std::vector<std::pair<const char*, std::vector<std::pair<int, std::string>>>> checks = {
      {"stable as it is", {}},
      // A load off the centre line: ballast and stabiliser searched, the asymmetric figure.
      {"off-centre load", {{17, "2000"}, {18, "2.000"}, {19, "6.000"}}},
      // A load high on the centre line: the stabiliser with stabiliser 2 on it.
      {"high load", {{17, "3000"}, {18, "7.000"}, {19, "30.000"}, {10, "0.300"}}},
  };
  for (const auto& [what, boxes] : checks) {
    qlv_test::TempDir dir;
    qlv::Project prj;
    qlv::MessageRecorder msg;
    qlv::ResetProjectData(prj);
    ASSERT_TRUE(qlv::LoadProjectFiles(
        prj, (fs::path(QLV_SOURCE_DIR) / "examples/caisson/ケーソン岸壁-10m.TJ2").string(), msg));
    prj.WorkDir = dir.path().string();
    prj.SideTitle = "無題";
    qlv::FuForm f;
    qlv::LoadFuForm(f, prj);
    for (const auto& [box, text] : boxes)
      f.Txt_Inp[static_cast<size_t>(box)] = text;
    qlv::FuModule mod;
    qlv::FuCalculations calc(prj, mod, msg);
    EXPECT_TRUE(qlv::CalculateFu(f, prj, calc, msg, [] {
      return qlv::FuStamp{2026, 12, 13, 9, 30, 0};
    })) << what;
    add_folder(out, std::string("floating stability, ") + what, dir.path());
  }
}

// The fishing-port charts of a row read on one chart and on two.
void add_chart_figures(std::vector<FigureFile>& out) {
  qlv::HskCharts charts;
  for (int k = 0; k < qlv::kFaiChartCnt; ++k)
    charts[k] = qlv_test::Chart(qlv_test::VerticalCurves(10.0 * (k + 1)));
  const qlv::HskFpRec one = {0.3, 0.139, 30, 1, {0, 0}, 0, 0, {25, 0}, 25, 1562.5, 37.316};
  const qlv::HskFpRec two = {0.3, 0.139, 32.5, 2, {0, 1}, 30, 35, {25, 50}, 37.5, 1562.5, 2.5};
  for (const auto& [what, fp] : {std::pair{"one chart", one}, std::pair{"two charts", two}}) {
    plat::LineWriter w;
    qlv::WriteFpChartFigure(w, "M_HSK00.PZK", fp, charts);
    add_bytes(out, std::string("fishing-port charts, ") + what, w.bytes());
  }
}

const std::vector<FigureFile>& all_figures() {
  static const std::vector<FigureFile> all = [] {
    std::vector<FigureFile> out;
    for (const char* s : {"block_wall", "caisson", "l_block", "coverage"})
      add_folder(out, s, qlv_test::golden_root() / s / "program");
    for (const qlv_test::WalkProject& w : qlv_test::WalkProjects())
      add_engine_run(out, w.id, qlv_test::build_walked(w.id));
    for (const EngineRun& r : engine_runs())
      add_engine_run(out, r.name, qlv_test::build_changed_sample(r.sample, r.change), r.kh_trial);
    add_slip_figures(out);
    add_floating_figures(out);
    add_chart_figures(out);
    for (const auto& e :
         fs::directory_iterator(fs::path(QLV_SOURCE_DIR) / "tests/wedge_calc/golden"))
      add_folder(out, "trial wedge " + e.path().filename().string(), e.path());
    return out;
  }();
  return all;
}

// The family of a figure name: its letters before the numbers ("JIB00A0.PZK" → "JIB").
std::string family(const std::string& name) {
  std::string f;
  for (char c : name) {
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.')
      break;
    f += c;
  }
  return f;
}

// ---- the tests --------------------------------------------------------------------------------

// Every family of figure the programs write is among the figures checked.
TEST(FigureTexts, TheRunsWriteEveryKindOfFigure) {
  std::set<std::string> seen;
  for (const FigureFile& f : all_figures())
    for (const Figure& fig : f.file.figures)
      seen.insert(family(viewdyl2::ascii_upper(fig.name)));
  for (const char* kind :
       {"BDV", "FDVA",  "DZU",   "MRD",    "JSK",   "ZSU",   "HZU",   "DSU",   "JIB",  "JIBF",
        "ZAN", "SNAKA", "KENTO", "BLKSNP", "KEKKA", "M_GRP", "M_HSK", "B_SBR", "M_FU", "LOMVEX"})
    EXPECT_TRUE(seen.count(kind)) << "no run writes a figure " << kind;
}

TEST(FigureTexts, NoTextCoversAnotherOfItsFigure) {
  int figures = 0;
  for (const FigureFile& f : all_figures())
    for (const Figure& fig : f.file.figures) {
      ++figures;
      const std::vector<DrawnText> texts = texts_of(fig);
      for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) {
          // The centre-line symbol is a C drawn over an L on purpose.
          if (eng::is_centre_line_mark(texts[i].record->text, texts[j].record->text))
            continue;
          EXPECT_FALSE(overlap(texts[i], texts[j]))
              << f.source << " " << fig.name << ":\n  " << shown(*texts[i].record) << "\n  "
              << shown(*texts[j].record);
        }
    }
  EXPECT_GT(figures, 100);
}

// The anchor of the input-condition figures (a line of pen 4) runs beside its two labels, which
// read along it, not through them.
TEST(FigureTexts, TheAnchorLineRunsClearOfItsLabels) {
  int anchors = 0;
  for (const FigureFile& f : all_figures())
    for (const Figure& fig : f.file.figures) {
      if (family(viewdyl2::ascii_upper(fig.name)) != "KENTO")
        continue;
      for (const PzkRecord& line : fig.records) {
        if (line.code != 'L' || line.values.size() < 6 || line.values[5] != 4)
          continue;
        ++anchors;
        const auto& v = line.values;
        const eng::FigureQuad seg = {{{1.0 * v[0], 1.0 * v[1]},
                                      {1.0 * v[2], 1.0 * v[3]},
                                      {1.0 * v[2], 1.0 * v[3]},
                                      {1.0 * v[0], 1.0 * v[1]}}};
        for (const DrawnText& t : texts_of(fig)) {
          const std::string& text = t.record->text;
          if (text != "グラウンドアンカー" && text.rfind('[', 0) != 0)
            continue; // the other texts of the figure the anchor may pass
          for (const eng::FigureQuad& q : t.ink)
            EXPECT_FALSE(eng::quads_overlap(q, seg)) << f.source << " " << fig.name << ": "
                                                     << line.raw << " through " << shown(*t.record);
        }
      }
    }
  EXPECT_GT(anchors, 0);
}

} // namespace
