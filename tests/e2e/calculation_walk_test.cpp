// The calculations over every numeric field of the four calculation-input files that a run puts
// to work: in some walked project where it is in use, moving the field changes a result of the
// whole run, some output other than those that print the input back. A field that changes no
// result in any walked project fails by its layout name: a field read, shown and checked but left
// out of the calculation that should read it. A field that no calculation reads in any project is
// not in use (input_field_kinds.cpp says why).
//
// The engine runs in this process. Each field is moved only until it has changed a result, most
// in the first project; the fields are dealt to the shards by their names. Besides the walked
// projects this walk looks at variants of them that reach rules no walked project reaches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "main/check/input_check.h"
#include "main/project/block_outline.h"
#include "platform/text_file.h"
#include "tests/e2e/field_moves.h"
#include "tests/e2e/input_domain_layout.h"
#include "tests/e2e/relation_finding.h"
#include "tests/e2e/support/walk_projects.h"

namespace {

using input_layout::Kind;

constexpr int kShards = 6;
constexpr int kElementsPerProject = 16;

// A field's shard, by its name.
int shard_of(const std::string& name) {
  std::uint32_t h = 2166136261u; // FNV-1a
  for (unsigned char c : name)
    h = (h ^ c) * 16777619u;
  return static_cast<int>(h % kShards);
}

// The outputs that print the input back as it was given: a value shows there whether or not a
// calculation reads it, so they prove nothing of a calculation. Everything else counts: the
// reports and CSV files of the stages, the figures (they draw the loads computed), the results
// for the main program, the run's messages, and the exports to the slope-stability and caisson
// programs, which compute with what they carry.
bool echoes_input(const std::string& output) {
  const std::string name = output.substr(output.find('/') + 1);
  // The input check list: its text pages, their count and the report made of them.
  if (name == "CHKLIST.TMP" || name == "CHKCNT.TMP" || name == "00CHKLST.PDT" ||
      (name.rfind("CHKLST", 0) == 0 && name.size() > 4 && name.substr(name.size() - 4) == ".PFM"))
    return true;
  // The partial-factor list as the dialog holds it.
  if (name == "PSF.CSV")
    return true;
  // The input-conditions report: the tides, the surcharges, the seismic coefficients and the
  // required safety factors or the partial-factor list as given.
  return name == "01SKJKN.PDT";
}

// The steps that write them alone, left out of the runs.
const std::set<std::string> kEchoWriters = {"write_chklst", "write_psf_csv"};

std::optional<qlv_test::OutputSet> results(std::optional<qlv_test::OutputSet> outputs) {
  if (outputs)
    std::erase_if(*outputs, [](const auto& o) { return echoes_input(o.first); });
  return outputs;
}

// Fields in use that change no result of any walked project yet, by the statement's name, with
// what is missing: open work (no walked project reaching the rule that reads the field, or a value
// the engine judges that no calculation reads), not a field to leave out. Each is moved at its
// first element in every project that puts it in use and fails once that changes a result, so the
// list shrinks.
struct Open {
  const char* name;
  const char* missing;
};
const std::vector<Open> kNotYetShown = {};

const Open* open_entry(const std::string& name) {
  for (const Open& o : kNotYetShown)
    if (name == o.name)
      return &o;
  return nullptr;
}

// Projects this walk alone looks at besides the walked ones: a change of one of them that
// reaches a rule no walked project reaches, with the fields that rule reads. A variant moves
// those fields alone; the others are the walked project's.
struct Variant {
  const char* id;
  const char* walked; // the walked project it changes
  std::vector<std::string> fields;
  void (*change)(qlv::Project&);
};
const Variant kVariants[] = {
    // The sand of the SCP section under a mound as deep as the fishing-port bearing check takes.
    {"coverage_scp_mound",
     "coverage_scp",
     {"Jb2ReactionSw"},
     [](qlv::Project& p) {
       p.JbDat[1].Ds = {1.5, 0.0};
     }},
    // The passive fill's part above L.W.L. converted by γ/γ'.
    {"coverage_scp_fp_conv",
     "coverage_scp",
     {"PpDat.Gamma"},
     [](qlv::Project& p) { p.PpFpConv = 0; }},
    // The standing wave at every tide row, from the wave period at the first two and from the
    // given wave length at the third: the sea bed below the wall's base. The uplift's rule 1
    // (pu on every plane), whose moves by one stay among the rules the engine takes.
    {"l_block_standing",
     "l_block_every_case",
     {"WaveT", "WaveL", "WaveLenSw", "WaveZa", "WaveZb", "PuRule"},
     [](qlv::Project& p) {
       p.PuRule = 1;
       p.WaveFormula = 1;
       for (int t = 0; t < 3; ++t)
         p.WaveZa[t] = -4.0;
     }},
    // A backfill wall friction that turns the earth pressure negative.
    {"l_block_negative",
     "l_block",
     {"DoatsuNegZero"},
     [](qlv::Project& p) {
       p.HaimenDelta[0] = {-20.0, -20.0};
     }},
    // The mound's unit weight below that of the layer under it.
    {"l_block_light_mound",
     "l_block",
     {"JbNqGammaSw"},
     [](qlv::Project& p) {
       p.JbDat[0].GammaC = {17.0, 9.0};
       p.JbEdit = p.JbDat;
     }},
    // The bearing factors Nr and Nq given.
    {"l_block_given_factors",
     "l_block",
     {"JbNr", "JbNq"},
     [](qlv::Project& p) {
       p.JbDat[0].NrNqSw = 0;
       p.JbEdit = p.JbDat;
     }},
    // The caisson's footing haunch pitched along its length.
    {"caisson_hachi",
     "caisson",
     {"KsnHachiDrop"},
     [](qlv::Project& p) {
       p.BlkDat[0].KsnHachiOn = 1;
       p.BlkDat[0].KsnHachi = {0.5, 1.0, 0.2, 0.1, 0.1};
       qlv::CalcBlkOutline(p, 0);
     }},
    // The bollard pull with a vertical part, and a force given by its moments.
    {"caisson_forces",
     "caisson",
     {"GaiX", "GaiMV", "GaiMH"},
     [](qlv::Project& p) {
       for (int c : {0, 3}) {
         p.GaiDat[0][c].V = 20.0;
         qlv::GaiRec& f = p.GaiDat[1][c];
         f.Name = "係船柱";
         f.V = 10.0, f.H = 5.0;
         f.MSw = 1;
         f.MV = 40.0, f.MH = 30.0;
         f.Use[0] = 1;
         p.GaiCnt[c] = 2;
       }
     }},
    // L.W.L. below the cellular block's fill: its part above the water weighs wet.
    {"coverage_low_tide",
     "coverage",
     {"KsnLyrGammaWet"},
     [](qlv::Project& p) {
       p.CaseTide[0] = -1.0, p.CaseRwl[0] = -0.5;
       p.JknTideOld[1] = p.CaseTide[0], p.JknTideOld[2] = p.CaseRwl[0];
     }},
    // The block wall's rectangle A keeping the vertices of a polygon beside its width and height
    // (element 0): its kind moved to a polygon weighs the 4 x 2.5 block with its top falling to
    // 2.0 at its front. A count of the rectangle's own, or its unset vertices, weigh no block.
    {"block_wall_rect_vertices",
     "block_wall",
     {"Kind"},
     [](qlv::Project& p) {
       qlv::BlkRec& b = p.BlkDat[0];
       const double xs[] = {4.0, 4.0, 0.0, 0.0}, ys[] = {2.5, 0.0, 0.0, 2.0};
       for (int i = 0; i < 4; ++i)
         b.NinVtxX[i] = xs[i], b.NinVtxY[i] = ys[i];
       b.NinVtxCnt = 4;
     }},
    // The catalogue block mirrored, and a second shape in the table with its centroid elsewhere.
    {"coverage_mirrored",
     "coverage",
     {"shape B", "ShbIdx"},
     [](qlv::Project& p) {
       p.BlkDat[1].ShbMirror = 1;
       qlv::CalcBlkOutline(p, 1);
       p.ShbDat[1] = p.ShbDat[0];
       p.ShbDat[1].Name += "B";
       p.ShbDat[1].Gx += 0.25;
       p.ShbCnt = 2;
     }},
};

// A walked project, or a variant with the fields it moves.
struct Walked {
  std::string id;
  const Variant* variant = nullptr;
};
std::vector<Walked> walked() {
  std::vector<Walked> out;
  // The variants first: a field they are there for is moved in no walked project after it has
  // changed a result there.
  for (const Variant& v : kVariants)
    out.push_back({v.id, &v});
  for (const char* id : qlv_test::WalkedIds())
    out.push_back({id});
  return out;
}

class CalculationWalk : public testing::TestWithParam<int> {};

TEST_P(CalculationWalk, EveryFieldInUseChangesAResultInSomeProject) {
  std::set<std::string> shown;
  std::map<std::string, std::string> unseen; // field -> where it was first tried
  std::set<const Open*> open_used;           // in use in some project
  for (const auto& [id, variant] : walked()) {
    auto moves = [&](const std::string& name) {
      return shard_of(name) == GetParam() && !shown.count(name) &&
             (!variant || std::count(variant->fields.begin(), variant->fields.end(), name));
    };
    if (variant && std::none_of(variant->fields.begin(), variant->fields.end(), moves))
      continue;
    SCOPED_TRACE(id);
    auto s = variant ? qlv_test::build_walked(variant->walked, variant->change)
                     : qlv_test::build_walked(id);
    ASSERT_NE(s.project, nullptr);
    // A variant is a wall an engineer may compute: the check before a run lets it through as the
    // walked ones, with no question.
    if (variant) {
      qlv::MessageRecorder msg;
      EXPECT_EQ(qlv::CheckInputData(*s.project, msg), 0);
      for (const auto& e : msg.entries)
        ADD_FAILURE() << e.caption << ": " << e.text;
    }
    qlv_test::InProcessRuns runs(s);
    ASSERT_TRUE(runs.ok());
    const auto& files = runs.inputs();
    const input_layout::FieldKinds kinds = input_layout::field_kinds(files);
    const std::map<input_layout::FieldKey, std::string> names = input_layout::layout_fields(files);
    std::optional<qlv_test::OutputSet> base;
    std::map<std::string, int> tried;     // elements of each field moved in this project
    std::map<std::string, bool> shifting; // counts whose moves shift the lines after them
    for (const auto& [key, field] : kinds.fields) {
      const auto& [file, line, position] = key;
      const auto named = names.find(key);
      if (!field.used || named == names.end())
        continue;
      const std::string& name = named->second;
      if (!moves(name))
        continue;
      const Open* open = open_entry(name);
      if (open)
        open_used.insert(open);
      // A count that moves the lines after it changes what its rows hold: judged by them, in
      // this project, as its first element tells.
      if (field.kind == Kind::count) {
        const auto [at, first] = shifting.try_emplace(name, false);
        if (first)
          at->second = field_moves::shifts_lines(files, key, kinds);
        if (at->second)
          continue;
      }
      // The first elements of a field in a project show what its rows do there; an open one's
      // first alone.
      if (++tried[name] > (open ? 1 : kElementsPerProject))
        continue;
      if (!base) {
        base = results(runs.run("", "", kEchoWriters));
        ASSERT_TRUE(base.has_value()) << "the project did not compute";
      }
      const std::vector<std::string> lines = plat::split_lines(files.at(file));
      bool changed = false, read = false;
      // Every move until one changes a result: a calculation may keep a value within a bound.
      for (double d : field_moves::moves_of(field.kind)) {
        const auto moved = results(
            runs.run(file, field_moves::moved_file(lines, line, position, d), kEchoWriters));
        if (!moved)
          continue;
        read = true;
        changed = *moved != *base;
        if (changed)
          break;
      }
      // A count whose every move the reader refuses sizes the lines after it as the reader takes
      // them: judged by the rows it counts, as above.
      if (field.kind == Kind::count && !read)
        continue;
      if (changed) {
        EXPECT_FALSE(open) << name << " changes a result now (" << id << " " << file << " line "
                           << line << " item " << position << "): take it off kNotYetShown";
        shown.insert(name);
        unseen.erase(name);
      } else if (!open && !unseen.count(name)) {
        unseen[name] = id + " " + file + " line " + std::to_string(line) + " item " +
                       std::to_string(position) + (read ? "" : " (no move was read)");
      }
    }
  }
  for (const auto& [name, where] : unseen)
    ADD_FAILURE() << name << " (" << where << ") changes no result of any walked project";
  for (const Open& o : kNotYetShown)
    EXPECT_TRUE(shard_of(o.name) != GetParam() || open_used.count(&o))
        << o.name << " is in use in no walked project";
}

INSTANTIATE_TEST_SUITE_P(Shards, CalculationWalk, testing::Range(0, kShards));

} // namespace
