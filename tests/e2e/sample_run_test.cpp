// Each sample runs through the engine as the main window would start it, and every file the run
// writes equals its golden copy (run date and time aside).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/numtext.h"
#include "tests/e2e/support/golden.h"
#include "tests/e2e/support/sample_run.h"
#include "tests/support/report_reader.h"

namespace qlv::samples {
// Failures name the sample by its id.
void PrintTo(const Sample& s, std::ostream* os) {
  *os << s.id;
}
} // namespace qlv::samples

namespace {

using qlv::samples::Sample;

class SampleRunTest : public ::testing::TestWithParam<Sample> {};

std::string join(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines)
    out += l + "\n";
  return out;
}

const Sample* find_sample(const std::string& id) {
  for (const Sample& s : qlv::samples::AllSamples())
    if (s.id == id)
      return &s;
  return nullptr;
}

bool warns_of(const qlv_test::SampleRun& run, const std::string& what) {
  return run.err.find("・" + what) != std::string::npos;
}

bool ends_with(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A figure drawn within a sheet frame (its first four records, a closed rectangle in the frame
// pen whose top edge runs along y 100 to x 4100) keeps every line and every text position inside
// that frame. A figure that begins with an outline in the ordinary pen (the wall of the
// ground-reaction figures) has no frame; figures that draw their frame later are checked against
// their sheet below.
void expect_inside_frames(const std::string& file, const qlv_test::PzaFile& set) {
  for (const qlv_test::Figure& f : set.figures) {
    const auto& r = f.records;
    if (r.size() < 4)
      continue;
    bool framed = true;
    for (int i = 0; i < 4; ++i)
      framed = framed && r[i].code == 'L' && r[i].values.size() >= 6 && r[i].values[5] == 3;
    if (!framed)
      continue;
    const long x0 = r[0].values[0], y0 = r[0].values[1], x1 = r[0].values[2];
    if (y0 != 100 || r[0].values[3] != 100 || x1 != 4100)
      continue;
    if (r[1].values[0] != x1 || r[3].values[2] != x0 || r[3].values[3] != y0)
      continue;
    const long y1 = r[1].values[3];
    auto inside = [&](long x, long y) {
      return x >= std::min(x0, x1) && x <= std::max(x0, x1) && y >= std::min(y0, y1) &&
             y <= std::max(y0, y1);
    };
    for (const qlv_test::PzkRecord& rec : r) {
      const auto& v = rec.values;
      bool ok = true;
      if (rec.code == 'L' && v.size() >= 4)
        ok = inside(v[0], v[1]) && inside(v[2], v[3]);
      else if (rec.code == 'K' && v.size() >= 2)
        ok = inside(v[0], v[1]);
      EXPECT_TRUE(ok) << file << " " << f.name << ": " << rec.raw << " outside the frame";
    }
  }
}

// The pressure figures have no frame: every coordinate lies on the sheet their size line gives
// (its height in hundreds of units), right of the left edge.
bool is_pressure_set(const std::string& name) {
  for (const char* word : {"HAATSU.PZA", "ZANSUI.PZA", "DOSUI.PZA"})
    if (ends_with(name, word))
      return true;
  return false;
}

void expect_on_sheet(const std::string& file, const qlv_test::PzaFile& set) {
  for (const qlv_test::Figure& f : set.figures) {
    const long height = f.lines * 100L;
    for (const qlv_test::PzkRecord& rec : f.records) {
      const std::size_t points = rec.code == 'K'                      ? 1
                                 : rec.code == 'L' || rec.code == 'Y' ? 2
                                 : rec.code == 'P'                    ? 3
                                                                      : 0;
      for (std::size_t p = 0; p < points && 2 * p + 1 < rec.values.size(); ++p) {
        const long x = rec.values[2 * p], y = rec.values[2 * p + 1];
        EXPECT_TRUE(x >= 0 && y >= 0 && y <= height)
            << file << " " << f.name << ": " << rec.raw << " off the sheet";
      }
    }
  }
}

// Until a run warns that a drawing is still missing, its figures are complete: every figure
// lies within its sheet, and every figure a report names is in a figure set.
TEST_P(SampleRunTest, FiguresAreCompleteUnlessTheRunSaysSo) {
  const qlv_test::SampleRun run = qlv_test::run_sample(GetParam());
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const bool conditions_unbuilt = warns_of(run, "入力条件図の上載荷重・地表面");
  std::set<std::string> figures;
  for (const auto& [name, bytes] : run.outputs) {
    if (!ends_with(name, ".PZA"))
      continue;
    const qlv_test::PzaFile set = qlv_test::parse_pza(bytes);
    for (const qlv_test::Figure& f : set.figures)
      figures.insert(f.name);
    if (is_pressure_set(name))
      expect_on_sheet(name, set);
    else if (!(conditions_unbuilt && name == "program/01SKJKN.PZA"))
      expect_inside_frames(name, set);
  }
  for (const char* report : {"08JIJYU.PDT", "09FURYOKU.PDT"})
    ASSERT_TRUE(run.outputs.count(std::string("program/") + report)) << report;
  for (const char* report :
       {"08JIJYU.PDT", "09FURYOKU.PDT", "05HAATSU.PDT", "04ZANSUI.PDT", "10DOSUI.PDT"}) {
    const std::string path = std::string("program/") + report;
    if (!run.outputs.count(path))
      continue;
    for (const std::string& line : qlv_test::utf8_lines(run.outputs.at(path)))
      // The form figures (VXT_*.PZK) belong to the viewer.
      if (line.rfind("$", 0) == 0 && ends_with(line, ".PZK") &&
          line.find("VXT_") == std::string::npos) {
        const std::string name = line.substr(line.find_last_of(' ') + 1);
        EXPECT_TRUE(figures.count(name)) << report << ": " << name << " is in no figure set";
      }
  }
}

// The earth-pressure diagrams, the conversion figures and the condition figures keep every
// drawn point on the sheet their size line announces (4100 wide, 100 per report line high).
TEST_P(SampleRunTest, EarthPressureAndConditionFiguresStayOnTheirSheets) {
  const qlv_test::SampleRun run = qlv_test::run_sample(GetParam());
  ASSERT_EQ(run.exit_code, 0) << run.err;
  int checked = 0;
  for (const auto& [name, bytes] : run.outputs) {
    if (!ends_with(name, "DOATSU.PZA") && !ends_with(name, "JSKAJY.PZA") &&
        !ends_with(name, "SKJKN.PZA"))
      continue;
    const qlv_test::PzaFile set = qlv_test::parse_pza(bytes);
    EXPECT_TRUE(set.problems.empty()) << name << ": " << set.problems.front();
    for (const qlv_test::Figure& f : set.figures) {
      ++checked;
      const long height = 100L * f.lines;
      for (const qlv_test::PzkRecord& rec : f.records) {
        const auto& v = rec.values;
        std::size_t points = 0;
        if (rec.code == 'L' || rec.code == 'Y')
          points = 2;
        else if (rec.code == 'P')
          points = 3;
        else if (rec.code == 'K')
          points = 1;
        for (std::size_t k = 0; k < points && 2 * k + 1 < v.size(); ++k)
          EXPECT_TRUE(v[2 * k] >= 0 && v[2 * k] <= 4100 && v[2 * k + 1] >= 0 &&
                      v[2 * k + 1] <= height)
              << name << " " << f.name << ": " << rec.raw;
      }
    }
  }
  EXPECT_GT(checked, 0);
}

// The coverage sample's cap, 3.5 m wide and 2 m high with its upper back corner chamfered
// 0.5 by 0.5 (area 7 - 0.125 = 6.875 m2), weighs 24.0 kN/m3 above the residual water level and
// 24.5 below it: the weight stage cuts it at each tide row's level.
TEST(CoverageSample, CapWeighsWetAboveAndSaturatedBelowTheWater) {
  const Sample* coverage = find_sample("coverage");
  ASSERT_NE(coverage, nullptr);
  const qlv_test::SampleRun run = qlv_test::run_sample(*coverage);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  ASSERT_TRUE(run.outputs.count("program/壁体重量.CSV"));
  // Below a level h from 0.5 up the cap is 3.5 h less its lower front chamfer of 0.5 x 0.5 / 2.
  struct Row {
    const char* head;
    double below;
  };
  const Row rows[] = {
      {"L.W.L時  RWL=  +0.600m", 3.5 * 0.6 - 0.125},    // 1.975
      {"H.W.L時  RWL=  +1.800m", 3.5 * 1.8 - 0.125},    // 6.175
      {"任意潮位時  RWL=  +1.200m", 3.5 * 1.2 - 0.125}, // 4.075
  };
  const std::vector<std::string> lines =
      qlv_test::utf8_lines(run.outputs.at("program/壁体重量.CSV"));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.head);
    const double expected = (6.875 - row.below) * 24.0 + row.below * 24.5;
    // 165.988 at +0.6, 168.088 at +1.8, 167.038 at +1.2
    auto head = std::find_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.rfind(row.head, 0) == 0; });
    ASSERT_NE(head, lines.end());
    auto cap = std::find_if(head, lines.end(), [](const std::string& l) {
      return l.find("〈上部コンクリート〉") != std::string::npos;
    });
    auto per_m = std::find_if(cap, lines.end(),
                              [](const std::string& l) { return l.rfind(",,,m換算", 0) == 0; });
    ASSERT_NE(per_m, lines.end());
    std::vector<std::string> f;
    std::size_t from = 0;
    for (std::size_t comma; (comma = per_m->find(',', from)) != std::string::npos; from = comma + 1)
      f.push_back(per_m->substr(from, comma - from));
    ASSERT_GT(f.size(), 11u);
    double w = 0;
    ASSERT_TRUE(plat::scan_double(f[11], w)) << *per_m;
    EXPECT_NEAR(w, expected, 0.0005 + 1e-9) << *per_m; // the file rounds half up to 0.001
  }
}

// The caisson sample at L.W.L. (R.W.L. +0.670, base -11.500, top +1.000) reaches above the
// water, so its buoyancy is the body, footings and haunches below +0.670, 10.1 kN/m3 over a
// length of 15.0: (12.0 x 12.17 + 2 x 1.0 x 0.8 + 2 x 0.2 x 0.2 / 2) x 15.0 x 10.1 = 22373.520 kN,
// 1491.568 kN/m. The overturning case cuts at 0.670 x 1.05 = 0.7035, rounded +0.704.
TEST(CaissonSample, BuoyancyReportCutsAtTheResidualWaterLevel) {
  const Sample* caisson = find_sample("caisson");
  ASSERT_NE(caisson, nullptr);
  const qlv_test::SampleRun run = qlv_test::run_sample(*caisson);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  ASSERT_TRUE(run.outputs.count("program/09FURYOKU.PDT"));
  const std::vector<std::string> l = qlv_test::utf8_lines(run.outputs.at("program/09FURYOKU.PDT"));
  auto at = [&](const std::string& s) { return std::find(l.begin(), l.end(), s); };
  const double total = (12.0 * 12.17 + 2 * 1.0 * 0.8 + 2 * 0.2 * 0.2 / 2) * 15.0 * 10.1;
  auto per_m = at("01  1m当り浮力 (kN/m)  (L=15.000m)");
  ASSERT_LT(per_m + 1, l.end());
  EXPECT_EQ(*(per_m + 1), plat::fmt("02  %10.3f", total / 15.0));
  EXPECT_EQ(*(per_m - 4), plat::fmt("02  %10.3f", total)); // above x, moment and template
  EXPECT_LT(at("$M1  L.W.L.時 +0.000m (R.W.L.= +0.670m)"), per_m);
  EXPECT_NE(at("00     γ$SRWL$Z・RWL = 1.05 ×0.670 = +0.704 (m)"), l.end());
}

// Coverage sample, L.W.L. normal, Sec.2: the fill moment the pull-out check deducts is the
// difference of the point's weight moments with and without the fill, and the printed safety
// factor is (Wt + Mf) / Ph rounded down with the printed Wt and Ph.
TEST(CoverageSample, PullOutDeductsTheFillMomentOfTheWeightFiles) {
  const Sample* coverage = find_sample("coverage");
  ASSERT_NE(coverage, nullptr);
  const qlv_test::SampleRun run = qlv_test::run_sample(*coverage);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  // The W･X of the point's first row (case 0): column 12 of its CSV line.
  auto moment = [&](const std::string& file) {
    const auto lines = qlv_test::utf8_lines(run.outputs.at("program/" + file));
    for (const std::string& l : lines)
      if (l.rfind(",Sec.2 <", 0) == 0) {
        std::vector<std::string> col;
        std::size_t from = 0;
        for (std::size_t at; (at = l.find(',', from)) != std::string::npos; from = at + 1)
          col.push_back(l.substr(from, at - from));
        col.push_back(l.substr(from));
        return std::stod(col.at(12));
      }
    return 0.0;
  };
  const double wf = moment("検討点毎の自重.CSV") - moment("検討点毎の自重(中詰め控除).CSV");
  const auto t = qlv_test::utf8_lines(run.outputs.at("program/中詰め抜け出し.TXT"));
  ASSERT_GE(t.size(), 40u);
  EXPECT_EQ(t[1], "L.W.L.  +0.000(m) [常  時]    Sec.2 <  -6.000m 面 >");
  auto wt_at = std::find_if(t.begin(), t.end(),
                            [](const std::string& l) { return l.rfind("  Wt = ", 0) == 0; });
  ASSERT_NE(wt_at, t.end());
  double mv = 0, wfk = 0, ufk = 0, wt = 0;
  ASSERT_EQ(std::sscanf(wt_at->c_str(), "  Wt = %lf - ( %lf - %lf ) = %lf", &mv, &wfk, &ufk, &wt),
            4);
  EXPECT_DOUBLE_EQ(wfk, wf);
  EXPECT_NEAR(wt, mv - (wfk - ufk), 1e-9);
  auto ph_at =
      std::find_if(wt_at, t.end(), [](const std::string& l) { return l.rfind("  Ph = ", 0) == 0; });
  ASSERT_LT(ph_at + 6, t.end());
  double ph = 0;
  ASSERT_EQ(std::sscanf(ph_at->c_str(), "  Ph = %lf", &ph), 1);
  const double fs = std::floor((wt + 2160.288) / ph * 1000.0 + 1e-9) / 1000.0;
  EXPECT_EQ(*(ph_at + 4), plat::fmt("   F = ─────────── = %1.3f  ≧ 1.20  ... OK", fs));
}

// After a run every text file of the program folder (the shipped data, the calculation inputs
// and every output) and of the data folder (the project and what the run wrote beside it)
// decodes strictly as CP932.
// DT_PATH and the converter's parameter file hold file-system paths, which stay UTF-8.
TEST_P(SampleRunTest, EveryTextFileAfterTheRunIsCp932) {
  namespace fs = std::filesystem;
  std::vector<std::string> checked;
  const auto check = [&](const fs::path& file, const std::string& shown) {
    std::ifstream in(file, std::ios::binary);
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    if (head.find('\0') != std::string::npos)
      return; // a program
    const std::string bytes = head + std::string(std::istreambuf_iterator<char>(in), {});
    if (bytes.find('\0') != std::string::npos)
      return;
    checked.push_back(shown);
    if (plat::cp932_to_utf8(bytes))
      return;
    std::size_t line = 1, from = 0;
    for (std::size_t at; (at = bytes.find('\n', from)) != std::string::npos; from = at + 1, ++line)
      if (!plat::cp932_to_utf8(bytes.substr(from, at - from)))
        break;
    ADD_FAILURE() << shown << " does not decode as CP932 at line " << line;
  };
  const qlv_test::SampleRun run =
      qlv_test::run_sample(GetParam(), [&](const fs::path& program, const fs::path& data) {
        for (const auto& e : fs::directory_iterator(program)) {
          const std::string name = e.path().filename().string();
          if (e.is_regular_file() && name != "DT_PATH" && name != "DXF_CONV.TMP")
            check(e.path(), "program/" + name);
        }
        for (const auto& e : fs::directory_iterator(data))
          if (e.is_regular_file())
            check(e.path(), "data/" + e.path().filename().string());
      });
  ASSERT_EQ(run.exit_code, 0) << run.err;
  // The check saw the outputs, not only the shipped files.
  for (const char* name : {"program/VNQRES.DAT", "program/検討点毎の土圧.CSV",
                           "program/地表面形状の座標.CSV", "program/SYSVER.DAT"})
    EXPECT_NE(std::find(checked.begin(), checked.end(), name), checked.end()) << name;
}

TEST_P(SampleRunTest, EndsNormallyAndMatchesItsGoldenCopies) {
  const Sample& s = GetParam();
  qlv_test::SampleRun run = qlv_test::run_sample(s);
  ASSERT_EQ(run.prepare_messages, "");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  // Until every stage computes, the end message lists what was left out instead.
  EXPECT_TRUE(run.err.find("<END> 常時／地震時 正常終了しました。") != std::string::npos ||
              run.err.find("<Warning> 次の計算は未実装のため行われていません。") !=
                  std::string::npos)
      << run.err;
  EXPECT_EQ(run.err.find("<error>"), std::string::npos) << run.err;
  EXPECT_EQ(run.outputs["program/mode.flg"], "0\r\n");
  for (const char* name :
       {"program/VNQRES.DAT", "program/VNQHSK.DAT", "program/00CHKLST.PDT", "program/PSF.CSV"})
    EXPECT_TRUE(run.outputs.count(name)) << name << " not written";
  // The golden copies keep text files only.
  for (const auto& [name, bytes] : run.outputs)
    EXPECT_EQ(bytes.find('\0'), std::string::npos) << name << " is not a text file";

  const auto actual = qlv_test::normalise_outputs(run.outputs);
  const auto dir = qlv_test::golden_root() / s.id;
  if (qlv_test::update_golden_requested()) {
    qlv_test::write_golden(dir, actual);
    return;
  }
  const auto diffs = qlv_test::golden_differences(qlv_test::read_golden(dir), actual);
  EXPECT_TRUE(diffs.empty()) << join(diffs) << "If the change is intended, regenerate with "
                             << "tools/update_golden.sh and review the diff.";
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleRunTest,
                         ::testing::ValuesIn(qlv::samples::AllSamples().begin(),
                                             qlv::samples::AllSamples().end()),
                         [](const ::testing::TestParamInfo<Sample>& info) {
                           return std::string(info.param.id);
                         });

} // namespace
