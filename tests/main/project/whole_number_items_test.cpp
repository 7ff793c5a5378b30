// A whole-number item holding a fraction is refused where it stands, never rounded to another
// value (a design standard 1.5 read as 2): every whole-number item of the four project files,
// taken from the layouts, in the files of this release's data version; one of each file of every
// older version (the legacy files too); every one of the breakwater block file the block import
// takes. Each beside its sound neighbour, the file as the release saved it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "layouts/blk_layout.h"
#include "layouts/dap_layout.h"
#include "layouts/jkn_layout.h"
#include "layouts/knt_layout.h"
#include "main/project/blk_import.h"
#include "main/project/block_file.h"
#include "main/project/conditions_file.h"
#include "main/project/earth_pressure_file.h"
#include "main/project/load_project.h"
#include "main/project/study_point_file.h"
#include "platform/record_lines.h"
#include "platform/text_file.h"
#include "tests/support/layout_places.h"
#include "tests/support/program_folder.h"
#include "tests/support/saved_versions.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// A whole-number item of a file: its line and position (from 1).
struct WholeItem {
  int line = 0, position = 0;
  std::string field;
};

// The whole-number items of a file its statement was walked over.
template <class F> std::vector<WholeItem> WholeItemsOf(const qlv_test::LayoutPlaces<F>& places) {
  std::vector<WholeItem> out;
  for (const auto& p : places.places())
    if (p.position > 0 && lay::value_of(p.id) == lay::Value::whole)
      out.push_back({p.line, p.position, qlv_test::element_name(lay::field(p.id), p.ix)});
  return out;
}
template <class F, class Walk>
std::vector<WholeItem> WholeItems(const Lines& lines, int version, Walk walk) {
  qlv_test::LayoutPlaces<F> places(lines, version);
  walk(places);
  return WholeItemsOf(places);
}

constexpr const char* kFiles[] = {"P.TJ2", "P.TB2", "P.TK2", "P.TD2"};

// The whole-number items of file k of the four (conditions, blocks, study points, earth
// pressures; the earth pressures given as strengths, as the frozen sets give them).
std::vector<WholeItem> WholeItemsOfFile(int k, const Lines& lines, int version) {
  switch (k) {
  case 0:
    return WholeItems<lay::JknField>(lines, version, [](auto& w) { lay::walk_jkn(w); });
  case 1:
    return WholeItems<lay::BlkField>(lines, version, [](auto& w) { lay::walk_blk(w); });
  case 2:
    return WholeItems<lay::KntField>(lines, version, [](auto& w) { lay::walk_knt(w); });
  default:
    return WholeItems<lay::DapField>(lines, version, [](auto& w) { lay::walk_dap(w, 1); });
  }
}

void WriteLines(const fs::path& file, const Lines& lines) {
  std::string bytes;
  for (const std::string& l : lines)
    bytes += l + "\r\n";
  qlv_test::write_text(file, bytes);
}

// The file with the item's value written with a fraction: "3" as "3.5"; the text it holds.
std::string WithFraction(Lines& lines, const WholeItem& w) {
  std::string& line = lines[static_cast<size_t>(w.line - 1)];
  const std::vector<plat::LineField> fields = plat::line_fields(line);
  const plat::LineField& f = fields.at(static_cast<size_t>(w.position - 1));
  const std::string text = std::string(f.text) + ".5";
  line.insert(static_cast<size_t>(f.text.data() - line.data()) + f.text.size(), ".5");
  return text;
}

// What a reader made of one file: the text of its refusal, none when it read the file.
using Reader = std::function<std::optional<std::string>(const Lines&)>;

// Each item with a fraction refused naming its line, its item and what it should hold.
void ExpectEachRefused(const std::string& file, const Lines& sound,
                       const std::vector<WholeItem>& items, const Reader& read) {
  SCOPED_TRACE(file);
  ASSERT_FALSE(items.empty());
  const std::optional<std::string> sound_read = read(sound);
  ASSERT_FALSE(sound_read) << *sound_read;
  for (const WholeItem& w : items) {
    Lines damaged = sound;
    const std::string text = WithFraction(damaged, w);
    const std::optional<std::string> refusal = read(damaged);
    const std::string want = std::to_string(w.line) + "行目: " + std::to_string(w.position) +
                             " 番目の項目「" + text +
                             "」は整数として読めません。この項目には整数が入ります。";
    if (!refusal)
      ADD_FAILURE() << w.field << " (line " << w.line << ") " << text << ": read";
    else if (refusal->find(want) == std::string::npos || refusal->find(file) == std::string::npos)
      ADD_FAILURE() << w.field << " (line " << w.line << "): " << *refusal;
  }
}

// The main program's readers of the four files, in the order a load reads them: the files after
// the conditions file into the project that file gave.
Reader ProjectReader(int k, const qlv::Project& start, qlv::Project& work) {
  return [k, &start, &work](const Lines& lines) -> std::optional<std::string> {
    work = start;
    qlv::MessageRecorder msg;
    int version = k == 0 ? 2000 : qlv::kDatVersion;
    const std::string name = kFiles[k];
    const bool ok = k == 0   ? qlv::ReadJknFile(work, lines, version, name, msg)
                    : k == 1 ? qlv::ReadBlkFile(work, lines, version, name, msg)
                    : k == 2 ? qlv::ReadKntFile(work, lines, version, name, msg)
                             : qlv::ReadDapFile(work, lines, version, name, msg);
    if (ok)
      return std::nullopt;
    return msg.entries.empty() ? std::string("no message") : msg.entries.back().text;
  };
}

TEST(WholeNumberItems, AFractionInAnyItemOfThisReleasesFilesIsRefusedNamingItsLineAndItem) {
  const int v = qlv::kDatVersion;
  Lines files[4];
  for (int k = 0; k < 4; ++k)
    files[k] = qlv_test::SavedVersionLines(v, kFiles[k]);
  const auto fresh = std::make_unique<qlv::Project>();
  const auto after_jkn = std::make_unique<qlv::Project>();
  const auto work = std::make_unique<qlv::Project>();
  qlv::MessageRecorder none;
  int version = 2000;
  ASSERT_TRUE(qlv::ReadJknFile(*after_jkn, files[0], version, "P.TJ2", none));
  after_jkn->DatVersion = version;
  for (int k = 0; k < 4; ++k)
    ExpectEachRefused(kFiles[k], files[k], WholeItemsOfFile(k, files[k], v),
                      ProjectReader(k, k == 0 ? *fresh : *after_jkn, *work));
}

// A fraction in a file of an older version, the legacy layout's too, is refused as the project is
// opened, and nothing of the project is opened: the first whole-number item of a field in each
// file of every frozen set.
TEST(WholeNumberItems, AFractionInAFileOfAnOlderVersionOpensNothing) {
  for (int v : qlv_test::SavedVersions()) {
    if (v == qlv::kDatVersion)
      continue;
    SCOPED_TRACE("data version " + std::to_string(v));
    const bool legacy = v < 2000;
    const char* names[] = {legacy ? "P.TJK" : "P.TJ2", legacy ? "P.TBK" : "P.TB2",
                           legacy ? "P.TKT" : "P.TK2", "P.TD2"};
    const int files = v >= 2200 ? 4 : 3;
    for (int k = 0; k < files; ++k) {
      const Lines sound = qlv_test::SavedVersionLines(v, names[k]);
      // The first item of a field, not the version line's.
      std::optional<WholeItem> w;
      for (const WholeItem& item : WholeItemsOfFile(k, sound, v))
        if (!w && !(k == 0 && item.line == 1))
          w = item;
      ASSERT_TRUE(w) << names[k];
      qlv_test::TempDir dir;
      for (const char* n : names)
        if (fs::exists(qlv_test::SavedVersionDir(v) / n))
          fs::copy_file(qlv_test::SavedVersionDir(v) / n, dir.path() / n);
      Lines damaged = sound;
      const std::string text = WithFraction(damaged, *w);
      WriteLines(dir.path() / names[k], damaged);
      qlv::Project prj;
      prj.PrjPath = "unchanged";
      qlv::MessageRecorder msg;
      EXPECT_FALSE(qlv::LoadProjectFiles(prj, (dir.path() / names[0]).string(), msg))
          << names[k] << " " << w->field;
      EXPECT_EQ(prj.PrjPath, "unchanged");
      ASSERT_FALSE(msg.entries.empty());
      EXPECT_NE(msg.entries.back().text.find(std::to_string(w->line) +
                                             "行目: " + std::to_string(w->position) +
                                             " 番目の項目「" + text + "」は整数として読めません。"),
                std::string::npos)
          << names[k] << " " << w->field << ": " << msg.entries.back().text;
    }
  }
}

// The block statement walked as the breakwater product's file holds it (the table of its parts
// that the import takes): its own versions for the parts from the chamber thicknesses on, none of
// the parts after the slits, its L-shaped blocks in the polygon's record.
class BreakwaterPlaces {
public:
  BreakwaterPlaces(const Lines& lines, int version) : places_(lines, version) {}

  void line(std::span<const lay::Item<lay::BlkField>> items) { places_.line(items); }
  void cut(std::span<const lay::Item<lay::BlkField>> items, int per) { places_.cut(items, per); }
  void text(lay::BlkField id, const lay::Ix& ix) { places_.text(id, ix); }
  std::string word(lay::BlkField id, const lay::Ix& ix) { return places_.word(id, ix); }
  bool more() const { return places_.more(); }
  int value(lay::BlkField id, const lay::Ix& ix) const { return places_.value(id, ix); }
  bool since(int version, lay::BlkGroup group) {
    using G = lay::BlkGroup;
    constexpr int kNever = 1 << 30;
    switch (group) {
    case G::chamber_t:
      version = 3009;
      break;
    case G::nin_len:
      version = 3011;
      break;
    case G::shape_appendix:
      version = 3013;
      break;
    case G::slits:
      version = 3015;
      break;
    case G::hachi:
    case G::hachi_drop:
    case G::slit4:
    case G::seg_line:
    case G::lbk_record:
      version = kNever;
      break;
    default:
      break;
    }
    return places_.since(version, group);
  }
  const qlv_test::LayoutPlaces<lay::BlkField>& places() const { return places_; }

private:
  qlv_test::LayoutPlaces<lay::BlkField> places_;
};

// The breakwater block file the import takes: every whole-number item (its counts among them),
// and the data version of its companion.
TEST(WholeNumberItems, AFractionInABreakwaterBlockFileIsRefusedNamingItsLineAndItem) {
  const int v = qlv::kDatVersion;
  const fs::path set = qlv_test::SavedVersionDir(v, true);
  qlv_test::TempDir dir;
  fs::copy_file(set / "P.CJ2", dir.path() / "P.CJ2");
  const Lines sound = *plat::read_lines(set / "P.cb2");
  qlv::Project prj;
  const std::string path = (dir.path() / "P.cb2").string();
  // The statement's blocks, shapes and letters; the parts of the breakwater product after them
  // the import does not take.
  BreakwaterPlaces walked(sound, v);
  lay::walk_blk(walked);
  const std::vector<WholeItem> items = WholeItemsOf(walked.places());
  ExpectEachRefused("P.cb2", sound, items, [&](const Lines& lines) -> std::optional<std::string> {
    WriteLines(path, lines);
    qlv::MessageRecorder msg;
    if (qlv::ImportBreakwaterBlocks(prj, path, msg))
      return std::nullopt;
    return msg.entries.empty() ? std::string("no message") : msg.entries.back().text;
  });
  WriteLines(path, sound);
  const Lines companion = *plat::read_lines(set / "P.CJ2");
  ExpectEachRefused("P.CJ2", companion, {{1, 1, "version"}},
                    [&](const Lines& lines) -> std::optional<std::string> {
                      WriteLines(dir.path() / "P.CJ2", lines);
                      qlv::MessageRecorder msg;
                      if (qlv::ImportBreakwaterBlocks(prj, path, msg))
                        return std::nullopt;
                      return msg.entries.empty() ? std::string("no message")
                                                 : msg.entries.back().text;
                    });
}

} // namespace
