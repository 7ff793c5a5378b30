// Each sample runs through the engine as the main window would start it, and every file the run
// writes equals its golden copy (run date and time aside).
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>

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

bool warns_of(const qlv_test::SampleRun& run, const std::string& what) {
  return run.err.find("・" + what) != std::string::npos;
}

bool ends_with(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A figure drawn within a sheet frame (its first four records, a closed rectangle in the frame
// pen) keeps every line and every text position inside that frame. A figure that begins with a
// drawn outline in the ordinary pen (the wall of the ground-reaction figures) has no frame.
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

// Until a run warns that a drawing is still missing, its figures are complete: every figure
// lies within its sheet, and every figure a report names is in a figure set.
TEST_P(SampleRunTest, FiguresAreCompleteUnlessTheRunSaysSo) {
  const qlv_test::SampleRun run = qlv_test::run_sample(GetParam());
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const bool conditions_unbuilt = warns_of(run, "入力条件図の上載荷重・地表面");
  const bool weight_figures_unbuilt = warns_of(run, "自重・浮力の図");
  std::set<std::string> figures;
  for (const auto& [name, bytes] : run.outputs) {
    if (!ends_with(name, ".PZA"))
      continue;
    const qlv_test::PzaFile set = qlv_test::parse_pza(bytes);
    for (const qlv_test::Figure& f : set.figures)
      figures.insert(f.name);
    if (!(conditions_unbuilt && name == "program/01SKJKN.PZA"))
      expect_inside_frames(name, set);
  }
  if (!weight_figures_unbuilt && run.outputs.count("program/08JIJYU.PDT"))
    for (const std::string& line : qlv_test::utf8_lines(run.outputs.at("program/08JIJYU.PDT")))
      if (line.rfind("$", 0) == 0 && ends_with(line, ".PZK")) {
        const std::string name = line.substr(line.find_last_of(' ') + 1);
        EXPECT_TRUE(figures.count(name)) << name << " is named but in no figure set";
      }
}

// The coverage sample's cap, 3.5 m wide and 2 m high with its upper back corner chamfered
// 0.5 by 0.5 (area 7 - 0.125 = 6.875 m2), weighs 24.0 kN/m3 above the residual water level and
// 24.5 below it: the weight stage cuts it at each tide row's level.
TEST(CoverageSample, CapWeighsWetAboveAndSaturatedBelowTheWater) {
  const Sample* coverage = nullptr;
  for (const Sample& s : qlv::samples::AllSamples())
    if (std::string(s.id) == "coverage")
      coverage = &s;
  ASSERT_NE(coverage, nullptr);
  const qlv_test::SampleRun run = qlv_test::run_sample(*coverage);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  ASSERT_TRUE(run.outputs.count("program/壁体重量.CSV"));
  // Below a level h up to 1.5 the cap is 3.5 h; above 1.5 the chamfer narrows it by (y - 1.5).
  struct Row {
    const char* head;
    double below;
  };
  const Row rows[] = {
      {"L.W.L時  RWL=  +0.600m", 3.5 * 0.6},                             // 2.1
      {"H.W.L時  RWL=  +1.800m", 3.5 * 1.5 + 3.5 * 0.3 - 0.3 * 0.3 / 2}, // 5.25 + 1.005 = 6.255
      {"任意潮位時  RWL=  +1.200m", 3.5 * 1.2},                          // 4.2
  };
  const std::vector<std::string> lines =
      qlv_test::utf8_lines(run.outputs.at("program/壁体重量.CSV"));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.head);
    const double expected = (6.875 - row.below) * 24.0 + row.below * 24.5;
    // 166.050 at +0.6, 168.128 at +1.8, 167.100 at +1.2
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
    EXPECT_NEAR(w, expected, 0.0005) << *per_m;
  }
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
