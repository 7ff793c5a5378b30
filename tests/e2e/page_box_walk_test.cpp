// Every field of the conditions file that a run puts to work, in every walked project, reaches the
// project from a box of an input page or from a dialog or tool that owns it: the pages are loaded
// from the project, the conditions are set back to a new project's, the pages are stored, and
// the file written then must hold the same value; whole numbers too. A field that no page carries
// and that is not on the list of what dialogs and tools own fails by its layout name: a new field
// without its box.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "main/conditions/ext_force_page.h"
#include "main/conditions/jkn_page.h"
#include "main/conditions/wave_page.h"
#include "main/ground/embankment_page.h"
#include "main/ground/ground_page.h"
#include "main/project/conditions_file.h"
#include "platform/numtext.h"
#include "platform/text_file.h"
#include "tests/e2e/field_moves.h"
#include "tests/e2e/input_domain_layout.h"
#include "tests/e2e/support/walk_projects.h"

namespace {

using input_layout::Kind;

constexpr double kMoved = 1.25;

// Fields of the conditions file that no page's box holds, by a part of the layout's name, with
// the window that owns them.
struct Owner {
  const char* name;
  const char* where;
};
const std::vector<Owner> kOwners = {
    {"PsfMu", "the partial-factor table (部分係数設定)"},
    {"PsfPh", "the partial-factor table (部分係数設定)"},
    {"PsfPv", "the partial-factor table (部分係数設定)"},
    {"PsfUnity", "the partial-factor table (部分係数設定)"},
    {"PsfRwl", "the partial-factor table (部分係数設定)"},
    {"PsfGamma", "the partial-factor table (部分係数設定)"},
    {"PsfStruct", "the partial-factor table (部分係数設定)"},
    {"PsfKh", "the partial-factor table (部分係数設定)"},
    {"PsfHikiWave", "the partial-factor table (部分係数設定)"},
    {"PsfNegUplift", "the partial-factor table (部分係数設定)"},
    {"PsfSlip", "the partial-factor table (部分係数設定)"},
    {"PsfShallow", "the partial-factor table (部分係数設定)"},
    {"Haimen", "the study-point page's soil layers, which write as they are typed"},
    {"KntToe", "the study-point page's toe points and the section editor"},
    {"KntAnkaSw", "the study-point page's anchor switch of each point"},
    {"SpCnt", "the section editor's dimension lines"},
    {"Kl2SurSw", "carried as the file holds it: no window sets it"},
    {"UpliftOff[3,", "the spare fourth tide row, carried"},
    {"ZansuiOff[3,", "the spare fourth tide row, carried"},
};

const Owner* owner_of(const std::string& name) {
  for (const Owner& o : kOwners)
    if (name.find(o.name) != std::string::npos)
      return &o;
  return nullptr;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines)
    out += l + "\r\n";
  return out;
}

// The conditions file of p with every value in use moved off what p holds, read back into p: a
// field no page stores keeps the moved value. A whole number moves by a step the reader takes
// and that leaves the lines where they are (a count of lines that follow stays). The blocks and
// study points stay as they were.
void MoveConditions(qlv::Project& p, const std::map<std::string, std::string>& files,
                    const input_layout::FieldKinds& kinds) {
  std::vector<std::string> lines = plat::split_lines(files.at("VNQJKN.CAL"));
  auto reads = [&](const std::vector<std::string>& trial, bool count) {
    auto q = std::make_unique<qlv::Project>(p);
    qlv::MessageRecorder msg;
    int version = 2000;
    if (!qlv::ReadJknFile(*q, trial, version, "STEP.TJ2", msg))
      return false;
    if (!count)
      return true;
    auto moved = files;
    moved["VNQJKN.CAL"] = Joined(trial);
    return input_layout::same_places(input_layout::field_kinds(moved), kinds);
  };
  for (const auto& [key, field] : kinds.fields) {
    const auto& [file, line, position] = key;
    if (file != "VNQJKN.CAL" || !field.used)
      continue;
    const double v = input_layout::real_item(lines, line, position);
    std::string& text = lines.at(static_cast<size_t>(line - 1));
    if (field.kind != Kind::count && field.kind != Kind::code) {
      text = field_moves::with_item(text, position, plat::shortest_double(v + kMoved));
      continue;
    }
    const std::string kept = text;
    for (double d : {1.0, -1.0}) {
      text = field_moves::with_item(kept, position, plat::shortest_double(v + d));
      if (reads(lines, field.kind == Kind::count))
        break;
      text = kept;
    }
  }
  const int blk = p.BlkCnt, knt = p.KntCnt;
  qlv::MessageRecorder msg;
  int version = 2000;
  ASSERT_TRUE(qlv::ReadJknFile(p, lines, version, "MOVED.TJ2", msg));
  p.BlkCnt = blk, p.KntCnt = knt;
}

TEST(PageBoxWalk, EveryConditionsFieldInUseIsCarriedByAPageOrOwnedByADialog) {
  std::map<std::string, int> owned_seen;
  for (const char* id : qlv_test::WalkedIds()) {
    SCOPED_TRACE(id);
    auto s = qlv_test::build_walked(id);
    ASSERT_NE(s.project, nullptr);
    const auto before = qlv_test::input_files_of(s);
    ASSERT_FALSE(before.empty());
    qlv::Project& p = *s.project;

    qlv::JknForm jkn;
    qlv::GroundForm ground;
    qlv::ExtForceForm forces;
    qlv::WaveForm waves;
    qlv::EmbankmentForm embankment;
    qlv::LoadJknPage(jkn, p);
    qlv::LoadGroundPage(ground, p);
    qlv::LoadExtForcePage(forces, p, 0);
    qlv::LoadWavePage(waves, p);
    qlv::LoadEmbankmentPage(embankment, p);
    const input_layout::FieldKinds kinds = input_layout::field_kinds(before);
    ASSERT_NO_FATAL_FAILURE(MoveConditions(p, before, kinds));
    qlv::MessageRecorder msg;
    qlv::StoreJknPage(jkn, p);
    qlv::StoreGroundPage(ground, p);
    qlv::StoreExtForcePage(forces, p, 0, msg);
    qlv::StoreWavePage(waves, p);
    qlv::StoreEmbankmentPage(embankment, p);
    const auto after = qlv_test::input_files_of(s);
    ASSERT_FALSE(after.empty());

    const auto lines0 = plat::split_lines(before.at("VNQJKN.CAL"));
    const auto lines1 = plat::split_lines(after.at("VNQJKN.CAL"));
    for (const auto& [key, field] : kinds.fields) {
      const auto& [file, line, position] = key;
      if (file != "VNQJKN.CAL" || !field.used)
        continue;
      const double v0 = input_layout::real_item(lines0, line, position);
      const double v1 = input_layout::real_item(lines1, line, position);
      if (const Owner* o = owner_of(field.name)) {
        ++owned_seen[o->name];
        continue;
      }
      EXPECT_EQ(v1, v0) << "line " << line << " item " << position << " " << field.name << " ("
                        << input_layout::kind_name(field.kind)
                        << ") is carried by no page and owned by no dialog";
    }
  }
  for (const Owner& o : kOwners)
    EXPECT_GT(owned_seen[o.name], 0) << o.name << " is in use in no walked project";
}

} // namespace
