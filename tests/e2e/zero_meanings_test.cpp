// Values of 0 that the calculation gives a meaning run to a normal end, as they did before the
// table of input domains: the check before a run passes them (or asks, and Yes goes on), QLVCAL
// ends with code 0, and the reports show what the calculation makes of them, by hand.
//  - Bond stresses τa and τ below 0.0001 skip their anchorage lengths (anchor method, step 10):
//    a length dropped from a requirement, which the check asks about.
//  - A chamber's fill layer of sea water (γ' 0) or a void (γ = γ' = 0): the layers of a chamber
//    add up to its fill height, so such a layer is how a chamber is left partly filled or
//    ballasted; the caisson weighs a layer by its saturated weight and lifts it by γ - γ'. A void
//    is asked about (a thickness typed with its unit weights left blank looks the same).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "main/check/input_check.h"
#include "main/project/project.h"
#include "platform/cp932.h"
#include "platform/messages.h"
#include "rules/relations/blocks.h"
#include "rules/relations/loads.h"
#include "rules/relations/relation.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;

double r3(double v) {
  return std::round(v * 1000.0) / 1000.0;
}

// The report as UTF-8 text.
std::string report(const fs::path& program, const char* name) {
  return plat::sj_to_utf8_lossy(qlv_test::read_text(program / name));
}

// The number on the first line after `from` in text that begins with `tag` ("03").
double number_after(const std::string& text, size_t from, const std::string& tag) {
  const size_t at = text.find("\n" + tag + " ", from);
  return at == std::string::npos ? NAN : std::strtod(text.c_str() + at + 1 + tag.size(), nullptr);
}

// The total per metre (weight, or buoyancy in the buoyancy report) and the unit weight of the
// first member of a piece of a weight or buoyancy report.
struct PieceFigures {
  double per_metre = NAN;
  double gamma = NAN;
};
PieceFigures piece(const std::string& text, const std::string& name) {
  PieceFigures f;
  const size_t at = text.find("《" + name + "》");
  if (at == std::string::npos)
    return f;
  f.gamma = number_after(text, at, "05");
  const size_t metre = text.find("1m当り", at);
  if (metre != std::string::npos)
    f.per_metre = number_after(text, metre, "03");
  return f;
}

// The fill of the caisson sample's chambers below the cover: nx × ny chambers of cx × cy, the
// layer t high on the bottom slab, with haunches a in every corner (the members of the caisson
// weight routine).
double caisson_fill_per_metre(const qlv::BlkRec& k, int layer, double gamma) {
  const int n = k.KsnCellCntX * k.KsnCellCntY;
  const double cx = k.KsnCellX[0], cy = k.KsnCellY[0], t = k.KsnLyrT[layer][0], a = k.KsnHaunch;
  const double members[][2] = {
      {cx * cy * t, 1.0 * n},               // the prism
      {a * a * t / 2, -4.0 * n},            // vertical haunches
      {(cx - 2 * a) * a * a / 2, -2.0 * n}, // haunches on the slab across
      {a * (cy - 2 * a) * a / 2, -2.0 * n}, // and along
      {a * a * a / 3, -4.0 * n},            // corner haunches
  };
  double w = 0;
  for (const auto& m : members)
    w += r3(r3(m[0] * std::fabs(m[1])) * gamma) * (m[1] < 0 ? -1 : 1);
  return r3(w / k.KsnL);
}

struct Outcome {
  int check = -1;          // the check before a run
  std::string check_texts; // its messages
  int boxes = 0;
  qlv_test::RunResult engine;
};

Outcome run(const char* sample, const std::function<void(qlv::Project&)>& change,
            const std::function<void(const fs::path&)>& look) {
  Outcome r;
  qlv_test::ChangedSample s = qlv_test::build_changed_sample(sample, change);
  if (!s.project)
    return r;
  qlv::MessageRecorder msg;
  r.check = qlv::CheckInputData(*s.project, msg);
  for (const auto& e : msg.entries)
    r.check_texts += e.caption + ": " + e.text + "\n";
  r.boxes = static_cast<int>(msg.entries.size());
  qlv_test::ProgramFolder program;
  qlv_test::TempDir data;
  if (!qlv_test::write_run_inputs(s, program.path(), data.path(), msg))
    return r;
  r.engine = qlv_test::run_engine(program.path());
  look(program.path());
  return r;
}

// A normal end: code 0, and no message but the notice of a negative base reaction, which a
// lighter wall may have; the check before a run silent, or asking only the question `asked`
// (answered Yes).
void expect_normal_end(const Outcome& r, const eng::Relation* asked = nullptr) {
  EXPECT_EQ(r.check, 0) << r.check_texts;
  if (asked) {
    EXPECT_EQ(r.boxes, 1) << r.check_texts;
    EXPECT_EQ(r.check_texts.rfind(std::string(asked->caption) + ": " + asked->head, 0), 0u)
        << r.check_texts;
  } else {
    EXPECT_EQ(r.check_texts, "");
  }
  EXPECT_EQ(r.engine.exit_code, 0) << r.engine.err;
  std::string err = r.engine.err;
  const std::string notice = "<error> 底面反力値がマイナスとなるケースがありました。";
  if (const size_t at = err.find(notice); at != std::string::npos)
    err.erase(at, notice.size());
  EXPECT_EQ(err.find("<error>"), std::string::npos) << r.engine.err;
}

TEST(ZeroMeanings, BondStressesBelowTheirLimitSkipTheirAnchorageLengths) {
  struct Case {
    const char* what;
    double tau_a, tau;
    std::vector<std::string> lines; // in 13ANKAR.PDT
  } cases[] = {
      // Both lengths skipped: 0 m, below the minimum of 3.0 m, which is taken.
      {"τa and τ 0",
       0,
       0,
       {"02   12.7\r\n03   0.00\r\n04       0.0\r\n", "04   0.00\r\n05       0.0\r\n",
        "01     定着長       0.0 (m)\r\n02     最小定着長   3.0 (m)\r\n"
        "03     したがって、定着長  3.0 (m)\r\n"}},
      // The body's length skipped; the tendon's, at most Tas 73.2 kN of the chosen anchor over
      // π × 12.7 mm × 1.6 N/mm2 = 1146.7 mm, rounded up to 0.5 m stays below the minimum 3.0 m.
      {"τ 0", 1.6, 0, {"04   0.00\r\n05       0.0\r\n", "03     したがって、定着長  3.0 (m)\r\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string ankar;
    const Outcome r = run(
        "coverage",
        [&](qlv::Project& p) {
          ASSERT_EQ(p.AnkaOn, 1);
          p.AnkaTauA = c.tau_a;
          p.AnkaTau = c.tau;
        },
        [&](const fs::path& program) { ankar = report(program, "13ANKAR.PDT"); });
    expect_normal_end(r, &eng::rel::anchor_bond_zero);
    for (const std::string& line : c.lines)
      EXPECT_NE(ankar.find(line), std::string::npos) << line << "\n" << ankar;
  }
}

TEST(ZeroMeanings, ChamberFillOfSeaWaterOrVoid) {
  struct Case {
    const char* what;
    qlv::Arr<double, 3> gammas; // saturated, wet, submerged of the sand below the cover
  } cases[] = {
      // Weighed by γ 10.1 and lifted by 10.1 - 0: no net weight below the water. The wet
      // weight is never read by the caisson.
      {"sea water", {10.1, -18, 0}},
      // Weighs and lifts nothing: no piece of weight.
      {"void", {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string weight, buoyancy;
    double expected = NAN;
    const Outcome r = run(
        "caisson",
        [&](qlv::Project& p) {
          qlv::BlkRec& k = p.BlkDat[0];
          ASSERT_EQ(k.Kind, qlv::kKindCaisson);
          ASSERT_EQ(k.KsnLyrName[1], "中詰砂");
          k.KsnLyrGammaSat[1] = c.gammas[0];
          k.KsnLyrGammaWet[1] = c.gammas[1];
          k.KsnLyrGammaSub[1] = c.gammas[2];
          expected = caisson_fill_per_metre(k, 1, c.gammas[0]);
        },
        [&](const fs::path& program) {
          weight = report(program, "08JIJYU.PDT");
          buoyancy = report(program, "09FURYOKU.PDT");
        });
    // A layer with its thickness and no unit weight is asked about: an empty chamber may be meant.
    expect_normal_end(r, c.gammas[0] == 0 ? &eng::rel::fill_layer_weightless : nullptr);
    if (c.gammas[0] == 0) {
      EXPECT_EQ(weight.find("《A:中詰砂》"), std::string::npos);
      EXPECT_EQ(buoyancy.find("《A:中詰砂》"), std::string::npos);
      continue;
    }
    const PieceFigures w = piece(weight, "A:中詰砂"), b = piece(buoyancy, "A:中詰砂");
    EXPECT_DOUBLE_EQ(w.gamma, c.gammas[0]);
    EXPECT_DOUBLE_EQ(b.gamma, c.gammas[0] - c.gammas[2]);
    EXPECT_DOUBLE_EQ(w.per_metre, expected);
    EXPECT_DOUBLE_EQ(b.per_metre, expected);
  }
}

// A cellular block's chamber left void weighs nothing and lifts nothing; the fill pull-out check
// runs on the remaining loads.
TEST(ZeroMeanings, CellularChamberLeftVoid) {
  std::string weight;
  const Outcome r = run(
      "coverage",
      [](qlv::Project& p) {
        qlv::BlkRec& k = p.BlkDat[0];
        ASSERT_EQ(k.Kind, qlv::kKindCellular);
        k.KsnLyrGammaSat[0] = k.KsnLyrGammaWet[0] = k.KsnLyrGammaSub[0] = 0;
      },
      [&](const fs::path& program) { weight = report(program, "08JIJYU.PDT"); });
  expect_normal_end(r, &eng::rel::fill_layer_weightless);
  EXPECT_NE(weight.find("《A:セルラーブロック》"), std::string::npos);
  EXPECT_EQ(weight.find("《A:中詰石》"), std::string::npos) << "a void is no piece of weight";
}

} // namespace
