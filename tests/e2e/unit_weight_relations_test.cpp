// The unit weights of every material, found from the file layouts (input_domain_layout.h): for
// each group of one material's unit weights that a sample's run uses, one submerged weight
// equal to a weight in air or saturated (γ' = γ). Set so in the calculation-input files by hand,
// QLVCAL stops naming the file, the line and the item of the submerged weight; set so in the
// project, the check before a run stops in a box of the page where the weights are typed; a pair
// the run does not weigh against each other (a ground section's γb or γc that its type's bearing
// check reads neither of, or one of beside the other left 0) stops neither. Then each weight in
// air set to 0 with the submerged one kept: a stop where the layout holds it positive or where it
// is the saturated one (the buoyancy γsat − γ' turns negative); nothing where the run does not
// read it (a ground's); otherwise a question naming the item where the material reaches above the
// lowest residual water level, judged from the file's levels, and no new question where it lies
// wholly below. A group of the layouts that no relation judges fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "main/check/input_check.h"
#include "platform/messages.h"
#include "platform/text_file.h"
#include "tests/e2e/input_domain_layout.h"
#include "tests/e2e/relation_finding.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/e2e/support/walk_projects.h"
#include "tests/support/program_folder.h"
#include "tools/samples/sample_projects.h"

namespace {

namespace fs = std::filesystem;
using input_layout::FileItem;
using input_layout::Material;
using input_layout::UnitWeightGroup;

constexpr const char* kFiles[] = {"VNQJKN.CAL", "VNQBLK.CAL", "VNQKNT.CAL", "VNQDAP.CAL"};

std::string& item_text(std::vector<std::string>& lines, FileItem at, size_t* start, size_t* len) {
  std::string& line = lines.at(static_cast<size_t>(at.line - 1));
  size_t from = 0;
  for (int k = 1; k < at.position; ++k)
    from = line.find(',', from) + 1;
  const size_t end = line.find(',', from);
  *start = from;
  *len = (end == std::string::npos ? line.size() : end) - from;
  return line;
}

std::string item(std::vector<std::string> lines, FileItem at) {
  size_t start = 0, len = 0;
  return item_text(lines, at, &start, &len).substr(start, len);
}

void set_item(std::vector<std::string>& lines, FileItem at, const std::string& text) {
  size_t start = 0, len = 0;
  item_text(lines, at, &start, &len).replace(start, len, text);
}

std::string join_crlf(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines)
    out += l + "\r\n";
  return out;
}

// The pair of the group in the project, in air (or saturated) at position `air` of the group,
// as its page stores them; false for a group the test knows no page of.
bool PairInProject(qlv::Project& p, const UnitWeightGroup& g, size_t air, double*& in_air,
                   double*& sub) {
  const int i = g.index, j = g.sub;
  const size_t other = air == 0 ? 0 : 2; // wet, or saturated
  switch (g.material) {
  case Material::backfill:
    in_air = &p.HaimenGamma[0][other], sub = &p.HaimenGamma[0][1];
    return true;
  case Material::backfill_layer:
    in_air = &p.KntDat[i].LyrGamma[j][other], sub = &p.KntDat[i].LyrGamma[j][1];
    return true;
  case Material::ground: {
    auto& v = j == 0 ? p.JbDat[i].GammaA : j == 1 ? p.JbDat[i].GammaB : p.JbDat[i].GammaC;
    in_air = &v[0], sub = &v[1];
    return true;
  }
  case Material::embankment:
    in_air = &p.MoritsuchiLayGamma[i], sub = &p.MoritsuchiLayGammaW[i];
    return true;
  case Material::pull_out_row:
    in_air = &p.SnakaGamma[i], sub = &p.SnakaGammaW[i];
    return true;
  case Material::block: {
    qlv::BlkRec& b = p.BlkDat[i];
    double* v = b.Kind == qlv::kKindPolygon || b.Kind == qlv::kKindRect       ? b.NinGamma.data()
                : b.Kind == qlv::kKindCaisson || b.Kind == qlv::kKindCellular ? b.KsnGamma.data()
                : b.Kind == qlv::kKindLbk                                     ? b.LbkGamma.data()
                : b.Kind == qlv::kKindShb                                     ? b.ShbGamma.data()
                                                                              : nullptr;
    if (!v)
      return false;
    in_air = &v[b.Kind == qlv::kKindPolygon || b.Kind == qlv::kKindRect ? other : 0];
    sub = &v[1];
    return true;
  }
  case Material::passive_fill:
    in_air = &p.PpDat[i].Gamma, sub = &p.PpDat[i].GammaW;
    return true;
  case Material::fill_layer: {
    qlv::BlkRec& b = p.BlkDat[i];
    const bool lbk = b.Kind == qlv::kKindLbk;
    in_air = air == 0 ? &(lbk ? b.LbkLyrGammaSat : b.KsnLyrGammaSat)[j]
                      : &(lbk ? b.LbkLyrGammaWet : b.KsnLyrGammaWet)[j];
    sub = &(lbk ? b.LbkLyrGammaSub : b.KsnLyrGammaSub)[j];
    return true;
  }
  }
  return false;
}

// γ' = γ: the submerged weight raised to the one in air; where that one is 0, it raised to
// the submerged one; a void (0 and 0) filled with 1 and 1.
template <class T, class Positive> void Break(T& air, T& sub, Positive positive, T one) {
  if (positive(air))
    sub = air;
  else if (positive(sub))
    air = sub;
  else
    air = sub = one;
}

// The word the main program's line names the item by.
std::string ItemWord(const UnitWeightGroup& g) {
  switch (g.material) {
  case Material::pull_out_row:
    return "載荷重" + std::to_string(g.index + 1);
  case Material::fill_layer:
    return "第" + std::to_string(g.sub + 1) + "層";
  default:
    return "";
  }
}

bool ReachesAboveWater(const UnitWeightGroup& g, std::optional<double> rwl) {
  const std::optional<double> water = g.water ? g.water : rwl;
  for (const input_layout::Extent& e : g.extent)
    if (water && e.top - std::max(e.bottom, *water) >= 0.0001)
      return true;
  return false;
}

// The boxes of the check before a run on a sample changed in the project.
qlv::MessageRecorder CheckOf(const char* id, const std::function<void(qlv::Project&)>& change,
                             int* result) {
  qlv_test::ChangedSample s = qlv_test::build_walked(id);
  qlv::MessageRecorder msg;
  change(*s.project);
  *result = qlv::CheckInputData(*s.project, msg);
  return msg;
}

std::vector<std::string> QuestionsOn(const qlv::MessageRecorder& msg, const std::string& page) {
  std::vector<std::string> out;
  for (const auto& e : msg.entries)
    if (e.question && e.caption.rfind(page, 0) == 0)
      out.push_back(e.text);
  return out;
}

class UnitWeightWalk : public ::testing::TestWithParam<const char*> {};

TEST_P(UnitWeightWalk, EveryMaterialsSubmergedWeightAtItsWeightInAirStops) {
  const char* id = GetParam();
  qlv_test::ChangedSample base = qlv_test::build_walked(id);
  ASSERT_NE(base.project, nullptr);
  std::map<std::string, std::string> files;
  {
    qlv_test::ProgramFolder program;
    qlv_test::TempDir data;
    qlv::MessageRecorder msg;
    ASSERT_TRUE(qlv_test::write_run_inputs(base, program.path(), data.path(), msg));
    for (const char* f : kFiles)
      files[f] = qlv_test::read_text(program.path() / f);
  }
  const std::vector<UnitWeightGroup> groups = input_layout::unit_weight_groups(files);
  ASSERT_FALSE(groups.empty());
  const input_layout::LayoutDomains domains(files);
  const std::optional<double> rwl = input_layout::lowest_rwl(files);
  int base_result = 0;
  const qlv::MessageRecorder baseline = CheckOf(
      id, [](qlv::Project&) {}, &base_result);
  ASSERT_EQ(base_result, 0) << "the sample as it is does not pass the check before a run";
  bool ran_engine = false;

  for (const UnitWeightGroup& g : groups)
    for (size_t a = 0; a < g.in_air.size(); ++a) {
      SCOPED_TRACE(
          g.file + " line " + std::to_string(g.submerged.line) + " item " +
          std::to_string(g.submerged.position) + " " +
          input_layout::layout_field(files, {g.file, g.submerged.line, g.submerged.position}) +
          " against line " + std::to_string(g.in_air[a].line) + " item " +
          std::to_string(g.in_air[a].position) + " " +
          input_layout::layout_field(files, {g.file, g.in_air[a].line, g.in_air[a].position}));
      // QLVCAL on the files with the one item changed by hand.
      {
        std::vector<std::string> lines = plat::split_lines(files.at(g.file));
        std::string air = item(lines, g.in_air[a]), sub = item(lines, g.submerged);
        Break(
            air, sub, [](const std::string& t) { return std::stod(t) > 0; }, std::string("1.0"));
        set_item(lines, g.in_air[a], air);
        set_item(lines, g.submerged, sub);
        qlv_test::ChangedSample s = qlv_test::build_walked(id);
        qlv_test::ProgramFolder program;
        qlv_test::TempDir data;
        qlv::MessageRecorder msg;
        ASSERT_TRUE(qlv_test::write_run_inputs(s, program.path(), data.path(), msg));
        qlv_test::write_text(program.path() / g.file, join_crlf(lines));
        const std::string where = "(" + g.file + ") の " + std::to_string(g.submerged.line) +
                                  " 行目 " + std::to_string(g.submerged.position) + " 番目の";
        // The engine's check in this process; the whole run once per sample.
        const qlv_test::EngineCheck c = qlv_test::check_relations_in_folder(program.path());
        EXPECT_EQ(c.stopped, "");
        if (!g.ordered) {
          EXPECT_FALSE(c.finding) << "a pair the run does not weigh against each other\n"
                                  << c.finding->message;
          continue;
        }
        ASSERT_TRUE(c.finding) << "QLVCAL would give a verdict";
        EXPECT_NE(c.finding->message.find(where), std::string::npos) << where << "\n"
                                                                     << c.finding->message;
        EXPECT_NE(c.finding->message.find("水中の単位体積重量"), std::string::npos)
            << c.finding->message;
        if (!ran_engine) {
          ran_engine = true;
          const qlv_test::RunResult run = qlv_test::run_engine(program.path());
          EXPECT_EQ(run.exit_code, 1) << "QLVCAL gave a verdict";
          EXPECT_NE(run.err.find(where), std::string::npos) << where << "\n" << run.err;
          EXPECT_NE(run.err.find("水中の単位体積重量"), std::string::npos) << run.err;
          EXPECT_FALSE(fs::exists(program.path() / "VNQRES.DAT"));
        }
      }
      // The check before a run on the project with the same relation.
      {
        qlv_test::ChangedSample s = qlv_test::build_walked(id);
        double *air = nullptr, *sub = nullptr;
        if (!PairInProject(*s.project, g, a, air, sub)) {
          ADD_FAILURE() << "no page of the main program is known for this group";
          continue;
        }
        Break(
            *air, *sub, [](double v) { return v > 0; }, 1.0);
        qlv::MessageRecorder msg;
        EXPECT_EQ(qlv::CheckInputData(*s.project, msg), g.ordered ? 1 : 0);
        bool stopped = false;
        for (const auto& e : msg.entries)
          stopped = stopped || (!e.question && e.caption.rfind(g.domain->page, 0) == 0 &&
                                e.text.find("水中の単位体積重量") != std::string::npos);
        EXPECT_EQ(stopped, g.ordered) << "the stop on the page " << g.domain->page;
      }
      // The weight in air 0, the submerged one kept above 0.
      {
        const std::string page = g.domain->page;
        int result = 0;
        bool paired = true;
        const qlv::MessageRecorder msg = CheckOf(
            id,
            [&](qlv::Project& p) {
              double *air = nullptr, *sub = nullptr;
              paired = PairInProject(p, g, a, air, sub);
              if (!paired)
                return;
              *air = 0.0;
              if (!(*sub > 0))
                *sub = 1.0;
            },
            &result);
        if (!paired) {
          ADD_FAILURE() << "no page of the main program is known for this group";
          continue;
        }
        const bool positive = domains.at(g.file, g.in_air[a].line, g.in_air[a].position).kind ==
                              eng::Domain::positive;
        if (positive || static_cast<int>(a) == g.saturated) {
          bool stopped = false;
          for (const auto& e : msg.entries)
            stopped = stopped || (!e.question && e.caption.rfind(page, 0) == 0);
          EXPECT_EQ(result, 1);
          EXPECT_TRUE(stopped) << "no stop on the page " << page << " for a weight in air of 0";
          continue;
        }
        const std::vector<std::string> before = QuestionsOn(baseline, page);
        const std::vector<std::string> after = QuestionsOn(msg, page);
        // A ground's weight in air that its bearing check does not read (sand's γb beside the γb'
        // of its Nγ term) left 0 is not given: nothing is judged.
        if (g.material == Material::ground) {
          EXPECT_EQ(result, 0);
          EXPECT_EQ(after, before) << "a question for a weight in air not read";
          continue;
        }
        ASSERT_FALSE(g.extent.empty()) << "the layouts give no levels of the material";
        if (!ReachesAboveWater(g, rwl)) {
          EXPECT_EQ(after, before) << "a question for a material wholly below the water";
          continue;
        }
        bool named = false;
        for (const std::string& q : after)
          named = named || (std::find(before.begin(), before.end(), q) == before.end() &&
                            q.find(ItemWord(g)) != std::string::npos &&
                            q.find("0.000") != std::string::npos);
        EXPECT_TRUE(named) << "no question on the page " << page << " naming " << ItemWord(g);
      }
    }
}

INSTANTIATE_TEST_SUITE_P(Projects, UnitWeightWalk, ::testing::ValuesIn(qlv_test::WalkedIds()),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
