// Every whole number the engine's readers hold to a range, walked in the samples and the walk
// projects as the readers meet it: the calculation-input files (which are the project files) are
// edited to a value just outside the range, and the main program refuses the project as it reads
// it, naming the file and the line, or its check before a run stops naming the box, and the
// engine's reader stops naming the line; a value at either end of the range (where the item does
// not count the lines after it) is taken by both. The class is the readers' own: each judgement
// they log is walked, and every row of the table of input codes must be met.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/input/cal_lines.h"
#include "layouts/blk_layout.h"
#include "layouts/knt_layout.h"
#include "main/check/input_check.h"
#include "main/check/input_codes.h"
#include "main/project/load_project.h"
#include "main/project/marker_boxes.h"
#include "platform/cp932.h"
#include "platform/messages.h"
#include "platform/text_file.h"
#include "rules/input_codes.h"
#include "tests/e2e/input_domain_layout.h"
#include "tests/e2e/relation_finding.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/e2e/support/walk_projects.h"
#include "tests/support/layout_places.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

// The project file each calculation-input file is written as.
const std::pair<const char*, const char*> kProjectNames[] = {{"VNQJKN.CAL", "P.TJ2"},
                                                             {"VNQBLK.CAL", "P.TB2"},
                                                             {"VNQKNT.CAL", "P.TK2"},
                                                             {"VNQDAP.CAL", "P.TD2"}};

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
    lines.push_back(text.substr(from, at - from));
  return lines;
}

// The files with item `position` of line `line` of its file replaced by v.
Files Edited(const Files& files, const eng::CodeCheck& c, int v) {
  Files out = files;
  std::vector<std::string> lines = SplitLines(out.at(c.file));
  std::string& line = lines.at(static_cast<size_t>(c.line - 1));
  std::vector<std::string> items;
  size_t from = 0;
  for (size_t at; (at = line.find(',', from)) != std::string::npos; from = at + 1)
    items.push_back(line.substr(from, at - from));
  items.push_back(line.substr(from));
  items.at(static_cast<size_t>(c.position - 1)) = std::to_string(v);
  line.clear();
  for (size_t i = 0; i < items.size(); ++i)
    line += (i ? "," : "") + items[i];
  std::string text;
  for (const std::string& l : lines)
    text += l + "\r\n";
  out[c.file] = text;
  return out;
}

// What the engine's readers judge in the files, and where they stop (empty: they read them all).
struct EngineRead {
  std::vector<eng::CodeCheck> judged;
  std::string stopped;
  std::string finding; // the key of the relation the check found first, where the readers read all
};

EngineRead ReadInTheEngine(const Files& files) {
  qlv_test::ProgramFolder program;
  for (const auto& [name, bytes] : files)
    qlv_test::write_text(program.path() / name, bytes);
  EngineRead r;
  eng::set_code_log(&r.judged);
  const qlv_test::EngineCheck check = qlv_test::check_relations_in_folder(program.path());
  r.stopped = check.stopped;
  if (check.finding)
    r.finding = check.finding->key;
  eng::set_code_log(nullptr);
  return r;
}

// The main program on the files as the project files: its reader's refusal, else the check's
// stop on the codes a box shows.
struct MainRead {
  bool loaded = false;
  std::string refusal;            // the reader's message
  std::vector<std::string> stops; // the check's lines on codes outside their ranges
  int result = 0;                 // the check before a run
  std::string stopped;            // the texts of its stops
};

MainRead ReadInTheMain(const Files& files) {
  qlv_test::TempDir dir;
  for (const auto& [cal, name] : kProjectNames)
    qlv_test::write_text(dir.path() / name, files.at(cal));
  auto prj = std::make_unique<qlv::Project>();
  qlv::MessageRecorder msg;
  MainRead r;
  r.loaded = qlv::LoadProjectFiles(*prj, (dir.path() / "P.TJ2").string(), msg);
  if (!r.loaded) {
    for (const auto& e : msg.entries)
      r.refusal += e.text;
    return r;
  }
  for (const qlv::CodeFinding& f : qlv::FindOutsideInputCodes(*prj))
    r.stops.push_back(f.line);
  qlv::MessageRecorder check;
  r.result = qlv::CheckInputData(*prj, check);
  for (const auto& e : check.entries)
    if (!e.question)
      r.stopped += e.caption + ": " + e.text + "\n";
  return r;
}

// The values just outside the range, the holes of the block kinds among them.
std::vector<int> Outside(const eng::CodeCheck& c) {
  std::vector<int> v = {c.lo - 1, c.hi + 1};
  if (c.name == eng::code::blk_kind.name)
    v.insert(v.end(), {6, 7});
  return v;
}

// The judgements worth a walk: each item once per value it holds, at most two places per item.
std::vector<eng::CodeCheck> Walked(const std::vector<eng::CodeCheck>& judged) {
  std::vector<eng::CodeCheck> out;
  std::set<std::tuple<std::string, std::string, int>> seen;
  std::map<std::pair<std::string, std::string>, int> places;
  for (const eng::CodeCheck& c : judged) {
    if (!seen.insert({c.file, c.name, c.value}).second || ++places[{c.file, c.name}] > 2)
      continue;
    out.push_back(c);
  }
  return out;
}

// How the main program names a value outside its code: by the box that shows it, in the check
// before a run, with what the value belongs to (`of`); by the row's label and page where none
// does, as it refuses the file.
std::string Named(const eng::ItemCode& c, int v, const std::string& of = {}) {
  if (c.box)
    return std::string(c.box) + of + " = " + std::to_string(v) + "  （";
  return eng::code_label(c) + " の値 " + std::to_string(v);
}

// The row of the table of input codes the engine's readers name so.
const eng::ItemCode* RowNamed(const std::string& name) {
  for (const eng::ItemCode* row : eng::all_item_codes())
    if (name == row->name)
      return row;
  return nullptr;
}

class InputCodeWalk : public ::testing::TestWithParam<const char*> {};

TEST_P(InputCodeWalk, AValueOutsideItsRangeStopsBothProgramsAndItsEndsPass) {
  const Files files = qlv_test::walked_input_files(GetParam());
  ASSERT_FALSE(files.empty());
  const EngineRead sound = ReadInTheEngine(files);
  ASSERT_EQ(sound.stopped, "");
  for (const eng::CodeCheck& c : Walked(sound.judged)) {
    SCOPED_TRACE(
        c.file + " line " + std::to_string(c.line) + " item " + std::to_string(c.position) + " " +
        input_layout::layout_field(files, {c.file, c.line, c.position}) + ": " + c.name + " " +
        std::to_string(c.value) + " (" + std::to_string(c.lo) + ".." + std::to_string(c.hi) + ")");
    for (int v : Outside(c)) {
      SCOPED_TRACE(v);
      const Files edited = Edited(files, c, v);
      const EngineRead e = ReadInTheEngine(edited);
      EXPECT_NE(
          e.stopped.find(std::to_string(c.line) + " 行目の" + c.name + " " + std::to_string(v)),
          std::string::npos)
          << e.stopped;
      const MainRead m = ReadInTheMain(edited);
      if (!m.loaded) {
        std::string project_file;
        for (const auto& [cal, name] : kProjectNames)
          if (c.file == cal)
            project_file = name;
        EXPECT_NE(m.refusal.find(project_file), std::string::npos) << m.refusal;
        EXPECT_NE(m.refusal.find(std::to_string(c.line) + "行目"), std::string::npos) << m.refusal;
        // A code named as the user finds it: the row's label with its page, not the field's name.
        // A code a box shows is refused naming its block and box (the shape table's index).
        const eng::ItemCode* row = RowNamed(c.name);
        if (!c.count && !(row && row->box)) {
          EXPECT_NE(m.refusal.find((row ? eng::code_label(*row) : c.name) + " の値 " +
                                   std::to_string(v) + " "),
                    std::string::npos)
              << m.refusal;
        }
        continue;
      }
      EXPECT_EQ(m.result, 1) << "the check before a run lets the value through";
      EXPECT_FALSE(m.stops.empty()) << "no box named";
      // Named by its page and its box.
      if (const eng::ItemCode* row = RowNamed(c.name); row && row->box) {
        EXPECT_NE(m.stopped.find(std::string(row->page) + ": "), std::string::npos) << m.stopped;
        EXPECT_NE(m.stopped.find(row->box), std::string::npos) << m.stopped;
      }
    }
    // The ends of the range, where the lines after the item stay where they are.
    if (c.count || c.name == eng::code::blk_kind.name)
      continue;
    for (int v : {c.lo, c.hi}) {
      if (v == c.value)
        continue;
      SCOPED_TRACE(v);
      const Files edited = Edited(files, c, v);
      const EngineRead e = ReadInTheEngine(edited);
      EXPECT_EQ(e.stopped.find(" 行目の" + c.name + " "), std::string::npos) << e.stopped;
      const MainRead m = ReadInTheMain(edited);
      EXPECT_TRUE(m.loaded) << m.refusal;
      EXPECT_TRUE(m.stops.empty()) << m.stops.front();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Projects, InputCodeWalk, ::testing::ValuesIn(qlv_test::WalkedIds()),
                         [](const auto& info) { return std::string(info.param); });

// Every row of the table of input codes is met by the readers in some walked project, so that the
// walk above reaches it; and each the main program judges before a run has its binding there.
TEST(InputCodeWalkKinds, EveryCodeIsJudgedInSomeProjectAndBoundWhereABoxShowsIt) {
  std::set<std::string> met;
  for (const char* id : qlv_test::WalkedIds())
    for (const eng::CodeCheck& c : ReadInTheEngine(qlv_test::walked_input_files(id)).judged)
      met.insert(c.name);
  std::set<const eng::ItemCode*> bound;
  for (const qlv::CodeBinding& b : qlv::InputCodeBindings())
    bound.insert(b.row);
  for (const eng::ItemCode* row : eng::all_item_codes()) {
    EXPECT_TRUE(met.count(row->name)) << row->name << ": no walked project puts it in use";
    EXPECT_NE(row->page, nullptr) << row->name << ": no page names where it is set";
    const bool marker = std::find(qlv::marker_box::kCodes.begin(), qlv::marker_box::kCodes.end(),
                                  row) != qlv::marker_box::kCodes.end();
    EXPECT_EQ(bound.count(row) == 1, row->box != nullptr || marker)
        << row->name << ": a row a box shows is bound, one no box shows is not";
  }
}

// Codes in use that the engine's reader does not hold to their codes yet, by the statement's
// name: open work, not codes to leave unjudged. Most pick their rule by the "on" code and take any
// other value as off; an index to a row may be judged by a relation instead, and a code read only
// where later lines say may be in use more widely than it is read. Each needs its row and its
// place of judgement; an entry fails once it is judged wherever it is in use.
// clang-format off
const std::set<std::string> kNotYetJudged = {};
// clang-format on

// Codes in use that a relation of the check judges where a calculation reads them, by the
// statement's name, with the relation and the values just outside the codes that it stops on: the
// weight classes, which the partial-factor method alone reads, of a related block and of its fill
// layers in use (0 to 3; -1 is a class never chosen).
struct ByARelation {
  const eng::Relation* row;
  std::vector<int> outside;
};
const std::map<std::string, ByARelation> kJudgedByARelation = {
    {"weight class", {&eng::rel::block_weight_class, {-1, 4}}},
    {"KsnLyrPsf", {&eng::rel::block_weight_class, {-1, 4}}},
    {"LbkLyrPsf", {&eng::rel::block_weight_class, {-1, 4}}},
};

// Every code in use (the kind table's switches, methods and types a calculation reads) is judged
// by the engine's reader where it is in use, in every walked project, or by its relation, which
// stops on a value just outside at the first place of each project: a value outside its codes
// would pick a rule no page can choose.
TEST(InputCodeWalkKinds, EveryCodeInUseIsJudgedWhereItIsInUse) {
  std::map<std::string, std::string> unjudged; // field -> where it was first met
  std::set<std::string> open_met, relation_met;
  for (const char* id : qlv_test::WalkedIds()) {
    const Files files = qlv_test::walked_input_files(id);
    ASSERT_FALSE(files.empty()) << id;
    std::set<input_layout::FieldKey> judged;
    for (const eng::CodeCheck& c : ReadInTheEngine(files).judged)
      judged.insert({c.file, c.line, c.position});
    const input_layout::FieldKinds kinds = input_layout::field_kinds(files);
    const std::map<input_layout::FieldKey, std::string> names = input_layout::layout_fields(files);
    for (const auto& [key, field] : kinds.fields) {
      if (!field.used || field.kind != input_layout::Kind::code || judged.count(key))
        continue;
      const auto named = names.find(key);
      const std::string name = named == names.end() ? "?" : named->second;
      if (const auto by = kJudgedByARelation.find(name); by != kJudgedByARelation.end()) {
        if (!relation_met.insert(std::string(id) + " " + name).second)
          continue;
        eng::CodeCheck at;
        std::tie(at.file, at.line, at.position) = key;
        for (int v : by->second.outside) {
          const EngineRead e = ReadInTheEngine(Edited(files, at, v));
          EXPECT_EQ(e.finding, by->second.row->key)
              << id << " " << name << " " << v << " at " << at.file << " line " << at.line
              << " item " << at.position << ": " << e.stopped;
        }
        continue;
      }
      if (kNotYetJudged.count(name)) {
        open_met.insert(name);
        continue;
      }
      const auto& [file, line, position] = key;
      unjudged.try_emplace(name, std::string(id) + " " + file + " line " + std::to_string(line) +
                                     " item " + std::to_string(position));
    }
  }
  for (const auto& [name, where] : unjudged)
    ADD_FAILURE() << name << " (" << where << ") is a code in use that the engine's reader does "
                  << "not hold to its codes";
  for (const std::string& name : kNotYetJudged)
    EXPECT_TRUE(open_met.count(name)) << name << " is judged wherever it is in use now: take it "
                                      << "off kNotYetJudged";
}

// A value just outside its range or domain stops both programs where a calculation reads it and
// passes both where none does: the uplift's rule without an uplift computed, the fill's
// conversion without a tide cutting it, the liquefaction flags without the liquefaction earth
// pressure, the passive fill's weight in air where every tide lies above its crown, the rules of
// the computed earth pressure where it is given or no seismic state computes k', the
// slope-stability export's switches without an L-shaped block, the wave length's switch and the
// wave pressure's lower end without a receding wave, the hydrodynamic and liquefaction switches
// without a seismic state (the tide-level trial computes one), the hydrodynamic pressure's ground
// without the hydrodynamic pressure, the safety-factor reports' switch without the
// partial-factor method, a study point's anchor flag without the anchor method, an other force's
// switches in a case not computed, the blocks' division without a polygon block to divide, the
// bearing capacity's switch of the passive resistance where no point computes one, a slit group's
// switch where its side wall is left out, a related block's flag at a point not counted, a shape's
// centroid switch where no layered block uses the shape.
TEST(InputCodeWalkKinds, AValueIsJudgedWhereACalculationReadsItAndPassesElsewhere) {
  using J = lay::JknField;
  using K = lay::KntField;
  // The place of the item in the files.
  using Place = std::function<eng::CodeCheck(const Files&)>;
  // The element's place in the group given, else the first the walk meets.
  auto jkn = [](J id, lay::Ix ix, std::optional<lay::JknGroup> group = {}) -> Place {
    return [id, ix, group](const Files& f) {
      const input_layout::JknItems items(f.at("VNQJKN.CAL"));
      const auto p = group ? items.at(id, ix, *group) : items.at(id, ix);
      eng::CodeCheck c;
      c.file = "VNQJKN.CAL", c.line = p.line, c.position = p.position;
      return c;
    };
  };
  // The element's place in a file the walk of its layout lays out.
  auto walked = []<class Field>(const char* file, Field id, lay::Ix ix, auto walk) -> Place {
    return [file, id, ix, walk](const Files& f) {
      qlv_test::LayoutPlaces<Field> places(plat::split_lines(f.at(file)));
      walk(places);
      const auto p = places.find(id, ix);
      eng::CodeCheck c;
      if (p)
        c.file = file, c.line = p->line, c.position = p->position;
      return c;
    };
  };
  auto knt = [&](K id, lay::Ix ix) {
    return walked("VNQKNT.CAL", id, ix, [](qlv_test::LayoutPlaces<K>& w) { lay::walk_knt(w); });
  };
  auto blk = [&](lay::BlkField id, lay::Ix ix) {
    return walked("VNQBLK.CAL", id, ix,
                  [](qlv_test::LayoutPlaces<lay::BlkField>& w) { lay::walk_blk(w); });
  };
  auto none = [](qlv::Project&) {};
  // No seismic case and no tide-level trial.
  auto no_seismic = [](qlv::Project& p) {
    for (int t = 0; t < 3; ++t)
      p.CaseSw[3 * t + 1] = 0;
    p.TideTrialSw = 0;
  };
  // The earth pressure given as resultants per computed case and study point: no strength, no
  // vertical component and no k' computed.
  auto given_resultants = [](qlv::Project& p) {
    p.DoatsuInput = 2;
    for (int c = 0; c < qlv::kCaseCnt; ++c) {
      if (p.CaseSw[c] != 1)
        continue;
      qlv::DapRec& d = p.DapDat[c];
      d.Case = c;
      d.PointCnt = p.KntCnt;
      for (int i = 0; i < p.KntCnt; ++i) {
        d.H[i] = 40.0 + i;
        d.V[i] = 10.0 + i;
        d.MH[i] = 60.0 + i;
        d.MV[i] = 30.0 + i;
      }
    }
  };
  // The layered block takes a second shape, which holds one centroid for all layers: the first
  // is left unused.
  auto shape_unused = [](qlv::Project& p) {
    p.ShbDat[1] = p.ShbDat[0];
    p.ShbDat[1].Appendix = 0;
    p.ShbCnt = 2;
    for (qlv::BlkRec& b : p.BlkDat)
      if (b.Kind == qlv::kKindShb)
        b.ShbIdx = 1;
  };
  const struct {
    const char* what;
    Place place;
    int value;
    const char* engine; // in the engine's stop
    std::string main;   // in the main program's refusal or stop
    const char* read;   // a project whose calculation reads the item
    std::function<void(qlv::Project&)> read_change;
    const char* unread; // and one whose calculation does not
    std::function<void(qlv::Project&)> unread_change;
  } cases[] = {
      {"PuRule 3", jkn(J::PuRule, {}), 3, "負の揚圧力の扱い 3 が範囲 (0～2)",
       Named(eng::code::pu_rule, 3), "l_block_every_case", none, "l_block_every_case",
       [](qlv::Project& p) {
         p.UpliftOff = {1, 1, 1, 0};
       }},
      {"PuRule -1", jkn(J::PuRule, {}), -1, "負の揚圧力の扱い -1 が範囲 (0～2)",
       Named(eng::code::pu_rule, -1), "l_block_every_case", none, "l_block_every_case",
       [](qlv::Project& p) { p.CaseSw[2] = p.CaseSw[5] = p.CaseSw[8] = 0; }},
      {"PpFpConv 2", knt(K::pp_fp_conv, {}), 2, "受働抵抗の水上部分の換算 2 が範囲 (0～1)",
       Named(eng::code::pp_fp_conv, 2), "coverage_cut_fill", none, "coverage", none},
      {"LyrLiq 2 of a's first layer", knt(K::lyr_liq, {0, 0}), 2, "液状化層の指定 2 が範囲 (0～1)",
       Named(eng::code::lyr_liq, 2), "coverage",
       [](qlv::Project& p) {
         p.DosuiRwlSw = 1;
         p.DosuiRwlGamma = 10.1;
       },
       "coverage", none},
      {"HaimenLaySw 2", jkn(J::HaimenLaySw, {0}), 2, "液状化層の指定 2 が範囲 (0～1)",
       Named(eng::code::lyr_liq, 2), "caisson_given", none, "caisson", none},
      {"passive fill γ -1", knt(K::pp_gamma, {1}), -1, "受働抵抗の埋土の単位体積重量",
       "検討点 Sec.2 γ）", "coverage_cut_fill", none, "coverage", none},
      {"MikakeKhSw 4", jkn(J::MikakeKhSw, {}), 4, "見かけの震度 k' 4 が範囲 (1～3)",
       Named(eng::code::mikake_kh_sw, 4), "coverage", none, "coverage", no_seismic},
      {"MikakeKhSw 0", jkn(J::MikakeKhSw, {}), 0, "見かけの震度 k' 0 が範囲 (1～3)",
       Named(eng::code::mikake_kh_sw, 0), "block_wall", none, "block_wall", given_resultants},
      {"RwlSeisCont 2", jkn(J::RwlSeisCont, {}), 2, "地震時残留水位での土圧強度 2 が範囲 (0～1)",
       Named(eng::code::rwl_seis_cont, 2), "coverage", none, "coverage",
       [](qlv::Project& p) { p.MikakeKhSw = 2; }},
      {"SurWRule 3", jkn(J::SurWRule, {}), 3, "上載荷重複数作用時 3 が範囲 (0～2)",
       Named(eng::code::sur_w_rule, 3), "block_wall", none, "block_wall", given_resultants},
      {"DoatsuNegZero 2", jkn(J::DoatsuNegZero, {}), 2, "土圧鉛直力 sin(ψ+δ)<0 の場合 2 が範囲",
       Named(eng::code::doatsu_neg_zero, 2), "block_wall", none, "block_wall", given_resultants},
      {"DoatsuKeiSw 2", jkn(J::DoatsuKeiSw, {}), 2, "土圧係数 2 が範囲 (0～1)",
       Named(eng::code::doatsu_kei_sw, 2), "block_wall", none, "block_wall", given_resultants},
      {"DoatsuKeiSw -1 with given resultants", jkn(J::DoatsuKeiSw, {}), -1,
       "土圧係数 -1 が範囲 (0～1)", Named(eng::code::doatsu_kei_sw, -1), "l_block",
       given_resultants, "block_wall", given_resultants},
      {"Kl2SurSw 2", jkn(J::Kl2SurSw, {}), 2, "斜面安定用の上載荷重の出力 2 が範囲 (0～1)",
       Named(eng::code::kl2_sur_sw, 2), "l_block", none, "block_wall", none},
      {"MoritsuchiAngleSw -1", jkn(J::MoritsuchiAngleSw, {}), -1, "盛土形状内の崩壊角 -1 が範囲",
       Named(eng::code::moritsuchi_angle_sw, -1), "coverage", none, "block_wall", none},
      {"WaveLenSw 2 of the third tide row", jkn(J::WaveLenSw, {2}), 2, "波長SW 2 が範囲 (0～1)",
       Named(eng::code::wave_len_sw, 2, "（任意潮位）"), "l_block_every_case", none,
       "l_block_every_case", [](qlv::Project& p) { p.CaseSw[8] = 0; }},
      {"HaatsuLowSw 2", jkn(J::HaatsuLowSw, {}), 2, "波圧作用下端高 2 が範囲 (0～1)",
       Named(eng::code::haatsu_low_sw, 2), "l_block", none, "l_block",
       [](qlv::Project& p) { p.CaseSw[2] = 0; }},
      {"DosuiSw 3", jkn(J::DosuiSw, {}), 3, "地震時動水圧 3 が範囲 (1～2)",
       Named(eng::code::dosui_sw, 3), "caisson", none, "caisson",
       [](qlv::Project& p) { p.CaseSw[1] = p.CaseSw[4] = 0; }},
      {"DosuiSw 0 with the tide-level trial alone seismic", jkn(J::DosuiSw, {}), 0,
       "地震時動水圧 0 が範囲 (1～2)", Named(eng::code::dosui_sw, 0), "caisson_given",
       [](qlv::Project& p) { p.CaseSw[1] = p.CaseSw[4] = 0; }, "caisson",
       [](qlv::Project& p) { p.CaseSw[1] = p.CaseSw[4] = 0; }},
      {"DosuiGroundSw 2", jkn(J::DosuiGroundSw, {}), 2,
       "動水圧 水深Ｈにおける地盤高 2 が範囲 (0～1)", Named(eng::code::dosui_ground_sw, 2),
       "caisson", none, "caisson", [](qlv::Project& p) { p.DosuiSw = 2; }},
      {"DosuiRwlSw 2", jkn(J::DosuiRwlSw, {}), 2, "液状化土圧、動水圧 2 が範囲 (0～1)",
       Named(eng::code::dosui_rwl_sw, 2), "caisson", none, "caisson",
       [](qlv::Project& p) { p.CaseSw[1] = p.CaseSw[4] = 0; }},
      // The bearing check's switches: the second layer's reaction on sand over clay, not on
      // sandy ground alone; the fishing-port method on sandy ground under that standard, not
      // under the port's; the Nq term's γ where the shoulder width decides, not under the former
      // method; the sandy formula's factors and φ, not on rock; the table's weights where the
      // overburden formula takes φ from it, not where φ is typed.
      {"Jb2ReactionSw 2", jkn(J::Jb2ReactionSw, {}), 2,
       "２層目の地盤反力の計算方法 2 が範囲 (0～1)", Named(eng::code::jib2_reaction, 2), "coverage",
       none, "caisson", none},
      {"FpBearingSw 3", jkn(J::JbFpBearingSw, {0}), 3, "支持力検討方法－漁港基準 3 が範囲 (0～2)",
       Named(eng::code::fp_bearing, 3), "l_block", none, "caisson", none},
      {"NqGammaSw 2", jkn(J::JbNqGammaSw, {0}), 2,
       "許容支持力式のNq項のγの取り扱い 2 が範囲 (0～1)", Named(eng::code::nq_gamma, 2), "l_block",
       none, "l_block", [](qlv::Project& p) { p.JbDat[0].FpBearingSw = 0; }},
      {"NrNqSw 2", jkn(J::JbNrNqSw, {0}), 2, "Nγ,Nqの算出 2 が範囲 (0～1)",
       Named(eng::code::nr_nq, 2), "caisson", none, "block_wall", none},
      {"PhiFormula 0", jkn(J::JbPhiFormula, {0}), 0, "φを求める式 0 が範囲 (1～7)",
       Named(eng::code::phi_formula, 0), "caisson", none, "block_wall", none},
      {"FaiGammaSw 2", jkn(J::JbFaiGammaSw, {1}), 2, "φ算定の単位体積重量の設定 2 が範囲 (0～1)",
       Named(eng::code::fai_gamma_sw, 2), "coverage_scp", none, "coverage_scp",
       [](qlv::Project& p) { p.JbDat[1].PhiFormula = 6; }},
      {"SfAlso 2", jkn(J::SfAlso, {}), 2, "安全率法の帳票作成 2 が範囲 (0～1)",
       Named(eng::code::sf_also, 2), "l_block_partial", none, "l_block", none},
      {"KntAnkaSw -1 of point b", jkn(J::KntAnkaSw, {1}), -1,
       "検討点のアンカー張力の考慮 -1 が範囲 (0～1)", Named(eng::code::knt_anka_sw, -1), "coverage",
       none, "coverage", [](qlv::Project& p) { p.AnkaOn = 0; }},
      // Case 8 (the arbitrary tide's receding wave) holds a force considered at point a.
      {"GaiMSw 2", jkn(J::GaiMSw, {0, 8}), 2, "他外力のM計算SW 2 が範囲 (0～1)",
       Named(eng::code::gai_msw, 2, "（任意潮位 引波時 No.1）"), "l_block_every_case", none,
       "l_block_every_case", [](qlv::Project& p) { p.CaseSw[8] = 0; }},
      {"GaiUse 2", jkn(J::GaiUse, {0, 8, 0}, lay::JknGroup::Gai3035), 2,
       "他外力の検討点考慮SW 2 が範囲 (0～1)", "他外力 考慮SW（", "l_block_every_case", none,
       "l_block_every_case", [](qlv::Project& p) { p.CaseSw[8] = 0; }},
      {"BlkDivDir 2", jkn(J::BlkDivDir, {}), 2, "ブロック分割 2 が範囲 (0～1)",
       Named(eng::code::blk_div_dir, 2), "coverage", none, "l_block", none},
      {"PpShijiSw 2", knt(K::pp_shiji_sw, {}), 2, "受働抵抗の支持力計算での考慮 2 が範囲 (0～1)",
       Named(eng::code::pp_shiji_sw, 2), "coverage", none, "caisson", none},
      {"PpShijiSw -1 with the passive resistance given", knt(K::pp_shiji_sw, {}), -1,
       "受働抵抗の支持力計算での考慮 -1 が範囲 (0～1)", Named(eng::code::pp_shiji_sw, -1),
       "coverage_given_passive", none, "coverage",
       [](qlv::Project& p) {
         for (qlv::PpRec& f : p.PpDat)
           f.Sw = 1;
       }},
      {"the sea side's slit switch 2", blk(lay::BlkField::ksn_slit_sw, {0, 0}), 2,
       "スリットの有無 2 が範囲 (-1～1)", Named(eng::code::ksn_slit_sw, 2), "coverage", none,
       "coverage", [](qlv::Project& p) { p.BlkDat[0].KsnSideOpt = 2; }},
      {"the harbour side's slit switch -2", blk(lay::BlkField::ksn_slit_sw, {0, 1}), -2,
       "スリットの有無 -2 が範囲 (-1～1)", Named(eng::code::ksn_slit_sw, -2), "coverage", none,
       "coverage", [](qlv::Project& p) { p.BlkDat[0].KsnSideOpt = 1; }},
      // The centroid switch of the shape the layered block uses, not of one no block uses.
      {"the shape's centroid switch 2", blk(lay::BlkField::shape_appendix, {0}), 2,
       "ブロック形状の重心位置 X Sw 2 が範囲 (0～1)", Named(eng::code::shb_gx_sw, 2), "coverage",
       none, "coverage", shape_unused},
      {"the shape's centroid switch -1", blk(lay::BlkField::shape_appendix, {0}), -1,
       "ブロック形状の重心位置 X Sw -1 が範囲 (0～1)", Named(eng::code::shb_gx_sw, -1), "coverage",
       none, "coverage", shape_unused},
      {"a related block's flag 2 of Sec.2", knt(K::rel_blk, {1, 0}), 2,
       "関連ブロック 2 が範囲 (0～1)", Named(eng::code::rel_blk, 2), "coverage", none, "coverage",
       [](qlv::Project& p) { p.KntCnt = 1; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (bool read : {true, false}) {
      SCOPED_TRACE(read ? c.read : c.unread);
      qlv_test::ChangedSample s =
          qlv_test::build_walked(read ? c.read : c.unread, read ? c.read_change : c.unread_change);
      ASSERT_NE(s.project, nullptr);
      const Files files = qlv_test::input_files_of(s);
      ASSERT_FALSE(files.empty());
      const eng::CodeCheck at = c.place(files);
      ASSERT_GT(at.line, 0);
      const Files edited = Edited(files, at, c.value);
      const EngineRead e = ReadInTheEngine(edited);
      const MainRead m = ReadInTheMain(edited);
      const std::string main = m.refusal + m.stopped;
      EXPECT_EQ(e.stopped.find(c.engine) != std::string::npos, read) << e.stopped;
      EXPECT_EQ(main.find(c.main) != std::string::npos, read) << main;
      if (!read) {
        EXPECT_EQ(e.stopped, "");
        EXPECT_TRUE(m.loaded) << m.refusal;
      }
    }
  }
}

} // namespace
